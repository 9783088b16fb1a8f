// The scan, time and background ranges of a spectrum trace and its pans.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/CSpecData.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

// Two background times closer than this are one time.
constexpr double kSameTime = 0.000001;
// Times of missing neighbours when the nearer one is chosen.
constexpr double kNoNextTime = 100000000.0;
constexpr double kNoPreviousTime = 0.0;

}  // namespace

// Leaves the end before the start, a span no real time range has. Calls that set scans directly
// use this so that no outdated times remain.
void CSpecData::ClearTimeRange() {
  m_dTimeRangeStart = 0.0;
  m_dTimeRangeEnd = -1.0;
}

// Returns 1 only when the stored scan numbers change. A change of the two file flags alone is
// stored and marks data stale, yet returns 0.
int CSpecData::SetScanRange(int first, int last, int fromFileStart, int fromFileEnd) {
  const bool differs = first != m_nFirstScan || last != m_nLastScan || fromFileStart != m_bFromFileStart ||
                       fromFileEnd != m_bFromFileEnd;
  // The comparison uses the requested numbers, before clipping. If a request for 1-9999 is stored
  // as 1-500, repeating it differs again and marks data stale, though the result is 0. A
  // background change still pending also gets past the next test.
  m_bBkgStale = m_bBkgStale || differs;
  if (!m_bBkgStale) return 0;
  ClearTimeRange();
  m_bRefinedStale = true;
  // Without a stream the range cannot be clipped, so the old scans and flags stay, but the stale
  // marks are already set.
  if (!GetVirtualData()) return 0;
  m_bFromFileStart = fromFileStart;
  m_bFromFileEnd = fromFileEnd;
  // The flags replace the given ends with the extremes of a file, and the clipping that follows
  // brings them back to real scans.
  if (fromFileStart) first = 0;
  if (fromFileEnd) last = kLastScanOfFile;
  ClipScanRangeToFiles(first, last);
  if (first == m_nFirstScan && last == m_nLastScan) return 0;
  m_nFirstScan = first;
  m_nLastScan = last;
  return 1;
}

void CSpecData::GetScanRange(int& first, int& last) const {
  first = m_nFirstScan;
  last = m_nLastScan;
}

int CSpecData::SetTimeRangeAtOffset(double start, double end, double offset, int fromFileStart,
                                    int fromFileEnd) {
  int changed = 0;
  // A start of -1.0 means that no scans are to be looked up: the scan range stays and just the
  // times are stored.
  const CVirtualData* stream = start == -1.0 ? nullptr : GetVirtualData();
  if (stream)
    changed = SetScanRange(stream->FindScanPosition(start - offset), stream->FindScanPosition(end - offset),
                           fromFileStart, fromFileEnd);
  // These must be stored after SetScanRange, which clears them. They keep the offset: a start of
  // 5.0 with an offset of 0.5 searches at 4.5 but stores 5.0.
  m_dTimeRangeStart = start;
  m_dTimeRangeEnd = end;
  return changed;
}

int CSpecData::SetTimeRange(double start, double end, int fromFileStart, int fromFileEnd) {
  return SetTimeRangeAtOffset(start, end, 0.0, fromFileStart, fromFileEnd);
}

int CSpecData::SetTimeRange(double start, double end, double offset, int fromFileStart, int fromFileEnd) {
  m_dTimeOffset = offset;
  return SetTimeRangeAtOffset(start, end, offset, fromFileStart, fromFileEnd);
}

void CSpecData::GetTimeRange(double* start, double* end, int* fromFileStart, int* fromFileEnd) const {
  // The times are derived from the current scans, not from the stored time range, so they remain
  // usable after a pan has cleared it. Null pointers are skipped.
  if (start) *start = TimeOfScan(m_nFirstScan, 1);
  if (end) *end = TimeOfScan(m_nLastScan, 1);
  if (fromFileStart) *fromFileStart = m_bFromFileStart;
  if (fromFileEnd) *fromFileEnd = m_bFromFileEnd;
}

// Outside the run, a nonzero which gives the run's start time and zero its end time. Without a
// stream the result is 1.0.
double CSpecData::TimeOfScan(int scan, int which) const {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return 1.0;
  const runheader& header = stream->RunHeader();
  if (scan >= header.firstScan && scan <= header.lastScan) return stream->StartTime(scan);
  return which ? header.startTime : header.endTime;
}

// Background ranges.

