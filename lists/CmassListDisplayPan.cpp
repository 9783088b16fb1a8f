// CmassListDisplay::PanAbove and PanBelow: the scan range steps to the next
// (previous) passing scan while holding as many passing scans as before.
#include <algorithm>
#include <cstdint>

#include "lists/CmassListDisplay.h"
#include "platform/rawfile/CRawfile.h"

int CmassListDisplay::PanAbove() { return PanScans(1); }

int CmassListDisplay::PanBelow() { return PanScans(-1); }

int CmassListDisplay::PanScans(int step) {
  CRawfile* file = m_DataObj.Rawfile();
  if (file == nullptr) return 0;
  const runheader header = *Header();
  const bool up = step > 0;
  if (up ? m_nReqLastScan >= header.lastScan : m_nReqFirstScan <= header.firstScan) return 0;
  StrToFilter(m_sFilterText, &m_Filter);
  const int n = file->CountScans(&m_Filter, m_nReqFirstScan, m_nReqLastScan);
  auto neighbour = [&](int scan) {
    return up ? file->GetNextScanIndex(scan, &m_Filter) : file->GetPrevScanIndex(scan, &m_Filter);
  };

  if (m_nReqFirstScan == -1 || m_nReqLastScan == -1) {
    const int first = neighbour(m_nReqFirstScan);
    const int last = neighbour(m_nReqLastScan);
    if (first < 0 || last < 0) return 0;
    const int64_t width = int64_t{m_nReqLastScan} - m_nReqFirstScan;
    m_nReqFirstScan = first;
    m_nReqLastScan = static_cast<int>(std::min<int64_t>(first + width, header.lastScan));
    m_bDataValid = 0;
    return 1;
  }

  // From the next passing scan after the first (the previous one before the
  // last), the nearest other end that covers n passing scans.
  const int anchor = neighbour(up ? m_nReqFirstScan : m_nReqLastScan);
  if (anchor < 0) return 0;
  int covered = 0;
  int end = anchor;
  for (;; end += step) {
    if (up ? end > header.lastScan : end < header.firstScan) return 0;  // ran off the file
    covered += file->CountScans(&m_Filter, end, end);
    if (covered == n) break;
  }
  m_nReqFirstScan = up ? anchor : end;
  m_nReqLastScan = up ? end : anchor;
  m_bDataValid = 0;
  return 1;
}
