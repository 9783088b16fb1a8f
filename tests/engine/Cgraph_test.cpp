/*
 * Checks how a graph divides its rectangle, scaling and x range among its traces, by drawing stub
 * traces onto a context that records GDI calls. A test attaches stubs, sets options on the graph
 * and calls Draw. It then reads back what each stub was handed, such as its rectangle and value
 * limits, and which texts or lines were recorded. Stubs and recorder keep their state from one
 * draw to the next, so tests that draw repeatedly reset a counter or take a fresh recorder where
 * it matters.
 */
#include "engine/Cgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/CcursorInput.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"
#include "support/TestTraces.h"

namespace {

// RECT is a plain struct without operator==, so the four edges are compared one by one.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// A graph of up to four stub traces on a recording context whose font
// measures 7 x 10.
class GraphTest : public ::testing::Test {
protected:
  // Attaches the first count stubs, at most four, so that trace index i in the graph is traces[i]
  // in the test. The x range is set after the traces because SetXRange passes it on to those
  // attached.
  void Use(int count, RECT rect) {
    for (int i = 0; i < count; ++i) pointers[static_cast<size_t>(i)] = &traces[static_cast<size_t>(i)];
    graph.SetTrace(pointers.data(), count);
    graph.SetFontAttributes(&font);
    graph.SetRect(rect);
    graph.SetXRange(0.0, 10.0, 0.0, 0.0);
  }
  // Matches whole texts only, so "100" does not count "1000", and looks at everything recorded in
  // dc so far.
  int Count(const std::wstring& text) {
    const auto texts = recorded::Texts(dc);
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; }));
  }

  // Members are built in the order declared: dc takes font in its initializer, so font must stand
  // before it. The graph comes last and is therefore destroyed first, while the traces and the
  // font it was given still exist.
  CfontAttributes font = TestFont(-10);
  RecordingWithFont dc{font};
  std::array<StubTrace, 4> traces;
  std::array<Ctrace*, 4> pointers{};
  Cgraph graph;
};

}  // namespace

TEST(Cgraph, SettersKeepTheirValuesInRange) {
  Cgraph graph;
  // Both angles are out of range: 120 is cut to 90 and -5 is raised to 0.
  graph.SetOverlay(1, 120.0, -5.0);
  int on = 0;
  double elevation = 0, skew = 0;
  graph.GetOverlay(&on, &elevation, &skew);
  EXPECT_EQ(elevation, 90.0);
  EXPECT_EQ(skew, 0.0);
  graph.SetYAxisWidth(0.5);
  EXPECT_EQ(graph.GetYAxisWidth(), 1.0);
  graph.SetSpacing(-1, 2, -3, 4);
  double b = 9, l = 9, t = 9, r = 9;
  graph.GetSpacing(&b, &l, &t, &r);
  EXPECT_EQ(b, 0.0);
  EXPECT_EQ(l, 2.0);
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(r, 4.0);

  // The base is the largest absolute value, so 50 and -80 give 80, while the maximum stays 50. An
  // index past the last trace gives 0.
  StubTrace trace(50.0, -80.0);
  Ctrace* one[] = {&trace};
  graph.SetTrace(one, 1);
  EXPECT_EQ(graph.GetBaseForTrace(0), 80.0);
  EXPECT_EQ(graph.GetMaxForTrace(0), 50.0);
  EXPECT_EQ(graph.GetBaseForTrace(1), 0.0);
  EXPECT_EQ(graph.GetMaxForTrace(1), 0.0);
  EXPECT_EQ(graph.GetBase(3), 0.0);
  graph.SetTrace(one, 0);
  EXPECT_EQ(graph.GetNumTraces(), 0);
  EXPECT_EQ(graph.GetBase(), 0.0);
}

TEST(Cgraph, TheRealTimeClientFlagRemembersClearingOnDraw) {
  Cgraph graph;
  graph.SetDisplayMode(1, 0, 1);
  EXPECT_EQ(graph.RTClient(), 0);  // takes the previous clear flag
  graph.EraseTheTraceArea(1);
  EXPECT_EQ(graph.RTClient(), 1);
  // The call passes only zeros, yet the flag stays 1, because it takes over the clear flag in
  // force before the call.
  graph.SetDisplayMode(0, 0, 0);
  EXPECT_EQ(graph.RTClient(), 1);
}

