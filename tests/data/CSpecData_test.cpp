// Spectrum traces: scan and time ranges, background ranges, filters, pans,
// binding to files, limits and the copy rules.
#include "data/CSpecData.h"

#include <gtest/gtest.h>

#include "data/QmatArray.h"
#include "platform/rawfile/CRawScan.h"
#include "support/ArchiveTesting.h"
#include "support/SpecDataRunTest.h"
#include "support/StandardRunTest.h"

namespace {

using rawfixture::SpecDataRunTest;

// The time range a trace stores (the items a stored record carries), read
// back through a stored and loaded copy.
std::pair<double, double> StoredTimeRange(CSpecData& trace) {
  // Storing through a pointer makes the archive write the object with its class, so the load below
  // can create a new CSpecData by itself.
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &trace; });
  CSpecData* loaded = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
  const std::pair<double, double> times{loaded->GetStartRT(), loaded->GetEndRT()};
  // The load allocated this object and nothing else owns it, so it goes once its two times are
  // copied out.
  delete loaded;
  return times;
}

std::pair<int, int> Range(const CSpecData& trace) {
  std::pair<int, int> range;
  trace.GetScanRange(range.first, range.second);
  return range;
}

// Reports the background range as the times of the scans it became, not as the times a test passed
// in; 1.05 can therefore come back as 1.25.
std::pair<double, double> Bkg1Times(const CSpecData& trace) {
  CrawDisplay::SubtractSettings s;
  trace.GetSubtractSettings(&s);
  return {s.region1Start, s.region1End};
}

// Reads the trace's range (so that its list holds the scans read).
void Read(CSpecData& trace) {
  // The call takes this pointer by reference and hands back a scan that the caller has to delete.
  // The function returns void because a fatal ASSERT cannot be used in one that returns a value.
  CRawScan* result = nullptr;
  int averaged = 0, first = 0, last = 0;
  ASSERT_EQ(trace.UpdateAverageData(result, 0, SMOOTHING_BOXCAR, 7, &averaged, &first, &last, 0, 3, 6.0, 0,
                                    nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, 500.0, TOLERANCE_MMU, 0),
            1);
  delete result;
}

using SpecDataRanges = SpecDataRunTest;

TEST_F(SpecDataRanges, TimeRangeTurnsIntoScansAndStartMinusOneOnlyStoresTheTimes) {
  Bind(Scans(10));
  // Scan k of this run lies at 0.25 k, so 0.8 and 1.3 fall between scans: they become scan 3 at
  // 0.75 and scan 5 at 1.25.
  EXPECT_EQ(trace.SetTimeRange(0.8, 1.3, 0, 0), 1);
  EXPECT_EQ(Range(trace), std::make_pair(3, 5));
  double start = 0.0, end = 0.0;
  trace.GetTimeRange(&start, &end, nullptr, nullptr);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(0.75, 1.25)) << "times of the scans";

  // The result 0 says that the scan range did not change. The times are taken over all the same,
  // which only the stored record shows.
  EXPECT_EQ(trace.SetTimeRange(-1.0, 5.0, 0, 0), 0);
  EXPECT_EQ(Range(trace), std::make_pair(3, 5));
  EXPECT_EQ(StoredTimeRange(trace), std::make_pair(-1.0, 5.0));

  // With an offset the scans are looked up at the shifted times; the time
  // range keeps the times given.
  EXPECT_EQ(trace.SetTimeRange(2.0, 2.25, 1.0, 0, 0), 1);
  // The offset is subtracted before the lookup: 2.0 - 1.0 = 1.0 is scan 4 and 2.25 - 1.0 = 1.25 is
  // scan 5. Added instead, both times would lie past the end of the run at 2.5.
  EXPECT_EQ(Range(trace), std::make_pair(4, 5));
  EXPECT_EQ(StoredTimeRange(trace), std::make_pair(2.0, 2.25));
}

