/*
 * Finds the index nearest to an x value by bisection, and builds an index window for an x range by
 * starting from the nearest index to each end and stepping inwards. Both depend on DataAt not
 * decreasing between m_nLow and m_nHigh.
 */
#include "engine/CindexToData.h"

#include <algorithm>

void CindexToData::DataRange(int first, int count, double* values) const {
  for (int k = 0; k < count; ++k) values[k] = DataAt(first + k);
}

int CindexToData::Search(double x) const {
  if (m_nHigh < m_nLow) return m_nLow;
  if (DataAt(m_nLow) >= x) return m_nLow;
  if (DataAt(m_nHigh) < x) return m_nHigh;
  int low = m_nLow, high = m_nHigh;
  // DataAt(low) < x <= DataAt(high) holds throughout.
  while (high > low + 1) {
    const int mid = low + (high - low) / 2;
    if (DataAt(mid) < x)
      low = mid;
    else
      high = mid;
  }
  return DataAt(high) - x > x - DataAt(low) ? low : high;
}

int CindexToData::RangeToIndex(double x0, double x1, int* first, int* last) const {
  if (m_nHigh < m_nLow) {
    *first = m_nLow;
    *last = m_nLow - 1;
    return 1;
  }
  int f = std::max(m_nLow, Search(x0));
  if (DataAt(f) < x0) ++f;
  f = std::min(f, m_nHigh);
  int l = std::max(f, Search(x1));
  // For values 1, 2, 3 at indices 0 to 2 and the range 2.2 to 2.4, f is 2 and l steps back to 1,
  // which reports an empty window.
  if (DataAt(l) > x1) --l;
  l = std::min(l, m_nHigh);
  *first = f;
  *last = l;
  return l < f ? 1 : 0;
}