TEST_F(GraphTest, WithoutTracesOnlyTheRegionsInsideAreCleared) {
  CcursorInput cursor;
  cursor.Add(new CcursorRegion(CURSOR_TIME, CURSOR_INTENSITY, RECT{10, 10, 50, 50}, RECT{10, 10, 50, 50}, 0, 1, 0,
                               1, 0, TRACE_ORDINARY, 1, nullptr, 0));
  // This region starts at x = 500, beyond the graph's right edge at 400, so the draw must leave it
  // alone.
  cursor.Add(new CcursorRegion(CURSOR_TIME, CURSOR_INTENSITY, RECT{500, 10, 550, 50}, RECT{500, 10, 550, 50}, 0,
                               1, 0, 1, 0, TRACE_ORDINARY, 1, nullptr, 0));
  graph.SetCursorInput(&cursor);
  graph.SetRect(RECT{0, 0, 400, 300});
  graph.SetFontAttributes(&font);
  graph.Draw(&dc);
  EXPECT_TRUE(dc.Records().empty() || recorded::Of(dc, gdi::RecordOp::LineTo).empty());
  EXPECT_EQ(cursor.Find(20, 20, static_cast<DWORD>(-1)), nullptr);
  EXPECT_NE(cursor.Find(520, 20, static_cast<DWORD>(-1)), nullptr);
}

TEST_F(GraphTest, ThreeStackedTracesShareThreeHundredPixels) {
  Use(3, RECT{0, 0, 400, 300});
  graph.SetAxes(0, 0);
  graph.Draw(&dc);
  // Each strip is 300 / 3 = 100 pixels high. The bottoms run 299, 199, 99 from trace 0 upwards, so
  // the highest strip starts at -1.
  const RECT expected[] = {{0, 199, 400, 299}, {0, 99, 400, 199}, {0, -1, 400, 99}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(traces[i].draws, 1) << i;  // the measuring pass draws no trace
    EXPECT_TRUE(SameRect(traces[i].drawnRect, expected[i])) << i << " " << Show(traces[i].drawnRect);
  }

  // Stacked downwards, trace 0 takes the highest strip.
  graph.SetStackUp(0);
  graph.Draw(&dc);
  EXPECT_TRUE(SameRect(traces[0].drawnRect, expected[2])) << Show(traces[0].drawnRect);
  EXPECT_TRUE(SameRect(traces[2].drawnRect, expected[0])) << Show(traces[2].drawnRect);
}

TEST_F(GraphTest, OverlaidTracesRiseBySineOfTheElevation) {
  Use(2, RECT{0, 0, 400, 300});
  graph.SetAxes(0, 0);
  graph.SetOverlay(1, 30.0, 0.0);
  graph.Draw(&dc);
  const RECT& first = traces[0].drawnRect;
  const RECT& second = traces[1].drawnRect;
  EXPECT_EQ(first.bottom - second.bottom, 149);  // half of 300, truncated
  // The rise of 149 and the height of 151 add up to the graph's 300 pixels: what the rise takes is
  // missing from the trace's height.
  EXPECT_EQ(first.bottom - first.top, 151);
  EXPECT_EQ(second.left, first.left);  // no skew: no horizontal shift
  EXPECT_EQ(second.right, first.right);
}

TEST_F(GraphTest, AGraphTooNarrowForItsTracesDrawsNothing) {
  // With a font height of 10, even a graph without gaps has 12 - 2 * 10 = -8 pixels left, so no
  // trace fits.
  Use(1, RECT{0, 0, 12, 300});
  graph.SetAxes(0, 1);
  graph.Draw(&dc);
  EXPECT_EQ(traces[0].draws, 0);
  EXPECT_TRUE(recorded::Of(dc, gdi::RecordOp::LineTo).empty());
}

