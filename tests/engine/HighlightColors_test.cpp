/*
 * Checks the fill and outline colours derived from a background, which are lighter on a dark
 * background and darker on a light one.
 */
#include "engine/HighlightColors.h"

#include <gtest/gtest.h>

TEST(HighlightColors, LighterOnDarkAndDarkerOnLightBackgrounds) {
  struct Case {
    COLORREF background, fill, outline;
  };
  // On light backgrounds the fill is 95 percent of each channel and the outline 71 percent, cut to
  // whole numbers: 200 gives 190 and 142.
  const Case cases[] = {
      {RGB(255, 255, 255), RGB(242, 242, 242), PALETTERGB(181, 181, 181)},
      {RGB(0, 0, 0), RGB(12, 12, 12), PALETTERGB(72, 72, 72)},
      // 381 is dark (lightened), 384 light (darkened); each channel alone.
      {RGB(127, 127, 127), RGB(133, 133, 133), PALETTERGB(163, 163, 163)},
      {RGB(128, 128, 128), RGB(121, 121, 121), PALETTERGB(90, 90, 90)},
      {RGB(255, 200, 100), RGB(242, 190, 95), PALETTERGB(181, 142, 71)},
  };
  for (const auto& c : cases) {
    const HighlightColors got = HighlightColorsOn(c.background);
    EXPECT_EQ(got.fill, c.fill) << std::hex << c.background;
    EXPECT_EQ(got.outline, c.outline) << std::hex << c.background;
  }
}
