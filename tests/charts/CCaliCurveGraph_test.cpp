/*
 * Checks the calibration curve page by giving it data, drawing it into a metafile context and
 * examining what results. The results come from three places: the page's own settings and marker
 * list, the inner graph reached through Graph(), and the recorded drawing calls or cursor regions.
 * Cursor regions exist only after a drawing, so tests that convert between values and pixels call
 * Draw first. The fixture supplies a straight curve, a page rectangle and a cursor store, and
 * tests that need an untouched page create their own.
 */
#include "charts/CCaliCurveGraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/CMarker.h"
#include "engine/CcursorInput.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/rawfile/CComponentIO.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"

namespace {

// The braces zero the whole record first, so fields other than position and intensity hold 0
// rather than leftover memory.
_vx_data_peak Point(double x, double y) {
  _vx_data_peak p{};
  p.position = x;
  p.intensity = y;
  return p;
}

// Copies the markers in list order, so the result can be counted and indexed. The copied next
// pointers still refer to the list's own nodes and must not be followed once the list has changed.
std::vector<CMarker> MarkersOf(const CmarkerList& list) {
  std::vector<CMarker> markers;
  for (const CMarker* m = list.GetFirst(); m; m = m->next) markers.push_back(*m);
  return markers;
}

// Each test starts with an empty registry (the page reads its font there).
class CaliCurve : public RegistrySandbox {
protected:
  // A curve from (0, 0) to (10, 100) and the page laid out over 400 x 300.
  void SetUp() override {
    RegistrySandbox::SetUp();
    // Eleven points with y = 10x, so the last one, i = 10, is (10, 100). That 100 is the y top the
    // lock test expects once no lock is held.
    for (int i = 0; i <= 10; ++i) curve.push_back(Point(i, 10.0 * i));
    graph.SetData(curve.data(), static_cast<int>(curve.size()));
    graph.SetRect(RECT{0, 0, 400, 300});
    graph.SetCursorInput(&cursor);
    ASSERT_TRUE(dc.Create());
  }

  // A member rather than a local of SetUp, so the array handed to SetData stays alive through the
  // test body.
  std::vector<_vx_data_peak> curve;
  // The region of the traces: the one under the middle of the page.
  const CcursorRegion* TraceRegion() const { return cursor.Find(200, 150, static_cast<DWORD>(-1)); }

