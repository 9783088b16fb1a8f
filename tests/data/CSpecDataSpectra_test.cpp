// Spectra of a spectrum trace: the averaged spectrum with its fallbacks,
// background subtraction over one and two ranges, the refined-scan cache,
// per-scan spectra handed to a report, label peaks and enhancement.
#include <gtest/gtest.h>

#include "data/CSpecData.h"
#include "platform/analysis/CProcMethod.h"
#include "platform/rawfile/CRawScan.h"
#include "support/SpecDataRunTest.h"
#include "support/StandardRunTest.h"

namespace {

using rawfixture::SpecScan;

// What a spectrum report was handed.
struct ReportSpy {
  // Lets a test tell a report that was not called from one that was handed zero scans.
  int calls = 0;
  int count = 0, first = 0, last = 0, stacked = 0, marked = 0;
  // Borrowed, not copied: the tests look at the spectra right after UpdateData, before the trace
  // reads anything else.
  const CRawScan* const* scans = nullptr;
  const CString* filterText = nullptr;
  void SetScans(int c, int f, int l, const CRawScan* const* s, int stack, int mark, const CString* text,
                stTesPeakInfo*, unsigned long*, int, int*, LabelPeak**, CIsotopeList**) {
    ++calls;
    count = c, first = f, last = l, scans = s, stacked = stack, marked = mark, filterText = text;
  }
};

// Intensity of the peak at `mass` (0.0 when there is none).
double IntensityAt(const CRawScan& scan, double mass) {
  // The comparison is exact, so a test must ask for the mass just as it was written to the run.
  for (int i = 0; i < scan.GetNumPeaks(0); ++i)
    if (scan.GetPeaks(0)[i].position == mass) return scan.GetPeaks(0)[i].intensity;
  // A missing peak and a peak of zero height look the same to the caller.
  return 0.0;
}

// Average runs the trace with the members below as inputs and outputs. A test sets up range,
// background or filter on the trace, calls it, and then compares the spectrum and the scans
// reported.
class SpecDataSpectra : public rawfixture::SpecDataRunTest {
protected:
  // One averaged spectrum with the given processing; the result is kept.
  int Average(int smooth = 0, int refine = 0, int includeReference = 0, int lastScanOfRun = 0) {
    // The fixture owns the spectrum, so the previous one is freed and the pointer cleared before
    // the trace fills it again. Pointers to an earlier result are invalid from here on.
    delete result;
    result = nullptr;
    return trace.UpdateAverageData(result, smooth, SMOOTHING_BOXCAR, 3, &averaged, &first, &last, refine, 3, 6.0,
                                   enhance, nullptr, method, &enhanced, lastScanOfRun, &labelCount, &labels, 0,
                                   500.0, TOLERANCE_MMU, includeReference);
  }
  void TearDown() override {
    delete result;
    // The labels come as an array and need the array form of delete; null is fine when none were
    // made.
    delete[] labels;
  }
  // The range held by the trace, as opposed to `first` and `last`, which report the scans that
  // went into the spectrum. After a fallback the tests compare both.
  std::pair<int, int> Range() const {
    std::pair<int, int> range;
    trace.GetScanRange(range.first, range.second);
    return range;
  }
  void Filter(const wchar_t* text) {
    const CFilter filter = rawfixture::ParseFilter(text);
    trace.SetFilter(&filter);
  }

  CRawScan* result = nullptr;
  // The -1 values are ones the trace does not report on success or failure, so a test can see
  // whether an output was written.
  int averaged = -1, first = 0, last = 0, enhanced = -1, labelCount = -1;
  LabelPeak* labels = nullptr;
  int enhance = 0;
  CProcMethod* method = nullptr;
};

// Intensities 100 and 200 in the range (scans 1, 2), 10 in background
// range 1 (scan 5), 20 and 30 in background range 2 (scans 7, 8).
std::vector<SpecScan> BackgroundRun() {
  // The scans outside the ranges have intensity 1, so one taken by mistake would shift the mean:
  // scan 3 added to the range would turn 150 into about 100.3.
  const double intensities[] = {100, 200, 1, 1, 10, 1, 20, 30, 1, 1};
  std::vector<SpecScan> scans;
  for (int k = 1; k <= 10; ++k) scans.push_back({0.25 * k, intensities[k - 1]});
  return scans;
}

TEST_F(SpecDataSpectra, AveragesTheRangeAndNotesWhatWentIntoIt) {
  Bind(Scans(10));
  trace.SetScanRange(2, 4, 0, 0);
  ASSERT_EQ(Average(), 1);
  ASSERT_NE(result, nullptr);
  // The mean of 20, 30 and 40, the intensities of scans 2 to 4.
  EXPECT_EQ(IntensityAt(*result, 100.0), 30.0);
  // A flag that an averaged spectrum was made, not the number of scans; that number is the 3
  // below.
  EXPECT_EQ(averaged, 1);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(2, 4));
  EXPECT_EQ(trace.GetNumberAveragedScans(), 3);
  EXPECT_EQ(std::make_pair(trace.GetStartRT(), trace.GetEndRT()), std::make_pair(0.5, 1.0));
  EXPECT_EQ(trace.IsDataValid(), 1);
  EXPECT_EQ(trace.IsTraceProfile(), 0);
  EXPECT_EQ(enhanced, -1) << "untouched without enhancement";

