/*
 * Lays out the header data of one scan as rows of label and value. Create picks a layout from the
 * device type; both layouts begin with StartTable, which empties the table and sets its columns,
 * and then append rows through small helpers that end in AddPair. The scan index, filter list and
 * trailer arrays are read as they stand, so they must hold the scan's data before Create runs.
 */
#include "lists/CScanHeaderReport.h"

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"

IMPLEMENT_SERIAL(CScanHeaderReport, ClistReport, VERSIONABLE_SCHEMA | 1)

namespace {

// Widths of the label and value columns. StartTable passes them with a count of 2, so count and
// array must change together. Their sum, 28 + 7 = 35, equals the tile width set in the
// constructor.
constexpr short kHeaderWidths[] = {28, 7};
constexpr int kCellCharacters = 79;
// Right-aligned in 15 characters: 1234.5 becomes eight spaces and "1234.50". A longer number is
// not cut; it makes the text longer.
constexpr const wchar_t* kAmount = L"%15.2f";
constexpr const wchar_t* kNumber = L"%12d";

// The cell array points into the text of both strings, so they must live until AddRow returns.
// Temporaries passed by the callers do, because they last to the end of the calling statement.
void AddPair(CtextReport& table, const CString& label, const CString& value) {
  const wchar_t* cells[] = {label, value};
  table.AddRow(cells, nullptr, nullptr);
}

void AddAmount(CtextReport& table, UINT label, double value) {
  AddPair(table, textheadings::LoadText(label), textheadings::FormatCell(kAmount, value));
}

void AddStartTime(CtextReport& table, double minutes) {
  AddPair(table, textheadings::LoadText(textids::kScanStartTime),
          textheadings::FormatCell(textheadings::RetentionTimeFormat(15), minutes));
}

void AddScanNumber(CtextReport& table, int scan) {
  AddPair(table, textheadings::LoadText(textids::kScanNumber), textheadings::FormatCell(kNumber, scan));
}

void StartTable(CtextReport& table) {
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(2, kHeaderWidths);
}

}  // namespace

CScanHeaderReport::CScanHeaderReport() {
  // The end-time label is not shown by this table; it holds the same text
  // as the scan types heading.
  LoadLabelStringsOnce(m_bLoadStrTblItems, {{&m_ScanLabel, textids::kNumberSign},
                                            {&m_StartTimelabel, textids::kRT},
                                            {&m_EndTimelabel, textids::kEndTime}});
  m_Tile.SetSize(35, 10);
}

CScanHeaderReport::CScanHeaderReport(const CScanHeaderReport& source) : ClistReport(source) {}

void CScanHeaderReport::Create(VirtualDeviceType type) {
  switch (type) {
    case MS_DEVICE:
      return CreateMSReport();
    case PDA_DEVICE:
      return CreatePDAReport();
    case ANALOG_DEVICE:
    case AD_CARD_DEVICE:
    case UV_DEVICE:
      return BaseTextReport()->Clear();
    default:
      return;
  }
}

// Rows are appended, so the order of these calls is the order on screen.
void CScanHeaderReport::CreateMSReport() {
  CtextReport& table = *BaseTextReport();
  StartTable(table);
  AddAmount(table, textids::kTotalIonCurrent, m_ScanIndex.tic);
  AddAmount(table, textids::kScanLowMass, m_ScanIndex.lowMass);
  AddAmount(table, textids::kScanHighMass, m_ScanIndex.highMass);
  AddStartTime(table, m_ScanIndex.startTime);
  AddScanNumber(table, m_ScanIndex.scanNumber);
  AddAmount(table, textids::kBasePeakIntensity, m_ScanIndex.basePeakIntensity);
  AddAmount(table, textids::kBasePeakMass, m_ScanIndex.basePeakMass);
  AddFilterRows();
  AddTrailerRows();
  table.PosStart();
}

void CScanHeaderReport::CreatePDAReport() {
  CtextReport& table = *BaseTextReport();
  StartTable(table);
  AddAmount(table, textids::kTotalScan, m_UVScanIndex.total);
  AddAmount(table, textids::kScanLowWavelength, m_UVScanIndex.lowWavelength);
  AddAmount(table, textids::kScanHighWavelength, m_UVScanIndex.highWavelength);
  AddStartTime(table, m_UVScanIndex.startTime);
  AddScanNumber(table, m_UVScanIndex.scanNumber);
  AddTrailerRows();
  // Not scrolled back: emptying the table already shows its first row.
}

void CScanHeaderReport::AddFilterRows() {
  const CString label = textheadings::LoadText(textids::kScanMode);
  // Without filters the loop adds nothing, so no "Scan Mode:" row appears.
  for (int i = 0; i < m_Filters.GetSize(); ++i)
    AddPair(*BaseTextReport(), label,
            textheadings::FirstChars(m_Filters.ElementAt(i).GetFilterString(-1, -1, 2), kCellCharacters));
}

void CScanHeaderReport::AddTrailerRows() {
  const int count = static_cast<int>(m_TrailerLabels.GetSize());
  // Returning before the empty row is added keeps a scan without trailer labels from ending in a
  // blank line.
  if (count == 0) return;
  CtextReport& table = *BaseTextReport();
  AddPair(table, CString(), CString());
  const int values = static_cast<int>(m_TrailerValues.GetSize());
  // The labels decide the number of rows: with 5 labels and 3 values, the last two rows get an
  // empty value cell, and values beyond the last label are not shown.
  for (int i = 0; i < count; ++i)
    AddPair(table, textheadings::FirstChars(m_TrailerLabels[i], kCellCharacters),
            i < values ? textheadings::FirstChars(m_TrailerValues[i], kCellCharacters) : CString());
}

void CScanHeaderReport::Serialize(CArchive& ar) { textstore::SerializeListReportPart(ar, *this); }
