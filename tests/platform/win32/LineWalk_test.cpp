#include "platform/win32/gdi/LineWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/win32/gdi/ColumnRuns.h"

namespace {

using Points = std::vector<POINT>;

// One polyline on a canvas, with the clip drawn within (empty: none).
struct Case {
  std::string name;
  int width;
  int height;
  Points points;
  RECT clip;
};

// A random walk of n points over `columns` pixel columns from x0, the rows
// moving by up to `step` and held within [yLow, yHigh].
Points RandomWalk(unsigned seed, int n, int x0, int columns, int yLow, int yHigh, int step) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> move(-step, step);
  Points p;
  int y = (yLow + yHigh) / 2;
  for (int i = 0; i < n; ++i) {
    y = std::clamp(y + move(random), yLow, yHigh);
    p.push_back(POINT{x0 + static_cast<LONG>(static_cast<long long>(i) * columns / n), y});
  }
  return p;
}

// A flat line with single points far above and below it.
Points Spikes(int n, int columns, int base) {
  Points p;
  for (int i = 0; i < n; ++i) {
    int y = base;
    if (i % 17 == 5) y = base - 20 - i % 7;
    if (i % 23 == 11) y = base + 15;
    p.push_back(POINT{static_cast<LONG>(i * columns / n), y});
  }
  return p;
}

// Runs of equal points in a column and across columns.
Points FlatRuns() {
  Points p;
  for (int x = 0; x < 12; ++x)
    for (int k = 0; k < 6; ++k) p.push_back(POINT{x, x % 3 == 0 ? 5 : (k < 3 ? 5 : 9)});
  return p;
}

// Back and forth in one column, ending on a new extreme, on an old one left
// before, and on an old one held since.
Points Vertical(int end) {
  Points p{{4, 10}, {4, 2}, {4, 14}, {4, 7}, {4, 3}, {4, 12}};
  if (end == 2) p = Points{{4, 10}, {4, 2}, {4, 7}, {4, 14}, {4, 14}};
  p.push_back(POINT{4, end == 0 ? 16 : 14});
  return p;
}

Points Reversed(Points p, int width) {
  for (POINT& q : p) q.x = width - 1 - q.x;
  return p;
}

const RECT kNoClip{0, 0, 0, 0};

std::vector<Case> Cases() {
  std::vector<Case> c;
  c.push_back({"random walk, dense", 64, 48, RandomWalk(1, 3000, 2, 60, 0, 47, 4), kNoClip});
  c.push_back({"random walk, steep", 40, 30, RandomWalk(2, 400, 0, 40, 0, 29, 12), kNoClip});
  c.push_back({"random walk, sparse", 300, 200, RandomWalk(3, 150, 0, 300, 0, 199, 30), kNoClip});
  c.push_back({"random walk, few rows", 40, 12, RandomWalk(10, 2000, 0, 40, 3, 6, 1), kNoClip});
  c.push_back({"spikes of one point", 80, 60, Spikes(900, 80, 30), kNoClip});
  c.push_back({"flat runs", 16, 12, FlatRuns(), kNoClip});
  c.push_back({"vertical, ending on a new extreme", 8, 20, Vertical(0), kNoClip});
  c.push_back({"vertical, ending on an extreme left before", 8, 20, Vertical(1), kNoClip});
  c.push_back({"vertical, ending on an extreme held since", 8, 20, Vertical(2), kNoClip});
  c.push_back({"points outside the canvas", 50, 40, RandomWalk(4, 2000, -10, 70, -30, 70, 9), kNoClip});
  c.push_back({"reversed x", 64, 48, Reversed(RandomWalk(5, 3000, 2, 60, 0, 47, 4), 64), kNoClip});
  c.push_back({"runs across the clip edges", 60, 50, RandomWalk(6, 2500, 0, 60, 0, 49, 6), RECT{7, 12, 41, 33}});
  c.push_back({"clip on one column", 30, 30, RandomWalk(7, 600, 0, 30, 0, 29, 5), RECT{13, 0, 14, 30}});
  c.push_back({"one pixel canvas", 1, 1, RandomWalk(8, 50, -1, 3, -1, 1, 1), kNoClip});
  return c;
}

