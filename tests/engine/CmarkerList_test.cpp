/*
 * These tests cover how a marker list adds, removes, renames, stores, draws and hit-tests its
 * markers. Most of them look at the list through its stored bytes, which the helpers cut into
 * 128-byte records and read at fixed offsets, so the record layout checked in the storage test
 * also carries the other tests. Drawing goes into a metafile, and the recorded calls are compared
 * with pixel positions worked out from a small plot. An amplifier, where given, raises intensities
 * before they are turned into pixels.
 */
#include "engine/CmarkerList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/CMarker.h"
#include "engine/Camplify.h"
#include "engine/CcursorRegion.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/ArchiveTesting.h"
#include "support/RecordedCalls.h"

namespace {

// A line marker from (x1, y1) to (x2, y2) on a trace, with a symbol at both ends.
int AddLine(CmarkerList& list, double x1, double y1, double x2, double y2, int trace = 0,
            Csymbol::SymbolType symbol = Csymbol::plus, eFillDirection direction = eFillAbove) {
  // Add takes the y pair before the x pair, while this helper takes two points, so the order
  // changes here.
  return list.Add(CmarkerList::Line, 0, y1, y2, x1, x2, trace, 0, 0, RGB(255, 0, 0), RGB(0, 0, 255), symbol, 0, 0.0,
                  0.0, direction);
}

// The markers in list order, through the stored records.
std::vector<CMarker> Markers(CmarkerList& list) {
  // Records start at byte 1, after the leading byte that tells whether the list is empty. Three
  // markers give 385 bytes and records at 1, 129 and 257; an empty list gives one byte and the
  // loop does not run.
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar); });
  std::vector<CMarker> out;
  for (size_t at = 1; at + 128 <= bytes.size(); at += 128) {
    CMarker m;
    // Only x1, x2 and traceNumber are filled in. The copies go through memcpy because the record
    // starts at an odd offset, where a double or int is not aligned.
    std::memcpy(&m.x1, bytes.data() + at + 48, 8);
    std::memcpy(&m.x2, bytes.data() + at + 56, 8);
    std::memcpy(&m.traceNumber, bytes.data() + at + 84, 4);
    out.push_back(m);
  }
  return out;
}

std::vector<double> FirstXs(CmarkerList& list) {
  std::vector<double> xs;
  for (const CMarker& m : Markers(list)) xs.push_back(m.x1);
  return xs;
}

std::vector<int> Traces(CmarkerList& list) {
  std::vector<int> traces;
  for (const CMarker& m : Markers(list)) traces.push_back(m.traceNumber);
  return traces;
}

}  // namespace

TEST(CmarkerList, NewMarkersGoToTheHeadAndCopiesKeepOrReverseIt) {
  CmarkerList list;
  AddLine(list, 1, 0, 2, 0);
  AddLine(list, 3, 0, 4, 0);
  EXPECT_EQ(FirstXs(list), (std::vector<double>{3, 1}));
  CmarkerList copy(list);
  EXPECT_EQ(FirstXs(copy), (std::vector<double>{3, 1}));
  CmarkerList other;
  AddLine(other, 9, 0, 9, 0);
  // Adding a list walks it from its head and puts each marker at the head of the target. Thus 3, 1
  // goes into a list holding 9 as 3 first and then 1, which leaves 1, 3, 9.
  EXPECT_EQ(other.Add(list), 0);
  EXPECT_EQ(FirstXs(other), (std::vector<double>{1, 3, 9}));
  list.Clear();
  EXPECT_TRUE(FirstXs(list).empty());
  EXPECT_EQ(FirstXs(copy).size(), 2u) << "copies share no record";
}

