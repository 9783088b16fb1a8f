// Chromatogram trace settings: defaults from the registry library, copying,
// range lists, single-mass widening, shown traces and the exchange with the
// raw-file library's trace definition.
#include "data/CchroData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/CDataObj.h"
#include "platform/analysis/CPeak.h"
#include "platform/rawfile/CChroTrace.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CRawfileWriter.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/ChroDataTesting.h"
#include "support/ChroOwnerStub.h"
#include "support/RawFixture.h"
#include "support/RegistrySandbox.h"
#include "support/StandardRunTest.h"

namespace {

// Fixture for the registry side of the settings. A test writes values through SetDefault and then
// builds a trace, in that order, because the expectations concern what a trace finds when it is
// constructed.
class ChroDefaults : public RegistrySandbox {
protected:
  void SetDefault(const wchar_t* name, win32::RegValue value) {
    // The key is created before the write on each call, so a test can set its values in any order
    // without preparing the key first.
    Store().CreateKey(win32::RegRoot::CurrentUser, kQuarrionDefaultsPath);
    Store().SetValue(win32::RegRoot::CurrentUser, kQuarrionDefaultsPath, name, std::move(value));
  }
};

// Walks through three registry states: nothing set, values set without the user switch, and values
// set with it. A new trace is built for each state, so no expectation depends on how an existing
// trace reacts to a later registry change.
TEST_F(ChroDefaults, NewTraceTakesTheToleranceSettingsOfTheRegistry) {
  {
    // With no values stored, the fallbacks apply: precision 1, no user tolerance, and 500 mmu.
    const CchroData trace;
    EXPECT_EQ(trace.MassPrecision(), 1);
    EXPECT_EQ(trace.UserDefinedTolerance(), 0);
    EXPECT_EQ(trace.GetMassTolerance(), 500.0);
    EXPECT_EQ(trace.MassUnit(), TOLERANCE_MMU);
    const PeakDetectionInfo info = trace.GetPeakDetectionInfo();
    EXPECT_EQ(info.m_bEnabled, 0);
    EXPECT_EQ(info.m_nAlgorithm, eDeviceDefault);
    EXPECT_EQ(info.m_dZephTailingFactor, 1.0);
    EXPECT_EQ(trace.GetScaleVal(), 1e6);
    EXPECT_EQ(trace.Trace1CBIndex(), 1);
    EXPECT_EQ(trace.Trace2CBIndex(), 1);
    EXPECT_EQ(trace.GetPeakPurityInfo().m_nScanThreshold, 3000);
  }
  // Precision, tolerance and unit are stored while the switch "Use User Mass Resolution" is still
  // absent. Precision takes effect at once and becomes 4, but 20.0 and unit 1 stay without effect,
  // so the trace still reports 500 mmu.
  SetDefault(L"Mass Precision", DWORD{4});
  SetDefault(L"Mass Resolution", 20.0);
  SetDefault(L"Mass Resolution Unit", DWORD{1});
  {
    const CchroData trace;
    EXPECT_EQ(trace.MassPrecision(), 4);
    EXPECT_EQ(trace.GetMassTolerance(), 500.0) << "the user's tolerance is read only when it is used";
    EXPECT_EQ(trace.MassUnit(), TOLERANCE_MMU);
  }
  // Turning the switch on brings the two values stored above into use: the tolerance becomes 20.0,
  // and the stored unit 1 comes back as TOLERANCE_PPM.
  SetDefault(L"Use User Mass Resolution", DWORD{1});
  const CchroData trace;
  EXPECT_EQ(trace.UserDefinedTolerance(), 1);
  EXPECT_EQ(trace.GetMassTolerance(), 20.0);
  EXPECT_EQ(trace.MassUnit(), TOLERANCE_PPM);
}

TEST(ChroSettings, RangeListsHoldFiftyPairs) {
  CchroData trace;
  CArray<VX_Pair<double>> pairs;
  // Pair i runs from i to i + 0.5. Of the 60 pairs the first 50 are kept, so the last one held is
  // index 49 with 49.0 to 49.5, and pairs 50 to 59 are dropped without an error.
  for (int i = 0; i < 60; ++i) pairs.Add(VX_Pair<double>(i, i + 0.5));
  trace.SetTraceMassRange(pairs);
  TraceRanges r = trace.GetTraceMassRange();
  EXPECT_EQ(r.count, 50);
  EXPECT_EQ(r.ranges[49].low, 49.0);
  EXPECT_EQ(r.ranges[49].high, 49.5);
  // The count in TraceRanges is a plain field that a caller can set to anything, so the setter has
  // to bring it into 0 to 50 itself: 70 becomes 50 and -3 becomes 0. An unchecked 70 would reach
  // past the 50 ranges.
  r.count = 70;
  trace.SetTraceMassRange2(r);
  EXPECT_EQ(trace.GetTraceMassRange2().count, 50);
  r.count = -3;
  trace.SetTraceMassRange2(r);
  EXPECT_EQ(trace.GetTraceMassRange2().count, 0);
  // The array overload replaces the emptied list. After the cut to two pairs, index 1 is 1.0 to
  // 1.5, which gives the high end of 1.5.
  pairs.SetSize(2);
  trace.SetTraceMassRange2(pairs);
  EXPECT_EQ(trace.GetTraceMassRange2().count, 2);
  EXPECT_EQ(trace.GetTraceMassRange2().ranges[1].high, 1.5);
}

// Being enabled is necessary but not enough: a mass range trace also needs at least one range,
// while a TIC trace needs none. The last row shows that a type with something to read does not
// help a disabled trace.
TEST(ChroSettings, ShownWhenEnabledWithSomethingToRead) {
  struct Case {
    int enabled;
    ChroTraceTypes type;
    int ranges;
    int shown;
  } cases[] = {{1, TRACE_TIC, 0, 1}, {1, TRACE_MASS_RANGE, 0, 0}, {1, TRACE_MASS_RANGE, 1, 1}, {0, TRACE_TIC, 0, 0}};
  for (const Case& c : cases) {
    CchroData trace;
    trace.EnableTrace(c.enabled);
    trace.SetTraceType(c.type);
    TraceRanges r;
    // Only the count is filled in. The ranges keep their initial masses, because this test looks
    // at whether there is a range and not at which one.
    r.count = c.ranges;
    trace.SetTraceMassRange(r);
    EXPECT_EQ(trace.IsShown(), c.shown) << c.enabled << " " << c.type << " " << c.ranges;
  }
}

class ChroCopy : public rawfixture::StandardRunTest {};

// Contrasts the two ways of copying. The constructor takes the settings, the display and the peaks
// but no chromatogram; CopyData takes the chromatogram and its valid state, but leaves the display
// null and the target's redetect flag as it was.
TEST_F(ChroCopy, CopyConstructorAndCopyData) {
  // Declared before the traces, so it is destroyed after them; they hold a plain pointer to it.
  ChroOwnerStub owner;
  TestChroData source;
  source.SetChroDisplay(&owner);
  source.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  source.EnableTrace(1);
  source.SetFilterString(L"ms");
  source.SetTraceDelay(0.25f);
  source.SetFragmentMass(18.0);
  source.Trace2CBIndex(3);
  source.UserDefinedTolerance(1);
  source.Redetect(1);
  CCorvidEventList events;
  events.Add(CCorvidEvent{eCorvidPeakWidth, 1, 0.5, 0.2, 0.0});
  source.EventList(events);
  source.AddPeak(new CPeak, 0);
  // Read after the settings are in place, so that the source holds valid data and the copy below
  // has a chromatogram to leave behind.
  source.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  ASSERT_EQ(source.IsDataValid(), 1);

  // The copy has a null raw chromatogram and reports its data as invalid, so it has to read its
  // own trace before it can show one.
  const CchroData copy(source);
  EXPECT_EQ(copy.IsDataValid(), 0);
  EXPECT_EQ(copy.GetChroDisplay(), &owner);
  EXPECT_EQ(copy.GetRawChro(), nullptr);
  EXPECT_EQ(copy.GetFilterString(), L"ms");
  EXPECT_EQ(copy.GetTraceDelay(), 0.25f);
  EXPECT_EQ(copy.GetFragmentMass(), 18.0);
  EXPECT_EQ(copy.Trace2CBIndex(), 3);
  EXPECT_EQ(copy.UserDefinedTolerance(), 1);
  EXPECT_EQ(copy.IsRedetect(), 1);
  EXPECT_EQ(copy.EventList(), events);
  ASSERT_NE(copy.GetGenericPeakData(), nullptr);
  EXPECT_NE(copy.GetGenericPeakData(), source.GetGenericPeakData()) << "deep copy";
  EXPECT_EQ(copy.GetGenericPeakData()->List1().GetSize(), 1);

  TestChroData target;
  target.SetChroDisplay(&owner);
  // The two flags are set to opposite values. If CopyData took the flag along, the target would
  // end up with 0 instead of its own 1.
  target.Redetect(1);
  source.Redetect(0);
  target.BuildRawChro();  // chromatograms of its own
  target.CopyData(source);
  EXPECT_EQ(target.IsDataValid(), 1);
  EXPECT_EQ(target.GetChroDisplay(), nullptr);
  EXPECT_EQ(target.IsRedetect(), 1) << "not copied";
  ASSERT_NE(target.GetRawChro(), nullptr);
  EXPECT_EQ(ChroPoints(target.GetRawChro()), ChroPoints(source.GetRawChro()));
  ASSERT_NE(target.GetRawChro()->GetFilter(), nullptr);
  ASSERT_NE(source.GetRawChro(), nullptr);
  // Filters are compared by address and then by value: two objects with equal content. Comparing
  // the values alone would also pass if both chromatograms pointed to one filter.
  EXPECT_NE(target.GetRawChro()->GetFilter(), source.GetRawChro()->GetFilter()) << "its own filter object";
  EXPECT_EQ(*target.GetRawChro()->GetFilter(), *source.GetRawChro()->GetFilter());
  ASSERT_NE(target.GetGenericPeakData(), nullptr);
  EXPECT_EQ(target.GetGenericPeakData()->List1().GetSize(), 1);
  EXPECT_EQ(target.GetPolynomialCurve(nullptr), nullptr);
  // A CopyData that cleared its target before reading the source would lose the peak here, since
  // both are the same object.
  target.CopyData(target);  // onto itself: unchanged
  EXPECT_EQ(target.GetGenericPeakData()->List1().GetSize(), 1);
}

// A run of one MS controller with the given mass tolerance.
std::unique_ptr<CRawfile> ToleranceRun(const rawfixture::TempDir& dir, double tolerance, ToleranceUnit unit) {
  // The file name depends on the unit alone, so an mmu run and a ppm run can share a directory.
  // Two runs of the same unit in one directory would get the same path.
  const std::wstring path = dir.File(unit == TOLERANCE_PPM ? L"ppm.rawdb" : L"mmu.rawdb");
  CRawfileWriter writer(path.c_str());
  RawControllerSettings ms;
  ms.massTolerance = tolerance;
  ms.toleranceUnit = unit;
  const int m = writer.AddController(MS_DEVICE, ms);
  writer.AddScan(m, rawfixture::Scan(1.0, PACKET_CENTROID, {rawfixture::Segment({{500.0, 1.0}})},
                                     rawfixture::Event(POLARITY_POSITIVE, 1)));
  // The run is opened for reading only once the writer has closed it. A failed close gives null,
  // which the caller has to check.
  if (!writer.Close()) return nullptr;
  return std::make_unique<CRawfile>(path.c_str(), 0);
}

// A single mass is a range whose ends are equal, and it becomes mass ± tolerance. 500 mmu is 0.5,
// giving 499.5 to 500.5; 10 ppm of 500 is 0.005, giving 499.995 to 500.005.
TEST(ChroMassRange, SingleMassesAreWidenedByTheTolerance) {
  rawfixture::TempDir dir;
  const std::unique_ptr<CRawfile> mmu = ToleranceRun(dir, 500.0, TOLERANCE_MMU);
  const std::unique_ptr<CRawfile> ppm = ToleranceRun(dir, 10.0, TOLERANCE_PPM);
  ASSERT_TRUE(mmu && ppm);
  struct Case {
    const char* name;
    CRawfile* file;
    // With 0 here the tolerance and unit columns are ignored in favour of the file's: the second
    // row says mmu but is widened by the file's 10 ppm. With 1 the user's values win even when a
    // file is bound, so 20 ppm gives ±0.01 on the 500 mmu run.
    int userDefined;
    double tolerance;
    ToleranceUnit unit;
    _mass_range in, out;
  } cases[] = {
      {"file, mmu", mmu.get(), 0, 0.0, TOLERANCE_MMU, {500.0, 500.0}, {499.5, 500.5}},
      {"file, ppm", ppm.get(), 0, 0.0, TOLERANCE_MMU, {500.0, 500.0}, {499.995, 500.005}},
      {"a range passes", mmu.get(), 0, 0.0, TOLERANCE_MMU, {499.0, 501.0}, {499.0, 501.0}},
      {"user, ppm", mmu.get(), 1, 20.0, TOLERANCE_PPM, {500.0, 500.0}, {499.99, 500.01}},
      {"user, mmu", nullptr, 1, 20.0, TOLERANCE_MMU, {500.0, 500.0}, {499.98, 500.02}},
      {"user, mass units", nullptr, 1, 0.5, TOLERANCE_AMU, {500.0, 500.0}, {499.5, 500.5}},
      {"no stream", nullptr, 0, 0.0, TOLERANCE_MMU, {500.0, 500.0}, {500.0, 500.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestChroData trace;
    // Rows without a file leave the trace unbound. A user tolerance still works there, but without
    // one there is no tolerance to use and the mass comes back unwidened.
    if (c.file) trace.SetTheDataObjToPlot(CDataObj(c.file, MS_DEVICE));
    trace.UserDefinedTolerance(c.userDefined);
    trace.SetMassTolerance(c.tolerance);
    trace.MassUnit(c.unit);
    const _mass_range r = trace.CheckMassRange(c.in);
    // The bounds come from floating-point arithmetic and need not equal the decimal literals bit
    // for bit, hence the small margin.
    EXPECT_NEAR(r.low, c.out.low, 1e-9);
    EXPECT_NEAR(r.high, c.out.high, 1e-9);
  }
}

TEST_F(ChroCopy, FilterTextsTakeTheFilesPrecision) {
  TestChroData trace;
  trace.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  CTR_FilterStruct filter(9, 4, 2);
  ASSERT_EQ(filter.ParseFilterStructString(L"+ ms2 500.0041", -1), 1);
  // This overload takes a filter object and formats it to text, so the precision of the bound file
  // matters: 500.0041 is written as 500.00. The file therefore has to be set before the filter.
  trace.SetFilterString(filter);
  EXPECT_EQ(trace.GetFilterString(), L"+ ms2 500.00") << "two decimals, as the run header says";
  CFilter parsed;
  trace.StrToFilter(L"- c full ms", &parsed);
  EXPECT_EQ(parsed.GetPolarity(), POLARITY_NEGATIVE);
  // The filter object is reused on purpose. It still holds negative polarity from the call above,
  // so text that cannot be parsed must reset it to pass every scan, not just leave it alone.
  trace.StrToFilter(L"not a filter", &parsed);
  EXPECT_TRUE(parsed.AllScansPass());
}

TEST_F(ChroCopy, TraceDefinitionsAreExchanged) {
  CChroTrace definition;
  definition.SetFilter(rawfixture::ParseFilter(L"+ ms"));
  definition.SetTraceType(TRACE_MASS_RANGE);
  definition.SetTraceType2(TRACE_BASE_PEAK);
  definition.SetOperator(1);
  definition.SetDelay(0.5);
  definition.Enable(1);
  definition.SetScale(250.0);
  // The two range lists differ in length, one range against two, so mixing them up would show in
  // the counts as well as in the masses.
  definition.AddMassRange({100.0, 101.0});
  definition.AddMassRange2({200.0, 201.0});
  definition.AddMassRange2({300.0, 301.0});

  TestChroData trace;
  trace.SetTheDataObjToPlot(CDataObj(file.get()));
  // Marked valid by hand, with nothing read, so that the 0 expected further down can only come
  // from SetChroTraceParameters. New parameters make earlier trace data stale.
  trace.DataValid(1);
  trace.SetChroTraceParameters(definition, MS_DEVICE);
  EXPECT_EQ(trace.DetectorType(), MS_DEVICE) << "a trace without a device becomes MS";
  EXPECT_EQ(trace.GetTraceType(), TRACE_MASS_RANGE);
  EXPECT_EQ(trace.GetTraceType2(), TRACE_BASE_PEAK);
  EXPECT_EQ(trace.GetOperator(), 1);
  EXPECT_EQ(trace.GetTraceDelay(), 0.5f);
  EXPECT_EQ(trace.IsTraceEnabled(), 1);
  EXPECT_EQ(trace.GetScaleVal(), 250.0);
  EXPECT_EQ(trace.GetFilterString(), L"+ ms");
  EXPECT_EQ(trace.GetTraceMassRange().count, 1);
  EXPECT_EQ(trace.GetTraceMassRange2().ranges[1].low, 300.0);
  EXPECT_EQ(trace.IsDataValid(), 0);

  // The way back: filter, types, scale and both range lists have to survive the round trip. The
  // index operator of the definition reaches the first list, while the second has its own
  // accessor.
  CChroTrace back;
  trace.GetChroTraceParameters(&back);
  EXPECT_EQ(back.GetFilter(), definition.GetFilter());
  EXPECT_EQ(back.GetTraceType2(), TRACE_BASE_PEAK);
  EXPECT_EQ(back.GetScale(), 250.0);
  EXPECT_EQ(back.NumberMassRanges2(), 2);
  EXPECT_EQ(back.MassRange2(1).high, 301.0);
  EXPECT_EQ(back[0].low, 100.0);

  // Another device: each device's own default trace types.
  struct Case {
    VirtualDeviceType device;
    ChroTraceTypes type;
  } cases[] = {{PDA_DEVICE, TRACE_TOTAL_SCAN}, {UV_DEVICE, UV_CHANNEL_1}, {ANALOG_DEVICE, ANALOG_CHANNEL_1}};
  for (const Case& c : cases) {
    TestChroData other;
    other.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
    // The definition asks for a mass range and a base peak, but here the device differs from the
    // trace's MS stream. Neither type is carried over; both become the default of the new device,
    // for example UV_CHANNEL_1 for UV_DEVICE.
    other.SetChroTraceParameters(definition, c.device);
    EXPECT_EQ(other.DetectorType(), c.device);
    EXPECT_EQ(other.GetTraceType(), c.type) << c.device;
    EXPECT_EQ(other.GetTraceType2(), c.type) << c.device;
  }
}

}  // namespace