  // The time offset is added to the times of the scans read.
  trace.SetTimeRange(1.5, 2.0, 1.0, 0, 0);
  // The offset of 1.0 is taken off to find the scans, 1.5 - 1.0 = 0.5 and 2.0 - 1.0 = 1.0, which
  // are scans 2 and 4 again, and is put back on the times reported.
  Average();
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(2, 4));
  EXPECT_EQ(std::make_pair(trace.GetStartRT(), trace.GetEndRT()), std::make_pair(1.5, 2.0));
}

TEST_F(SpecDataSpectra, NothingIsReadWithoutAStreamOrWithTheTraceOff) {
  // Nothing is bound yet. The flag still changes from -1 to 0, while the result stays null.
  EXPECT_EQ(Average(), 0);
  EXPECT_EQ(averaged, 0);
  EXPECT_EQ(result, nullptr);
  Bind(Scans(3));
  trace.EnableTrace(0);
  EXPECT_EQ(Average(), 0);
  ReportSpy report;
  EXPECT_EQ(trace.UpdateData(report, 0, 0, SMOOTHING_BOXCAR, 3, 0, 3, 6.0, 0, nullptr, nullptr, nullptr, 0, 0, 500.0,
                             TOLERANCE_MMU),
            0);
  // The report is not called at all, rather than being called with no scans.
  EXPECT_EQ(report.calls, 0);
}

TEST_F(SpecDataSpectra, AnEmptyFilterAlsoNarrowsTheScansToOneDataKind) {
  // A profile scan among two centroid scans: without a filter text the
  // scans are made one kind (the centroid majority); a filter keeps all.
  std::vector<SpecScan> scans = {{0.25, 10.0, POLARITY_POSITIVE, PACKET_PROFILE}, {0.5, 20.0}, {0.75, 30.0}};
  Bind(scans);
  trace.SetScanRange(1, 3, 0, 0);
  Average();
  // Scan 1 is the profile scan, so the two centroid scans 2 and 3 remain.
  EXPECT_EQ(trace.GetNumberAveragedScans(), 2);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(2, 3));
  Filter(L"+");
  Average();
  // Scan 1 is back although the range was not set again, so the narrowing did not alter the range
  // held by the trace.
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(1, 3));
}

TEST_F(SpecDataSpectra, ARangeOutsideTheRunFallsBackToItsFirstScanOrItsLastScan) {
  Bind(Scans(10));
  // With the file's limits in force the range would be clipped when it is set, and the fallback
  // would not be reached.
  trace.UseLimitsFromFile(0);  // the range is stored as given
  trace.SetScanRange(2000, 3000, 0, 0);
  Average();
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(1, 1));
  // The fallback is written back to the trace, so the next read starts from scan 1 and not from
  // 2000.
  EXPECT_EQ(Range(), std::make_pair(1, 1));
  // The trace now holds the valid range 1 .. 1, yet the last argument still selects the last scan
  // of the run.
  Average(0, 0, 0, 1);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(10, 10));
}

TEST_F(SpecDataSpectra, AnInvertedRangeKeptAsGivenFallsBackToOneScan) {
  Bind(Scans(10));
  trace.UseLimitsFromFile(0);  // the range is stored as given
  trace.SetScanRange(6, 3, 0, 0);
  EXPECT_EQ(Range(), std::make_pair(6, 3));
  EXPECT_NO_THROW(Average());
  // Scans 5 and 7 lie equally far from scan 6, at 1.25 and 1.75 minutes around 1.50.
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(5, 5)) << "the nearer neighbour of its first, the earlier of two";
  ReportSpy report;
  // The per-scan path is checked for not throwing; what it hands over is left open.
  EXPECT_NO_THROW(trace.UpdateData(report, 0, 0, SMOOTHING_BOXCAR, 3, 0, 3, 6.0, 0, nullptr, nullptr, nullptr, 0, 0,
                                   500.0, TOLERANCE_MMU));
}

