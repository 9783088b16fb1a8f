/*
 * Shows one status-log entry and moves between entries. Commands settle on a new entry number and
 * clear kReportBuilt; the next Draw then reads that entry with Update, builds the rows with Create
 * and adds the heading. Entry numbers are scan numbers for most devices but positions in the log
 * for a status-only device, so lookups, clipping and times each take two paths. Several methods
 * select a stream in the file as they go, so the file's current stream can differ after a call.
 */
#include "lists/CStatusLogDisplay.h"

#include <climits>
#include <cmath>

#include "dialogs/CScanStatusLogRangeDlg.h"
#include "lists/TextReportStore.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/StoredValues.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/RecordReaders.h"

// Schema 2 is the one whose records hold the device; Serialize tests for it when loading.
IMPLEMENT_SERIAL(CStatusLogDisplay, CStatusLogReport, VERSIONABLE_SCHEMA | 2)

namespace {

// The stored block of the display.
struct StatusLogBlock {
  int32_t firstEntry;
  int32_t lastEntry;
  int32_t deviceType;   // VirtualDeviceType
  int32_t deviceIndex;  // 0-based
};
// The struct is written and read as raw bytes, so its field order and size are the stored format.
// Changing either would misread existing records.
static_assert(sizeof(StatusLogBlock) == 16);

// How many of the newest entries are looked at before the walk.
constexpr int kNewestEntries = 5;

}  // namespace

CStatusLogDisplay::CStatusLogDisplay() : TextDisplay(this) { BaseTextReport()->FixedWidthColumns(0); }

// The flags are not copied and start without kReportBuilt, which fits the empty table that the
// report's copy constructor leaves. Entries and device are set before SetDataFile, because that
// call selects the stream from the device and may clip the entries.
CStatusLogDisplay::CStatusLogDisplay(const CStatusLogDisplay& source)
    : CStatusLogReport(source),
      TextDisplay(this),
      m_nFirstEntry(source.m_nFirstEntry),
      m_nLastEntry(source.m_nLastEntry),
      m_nDeviceType(source.m_nDeviceType),
      m_nDeviceIndex(source.m_nDeviceIndex) {
  BaseTextReport()->FixedWidthColumns(0);
  SetDataFile(source.m_pRawfile);
}

int CStatusLogDisplay::DrawController() const { return IsStatusOnly() ? m_nDeviceIndex + 1 : 1; }

int CStatusLogDisplay::AttachController() const {
  if (m_nDeviceType == MS_DEVICE || m_nDeviceType == PDA_DEVICE || m_nDeviceIndex == 0) return 1;
  if (IsStatusOnly()) return m_nDeviceIndex + 1;
  return m_nDeviceIndex;
}

CVirtualData* CStatusLogDisplay::SelectStream(int controller) const {
  return m_pRawfile->SetVirtualDataObject(static_cast<VirtualDeviceType>(m_nDeviceType), controller);
}

void CStatusLogDisplay::SetDataFile(CRawfile* file) {
  // Done before the null test, so detaching a file also marks the old table as out of date.
  MarkRebuild();
  m_pRawfile = file;
  if (file == nullptr) return;
  SelectStream(AttachController());
  // A status-only device is left out because its entries are not scan numbers; GetTimeRange brings
  // them into the log's range instead.
  if (!IsStatusOnly()) ClipScanRangeToFiles(file, m_nFirstEntry, m_nLastEntry);
}

void CStatusLogDisplay::Update() {
  MarkRebuild();
  if (m_pRawfile == nullptr) return;
  // Set before the time is fetched: with the flag clear, GetTimeRange would return its placeholder
  // of 1.0 minutes and the wrong entry would be read.
  m_nFlags |= kReportBuilt;
  double start = 0.0, end = 0.0;
  GetTimeRange(&start, &end);
  const CVirtualData* stream = SelectStream(ReadController());
  GetStatusLogAtTime(start, m_fStatusLogTime, m_Labels, m_Values, stream);
}