TEST(CmarkerList, RemovalsAndRenames) {
  CmarkerList list;
  AddLine(list, 12, 0, 18, 0, 1);
  AddLine(list, 12, 0, 21, 0, 2);
  AddLine(list, 14, 0, 16, 0, 3, Csymbol::circle);
  AddLine(list, 30, 5, 40, 6, -1, Csymbol::circle);
  // A range removal needs the whole marker inside the range, not just one end.
  EXPECT_EQ(list.Remove(10.0, 20.0, 2), 0) << "trace 2's marker reaches 21";
  EXPECT_EQ(list.Remove(10.0, 20.0, 1), 1);
  EXPECT_EQ(FirstXs(list), (std::vector<double>{30, 14, 12}));
  // Trace 2's marker has a plus, and the circle that belongs to every trace (-1) does not count as
  // one of trace 2.
  EXPECT_EQ(list.RemoveInTrace(Csymbol::circle, 2), 0);
  EXPECT_EQ(list.RemoveInTrace(Csymbol::circle, 3), 1);
  CMarker probe;
  // A marker is matched here by its end coordinates; a y2 of 6.5 instead of 6 is enough to miss.
  probe.x1 = 30, probe.x2 = 40, probe.y1 = 5, probe.y2 = 6;
  CMarker other = probe;
  other.y2 = 6.5;
  EXPECT_EQ(list.Remove(other), 0);
  EXPECT_EQ(list.Remove(probe), 1);
  EXPECT_EQ(FirstXs(list), (std::vector<double>{12}));
  AddLine(list, 50, 0, 60, 0, 5, Csymbol::circle);
  AddLine(list, 51, 0, 61, 0, 6, Csymbol::circle);
  // Two circles are in the list, yet the result is 1: it tells that something was removed, not how
  // many. The next call returns 0 because both went at once.
  EXPECT_EQ(list.Remove(Csymbol::circle), 1);
  EXPECT_EQ(list.Remove(Csymbol::circle), 0);
  // A trace of -1 in the call matches markers of other traces too, here trace 2's from 12 to 21.
  // The range ends are inclusive, so 21 as the upper end takes it and 20 does not.
  EXPECT_EQ(list.Remove(10.0, 20.0, -1), 0);
  EXPECT_EQ(list.Remove(10.0, 21.0, -1), 1);
  EXPECT_TRUE(FirstXs(list).empty());
}

TEST(CmarkerList, SwapMarkersLeavesMarkersOfEveryTrace) {
  CmarkerList list;
  // Each marker goes to the head, so the list order is 3, -1, 2, 1. Renaming 3 to 4 and swapping 1
  // with 2 must give 4, -1, 1, 2, with positions unchanged.
  for (int trace : {1, 2, -1, 3}) AddLine(list, trace, 0, trace, 0, trace);
  EXPECT_EQ(list.ReName(3, 4), 1);
  EXPECT_EQ(list.ReName(3, 4), 0);
  list.SwapMarkers(1, 2);
  EXPECT_EQ(Traces(list), (std::vector<int>{4, -1, 1, 2}));
}

