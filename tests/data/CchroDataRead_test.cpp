// Building and reading chromatogram traces on the standard run: trace types,
// ranges, operators, filter, delay, smoothing, the fitted baseline, the
// real-time append and the data-valid and redetect flags.
#include "data/CchroData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/CDataObj.h"
#include "data/QmatArray.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CSmoother.h"
#include "support/ChroDataTesting.h"
#include "support/ChroOwnerStub.h"
#include "support/ChroRuns.h"
#include "support/StandardRunTest.h"

namespace {

// Chromatogram traces are built here on the files of the test fixtures and compared with point
// lists written by hand, or with a second result obtained directly from the file or from
// CSmoother. The usual path is to give a trace a data object, enable it, set its type, ranges and
// filter, and call ReadTrace, after which ChroPoints turns the raw chromatogram into scan and
// intensity pairs. Settings have to be in place before the read, since a plain setter does not
// refresh points already read. The flags for valid data and pending detection link reads,
// detection, copies and changes of the data object, so several tests depend on the order of their
// calls.
TraceRanges Ranges(std::vector<TraceRanges::Range> list) {
  TraceRanges r;
  r.count = static_cast<int>(list.size());
  // The list must fit the fixed array in TraceRanges; count tells readers how many entries are in
  // use.
  std::copy(list.begin(), list.end(), r.ranges);
  return r;
}

// The fixture keeps the file and lends it to traces as a plain pointer. Each test makes its own
// traces, so no flag or setting carries over from one test to the next.
class ChroRead : public rawfixture::StandardRunTest {
protected:
  // A trace on the file's first controller of the device, enabled.
  void Attach(TestChroData& trace, VirtualDeviceType device) {
    // A fatal assertion in a helper returns from the helper only. If it fails, the trace is not
    // enabled and the calling test still runs on.
    ASSERT_NE(trace.SetTheDataObjToPlot(CDataObj(file.get(), device)), nullptr);
    trace.EnableTrace(1);
  }
};

// One row of the table below: the two traces, how they are combined, and the result. In op, 0 uses
// A alone, 1 subtracts B and 2 adds it. Points are scan and intensity pairs, and firstTime is the
// time of the first reading with the delay included.
struct BuildCase {
  const char* name;
  ChroTraceTypes typeA;
  std::vector<TraceRanges::Range> rangesA;
  ChroTraceTypes typeB;
  std::vector<TraceRanges::Range> rangesB;
  int op;
  const wchar_t* filter;
  float delay;
  int includeReference;
  std::vector<ChroPoint> expected;
  double firstTime;
};

TEST_F(ChroRead, TraceTypesRangesOperatorsFilterAndDelay) {
  // The rows check each other. At scan 10 trace A gives 40 and the range at 200 gives 50, so A
  // minus B is -10, A plus B is 90, and the base peak is 50. At scan 11 the 11 at mass 100 counts
  // only when reference peaks are included. The "ms" filter drops scans 6, 7, 12 and 13, the very
  // scans the neutral fragment row reports.
  const std::vector<BuildCase> cases = {
      {"single mass widened by the file's tolerance", TRACE_MASS_RANGE, {{100.0, 100.0}}, TRACE_MASS_RANGE, {}, 0, L"",
       0.0f, 0,
       {{5, 10}, {6, 0}, {7, 0}, {8, 1}, {9, 7}, {10, 40}, {11, 0}, {12, 0}, {13, 0}, {14, 12}}, 1.0},
      {"reference peaks included", TRACE_MASS_RANGE, {{99.5, 100.5}}, TRACE_MASS_RANGE, {}, 0, L"", 0.0f, 1,
       {{5, 10}, {6, 0}, {7, 0}, {8, 1}, {9, 7}, {10, 40}, {11, 11}, {12, 0}, {13, 0}, {14, 12}}, 1.0},
      {"TIC", TRACE_TIC, {}, TRACE_MASS_RANGE, {}, 0, L"", 0.0f, 0,
       {{5, 60}, {6, 27}, {7, 7}, {8, 3}, {9, 19}, {10, 90}, {11, 63}, {12, 9}, {13, 6}, {14, 34}}, 1.0},
      {"base peak within the ranges", TRACE_BASE_PEAK, {{99.0, 201.0}}, TRACE_MASS_RANGE, {}, 0, L"", 0.0f, 0,
       {{5, 20}, {6, 5}, {7, 4}, {8, 2}, {9, 8}, {10, 50}, {11, 21}, {12, 0}, {13, 0}, {14, 22}}, 1.0},
      {"A minus B", TRACE_MASS_RANGE, {{100.0, 100.0}}, TRACE_MASS_RANGE, {{200.0, 200.0}}, 1, L"", 0.0f, 0,
       {{5, -10}, {6, 0}, {7, 0}, {8, -1}, {9, -5}, {10, -10}, {11, -21}, {12, 0}, {13, 0}, {14, -10}}, 1.0},
      {"A plus B", TRACE_MASS_RANGE, {{100.0, 100.0}}, TRACE_MASS_RANGE, {{200.0, 200.0}}, 2, L"", 0.0f, 0,
       {{5, 30}, {6, 0}, {7, 0}, {8, 3}, {9, 19}, {10, 90}, {11, 21}, {12, 0}, {13, 0}, {14, 34}}, 1.0},
      {"B's ranges unused without an operator", TRACE_MASS_RANGE, {{100.0, 100.0}}, TRACE_MASS_RANGE,
       {{200.0, 200.0}}, 0, L"", 0.0f, 0,
       {{5, 10}, {6, 0}, {7, 0}, {8, 1}, {9, 7}, {10, 40}, {11, 0}, {12, 0}, {13, 0}, {14, 12}}, 1.0},
      {"filter and delay", TRACE_TIC, {}, TRACE_MASS_RANGE, {}, 0, L"ms", 0.5f, 0,
       {{5, 60}, {8, 3}, {9, 19}, {10, 90}, {11, 63}, {14, 34}}, 1.5},
      {"a filter text that does not parse takes every scan", TRACE_TIC, {}, TRACE_MASS_RANGE, {}, 0, L"no filter",
       0.0f, 0, {{5, 60}, {6, 27}, {7, 7}, {8, 3}, {9, 19}, {10, 90}, {11, 63}, {12, 9}, {13, 6}, {14, 34}}, 1.0},
      {"neutral fragment", TRACE_NEUTRAL_FRAGMENT, {}, TRACE_MASS_RANGE, {}, 0, L"", 0.0f, 0,
       {{6, 7}, {7, 3}, {12, 0}, {13, 0}}, 1.1},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestChroData trace;
    Attach(trace, MS_DEVICE);
    trace.SetTraceType(c.typeA);
    trace.SetTraceType2(c.typeB);
    trace.SetTraceMassRange(Ranges(c.rangesA));
    // Set even when the operator is 0, because one row has to show that B's ranges are then
    // ignored.
    trace.SetTraceMassRange2(Ranges(c.rangesB));
    trace.SetOperator(c.op);
    trace.SetFilterString(c.filter);
    trace.SetTraceDelay(c.delay);
    // Given to every row, so the mass range, TIC and base peak rows also show that a fragment mass
    // does not disturb their sums.
    trace.SetFragmentMass(18.0);
    // Smoothing is switched off by the first argument, which keeps the points at the exact whole
    // numbers of the table.
    ASSERT_EQ(trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, c.includeReference), 1);
    EXPECT_EQ(ChroPoints(trace.GetRawChro()), c.expected);
    ASSERT_NE(trace.GetRawChro()->GetReadings(), nullptr);
    ASSERT_NE(trace.GetRawChro(), nullptr);
    // The delay moves times, not scans: the filtered row still starts at scan 5, but at 1.0 + 0.5
    // = 1.5 minutes.
    EXPECT_DOUBLE_EQ(trace.GetRawChro()->GetReadings()[0].position, c.firstTime);
    EXPECT_EQ(trace.IsDataValid(), 1);
    EXPECT_EQ(trace.IncludeReference(), c.includeReference);
  }
}