TEST_F(GraphTest, ANarrowGraphDrawsItsTracesWithoutYAxes) {
  // Without gaps and x axis, one trace fits while 0 < width - 2 cy; the y
  // axes (about four characters of margin) need far more.
  Use(1, RECT{0, 0, 20, 300});
  graph.SetAxes(0, 1);
  graph.SetSpacing(0.0, 0.0, 0.0, 0.0);
  // 20 - 2 * 10 is exactly 0, which is not enough; the loop below starts at 21, the first width
  // that fits.
  graph.Draw(&dc);
  EXPECT_EQ(traces[0].draws, 0) << "20 pixels: nothing";
  for (int width = 21; width <= 60; ++width) {
    SCOPED_TRACE(width);
    traces[0].draws = 0;
    graph.SetRect(RECT{0, 0, width, 300});
    // A recorder for each width keeps labels from wider or narrower draws out of the check.
    RecordingWithFont out(font);
    graph.Draw(&out);
    EXPECT_EQ(traces[0].draws, 1);
    // A trace that starts at the graph's left edge has no margin beside it, so the axis must have
    // been dropped along with its labels.
    if (traces[0].drawnRect.left == 0) {
      for (const auto& t : recorded::Texts(out)) EXPECT_NE(t.text, L"100") << "no y axis labels";
    }
  }
}

TEST_F(GraphTest, APercentAxisEndNearAWholeNumberIsRounded) {
  Use(1, RECT{0, 0, 400, 300});
  traces[0].SetScalingMode(Ctrace::PercentOfBase, 0.5, 99.99999999);
  graph.Draw(&dc);
  EXPECT_EQ(Count(L"100"), 1);
  // The trace gets its own scaling back after the draw.
  double low = 0, high = 0;
  traces[0].GetScalingMode(nullptr, nullptr, nullptr, nullptr, &low, &high);
  EXPECT_EQ(high, 99.99999999);
}

TEST_F(GraphTest, StackedTracesNotScaledTheSameReadPercentOfTheirOwnBase) {
  // A trace a thousand times lower than the other, each drawn from 0 to 100
  // percent of its own base, in the page's percent window or fixed.
  for (const Ctrace::NormalMode mode : {Ctrace::PercentOfBase, Ctrace::FixedRange}) {
    SCOPED_TRACE(mode);
    Use(2, RECT{0, 0, 400, 300});
    traces[0].SetData(100.0, 0.0);
    traces[1].SetData(100000.0, 0.0);
    traces[0].SetScalingMode(mode, 0.0, 100.0);
    // A fixed range is given in data values, so trace 1 needs 100000 to reach 100 percent of its
    // base; for trace 0, value and percent are both 100.
    traces[1].SetScalingMode(mode, 0.0, mode == Ctrace::FixedRange ? 100000.0 : 100.0);
    graph.SetTracesScaledSame(0);
    RecordingWithFont out(font);
    graph.Draw(&out);
    int tops = 0;
    // If both axes used the larger base, trace 0 would end at 100 / 100000 = 0.1 percent and only
    // one "100" would appear.
    for (const auto& t : recorded::Texts(out)) tops += t.text == L"100" ? 1 : 0;
    EXPECT_EQ(tops, 2) << "each axis ends at 100";
  }
}

TEST_F(GraphTest, TracesScaledTheSameShareTheFirstTracesPercentsOfTheLargestValue) {
  Use(2, RECT{0, 0, 400, 300});
  traces[0].SetData(100.0, 0.0);
  traces[1].SetData(200.0, 0.0);
  // The larger maximum is 200, so 10 and 50 percent become the fixed limits 20 and 100 for both
  // traces.
  traces[0].SetScalingMode(Ctrace::PercentOfBase, 10.0, 50.0);
  graph.SetTracesScaledSame(1);
  graph.Draw(&dc);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(traces[i].drawnMode, Ctrace::FixedRange) << i;
    EXPECT_DOUBLE_EQ(traces[i].drawnLow, 20.0) << i;
    EXPECT_DOUBLE_EQ(traces[i].drawnHigh, 100.0) << i;
  }
  // Starts as the wrong mode, so the check passes only if the call reports that the trace has its
  // percent scaling back after the draw.
  Ctrace::NormalMode mode = Ctrace::FixedRange;
  traces[0].GetScalingMode(&mode, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(mode, Ctrace::PercentOfBase);
}