// A canvas whose pixels differ from row to row, so that each raster
// operation leaves its own mark.
void Background(CRasterDC& dc, const Case& c) {
  for (int y = 0; y < c.height; ++y) dc.FillSolidRect(0, y, c.width, 1, RGB(y * 37 % 256, 255 - y * 11 % 256, y * 5 % 256));
}

void Prepare(CDC& dc, const Case& c, CPen& pen, int rop) {
  dc.SelectObject(&pen);
  dc.SetROP2(rop);
  if (c.clip.right > c.clip.left) dc.IntersectClipRect(&c.clip);
}

// The polyline as one call.
std::vector<uint32_t> AsPolyline(const Case& c, CPen& pen, int rop) {
  CRasterDC dc(c.width, c.height);
  Background(dc, c);
  Prepare(dc, c, pen, rop);
  dc.Polyline(c.points.data(), static_cast<int>(c.points.size()));
  return dc.Pixels();
}

// Every segment drawn on its own.
std::vector<uint32_t> SegmentBySegment(const Case& c, CPen& pen, int rop) {
  CRasterDC dc(c.width, c.height);
  Background(dc, c);
  Prepare(dc, c, pen, rop);
  for (size_t i = 1; i < c.points.size(); ++i) {
    dc.MoveTo(c.points[i - 1].x, c.points[i - 1].y);
    dc.LineTo(c.points[i].x, c.points[i].y);
  }
  return dc.Pixels();
}

// The polyline recorded, then played onto the canvas.
std::vector<uint32_t> PlayedBack(const Case& c, CPen& pen, int rop) {
  CMetaFileDC mf;
  mf.Create();
  mf.SelectObject(&pen);
  mf.SetROP2(rop);
  mf.Polyline(c.points.data(), static_cast<int>(c.points.size()));
  HMETAFILE recording = mf.Close();
  CRasterDC dc(c.width, c.height);
  Background(dc, c);
  if (c.clip.right > c.clip.left) dc.IntersectClipRect(&c.clip);
  dc.PlayMetaFile(recording);
  DeleteMetaFile(recording);
  return dc.Pixels();
}

int Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
  return n + static_cast<int>(std::max(a.size(), b.size()) - std::min(a.size(), b.size()));
}

// The pixels plot sees, as a set of (x, y).
template <class Walk>
std::vector<std::pair<int, int>> Seen(Walk&& walk) {
  std::vector<std::pair<int, int>> seen;
  walk([&seen](int x, int y) { seen.emplace_back(x, y); });
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  return seen;
}

}  // namespace

TEST(LineWalk, ColumnRunsSeeThePixelsOfEverySegment) {
  for (const Case& c : Cases()) {
    const auto every = Seen([&](auto plot) { gdi::WalkSegments(c.points.data(), c.points.size(), false, plot); });
    const auto runs = Seen([&](auto plot) { gdi::WalkColumnRuns(c.points.data(), c.points.size(), plot); });
    EXPECT_EQ(runs, every) << c.name;
  }
}

TEST(LineWalk, ColumnRunsSeeThePixelsOfEverySegmentOfShortLines) {
  // Short lines over one to three columns and a few rows, where ends, ties
  // and repeated extremes are common.
  std::mt19937 random(11);
  for (int k = 0; k < 3000; ++k) {
    const int n = 2 + static_cast<int>(random() % 9);
    const int columns = 1 + static_cast<int>(random() % 3);
    const Points p = RandomWalk(static_cast<unsigned>(k), n, 0, columns, 0, 3, 2);
    const auto every = Seen([&](auto plot) { gdi::WalkSegments(p.data(), p.size(), false, plot); });
    const auto runs = Seen([&](auto plot) { gdi::WalkColumnRuns(p.data(), p.size(), plot); });
    ASSERT_EQ(runs, every) << "line " << k;
  }
}

// The points ColumnRuns keeps of a line given `block` points at a time.
Points Kept(const Points& p, size_t block = 1) {
  Points kept;
  auto runs = gdi::MakeColumnRuns<gdi::NoValue>([&kept](POINT q, gdi::NoValue) { kept.push_back(q); });
  for (size_t i = 0; i < p.size(); i += block) runs.Add(p.data() + i, nullptr, std::min(block, p.size() - i));
  runs.Finish();
  return kept;
}