TEST(CmarkerList, StoredFormAnd128ByteRecords) {
  CmarkerList list;
  // An empty list is stored as the single byte 1, with no record after it.
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { list.Serialize(ar); }), (Bytes{1}));
  list.Add(CmarkerList::Box, 1, 10.0, 20.0, 1.0, 2.0, 7, 1, 1, RGB(1, 2, 3), PALETTERGB(4, 5, 6), Csymbol::none, 1,
           3.0, 4.0, eFillBelow);
  AddLine(list, 5, 6, 7, 8, 2);
  AddLine(list, 9, 10, 11, 12, 3);
  Bytes bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar); });
  ASSERT_EQ(bytes.size(), 1u + 3 * 128);
  // Both readers copy the bytes out, since the leading byte puts every field at an odd address
  // offset.
  const auto word = [&](size_t at) {
    int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  const auto real = [&](size_t at) {
    double v;
    std::memcpy(&v, bytes.data() + at, 8);
    return v;
  };
  EXPECT_EQ(bytes[0], 0);
  // The first word of a record tells whether another one follows: 1, 1 and then 0 for three
  // markers.
  EXPECT_EQ(word(1), 1);
  EXPECT_EQ(word(1 + 128), 1);
  EXPECT_EQ(word(1 + 256), 0);
  const size_t box = 1 + 256;  // the oldest marker is the last record
  const int32_t fields[] = {CmarkerList::Box, 1, 1, 1, 1, static_cast<int32_t>(RGB(1, 2, 3)),
                            static_cast<int32_t>(PALETTERGB(4, 5, 6))};
  // Seven words fill offsets 4 to 28, and the six doubles follow from 32 to 72, in the order Add
  // takes them: y pair, x pair, then the last two values.
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(word(box + 4 + 4 * k), fields[k]) << "field at " << 4 + 4 * k;
  const double reals[] = {10.0, 20.0, 1.0, 2.0, 3.0, 4.0};
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(real(box + 32 + 8 * k), reals[k]) << "field at " << 32 + 8 * k;
  EXPECT_EQ(word(box + 80), Csymbol::none);
  EXPECT_EQ(word(box + 84), 7);
  EXPECT_EQ(word(box + 88), eFillBelow);
  for (size_t k = 92; k < 128; ++k) EXPECT_EQ(bytes[box + k], 0) << "reserved byte " << k;

  // Readers take any non-zero word as "more follows" and never as an address.
  std::memcpy(bytes.data() + 1, "\x10\x32\x54\x76", 4);
  // The marker at 99 is there to show that loading replaces the old content instead of adding to
  // it. The stored order is kept, although Add would reverse it.
  CmarkerList loaded;
  AddLine(loaded, 99, 0, 99, 0);
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              // The bytes come from Serialize alone and carry no class record, so the schema must
              // be set by hand before loading.
              ar.SetObjectSchema(1);
              loaded.Serialize(ar);
            }),
            0u);
  EXPECT_EQ(FirstXs(loaded), (std::vector<double>{9, 5, 1}));
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { loaded.Serialize(ar); })[1 + 256 + 88], eFillBelow);

  // Schema 0 has no fill direction, whatever the bytes at offset 88 hold.
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              ar.SetObjectSchema(0);
              loaded.Serialize(ar);
            }),
            0u);
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { loaded.Serialize(ar); })[1 + 256 + 88], eFillAbove);

  // A truncated archive is refused and leaves the list as it was.
  const Bytes cut(bytes.begin(), bytes.end() - 1);
  // One byte short makes the last record incomplete. The three old markers must survive, so they
  // may be given up only after the whole archive has been read.
  EXPECT_TRUE(Raises<CArchiveException>([&] { LoadFromBytes(cut, [&](CArchive& ar) { loaded.Serialize(ar); }); }));
  EXPECT_EQ(FirstXs(loaded).size(), 3u);
  // The stored form of an empty list empties the target.
  EXPECT_EQ(LoadFromBytes(Bytes{1}, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
  EXPECT_TRUE(FirstXs(loaded).empty());
}

namespace {

// A trace area 100 x 100 pixels with its origin at (0, 100): x 0..100 over
// the width, y 0..1000 upwards (10 per pixel).
struct Plot {
  // A value lands at origin + (value - low) x scale: intensity 500 gives 100 - 50, pixel row 50,
  // and intensity 1000 gives row 0.
  double yLow = 0, yHigh = 1000, yScale = -0.1;
  int yOrigin = 100;
  double xLow = 0, xHigh = 100, xScale = 1;
  int xOrigin = 0;
};

std::vector<recorded::Segment> DrawnSegments(const CmarkerList& list, Camplify* amplify, int layer = 0,
                                             int trace = 0) {
  CMetaFileDC dc;
  // This must be EXPECT_TRUE, because the ASSERT macros return without a value and do not compile
  // in a function that returns one.
  EXPECT_TRUE(dc.Create());
  const Plot p;
  list.Draw(&dc, layer, p.yLow, p.yHigh, p.yScale, p.yOrigin, p.xLow, p.xHigh, p.xScale, p.xOrigin, amplify, trace);
  return recorded::Segments(dc);
}

}  // namespace

TEST(CmarkerList, OnlyMarkersReachingTheWindowAreDrawn) {
  struct Case {
    double x1, y1, x2, y2;
    bool drawn;
  };
  // Touching an edge counts as reaching the window: x 0, x 100 and y 1000 are drawn, x -1, x 101
  // and y 1001 are not. A falling line has y1 above y2, so the test has to work on the smaller and
  // larger of the two.
  const Case cases[] = {
      {10, 100, 20, 200, true},      {-10, 100, 0, 200, true},    {100, 500, 120, 600, true},
      {101, 100, 120, 200, false},   {-20, 100, -1, 200, false},  // wholly beside
      {10, 1001, 20, 2000, false},   {10, -50, 20, -1, false},    // wholly above or below
      {10, 2000, 20, -10, true},     {10, 1500, 20, 1000, true},  // falling, reaching in
  };
  for (const auto& c : cases) {
    CmarkerList list;
    AddLine(list, c.x1, c.y1, c.x2, c.y2, 0, Csymbol::none);
    EXPECT_EQ(!DrawnSegments(list, nullptr).empty(), c.drawn) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(CmarkerList, DrawsByLayerTraceAndAmplifiedHeight) {
  CmarkerList list;
  AddLine(list, 10, 50, 20, 50, 0, Csymbol::none);
  // This marker is on layer 1 and belongs to every trace. Its drop lines run from 0 up to the line
  // at the first end and from the line to 2000 at the second.
  list.Add(CmarkerList::Line, 1, 100, 100, 30, 40, -1, 0, 0, 0, 0, Csymbol::none, 1, 0.0, 2000.0, eFillAbove);
  AddLine(list, 50, 10, 60, 10, 3, Csymbol::none);
  Camplify amplify;
  amplify.Add(10.0, 0.0, 25.0);
  // Amplified ten times, intensity 50 lies at 500: pixel row 50.
  EXPECT_EQ(DrawnSegments(list, &amplify), (std::vector<recorded::Segment>{{10, 50, 20, 50}}));
  EXPECT_EQ(DrawnSegments(list, nullptr), (std::vector<recorded::Segment>{{10, 95, 20, 95}}));
  // Layer 1, a marker of every trace, with drop lines clamped to the window.
  const std::vector<recorded::Segment> drop = {{30, 100, 30, 90}, {30, 90, 40, 90}, {40, 90, 40, 0}};
  EXPECT_EQ(DrawnSegments(list, nullptr, 1, 3), drop);
  // Only the marker of trace 3 remains: the first belongs to trace 0 and the second to another
  // layer.
  EXPECT_EQ(DrawnSegments(list, nullptr, 0, 3), (std::vector<recorded::Segment>{{50, 99, 60, 99}}));
}

TEST(CmarkerList, BoxesAndEndSymbols) {
  CmarkerList list;
  // The corners are given in reverse, from (60, 800) to (40, 200), to check that the drawn
  // rectangle is put in order.
  list.Add(CmarkerList::Box, 0, 800, 200, 60, 40, 0, 0, 1, RGB(1, 1, 1), RGB(9, 9, 9), Csymbol::none, 0, 0, 0,
           eFillAbove);
  AddLine(list, 10, 500, 20, 500, 0, Csymbol::openSquare);
  // A style that is neither Line nor Box must draw nothing; the exact counts of segments and
  // rectangles below would show it.
  list.Add(static_cast<CmarkerList::Style>(7), 0, 100, 200, 10, 20, 0, 0, 0, 0, 0, Csymbol::none, 0, 0, 0,
           eFillAbove);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  const Plot p;
  list.Draw(&dc, 0, p.yLow, p.yHigh, p.yScale, p.yOrigin, p.xLow, p.xHigh, p.xScale, p.xOrigin, nullptr, 0);
  // The line, then a square of 2 mm (7 pixels at 96 dpi) at each end.
  const auto segments = recorded::Segments(dc);
  ASSERT_EQ(segments.size(), 1u + 2 * 4);
  EXPECT_EQ(segments[0], (recorded::Segment{10, 50, 20, 50}));
  // The 7-pixel square is centred on the line's end at (10, 50): it starts 3 pixels before it, at
  // 7 and 47, and runs down to 47 + 7 = 54.
  EXPECT_EQ(segments[1], (recorded::Segment{7, 47, 7, 54}));
  // The filled box over the smaller and larger corners, without outline.
  const auto boxes = recorded::Of(dc, gdi::RecordOp::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->rect.left, 40);
  EXPECT_EQ(boxes[0]->rect.top, 20);
  EXPECT_EQ(boxes[0]->rect.right, 60);
  EXPECT_EQ(boxes[0]->rect.bottom, 80);
  EXPECT_EQ(boxes[0]->state.brush.lbColor, RGB(9, 9, 9));
  EXPECT_EQ(boxes[0]->state.pen.lopnStyle, static_cast<UINT>(PS_NULL));
  EXPECT_FALSE(recorded::Of(dc, gdi::RecordOp::IntersectClipRect).empty());
}

TEST(CmarkerList, HitTestFindsTheEndNearThePoint) {
  // The region shows x 0..100 and y 0..1000 on the inner rectangle
  // (0, 0, 100, 100); 1 mm at 96 dpi is 4 pixels.
  CcursorRegion region(CURSOR_TIME, CURSOR_INTENSITY, RECT{0, 0, 100, 100}, RECT{0, 0, 100, 100}, 0.0, 100.0, 0.0,
                       1000.0, 0.0, TRACE_ORDINARY, 1.0, nullptr, -1);
  CmarkerList list;
  AddLine(list, 20, 50, 40, 300, 1);
  AddLine(list, 60, 500, 70, 500, 2, Csymbol::none);  // never found
  AddLine(list, 80, 100, 81, 100, 2);                  // both ends within 1 mm: edge 1
  Camplify amplify;
  // The amplification covers x 0 to 25. The first marker's end at 20 is therefore raised from 50
  // to 500, while its end at 40 stays at 300.
  amplify.Add(10.0, 0.0, 25.0);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  // 100 HIMETRIC units are 1 mm. At 96 dpi that is 3.78 pixels, rounded to 4.
  CSize mm(100, 100);
  dc.HIMETRICtoDP(&mm);
  ASSERT_EQ(mm, CSize(4, 4));
  struct Case {
    int x, y, trace;
    bool amplified;
    int hit, edge;
    double x1;
  };
  // A hit needs less than 4 pixels of distance on each axis separately: (43, 67) is 3 away from
  // (40, 70) both ways and counts, while (44, 70) does not. Where both ends are near enough, the
  // first one wins.
  const Case cases[] = {
      {20, 50, -1, true, 1, CmarkerList::FirstPoint, 20},   // 50 x 10 at pixel row 50
      {20, 95, -1, true, 0, 0, 0},
      {20, 95, -1, false, 1, CmarkerList::FirstPoint, 20},
      {43, 67, -1, true, 1, CmarkerList::SecondPoint, 20},  // (40, 300) at (40, 70), 3 pixels off
      {44, 70, -1, true, 0, 0, 0},                          // 4 pixels off
      {40, 70, 2, true, 0, 0, 0},                           // another trace
      {60, 50, -1, true, 0, 0, 0},                          // the marker without symbol
      {81, 90, 2, true, 1, CmarkerList::FirstPoint, 80},
      {100, 90, -1, true, 0, 0, 0},                         // the inner right edge is outside
  };
  for (const auto& c : cases) {
    CMarker found;
    found.x1 = -1;
    CmarkerList::Edge edge = static_cast<CmarkerList::Edge>(0);
    const int hit = list.HitTest(&dc, c.x, c.y, c.amplified ? &amplify : nullptr, &region, &found, &edge, c.trace);
    EXPECT_EQ(hit, c.hit) << c.x << "," << c.y;
    // After a miss the marker and the edge are not examined.
    if (!hit) continue;
    EXPECT_EQ(edge, c.edge) << c.x << "," << c.y;
    EXPECT_EQ(found.x1, c.x1);
    // The found marker is handed back without a link into the list.
    EXPECT_EQ(found.next, nullptr);
  }
}