// A trace with nothing to show is not a failed read: ReadTrace returns 1 and leaves a chromatogram
// object that is disabled and empty. Code that needs points must look at the enabled flag or the
// number of readings, not at the return value.
TEST_F(ChroRead, NothingIsReadForATraceThatShowsNothing) {
  struct Case {
    const char* name;
    int enabled;
    ChroTraceTypes type;
  } cases[] = {{"mass range without ranges", 1, TRACE_MASS_RANGE}, {"disabled trace", 0, TRACE_TIC}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestChroData trace;
    Attach(trace, MS_DEVICE);
    // Overrides the enabling done in Attach, which the second row needs.
    trace.EnableTrace(c.enabled);
    trace.SetTraceType(c.type);
    // With a filter text that would normally yield a filter object, the null filter below proves
    // that the rebuild was skipped, not that there was nothing to build.
    trace.SetFilterString(L"ms");
    ASSERT_EQ(trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0), 1);
    ASSERT_NE(trace.GetRawChro(), nullptr);
    EXPECT_EQ(trace.IsChroEnabled(), 0);
    EXPECT_EQ(trace.GetRawChro()->GetNumReadings(), 0);
    EXPECT_EQ(trace.GetRawChro()->GetFilter(), nullptr) << "the filter object is not rebuilt";
    EXPECT_EQ(trace.IsShown(), 0);
  }
}

