// Reading a scan list: full reads, moved ranges, and the narrowing of the
// scans to one filter, data kind and segment layout.
#include "data/CspecList.h"

#include <algorithm>

#include "data/FilterMassSignature.h"
#include "data/SegmentRangeSignature.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/ScanKinds.h"
#include "platform/rawfile/TraceTypes.h"
#include "platform/win32/MemoryStatus.h"

namespace {

// Below this much free address space (in units of 1,024,000 bytes) the list
// reads no further scan.
constexpr ULONGLONG kLowMemoryUnit = 1024000;
constexpr ULONGLONG kLowMemoryUnits = 100;
// Precursor tolerance of the filter test for instruments other than the
// MRX Helix family.
constexpr double kFilterTestTolerance = 0.4;

bool IsMemoryLow() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  GlobalMemoryStatusEx(&status);
  // Integer division: 102,399,999 free bytes give 99 and count as low, 102,400,000 give 100 and do
  // not.
  return status.ullAvailVirtual / kLowMemoryUnit < kLowMemoryUnits;
}

int ScanNumberOf(const CRawScan& scan) {
  const _vx_scan_index* index = scan.GetScanIndex();
  return index ? index->scanNumber : -1;
}

int PacketOf(const CRawScan& scan) {
  const _vx_scan_index* index = scan.GetScanIndex();
  return index ? index->packetType : -1;
}

double TicOf(const CRawScan& scan) {
  const _vx_scan_index* index = scan.GetScanIndex();
  return index ? index->tic : 0.0;
}

// Compares by value, since the list keeps its own copy of the caller's filter. Two nulls are
// equal; a null and a filter differ.
bool SameFilters(const CFilter* a, const CFilter* b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

}  // namespace

bool CspecList::PassesFilter(const CVirtualMS& ms, int s) const {
  const _vx_scan_index* index = ms.GetScanIndex(s);
  if (!index) return false;
  const CScanEvent* event = ms.GetScanEvent(*index);
  // The tolerance is set on a copy because SetScanRange compares the stored filter with the next
  // request; changing it could make an equal filter look different and force a full read.
  CFilter filter(*m_pFilter);
  if (IsMRXHelixFile(ms.GetInstID()))
    filter.FilterMassPrecision(ms.RunHeader().filterMassPrecision);
  else
    filter.SetMassTolerance(kFilterTestTolerance);
  const CRawScan test(&ms);
  return test.TestScan(filter, *index, &ms, event ? *event : CScanEvent()) != 0;
}

CRawScan* CspecList::ReadScan(const CVirtualData& stream, int s, bool& stop) const {
  const bool ms = m_DeviceType == MS_DEVICE;
  // The filter is tested before the memory check and the read, so a rejected scan is not loaded. A
  // null result with stop unset means skip this scan; with stop set the caller must end its loop.
  if (ms && m_pFilter && !PassesFilter(static_cast<const CVirtualMS&>(stream), s)) return nullptr;
  if (ms) stream.SetIncludeReference(m_bIncludeReference);
  if (IsMemoryLow()) {
    stop = true;
    return nullptr;
  }
  return stream.GetScan(s);
}

