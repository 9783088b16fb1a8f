/*
 * Checks how a report page turns an array of raw scans into traces, x range, axis titles and
 * peak-label records. Scans are built in a ScanSet and handed over by SetScans, either directly or
 * through Show, and the tests then read the result back from the page, its graph and the trace
 * segments. One page is often given scans several times, because what survives a later call (a
 * fixed range end, the previous scan count, the label records) is part of what is tested. The
 * fixture runs each test inside a registry sandbox.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SpecPage.h"
#include "SpecScans.h"
#include "support/RegistrySandbox.h"

using specscans::Centroids;
using specscans::Profile;
using specscans::Scan;
using specscans::ScanSet;
using specscans::Show;

namespace {

// A report whose displays name the overlaid traces and show a mass range.
class NamingPage : public SpecPage {
public:
  // The trace index counts from 0 and the title from 1, so trace 0 of 2 becomes "plot 1 of 2". A
  // title therefore proves which index and count the page passed in.
  CString ConstructRightAxisLabel(int trace, int count, const CRawScan* const*) override {
    CString title;
    title.Format(L"plot %d of %d", trace + 1, count);
    return title;
  }
  // These limits decide which peaks become label choices: with 100 to 300, a peak exactly at 100.0
  // or 300.0 is dropped.
  void GetMassRange(double* low, double* high) override {
    *low = m_low;
    *high = m_high;
  }
  double m_low = 100.0, m_high = 300.0;
};

class SpecReportScans : public RegistrySandbox {};

TEST_F(SpecReportScans, OneTracePerScanWithTheReportsHelpers) {
  ScanSet scans;
  scans.Add(Centroids(11, 100.0, 400.0, {{150.0, 10.0}, {200.0, 30.0}}));
  // The empty slot keeps its index, so the scan numbered 13 becomes trace 2, not trace 1, and the
  // trace count stays 3.
  scans.AddEmptySlot();
  scans.Add(Scan(13, PACKET_CENTROID, {{100.0, 200.0, {{150.0, 5.0}}}, {300.0, 400.0, {{350.0, 8.0}}}}));
  SpecPage page;
  stTesPeakInfo info[1] = {};
  // 0xFFFFFFFF ends the list. Index 1 is taken from it, while index 3 lies behind the end mark, so
  // its RGB(4, 0, 0) must not reach the segments and they keep the colour of a default Cspec.
  const COLORREF colours[] = {RGB(1, 0, 0), RGB(2, 0, 0), 0xFFFFFFFF, RGB(4, 0, 0)};
  page.SetExtraLabelling(1, 180.0, nullptr);
  page.SetMassOffset(0.5);
  // Index 2 is the marked scan, which is why the third trace reports highlight 1 and the first 0.
  // The three trailing nulls mean that no label streams are supplied.
  page.SetScans(scans.Count(), 11, 13, scans.Array(), 1, 2, nullptr, info, colours, 1, nullptr, nullptr, nullptr);

  EXPECT_EQ(page.GetNumScans(), 3);
  EXPECT_EQ(page.GetScans(), scans.Array());
  EXPECT_TRUE(page.GetFilterText().IsEmpty()) << "a null filter text is empty";
  EXPECT_TRUE(page.GetFilter().AllScansPass());
  ASSERT_EQ(page.m_Graph.GetNumTraces(), 3);
  EXPECT_EQ(page.m_Graph.GetTrace()[1], nullptr) << "a null scan leaves its slot empty";
  Cspec* first = page.GetTrace(0);
  Cspec* third = page.GetTrace(2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(first->GetNumSegments(), 1);
  EXPECT_EQ(third->GetNumSegments(), 2);
  EXPECT_EQ(first->GetScanIndex(), 11);
  EXPECT_EQ(third->GetScanIndex(), 13);
  EXPECT_EQ(first->GetHighlight(), 0);
  EXPECT_EQ(third->GetHighlight(), 1) << "the marked index";
  EXPECT_EQ(first->GetFilter(), &page.GetFilter());
  // Both segments are checked because the peak information and colours have to be passed to each
  // segment, not just the first. The pointer comparison shows that a segment refers to the
  // caller's info array and not to a copy.
  for (int j = 0; j < 2; ++j) {
    auto* segment = static_cast<CpeaksTrace*>((*third)[j]);
    EXPECT_EQ(segment->TesPeakInformation(), info);
    EXPECT_EQ(segment->TesPeakColor(1), RGB(2, 0, 0));
    EXPECT_EQ(segment->TesPeakColor(3), Cspec().TesPeakColor(3)) << "the colour list ended before it";
  }
  EXPECT_EQ(page.IsLabelStreamData(0), 0);
  EXPECT_EQ(page.IsLabelStreamData(1), 0);
}

TEST_F(SpecReportScans, TheXRangeFollowsTheMassSpan) {
  struct Case {
    int scanStack;
    double low, high;          // one segment
    double expectLow, expectHigh;
  };
  // First row: the span is 600 - 100 = 500 and 0.6 % of it is 3, giving 97 to 603. A span of zero
  // would leave no width, so the extension of 1.0 is applied on both sides, even for overlaid
  // spectra. Last row: 0.5 - 1.0 is -0.5, which is raised to 0.0, while the high end becomes 1.5.
  const Case cases[] = {
      {1, 100.0, 600.0, 97.0, 603.0},  // 0.6 % of the span each side
      {0, 100.0, 600.0, 100.0, 600.0},  // overlaid spectra: no margin
      {1, 250.0, 250.0, 249.0, 251.0},  // one mass: the range extension
      {0, 0.5, 0.5, 0.0, 1.5},          // never below 0.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.low);
    ScanSet scans;
    scans.Add(Centroids(1, c.low, c.high, {{c.low, 1.0}}));
    SpecPage page;
    Show(page, scans, c.scanStack);
    EXPECT_DOUBLE_EQ(page.GetSettings().rangeLow, c.expectLow);
    EXPECT_DOUBLE_EQ(page.GetSettings().rangeHigh, c.expectHigh);
  }

  // An end the user fixed stays; a scan without segments changes nothing.
  ScanSet scans;
  // The peak list is empty but the segment still has limits, so the 97.0 below comes from the
  // segment's mass range and not from its peaks.
  scans.Add(Centroids(1, 100.0, 600.0, {}));
  SpecPage page;
  // Clearing this flag before Show pins the high end: it stays at 350.0 where the data would have
  // given 603.0, while the low end goes on following the data.
  page.m_Settings.highFollowsData = 0;
  page.m_Settings.rangeHigh = 350.0;
  Show(page, scans);
  EXPECT_DOUBLE_EQ(page.GetSettings().rangeLow, 97.0);
  EXPECT_EQ(page.GetSettings().rangeHigh, 350.0);
  // The same page is used again, so the 97.0 expected afterwards is the value left by the previous
  // Show.
  ScanSet bare;
  bare.Add(Scan(1, PACKET_CENTROID, {}));
  Show(page, bare);
  EXPECT_DOUBLE_EQ(page.GetSettings().rangeLow, 97.0);
}

TEST_F(SpecReportScans, SegmentedOnlyWhileEveryScanSharesTheLayout) {
  // Builds a scan of two narrow segments in which only the end of the second can vary, so 201.0
  // against 202.0 is the sole difference in layout between two scans.
  const auto sim = [](int n, double secondHigh) {
    return Scan(n, PACKET_CENTROID, {{100.0, 101.0, {{100.5, 5.0}}}, {200.0, secondHigh, {{200.5, 8.0}}}});
  };
  struct Case {
    const char* what;
    ScanSet scans;
    bool segmented;
  };
  // The vector value-initialises its elements, so segmented starts as false; the second and fourth
  // cases rely on that and set only the scans.
  std::vector<Case> cases(4);
  cases[0].what = "same layout";
  cases[0].scans.Add(sim(1, 201.0));
  cases[0].scans.Add(sim(2, 201.0));
  cases[0].segmented = true;
  cases[1].what = "one segment range differs";
  cases[1].scans.Add(sim(1, 201.0));
  cases[1].scans.Add(sim(2, 202.0));
  cases[2].what = "a different scan after an empty slot does not count";
  cases[2].scans.Add(sim(1, 201.0));
  cases[2].scans.AddEmptySlot();
  cases[2].scans.Add(Centroids(3, 50.0, 900.0, {{60.0, 1.0}}));
  cases[2].segmented = true;
  cases[3].what = "one segment only";
  cases[3].scans.Add(Centroids(1, 100.0, 200.0, {{150.0, 1.0}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpecPage page;
    Show(page, c.scans);
    // The decision is made for the whole set, so each existing trace has to report it. In the
    // third case even trace 2, whose scan has a single segment, reports 1, and the null trace of
    // the empty slot is skipped.
    for (int i = 0; i < c.scans.Count(); ++i)
      if (Cspec* trace = page.GetTrace(i)) {
        EXPECT_EQ(trace->DoSegmentedDisplay(), c.segmented ? 1 : 0) << i;
      }
  }

  // Segments keep their own windows.
  ScanSet scans;
  scans.Add(sim(1, 201.0));
  SpecPage page;
  Show(page, scans);
  double from = 0.0, to = 0.0;
  static_cast<CpeaksTrace*>((*page.GetTrace(0))[1])->GetRange(&from, &to);
  EXPECT_EQ(from, 200.0);
  EXPECT_EQ(to, 201.0);

  // A span outside a fixed x range is drawn as one spectrum.
  SpecPage narrow;
  // Both ends must be fixed before Show, or the range would follow the data. The scan spans 100 to
  // 201 and so starts below the fixed 150, which is enough to turn the segmented display off.
  narrow.m_Settings.lowFollowsData = narrow.m_Settings.highFollowsData = 0;
  narrow.m_Settings.rangeLow = 150.0;
  narrow.m_Settings.rangeHigh = 300.0;
  Show(narrow, scans);
  ASSERT_NE(narrow.GetTrace(0), nullptr);
  EXPECT_EQ(narrow.GetTrace(0)->DoSegmentedDisplay(), 0);
}

TEST_F(SpecReportScans, CountsOfMinusOneAndZero) {
  ScanSet scans;
  scans.Add(Centroids(1, 100.0, 300.0, {{150.0, 10.0}}));
  scans.Add(Centroids(2, 100.0, 300.0, {{160.0, 20.0}}));
  SpecPage page;
  Show(page, scans, 1, 0);
  // The count works in both directions: it goes in as the largest number of records wanted and
  // comes back as the number available within that limit.
  int count = 100;
  ASSERT_NE(page.GetPeakLabelArray(0, &count), nullptr);

  // -1 rebuilds the traces for the previous number of scans.
  page.SetScans(-1, 1, 2, scans.Array(), 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
  // The -1 is a request and not a count to store, so the page still reports the 2 scans of the
  // earlier Show.
  EXPECT_EQ(page.GetNumScans(), 2);
  ASSERT_NE(page.GetTrace(1), nullptr);
  EXPECT_EQ(page.m_Graph.GetNumTraces(), 2);

  // 0: no traces, the graph empty, the previous peak-label array kept.
  page.SetScans(0, 0, 0, nullptr, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(page.GetNumScans(), 0);
  EXPECT_EQ(page.GetTrace(0), nullptr);
  EXPECT_EQ(page.m_Graph.GetNumTraces(), 0);
  count = 100;
  EXPECT_NE(page.GetPeakLabelArray(0, &count), nullptr);
  // The one record belongs to the first scan, highlighted earlier, whose only peak is at 150.0. It
  // outlives the traces it was made from.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(page.IsLabelStreamData(0), 0);
}

TEST_F(SpecReportScans, OverlaidSpectraAreNamedAtTheRight) {
  ScanSet two;
  two.Add(Centroids(1, 100.0, 300.0, {{150.0, 10.0}}));
  two.Add(Centroids(2, 100.0, 300.0, {{160.0, 20.0}}));
  NamingPage overlay;
  // A title needs both conditions: overlaid display (0) and more than one scan. The stacked pair
  // and the single overlaid scan below each miss one of them and get an empty title.
  Show(overlay, two, 0);
  ASSERT_NE(overlay.GetTrace(0), nullptr);
  EXPECT_EQ(overlay.GetTrace(0)->GetTitle(), CString(L"plot 1 of 2"));
  ASSERT_NE(overlay.GetTrace(1), nullptr);
  EXPECT_EQ(overlay.GetTrace(1)->GetTitle(), CString(L"plot 2 of 2"));

  NamingPage stack;
  Show(stack, two, 1);
  ASSERT_NE(stack.GetTrace(1), nullptr);
  EXPECT_TRUE(stack.GetTrace(1)->GetTitle().IsEmpty()) << "successive scans of one spectrum";
  ScanSet one;
  one.Add(Centroids(1, 100.0, 300.0, {{150.0, 10.0}}));
  NamingPage single;
  Show(single, one, 0);
  ASSERT_NE(single.GetTrace(0), nullptr);
  EXPECT_TRUE(single.GetTrace(0)->GetTitle().IsEmpty());
}

TEST_F(SpecReportScans, PeakLabelArrayOfTheHighlightedCentroidScan) {
  ScanSet scans;
  // The strongest peaks sit exactly on the ends of the 100 to 300 range, so a limit test that let
  // the ends in would show up as five records instead of three.
  scans.Add(Centroids(1, 50.0, 400.0, {{100.0, 90.0}, {150.0, 20.0}, {180.0, 70.0}, {200.0, 70.0}, {300.0, 99.0}}));
  scans.Add(Profile(2, 50.0, 400.0, {{150.0, 10.0}, {151.0, 30.0}}));
  NamingPage page;
  Show(page, scans, 1, 0);
  int count = 100;
  const CspecReport::Output* records = page.GetPeakLabelArray(0, &count);
  ASSERT_EQ(count, 3) << "peaks at the ends of the shown range are left out";
  ASSERT_NE(records, nullptr);
  // Records run from the strongest peak down, and equal intensities keep the order of mass: 180.0
  // and 200.0 both have 70.0, then 150.0 follows with 20.0.
  EXPECT_EQ(records[0].mass, 180.0);
  EXPECT_EQ(records[1].mass, 200.0);
  EXPECT_EQ(records[1].intensity, 70.0);
  EXPECT_EQ(records[2].mass, 150.0);
  EXPECT_EQ(records[2].flag, 0);
  int fewer = 2;
  // Asking for fewer returns the same array and only lowers the count, so the caller gets the 2
  // strongest records without a rebuild.
  EXPECT_EQ(page.GetPeakLabelArray(0, &fewer), records);
  EXPECT_EQ(fewer, 2);

  struct Case {
    const char* what;
    int trace;
  };
  for (const Case& c : {Case{"a profile scan", 1}, Case{"no trace", -1}, Case{"beyond the traces", 2}}) {
    SCOPED_TRACE(c.what);
    int n = 100;
    // A null result must come with a count of 0, since the caller's 100 would otherwise be taken
    // as the number of records.
    EXPECT_EQ(page.CreatePeakLabelArray(c.trace, &n), nullptr);
    EXPECT_EQ(n, 0);
  }
  Show(page, scans, 1, 1);  // the profile scan highlighted
  count = 100;
  EXPECT_EQ(page.GetPeakLabelArray(1, &count), nullptr);
  EXPECT_EQ(count, 0);
}

TEST_F(SpecReportScans, AtMostAHundredLabelChoices) {
  std::vector<std::pair<double, double>> peaks;
  // Masses run from 20 to 169 and intensities from 1 to 150, both rising, so the intensity rank
  // can be read from the mass.
  for (int i = 0; i < 150; ++i) peaks.emplace_back(20.0 + i, 1.0 + i);
  ScanSet scans;
  scans.Add(Centroids(1, 10.0, 500.0, peaks));
  SpecPage page;  // the base range 0 .. 1000 within 10 .. 1000
  Show(page, scans, 1, 0);
  int count = 500;
  const CspecReport::Output* records = page.GetPeakLabelArray(0, &count);
  ASSERT_EQ(count, 100);
  // The cap keeps the 100 strongest: the first is mass 169 with intensity 150, the last is i = 50,
  // mass 70 with intensity 51.
  EXPECT_EQ(records[0].mass, 169.0);
  EXPECT_EQ(records[99].mass, 70.0);
}

TEST_F(SpecReportScans, LabelStreamsAndFilterText) {
  ScanSet scans;
  scans.Add(Centroids(1, 100.0, 300.0, {{150.0, 10.0}}));
  LabelPeak stream[1] = {{150.0, 10.0f, 50000.0f, 0.0f, 0.0f, 2, 0}};
  LabelPeak* streams[1] = {stream};
  int counts[1] = {1};
  SpecPage page;
  const CString filter(L"+ c full ms");
  // Counts and streams are parallel arrays indexed by scan; a count of 1 for scan 0 makes
  // IsLabelStreamData(0) answer 1.
  page.SetScans(1, 1, 1, scans.Array(), 1, -1, &filter, nullptr, nullptr, 0, counts, streams, nullptr);
  EXPECT_EQ(page.IsLabelStreamData(0), 1);
  EXPECT_EQ(page.GetFilterText(), filter);
  EXPECT_EQ(page.GetFilter().GetPolarity(), POLARITY_POSITIVE);

  CFilter parsed;
  // Text that cannot be parsed ends as a filter that lets all scans pass, not as an error.
  page.StrToFilter(L"not a filter", &parsed);
  EXPECT_TRUE(parsed.AllScansPass());
  // Starting from -1.0 shows that the call writes both values, since 0.0 is one of the expected
  // results.
  double low = -1.0, high = -1.0;
  page.GetMassRange(&low, &high);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 1000.0);
  EXPECT_EQ(page.IsTraceSimulated(0), 0);
}

}  // namespace