std::vector<std::pair<int, int>> Pairs(const Points& p) {
  std::vector<std::pair<int, int>> pairs;
  for (const POINT& q : p) pairs.emplace_back(q.x, q.y);
  return pairs;
}

int ColumnsOf(const Points& p) {
  int columns = 0;
  for (size_t i = 0; i < p.size(); ++i) columns += i == 0 || p[i].x != p[i - 1].x;
  return columns;
}

TEST(LineWalk, KeptPointsOfColumnRunsCoverThePixelsOfTheWholeLine) {
  // A device handed the kept points in place of the line draws the same.
  for (const Case& c : Cases()) {
    const Points kept = Kept(c.points);
    const auto every = Seen([&](auto plot) { gdi::WalkSegments(c.points.data(), c.points.size(), false, plot); });
    const auto fromKept = Seen([&](auto plot) { gdi::WalkSegments(kept.data(), kept.size(), false, plot); });
    EXPECT_EQ(fromKept, every) << c.name;
    EXPECT_LE(kept.size(), 5u * ColumnsOf(c.points)) << c.name;
    EXPECT_EQ(kept.front().x, c.points.front().x) << c.name;
    EXPECT_EQ(kept.back().y, c.points.back().y) << c.name;
    for (size_t block : {2, 7, 1024}) EXPECT_EQ(Pairs(Kept(c.points, block)), Pairs(kept)) << c.name << ", blocks of " << block;
    CPen pen(PS_SOLID, 0, RGB(200, 30, 90));
    const Case reduced{c.name, c.width, c.height, kept, c.clip};
    EXPECT_EQ(Differences(AsPolyline(reduced, pen, R2_COPYPEN), AsPolyline(c, pen, R2_COPYPEN)), 0) << c.name;
  }
}

TEST(LineWalk, KeptPointsOfShortLinesCoverThePixelsOfTheWholeLine) {
  std::mt19937 random(12);
  for (int k = 0; k < 3000; ++k) {
    const int n = 2 + static_cast<int>(random() % 9);
    const int columns = 1 + static_cast<int>(random() % 3);
    const Points p = RandomWalk(static_cast<unsigned>(k), n, 0, columns, 0, 3, 2);
    const Points kept = Kept(p);
    const auto every = Seen([&](auto plot) { gdi::WalkSegments(p.data(), p.size(), false, plot); });
    const auto fromKept = Seen([&](auto plot) { gdi::WalkSegments(kept.data(), kept.size(), false, plot); });
    ASSERT_EQ(fromKept, every) << "line " << k;
  }
}

TEST(LineWalk, ColumnRunsKeepTheValuesOfTheKeptPoints) {
  // Each key carries its index: the values passed on are those of the kept
  // keys, in order, and a point equal to the one before is dropped.
  const Points p{{0, 5}, {0, 5}, {0, 2}, {0, 8}, {0, 4}, {0, 6}, {1, 3}, {1, 3}};
  std::vector<int> indices;
  auto runs = gdi::MakeColumnRuns<int>([&](POINT, int i) { indices.push_back(i); });
  for (size_t i = 0; i < p.size(); ++i) runs.Add(p[i], static_cast<int>(i));
  runs.Finish();
  EXPECT_EQ(indices, (std::vector<int>{0, 2, 3, 4, 5, 6}));
}

TEST(LineWalk, ColumnRunsWalkFewerPixelsOnADenseTrace) {
  const Points p = RandomWalk(9, 20000, 0, 50, 0, 99, 20);
  size_t every = 0, runs = 0;
  gdi::WalkSegments(p.data(), p.size(), false, [&every](int, int) { ++every; });
  gdi::WalkColumnRuns(p.data(), p.size(), [&runs](int, int) { ++runs; });
  EXPECT_LT(runs * 10, every);
}