void CspecList::ReadData(int first, int last, std::unique_ptr<CFilter> filter, int includeReference) {
  // The caller's same-type request outlives the read, so that a later
  // request without it brings the scans it removes back.
  const int forced = m_bCallerForcedSameType;
  Clear();
  m_bCallerForcedSameType = forced;
  m_pFilter = std::move(filter);
  m_bIncludeReference = includeReference;
  m_nFirstScan = first;
  m_nLastScan = last;
  // An inverted range holds no scan.
  const CVirtualData* stream = first <= last ? GetVirtualData() : nullptr;
  if (!stream) return;
  const bool ms = m_DeviceType == MS_DEVICE;
  if (ms) stream = m_pRawfile->GetVirtualMS();
  if (!stream || first < stream->RunHeader().firstScan || last > stream->RunHeader().lastScan) return;
  const bool filtered = ms && m_pFilter;
  m_Scans.reserve(static_cast<size_t>(last - first + 1));
  for (int s = first; s <= last; ++s) {
    bool stop = false;
    CRawScan* scan = ReadScan(*stream, s, stop);
    if (stop) {
      // Scans read before memory ran low are kept. Without a filter, a range of 10 to 20 stopped
      // at 15 leaves 10 to 14 as the read range.
      m_nHighestRead = s - 1;
      if (!filtered && !m_Scans.empty()) m_nLowestRead = first;
      return;
    }
    if (!scan) continue;
    m_Scans.push_back(scan);
    if (!filtered) continue;
    m_nHighestRead = s;
    if (m_nLowestRead == -1) m_nLowestRead = s;
  }
  // With a filter the read range was tracked from the scans that passed; without one it is the
  // range asked for.
  if (filtered) return;
  m_nLowestRead = first;
  m_nHighestRead = last;
}

// Walks the new range and the old scans together, both ascending, moving scans already held and
// reading the gaps. Going from 10..20 to 15..25 moves 15 to 20, reads 21 to 25 and deletes 10 to
// 14. With a filter, a number missing from the old scans is tested again, and a repeated rejection
// counts as no change.
bool CspecList::MoveRange(int first, int last) {
  std::vector<CRawScan*> old;
  old.swap(m_Scans);
  m_nFirstScan = first;
  m_nLastScan = last;
  m_nLowestRead = -1;
  m_nHighestRead = -1;
  bool changed = false;
  const CVirtualData* stream = GetVirtualData();
  if (stream && m_DeviceType == MS_DEVICE) stream = m_pRawfile->GetVirtualMS();
  // Only scans of the run (or, without a stream, those held) can be placed:
  // a range reaching far past the run, as ranges kept as given can, walks
  // no further.  An inverted range places none.
  int from = first, to = last;
  if (stream) {
    from = std::max(from, stream->RunHeader().firstScan);
    to = std::min(to, stream->RunHeader().lastScan);
  } else if (!old.empty()) {
    from = std::max(from, ScanNumberOf(*old.front()));
    to = std::min(to, ScanNumberOf(*old.back()));
  }
  if (from <= to) m_Scans.reserve(static_cast<size_t>(static_cast<long long>(to) - from + 1));
  size_t next = 0;  // the old scans are in ascending order
  for (int s = from; s <= to; ++s) {
    while (next < old.size() && ScanNumberOf(*old[next]) < s) ++next;
    CRawScan* scan = nullptr;
    if (next < old.size() && ScanNumberOf(*old[next]) == s) {
      scan = old[next];
      // The emptied slot passes ownership to m_Scans, so the final loop does not delete a moved
      // scan.
      old[next++] = nullptr;
    } else if (stream) {
      bool stop = false;
      scan = ReadScan(*stream, s, stop);
      if (stop) break;
      if (scan) changed = true;
    }
    if (!scan) continue;
    m_Scans.push_back(scan);
    m_nHighestRead = s;
    if (m_nLowestRead == -1) m_nLowestRead = s;
  }
  // The old vector keeps its size because moved slots are nulled, not erased. If nothing was read
  // the new scans are a subset of the old, so an equal count proves the same set.
  if (m_Scans.size() != old.size()) changed = true;
  for (CRawScan* scan : old) delete scan;  // those not moved
  return changed;
}

