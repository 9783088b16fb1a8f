/*
 * Formats the labelled readings of one status-log entry as text rows, with a heading of its number
 * and time. The readings and their time are protected members that must be filled before Create
 * and Heading are called. ReportClear and HeadingClear are the counterparts for a stream without a
 * log: they drop the readings, put a message in the table and take away the heading.
 */
#include "lists/CStatusLogReport.h"

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"

IMPLEMENT_SERIAL(CStatusLogReport, ClistReport, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr short kStatusWidth[] = {40};
constexpr int kLabelCharacters = 28;

// The label cut or padded to 28 characters, then the value right-aligned in
// 9 characters (a longer value follows whole).
CString ReadingText(const CString& label, const CString& value) {
  // A label of 4 characters gets 24 spaces and a value of 4 characters gets 5 in front, which
  // makes 37 characters. Values line up in a single column this way as long as each character has
  // the same width.
  CString text = textheadings::FirstChars(label, kLabelCharacters);
  while (text.GetLength() < kLabelCharacters) text += L' ';
  CString aligned;
  aligned.Format(L"%9s", value.GetString());
  return text + aligned;
}

}  // namespace

CStatusLogReport::CStatusLogReport() {
  LoadLabelStringsOnce(m_bLoadStrTblItems,
                       {{&m_ScanLabel, textids::kNumberSign}, {&m_StatusTimelabel, textids::kStatusLogTime}});
  m_Tile.SetSize(35, 10);
}

// Labels need no loading here: they are shared by the class, and an object made by the default
// constructor must have existed before there was one to copy.
CStatusLogReport::CStatusLogReport(const CStatusLogReport& source) : ClistReport(source) {}

void CStatusLogReport::Create() {
  CtextReport& table = *BaseTextReport();
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(1, kStatusWidth);
  const int values = static_cast<int>(m_Values.GetSize());
  for (int i = 0; i < static_cast<int>(m_Labels.GetSize()); ++i) {
    // A label without a matching value still gets its row, with nine spaces in place of the value.
    const CString text = ReadingText(m_Labels[i], i < values ? m_Values[i] : CString());
    const wchar_t* cells[] = {text};
    table.AddRow(cells, nullptr, nullptr);
  }
  const wchar_t* empty[] = {L""};
  table.AddRow(empty, nullptr, nullptr);
  table.PosStart();
}

void CStatusLogReport::ReportClear() {
  // The old readings are dropped along with the rows, so a later Create cannot bring back an entry
  // of another stream.
  m_fStatusLogTime = 0.0f;
  m_Labels.RemoveAll();
  m_Values.RemoveAll();
  CtextReport& table = *BaseTextReport();
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(1, kStatusWidth);
  const CString message = textheadings::LoadText(textids::kNoStatusLog);
  const wchar_t* cells[] = {message};
  table.AddRow(cells, nullptr, nullptr);
  table.PosStart();
}

void CStatusLogReport::Heading(int entry, double) {
  using namespace textheadings;
  CtextBlock& block = m_Heading;
  block.SetSize(35.0, 1.0);
  block.Add(m_ScanLabel, 0.0, 0.0, kLabelColour, false);
  CString number;
  number.Format(L"%d", entry);
  block.Append(number, kValueGap, kValueColour, false);
  block.Append(m_StatusTimelabel, kLabelGap, kLabelColour, false);
  // The time comes from the entry that was read, which can differ from the scan time used to find
  // it.
  block.Append(FormatRetentionTime(static_cast<double>(m_fStatusLogTime)), kValueGap, kValueColour, false);
}

void CStatusLogReport::HeadingClear() { m_Heading.SetSize(35.0, 0.0); }

void CStatusLogReport::Serialize(CArchive& ar) { textstore::SerializeListReportPart(ar, *this); }
