/*
 * Range-checks access to the acquisition settings of a scan and keeps precursor entries beyond the
 * current MS order at zero, since equality compares the whole array.
 */
#include "platform/rawfile/CScanEvent.h"

#include <algorithm>

double CScanEvent::PrecursorMass(int reaction) const {
  if (reaction < 0 || reaction >= NumReactions()) return 0.0;
  return m_precursors[reaction];
}

_mass_range CScanEvent::MassRange(int i) const {
  if (i < 0 || i >= NumMassRanges()) return _mass_range{0.0, 0.0};
  return m_massRanges[static_cast<size_t>(i)];
}

void CScanEvent::SetMSOrder(int order) {
  m_msOrder = std::clamp(order, 1, kMaxMSOrder);
  // Going from order 4 to 2 leaves one reaction, so entries 1 and up are cleared. Raising the
  // order again then shows 0.0, not the old masses.
  for (int i = NumReactions(); i < kMaxPrecursors; ++i) m_precursors[i] = 0.0;
}

void CScanEvent::SetPrecursorMass(int reaction, double mass) {
  if (reaction < 0 || reaction >= NumReactions()) return;
  m_precursors[reaction] = mass;
}

bool operator==(const CScanEvent& a, const CScanEvent& b) {
  return a.m_polarity == b.m_polarity && a.m_msOrder == b.m_msOrder &&
         a.m_scanMode == b.m_scanMode && a.m_dataKind == b.m_dataKind &&
         std::equal(a.m_precursors, a.m_precursors + kMaxPrecursors, b.m_precursors) &&
         a.m_massRanges == b.m_massRanges;
}
