#include "engine/TileFontHeight.h"

#include <gtest/gtest.h>

TEST(TileFontHeight, AspectFollowsTheColumnCount) {
  struct Case {
    int columns;
    double aspect;
  };
  const Case cases[] = {{1, 1.3}, {30, 1.3}, {31, 1.302}, {55, 1.35}, {79, 1.398}, {80, 1.4}, {200, 1.4}};
  for (const auto& c : cases)
    EXPECT_NEAR(TileFontHeight::CharacterAspect(c.columns), c.aspect, 1e-9) << c.columns;
}

TEST(TileFontHeight, LineHeightIsBoundedThenLoweredUntilTheColumnsFit) {
  // 96 dpi, bounds 0.111 and 0.167 of an inch: hmin 10, hmax 16.  25 is
  // lowered to 16, then to 13, where 60 columns fit (600 / (13 / 1.36) = 62.8).
  EXPECT_EQ(TileFontHeight::FitLineHeight(600, 500, 20, 60, 10, 16), 13);
  // Plenty of width: the bounded height stays.
  EXPECT_EQ(TileFontHeight::FitLineHeight(6000, 500, 20, 60, 10, 16), 16);
  // Never below hmin, however narrow.
  EXPECT_EQ(TileFontHeight::FitLineHeight(10, 500, 20, 60, 10, 16), 10);
  // Raised to hmin when the lines leave less.
  EXPECT_EQ(TileFontHeight::FitLineHeight(6000, 50, 20, 60, 10, 16), 10);
  // hmax wins over hmin when they cross.
  EXPECT_EQ(TileFontHeight::FitLineHeight(6000, 500, 20, 60, 20, 12), 12);
}
