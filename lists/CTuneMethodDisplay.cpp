/*
 * Shows the tune settings of one segment of the mass-spectrometer stream, reading them only when
 * the table is out of date. Attaching a file, panning, moving to a time or choosing a segment sets
 * m_nSegment and clears m_bReportBuilt. The next Draw sees the cleared flag and runs Update,
 * Create and Heading in that order, because Update fills the label and value arrays that Create
 * turns into rows. The file and its stream are borrowed, so they must outlive their use here or be
 * detached with a null file.
 */
#include "lists/CTuneMethodDisplay.h"

#include <cstring>

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"
#include "platform/afx/CArchive.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/RecordReaders.h"

IMPLEMENT_SERIAL(CTuneMethodDisplay, CTuneMethodReport, VERSIONABLE_SCHEMA | 1)

namespace {

// The stored block of the display.
struct TuneBlock {
  int32_t segment;   // 0-based
  BYTE reserved[4];  // written as they stand, ignored on reading
};
static_assert(sizeof(TuneBlock) == 8);

}  // namespace

CTuneMethodDisplay::CTuneMethodDisplay() : TextDisplay(this) { BaseTextReport()->FixedWidthColumns(0); }

// TextDisplay is bound to the new object, not to the source's report. m_bReportBuilt is left at 0,
// which makes the copy read its own table at its first drawing.
CTuneMethodDisplay::CTuneMethodDisplay(const CTuneMethodDisplay& source)
    : CTuneMethodReport(source),
      TextDisplay(this),
      m_pRawfile(source.m_pRawfile),
      m_pMS(source.m_pMS),
      m_nSegment(source.m_nSegment) {
  std::memcpy(m_Reserved, source.m_Reserved, sizeof m_Reserved);
  BaseTextReport()->FixedWidthColumns(0);
}

int CTuneMethodDisplay::SegmentCount() const { return m_pMS != nullptr ? m_pMS->TuneSegmentCount() : 0; }

void CTuneMethodDisplay::SetDataFile(CRawfile* file) {
  m_pRawfile = file;
  m_pMS = file != nullptr ? file->GetVirtualMS() : nullptr;
  m_bReportBuilt = 0;
  if (m_pMS == nullptr) return;
  // With 3 segments, a remembered segment 5 becomes 2, the last one, while a remembered segment 1
  // goes back to 0.
  const int count = SegmentCount();
  // A stream without segments keeps segment 0 (there is no last one).
  m_nSegment = m_nSegment >= count && count > 0 ? count - 1 : 0;
}

// Clearing the flag first means that an early return leaves the report marked as not built.
void CTuneMethodDisplay::Update() {
  m_bReportBuilt = 0;
  if (m_pMS == nullptr || SegmentCount() <= 0) return;
  GetTuneDataAtSegment(m_nSegment, m_Labels, m_Values, m_pMS);
  m_bReportBuilt = 1;
}

void CTuneMethodDisplay::Heading(int n) {
  CtextBlock& block = m_Heading;
  block.SetSize(35.0, 2.0);
  block.Add(textheadings::FileTitle(m_pRawfile), 0.0, 0.0, textheadings::kValueColour, false);
  block.Add(m_SegmentLabel, 0.0, 1.0, textheadings::kLabelColour, false);
  CString number;
  number.Format(L"%d", n);
  block.Append(number, textheadings::kValueGap, textheadings::kValueColour, false);
}

void CTuneMethodDisplay::Draw(CDC* dc) {
  if (m_pMS == nullptr || m_pMS->NumScanIndexes() == 0) return;
  if (m_bReportBuilt == 0) {
    if (SegmentCount() > 0) {
      Update();
      Create();
      // The heading counts from 1, so segment 0 is shown as 1.
      Heading(m_nSegment + 1);
    } else {
      // The message counts as a built report, so it is loaded once and not at every drawing.
      m_bReportBuilt = 1;
      ReportClear(textheadings::LoadText(textids::kNoTuneMethod));
      HeadingClear();
    }
  }
  DrawReport(dc);
}

int CTuneMethodDisplay::IsPanScan() {
  if (m_pMS == nullptr) return 1;
  return SegmentCount() > 0 ? 1 : 0;
}

int CTuneMethodDisplay::PanAbove() {
  // Without segments the limit is -1, so segment 0 already fails the test and nothing moves. With
  // 3 segments the last step goes from 1 to 2.
  if (m_pMS == nullptr || m_nSegment >= SegmentCount() - 1) return 0;
  ++m_nSegment;
  m_bReportBuilt = 0;
  return 1;
}

int CTuneMethodDisplay::PanBelow() {
  if (m_pMS == nullptr || m_nSegment < 1) return 0;
  --m_nSegment;
  m_bReportBuilt = 0;
  return 1;
}

// Only the start time picks the segment; the end time is ignored. The scan found there supplies
// its segment number, or 0 when it has no index entry.
int CTuneMethodDisplay::SetTimeRange(double start, double) {
  if (m_pMS == nullptr || m_pMS->NumScanIndexes() == 0 || m_pMS->DeviceType() != MS_DEVICE) {
    m_nSegment = 0;
    return 0;
  }
  const _vx_scan_index* index = m_pMS->GetScanIndex(m_pMS->FindScanPosition(start));
  m_nSegment = index != nullptr ? index->segmentNumber : 0;
  m_bReportBuilt = 0;
  return 1;
}

void CTuneMethodDisplay::GetTimeRange(double* start, double* end) { DefaultRange(start, end); }

void CTuneMethodDisplay::GetTimeLimits(double* start, double* end) {
  if (m_pMS == nullptr) return DefaultRange(start, end);
  *start = m_pMS->RunHeader().startTime;
  *end = m_pMS->RunHeader().endTime;
}

void CTuneMethodDisplay::GetMassRange(double* low, double* high) {
  if (m_pMS == nullptr) return DefaultRange(low, high);
  *low = m_pMS->RunHeader().lowMass;
  *high = m_pMS->RunHeader().highMass;
}

int CTuneMethodDisplay::OptionsRanges(int, CRawFileManager*, int) {
  if (m_pMS == nullptr || SegmentCount() == 0) return 0;
  // The segment dialog is not part of this library build yet.
  return 0;
}

// The value must lie between 1 and SegmentCount(); choice 3 becomes segment 2.
int CTuneMethodDisplay::ApplySegmentChoice(int value) {
  m_nSegment = value - 1;
  m_bReportBuilt = 0;
  return 1;
}

// Reading and writing must keep the same order: class record, report part, then the 8-byte block.
// The table itself is not restored from this block, so loading clears the flag and the next
// drawing reads it from the stream.
void CTuneMethodDisplay::Serialize(CArchive& ar) {
  const UINT schema = textstore::DisplaySchema(ar, RUNTIME_CLASS(CTuneMethodDisplay));
  textstore::SerializeReportClass(ar, RUNTIME_CLASS(CTuneMethodReport), schema);
  CTuneMethodReport::Serialize(ar);
  TuneBlock block{};
  if (ar.IsStoring()) {
    block.segment = m_nSegment;
    std::memcpy(block.reserved, m_Reserved, sizeof block.reserved);
    ar.Write(&block, sizeof block);
    return;
  }
  ar.Read(&block, sizeof block);
  m_nSegment = block.segment;
  std::memcpy(m_Reserved, block.reserved, sizeof m_Reserved);
  m_bReportBuilt = 0;
}
