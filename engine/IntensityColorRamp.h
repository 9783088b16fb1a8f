// IntensityColorRamp: the colours in which shaded spectra and maps encode an
// intensity between 0 and 1: six colour stops (six user colours, or grey from
// white to black) and five bands between them, with breaks that are even or
// crowd toward 0 (enhanced: 1/f^4, 1/f^3, 1/f^2, 1/f) so that weak signals
// get more of the colours.
#pragma once

#include <array>
#include <cstdint>

#include "platform/win32/wintypes.h"

class IntensityColorRamp {
public:
  static constexpr int kStops = 6;
  static constexpr int kBands = 5;

  // Builds the stops, steps, breaks and band widths.  colours: the six stops
  // (read only without grey scale; may then be null only with grey scale).
  // enhance: breaks from `factor`, which becomes 2.0 when it is not above 0
  // (written back, as the owner keeps it).
  void Create(const COLORREF* colours, bool greyScale, bool enhance, double& factor);

  // The colour of v (clamped to 0..1): within band k from its lower break,
  // stop k plus trunc(step k x t) per channel.  A value on a break belongs
  // to the band above it.
  void ConvertToColor(double v, int& r, int& g, int& b) const;
  // The same as a palette-relative colour, each channel taken as its low byte.
  COLORREF ColorOf(double v) const;

  struct Channels {
    uint16_t r, g, b;
  };
  struct Steps {
    int16_t r, g, b;
  };
  const std::array<Channels, kStops>& GetStops() const { return m_stops; }
  // The four breaks b1 < b2 < b3 < b4.
  const std::array<double, 4>& GetBreaks() const { return m_breaks; }
  const std::array<double, kBands>& GetBandWidths() const { return m_widths; }

private:
  std::array<Channels, kStops> m_stops{};
  std::array<Steps, kBands> m_steps{};  // stop k+1 minus stop k
  std::array<double, 4> m_breaks{0.2, 0.4, 0.6, 0.8};
  std::array<double, kBands> m_widths{0.2, 0.2, 0.2, 0.2, 0.2};
};