// Here ReadTrace returns 0 and creates no chromatogram, unlike the trace that has a stream but
// shows nothing. The range setter and the queries also return 0, and the refused range is not
// stored.
TEST_F(ChroRead, WithoutAStreamNothingIsReadOrChanged) {
  TestChroData trace;
  trace.EnableTrace(1);
  trace.SetTraceType(TRACE_TIC);
  EXPECT_EQ(trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 1), 0);
  EXPECT_EQ(trace.GetRawChro(), nullptr);
  EXPECT_EQ(trace.IsDataValid(), 0);
  EXPECT_EQ(trace.IncludeReference(), 1) << "stored before the stream is asked for";
  EXPECT_EQ(trace.SetMassRange(100.0, 200.0), 0);
  EXPECT_EQ(trace.GetTraceMassRange().count, 0);
  double a = 0.0, b = 0.0;
  int first = 0, last = 0;
  EXPECT_EQ(trace.GetStartAndEndTime(a, b), 0);
  EXPECT_EQ(trace.GetFirstAndLastSpectrum(first, last), 0);
  EXPECT_EQ(trace.NumScanHeaders(), 0);
}

TEST_F(ChroRead, ChromatogramsComeFromTheFirstControllerOfTheType) {
  TestChroData trace;
  // The 2 asks for a second controller of this device type, while the points expected below are
  // those of the first, so the choice does not reach the chromatogram.
  ASSERT_NE(trace.SetTheDataObjToPlot(CDataObj(file.get(), ANALOG_DEVICE, ANALOG_CHANNEL_1, 2)), nullptr);
  trace.EnableTrace(1);
  ASSERT_EQ(trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0), 1);
  EXPECT_EQ(ChroPoints(trace.GetRawChro()), (std::vector<ChroPoint>{{1, 200}, {2, 201}, {3, 202}}));
}