TEST_F(SpecDataRanges, SetScanRangeWithTheStoredValuesActsOnlyWhileTheBackgroundIsStale) {
  Bind(Scans(10));
  trace.SetTimeRange(0.8, 1.3, 0, 0);  // scans 3 .. 5 at 0.75 .. 1.25
  trace.SubtractReg(1, 2.0, 2.25);
  CRawScan* result = nullptr;
  int averaged = 0, first = 0, last = 0;
  // This read brings the background and the refined result up to date. The two asserts after it
  // secure that starting point, without which the first SetScanRange below would take the stale
  // path.
  trace.UpdateAverageData(result, 0, SMOOTHING_BOXCAR, 7, &averaged, &first, &last, 1, 3, 6.0, 0, nullptr, nullptr,
                          nullptr, 0, nullptr, nullptr, 0, 500.0, TOLERANCE_MMU, 0);
  delete result;
  ASSERT_FALSE(trace.IsBkgStale());
  ASSERT_FALSE(trace.IsRefinedStale());

  // Scans 3 .. 5 are already stored and the background is current, so the call leaves everything
  // alone, including the times 0.8 and 1.3 as they were given.
  EXPECT_EQ(trace.SetScanRange(3, 5, 0, 0), 0);
  EXPECT_EQ(StoredTimeRange(trace), std::make_pair(0.8, 1.3)) << "kept";
  EXPECT_FALSE(trace.IsRefinedStale());

  // Changing the delay is used here to make the background stale without touching the scan range.
  EXPECT_EQ(trace.SetDelay(0.25), 1);
  EXPECT_TRUE(trace.IsBkgStale());
  // The same call with the same result 0 now has effects: it drops the given times and marks the
  // refined result stale. The return value tells only whether the scan numbers changed.
  EXPECT_EQ(trace.SetScanRange(3, 5, 0, 0), 0);
  EXPECT_TRUE(trace.IsRefinedStale());
  // Cleared: the record carries the times of the scans read instead.
  EXPECT_EQ(StoredTimeRange(trace), std::make_pair(0.75, 1.25));
}

TEST_F(SpecDataRanges, FileEndsMakeTheRangeRunToTheFirstAndLastScan) {
  Bind(Scans(10));
  // The last argument ties the end of the range to the end of the run, so the 5 is ignored and
  // scan 10 taken. The argument before it does the same for the start, where the 3 gives way to
  // scan 1.
  EXPECT_EQ(trace.SetScanRange(3, 5, 0, 1), 1);
  EXPECT_EQ(Range(trace), std::make_pair(3, 10));
  EXPECT_EQ(trace.SetScanRange(3, 5, 1, 0), 1);
  EXPECT_EQ(Range(trace), std::make_pair(1, 5));
  // Starting at -1 shows that both flags are really written, the 0 included. The null pointers
  // stand for the values the caller does not want.
  int fromStart = -1, fromEnd = -1;
  trace.GetTimeRange(nullptr, nullptr, &fromStart, &fromEnd);
  EXPECT_EQ(fromStart, 1);
  EXPECT_EQ(fromEnd, 0);
  // Outside the run: its first scan alone.
  EXPECT_EQ(trace.SetScanRange(20, 30, 0, 0), 1);
  EXPECT_EQ(Range(trace), std::make_pair(1, 1));
}

TEST_F(SpecDataRanges, WithoutAStreamSettersStoreWhatTheyCanAndTimesAreOne) {
  // With no run to check against, the scan numbers are not taken and the range stays at 1 .. 1,
  // but the background is marked stale all the same.
  EXPECT_EQ(trace.SetScanRange(3, 5, 0, 0), 0);
  EXPECT_EQ(Range(trace), std::make_pair(1, 1));
  EXPECT_TRUE(trace.IsBkgStale());
  EXPECT_DOUBLE_EQ(trace.TimeOfScan(3, 1), 1.0);
  trace.SetBkgRange1(0.5, 0.7);
  // The range is accepted, yet its times read back as 1.0 and 1.0: they are derived from scans,
  // and without a stream the time of a scan is 1.0.
  EXPECT_EQ(trace.SubtractReg(1, 0.5, 0.7), 1);
  EXPECT_EQ(Bkg1Times(trace), std::make_pair(1.0, 1.0));
  // Values that no run would give, so that a getter which fails but still writes to its output is
  // noticed. The check on low covers both calls that were handed it.
  double low = -5.0, high = -5.0;
  int first = -5, last = -5;
  EXPECT_EQ(trace.GetTimeLimits(&low, &high), 0);
  EXPECT_EQ(trace.GetFirstAndLastSpectrum(first, last), 0);
  EXPECT_EQ(trace.GetMassLimits(&low, &high), 0);
  EXPECT_EQ(low, -5.0);
  EXPECT_EQ(trace.PanAbove(), 0);
  EXPECT_EQ(trace.PanBelow(), 0);
}