  CCaliCurveGraph graph;
  CcursorInput cursor;
  CMetaFileDC dc;
};

TEST_F(CaliCurve, SetDataGivesThreeTracesAndTheXRange) {
  struct Case {
    std::vector<_vx_data_peak> records;
    double high;
  };
  // No records give the default range 0 to 100. With records the top is the largest x, here 5.0
  // from the last of three points, while the low end stays 0.
  for (const Case& c : {Case{{}, 100.0}, Case{{Point(1.0, 2.0), Point(2.0, 3.0), Point(5.0, 4.0)}, 5.0}}) {
    CCaliCurveGraph page;
    std::vector<_vx_data_peak> records = c.records;
    // data() of an empty vector need not be null, so null is passed explicitly to make that case
    // certain.
    page.SetData(records.empty() ? nullptr : records.data(), static_cast<int>(records.size()));
    ASSERT_EQ(page.Graph().GetNumTraces(), 3);
    EXPECT_EQ(page.GetSettings().rangeLow, 0.0);
    EXPECT_EQ(page.GetSettings().rangeHigh, c.high);
    EXPECT_EQ(page.Graph().GetPercentYScale(0), 0) << "the y axis shows values";
    EXPECT_EQ(page.GetPercentYScale(0), 1) << "the page's own flag stays";
  }
}

// A count without an array is no records: nothing is read through null.
TEST_F(CaliCurve, CountsWithoutRecordsDrawNothing) {
  // All three sets are given a count with a null array, so the drawing passes through each of
  // them. The range falls back to 100, as it does with no records.
  graph.SetData(nullptr, 3);
  graph.SetIncludedData(nullptr, 2);
  graph.SetExcludedData(nullptr, 1);
  graph.Draw(&dc);
  EXPECT_EQ(graph.GetSettings().rangeHigh, 100.0);
  EXPECT_EQ(graph.Graph().GetTrace()[0]->GetMaxXData(), 0.0);
}

TEST_F(CaliCurve, ConstructionSetsTheLayout) {
  const CCaliCurveGraph page;
  int overlay = 0;
  // Starting at -1.0 makes an output that is never written fail the comparison with 0.0.
  double elevation = -1.0, skew = -1.0;
  page.Graph().GetOverlay(&overlay, &elevation, &skew);
  EXPECT_EQ(overlay, 1);
  EXPECT_EQ(elevation, 0.0);
  EXPECT_EQ(skew, 0.0);
  EXPECT_EQ(page.Graph().GetYAxisWidth(), 4.0);
  EXPECT_EQ(page.GetSettings().firstGap, 3.0);
  EXPECT_EQ(page.GetSettings().secondGap, 0.6);
  EXPECT_EQ(page.Graph().GetRightOfTrace(), Cgraph::RightNothing);
  EXPECT_EQ(page.Graph().GetNumTraces(), 0) << "no traces before SetData";
}

TEST_F(CaliCurve, AmountMarkerReadsOffThePoint) {
  // The first argument switches the marker on. The point (2.5, 40) yields a vertical line from
  // (2.5, 0) up to the point and a horizontal one from (0, 40) across to it. The vertical line is
  // added first, so it comes second in the list.
  graph.AddCalculatedAmountMarker(1, 2.5, 40.0);
  const auto markers = MarkersOf(graph.Markers());
  ASSERT_EQ(markers.size(), 2u);
  const CMarker& horizontal = markers[0];  // the list holds the newest first
  const CMarker& vertical = markers[1];
  EXPECT_EQ(vertical.x1, 2.5);
  EXPECT_EQ(vertical.x2, 2.5);
  EXPECT_EQ(vertical.y1, 0.0);
  EXPECT_EQ(vertical.y2, 40.0);
  EXPECT_EQ(horizontal.x1, 0.0);
  EXPECT_EQ(horizontal.x2, 2.5);
  EXPECT_EQ(horizontal.y1, 40.0);
  EXPECT_EQ(horizontal.y2, 40.0);
  for (const CMarker& m : markers) {
    EXPECT_EQ(m.style, CmarkerList::Line);
    EXPECT_EQ(m.layer, 0);
    EXPECT_EQ(m.traceNumber, 0);
    EXPECT_EQ(m.outline, 1);
    EXPECT_EQ(m.fill, 0);
    EXPECT_EQ(m.penColour, PALETTERGB(0, 0, 0));
    EXPECT_EQ(m.fillColour, PALETTERGB(0, 0, 0));
    EXPECT_EQ(m.dropLines, 0);
    EXPECT_EQ(m.symbol, Csymbol::none);
  }
  // Adding does not replace or merge duplicates: the same point again makes 2 + 2 = 4 markers.
  graph.AddCalculatedAmountMarker(1, 2.5, 40.0);
  EXPECT_EQ(MarkersOf(graph.Markers()).size(), 4u) << "earlier markers stay";
}

TEST_F(CaliCurve, AmountMarkerOffOrNotPositiveClearsEveryMarker) {
  struct Case {
    int on;
    double x, y;
  };
  // The cases are: switched off, y of zero, x of zero, and a negative x. Each coordinate must be
  // above zero for lines to be drawn.
  for (const Case c : {Case{0, 2.5, 40.0}, Case{1, 2.5, 0.0}, Case{1, 0.0, 40.0}, Case{1, -1.0, 40.0}}) {
    // A box that the amount marker did not create is put in first, so an empty list afterwards
    // shows that foreign markers are removed too.
    graph.Markers().Add(CmarkerList::Box, 1, 1.0, 2.0, 3.0, 4.0, 2, 1, 1, 0, 0, Csymbol::circle, 0, 0.0, 0.0,
                        eFillAbove);
    graph.AddCalculatedAmountMarker(c.on, c.x, c.y);
    EXPECT_TRUE(MarkersOf(graph.Markers()).empty()) << c.on << " " << c.x << " " << c.y;
  }
}

// A lock sets the top of the y axis for one drawing only.
TEST_F(CaliCurve, YAxisTopLockLastsOneDrawing) {
  // Locks are counted, but only the first sets the value: 300 raises the count to 2 and leaves the
  // top at 250. One drawing then releases both.
  graph.LockGraphYaxisTop(250.0);
  graph.LockGraphYaxisTop(300.0);
  EXPECT_EQ(graph.GetYaxisTopLocks(), 2);
  Ctrace* fitted = graph.Graph().GetTrace()[0];
  EXPECT_EQ(fitted->GetBase(), 250.0) << "the first lock fixes the value";
  graph.Draw(&dc);
  ASSERT_NE(TraceRegion(), nullptr);
  double xLow, yHigh, xHigh, yLow;
  TraceRegion()->GetInnerLimits(xLow, yHigh, xHigh, yLow);
  EXPECT_EQ(yHigh, 250.0) << "the locked top";
  EXPECT_EQ(graph.GetYaxisTopLocks(), 0);
  EXPECT_EQ(fitted->GetBase(), 100.0) << "the curve holds no base lock";
  graph.Draw(&dc);
  TraceRegion()->GetInnerLimits(xLow, yHigh, xHigh, yLow);
  EXPECT_EQ(yHigh, 100.0) << "the data's top again";
  // With the count already at 0 the release must change nothing, so the base stays 100.
  graph.UnlockGraphYaxisTop();  // nothing left to release
  EXPECT_EQ(fitted->GetBase(), 100.0);
}

TEST_F(CaliCurve, YAxisWidthAndShowTrace) {
  // Widths below 1.0 are raised to 1.0, so 0.5 becomes 1.0 while 6.0 is kept.
  graph.SetYAxisWidth(0.5);
  EXPECT_EQ(graph.Graph().GetYAxisWidth(), 1.0);
  graph.SetYAxisWidth(6.0);
  EXPECT_EQ(graph.Graph().GetYAxisWidth(), 6.0);

  // Builds a fresh page for each run, so a trace hidden in one run cannot affect the next. The
  // change is applied after the data is set and before drawing, and the result is the number of
  // recorded line and polyline calls.
  auto lines = [&](auto change) {
    CCaliCurveGraph page;
    page.SetData(curve.data(), static_cast<int>(curve.size()));
    page.SetRect(RECT{0, 0, 400, 300});
    change(page);
    CMetaFileDC rec;
    EXPECT_TRUE(rec.Create());
    page.Draw(&rec);
    return recorded::Of(rec, gdi::RecordOp::LineTo).size() + recorded::Of(rec, gdi::RecordOp::Polyline).size();
  };
  const size_t shown = lines([](CCaliCurveGraph&) {});
  EXPECT_EQ(lines([](CCaliCurveGraph& p) { p.ShowTrace(1, 0); }), shown) << "only trace 0 can be hidden";
  EXPECT_LT(lines([](CCaliCurveGraph& p) { p.ShowTrace(0, 0); }), shown);
}

TEST_F(CaliCurve, OrnamentationHeadsAndNamesThePage) {
  CString title1(L"Caffeine"), title2(L"Linear fit"), xName(L"Amount"), yName(L"Area");
  CtextLabel annotation;
  graph.SetOrnamentation(title1, title2, xName, yName, &annotation);
  EXPECT_EQ(graph.GetXAxisName(), CString(L"Amount"));
  EXPECT_EQ(graph.GetYAxisName(0), CString(L"Area"));
  EXPECT_EQ(graph.GetSettings().xNamed, CgraphReport::AlwaysNamed);
  EXPECT_EQ(graph.GetSettings().yNamed, CgraphReport::AlwaysNamed);
  graph.Draw(&dc);
  // The starting colour matches neither expected colour, so a title that is never drawn fails its
  // colour check. The comparison of heights alone could miss a lost first title, because -1 is
  // below any line on the page.
  COLORREF first = 1, second = 1;
  int firstY = -1, secondY = -1;
  for (const gdi::Record* r : recorded::Of(dc, gdi::RecordOp::TextOut)) {
    if (r->text == L"Caffeine") first = r->state.textColor, firstY = r->points[0].y;
    if (r->text == L"Linear fit") second = r->state.textColor, secondY = r->points[0].y;
  }
  EXPECT_EQ(first, RGB(255, 0, 0));
  EXPECT_EQ(second, RGB(0, 0, 0));
  EXPECT_LT(firstY, secondY) << "title1 on the first line, title2 on the second";
}

TEST_F(CaliCurve, CalibrationPointsSplitByExclusion) {
  // The third number of each point becomes its intensity and the last one marks it as excluded.
  // The maximum covers both groups: 7.0 comes from the excluded point.
  CComponentIO component({{1.0, 1.0, 3.0, 0}, {2.0, 2.0, 7.0, 1}, {3.0, 3.0, 5.0, 0}});
  double maxY = -1.0;
  graph.BuildCalibrationPointMarkers(&component, &maxY);
  EXPECT_EQ(maxY, 7.0);
  ASSERT_EQ(graph.GetIncludedCount(), 2);
  ASSERT_EQ(graph.GetExcludedCount(), 1);
  const _vx_data_peak* in = graph.GetIncludedPoints();
  EXPECT_EQ(in[0].position, 1.0);
  EXPECT_EQ(in[0].intensity, 3.0);
  EXPECT_EQ(in[1].position, 3.0);
  EXPECT_EQ(in[1].intensity, 5.0);
  EXPECT_EQ(in[1].scanNumber, 0);
  EXPECT_EQ(graph.GetExcludedPoints()[0].intensity, 7.0);

  // The same counts again keep the arrays.
  const _vx_data_peak* before = graph.GetIncludedPoints();
  // Pointer equality shows that the storage is reused when the counts are unchanged, so pointers
  // fetched earlier remain usable in that case.
  graph.BuildCalibrationPointMarkers(&component, &maxY);
  EXPECT_EQ(graph.GetIncludedPoints(), before);
}

TEST_F(CaliCurve, NoPointAboveZeroGivesZeroMaximum) {
  struct Case {
    std::vector<CComponentIO::CalibrationPoint> points;
    int included, excluded;
  };
  // The maximum never falls below zero: intensities of -3 and -1 give 0.0, yet both points are
  // still counted in their groups.
  for (const Case& c : {Case{{}, 0, 0}, Case{{{1.0, 1.0, -3.0, 0}, {2.0, 2.0, -1.0, 1}}, 1, 1}}) {
    CComponentIO component(c.points);
    double maxY = -1.0;
    graph.BuildCalibrationPointMarkers(&component, &maxY);
    EXPECT_EQ(maxY, 0.0);
    EXPECT_EQ(graph.GetIncludedCount(), c.included);
    EXPECT_EQ(graph.GetExcludedCount(), c.excluded);
  }
}

// Included and excluded points at the same place: the included one is hit.
TEST_F(CaliCurve, HitTestPrefersThePointInTheFit) {
  // Two records a hair apart, drawn at the same pixel.
  std::vector<_vx_data_peak> in{Point(4.0, 40.0)}, out{Point(4.001, 40.01), Point(8.0, 20.0)};
  graph.SetIncludedData(in.data(), 1);
  graph.SetExcludedData(out.data(), 2);
  // The hit test needs the regions that this drawing registers in cursor.
  graph.Draw(&dc);

  const CcursorRegion* region = TraceRegion();
  ASSERT_NE(region, nullptr) << "the drawing registers its regions";
  // Guards the premise of the test: if the two points fell on different pixels, a hit on the
  // included one would say nothing about preference.
  ASSERT_EQ(region->XAtValue(4.0), region->XAtValue(4.001));
  ASSERT_EQ(region->YAtValue(40.0), region->YAtValue(40.01));
  const CPoint shared(region->XAtValue(4.0), region->YAtValue(40.0));
  double x = -1.0, y = -1.0;
  EXPECT_EQ(graph.HitTestSymbolTrace(&dc, cursor, shared, x, y), 1);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(y, 40.0);
  // An excluded point with no included one over it can still be hit, and its own values are
  // returned.
  const CPoint excludedOnly(region->XAtValue(8.0), region->YAtValue(20.0));
  EXPECT_EQ(graph.HitTestSymbolTrace(&dc, cursor, excludedOnly, x, y), 1);
  EXPECT_EQ(x, 8.0);
  EXPECT_EQ(y, 20.0);

  // This pixel lies inside the region but away from every symbol, since the fitted curve is at y =
  // 10 there. A miss of this kind writes zeros.
  const CPoint empty(region->XAtValue(1.0), region->YAtValue(90.0));
  EXPECT_EQ(graph.HitTestSymbolTrace(&dc, cursor, empty, x, y), 0);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);

  // Reset to -1.0, because the previous miss left zeros and a further write of zeros would go
  // unnoticed.
  x = y = -1.0;
  EXPECT_EQ(graph.HitTestSymbolTrace(&dc, cursor, CPoint(-50, -50), x, y), 0);
  EXPECT_EQ(x, -1.0) << "outside every region nothing is written";
  EXPECT_EQ(y, -1.0);
}

}  // namespace