void CStatusLogDisplay::Draw(CDC* dc) {
  if (m_pRawfile != nullptr) {
    SelectStream(DrawController());
    if (m_pRawfile->IsStatusLogExist()) {
      if ((m_nFlags & kReportBuilt) == 0) {
        Update();
        Create();
      }
      double start = 0.0, end = 0.0;
      GetTimeRange(&start, &end);
      if (start <= 0.0) {
        m_nFirstEntry = 1;
        Heading(1, start);
      } else {
        Heading(m_nFirstEntry, start);
      }
    } else {
      // The message stands in for the table, so it counts as built. A later change of file, device
      // or entry clears the flag again.
      m_nFlags |= kReportBuilt;
      ReportClear();
      HeadingClear();
    }
  }
  DrawReport(dc);
}

void CStatusLogDisplay::GetTimeRange(double* start, double* end) {
  if (m_pRawfile == nullptr) return DefaultRange(start, end);
  const runheader& header = m_pRawfile->GetRunHeader();
  // Here the device kind comes from the file's run header, not from m_nDeviceType as in
  // IsStatusOnly.
  const bool statusOnly = header.deviceType == STATUS_DEVICE;
  int n = 0;
  if (statusOnly) {
    n = header.statusLogCount;
    // Updated ahead of the placeholder return below, so the flag is current even before the entry
    // is read. Entry 3 of 5 sets it and entry 5 of 5 clears it.
    if (m_nFirstEntry < n)
      m_nFlags |= kPanUpValid;
    else
      m_nFlags &= ~kPanUpValid;
  } else {
    n = m_pRawfile->NumScanIndexes();
  }
  if (n == 0) return DefaultRange(start, end);
  // A placeholder for callers that ask before an entry has been read.
  if ((m_nFlags & kReportBuilt) == 0) {
    *start = 1.0;
    *end = 1.001;
    return;
  }
  if (!statusOnly) {
    *start = *end = m_pRawfile->StartTime(m_nFirstEntry);
    return;
  }
  // This getter also corrects the member: an entry outside 1 to n is moved to the nearer end, so
  // that the 0-based index passed on below is valid.
  if (m_nFirstEntry < 1) m_nFirstEntry = 1;
  if (m_nFirstEntry > n) m_nFirstEntry = n;
  const CVirtualData* stream = SelectStream(ReadController());
  *start = *end = stream != nullptr ? stream->GetStatusLogTime(m_nFirstEntry - 1) : 0.0;
}

// Returns a 1-based entry, and 1 when there is no file, stream or entry to search. The walk goes
// from the oldest entry and stops at the first one later than the time, so it relies on the
// entries being in time order.
int CStatusLogDisplay::FindScanPosition(double time) {
  if (m_pRawfile == nullptr) return 1;
  const CVirtualData* stream = SelectStream(ReadController());
  const int n = stream != nullptr ? stream->StatusLogEntryCount() : 0;
  if (n < 1) return 1;
  auto entryTime = [stream](int entry) { return static_cast<double>(stream->GetStatusLogTime(entry)); };

  // A shortcut for times at or past the end of the log: if none of the newest five entries is
  // later, the last entry is the answer and the walk is skipped.
  bool laterAmongNewest = false;
  for (int i = n - 1; i >= 0 && i >= n - kNewestEntries; --i)
    if (entryTime(i) > time) laterAmongNewest = true;
  if (!laterAmongNewest) return n;
  m_nFlags |= kPanUpValid;

  int later = 0;  // 0-based index of the first entry later than the time
  for (; later < n; ++later) {
    const double t = entryTime(later);
    // An exact match ends the search; adding one turns the index into an entry number.
    if (t == time) return later + 1;
    if (t > time) break;
  }
  if (later == n) return n;
  if (later == 0) return 1;
  const double previous = entryTime(later - 1);
  // Picks the nearer neighbour, and the later one on a tie. With entries at 1.0, 2.0 and 4.0, a
  // time of 3.5 stops at index 2 and is 0.5 from 4.0 but 1.5 from 2.0, so entry 3 is returned. For
  // 2.5 the earlier entry is nearer, and the index 2 is already its 1-based number.
  if (previous > 0.0 && std::fabs(entryTime(later) - time) <= std::fabs(time - previous)) return later + 1;
  return later;
}

int CStatusLogDisplay::SetTimeRange(double start, double end) {
  if (m_pRawfile == nullptr) return 0;
  // The log's own times are searched for a status-only device; for other devices the file maps the
  // time to a scan.
  if (IsStatusOnly()) return SetScanRange(FindScanPosition(start), FindScanPosition(end));
  return SetScanRange(m_pRawfile->FindScanPosition(start), m_pRawfile->FindScanPosition(end));
}

