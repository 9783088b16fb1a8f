/*
 * Shows the filters found in a scan range and turns range commands into new scan ranges. The
 * commands change m_nFirstScan and m_nLastScan and clear m_bReportBuilt; they do not touch the
 * table. The next Draw sees the cleared flag, reads the filters with Update, turns them into rows
 * with Create, and then writes the heading and draws. Expanding and zooming work on times: they
 * move the two times until the file maps them to other scans, then hand them to SetTimeRange.
 */
#include "lists/CScanTypeDisplay.h"

#include <algorithm>

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"
#include "platform/rawfile/CRawfile.h"

IMPLEMENT_SERIAL(CScanTypeDisplay, CScanTypeReport, VERSIONABLE_SCHEMA | 1)

namespace {

// Widening by this much (minutes) when the range has no width.
constexpr double kLeastHalfWidth = 0.01;
// A bound on the widening and narrowing steps, for runs whose times never
// give another scan range.
constexpr int kMostSteps = 2000;

}  // namespace

CScanTypeDisplay::CScanTypeDisplay() : ScanTextDisplay(this) { BaseTextReport()->FixedWidthColumns(0); }

// The report base is declared first, so it is already constructed when ScanTextDisplay receives
// this. The copied report starts with an empty table, which is why the filters have to be read
// again instead of being taken from the source.
CScanTypeDisplay::CScanTypeDisplay(const CScanTypeDisplay& source)
    : CScanTypeReport(source), ScanTextDisplay(this) {
  BaseTextReport()->FixedWidthColumns(0);
  CopyScanRange(source);
  SetDataFile(source.m_pRawfile, source.m_DataObj);
}

// The flag is cleared first and set last, so without a file the report still counts as not built
// and a later drawing tries again.
void CScanTypeDisplay::Update() {
  m_bReportBuilt = 0;
  CRawfile* file = StreamFile();
  if (file == nullptr) return;
  // The table rows keep pointers to the filters in this list, so refilling it leaves the old rows
  // pointing at filters that are gone. Create must follow before the rows' client data is used, as
  // it does in Draw.
  m_Filters.SetSize(0);
  file->GetFilters(m_Filters, m_nFirstScan, m_nLastScan);
  m_bReportBuilt = 1;
}

void CScanTypeDisplay::Heading(int first, int last, double start, double end) {
  using namespace textheadings;
  CtextBlock& block = m_Heading;
  block.SetSize(35.0, 2.0);
  CString number;
  block.Add(FileTitle(m_pRawfile), 0.0, 0.0, kValueColour, false);
  block.Append(m_StartScanLabel, kLabelGap, kLabelColour, false);
  number.Format(L"%d", first);
  block.Append(number, kValueGap, kValueColour, false);
  block.Append(m_EndScanLabel, kLabelGap, kLabelColour, false);
  number.Format(L"%d", last);
  block.Append(number, kValueGap, kValueColour, false);
  block.Add(m_StartTimeLabel, 0.0, 1.0, kLabelColour, false);
  block.Append(FormatRetentionTime(start), kValueGap, kValueColour, false);
  block.Append(m_EndTimeLabel, kLabelGap, kLabelColour, false);
  block.Append(FormatRetentionTime(end), kValueGap, kValueColour, false);
}

// True for a list of exactly one filter without text. An empty list, or several filters of which
// some have no text, still goes to the table.
bool CScanTypeDisplay::OnlyFilterIsEmpty() {
  return m_Filters.GetSize() == 1 && m_Filters.ElementAt(0).GetFilterString(-1, -1, 2).IsEmpty();
}

void CScanTypeDisplay::Draw(CDC* dc) {
  if (!SelectStreamWithScans()) return;
  if (m_bReportBuilt == 0) {
    Update();
    Create();
  }
  if (OnlyFilterIsEmpty()) return DrawMessage(dc, textids::kNoScanFilterInfo);
  // The times are fetched after the rebuild above, because GetTimeRange gives a placeholder range
  // while the report is not built.
  double start = 0.0, end = 0.0;
  GetTimeRange(&start, &end);
  Heading(m_nFirstScan, m_nLastScan, start, end);
  DrawReport(dc);
}

int CScanTypeDisplay::PanBelow() {
  CRawfile* file = StreamFile();
  // At the first scan of the run the command is refused. Otherwise both ends move by one, so the
  // number of scans shown stays the same.
  if (file == nullptr || m_nFirstScan <= file->GetRunHeader().firstScan) return 0;
  --m_nFirstScan;
  --m_nLastScan;
  m_bReportBuilt = 0;
  return 1;
}

