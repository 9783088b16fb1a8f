/*
 * Checks how CfloatTrace turns float intensities and a window of indices into one polyline, and
 * how it finds its extremes. The first tests share a fixture of four points whose pixels can be
 * worked out by hand, and read them back from a recording device context. The later ones draw
 * thousands of noisy points along two paths, Draw and the separate drawing steps. The steps keep a
 * point per index and serve as the reference; Draw may send fewer points, but the pixels must be
 * the same.
 */
#include "engine/CfloatTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/Camplify.h"
#include "engine/CtextLabel.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/win32/gdi/ColumnRuns.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"
#include "support/TestTraces.h"

namespace {

// Four points at x = 0..3 drawn over x 0..3 into (10, 10, 40, 110): 10
// pixels per x unit, 1 pixel per intensity unit over 0..100.
class FloatTraceDraw : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dc.Create());
    trace.SetData(data.data(), static_cast<int>(data.size()));
    trace.SetIndexToData(&index);
    trace.SetIndexRange(0, 3);
    trace.SetRange(0.0, 3.0, 0.0, 0.0);
    trace.SetRect(RECT{10, 10, 40, 110});
    trace.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
  }

  // Empty unless exactly one polyline was recorded, so a missing or a second one fails the
  // comparison with the expected points.
  std::vector<POINT> Polyline() {
    const auto lines = recorded::Of(dc, gdi::RecordOp::Polyline);
    return lines.size() == 1 ? lines[0]->points : std::vector<POINT>{};
  }

  std::vector<float> data{0.0f, 50.0f, 100.0f, 25.0f};
  LinearIndex index{0.0, 1.0, 4};
  CfloatTrace trace;
  CMetaFileDC dc;
};

std::vector<std::pair<int, int>> Pairs(const std::vector<POINT>& points) {
  std::vector<std::pair<int, int>> out;
  for (const POINT& p : points) out.emplace_back(p.x, p.y);
  return out;
}

using P = std::vector<std::pair<int, int>>;

}  // namespace

TEST_F(FloatTraceDraw, OnePolylineThroughTheWindow) {
  trace.Draw(&dc);
  EXPECT_EQ(Pairs(Polyline()), (P{{10, 110}, {20, 60}, {30, 10}, {40, 85}}));
  EXPECT_EQ(trace.Points(), nullptr);  // the tables live only during the draw
}

TEST_F(FloatTraceDraw, PixelsAreClampedToTheRectangleAndOffsetByTheLowEnd) {
  // An intensity of 25 is 5 above the low end and lands at 110 - 10 = 100. 0 would land at 150 and
  // 100 at -50, so these two are held at the edges, 110 and 10.
  trace.SetScalingMode(Ctrace::FixedRange, 20.0, 70.0);  // 2 pixels per unit
  trace.Draw(&dc);
  EXPECT_EQ(Pairs(Polyline()), (P{{10, 110}, {20, 50}, {30, 10}, {40, 100}}));
}

TEST_F(FloatTraceDraw, AmplifiedRangesMultiplyTheirPoints) {
  Camplify amplifier;
  trace.SetAmplifier(&amplifier);
  trace.Draw(&dc);  // no range yet: the raw data
  EXPECT_EQ(Pairs(Polyline()), (P{{10, 110}, {20, 60}, {30, 10}, {40, 85}}));

  CMetaFileDC second;
  ASSERT_TRUE(second.Create());
  // Factor 3 from x 2.5 to 3.0. Only the point at x = 3 is inside: 25 becomes 75 and moves from
  // pixel 85 to 110 - 75 = 35.
  amplifier.Add(3.0, 2.5, 3.0);
  trace.Draw(&second);
  const auto lines = recorded::Of(second, gdi::RecordOp::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Pairs(lines[0]->points), (P{{10, 110}, {20, 60}, {30, 10}, {40, 35}}));
}