int CStatusLogDisplay::SetScanRange(int first, int last) {
  if (m_pRawfile == nullptr) return 0;
  if (!IsStatusOnly()) ClipScanRangeToFiles(m_pRawfile, first, last);
  // One entry is shown at a time, so first is compared with both members and then stored in both.
  // The last argument has no effect beyond the clipping.
  if (first == m_nFirstEntry && first == m_nLastEntry) return 0;
  m_nFirstEntry = m_nLastEntry = first;
  MarkRebuild();
  return 1;
}

int CStatusLogDisplay::PanAbove() {
  if (m_pRawfile == nullptr || m_nLastEntry >= m_pRawfile->GetRunHeader().lastScan) return 0;
  ++m_nFirstEntry;
  ++m_nLastEntry;
  MarkRebuild();
  return 1;
}

int CStatusLogDisplay::PanBelow() {
  // Without a file every command refuses, whatever entry a loaded layout holds.
  if (m_pRawfile == nullptr || m_nFirstEntry < 2) return 0;
  --m_nFirstEntry;
  --m_nLastEntry;
  MarkRebuild();
  return 1;
}

VirtualDeviceType CStatusLogDisplay::DialogDeviceType() {
  if (m_nDeviceType != NO_DEVICE) return static_cast<VirtualDeviceType>(m_nDeviceType);
  if (m_pRawfile == nullptr) return NO_DEVICE;
  const CVirtualData* current = m_pRawfile->GetVirtualDataObject();
  return current != nullptr ? current->DeviceType() : NO_DEVICE;
}

int CStatusLogDisplay::ApplyRangeChoice(VirtualDeviceType type, int index, const VX_RngStruct<double>& range) {
  // The rebuild is marked here because SetScanRange skips it when the entry number stays the same,
  // as it can when just the device changes.
  if (type != m_nDeviceType || index != m_nDeviceIndex) {
    m_nDeviceType = type;
    m_nDeviceIndex = index;
    MarkRebuild();
  }
  // The stream is selected before the range is applied, since SetTimeRange may ask the file which
  // scan lies at a time.
  if (m_pRawfile != nullptr) SelectStream(AttachController());
  return ApplyTimeRange(range);
}

int CStatusLogDisplay::OptionsRanges(int, CRawFileManager*, int) {
  CScanStatusLogRangeDlg dlg;
  dlg.SetDisplay(this);
  FillTimeRange(dlg.m_Range);
  dlg.m_nDeviceType = DialogDeviceType();
  dlg.m_nDeviceIndex = GetDeviceIndex();
  // Leaving the dialog without OK returns here, before anything in the display has changed.
  if (dlg.DoModal() != IDOK) return 0;
  return ApplyRangeChoice(static_cast<VirtualDeviceType>(dlg.m_nDeviceType), dlg.m_nDeviceIndex, dlg.m_Range);
}

void CStatusLogDisplay::Serialize(CArchive& ar) {
  const UINT schema = textstore::DisplaySchema(ar, RUNTIME_CLASS(CStatusLogDisplay));
  textstore::SerializeReportClass(ar, RUNTIME_CLASS(CStatusLogReport), schema);
  CStatusLogReport::Serialize(ar);
  StatusLogBlock block{};
  if (ar.IsStoring()) {
    block = {m_nFirstEntry, m_nLastEntry, m_nDeviceType, m_nDeviceIndex};
    ar.Write(&block, sizeof block);
    return;
  }
  ar.Read(&block, sizeof block);
  // Entries are taken over as stored, without a file to check them against. SetDataFile clips them
  // for devices chosen by scan, and GetTimeRange limits them for status-only devices.
  m_nFirstEntry = block.firstEntry;
  m_nLastEntry = block.lastEntry;
  // Records before schema 2 kept no device: the mass spectrometer.
  const bool hasDevice = textstore::SchemaAtLeast(schema, 2);
  m_nDeviceType = hasDevice ? block.deviceType : MS_DEVICE;
  // A 0-based index whose controller number (one more) is an int.
  m_nDeviceIndex = hasDevice ? CheckStoredRange(ar, block.deviceIndex, 0, INT_MAX - 1) : 0;
  MarkRebuild();
}
