/*
 * Turns an intensity into a colour by linear interpolation between neighbouring stops. Create
 * prepares the stops, the signed steps between them, the breaks and the band widths;
 * ConvertToColor only reads these tables, so Create has to run first. ColorOf packs the same
 * result for drawing.
 */
#include "engine/IntensityColorRamp.h"

#include <algorithm>

void IntensityColorRamp::Create(const COLORREF* colours, bool greyScale, bool enhance, double& factor) {
  for (int k = 0; k < kStops; ++k) {
    if (greyScale) {
      // Six stops need five equal steps of 51: 255, 204, 153, 102, 51, 0.
      const auto grey = static_cast<uint16_t>(255 - 51 * k);
      m_stops[k] = {grey, grey, grey};
    } else {
      const COLORREF c = colours[k];
      m_stops[k] = {static_cast<uint16_t>(GetRValue(c)), static_cast<uint16_t>(GetGValue(c)),
                    static_cast<uint16_t>(GetBValue(c))};
    }
  }
  for (int k = 0; k < kBands; ++k) {
    m_steps[k] = {static_cast<int16_t>(m_stops[k + 1].r - m_stops[k].r),
                  static_cast<int16_t>(m_stops[k + 1].g - m_stops[k].g),
                  static_cast<int16_t>(m_stops[k + 1].b - m_stops[k].b)};
  }
  if (enhance) {
    // Written as a negation so that NaN also falls back to 2.0, which gives the breaks 1/16, 1/8,
    // 1/4 and 1/2.
    if (!(factor > 0.0)) factor = 2.0;
    const double f = factor;
    m_breaks = {1.0 / (f * f * f * f), 1.0 / (f * f * f), 1.0 / (f * f), 1.0 / f};
  } else {
    m_breaks = {0.2, 0.4, 0.6, 0.8};
  }
  m_widths = {m_breaks[0], m_breaks[1] - m_breaks[0], m_breaks[2] - m_breaks[1], m_breaks[3] - m_breaks[2],
              1.0 - m_breaks[3]};
}

void IntensityColorRamp::ConvertToColor(double v, int& r, int& g, int& b) const {
  v = std::clamp(v, 0.0, 1.0);
  int k = 0;
  while (k < 4 && !(v < m_breaks[k])) ++k;
  const double lower = k == 0 ? 0.0 : m_breaks[k - 1];
  // A factor of 1 puts all breaks at 1.0 and leaves the last band without width; the test avoids
  // dividing by zero there.
  const double t = m_widths[k] > 0.0 ? (v - lower) / m_widths[k] : 0.0;
  // With even breaks and grey stops, 0.3 lies halfway through band 1: 204 + trunc(-25.5) gives
  // 179.
  r = m_stops[k].r + static_cast<int>(m_steps[k].r * t);
  g = m_stops[k].g + static_cast<int>(m_steps[k].g * t);
  b = m_stops[k].b + static_cast<int>(m_steps[k].b * t);
}

COLORREF IntensityColorRamp::ColorOf(double v) const {
  int r = 0, g = 0, b = 0;
  ConvertToColor(v, r, g, b);
  return PALETTERGB(r & 0xFF, g & 0xFF, b & 0xFF);
}