// Works in stages: a full read for a changed filter or a dropped same-type request, else a move or
// full read for a changed range, then a fresh read of scans processed in place, and last the
// narrowing by mode. The fullRead flag keeps the range stage from repeating a read.
int CspecList::SetScanRange(int first, int last, CFilter* filter, int, int mode, const CRawScan* reference,
                            int includeReference) {
  if (!m_pRawfile) return 0;
  bool changed = false;
  bool fullRead = false;
  const auto fullReadWith = [&](std::unique_ptr<CFilter> copy, int include) {
    ReadData(first, last, std::move(copy), include);
    m_bModifiedInPlace = 0;
    fullRead = true;
  };
  const auto copyOf = [](const CFilter* f) { return f ? std::make_unique<CFilter>(*f) : nullptr; };
  if (!SameFilters(m_pFilter.get(), filter)) {
    fullReadWith(copyOf(filter), includeReference);
    changed = true;
  }
  // Scans an earlier same-type selection removed come back.
  if (!fullRead && m_bCallerForcedSameType && !(mode & kSameType)) {
    fullReadWith(copyOf(filter), includeReference);
    changed = true;
  }
  m_bCallerForcedSameType = (mode & kSameType) ? 1 : 0;
  const bool unchanged = first == m_nFirstScan && last == m_nLastScan && includeReference == m_bIncludeReference;
  if (!fullRead && !unchanged) {
    // Both ends count: an earlier request of 10 to 20 overlaps 20 to 30 but not 21 to 30.
    const bool overlaps = m_nLastScan >= first && m_nFirstScan <= last;
    // Held scans are reused only while they still match a fresh read, so a different reference
    // setting or processing in place leads to a full read.
    if (overlaps && !m_Scans.empty() && includeReference == m_bIncludeReference && !m_bModifiedInPlace) {
      changed = MoveRange(first, last) || changed;
    } else {
      fullReadWith(copyOf(filter), includeReference);
      changed = true;
    }
  }
  // Scans changed in place are read again; that is no change of the set.
  if (!changed && m_bModifiedInPlace) fullReadWith(CopyOfFilter(), 0);
  // The filter masses are narrowed first, so the kind and layout below are chosen among the scans
  // left.
  if ((mode & kSameFilterMasses) && !m_Scans.empty() && KeepFilterMassesOfTheMostIntense()) {
    changed = true;
    m_bModifiedInPlace = 0;
  }
  if ((mode & kSameType) && KeepOneTypeAndLayout(reference)) changed = true;
  return changed ? 1 : 0;
}

bool CspecList::KeepFilterMassesOfTheMostIntense() {
  size_t top = 0;
  for (size_t i = 1; i < m_Scans.size(); ++i)
    if (TicOf(*m_Scans[i]) > TicOf(*m_Scans[top])) top = i;
  // The signature is taken before the first deletion. On equal TICs the earliest scan sets it.
  const FilterMassSignature wanted(m_Scans[top]->GetFilter());
  bool deleted = false;
  for (size_t i = 0; i < m_Scans.size(); ++i) {
    if (FilterMassSignature(m_Scans[i]->GetFilter()).IsEqual(wanted)) continue;
    DeleteScan(i);
    deleted = true;
  }
  CompressScanList();
  return deleted;
}

bool CspecList::KeepOneTypeAndLayout(const CRawScan* reference) {
  if (m_Scans.empty() || (m_Scans.size() == 1 && !reference)) {
    m_bAllScansSameType = 1;
    return false;
  }
  int profile = 0, centroid = 0;
  for (const CRawScan* scan : m_Scans) {
    if (IsProfileScan(PacketOf(*scan))) ++profile;
    if (IsCentroidScan(PacketOf(*scan))) ++centroid;
  }
  m_bAllScansSameType = profile == 0 || centroid == 0 ? 1 : 0;
  bool changed = false;
  if (!reference && profile && centroid) {
    // The more numerous kind stays; on a tie the profile scans go.
    if (centroid < profile)
      RemoveCentroidScans();
    else
      RemoveProfileScans();
    changed = true;
  } else if (reference) {
    // The reference decides regardless of the counts, so this can empty the list.
    if (IsProfileScan(PacketOf(*reference)) && centroid) {
      RemoveCentroidScans();
      changed = true;
    } else if (IsCentroidScan(PacketOf(*reference)) && profile) {
      RemoveProfileScans();
      changed = true;
    }
  }
  m_bAllScansSameType = 1;
  if (m_Scans.empty()) {
    m_bModifiedInPlace = 0;
    return changed;
  }
  if (reference ? KeepTheKindOfScanOf(*reference) : KeepTheLargestLayout()) changed = true;
  m_bModifiedInPlace = 0;
  return changed;
}