TEST_F(SpecDataSpectra, AScanFailingTheFilterMovesToTheNearerPassingScanWithoutReferencePeaks) {
  const struct {
    double time4;    // time of scan 4, which fails the filter
    int taken;
  } cases[] = {{1.0, 3}, {1.2, 5}};
  // The passing neighbours lie at 0.75 and 1.25 minutes. From 1.0 both are 0.25 away and the
  // earlier, scan 3, is taken; from 1.2 the distances are 0.45 and 0.05, so scan 5 is.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time4);
    std::vector<SpecScan> scans;
    for (int k = 1; k <= 6; ++k)
      scans.push_back({k == 4 ? c.time4 : 0.25 * k, 10.0 * k, k == 4 ? BYTE(POLARITY_NEGATIVE) : BYTE(POLARITY_POSITIVE),
                       PACKET_CENTROID, true});
    // The trace is released before the file is destroyed, because it was bound to the raw pointer
    // that `file` owns.
    trace.ReleaseTheRawfile();
    file.reset();
    Bind(scans);
    Filter(L"+");
    trace.SetScanRange(4, 4, 0, 0);
    // Reference peaks are asked for here too, so their absence below comes from the move to
    // another scan and not from the request.
    Average(0, 0, 1);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(c.taken, c.taken));
    EXPECT_EQ(Range(), std::make_pair(c.taken, c.taken));
    EXPECT_EQ(IntensityAt(*result, 300.0), 0.0) << "read without reference peaks";
    // The same scan asked for directly keeps them.
    Average(0, 0, 1);
    // The first call left the range on the scan taken, which passes the filter, so this call needs
    // no move and the peak at 300 is kept.
    EXPECT_EQ(IntensityAt(*result, 300.0), 5.0);
  }
}

TEST_F(SpecDataSpectra, NoPassingScanAtAllGivesAnEmptyPlaceholder) {
  Bind(Scans(4));
  // The run holds full scans of the first stage, so none of its four scans passes.
  Filter(L"ms2");
  trace.SetDelay(0.5);
  // Finding no scan still counts as success: the caller gets a spectrum without peaks, not a null
  // pointer.
  ASSERT_EQ(Average(), 1);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetTotalPeaks(), 0);
  EXPECT_EQ(averaged, 1);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(-1, -1));
  // The count is 1 for the placeholder although no scan was read, so the scan numbers of -1 are
  // what tells the two apart.
  EXPECT_EQ(trace.GetNumberAveragedScans(), 1);
  // The delay of 0.5 is not added when there is no scan to take a time from.
  EXPECT_EQ(std::make_pair(trace.GetStartRT(), trace.GetEndRT()), std::make_pair(0.0, 0.0));
}

TEST_F(SpecDataSpectra, BackgroundOfOneOrTwoRangesIsAveragedAndSubtracted) {
  Bind(BackgroundRun());
  trace.SetScanRange(1, 2, 0, 0);
  trace.SubtractReg(1, 1.25, 1.25);
  Average();
  // The mean of 100 and 200 is 150, less the 10 of scan 5.
  EXPECT_EQ(IntensityAt(*result, 100.0), 140.0);
  EXPECT_EQ(trace.ConstructBKGSBString().ToUtf8(), "SB: 1  1.25 ");
  EXPECT_FALSE(trace.IsBkgStale());

  trace.SubtractReg(2, 1.75, 2.0);
  Average();
  // The three background scans count equally, (10 + 20 + 30) / 3 = 20. Averaging the means of the
  // two ranges, 10 and 25, would give 17.5 and leave 132.5.
  EXPECT_EQ(IntensityAt(*result, 100.0), 130.0) << "150 less the mean of 10, 20 and 30";
  EXPECT_EQ(trace.ConstructBKGSBString().ToUtf8(), "SB: 3  1.25  , 1.75-2.00 ");

  trace.ClearSubtract(1);
  trace.ClearSubtract(2);
  Average();
  EXPECT_EQ(IntensityAt(*result, 100.0), 150.0);
  EXPECT_TRUE(trace.ConstructBKGSBString().IsEmpty());
  EXPECT_TRUE(trace.IsBkgStale()) << "no background scans: tried again next time";
}

