/*
 * Tests the mapping of a value from 0 to 1 onto a colour ramp of six stops joined by five bands.
 * Create fixes the stops and the breaks between bands, either evenly spaced or as powers of a
 * factor, and the conversions then interpolate within the band a value falls into.
 */
#include "engine/IntensityColorRamp.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kShades[6] = {RGB(200, 200, 200), RGB(0, 0, 255),   RGB(0, 255, 0),
                             RGB(255, 255, 0),   RGB(255, 0, 0),   RGB(0, 0, 0)};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

Rgb Convert(const IntensityColorRamp& ramp, double v) {
  Rgb c{};
  ramp.ConvertToColor(v, c.r, c.g, c.b);
  return c;
}

}  // namespace

TEST(IntensityColorRamp, EvenBreaksGiveTheStopsAtTheBreaks) {
  IntensityColorRamp ramp;
  double factor = 2.0;
  ramp.Create(kShades, false, false, factor);
  struct Case {
    double v;
    Rgb expected;
  };
  // Even breaks lie 0.2 apart. At 0.1 the blue channel is 200 + trunc(55 x 0.5) = 227; at 0.7,
  // halfway from stop 3 to stop 4, green is 255 - trunc(255 x 0.5) = 128.
  const Case cases[] = {
      {-1.0, {200, 200, 200}},  // clamped: stop 0
      {0.0, {200, 200, 200}},
      {0.1, {100, 100, 227}},   // halfway from stop 0 to stop 1
      {0.2, {0, 0, 255}},       // on a break: the band above, stop 1 exactly
      {0.4, {0, 255, 0}},
      {0.7, {255, 128, 0}},
      {1.0, {0, 0, 0}},
      {1.5, {0, 0, 0}},         // clamped: stop 5
  };
  for (const Case& c : cases) EXPECT_EQ(Convert(ramp, c.v), c.expected) << "v " << c.v;
  EXPECT_EQ(ramp.ColorOf(0.2), PALETTERGB(0, 0, 255));
}

TEST(IntensityColorRamp, EnhancedBreaksFollowTheFactor) {
  IntensityColorRamp ramp;
  struct Case {
    double factor, storedFactor;
    double b1, b2, b3, b4;
  };
  // The breaks are 1/f^4, 1/f^3, 1/f^2 and 1/f, so a factor of 10 gives 0.0001 up to 0.1.
  const Case cases[] = {
      {0.0, 2.0, 0.0625, 0.125, 0.25, 0.5},  // a factor not above 0 becomes 2.0
      {-3.0, 2.0, 0.0625, 0.125, 0.25, 0.5},
      {10.0, 10.0, 0.0001, 0.001, 0.01, 0.1},
  };
  for (const Case& c : cases) {
    // Create takes the factor by reference and may replace it, so each case passes a copy.
    double factor = c.factor;
    ramp.Create(kShades, false, true, factor);
    EXPECT_EQ(factor, c.storedFactor);
    const auto& b = ramp.GetBreaks();
    EXPECT_DOUBLE_EQ(b[0], c.b1);
    EXPECT_DOUBLE_EQ(b[1], c.b2);
    EXPECT_DOUBLE_EQ(b[2], c.b3);
    EXPECT_DOUBLE_EQ(b[3], c.b4);
    EXPECT_DOUBLE_EQ(ramp.GetBandWidths()[4], 1.0 - c.b4);
  }
  double factor = 2.0;
  ramp.Create(kShades, false, true, factor);
  EXPECT_EQ(Convert(ramp, 0.5), (Rgb{255, 0, 0})) << "on the last break 1/f: the last band starts at stop 4";
}

TEST(IntensityColorRamp, GreyScaleRunsFromWhiteToBlack) {
  IntensityColorRamp ramp;
  double factor = 2.0;
  // The grey scale makes its own stops, 51 apart, so no shades need to be passed.
  ramp.Create(nullptr, true, false, factor);
  const int greys[6] = {255, 204, 153, 102, 51, 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ramp.GetStops()[k].r, greys[k]);
  EXPECT_EQ(Convert(ramp, 0.5), (Rgb{128, 128, 128})) << "153 - trunc(51 x 0.5)";
  EXPECT_EQ(Convert(ramp, 1.0), (Rgb{0, 0, 0}));
}
