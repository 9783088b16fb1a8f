/*
 * Collapses a run of neighbouring records into one pixel column, keeping the first and last record
 * and the extremes a stroke must span. The caller can continue with the record after the last one
 * merged.
 */
#include "engine/PeakColumns.h"

#include <algorithm>

#include "engine/Camplify.h"

namespace {

double Drawn(const _vx_data_peak* r, Camplify* amplifier) {
  return amplifier ? r->intensity * amplifier->Factor(r->position) : r->intensity;
}

}  // namespace

PeakColumn MergePeakColumn(const _vx_data_peak* r, const _vx_data_peak* stop, double xTo, bool strict, double xFrom,
                           double xScale, Camplify* amplifier) {
  PeakColumn c;
  c.first = c.last = c.top = r;
  c.px = PeakColumnOf(r->position, xFrom, xScale);
  c.firstValue = c.maxValue = c.minValue = Drawn(r, amplifier);
  for (const _vx_data_peak* next = r + 1; next < stop; ++next) {
    const bool inWindow = strict ? next->position < xTo : next->position <= xTo;
    // Stopping at the first misfit relies on records sorted by position.
    if (!inWindow || PeakColumnOf(next->position, xFrom, xScale) != c.px) break;
    c.last = next;
    const double v = Drawn(next, amplifier);
    // Strictly greater, so the earliest of equal maxima stays on top.
    if (v > c.maxValue) {
      c.maxValue = v;
      c.top = next;
    } else {
      c.minValue = std::min(c.minValue, v);
    }
  }
  return c;
}