TEST_F(ChroRead, SmoothingFollowsTheSettings) {
  TestChroData raw;
  Attach(raw, MS_DEVICE);
  ASSERT_EQ(raw.ReadTrace(0, SMOOTHING_BOXCAR, 3, 0), 1);
  // The last row passes a type value that matches no smoother: even with smoothing on, the points
  // must stay as read.
  struct Case {
    int on;
    SmoothingTypes type;
    SmootherType expectedSmoother;  // SMOOTH_NONE: unchanged
  } cases[] = {{1, SMOOTHING_BOXCAR, SMOOTH_BOXCAR},
               {1, SMOOTHING_GAUSSIAN, SMOOTH_GAUSSIAN},
               {0, SMOOTHING_BOXCAR, SMOOTH_NONE},
               {1, static_cast<SmoothingTypes>(2), SMOOTH_NONE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "on " << c.on << " type " << c.type);
    // SmoothChro changes its argument in place, so each row smooths a fresh copy of the unsmoothed
    // points.
    CRawChro expected = *raw.GetRawChro();
    if (c.expectedSmoother != SMOOTH_NONE) CSmoother(c.expectedSmoother, 5).SmoothChro(expected);
    TestChroData trace;
    Attach(trace, MS_DEVICE);
    ASSERT_EQ(trace.ReadTrace(c.on, c.type, 5, 0), 1);
    EXPECT_EQ(ChroPoints(trace.GetRawChro()), ChroPoints(&expected));
  }
  // A disabled chromatogram is not smoothed.
  TestChroData trace;
  Attach(trace, MS_DEVICE);
  ASSERT_EQ(trace.ReadTrace(0, SMOOTHING_BOXCAR, 5, 0), 1);
  const std::vector<ChroPoint> before = ChroPoints(trace.GetRawChro());
  // Disabled only after the read, so there are points that could have been smoothed and an
  // unchanged list means something.
  trace.ChroEnable(0);
  trace.SmoothChro(1, SMOOTHING_BOXCAR, 5);
  EXPECT_EQ(ChroPoints(trace.GetRawChro()), before);
}

// Follows one trace through its states. A read makes the data valid and asks for redetection only
// if detection is on; detection then clears that request. A new data object invalidates the data
// and asks again.
TEST_F(ChroRead, DataValidAndRedetectFlags) {
  TestChroData trace;
  Attach(trace, MS_DEVICE);
  EXPECT_EQ(trace.IsDataValid(), 0);
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  EXPECT_EQ(trace.IsDataValid(), 1);
  EXPECT_EQ(trace.IsRedetect(), 0) << "detection is off";

  trace.EnablePeakDetection(1);
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  EXPECT_EQ(trace.IsRedetect(), 1);
  trace.AutomaticPeakDetection(_options{}, 0);
  EXPECT_EQ(trace.IsRedetect(), 0);
  ASSERT_NE(trace.GetGenericPeakData(), nullptr);

  // The copy constructor takes no chromatogram along, while CopyData duplicates it and keeps the
  // data valid.
  const TestChroData copy(trace);
  EXPECT_EQ(copy.IsDataValid(), 0) << "a copy reads again";
  EXPECT_EQ(copy.GetRawChro(), nullptr);
  TestChroData assigned;
  assigned.CopyData(trace);
  EXPECT_EQ(assigned.IsDataValid(), 1);
  ASSERT_NE(assigned.GetRawChro(), nullptr);
  // Equal points in a separate object, so the two traces do not share one chromatogram.
  EXPECT_NE(assigned.GetRawChro(), trace.GetRawChro());
  EXPECT_EQ(ChroPoints(assigned.GetRawChro()), ChroPoints(trace.GetRawChro()));

  // A new data object: data invalid, the peaks of the old one dropped,
  // redetect set because detection is on.
  trace.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  EXPECT_EQ(trace.IsDataValid(), 0);
  EXPECT_EQ(trace.GetGenericPeakData(), nullptr);
  EXPECT_EQ(trace.IsRedetect(), 1);
  EXPECT_EQ(trace.GetTraceType(), TRACE_TIC);
  EXPECT_EQ(trace.GetTraceType2(), TRACE_TIC);

  // The trace gives back the pointer it was lent. The fixture still holds the file, which is why
  // it can be attached again right after.
  EXPECT_EQ(trace.ReleaseTheRawfile(), file.get());
  EXPECT_EQ(trace.HasDataFile(), 0);
  const CVirtualData* stream = trace.SwitchToANewRawfile(CDataObj(file.get()));
  EXPECT_NE(stream, nullptr) << "only the file was taken: the trace keeps its detector";
  EXPECT_EQ(stream, trace.GetVirtualData());
}

