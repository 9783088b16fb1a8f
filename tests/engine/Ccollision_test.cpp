/*
 * Checks a skyline that holds one y per integer column, starting at a given height and only ever
 * moving up as heights are traced. Above reports the row just over the topmost column in a span,
 * and Test reports a hit once y reaches the skyline.
 */
#include "engine/Ccollision.h"

#include <gtest/gtest.h>

TEST(Ccollision, SkylineKeepsTheTopmostYPerColumn) {
  Ccollision c(10, 20, 100);
  c.TraceHeight(12, 50);
  c.TraceHeight(12, 70);  // lower than what is there: ignored
  c.TraceHeight(5, 0);    // outside the columns: ignored
  c.TraceHeight(18, 25, 40);  // clipped to 18..20
  // Column 12 holds 50, so the free row is 49; over 10..20 the minimum is 40, giving 39.
  EXPECT_EQ(c.Above(12, 12), 49);
  EXPECT_EQ(c.Above(10, 11), 99);
  EXPECT_EQ(c.Above(10, 20), 39);
  EXPECT_EQ(c.Above(21, 30), 99) << "a span outside the columns: initial height - 1";
  EXPECT_EQ(c.Above(15, 14), 99) << "an empty span";

  struct Case {
    int x0, x1, y, hit;
  };
  const Case cases[] = {
      {12, 12, 50, 1}, {12, 12, 49, 0}, {13, 13, 100, 1}, {13, 13, 99, 0},
      {5, 5, 1000, 0},  // outside the columns
      {11, 12, 60, 1},  {19, 30, 40, 1}, {21, 30, 1000, 0}, {15, 14, 1000, 0},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c.Test(k.x0, k.x1, k.y), k.hit) << k.x0 << ".." << k.x1 << " at " << k.y;
    if (k.x0 == k.x1) {
      EXPECT_EQ(c.Test(k.x0, k.y), k.hit) << k.x0 << " at " << k.y;
    }
  }
}

TEST(Ccollision, ReversedColumnsCoverTheFirstOnlyAndCreateResets) {
  // The last column lies below the first, so the range shrinks to column 10.
  Ccollision c(10, 5, 80);
  int first = 0, last = 0, height = 0;
  c.GetLimits(&first, &last, &height);
  EXPECT_EQ(first, 10);
  EXPECT_EQ(last, 10);
  EXPECT_EQ(height, 80);
  c.TraceHeight(10, 30);
  EXPECT_EQ(c.Test(10, 30), 1);
  EXPECT_EQ(c.Test(9, 1000), 0);
  c.Create(0, 3, 60);
  EXPECT_EQ(c.Above(0, 3), 59) << "Create sets every column again";
  c.GetLimits(&first, &last);
  EXPECT_EQ(last, 3);
}
