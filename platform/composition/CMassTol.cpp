/*
 * Converts a tolerance to amu for the search, and a deviation in amu back to the tolerance's unit.
 */
#include "platform/composition/CMassTol.h"

#include <cmath>

double CMassTol::ToAmu(double mass) const {
  if (!std::isfinite(m_value) || !std::isfinite(mass)) return -1.0;
  switch (m_unit) {
    case kMassUnitAmu: return m_value;
    case kMassUnitMmu: return m_value / 1000.0;
    // 5 ppm at mass 400 gives 0.002 amu.
    case kMassUnitPpm: return m_value * std::fabs(mass) / 1.0e6;
    default: return -1.0;
  }
}

double CMassTol::FromAmu(double delta, double mass) const {
  switch (m_unit) {
    case kMassUnitMmu: return delta * 1000.0;
    case kMassUnitPpm: return mass != 0.0 ? delta * 1.0e6 / mass : 0.0;
    default: return delta;
  }
}
