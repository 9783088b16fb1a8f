/*
 * Checks that a fixed-size list of ranges reports between none and fifty entries, whatever its
 * public count says.
 */
#include "data/TraceRanges.h"

#include <gtest/gtest.h>

TEST(TraceRanges, AListHoldsAtMostFiftyPairs) {
  TraceRanges r;
  EXPECT_EQ(r.Count(), 0);
  r.SetLast(100.0, 101.0);
  EXPECT_EQ(r.count, 1) << "an empty list gets one range";
  r.count = 3;
  r.SetLast(200.0, 201.0);
  EXPECT_EQ(r.count, 3) << "the last range is replaced";
  EXPECT_EQ(r.ranges[2].low, 200.0);

  CArray<VX_Pair<double>> pairs;
  for (int i = 0; i < 51; ++i) pairs.Add(VX_Pair<double>(i, 2.0 * i));
  r.Assign(pairs);
  EXPECT_EQ(r.count, TraceRanges::kMaxRanges);
  // Pair 49 is the last one kept, with 2.0 * 49 = 98; pair 50 is dropped.
  EXPECT_EQ(r.ranges[49].high, 98.0);

  r.count = 80;
  EXPECT_EQ(r.Count(), 50);
  r.count = -4;
  EXPECT_EQ(r.Count(), 0);
  r.SetLast(1.0, 2.0);
  EXPECT_EQ(r.count, 1);
}