TEST_F(SpecDataRanges, TimeOfScanOutsideTheRunAndTheRunLimits) {
  Bind(Scans(10));
  EXPECT_EQ(trace.TimeOfScan(4, 0), 1.0);
  // For a scan outside the run the second argument picks the substitute: nonzero gives the start
  // of the run, zero its end. The side on which the scan lies does not matter, so scan 50 gives
  // 0.25 and scan 0 gives 2.5.
  EXPECT_EQ(trace.TimeOfScan(50, 1), 0.25);
  EXPECT_EQ(trace.TimeOfScan(0, 0), 2.5);
  double start = 0.0, end = 0.0, low = 0.0, high = 0.0;
  int first = 0, last = 0;
  EXPECT_EQ(trace.GetStartAndEndTime(start, end), 1);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(0.25, 2.5));
  EXPECT_EQ(trace.GetFirstAndLastSpectrum(first, last), 1);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(1, 10));
  EXPECT_EQ(trace.GetLowAndHighMass(low, high), 1);
  EXPECT_EQ(std::make_pair(low, high), std::make_pair(50.0, 1000.0));

  // For simulated data the mass limits are not looked up: the result is just the enabled flag, and
  // a caller that gets 1 may still hold its own old values. Disabling the trace then turns the
  // result to 0.
  trace.DataSimulated(1);
  low = high = -1.0;
  EXPECT_EQ(trace.GetMassLimits(&low, &high), 1) << "the enabled flag";
  EXPECT_EQ(low, -1.0) << "nothing written for simulated data";
  trace.EnableTrace(0);
  EXPECT_EQ(trace.GetMassLimits(&low, &high), 0);
  EXPECT_EQ(trace.GetTimeLimits(&start, &end), 0);
}

TEST_F(SpecDataRanges, SingleTimeBackgroundTakesTheNearerPassingScan) {
  // Positive odd scans, negative even ones; the filter takes the positive.
  Bind(Scans(10, true));
  const CFilter plus = rawfixture::ParseFilter(L"+");
  ASSERT_EQ(trace.SetFilter(&plus), 1);
  const struct {
    double time;
    double shown;  // time of the scan the range became
  } cases[] = {
      {0.75, 0.75},  // scan 3 passes itself
      {1.0, 0.75},   // scan 4 fails; midway: the previous one
      {1.05, 1.25},  // scan 4, nearer the next
      {0.95, 0.75},  // scan 4, nearer the previous
  };
  // The time is first turned into its nearest scan, then the distances to the passing neighbours
  // are measured from the time given. For 1.05 that is scan 4, with 0.30 back to scan 3 and 0.20
  // on to scan 5, so 1.25 wins. For 0.95 the distances are 0.20 and 0.30, so 0.75 wins.
  for (const auto& c : cases) {
    trace.SubtractReg(1, c.time, c.time);
    EXPECT_EQ(Bkg1Times(trace), std::make_pair(c.shown, c.shown)) << c.time;
  }
  // Two times take the scans at them, passing or not.
  trace.SubtractReg(1, 1.0, 1.5);
  // Scans 4 and 6 are both negative and fail the filter, but a range with two different ends is
  // not moved to passing scans.
  EXPECT_EQ(Bkg1Times(trace), std::make_pair(1.0, 1.5));
}

TEST_F(SpecDataRanges, SingleTimeBackgroundBeforeTheFirstPassingScanTakesTheNextOne) {
  Bind(Scans(10, true));
  const CFilter minus = rawfixture::ParseFilter(L"-");
  trace.SetFilter(&minus);
  // Scan 1 fails and no passing scan lies before it; the next one is taken
  // however the distance to the start of the run compares.
  trace.SubtractReg(1, 1.0, 1.5);
  // The time 0.25 is scan 1, which is positive and fails. Scan 2 at 0.5 is the first negative one,
  // so both ends of the range become 0.5.
  trace.SubtractReg(1, 0.25, 0.25);
  EXPECT_EQ(Bkg1Times(trace), std::make_pair(0.5, 0.5));
}