void CSpecData::EnableBkgRange(BkgRange& range, int enable) {
  // Setting the same state again must not mark the background stale.
  if (range.on == enable) return;
  range.on = enable;
  m_bBkgStale = true;
}

void CSpecData::EnableBkgRange1(int enable) { EnableBkgRange(m_Bkg1, enable); }
void CSpecData::EnableBkgRange2(int enable) { EnableBkgRange(m_Bkg2, enable); }
void CSpecData::SetBkgRange1(double start, double end) { SetBkgRange(m_Bkg1, start, end); }
void CSpecData::SetBkgRange2(double start, double end) { SetBkgRange(m_Bkg2, start, end); }

void CSpecData::SetBkgRange(BkgRange& range, double start, double end) {
  range.startTime = start;
  range.endTime = end;
  const CVirtualData* stream = GetVirtualData();
  if (!stream) {
    // The times above are kept, but with no stream to search, both scans become 1 and nothing is
    // marked stale.
    range.first = range.last = 1;
    return;
  }
  const int a = stream->FindScanPosition(start);
  const int b = stream->FindScanPosition(end);
  if (a == range.first && b == range.last) return;
  // A real span, or a trace without a filter, takes the scans as found. A single time with a
  // filter moves to the nearest scan that passes; if none does, the old scans stay.
  if (std::fabs(start - end) >= kSameTime || m_FilterText.IsEmpty()) {
    range.first = a;
    range.last = b;
  } else {
    int scan = a;
    if (NearestPassingBkgScan(*stream, start, scan)) range.first = range.last = scan;
  }
  m_bBkgStale = true;
}

// On entry scan is the position to search from, and it is kept if it passes. It changes only when
// true is returned. The filter is parsed into a local, so this const method does not depend on
// m_Filter.
bool CSpecData::NearestPassingBkgScan(const CVirtualData& stream, double time, int& scan) const {
  CFilter filter;
  StrToFilter(m_FilterText, &filter);
  if (stream.CountScans(&filter, scan, scan) == 1) return true;
  const int next = stream.GetNextScanIndex(scan, &filter);
  const int previous = stream.GetPrevScanIndex(scan, &filter);
  // With time 5.0, a next scan at 5.3 and a previous one at 4.8, the distances are 0.3 and 0.2, so
  // the previous scan wins. It also wins a tie.
  const double nextTime = next != -1 ? stream.StartTime(next) : kNoNextTime;
  const double previousTime = previous != -1 ? stream.StartTime(previous) : kNoPreviousTime;
  // A missing previous scan leaves the next one, however far it is.
  if (next != -1 && (previous == -1 || nextTime - time < time - previousTime)) {
    scan = next;
    return true;
  }
  if (previous == -1) return false;
  scan = previous;
  return true;
}

// Choosing region 1 switches region 2 off, while region 2 leaves region 1 alone. To subtract both,
// region 1 must therefore be set first.
int CSpecData::SubtractReg(int which, double start, double end) {
  if (which == 1) {
    SetBkgRange1(start, end);
    EnableBkgRange1(1);
    EnableBkgRange2(0);
    return 1;
  }
  if (which == 2) {
    SetBkgRange2(start, end);
    EnableBkgRange2(1);
    return 1;
  }
  return 0;
}

int CSpecData::ClearSubtract(int which) {
  BkgRange* range = which == 1 ? &m_Bkg1 : which == 2 ? &m_Bkg2 : nullptr;
  // Returns 0 when the region is unknown or already off. Clearing only switches the range off; its
  // scans and times stay.
  if (!range || !range->on) return 0;
  EnableBkgRange(*range, 0);
  return 1;
}

int CSpecData::GetSubtractSettings(CrawDisplay::SubtractSettings* settings) const {
  if (!settings) return 1;
  settings->useRegion1 = m_Bkg1.on;
  settings->useRegion2 = m_Bkg2.on;
  // A region that is off reports 0.0 for both times, whereas GetBkgRangeScanTimes reports its
  // scans regardless.
  settings->region1Start = m_Bkg1.on ? TimeOfScan(m_Bkg1.first, 1) : 0.0;
  settings->region1End = m_Bkg1.on ? TimeOfScan(m_Bkg1.last, 1) : 0.0;
  settings->region2Start = m_Bkg2.on ? TimeOfScan(m_Bkg2.first, 1) : 0.0;
  settings->region2End = m_Bkg2.on ? TimeOfScan(m_Bkg2.last, 1) : 0.0;
  return 1;
}

