// Reading one scan's peaks and the distinct filters of a scan range.
#include <algorithm>

#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/RawFileStore.h"
#include "platform/rawfile/ReaderUse.h"

// Fills the scan segment by segment while checking it against its index record; a mismatch empties
// every segment, so the caller never gets part of a scan's peaks.
CRawScan* CVirtualData::GetScan(int scan) const {
  const _vx_scan_index* index = GetScanIndex(scan);
  if (!index) return nullptr;
  auto* result = new CRawScan(index->numSegments, this);
  result->SetScanIndex(*index);
  if (const CScanEvent* event = GetScanEvent(*index)) result->SetScanEvent(*event);
  if (!Store()) return result;

  const rawdb::ReaderUse use(Store()->User());
  rawdb::SegmentCursor cursor = Store()->SegmentsOfScan(Id(), scan);
  rawdb::SegmentView view;
  std::vector<_vx_data_peak> peaks;
  int segments = 0;
  size_t stored = 0;
  bool damaged = false;
  std::string why;
  while (cursor.Next(view)) {
    // Segments must arrive as 0, 1, 2 and so on: after 0, a segment 2 meets a count of 1 and is
    // refused. The second test keeps the number within the segments the scan was created with.
    if (view.segment != segments || segments >= index->numSegments) {
      damaged = true;
      why = "segment " + std::to_string(view.segment) + " out of order";
      break;
    }
    // Counted before reference peaks are dropped, because the total is compared with the index:
    // 100 stored peaks with 3 left out still count as 100.
    stored += view.count;
    peaks.clear();
    peaks.reserve(view.count);
    for (size_t i = 0; i < view.count; ++i) {
      const BYTE flags = view.Flags(i);
      if (!m_includeReference && (flags & kPeakReferenceOrLockMass)) continue;
      _vx_data_peak peak{};
      peak.position = view.Position(i);
      peak.intensity = view.Intensity(i);
      peak.scanNumber = scan;
      peak.flags = flags;
      peaks.push_back(peak);
    }
    result->SetReadings(peaks.data(), static_cast<int>(peaks.size()), segments);
    result->SetSegmentMassRange(view.low, view.high, segments);
    ++segments;
  }
  // The checks run from the most specific reason to the least, and the first one that applies
  // names the damage.
  if (!damaged && cursor.BadSegments() > 0) why = cursor.Damage();
  else if (!damaged && segments != index->numSegments) why = "segments missing";
  else if (!damaged && !cursor.Failed() && stored != static_cast<size_t>(index->numPeaks))
    why = "peak count disagrees with the segments";
  // A failed cursor counts as damage even when no reason text was found.
  damaged = damaged || cursor.Failed() || !why.empty();

  std::vector<LabelPeak> labels;
  if (!damaged && !Store()->ReadLabels(Id(), scan, labels)) {
    damaged = true;
    why = "label peaks";
  }
  if (damaged) {
    // Segments read before the damage was met are emptied too.
    for (int s = 0; s < result->GetNumSegments(); ++s) result->SetReadings(nullptr, 0, s);
    SetReadError("damaged peaks of scan " + std::to_string(scan) + (why.empty() ? "" : " (" + why + ")"));
    return result;
  }
  if (!m_includeReference)
    std::erase_if(labels, [](const LabelPeak& l) { return (l.flags & kLabelReference) != 0; });
  if (!labels.empty()) result->SetExtraScanInfo(std::make_unique<CExtraScanInfo>(std::move(labels)));
  return result;
}

// Collects filters through scan events, so a run with many scans but few events builds few
// filters.
std::vector<CFilter> CVirtualData::GetFilterList(int first, int last) const {
  std::vector<CFilter> filters;
  if (NumScanIndexes() == 0) return filters;
  // Plain clipping: unlike in GetChro, a last of -1 does not mean the run's last scan.
  first = std::max(first, m_header.firstScan);
  last = std::min(last, m_header.lastScan);
  if (first > last) return filters;
  std::vector<bool> seenEvent;
  for (int s = first; s <= last; ++s) {
    const _vx_scan_index* index = GetScanIndex(s);
    const CScanEvent* event = GetScanEvent(*index);
    if (!event) {
      if (filters.empty()) filters.emplace_back();
      continue;
    }
    // CVirtualMS returns no event for a negative number, so none reaches this cast from there.
    const size_t e = static_cast<size_t>(index->scanEvent);
    if (e >= seenEvent.size()) seenEvent.resize(e + 1, false);
    if (seenEvent[e]) continue;
    seenEvent[e] = true;
    CFilter filter(*event, *index, m_header.filterMassPrecision);
    // Different events can give equal filters, so the list itself is searched as well.
    if (std::find(filters.begin(), filters.end(), filter) == filters.end()) filters.push_back(filter);
  }
  return filters;
}