TEST_F(SpecDataRanges, BackgroundSettingsAndTheirStaleMarks) {
  Bind(Scans(10));
  CrawDisplay::SubtractSettings s;
  EXPECT_EQ(trace.GetSubtractSettings(&s), 1);
  EXPECT_EQ(s.useRegion1 + s.useRegion2, 0);
  EXPECT_EQ(s.region1Start, 0.0);

  // Range 2 is set first on purpose: setting range 1 afterwards is what switches it off. In the
  // other order that effect would not show.
  EXPECT_EQ(trace.SubtractReg(2, 1.75, 2.25), 1);
  EXPECT_EQ(trace.SubtractReg(1, 0.5, 0.75), 1);
  trace.GetSubtractSettings(&s);
  EXPECT_EQ(s.useRegion1, 1);
  EXPECT_EQ(s.useRegion2, 0) << "range 1 switches range 2 off";
  EXPECT_EQ(std::make_pair(s.region1Start, s.region1End), std::make_pair(0.5, 0.75));
  // Only 1 and 2 name a range; another number is refused with 0, here and in ClearSubtract.
  EXPECT_EQ(trace.SubtractReg(3, 0.5, 0.75), 0);

  EXPECT_EQ(trace.ClearSubtract(1), 1);
  // The second call finds range 1 already off and reports that nothing changed.
  EXPECT_EQ(trace.ClearSubtract(1), 0);
  EXPECT_EQ(trace.ClearSubtract(7), 0);
  EXPECT_EQ(trace.SubtractReg(2, 1.75, 2.25), 1);
  // Switches range 1 on by its flag alone, with no new times. The times of range 2 must survive
  // this.
  trace.EnableBkgRange1(1);
  trace.GetSubtractSettings(&s);
  EXPECT_EQ(std::make_pair(s.region2Start, s.region2End), std::make_pair(1.75, 2.25));
  EXPECT_EQ(s.useRegion1, 1);
}

TEST_F(SpecDataRanges, FiltersAreStoredAsCanonicalTextAndBadTextParsesEmpty) {
  Bind(Scans(4));
  EXPECT_EQ(trace.SetFilter(nullptr), 1) << "always a change";
  EXPECT_TRUE(trace.GetFilterText().IsEmpty());
  const CFilter ms2 = rawfixture::ParseFilter(L"+ ms2 250.1");
  // The first call reports a change and the second, with an equal filter, none. A null filter is
  // the exception, reported as a change even on a trace that had no filter.
  EXPECT_EQ(trace.SetFilter(&ms2), 1);
  EXPECT_EQ(trace.SetFilter(&ms2), 0);
  // The text is rebuilt from the parsed filter, which writes the mass with two decimals: 250.1
  // becomes 250.10. Comparing with the text as typed would fail.
  EXPECT_EQ(trace.GetFilterText(), CString(L"+ ms2 250.10"));
  EXPECT_TRUE(trace.GetFilter() == ms2);

  // The target starts as the ms2 filter to show that unreadable text overwrites it with a filter
  // that passes every scan, rather than leaving the old one in place.
  CFilter parsed = ms2;
  trace.StrToFilter(L"not a filter", &parsed);
  EXPECT_TRUE(parsed.AllScansPass());
  trace.StrToFilter(L"- c", &parsed);
  EXPECT_EQ(parsed.GetPolarity(), POLARITY_NEGATIVE);

  CTR_FilterStruct edited(9, 2, 2);
  // FillFilter carries the trace's filter into the structure and ReadFilter takes the edited text
  // back. The trace holds text and parsed filter separately, so after this round trip they differ:
  // the text says "- p" while the filter is still ms2.
  trace.FillFilter(&edited);
  EXPECT_EQ(edited.Filter().GetMSOrder(), 2);
  edited.ParseFilterStructString(L"- p", -1);
  trace.ReadFilter(edited);
  EXPECT_EQ(trace.GetFilterText(), CString(L"- p"));
  EXPECT_TRUE(trace.GetFilter() == ms2) << "only the text";

  QmatArray<CFilter> filters;
  trace.GetFiltersFromDataFile(filters);
  // The four scans share one filter, and it is listed once, not once per scan.
  EXPECT_EQ(filters.GetSize(), 1);
}

TEST_F(SpecDataRanges, ProcessingFilterAndDelayReportChanges) {
  // A new trace already has delay 0.0, so this is no change and must not make the background
  // stale.
  EXPECT_EQ(trace.SetDelay(0.0), 0);
  EXPECT_FALSE(trace.IsBkgStale());
  EXPECT_EQ(trace.GetProcessingFilter(), nullptr);
  const CString text = L"ms2 400";
  EXPECT_EQ(trace.SetProcessingFilter(&text), 1);
  EXPECT_EQ(trace.SetProcessingFilter(&text), 0);
  ASSERT_NE(trace.GetProcessingFilter(), nullptr);
  EXPECT_EQ(*trace.GetProcessingFilter(), text);
  EXPECT_EQ(trace.SetProcessingFilter(nullptr), 1);
  EXPECT_EQ(trace.GetProcessingFilter(), nullptr);
  // No delay has changed since the earlier check, so the stale mark comes from setting and
  // removing the processing filter.
  EXPECT_TRUE(trace.IsBkgStale());
  EXPECT_EQ(trace.SetDelay(0.5), 1);
  EXPECT_EQ(trace.SetDelay(0.5), 0);
}

