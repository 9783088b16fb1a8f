/*
 * Moves both ends of a range by one signed step, so the width is kept.
 */
#include "charts/MapRangePan.h"

namespace {

constexpr double kPanFraction = 10.0;

// Moves the range by d; 0 when d is 0.
int Shift(double& low, double& high, double d) {
  if (d == 0.0) return 0;
  low += d;
  high += d;
  return 1;
}

}  // namespace

int PanRangeUp(double& low, double& high, double limit) {
  const double step = (high - low) / kPanFraction;
  // With 100 .. 200 and limit 205 the step of 10 would reach 210, so the range moves by 5 to 105
  // .. 205.
  return Shift(low, high, high + step <= limit ? step : limit - high);
}

int PanRangeDown(double& low, double& high, double limit) {
  const double step = (high - low) / kPanFraction;
  return Shift(low, high, low - step >= limit ? -step : limit - low);
}