TEST_F(GraphTest, TheDrawingPassRegistersOneCursorRegionPerTrace) {
  CcursorInput cursor;
  graph.SetCursorInput(&cursor);
  Use(2, RECT{0, 0, 400, 300});
  traces[0].SetData(50.0, 0.0);
  traces[1].SetData(200.0, 0.0);
  graph.SetXRange(2.0, 8.0, 0.0, 0.0);
  graph.Draw(&dc);
  for (int i = 0; i < 2; ++i) {
    const RECT& r = traces[i].drawnRect;
    const CcursorRegion* region = cursor.Find((r.left + r.right) / 2, (r.top + r.bottom) / 2, static_cast<DWORD>(-1));
    ASSERT_NE(region, nullptr) << i;
    EXPECT_EQ(region->GetTraceIndex(), i);
    EXPECT_TRUE(SameRect(region->GetInner(), r)) << Show(region->GetInner());
    double xLow = 0, yHigh = 0, xHigh = 0, yLow = 0;
    // The limits come in the order left, top, right, bottom, which puts the high y value before
    // the low one.
    region->GetInnerLimits(xLow, yHigh, xHigh, yLow);
    EXPECT_EQ(xLow, 2.0);
    EXPECT_EQ(xHigh, 8.0);
    EXPECT_EQ(yHigh, i == 0 ? 50.0 : 200.0);
    CursorInputType type = CURSOR_NONE;
    double scale = 0.0;
    region->YValue(r.top, &type, &scale);
    EXPECT_EQ(type, CURSOR_INTENSITY);
    // 100 / 200 = 0.5 holds for both traces; scaled by its own base of 50, trace 0 would give 2.
    EXPECT_DOUBLE_EQ(scale, 0.5);  // 100 / the largest absolute base
  }
  // The lowest region reaches down over the x axis, the highest up to the top.
  EXPECT_EQ(cursor.Find(200, 299, static_cast<DWORD>(-1))->GetTraceIndex(), 0);
  EXPECT_EQ(cursor.Find(200, 0, static_cast<DWORD>(-1))->GetTraceIndex(), 1);
}

TEST_F(GraphTest, WithAGlobalLabelOnlyTheMiddleAxisIsNamed) {
  Use(4, RECT{0, 0, 400, 600});
  const wchar_t* name = L"Intensity";
  for (int k = 0; k < 4; ++k) graph.SetYAxisName(k, name);
  graph.Draw(&dc);
  EXPECT_EQ(Count(name), 1);

  // dc already holds the name from the first draw, so the second draw needs its own recorder to
  // show exactly four.
  RecordingWithFont each(font);
  graph.GlobalYAxisLabel(0);
  graph.Draw(&each);
  const auto texts = recorded::Texts(each);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == name; }), 4);
}

TEST_F(GraphTest, XRangesReachTracesAndTheirIndexWindows) {
  LinearIndex index(0.0, 0.5, 21);  // x = 0 .. 10
  graph.SetIndexToData(&index);
  Use(2, RECT{0, 0, 400, 300});
  // The segments are set up after Use, whose SetXRange call would otherwise be the first to meet
  // them.
  traces[1].segmented = 1;
  traces[1].segments.resize(2);
  traces[1].segments[0].SetRange(1.0, 2.0, 0, 0);
  traces[1].segments[1].SetRange(5.0, 7.0, 0, 0);
  graph.SetXRange(2.2, 4.0, 0.0, 0.0);
  EXPECT_EQ(traces[0].xLow, 2.2);
  // Points lie 0.5 apart: 2.2 / 0.5 = 4.4 goes up to index 5 (x = 2.5), and 4.0 / 0.5 is exactly
  // 8. The window holds only points inside the range.
  EXPECT_EQ(traces[0].first, 5);
  EXPECT_EQ(traces[0].last, 8);
  // Segmented: each segment keeps its own range.
  EXPECT_EQ(traces[1].segments[1].xLow, 5.0);
  EXPECT_EQ(traces[1].segments[1].xHigh, 7.0);
  double x0 = 0, x1 = 0;
  graph.GetXRange(&x0, &x1);
  // The graph reports the range as it was set, not moved to the nearest data point at 2.5.
  EXPECT_EQ(x0, 2.2);
  EXPECT_EQ(x1, 4.0);
}

TEST_F(GraphTest, HighlightsAreNotDrawnIntoAMetafile) {
  Use(1, RECT{0, 0, 400, 300});
  // With the highlight switched on before the draw, a RoundRect record would be its frame.
  traces[0].SetHighlight(1);
  graph.Draw(&dc);
  EXPECT_TRUE(recorded::Of(dc, gdi::RecordOp::RoundRect).empty());
}