TEST_F(FloatTraceDraw, WindowsThatCannotBeDrawnDrawNothing) {
  struct Case {
    const char* what;
    int first, last;
    double x0, x1;
    bool withIndex;
  };
  const Case cases[] = {
      {"empty window", 2, 1, 0.0, 3.0, true},
      {"a single point", 2, 2, 0.0, 3.0, true},
      {"x range of zero width", 0, 3, 2.0, 2.0, true},
      {"no index converter", 0, 3, 0.0, 3.0, false},
      {"window beyond the data", 2, 7, 0.0, 3.0, true},
      {"window before the data", -3, 1, 0.0, 3.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMetaFileDC recording;
    ASSERT_TRUE(recording.Create());
    trace.SetIndexRange(c.first, c.last);
    trace.SetRange(c.x0, c.x1, 0.0, 0.0);
    trace.SetIndexToData(c.withIndex ? &index : nullptr);
    trace.Draw(&recording);
    EXPECT_TRUE(recording.Records().empty());
    EXPECT_EQ(index.outside, 0);
  }
}

TEST_F(FloatTraceDraw, MaximaFollowTheBaseModeAndTheirCaches) {
  trace.SetIndexRange(0, 1);
  EXPECT_EQ(trace.GetMaxYData(), 50.0);
  EXPECT_EQ(trace.GetMinYData(), 0.0);
  trace.SetBaseMode(Ctrace::WholeTrace);
  EXPECT_EQ(trace.GetMaxYData(), 100.0);
  data[2] = 400.0f;  // the caches hold until the data are set again
  EXPECT_EQ(trace.GetMaxYData(), 100.0);
  trace.SetData(data.data(), 4);
  EXPECT_EQ(trace.GetMaxYData(), 400.0);
  trace.SetBaseMode(Ctrace::DisplayedWindow);
  // An empty window leaves both searches at their starting values, so the minimum, 1e30, is above
  // the maximum, 0.0, and the pair is no range.
  trace.SetIndexRange(3, 2);
  EXPECT_EQ(trace.GetMaxYData(), 0.0);
  EXPECT_EQ(trace.GetMinYData(), 1e30);
}

TEST_F(FloatTraceDraw, AnnotationsArePlacedAtTheirPoints) {
  CtextLabel labels;
  CString line(L"apex");
  // Tied to x 1.0 and intensity 50.0, which the fixture's scale puts at (20, 60). Drawing the
  // trace writes that pixel to px and py.
  labels.Add(&line, 1, 0, 0, 1.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignCentre, 0, 0, 0, 1.0,
             50.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
  CfontAttributes font = TestFont(-10);
  RecordingWithFont recording(font);
  trace.SetFontAttributes(&font);
  trace.SetAnnotation(&labels);
  trace.SetLabelRect(RECT{0, 0, 60, 120});
  trace.Draw(&recording);
  ASSERT_EQ(labels.Labels().size(), 1u);
  EXPECT_EQ(labels.Labels()[0].px, 20);
  EXPECT_EQ(labels.Labels()[0].py, 60);
  const auto texts = recorded::Texts(recording);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, L"apex");
}

TEST_F(FloatTraceDraw, TheHostCanFillThePointsItself) {
  // The tables exist only from here to DeleteTables, so filling them and reading Points must
  // happen in between.
  trace.CreateTables();
  trace.FillXPoints();
  trace.FillYPoints();  // no zero offset and no clamp at the bottom
  const CPoint* points = trace.Points();
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points[1], CPoint(20, 60));
  EXPECT_EQ(points[2], CPoint(30, 10));
  trace.DeleteTables();
  EXPECT_EQ(trace.Points(), nullptr);
}

namespace {

// x = index / 250, computed a block at a time.
class BlockIndex : public CindexToData {
public:
  explicit BlockIndex(int count) { SetLimits(0, count - 1); }
  double DataAt(int index) const override { return index / 250.0; }
  // Must agree with DataAt index by index, whichever of the two is called: with first = 500,
  // values[2] is 502 / 250 = 2.008.
  void DataRange(int first, int count, double* values) const override {
    for (int k = 0; k < count; ++k) values[k] = (first + k) / 250.0;
  }
};

// x = 0.4 x (index / 100): a hundred points on each x value.
class PlateauIndex : public CindexToData {
public:
  explicit PlateauIndex(int count) { SetLimits(0, count - 1); }
  // The integer division makes the plateaus: indices 200 to 299 all give 2 and so x = 0.8.
  double DataAt(int index) const override { return 0.4 * (index / 100); }
};

// Noise over a wide range with the values that need care: not-a-number,
// infinities, zeros of both signs, values far beyond the scale.
std::vector<float> AwkwardData(int count) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> value(-30.0f, 130.0f);
  std::vector<float> d(static_cast<size_t>(count));
  for (float& v : d) v = value(random);
  // The places are fixed, so count must be above 901, and a window can be chosen to hold or to
  // miss them.
  d[7] = std::numeric_limits<float>::quiet_NaN();
  d[100] = std::numeric_limits<float>::infinity();
  d[101] = -std::numeric_limits<float>::infinity();
  d[500] = 1e12f;
  d[900] = -0.0f;
  d[901] = 0.0f;
  return d;
}