TEST_F(ChroRead, SetMassRangeReplacesTheLastRangeAndRereadsValidData) {
  ChroOwnerStub owner;
  TestChroData trace;
  trace.SetChroDisplay(&owner);
  Attach(trace, MS_DEVICE);
  trace.SetTraceType(TRACE_TIC);
  trace.EnablePeakDetection(1);
  // The range list was empty, so there is no last range to replace and this one is added. The type
  // also changes from TIC to mass range.
  EXPECT_EQ(trace.SetMassRange(99.5, 100.5), 1);
  EXPECT_EQ(trace.GetTraceType(), TRACE_MASS_RANGE);
  EXPECT_EQ(trace.GetTraceMassRange().count, 1);
  EXPECT_EQ(trace.GetRawChro(), nullptr) << "data not valid: read at the next draw";
  EXPECT_EQ(trace.IsRedetect(), 1);

  trace.SetTraceMassRange(Ranges({{10.0, 20.0}, {30.0, 40.0}, {60.0, 70.0}}));
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  // Changed after the read above, so only the read made inside SetMassRange can pick up these
  // smoothing settings.
  owner.smoothing = 1;
  owner.smoothingPoints = 3;
  // Clears the request left by the read, so the flag checked after SetMassRange must have been set
  // by that call.
  trace.Redetect(0);
  // Replaces 60 to 70, the last of three ranges, so the count stays 3 and the first two remain.
  EXPECT_EQ(trace.SetMassRange(199.5, 2000.0), 1);
  const TraceRanges r = trace.GetTraceMassRange();
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.ranges[1].low, 30.0);
  EXPECT_EQ(r.ranges[2].low, 199.5);
  EXPECT_EQ(r.ranges[2].high, 1000.0) << "clipped to the run";
  EXPECT_EQ(trace.IsRedetect(), 1);
  // Read again at once with the display's smoothing: scan 5 holds 20 at 200.
  CRawChro expected(TRACE_MASS_RANGE);
  // One range is enough for the comparison: the trace's other two, 10 to 20 and 30 to 40, lie
  // below the run's lowest mass of 50 and add nothing.
  expected.AddMassRange({199.5, 1000.0});
  // GetChro takes no device, so the stream has to be selected on the file first.
  file->SetVirtualDataObject(MS_DEVICE, 1);
  CRawChro* list[] = {&expected};
  file->GetChro(list, 1, nullptr, 1, -1, -1);
  CSmoother(SMOOTH_BOXCAR, 3).SmoothChro(expected);
  EXPECT_EQ(ChroPoints(trace.GetRawChro()), ChroPoints(&expected));

  // A PDA stream picks wavelength ranges; the second list gets its own.
  TestChroData pda;
  Attach(pda, PDA_DEVICE);
  // List B goes first, while trace A still has its initial type; otherwise the check that A is
  // untouched would show nothing.
  EXPECT_EQ(pda.SetMassRange2(203.0, 207.0), 1);
  EXPECT_EQ(pda.GetTraceType2(), TRACE_WAVELENGTH_RANGE);
  EXPECT_EQ(pda.GetTraceType(), TRACE_TOTAL_SCAN) << "trace A keeps its type";
  EXPECT_EQ(pda.GetTraceMassRange2().count, 1);
  EXPECT_EQ(pda.SetMassRange(203.0, 207.0), 1);
  EXPECT_EQ(pda.GetTraceType(), TRACE_WAVELENGTH_RANGE);
}

