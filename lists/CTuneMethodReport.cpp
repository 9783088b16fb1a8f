/*
 * Turns the label and value arrays, which a derived class fills, into a two-column table, or
 * replaces the table with a single message row. Both paths clear the table and set its columns
 * again, so either can follow the other.
 */
#include "lists/CTuneMethodReport.h"

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"

IMPLEMENT_SERIAL(CTuneMethodReport, ClistReport, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr short kTuneWidths[] = {34, 7};
constexpr short kMessageWidths[] = {35, 0};
constexpr int kCellCharacters = 79;

}  // namespace

CTuneMethodReport::CTuneMethodReport() {
  LoadLabelStringsOnce(m_bLoadStrTblItems, {{&m_SegmentLabel, textids::kSegment}});
  m_Tile.SetSize(43, 10);
}

CTuneMethodReport::CTuneMethodReport(const CTuneMethodReport& source) : ClistReport(source) {}

// The labels decide the number of rows. A label without a value at the same index gets an empty
// second cell.
void CTuneMethodReport::Create() {
  CtextReport& table = *BaseTextReport();
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(2, kTuneWidths);
  for (int i = 0; i < static_cast<int>(m_Labels.GetSize()); ++i) {
    // The cut strings are kept in named variables because cells holds only pointers to their
    // characters, which must stay alive until AddRow returns.
    const CString label = textheadings::FirstChars(m_Labels[i], kCellCharacters);
    const CString value =
        i < static_cast<int>(m_Values.GetSize()) ? textheadings::FirstChars(m_Values[i], kCellCharacters) : CString();
    const wchar_t* cells[] = {label, value};
    table.AddRow(cells, nullptr, nullptr);
  }
  table.PosStart();
}

void CTuneMethodReport::ReportClear(const CString& text) {
  CtextReport& table = *BaseTextReport();
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(2, kMessageWidths);
  const wchar_t* cells[] = {text, L""};
  table.AddRow(cells, nullptr, nullptr);
}

// Height 0.0 leaves no room for heading lines, where a filled tune heading uses 2.0.
void CTuneMethodReport::HeadingClear() { m_Heading.SetSize(35.0, 0.0); }

void CTuneMethodReport::Serialize(CArchive& ar) { textstore::SerializeListReportPart(ar, *this); }
