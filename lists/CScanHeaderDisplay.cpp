/*
 * Shows the header of a single scan and lets scan and pan commands move to another. Moving only
 * changes the scan number and clears the built flag; the next Draw picks the stream, checks its
 * device type and, if needed, runs Update before Create. The heading is refilled at every drawing
 * that shows a report. SetScanRange gives the first and last scan the same number, and PanBelow
 * lowers both together.
 */
#include "lists/CScanHeaderDisplay.h"

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/RecordReaders.h"

IMPLEMENT_SERIAL(CScanHeaderDisplay, CScanHeaderReport, VERSIONABLE_SCHEMA | 1)

namespace {

// Characters of the instrument name in the trailer title.
constexpr int kTitleNameCharacters = 73;

}  // namespace

CScanHeaderDisplay::CScanHeaderDisplay() : ScanTextDisplay(this) { BaseTextReport()->FixedWidthColumns(0); }

CScanHeaderDisplay::CScanHeaderDisplay(const CScanHeaderDisplay& source)
    : CScanHeaderReport(source), ScanTextDisplay(this) {
  BaseTextReport()->FixedWidthColumns(0);
  CopyScanRange(source);
  SetDataFile(source.m_pRawfile, source.m_DataObj);
}

void CScanHeaderDisplay::Update(VirtualDeviceType type) {
  m_bReportBuilt = 0;
  if (!SelectStreamWithScans()) return;
  // Both index records are zeroed, as at most one is read below and the other must not keep values
  // of an earlier scan.
  m_ScanIndex = _vx_scan_index{};
  m_UVScanIndex = _vx_uv_scan_index{};
  switch (type) {
    case MS_DEVICE:
      m_pRawfile->GetScanIndex(m_ScanIndex, m_nFirstScan);
      ReadTrailer();
      m_dStartTime = m_ScanIndex.startTime;
      break;
    case ANALOG_DEVICE:
    case AD_CARD_DEVICE:
    case UV_DEVICE:
      // Trailer rows left from a mass-spectrometer scan would otherwise show up under this one.
      m_TrailerLabels.RemoveAll();
      m_TrailerValues.RemoveAll();
      m_dStartTime = m_pRawfile->StartTime(m_nFirstScan);
      break;
    case PDA_DEVICE:
      m_TrailerLabels.RemoveAll();
      m_TrailerValues.RemoveAll();
      m_pRawfile->GetUVScanIndex(m_UVScanIndex, m_nFirstScan);
      m_dStartTime = m_UVScanIndex.startTime;
      break;
    default:
      break;
  }
  m_pRawfile->GetFilters(m_Filters, m_nFirstScan, m_nFirstScan);
  m_bReportBuilt = 1;
}

void CScanHeaderDisplay::ReadTrailer() {
  const CVirtualMS* stream = m_pRawfile->GetVirtualMS();
  GetTrailerExtraDataAtScan(m_nFirstScan, m_TrailerLabels, m_TrailerValues, stream);
  // Two entries go in front of both arrays, not just the labels, so that each label keeps the same
  // index as its value.
  m_TrailerLabels.InsertAt(0, CString(), 2);
  m_TrailerValues.InsertAt(0, CString(), 2);
  CString title;
  if (stream != nullptr && !stream->GetInstID().InstName().IsEmpty())
    title.Format(L"%s Data:", textheadings::FirstChars(stream->GetInstID().InstName(), kTitleNameCharacters).GetString());
  else
    title = textheadings::LoadText(textids::kInstrumentData);
  m_TrailerLabels[0] = title;
  // The underline is as long as the title: "MS Data:" gets eight equals signs.
  m_TrailerLabels[1] = CString(L'=', title.GetLength());
}

// The time comes from m_dStartTime, so Update must have run for this same scan.
void CScanHeaderDisplay::Heading(int scan) {
  using namespace textheadings;
  CtextBlock& block = m_Heading;
  block.SetSize(35.0, 1.0);
  block.Add(FileTitle(m_pRawfile), 0.0, 0.0, kValueColour, false);
  block.Append(m_ScanLabel, 0.0, kLabelColour, false);
  CString number;
  number.Format(L"%d", scan);
  block.Append(number, 0.0, kValueColour, false);
  block.Append(m_StartTimelabel, kLabelGap, kLabelColour, false);
  block.Append(FormatRetentionTime(m_dStartTime), kValueGap, kValueColour, false);
}

void CScanHeaderDisplay::Draw(CDC* dc) {
  if (!SelectStreamWithScans()) return;
  const CVirtualData* current = m_pRawfile->GetVirtualDataObject(NO_DEVICE);
  // A missing data object counts as NO_DEVICE and so ends in the message. That path returns before
  // the build and leaves the flag alone.
  const VirtualDeviceType type = current != nullptr ? current->DeviceType() : NO_DEVICE;
  if (type != MS_DEVICE && type != PDA_DEVICE) return DrawMessage(dc, textids::kNoScanData);
  if (m_bReportBuilt == 0) {
    Update(type);
    Create(type);
  }
  Heading(m_nFirstScan);
  DrawReport(dc);
}

int CScanHeaderDisplay::PanBelow() {
  // Scan 1 is the lowest: from 2 the display moves to 1, and from 1 it answers 0.
  if (m_pRawfile == nullptr || m_nFirstScan < 2) return 0;
  --m_nFirstScan;
  --m_nLastScan;
  m_bReportBuilt = 0;
  return 1;
}

int CScanHeaderDisplay::SetScanRange(int first, int last) {
  CRawfile* file = StreamFile();
  if (file == nullptr) return 0;
  // Clipping changes first and last in place; only the clipped first is used afterwards. A request
  // for 5 to 9 that lies within the file shows scan 5.
  ClipScanRangeToFiles(file, first, last);
  if (first == m_nFirstScan && first == m_nLastScan) return 0;
  m_nFirstScan = m_nLastScan = first;
  m_bReportBuilt = 0;
  return 1;
}

void CScanHeaderDisplay::GetTimeRange(double* start, double* end) {
  if (m_pRawfile == nullptr) return DefaultRange(start, end);
  if (m_bReportBuilt == 0) {
    *start = 1.0;
    *end = 1.001;
    return;
  }
  *start = *end = m_dStartTime;
}

int CScanHeaderDisplay::OptionsRanges(int, CRawFileManager*, int) {
  // The time dialog is not part of this library build yet.
  return 0;
}

void CScanHeaderDisplay::Serialize(CArchive& ar) {
  // Class records come first, then the report part and the scan block; loading passes through the
  // same calls, so their order fixes the stored layout.
  const UINT schema = textstore::DisplaySchema(ar, RUNTIME_CLASS(CScanHeaderDisplay));
  textstore::SerializeReportClass(ar, RUNTIME_CLASS(CScanHeaderReport), schema);
  CScanHeaderReport::Serialize(ar);
  SerializeScanBlock(ar);
}