TEST_F(SpecDataRanges, PansKeepTheNumberOfPassingScansAndStopAtTheEndsOfTheRun) {
  Bind(Scans(10, true));
  const CFilter plus = rawfixture::ParseFilter(L"+");
  trace.SetFilter(&plus);
  trace.SetScanRange(3, 7, 0, 0);
  Read(trace);  // scans 3, 5 and 7 held
  // Three passing scans are held, so the new range starts at the next passing scan, 5, and runs
  // until it has three again: 5, 7 and 9. One more pan would need 7, 9 and 11, and the run ends at
  // 10.
  EXPECT_EQ(trace.PanAbove(), 1);
  EXPECT_EQ(Range(trace), std::make_pair(5, 9));
  Read(trace);
  EXPECT_EQ(trace.PanAbove(), 0) << "three passing scans after 5 run past the end";
  EXPECT_EQ(Range(trace), std::make_pair(5, 9));

  // No new read is needed first: the refused pan left the range at 5 .. 9, the one read last.
  EXPECT_EQ(trace.PanBelow(), 1);
  EXPECT_EQ(Range(trace), std::make_pair(3, 7));
  Read(trace);
  EXPECT_EQ(trace.PanBelow(), 1);
  EXPECT_EQ(Range(trace), std::make_pair(1, 5));
  Read(trace);
  EXPECT_EQ(trace.PanBelow(), 0) << "at the first scan";
}

TEST_F(SpecDataRanges, PansBeforeAnyReadMoveByTheWidthOfTheRange) {
  Bind(Scans(10, true));
  const CFilter plus = rawfixture::ParseFilter(L"+");
  trace.SetFilter(&plus);
  trace.SetScanRange(2, 4, 0, 0);
  // With no scans held, the start goes to the next passing scan and the end keeps its distance in
  // scan numbers, passing or not: 2 .. 4 becomes 3 .. 5.
  EXPECT_EQ(trace.PanAbove(), 1);
  EXPECT_EQ(Range(trace), std::make_pair(3, 5));
  trace.SetScanRange(7, 10, 0, 0);
  // The next passing scan after 7 is 9, and 9 + 3 = 12 lies past scan 10, so the pan is refused.
  // The narrower 7 .. 8 below fits as 9 .. 10.
  EXPECT_EQ(trace.PanAbove(), 0);
  trace.SetScanRange(7, 8, 0, 0);
  EXPECT_EQ(trace.PanAbove(), 1);
  EXPECT_EQ(Range(trace), std::make_pair(9, 10));
  trace.SetScanRange(4, 6, 0, 0);
  // Downwards the start goes to the passing scan before 4, which is 3, and the width of two keeps
  // the end at 5.
  EXPECT_EQ(trace.PanBelow(), 1);
  EXPECT_EQ(Range(trace), std::make_pair(3, 5));
}

TEST_F(SpecDataRanges, BindingToAShorterFileClipsTheRangesAndSwitchesANarrowedBackgroundOff) {
  Bind(Scans(10));
  trace.SetScanRange(3, 8, 0, 1);
  trace.SubtractReg(1, 2.0, 2.5);   // scans 8 .. 10
  // Range 2 has to be set after range 1, which would otherwise switch it off.
  trace.SubtractReg(2, 0.5, 0.75);  // scans 2 .. 3
  const auto shorter = Open(dir, L"short.rawdb", Scans(5));
  // The trace gets a plain pointer, so the local handle must keep the file alive until the trace
  // has released it.
  ASSERT_NE(trace.SwitchToANewRawfile(CDataObj(shorter.get())), nullptr);
  EXPECT_EQ(Range(trace), std::make_pair(3, 5));
  CrawDisplay::SubtractSettings s;
  trace.GetSubtractSettings(&s);
  // Scans 8 .. 10 do not exist in a run of five, so range 1 goes off instead of being used in a
  // narrower form. Scans 2 .. 3 still fit and range 2 stays on.
  EXPECT_EQ(s.useRegion1, 0);
  EXPECT_EQ(s.useRegion2, 1);
  EXPECT_EQ(trace.IsDataValid(), 0);
  EXPECT_TRUE(trace.IsBkgStale());

  EXPECT_EQ(trace.ReleaseTheRawfile(), shorter.get());
  EXPECT_EQ(trace.Rawfile(), nullptr);
  EXPECT_EQ(trace.DetectorType(), MS_DEVICE) << "the stream is kept";
}