TEST_F(ChroRead, ANewDataObjectClipsTheRangesToItsFile) {
  TestChroData trace;
  trace.EnableTrace(1);
  // Stored as given, because there is no file yet to clip to; the data object set next brings the
  // limits 50 and 1000. The range 5 to 8 lies wholly below them and becomes 50 to 1000, while 100
  // to 2000 only loses its upper part.
  trace.SetTraceMassRange(Ranges({{5.0, 8.0}, {100.0, 2000.0}}));
  trace.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  const TraceRanges r = trace.GetTraceMassRange();
  EXPECT_EQ(r.ranges[0].low, 50.0);
  EXPECT_EQ(r.ranges[0].high, 1000.0);
  EXPECT_EQ(r.ranges[1].low, 100.0);
  EXPECT_EQ(r.ranges[1].high, 1000.0);
}

TEST_F(ChroRead, ResetVerticalTakesTheHighestPointInTheRange) {
  TestChroData trace;
  Attach(trace, MS_DEVICE);
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  // Scans 5 to 14 lie 0.1 minutes apart from 1.0. The first window covers scans 5 to 10 with a
  // highest TIC of 90, the second scans 11 to 13 with 63, 9 and 6, and the third falls between two
  // scans.
  struct Case {
    double t0, t1, scale;
  } cases[] = {{1.0, 1.5, 90.0}, {1.55, 1.85, 63.0}, {1.55, 1.58, 0.0}, {5.0, 6.0, 0.0 /* unchanged */}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t0 << " .. " << c.t1);
    trace.SetScaleVal(0.0);
    EXPECT_EQ(trace.ResetVertical(c.t0, c.t1), 1);
    EXPECT_EQ(trace.GetScaleVal(), c.scale);
  }
  // Starting from 0 cannot tell a scale left alone from one set to 0, so the window past the end
  // of the run is tried again from 7.
  trace.SetScaleVal(7.0);
  trace.ResetVertical(5.0, 6.0);
  EXPECT_EQ(trace.GetScaleVal(), 7.0) << "no readings from t0 on";
}

TEST_F(ChroRead, QueriesOfTheStreamAndTimeRanges) {
  TestChroData trace;
  Attach(trace, MS_DEVICE);
  double a = 0.0, b = 0.0;
  int first = 0, last = 0;
  EXPECT_EQ(trace.GetStartAndEndTime(a, b), 1);
  EXPECT_EQ(a, 1.0);
  EXPECT_DOUBLE_EQ(b, 1.9);
  EXPECT_EQ(trace.GetLowAndHighMass(a, b), 1);
  EXPECT_EQ(b, 1000.0);
  EXPECT_EQ(trace.GetFirstAndLastSpectrum(first, last), 1);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 14);
  EXPECT_EQ(trace.NumScanHeaders(), 10);
  QmatArray<CFilter> filters(3);
  trace.GetFilters(filters);
  // The trace must give the same filters in the same order as the file does for the whole run.
  const std::vector<CFilter> expected = file->GetFilterList(5, 14);
  ASSERT_EQ(filters.GetSize(), static_cast<int>(expected.size()));
  for (int i = 0; i < filters.GetSize(); ++i) EXPECT_EQ(filters.ElementAt(i), expected[static_cast<size_t>(i)]) << i;

  // Scans 0 to 600 reach beyond the run on both sides and are cut to 5 to 14, hence 1.0 to 1.9
  // minutes.
  EXPECT_EQ(trace.GetTimeRangeFromScanRange(0, 600, a, b), 1);
  EXPECT_EQ(a, 1.0);
  EXPECT_DOUBLE_EQ(b, 1.9);
  a = 0.0;
  b = 9.0;
  // The arguments are references and are clipped in place: the end of 9.0 comes back as 1.9.
  EXPECT_EQ(trace.SetTimeRange(a, b), 1);
  EXPECT_DOUBLE_EQ(b, 1.9);
  trace.EnableTrace(0);
  EXPECT_EQ(trace.SetTimeRange(a, b), 0);
  EXPECT_EQ(trace.GetTimeRangeFromScanRange(5, 6, a, b), 0);
}

