/*
 * Lays out copies of the sequence row and file information as rows of label and value. Create
 * reads only these member copies, so a derived class must fill them before calling it. Create and
 * ReportClear both empty the table and set its columns anew, so either can follow the other.
 */
#include "lists/CRunHeaderReport.h"

#include "lists/TextDisplayStrings.h"
#include "lists/TextHeadings.h"
#include "lists/TextReportStore.h"

IMPLEMENT_SERIAL(CRunHeaderReport, ClistReport, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr short kSampleWidths[] = {22, 30};
constexpr short kMessageWidth[] = {50};
// What a label cell of 80 and a value cell of 1,000 characters hold besides
// their terminators.
constexpr int kLabelCharacters = 79;
constexpr int kValueCharacters = 999;
constexpr int kMaxComment = 4095;
// Seven characters wide, so that the decimal points line up: 1.5 becomes "   1.50". A longer
// number widens the text and is not cut.
constexpr const wchar_t* kAmount = L"%7.2f";

void AddRow(CtextReport& table, const CString& label, const CString& value) {
  // These copies need names of their own: the cells array only points into them, and they must
  // live until the table has taken the row.
  const CString l = textheadings::FirstChars(label, kLabelCharacters);
  const CString v = textheadings::FirstChars(value, kValueCharacters);
  const wchar_t* cells[] = {l, v};
  table.AddRow(cells, nullptr, nullptr);
}

void AddRow(CtextReport& table, UINT label, const CString& value) {
  AddRow(table, textheadings::LoadText(label), value);
}

void AddAmount(CtextReport& table, UINT label, double value) {
  CString text;
  text.Format(kAmount, value);
  AddRow(table, label, text);
}

}  // namespace

CRunHeaderReport::CRunHeaderReport() {
  m_Tile.SetSize(50, 10);
  m_Tile.SetMinDrawingSize(50, 5);
}

CRunHeaderReport::CRunHeaderReport(const CRunHeaderReport& source) : ClistReport(source) {}

void CRunHeaderReport::AddCommentRows(CtextReport& table) const {
  const CString comment = textheadings::FirstChars(m_SeqRow.Comment(), kMaxComment);
  const int length = comment.GetLength();
  bool first = true;
  int start = 0;
  // The loop runs one step past the last character so that a final line without a break is also
  // added. Empty lines give no row: "a\r\n\r\nb" yields "a" with the label and "b" with a blank
  // one. An empty comment adds nothing.
  for (int i = 0; i <= length; ++i) {
    if (i < length && comment[i] != L'\r' && comment[i] != L'\n') continue;
    if (i > start) {
      AddRow(table, first ? textheadings::LoadText(textids::kComments) : CString(), comment.Mid(start, i - start));
      first = false;
    }
    start = i + 1;
  }
}

void CRunHeaderReport::Create() {
  CtextReport& table = *BaseTextReport();
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(2, kSampleWidths);
  AddRow(table, textids::kSampleName, m_SeqRow.SampleName());
  AddCommentRows(table);
  for (int n = 0; n < kUserTextCount; ++n) {
    CString label;
    label.Format(L"%s:", m_FileInfo.UserLabel(n).GetString());
    AddRow(table, label, m_SeqRow.UserText(n));
  }
  AddRow(table, textids::kInstrumentMethod, m_SeqRow.InstMethod());
  AddRow(table, textids::kProcessingMethod, m_SeqRow.ProcMethod());
  CString vial;
  // Right-aligns short vial names in four characters, "7" as "   7"; longer ones stay whole.
  vial.Format(L"%4s", m_SeqRow.Vial().GetString());
  AddRow(table, textids::kVial, vial);
  const seqrowinfo& info = m_SeqRow.RowInfo();
  AddAmount(table, textids::kInjectionVolume, info.injectionVolume);
  AddAmount(table, textids::kSampleWeight, info.sampleWeight);
  AddAmount(table, textids::kSampleVolume, info.sampleVolume);
  AddAmount(table, textids::kIstdAmount, info.istdAmount);
  AddAmount(table, textids::kDilFactor, info.dilutionFactor);
  table.PosStart();
}

void CRunHeaderReport::ReportClear() {
  CtextReport& table = *BaseTextReport();
  table.Clear();
  table.SetHeadingRows(0);
  table.SetColumns(1, kMessageWidth);
  const CString message = textheadings::LoadText(textids::kNoSampleInfo);
  const wchar_t* cells[] = {message};
  table.AddRow(cells, nullptr, nullptr);
  table.PosStart();
}

void CRunHeaderReport::HeadingClear() { m_Heading.SetSize(35.0, 0.0); }

void CRunHeaderReport::Serialize(CArchive& ar) { textstore::SerializeListReportPart(ar, *this); }