TEST_F(SpecDataRanges, LoadedTimesBecomeScansOfTheFileBoundAfterwards) {
  Bind(Scans(10));
  trace.SetTimeRange(1.0, 1.5, 0, 0);
  trace.SubtractReg(1, 2.25, 2.5);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &trace; });
  CSpecData* loaded = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
  ASSERT_NE(loaded, nullptr);
  // A run whose scans lie at other numbers: scan k at 0.125 k.
  std::vector<rawfixture::SpecScan> dense;
  for (int k = 1; k <= 20; ++k) dense.push_back({0.125 * k});
  const auto other = Open(dir, L"dense.rawdb", dense);
  ASSERT_NE(loaded->SetTheDataObjToPlot(CDataObj(other.get(), MS_DEVICE)), nullptr);
  // In the first file 1.0 .. 1.5 was scans 4 .. 6; here the same times are scans 8 .. 12. The
  // record is therefore matched by time, and the old scan numbers play no part.
  EXPECT_EQ(Range(*loaded), std::make_pair(8, 12));
  EXPECT_EQ(Bkg1Times(*loaded), std::make_pair(2.25, 2.5));
  // The loaded trace belongs to the test and goes before the file it is bound to, which is
  // released at the end of the scope.
  delete loaded;
}

TEST_F(SpecDataRanges, SameDataObjectKeepsTheBackgroundAndAnotherMarksItStale) {
  Bind(Scans(10));
  trace.SubtractReg(1, 2.0, 2.25);
  Read(trace);
  ASSERT_FALSE(trace.IsBkgStale());
  // Set so that the later 0 can only come from binding: even the same data object makes the held
  // data invalid.
  trace.DataValid(1);
  const CDataObj same(*trace.GetDataObj());
  EXPECT_NE(trace.SetTheDataObjToPlot(same), nullptr);
  EXPECT_FALSE(trace.IsBkgStale());
  EXPECT_EQ(trace.IsDataValid(), 0);
  // This file has the same scans as the first one, yet it counts as another: what is compared is
  // the file, not its contents.
  const auto other = Open(dir, L"other.rawdb", Scans(10));
  trace.SetTheDataObjToPlot(CDataObj(other.get(), MS_DEVICE));
  EXPECT_TRUE(trace.IsBkgStale());
}

TEST_F(SpecDataRanges, CopiesTakeEverySettingAndMarkTheirResultsStale) {
  Bind(Scans(10));
  trace.SetScanRange(2, 6, 0, 0);
  trace.SubtractReg(1, 2.0, 2.25);
  trace.SetDelay(0.5);
  trace.SimFormula(L"C6H6");
  trace.SetMixtureTraceStatus(MIXTURE_CHILD, L"parent");
  const CFilter plus = rawfixture::ParseFilter(L"+");
  trace.SetFilter(&plus);
  // The setters above mark results stale, so the read comes last; stale marks found in the copies
  // should then come from the copying.
  Read(trace);

  CSpecData copy(trace);
  CSpecData copied;
  copied.CopyData(trace);
  for (const CSpecData* c : {&copy, &copied}) {
    EXPECT_EQ(Range(*c), std::make_pair(2, 6));
    EXPECT_EQ(c->IsTraceEnabled(), 1);
    // A copy points to the same open file as its source and does not open one of its own.
    EXPECT_EQ(c->Rawfile(), file.get());
    EXPECT_EQ(c->GetFilterText(), trace.GetFilterText());
    EXPECT_EQ(c->SimFormula(), CString(L"C6H6"));
    EXPECT_EQ(c->IsChildOfParentMixture(), 1);
    EXPECT_EQ(c->IsMixtureRelated(), 1);
    EXPECT_EQ(c->IsParentMixture(), 0);
    EXPECT_EQ(c->GetParentMixtureOfChild(), CString(L"parent"));
    EXPECT_TRUE(c->IsBkgStale());
    EXPECT_TRUE(c->IsRefinedStale());
    // The refined scan is left behind on purpose by both ways of copying; a copy has to read
    // before it has one.
    EXPECT_EQ(c->GetRefinedScan(), nullptr);
    EXPECT_DOUBLE_EQ(c->GetStartRT(), trace.GetStartRT());
  }
  EXPECT_EQ(Bkg1Times(copy), std::make_pair(2.0, 2.25));
}

}  // namespace