// The trace drawn by Draw or by the drawing steps the host may drive.
void DrawBy(CfloatTrace& trace, bool steps, CDC& dc) {
  if (steps) {
    // The order matters, as each step reads what an earlier one filled: ScaleY takes the amplified
    // intensities, MakePoints joins the x offsets with the y pixels, and DrawPoints draws the
    // result. The tables must be there before the first step and are dropped after the last.
    trace.CreateTables();
    trace.ScaleXOffsets(trace.XOffsets());
    trace.AmplifyIntensity(trace.Amplified());
    trace.ScaleY(trace.Amplified(), trace.YPixels());
    trace.MakePoints(trace.XOffsets(), trace.YPixels(), trace.Points());
    trace.DrawPoints(&dc);
    trace.DeleteTables();
  } else {
    trace.Draw(&dc);
  }
}

// The one polyline recorded, drawn in `pen` (the default pen when null).
std::vector<POINT> DrawnBy(CfloatTrace& trace, bool steps, CPen* pen = nullptr) {
  CMetaFileDC dc;
  dc.Create();
  if (pen) dc.SelectObject(pen);
  DrawBy(trace, steps, dc);
  const auto lines = recorded::Of(dc, gdi::RecordOp::Polyline);
  return lines.size() == 1 ? lines[0]->points : std::vector<POINT>{};
}

// The pixels of the trace drawn in `pen` with the raster operation, on a
// canvas whose logical units are `shrink` pixels' worth of a pixel each.
std::vector<uint32_t> PixelsBy(CfloatTrace& trace, bool steps, CPen& pen, int rop, int shrink = 1) {
  CRasterDC dc(660, 420);
  if (shrink > 1) {
    // The extents count only in a mapping mode that lets them be set, so the mode comes first.
    // With shrink 3 they are 9 to 3 and 3 to 1, three logical units a pixel both ways.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(shrink * 3, shrink);
    dc.SetViewportExt(3, 1);
  }
  dc.SelectObject(&pen);
  // With R2_XORPEN a second pass over a pixel undoes the first, so the result also shows how often
  // each pixel is drawn.
  dc.SetROP2(rop);
  DrawBy(trace, steps, dc);
  return dc.Pixels();
}

// The trace recorded with the thin pen, then played onto a canvas.
std::vector<uint32_t> PlayedBack(CfloatTrace& trace, CPen& pen) {
  CMetaFileDC mf;
  mf.Create();
  mf.SelectObject(&pen);
  trace.Draw(&mf);
  // Close ends the recording and hands over its handle, which has to be deleted here once it is
  // played.
  HMETAFILE recording = mf.Close();
  CRasterDC dc(660, 420);
  dc.PlayMetaFile(recording);
  DeleteMetaFile(recording);
  return dc.Pixels();
}

// The points of a line that decide its columns.
std::vector<POINT> Cut(const std::vector<POINT>& line) {
  std::vector<POINT> kept;
  auto runs = gdi::MakeColumnRuns<gdi::NoValue>([&kept](POINT p, gdi::NoValue) { kept.push_back(p); });
  runs.Add(line.data(), nullptr, line.size());
  runs.Finish();
  return kept;
}

int Columns(const std::vector<POINT>& line) {
  int columns = 0;
  // Counts each change of x, which is the number of columns as long as x never turns back: 5, 5,
  // 6, 7, 7 gives 3.
  for (size_t i = 0; i < line.size(); ++i) columns += i == 0 || line[i].x != line[i - 1].x;
  return columns;
}

}  // namespace

