/*
 * Exercises how a trace reports its base, minimum and scaling, using a stub with a directly set
 * base and minimum and a real float trace over an array. The lock tests change the data while
 * locks are held and check that the held value is returned until the last unlock. The scaling
 * tests set a mode, read the range back in both absolute and percent form, and compare the two
 * through the absolute base.
 */
#include "engine/Ctrace.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/CfloatTrace.h"
#include "support/TestTraces.h"

namespace {

// A float trace over `data`, its window covering every point.
struct FloatTrace {
  // The window is set after the data because its last index, size - 1, comes from the same vector.
  // `data` is declared before `trace`, so it is built first and destroyed last.
  explicit FloatTrace(std::vector<float> values) : data(std::move(values)) {
    trace.SetData(data.data(), static_cast<int>(data.size()));
    trace.SetIndexRange(0, static_cast<int>(data.size()) - 1);
  }
  std::vector<float> data;
  CfloatTrace trace;
};

struct Range {
  double low = -1.0, high = -1.0, percentLow = -1.0, percentHigh = -1.0;
};

Range Scaling(Ctrace& trace) {
  Range r;
  trace.GetScalingMode(nullptr, nullptr, &r.low, &r.high, &r.percentLow, &r.percentHigh);
  return r;
}

}  // namespace

TEST(Ctrace, NestedLocksKeepTheFirstValueUntilAllAreUndone) {
  StubTrace trace(40.0, 2.0);
  trace.LockBase(5.0);
  trace.LockBase(7.0);
  EXPECT_EQ(trace.GetBase(), 5.0);
  trace.UnlockBase();
  EXPECT_EQ(trace.GetBase(), 5.0);
  trace.UnlockBase();
  EXPECT_EQ(trace.GetBase(), 40.0);

  // The lock without an argument captures 2.0, so neither the new minimum of -8.0 nor the nested
  // lock's -100.0 shows until both unlocks have run.
  trace.LockMin();  // takes the data minimum now
  trace.SetData(40.0, -8.0);
  trace.LockMin(-100.0);
  EXPECT_EQ(trace.GetMin(), 2.0);
  trace.UnlockMin();
  trace.UnlockMin();
  EXPECT_EQ(trace.GetMin(), -8.0);

  // One unlock too many is ignored: the next lock takes its value again.
  trace.UnlockBase();
  trace.LockBase(3.0);
  EXPECT_EQ(trace.GetBase(), 3.0);
}

TEST(Ctrace, ScalingModes) {
  // Data from 10 to 50: the absolute base is 50.
  struct Case {
    Ctrace::NormalMode mode;
    double low, high;
    Range expected;
  };
  // With a base of 50, 10 and 80 percent become 5 and 40. In the automatic mode the data run from
  // 10 to 50, which is 20 to 100 percent, and the -1.0 limits passed in are ignored.
  const Case cases[] = {
      {Ctrace::PercentOfBase, 10.0, 80.0, {5.0, 40.0, 10.0, 80.0}},
      {Ctrace::FixedRange, 3.0, 7.0, {3.0, 7.0, 0.0, 100.0}},
      {Ctrace::AutoRange, -1.0, -1.0, {10.0, 50.0, 20.0, 100.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StubTrace trace(50.0, 10.0);
    trace.SetScalingMode(c.mode, c.low, c.high);
    const Range r = Scaling(trace);
    EXPECT_DOUBLE_EQ(r.low, c.expected.low);
    EXPECT_DOUBLE_EQ(r.high, c.expected.high);
    EXPECT_DOUBLE_EQ(r.percentLow, c.expected.percentLow);
    EXPECT_DOUBLE_EQ(r.percentHigh, c.expected.percentHigh);
  }
}

TEST(Ctrace, TheAutomaticRangeIsFrozenInPercentWhenSet) {
  StubTrace trace(50.0, 10.0);
  trace.SetScalingMode(Ctrace::AutoRange, 0.0, 0.0);
  // The range was stored as 20 to 100 percent of 50. Against the new base of 100 it reads 20 to
  // 100, although the data minimum is still 10.
  trace.SetData(100.0, 10.0);
  const Range r = Scaling(trace);
  EXPECT_DOUBLE_EQ(r.low, 20.0);
  EXPECT_DOUBLE_EQ(r.high, 100.0);
}

TEST(Ctrace, TheAutomaticRangeOfABaseOfZeroIsTheFullRange) {
  StubTrace trace(0.0, 0.0);
  trace.SetScalingMode(Ctrace::AutoRange, 0.0, 0.0);
  const Range r = Scaling(trace);
  EXPECT_EQ(r.percentLow, 0.0);
  EXPECT_EQ(r.percentHigh, 100.0);
}

TEST(Ctrace, NegativeDataScaleByTheirMagnitude) {
  FloatTrace f({-5.0f, -30.0f, -12.0f});
  // With only negative points the maximum is reported as 0, not -5, so the absolute base has to
  // come from the minimum's magnitude, 30.
  EXPECT_EQ(f.trace.GetMaxYData(), 0.0);
  EXPECT_EQ(f.trace.GetMinYData(), -30.0);
  EXPECT_EQ(f.trace.GetAbsBase(), 30.0);
  double minimum = 0, base = 0, absolute = 0;
  f.trace.GetScalingModeEx(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &minimum, &base, &absolute);
  EXPECT_EQ(minimum, -30.0);
  EXPECT_EQ(base, 0.0);
  EXPECT_EQ(absolute, 30.0);
}

TEST(Ctrace, ALockedBaseHoldsAgainstNewData) {
  FloatTrace f({1.0f, 9.0f, 4.0f});
  f.trace.LockBase();
  const float larger[] = {1.0f, 90.0f, 4.0f};
  f.trace.SetData(larger, 3);
  EXPECT_EQ(f.trace.GetBase(), 9.0);
  f.trace.UnlockBase();
  EXPECT_EQ(f.trace.GetBase(), 90.0);
}