TEST_F(SpecDataSpectra, AveragesAndRefinesOnceForTheSameSettings) {
  Bind(Scans(10));
  trace.SetScanRange(2, 4, 0, 0);
  trace.SubtractReg(1, 0.25, 0.25);  // scan 1, intensity 10
  Average(0, 1);
  const CRawScan* refined = trace.GetRefinedScan();
  ASSERT_NE(refined, nullptr);
  EXPECT_FALSE(trace.IsRefinedStale());
  EXPECT_FALSE(trace.IsBkgStale());
  // The mean of 20, 30 and 40 less the background of 10.
  EXPECT_EQ(IntensityAt(*result, 100.0), 20.0);
  Average(0, 1);
  // The same pointer means the cached scan was used again. Average has freed its earlier result by
  // now, so the cached scan is separate from the spectrum handed out.
  EXPECT_EQ(trace.GetRefinedScan(), refined) << "neither averaged nor refined again";
  EXPECT_EQ(IntensityAt(*result, 100.0), 20.0);

  // A new background is a new spectrum to refine.
  trace.SetDelay(0.5);
  // Changing the delay makes the background out of date, and the refined scan was made from a
  // spectrum with that background taken off.
  Average(0, 1);
  EXPECT_NE(trace.GetRefinedScan(), refined);
  refined = trace.GetRefinedScan();
  // So is a range moved by a pan, which marks nothing stale itself.
  ASSERT_EQ(trace.PanAbove(), 1);
  Average(0, 1);
  EXPECT_NE(trace.GetRefinedScan(), refined);
  // The pan moved 2 .. 4 up by one scan. The mean of 30, 40 and 50 is 40, less 10 gives the 30
  // below; a stale cache would still give 20.
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(3, 5));
  EXPECT_EQ(IntensityAt(*result, 100.0), 30.0) << "the refined scan of the new range";
  refined = trace.GetRefinedScan();
  // And other refine settings.
  delete result;
  result = nullptr;
  // Called directly because Average fixes the refine settings at 3 and 6.0, and here the first
  // becomes 5. The outputs for enhancement and labels are null, which the call accepts when they
  // are not wanted.
  trace.UpdateAverageData(result, 0, SMOOTHING_BOXCAR, 3, &averaged, &first, &last, 1, 5, 6.0, 0, nullptr, nullptr,
                          nullptr, 0, nullptr, nullptr, 0, 500.0, TOLERANCE_MMU, 0);
  EXPECT_NE(trace.GetRefinedScan(), refined);
}

TEST_F(SpecDataSpectra, ScanRangeSetAgainMarksTheRefinedScanStale) {
  Bind(Scans(10));
  trace.SetScanRange(2, 4, 0, 0);
  Average(0, 1);
  EXPECT_FALSE(trace.IsRefinedStale());
  trace.SetScanRange(2, 5, 0, 0);
  // Setting the range marks the cache stale at once, before any read, whereas a pan is noticed at
  // the next read.
  EXPECT_TRUE(trace.IsRefinedStale());
  const CRawScan* refined = trace.GetRefinedScan();
  Average(0, 1);
  EXPECT_NE(trace.GetRefinedScan(), refined);
  EXPECT_FALSE(trace.IsRefinedStale());
}

TEST_F(SpecDataSpectra, PerScanSpectraGetTheBackgroundSubtractedAndGoToTheReport) {
  Bind(BackgroundRun());
  trace.SetScanRange(1, 2, 0, 0);
  trace.SubtractReg(1, 1.25, 1.25);
  ReportSpy report;
  ASSERT_EQ(trace.UpdateData(report, 0, 0, SMOOTHING_BOXCAR, 3, 0, 3, 6.0, 0, nullptr, nullptr, nullptr, 0, 0, 500.0,
                             TOLERANCE_MMU),
            1);
  ASSERT_EQ(report.calls, 1);
  // Stops the test before the two spectra are indexed below.
  ASSERT_EQ(report.count, 2);
  EXPECT_EQ(std::make_pair(report.first, report.last), std::make_pair(1, 2));
  EXPECT_EQ(report.stacked, 1);
  EXPECT_EQ(report.marked, -1);
  ASSERT_NE(report.filterText, nullptr);
  EXPECT_EQ(*report.filterText, trace.GetFilterText());
  // The background mean of 10 is taken off each spectrum separately: 100 becomes 90 and 200
  // becomes 190.
  EXPECT_EQ(IntensityAt(*report.scans[0], 100.0), 90.0);
  EXPECT_EQ(IntensityAt(*report.scans[1], 100.0), 190.0);
  // Nothing was averaged, so the count is zero although two spectra were handed over.
  EXPECT_EQ(trace.GetNumberAveragedScans(), 0);
  EXPECT_EQ(trace.ConstructBKGSBString().ToUtf8(), "SB: 1  1.25 ");

  // The averaged spectrum afterwards reads the scans again and counts them.
  Average();
  // Had the spectra already corrected for the report been used again, the background would be
  // taken off twice and give (90 + 190) / 2 - 10 = 130.
  EXPECT_EQ(IntensityAt(*result, 100.0), 140.0);
  EXPECT_EQ(trace.GetNumberAveragedScans(), 2);
}