// The pen decides whether Draw may drop points. A thin solid pen leaves the same pixels after the
// cut, but a dash pattern runs on along every segment and a wide pen reaches beyond its column.
TEST(FloatTraceConversion, DrawGivesTheDrawingStepsPolylineCutToItsColumns) {
  constexpr int kCount = 3000;
  const std::vector<float> data = AwkwardData(kCount);
  LinearIndex perPoint(0.0, 1.0 / 250.0, kCount);
  BlockIndex perBlock(kCount);
  PlateauIndex plateaus(kCount);
  Camplify amplifier;
  amplifier.Add(2.0, 3.5, 4.0);
  amplifier.Add(6.0, 9.0, 0.5);
  struct Case {
    const char* what;
    CindexToData* index;
    Camplify* amplifier;
    int first, last;
    double x0, x1;
    Ctrace::NormalMode mode;
    double low, high;
  };
  // The low ends near 1e9 put the pixels far outside a 32-bit int before they are clamped: 391
  // pixels over 10 units is 39.1 a unit, about 3.9e10 in all. The range of -3 to 1500 squeezes x 0
  // to 12 into under 5 of 574 pixels. The PercentOfBase window starts at 1234, past the awkward
  // values, so its largest value is finite.
  const Case cases[] = {
      {"whole run, fixed range", &perPoint, nullptr, 0, kCount - 1, 0.0, 12.0, Ctrace::FixedRange, 0.0, 100.0},
      {"low end above zero", &perPoint, nullptr, 0, kCount - 1, 0.0, 12.0, Ctrace::FixedRange, 20.0, 70.0},
      {"amplified", &perPoint, &amplifier, 0, kCount - 1, 0.0, 12.0, Ctrace::FixedRange, 0.0, 100.0},
      {"a window over a wider range", &perBlock, &amplifier, 1234, 2876, 3.0, 13.0, Ctrace::PercentOfBase, 5.0, 80.0},
      {"block converter, empty scale", &perBlock, nullptr, 1, kCount - 2, 0.0, 12.0, Ctrace::FixedRange, 5.0, 5.0},
      {"thousands of points a column", &perBlock, nullptr, 0, kCount - 1, -3.0, 1500.0, Ctrace::FixedRange, 0.0, 100.0},
      {"x values in plateaus", &plateaus, nullptr, 17, kCount - 1, 0.0, 12.0, Ctrace::FixedRange, 0.0, 100.0},
      {"plateaus amplified", &plateaus, &amplifier, 0, kCount - 5, 0.0, 12.0, Ctrace::FixedRange, 0.0, 100.0},
      {"low end far above the data", &perPoint, nullptr, 0, kCount - 1, 0.0, 12.0, Ctrace::FixedRange, 1e9, 1e9 + 10},
      {"low end far below the data", &perPoint, nullptr, 0, kCount - 1, 0.0, 12.0, Ctrace::FixedRange, -1e9, 10 - 1e9},
  };
  CPen thin(PS_SOLID, 0, RGB(0, 0, 160));
  CPen dashed(PS_DASH, 0, RGB(0, 0, 160));
  CPen wide(PS_SOLID, 3, RGB(0, 0, 160));
  for (const Case& c : cases) {
    CfloatTrace trace;
    trace.SetData(data.data(), kCount);
    trace.SetIndexToData(c.index);
    trace.SetAmplifier(c.amplifier);
    trace.SetIndexRange(c.first, c.last);
    trace.SetRange(c.x0, c.x1, 0.0, 0.0);
    trace.SetRect(RECT{37, 12, 611, 403});
    trace.SetScalingMode(c.mode, c.low, c.high);
    const std::vector<POINT> steps = DrawnBy(trace, true);
    // One point per index, 1643 for the window 1234 to 2876. Without this check two empty
    // polylines would compare as equal below.
    ASSERT_EQ(steps.size(), static_cast<size_t>(c.last - c.first + 1)) << c.what;
    const std::vector<POINT> cut = DrawnBy(trace, false);
    EXPECT_EQ(Pairs(cut), Pairs(Cut(steps))) << c.what;
    EXPECT_LE(cut.size(), 5u * Columns(steps)) << c.what;
    EXPECT_EQ(Pairs(DrawnBy(trace, false)), Pairs(cut)) << c.what << ", drawn again";
    // Pens whose pixels depend on every point get every point.
    EXPECT_EQ(Pairs(DrawnBy(trace, false, &dashed)), Pairs(steps)) << c.what << ", dashed";
    EXPECT_EQ(Pairs(DrawnBy(trace, false, &wide)), Pairs(steps)) << c.what << ", wide";
    // The raster shows the same pixels either way.
    for (int rop : {R2_COPYPEN, R2_MASKPEN, R2_XORPEN})
      EXPECT_EQ(PixelsBy(trace, false, thin, rop), PixelsBy(trace, true, thin, rop)) << c.what << ", rop " << rop;
    EXPECT_EQ(PixelsBy(trace, false, dashed, R2_COPYPEN), PixelsBy(trace, true, dashed, R2_COPYPEN)) << c.what;
    EXPECT_EQ(PlayedBack(trace, thin), PixelsBy(trace, true, thin, R2_COPYPEN)) << c.what << ", played back";
    EXPECT_EQ(PixelsBy(trace, false, thin, R2_COPYPEN, 3), PixelsBy(trace, true, thin, R2_COPYPEN, 3))
        << c.what << ", three logical units a pixel";
  }
  EXPECT_EQ(perPoint.outside, 0);
}

