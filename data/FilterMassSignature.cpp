/*
 * Copies a filter's masses so that two filters can be compared later without the filters
 * themselves.
 */
#include "data/FilterMassSignature.h"

#include <cmath>

#include "platform/rawfile/CFilter.h"

namespace {

// Filter masses closer than this are the same precursor.
constexpr double kMassMatch = 0.5;

}  // namespace

FilterMassSignature::FilterMassSignature(const CFilter& filter) : m_nMasses(filter.NumMasses()) {
  for (int i = 0; i < m_nMasses; ++i) m_Masses.push_back(filter[i]);
}

bool FilterMassSignature::IsEqual(const FilterMassSignature& other) const {
  if (m_nMasses != other.m_nMasses) return false;
  // 500.0 matches 500.4 but not 500.5. The negated test also makes a NaN mass unequal.
  for (int i = 0; i < m_nMasses; ++i)
    if (!(std::fabs(m_Masses[static_cast<size_t>(i)] - other.m_Masses[static_cast<size_t>(i)]) < kMassMatch))
      return false;
  return true;
}
