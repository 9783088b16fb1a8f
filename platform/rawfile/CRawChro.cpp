/*
 * Keeps a chromatogram's points and combines two chromatograms scan by scan. Points arrive singly
 * or as a whole array, and the time lookup searches them by bisection, so they must stay in
 * ascending position. CalcChro changes the first trace in place, then records how many points hold
 * the result and what was combined.
 */
#include "platform/rawfile/CRawChro.h"

#include <algorithm>

CRawChro::CRawChro(ChroTraceTypes type, const CFilter* filter, double delay, int enabled,
                   const wchar_t* name)
    : m_type(type), m_filter(filter), m_delay(delay), m_enabled(enabled ? 1 : 0), m_name(name) {}

_mass_range CRawChro::MassRange(int i) const {
  if (i < 0 || i >= NumberMassRanges()) return _mass_range{0.0, 0.0};
  return m_ranges[i];
}

_mass_range CRawChro::MassRange2(int i) const {
  if (i < 0 || i >= NumberMassRanges2()) return _mass_range{0.0, 0.0};
  return m_ranges2[i];
}

const _vx_data_peak* CRawChro::GetReadings() const { return m_points.empty() ? nullptr : m_points.data(); }

const _vx_data_peak* CRawChro::GetReadings(double time, int* remaining) const {
  auto it = std::lower_bound(m_points.begin(), m_points.end(), time,
                             [](const _vx_data_peak& p, double t) { return p.position < t; });
  if (remaining) *remaining = static_cast<int>(m_points.end() - it);
  return it == m_points.end() ? nullptr : &*it;
}

// The points are copied before the array is deleted, and a count of 0 or less still deletes it.
// The combined count is only ever lowered here, to fit the new size.
void CRawChro::SetDataPeakPtr(_vx_data_peak* points, int count) {
  m_points.assign(points, points + (points && count > 0 ? count : 0));
  delete[] points;
  m_combined = std::min(m_combined, GetNumReadings());
}

void CRawChro::ClearReadings() {
  m_points.clear();
  m_scansRead = 0;
  m_combined = 0;
  m_operator = CHRO_OPERATOR_NONE;
  m_type2 = TRACE_NONE;
  m_ranges2.RemoveAll();
}

void CRawChro::SetCombination(int op, ChroTraceTypes type2, const CArray<_mass_range>& ranges2) {
  m_operator = op;
  m_type2 = type2;
  m_ranges2.Copy(ranges2);
}

int CalcChro(CRawChro* a, int op, const CRawChro* b, bool clipNegative) {
  if (!a || !b || (op != CHRO_OPERATOR_MINUS && op != CHRO_OPERATOR_PLUS)) return 0;
  const double sign = op == CHRO_OPERATOR_MINUS ? -1.0 : 1.0;
  _vx_data_peak* points = a->MutableReadings();
  const _vx_data_peak* other = b->GetReadings();
  const int count = a->GetNumReadings();
  const int otherCount = b->GetNumReadings();
  int j = 0;
  // j never moves back, so both traces need ascending scan numbers. With a = 10, 10, 10 at scans
  // 1, 2, 3 and b = 4, 12 at scans 1, 3, a clipped minus gives 6, 10, 0.
  for (int i = a->CombinedCount(); i < count; ++i) {
    while (j < otherCount && other[j].scanNumber < points[i].scanNumber) ++j;
    const double value = j < otherCount && other[j].scanNumber == points[i].scanNumber ? other[j].intensity : 0.0;
    points[i].intensity += sign * value;
    if (clipNegative && points[i].intensity < 0.0) points[i].intensity = 0.0;
  }
  a->MarkCombined();
  a->SetCombination(op, b->GetTraceType(), b->MassRanges());
  return 1;
}