int CScanTypeDisplay::SetScanRange(int first, int last) {
  CRawfile* file = StreamFile();
  if (file == nullptr) return 0;
  // Clipping comes before the comparison, so a request that clips to the range already shown
  // counts as no change. In a file of scans 1 to 100 showing 90 to 100, a request for 90 to 150
  // returns 0 and causes no rebuild.
  ClipScanRangeToFiles(file, first, last);
  if (first == m_nFirstScan && last == m_nLastScan) return 0;
  m_nFirstScan = first;
  m_nLastScan = last;
  m_bReportBuilt = 0;
  return 1;
}

void CScanTypeDisplay::GetTimeRange(double* start, double* end) {
  CRawfile* file = StreamFile();
  if (file == nullptr) return DefaultRange(start, end);
  // Until the filters have been read, callers get this fixed short range instead of scan times.
  if (m_bReportBuilt == 0) {
    *start = 1.0;
    *end = 1.001;
    return;
  }
  *start = file->StartTime(m_nFirstScan);
  *end = file->StartTime(m_nLastScan);
}

int CScanTypeDisplay::RangeFull() {
  CRawfile* file = StreamFile();
  if (file == nullptr) return 0;
  const runheader& header = file->GetRunHeader();
  if (m_nFirstScan == header.firstScan && m_nLastScan == header.lastScan) return 0;
  return SetTimeRange(header.startTime, header.endTime);
}

// Uses m_pRawfile without a test, so a file must be attached before the call.
bool CScanTypeDisplay::ShowsScansAt(double start, double end) const {
  return m_pRawfile->FindScanPosition(start) == m_nFirstScan && m_pRawfile->FindScanPosition(end) == m_nLastScan;
}

int CScanTypeDisplay::RangeExpand() {
  CRawfile* file = StreamFile();
  if (file == nullptr) return 0;
  // A copy, so the limits used in the loop stay fixed whatever the calls in between do to the
  // file's header.
  const runheader header = file->GetRunHeader();
  double start = 0.0, end = 0.0;
  GetTimeRange(&start, &end);
  const bool full = m_nFirstScan == header.firstScan && m_nLastScan == header.lastScan;
  for (int step = 0; step < kMostSteps && !full && ShowsScansAt(start, end); ++step) {
    // Each step adds half the width on both sides and so doubles it: 4.0 to 6.0 becomes 3.0 to
    // 7.0. A single scan has no width to double, so it starts with 0.01 minutes on each side. Both
    // ends are held inside the run.
    double half = (end - start) * 0.5;
    if (half == 0.0) half = kLeastHalfWidth;
    start = std::max(start - half, header.startTime);
    end = std::min(end + half, header.endTime);
    // Once the times span the whole run, further steps could not change them.
    if (start == header.startTime && end == header.endTime) break;
  }
  return SetTimeRange(start, end);
}

int CScanTypeDisplay::RangeZoom() {
  if (m_pRawfile == nullptr) return 0;
  double start = 0.0, end = 0.0;
  GetTimeRange(&start, &end);
  for (int step = 0; step < kMostSteps && m_nFirstScan != m_nLastScan && ShowsScansAt(start, end); ++step) {
    // With two adjacent scans the range collapses onto the later one: scans 5 and 6 at 1.0 and 1.1
    // minutes give 1.1 for both times. Otherwise each step takes a quarter off both ends and
    // halves the width, so 2.0 to 6.0 becomes 3.0 to 5.0.
    if (m_nLastScan == m_nFirstScan + 1) start = end;
    const double quarter = (end - start) * 0.25;
    start += quarter;
    end -= quarter;
  }
  return SetTimeRange(start, end);
}

int CScanTypeDisplay::OptionsRanges(int, CRawFileManager*, int) {
  // The time-range dialog is not part of this library build yet.
  return 0;
}

// The order of these steps is the stored layout, so loading and storing have to keep it. The file
// itself is not written here.
void CScanTypeDisplay::Serialize(CArchive& ar) {
  const UINT schema = textstore::DisplaySchema(ar, RUNTIME_CLASS(CScanTypeDisplay));
  textstore::SerializeReportClass(ar, RUNTIME_CLASS(CScanTypeReport), schema);
  CScanTypeReport::Serialize(ar);
  SerializeScanBlock(ar);
}
