// Double-to-pixel conversion for the graph and its traces: truncation toward
// zero, as every pixel computation of the engine does, saturated so that a
// value far outside any device (or not a number) cannot overflow an int.
#pragma once

#include <cmath>

// trunc(v) for |v| up to a billion; larger values stop there, NaN gives 0.
inline int TruncToPixel(double v) {
  constexpr double kLimit = 1.0e9;
  if (std::isnan(v)) return 0;
  if (v > kLimit) return static_cast<int>(kLimit);
  if (v < -kLimit) return -static_cast<int>(kLimit);
  return static_cast<int>(v);
}