// AppendNewData reports how many readings it added and the index of the first new one. Starting
// from an empty chromatogram that is 10 and 0; with no new scans it is 0 and 10, the index the
// next reading would get.
TEST_F(ChroRead, AppendReadsOnlyNewScans) {
  TestChroData trace;
  Attach(trace, MS_DEVICE);
  trace.BuildRawChro();
  int added = -1, first = -1;
  trace.AppendNewData(added, first);
  EXPECT_EQ(added, 10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(trace.IsDataValid(), 1);
  trace.AppendNewData(added, first);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(first, 10);
  ASSERT_NE(trace.GetRawChro(), nullptr);
  EXPECT_EQ(trace.GetRawChro()->GetNumReadings(), 10);

  trace.ChroEnable(0);
  // Cleared so that the last check shows that the append marks the data valid even when the
  // chromatogram is disabled and nothing is read.
  trace.DataValid(0);
  trace.AppendNewData(added, first);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(trace.IsDataValid(), 1);
}

class ChroBaseline : public rawfixture::UVRunTest {
protected:
  void SetUp() override {
    // The base class has to run first, because it provides the file the trace is attached to.
    UVRunTest::SetUp();
    trace.SetTheDataObjToPlot(CDataObj(file.get(), UV_DEVICE));
    trace.EnableTrace(1);
    trace.SetChroDisplay(&owner);
  }
  // Declared before the trace, so it is destroyed after it and the pointer held by the trace stays
  // good.
  ChroOwnerStub owner;
  TestChroData trace;
};

TEST_F(ChroBaseline, SubtractedOrOverlaidAsTheDisplaySays) {
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  const std::vector<ChroPoint> raw = ChroPoints(trace.GetRawChro());
  int overlay = -1, points = -1;
  EXPECT_EQ(trace.GetPolynomialCurve(&overlay, &points), nullptr) << "subtraction is off";
  EXPECT_EQ(overlay, 1) << "the display's overlay setting is taken at every read";

  // Changing the display's settings does nothing by itself; the read that follows fits the curve.
  owner.baseline.enabled = 1;
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  const _vx_data_peak* curve = trace.GetPolynomialCurve(&overlay, &points);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(overlay, 1);
  ASSERT_NE(trace.GetRawChro(), nullptr);
  EXPECT_EQ(points, trace.GetRawChro()->GetNumReadings());
  EXPECT_EQ(ChroPoints(trace.GetRawChro()), raw) << "overlaid: the points stay";
  // The run's baseline rises along 100 + 20 * t, and the fit must follow it within 5 in spite of
  // the peaks.
  EXPECT_NEAR(curve[900].intensity, 100.0 + 20.0 * curve[900].position, 5.0);

  owner.baseline.overlay = 0;
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  // Fetched again after the new read instead of using the pointer from the earlier one.
  ASSERT_NE(trace.GetPolynomialCurve(&overlay, &points), nullptr);
  EXPECT_EQ(overlay, 0);
  const _vx_data_peak* corrected = trace.GetRawChro()->GetReadings();
  EXPECT_NEAR(corrected[900].intensity, 0.0, 8.0) << "subtracted: the baseline is gone";
  // At 2.0 minutes the baseline is 100 + 20 * 2.0 = 140, so taking it off a peak of about 1140
  // leaves about 1000.
  EXPECT_NEAR(corrected[200].intensity, 1000.0, 20.0) << "the peak at 2.0 min stays";

  trace.DeleteRawChro();
  EXPECT_EQ(trace.GetPolynomialCurve(&overlay, &points), nullptr) << "goes with its chromatogram";
  EXPECT_EQ(points, 0);
}

}  // namespace