TEST_F(SpecDataSpectra, ProfileSpectraAreSmoothed) {
  std::vector<RawScanData> data;
  // The three scans are alike, so the mean is the same whichever of them are averaged. The zero
  // points on both sides give the smoothing neighbours to work with.
  for (int k = 1; k <= 3; ++k)
    data.push_back(rawfixture::RunScan(0.25 * k, PACKET_PROFILE, {{99.9, 0.0}, {100.0, 30.0}, {100.1, 0.0}}));
  file = rawfixture::OpenRun(dir, L"profile.rawdb", data);
  ASSERT_NE(file, nullptr);
  trace.EnableTrace(1);
  trace.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  Average();
  EXPECT_EQ(trace.IsTraceProfile(), 1);
  EXPECT_EQ(IntensityAt(*result, 100.0), 30.0);
  Average(1);
  // (0 + 30 + 0) / 3 = 10.
  EXPECT_EQ(IntensityAt(*result, 100.0), 10.0) << "three-point boxcar";
}

TEST_F(SpecDataSpectra, LabelPeaksOfTheSpectrumGoToANewArray) {
  RawScanData scan = rawfixture::RunScan(0.25, PACKET_CENTROID, {{100.0, 10.0}});
  scan.labels = {LabelPeak{100.0, 10.0f, 5000.0f, 0.0f, 1.0f, 1, 0}, LabelPeak{200.0, 3.0f, 4000.0f, 0.0f, 1.0f, 2, 0}};
  file = rawfixture::OpenRun(dir, L"labels.rawdb", {scan});
  ASSERT_NE(file, nullptr);
  trace.EnableTrace(1);
  trace.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  Average();
  // The labels are stored apart from the peaks: the scan has one peak but two labels.
  ASSERT_EQ(labelCount, 2);
  ASSERT_NE(labels, nullptr);
  const LabelPeak second = labels[1];  // packed: read by copy
  // EXPECT_EQ takes its arguments by reference, which a packed field cannot give, so the fields
  // are copied to locals first.
  const double mass = second.mass;
  const int charge = second.charge;
  EXPECT_EQ(mass, 200.0);
  EXPECT_EQ(charge, 2);
  EXPECT_EQ(trace.GetNumESILabels(), 2);
}

TEST_F(SpecDataSpectra, EnhancementReportsWhetherItCouldRun) {
  Bind(Scans(10));
  trace.SetScanRange(3, 3, 0, 0);
  CProcMethod byMethod;
  enhance = 1;
  // The trace is given the address of a local, so the method must live as long as the calls that
  // use it.
  method = &byMethod;
  Average();
  // With nothing to do, the enhancement counts as having run; 0 is kept for one that was wanted
  // but could not be done.
  EXPECT_EQ(enhanced, 1) << "enhancement switched off in the method";
  byMethod.m_bSpectrumEnhancement = true;
  byMethod.m_nEnhanceMode = CProcMethod::eCombine;
  Average();
  EXPECT_EQ(enhanced, 0) << "combining needs a peak around the scan";
  byMethod.m_nEnhanceMode = CProcMethod::eThreshold;
  Average();
  // A threshold works on the spectrum alone and needs no peak around the scan.
  EXPECT_EQ(enhanced, 1);

  ReportSpy report;
  // The per-scan path reports the same way: the threshold succeeds, and combining, tried next,
  // fails for want of a peak.
  trace.UpdateData(report, 0, 0, SMOOTHING_BOXCAR, 3, 0, 3, 6.0, 1, nullptr, &byMethod, &enhanced, 0, 0, 500.0,
                   TOLERANCE_MMU);
  EXPECT_EQ(enhanced, 1);
  byMethod.m_nEnhanceMode = CProcMethod::eCombine;
  trace.UpdateData(report, 0, 0, SMOOTHING_BOXCAR, 3, 0, 3, 6.0, 1, nullptr, &byMethod, &enhanced, 0, 0, 500.0,
                   TOLERANCE_MMU);
  EXPECT_EQ(enhanced, 0);
}

}  // namespace