// Groups the scans by segment layout and keeps the largest group. Layouts A, B, B, A, B give
// groupOf 0, 1, 1, 0, 1, so scans 0 and 3 are deleted. On a tie the layout met first stays.
bool CspecList::KeepTheLargestLayout() {
  std::vector<SegmentRangeSignature> groups;
  std::vector<size_t> groupOf;
  for (const CRawScan* scan : m_Scans) {
    const SegmentRangeSignature signature(*scan);
    size_t g = 0;
    while (g < groups.size() && !groups[g].IsEqual(signature)) ++g;
    if (g == groups.size())
      groups.push_back(signature);
    else
      ++groups[g].m_nShared;
    groupOf.push_back(g);
  }
  if (groups.size() == 1) return false;
  size_t largest = 0;
  for (size_t g = 1; g < groups.size(); ++g)
    if (groups[g].m_nShared > groups[largest].m_nShared) largest = g;
  for (size_t i = 0; i < m_Scans.size(); ++i)
    if (groupOf[i] != largest) DeleteScan(i);
  CompressScanList();
  return true;
}

// Scan mode and MS order must both match; if no scan matches, the list ends up empty.
bool CspecList::KeepTheKindOfScanOf(const CRawScan& reference) {
  const CFilter wanted = reference.GetFilter();
  bool deleted = false;
  for (size_t i = 0; i < m_Scans.size(); ++i) {
    const CFilter filter = m_Scans[i]->GetFilter();
    if (filter.GetScanMode() == wanted.GetScanMode() && filter.GetMSOrder() == wanted.GetMSOrder()) continue;
    DeleteScan(i);
    deleted = true;
  }
  CompressScanList();
  return deleted;
}

const _vx_data_peak* CspecList::GetPeaks(int scan, int* count, _vx_scan_index* index) const {
  if (scan < m_nFirstScan || scan > m_nLastScan) return nullptr;
  for (const CRawScan* held : m_Scans) {
    if (ScanNumberOf(*held) != scan) continue;
    if (count) *count = held->GetNumPeaks(0);
    if (index) *index = *held->GetScanIndex();
    return held->GetPeaks(0);
  }
  return nullptr;
}

// Leaves a null in place so that the indexes of a running loop stay valid. CompressScanList must
// follow before the scans are used again.
void CspecList::DeleteScan(size_t i) {
  delete m_Scans[i];
  m_Scans[i] = nullptr;
}

// Erasing keeps the order, so front and back give the new read range. The requested range is left
// alone, so repeating the same request counts as unchanged.
void CspecList::CompressScanList() {
  std::erase(m_Scans, nullptr);
  if (m_Scans.empty()) {
    m_Scans.shrink_to_fit();
    m_nLowestRead = -1;
    m_nHighestRead = -1;
    return;
  }
  m_nLowestRead = ScanNumberOf(*m_Scans.front());
  m_nHighestRead = ScanNumberOf(*m_Scans.back());
}

// Tests for profile rather than for not centroid, so a packet type that answers to neither test
// survives both removals.
void CspecList::RemoveProfileScans() {
  for (size_t i = 0; i < m_Scans.size(); ++i)
    if (IsProfileScan(m_Scans[i]->GetScanIndex()->packetType)) DeleteScan(i);
  CompressScanList();
}

void CspecList::RemoveCentroidScans() {
  for (size_t i = 0; i < m_Scans.size(); ++i)
    if (IsCentroidScan(m_Scans[i]->GetScanIndex()->packetType)) DeleteScan(i);
  CompressScanList();
}
