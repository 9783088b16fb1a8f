/*
 * Checks how an index over ascending x values finds the nearest point and the points within a
 * range. The limits set on it bound both lookups, and the helper's outside member must still be 0
 * afterwards.
 */
#include "engine/CindexToData.h"

#include <gtest/gtest.h>

#include "support/TestTraces.h"

TEST(CindexToData, SearchFindsTheNearestPoint) {
  const LinearIndex points(0.0, 1.0, 4);  // x = 0, 1, 2, 3
  struct Case {
    double x;
    int index;
  };
  const Case cases[] = {
      {1.5, 2},    // a tie goes to the higher index
      {1.4, 1},    {1.6, 2}, {2.0, 2},
      {-5.0, 0},   // below the first point
      {10.0, 3},   // beyond the last
  };
  for (const Case& c : cases) EXPECT_EQ(points.Search(c.x), c.index) << c.x;
  EXPECT_EQ(points.outside, 0);
}

TEST(CindexToData, RangeToIndexGivesThePointsInside) {
  const LinearIndex points(0.0, 1.0, 4);
  struct Case {
    double x0, x1;
    int first, last, empty;
  };
  const Case cases[] = {
      {0.5, 2.5, 1, 2, 0},
      {1.0, 2.0, 1, 2, 0},
      {-1.0, 10.0, 0, 3, 0},
      {1.2, 1.4, 2, 1, 1},  // between two neighbours: last = first - 1
      {1.5, 1.5, 2, 1, 1},
  };
  for (const Case& c : cases) {
    // Starting from -9 shows that both outputs are written even when the range is empty.
    int first = -9, last = -9;
    EXPECT_EQ(points.RangeToIndex(c.x0, c.x1, &first, &last), c.empty) << c.x0 << ".." << c.x1;
    EXPECT_EQ(first, c.first) << c.x0 << ".." << c.x1;
    EXPECT_EQ(last, c.last) << c.x0 << ".." << c.x1;
  }
  EXPECT_EQ(points.outside, 0);
}

TEST(CindexToData, AnEmptyWindowReadsNothing) {
  LinearIndex points(0.0, 1.0, 4);
  // A first limit above the last makes the window empty; Search then returns the first limit, 5.
  points.SetLimits(5, 4);
  EXPECT_EQ(points.Search(2.0), 5);
  int first = 0, last = 0;
  EXPECT_EQ(points.RangeToIndex(0.0, 3.0, &first, &last), 1);
  EXPECT_LT(last, first);
  EXPECT_EQ(points.outside, 0);
}
