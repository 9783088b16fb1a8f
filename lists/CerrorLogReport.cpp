/*
 * Builds the error table from the attached raw file: a lone message when the error count is 0,
 * otherwise a heading and one row per error. Create clears the table and chooses between the two
 * layouts, each of which sets its own columns and heading row. The file is borrowed and is not
 * part of what is serialized.
 */
#include "lists/CerrorLogReport.h"

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"
#include "platform/rawfile/CErrorLogItem.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/NumberToString.h"

IMPLEMENT_SERIAL(CerrorLogReport, ClistReport, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr short kMessageWidth[] = {65};
// The two columns add up to 65, the width of the single message column.
constexpr short kErrorWidths[] = {13, 52};
constexpr double kErrorColumnGap = 3.0;

// The time column: 12 characters, 2 decimals, fixed point, right-aligned.
CString ErrorTime(float minutes) {
  // A time of 1.5 becomes "1.50" with eight spaces before it, so the decimal points line up down
  // the column.
  CString text;
  VX_STRING_FORMAT_NumberToString(minutes, text, 12, 2, VX_FORMAT_RIGHT | VX_FORMAT_FIXED, 0);
  return text;
}

}  // namespace

CerrorLogReport::CerrorLogReport() { m_Tile.SetSize(35, 10); }

CerrorLogReport::CerrorLogReport(const CerrorLogReport& source) : ClistReport(source) {}

void CerrorLogReport::Create() {
  if (m_pRawfile == nullptr) return;
  BaseTextReport()->Clear();
  BaseTextReport()->SetHeadingRows(0);
  if (m_pRawfile->GetErrorCount() == 0)
    CreateNoErrors();
  else
    CreateErrorRows();
  BaseTextReport()->PosStart();
}

// The message is placed in the heading row and no data row is added, so the table holds a heading
// only.
void CerrorLogReport::CreateNoErrors() {
  CtextReport& table = *BaseTextReport();
  table.SetHeadingRows(1);
  table.SetColumns(1, kMessageWidth);
  const CString message = textheadings::LoadText(textids::kNoErrors);
  const wchar_t* cells[] = {message};
  table.AddHeading(0, cells);
}

void CerrorLogReport::CreateErrorRows() {
  CtextReport& table = *BaseTextReport();
  table.SetColumnGap(kErrorColumnGap);
  table.SetHeadingRows(1);
  table.SetColumns(2, kErrorWidths);
  const CString time = textheadings::LoadText(textids::kErrorTime);
  const CString message = textheadings::LoadText(textids::kErrorMessage);
  const wchar_t* heading[] = {time, message};
  table.AddHeading(0, heading);
  // The count is asked again after every row.
  for (int i = 0; i < m_pRawfile->GetErrorCount(); ++i) {
    CErrorLogItem item;
    m_pRawfile->GetErrorLog(i, item);
    // The formatted time needs a named string: cells stores just a pointer, which must be valid
    // until AddRow returns.
    const CString when = ErrorTime(item.Time());
    const wchar_t* cells[] = {when, item.ErrorText()};
    table.AddRow(cells, nullptr, nullptr);
  }
}

void CerrorLogReport::Serialize(CArchive& ar) { textstore::SerializeListReportPart(ar, *this); }