TEST(LineWalk, PolylineEqualsItsSegmentsForEveryRasterOperation) {
  // Idempotent operations take the column walk, the others every segment;
  // either way a solid one-pixel polyline is its segments drawn one by one.
  for (const Case& c : Cases()) {
    for (int rop = R2_BLACK; rop <= R2_LAST; ++rop) {
      CPen pen(PS_SOLID, rop % 2 ? 0 : 1, RGB(200, 30, 90));
      EXPECT_EQ(Differences(AsPolyline(c, pen, rop), SegmentBySegment(c, pen, rop)), 0) << c.name << ", rop " << rop;
    }
  }
}

TEST(LineWalk, RecordingPlayedBackEqualsDirectDrawing) {
  for (const Case& c : Cases()) {
    for (int rop : {R2_COPYPEN, R2_MASKPEN, R2_XORPEN}) {
      CPen pen(PS_SOLID, 0, RGB(20, 160, 240));
      EXPECT_EQ(Differences(PlayedBack(c, pen, rop), AsPolyline(c, pen, rop)), 0) << c.name << ", rop " << rop;
    }
  }
}

TEST(LineWalk, DottedPenRunsOnOverEveryPointOfAColumn) {
  // Rows 0..3 (pixels 0-3 of the pattern), 4..2 (4-6), 1..3 (7-9): the even
  // pixels of the pattern are on, rows 0, 2 and 4 (2 three times).  Walking
  // only the column's extremes would leave out row 4.
  CRasterDC dc(3, 6);
  CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
  dc.SelectObject(&dotted);
  dc.SetBkMode(TRANSPARENT);
  const POINT p[] = {{1, 0}, {1, 4}, {1, 1}, {1, 4}};
  dc.Polyline(p, 4);
  std::string column;
  for (int y = 0; y < 6; ++y) column += dc.PixelAt(1, y) == 0 ? '#' : '.';
  EXPECT_EQ(column, "#.#.#.");
}

TEST(LineWalk, XorPolylineKeepsItsOverlapsInAColumn) {
  // Rows 2..4 toggle once, rows 5 and 6 twice (down, up, down again): an
  // operation that is not idempotent walks every segment.
  CRasterDC dc(3, 8);
  dc.SetROP2(R2_XORPEN);
  CPen white(PS_SOLID, 0, RGB(255, 255, 255));
  dc.SelectObject(&white);
  const POINT p[] = {{1, 2}, {1, 6}, {1, 5}, {1, 7}};
  dc.Polyline(p, 4);
  std::string column;
  for (int y = 0; y < 8; ++y) column += dc.PixelAt(1, y) == 0 ? '#' : '.';
  EXPECT_EQ(column, "..###...");
}

TEST(LineWalk, DevicesSayWhenALineMayBeCutToItsColumnRuns) {
  // Cut where the device shows the same: one-pixel solid pens with an
  // operation that may repeat (recordings may be played onto pixels), and
  // any solid pen on a vector page; never a line that goes into a path.
  struct Row {
    const char* name;
    int style, width, rop;
    bool raster, printer;  // what answers "cut"
  };
  const Row rows[] = {
      {"thin solid", PS_SOLID, 0, R2_COPYPEN, true, true},
      {"one pixel, masking", PS_SOLID, 1, R2_MASKPEN, true, true},
      {"thin solid, xor", PS_SOLID, 0, R2_XORPEN, false, true},
      {"dashed", PS_DASH, 0, R2_COPYPEN, false, false},
      {"wide", PS_SOLID, 3, R2_COPYPEN, false, true},
      {"null pen", PS_NULL, 0, R2_COPYPEN, true, true},
  };
  for (const Row& r : rows) {
    CPen pen(r.style, r.width, RGB(0, 0, 0));
    CRasterDC raster(10, 10);
    CMetaFileDC recording;
    ASSERT_TRUE(recording.Create());
    CDC printer;
    ASSERT_TRUE(printer.CreateDC(L"WINSPOOL", L"PDF", nullptr, nullptr));
    for (CDC* dc : {static_cast<CDC*>(&raster), static_cast<CDC*>(&recording), &printer}) {
      dc->SelectObject(&pen);
      dc->SetROP2(r.rop);
    }
    EXPECT_EQ(gdi::CutsPolylineToColumnRuns(raster.GetSafeHdc()), r.raster) << r.name;
    EXPECT_EQ(gdi::CutsPolylineToColumnRuns(recording.GetSafeHdc()), r.raster) << r.name << ", recording";
    EXPECT_EQ(gdi::CutsPolylineToColumnRuns(printer.GetSafeHdc()), r.printer) << r.name << ", printer";
    raster.BeginPath();
    EXPECT_FALSE(gdi::CutsPolylineToColumnRuns(raster.GetSafeHdc())) << r.name << ", in a path";
    raster.AbortPath();
  }
  EXPECT_FALSE(gdi::CutsPolylineToColumnRuns(nullptr));
}