TEST(FloatTraceConversion, ADenseTraceReachesTheDeviceAtItsColumns) {
  // A hundred thousand points over 100 columns: a recording at the screen's
  // columns and a canvas whose pixels are three logical units wide get a few
  // points per column of their own.
  constexpr int kCount = 100000;
  const std::vector<float> data = AwkwardData(kCount);
  LinearIndex index(0.0, 1.0, kCount);
  CfloatTrace trace;
  trace.SetData(data.data(), kCount);
  trace.SetIndexToData(&index);
  trace.SetIndexRange(0, kCount - 1);
  trace.SetRange(0.0, kCount - 1.0, 0.0, 0.0);
  trace.SetRect(RECT{0, 0, 300, 100});
  trace.SetScalingMode(Ctrace::FixedRange, 0.0, 100.0);
  EXPECT_LE(DrawnBy(trace, false).size(), 5u * 301);
  CMetaFileDC mf;
  mf.Create();
  mf.SetMapMode(MM_ANISOTROPIC);
  mf.SetWindowExt(3, 3);
  mf.SetViewportExt(1, 1);
  trace.Draw(&mf);
  const auto lines = recorded::Of(mf, gdi::RecordOp::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  // The mapping makes 300 logical units 100 device pixels, hence 101 columns. A cut made at
  // logical columns could send up to 1505 points here.
  EXPECT_LE(lines[0]->points.size(), 5u * 101);
}

TEST(FloatTraceConversion, ExtremesAreThoseOfAWalkInOrder) {
  std::vector<float> data = AwkwardData(1000);
  auto walked = [&data](int first, int last, bool maximum) {
    // The starting values are the result when nothing beats them: a comparison with not-a-number
    // is false, so the window 7..7 leaves 0.0 and 1e30. An equal value never replaces an earlier
    // one, so the first of several zeros stays.
    double m = maximum ? 0.0 : 1e30;
    for (int i = first; i <= last; ++i)
      if (maximum ? data[i] > m : data[i] < m) m = data[i];
    return m;
  };
  // == takes -0.0 and 0.0 as equal, so the sign is compared as well.
  auto same = [](double a, double b) { return a == b && std::signbit(a) == std::signbit(b); };
  data[101] = 5.0f;  // no minus infinity
  data[100] = 5.0f;  // nor plus infinity
  struct Window {
    int first, last;
  };
  CfloatTrace trace;
  trace.SetData(data.data(), 1000);
  for (const Window w : {Window{0, 999}, Window{3, 12}, Window{895, 903}, Window{900, 901}, Window{901, 917},
                         Window{7, 7}, Window{-5, 2000}}) {
    trace.SetIndexRange(w.first, w.last);
    // The trace must hold the window -5..2000 to the data it has; the reference walk reads data
    // directly, so its ends are cut here first.
    const int f = std::max(w.first, 0), l = std::min(w.last, 999);
    EXPECT_TRUE(same(trace.GetMaxYData(), walked(f, l, true))) << w.first << ".." << w.last;
    EXPECT_TRUE(same(trace.GetMinYData(), walked(f, l, false))) << w.first << ".." << w.last;
  }
  // Zeros only: the maximum is +0.0, the minimum the first zero.
  std::vector<float> zeros{-0.0f, 0.0f, -0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -0.0f};
  trace.SetData(zeros.data(), 10);
  trace.SetIndexRange(0, 9);
  EXPECT_TRUE(same(trace.GetMaxYData(), 0.0));
  EXPECT_TRUE(same(trace.GetMinYData(), -0.0));
  // Starting at index 1 skips the leading -0.0, so the first zero met is +0.0.
  trace.SetIndexRange(1, 9);
  EXPECT_TRUE(same(trace.GetMinYData(), 0.0));
}