void CSpecData::GetBkgRangeScanTimes(int which, double* start, double* end) const {
  const BkgRange& range = which == 2 ? m_Bkg2 : m_Bkg1;
  if (start) *start = TimeOfScan(range.first, 1);
  if (end) *end = TimeOfScan(range.last, 1);
}

// Pans: they move the range directly, marking nothing stale.

int CSpecData::PanAbove() {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return 0;
  // Cleared before the limits are tested, so even a pan that cannot move drops the stored times.
  ClearTimeRange();
  const int runLast = stream->RunHeader().lastScan;
  if (m_nLastScan >= runLast) return 0;
  // The filter must be parsed before either way of panning uses m_Filter. If no lowest or highest
  // scan read is recorded, the pan goes by scan numbers, otherwise by the count of passing scans.
  ParseFilter();
  if (m_RangeList.GetLowestScanIndexRead() == -1 || m_RangeList.GetHighestScanIndexRead() == -1)
    return PanAboveByScans(*stream, runLast);
  return PanAboveByCount(*stream, runLast);
}

int CSpecData::PanAboveByScans(const CVirtualData& stream, int runLast) {
  const int next = stream.GetNextScanIndex(m_nFirstScan, &m_Filter);
  if (next == -1 || stream.GetNextScanIndex(m_nLastScan, &m_Filter) == -1) return 0;
  const int64_t width = int64_t{m_nLastScan} - m_nFirstScan;  // from 0 to kLastScanOfFile, say
  m_nFirstScan = next;
  // Keeps the width but stops at the end of the run: 10-14 with 13 as the next passing scan and 15
  // as the last gives 13-15. The sum is formed in 64 bits because it could overflow an int.
  m_nLastScan = static_cast<int>(std::min<int64_t>(next + width, runLast));
  return 1;
}

// Keeps the number of passing scans, not the width. If 10, 14 and 18 were read and 22 passes next,
// the new range starts at 14 and grows until it again holds three, giving 14-22.
int CSpecData::PanAboveByCount(const CVirtualData& stream, int runLast) {
  const int lowest = m_RangeList.GetLowestScanIndexRead();
  const int count = stream.CountScans(&m_Filter, lowest, m_RangeList.GetHighestScanIndexRead());
  const int next = stream.GetNextScanIndex(lowest, &m_Filter);
  if (next == -1) return 0;
  int end = next;
  while (stream.CountScans(&m_Filter, next, end) != count) {
    // Running out of scans returns before anything is assigned, so the range stays as it was.
    if (++end > runLast) return 0;
  }
  m_nFirstScan = next;
  m_nLastScan = end;
  return 1;
}

int CSpecData::PanBelow() {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return 0;
  ClearTimeRange();
  const runheader& header = stream->RunHeader();
  if (m_nFirstScan <= header.firstScan) return 0;
  ParseFilter();
  if (m_RangeList.GetLowestScanIndexRead() == -1 || m_RangeList.GetHighestScanIndexRead() == -1)
    return PanBelowByScans(*stream, header.lastScan);
  return PanBelowByCount(*stream, header.firstScan);
}

int CSpecData::PanBelowByScans(const CVirtualData& stream, int runLast) {
  const int previous = stream.GetPrevScanIndex(m_nFirstScan, &m_Filter);
  if (previous == -1 || stream.GetPrevScanIndex(m_nLastScan, &m_Filter) == -1) return 0;
  const int64_t width = int64_t{m_nLastScan} - m_nFirstScan;  // from 0 to kLastScanOfFile, say
  // The previous passing scan needs no lower limit, but the last scan may lie beyond the run and
  // is still clipped to it.
  m_nFirstScan = previous;
  m_nLastScan = static_cast<int>(std::min<int64_t>(previous + width, runLast));
  return 1;
}

// Mirrors PanAboveByCount from the upper end: with 6, 10, 14 and 18 passing and 10-18 read, the
// end becomes 14 and the start moves down to 6.
int CSpecData::PanBelowByCount(const CVirtualData& stream, int runFirst) {
  const int highest = m_RangeList.GetHighestScanIndexRead();
  const int count = stream.CountScans(&m_Filter, m_RangeList.GetLowestScanIndexRead(), highest);
  const int end = stream.GetPrevScanIndex(highest, &m_Filter);
  if (end == -1) return 0;
  int start = end;
  while (stream.CountScans(&m_Filter, start, end) != count) {
    if (--start < runFirst) return 0;
  }
  m_nFirstScan = start;
  m_nLastScan = end;
  return 1;
}
