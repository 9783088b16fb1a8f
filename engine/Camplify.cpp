/*
 * Keeps a sorted list of amplified x ranges without overlaps, edits it, looks up factors in it and
 * stores it in an archive. Add first clears its interval, then inserts the new range and merges
 * equal neighbours. Factor walks the list with the cursor m_nPlot, which edits and loading put
 * back to the first range. A caller with rising x calls BeginPlot once per pass, while FactorAt
 * restarts the walk for a single value.
 */
#include "engine/Camplify.h"

#include "engine/DrawnRectRecord.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(Camplify, CdrawnRect, VERSIONABLE_SCHEMA | 1)

Camplify::Camplify(const Camplify& other) : CdrawnRect(other), m_ranges(other.m_ranges) {}

void Camplify::Clear(double from, double to) {
  if (from == to) {
    std::erase_if(m_ranges, [x = from](const Range& r) { return r.start < x && x < r.end; });
    m_nPlot = 0;
    return;
  }
  for (size_t i = 0; i < m_ranges.size();) {
    Range& r = m_ranges[i];
    // This early exit relies on m_ranges being sorted by start.
    if (r.start >= to) break;  // nothing later can overlap
    if (r.end <= from) {
      ++i;
    } else if (r.start >= from) {
      if (r.end <= to) {
        m_ranges.erase(m_ranges.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        r.start = to;
        ++i;
      }
    } else if (r.end > to) {
      // Splits around the cleared part.  A range that ends exactly at `to`
      // loses that end with the rest of [from, to] (no zero-width leftover).
      Range before{r.factor, r.start, from};
      // Set before the insert, which may reallocate the vector and leave r dangling. Clearing 3..5
      // from 2..8 leaves 2..3 and 5..8, and i then steps over both.
      r.start = to;
      m_ranges.insert(m_ranges.begin() + static_cast<std::ptrdiff_t>(i), before);
      i += 2;
    } else {
      r.end = from;
      ++i;
    }
  }
  m_nPlot = 0;
}

void Camplify::Add(double factor, double from, double to) {
  Clear(from, to);
  auto at = m_ranges.begin();
  while (at != m_ranges.end() && at->start < from) ++at;
  m_ranges.insert(at, Range{factor, from, to});
  Tidy();
}

void Camplify::Tidy() {
  // The index stays put after a merge, so the grown range is also tested against its new
  // neighbour: 1..2, 2..4 and 4..6 with one factor end as 1..6.
  for (size_t i = 0; i + 1 < m_ranges.size();) {
    Range& r = m_ranges[i];
    const Range& next = m_ranges[i + 1];
    if (r.factor == next.factor && r.end == next.start) {
      r.end = next.end;
      m_ranges.erase(m_ranges.begin() + static_cast<std::ptrdiff_t>(i + 1));
    } else {
      ++i;
    }
  }
  m_nPlot = 0;
}

double Camplify::Factor(double x) {
  while (m_nPlot < m_ranges.size() && m_ranges[m_nPlot].end < x) ++m_nPlot;
  // Where two ranges touch, the earlier one wins, because the walk leaves a range only once x is
  // past its end.
  if (m_nPlot < m_ranges.size() && m_ranges[m_nPlot].start <= x) return m_ranges[m_nPlot].factor;
  return 1.0;
}

double FactorAt(Camplify* amplify, double x) {
  if (!amplify || !amplify->Filled()) return 1.0;
  amplify->BeginPlot();
  return amplify->Factor(x);
}

namespace {

// One stored range: 64 bytes, written field by field (little-endian).
constexpr UINT kReservedTail = 32;

void StoreRange(CArchive& ar, DWORD more, double factor, double start, double end) {
  const BYTE zeros[kReservedTail] = {};
  ar << more << DWORD{0} << factor << start << end;
  ar.Write(zeros, kReservedTail);
}

}  // namespace

void Camplify::Serialize(CArchive& ar) {
  SerializeDrawnRectRecord(ar);
  CdrawnRect::Serialize(ar);
  if (ar.IsStoring()) {
    // No count is stored. This byte covers the empty list, and otherwise the first field of each
    // record tells whether another follows.
    ar << BYTE{m_ranges.empty() ? BYTE{1} : BYTE{0}};
    for (size_t i = 0; i < m_ranges.size(); ++i) {
      const Range& r = m_ranges[i];
      StoreRange(ar, i + 1 < m_ranges.size() ? 1u : 0u, r.factor, r.start, r.end);
    }
    return;
  }
  BYTE empty = 0;
  ar >> empty;
  std::vector<Range> loaded;
  for (DWORD more = empty ? 0u : 1u; more != 0;) {
    DWORD reserved = 0;
    Range r{};
    BYTE tail[kReservedTail];
    ar >> more >> reserved >> r.factor >> r.start >> r.end;
    ar.Read(tail, kReservedTail);
    loaded.push_back(r);
  }
  // Replaced only after the last record, so a read that throws leaves the old ranges in place.
  m_ranges = std::move(loaded);
  m_nPlot = 0;
}