TEST(LineWalk, ABoxWalksThePixelsOfTheWholeWalkThatLieInIt) {
  // Segments of every slope from inside, outside and across boxes of all
  // shapes: the boxed walk sees exactly the whole walk's pixels in the box,
  // in its order, and skips the rest by count.
  std::mt19937 random(21);
  const auto coordinate = [&random](int spread) { return static_cast<LONG>(random() % (2 * spread + 1)) - spread; };
  for (int k = 0; k < 4000; ++k) {
    const int spread = k % 4 == 0 ? 3000 : 40;
    const POINT a{coordinate(spread), coordinate(spread)}, b{coordinate(spread), coordinate(spread)};
    const LONG left = coordinate(30), top = coordinate(30);
    const RECT box{left, top, left + static_cast<LONG>(random() % 40), top + static_cast<LONG>(random() % 40)};
    std::vector<std::pair<int, int>> whole, boxed;
    int64_t steps = 0, skipped = 0;
    auto all = [&](int x, int y) {
      ++steps;
      if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) whole.emplace_back(x, y);
    };
    gdi::WalkSegment(a, b, all);
    auto in = [&](int x, int y) { boxed.emplace_back(x, y); };
    auto skip = [&](int64_t n) { skipped += n; };
    gdi::WalkSegment(a, b, box, in, skip);
    ASSERT_EQ(boxed, whole) << "segment " << k;
    ASSERT_EQ(static_cast<int64_t>(boxed.size()) + skipped, steps) << "segment " << k;
  }
}

TEST(LineWalk, ASegmentReachingFarOutsideCostsOnlyThePixelsOfTheBox) {
  // A line to a point a billion pixels away (a coordinate saturated by an
  // intensity scale of almost nothing) on a 300 x 200 canvas.
  const RECT box{0, 0, 300, 200};
  for (const POINT far : {POINT{1000000000, 29}, POINT{-1000000000, 150}, POINT{120, -1000000000},
                          POINT{INT_MAX, INT_MIN}}) {
    int64_t plotted = 0, skipped = 0;
    auto plot = [&](int x, int y) {
      ++plotted;
      EXPECT_TRUE(x >= 0 && x < 300 && y >= 0 && y < 200);
    };
    auto skip = [&](int64_t n) { skipped += n; };
    gdi::WalkSegment(POINT{10, 5}, far, box, plot, skip);
    EXPECT_GT(plotted, 0);
    EXPECT_LE(plotted, 300);
    EXPECT_EQ(plotted + skipped, std::max(std::abs(int64_t{far.x} - 10), std::abs(int64_t{far.y} - 5)));
  }
}

TEST(LineWalk, DashesFromFarOutsideKeepTheirPhase) {
  // A dashed line entering from far outside is in the same phase as one that
  // starts a whole number of dash periods (24 pixels) later on the same line,
  // still outside the canvas.
  for (const int style : {PS_DASH, PS_DASHDOT, PS_DASHDOTDOT, PS_DOT}) {
    for (const POINT direction : {POINT{1, 0}, POINT{1, 1}, POINT{0, -1}, POINT{-1, 1}}) {
      const auto draw = [&](LONG back) {
        CRasterDC dc(60, 40);
        CPen pen(style, 0, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        const POINT end{30 + 15 * direction.x, 20 + 15 * direction.y};
        dc.MoveTo(30 - 5 * direction.x - back * direction.x, 20 - 5 * direction.y - back * direction.y);
        dc.LineTo(end.x, end.y);
        return dc.Pixels();
      };
      // 240 is a whole number of periods of every pattern.
      EXPECT_EQ(Differences(draw(240 * 1000), draw(240)), 0) << "style " << style;
    }
  }
}
