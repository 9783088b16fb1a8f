// CmassListReport: the operations that format one table row.
#include "lists/CmassListReport.h"

namespace {

// The texts of one row, filled column by column.
struct RowTexts {
  CString cells[CmassListReport::kMaxColumns];

  // An index outside the table is ignored, so callers can count columns without checking; a cell
  // not set stays empty.
  void Set(int column, const CString& text) {
    if (column >= 0 && column < CmassListReport::kMaxColumns) cells[column] = text;
  }
  // The pointers refer to the cells of this object, which must live until the table's AddRow
  // returns. All kMaxColumns entries are filled, even when the table shows fewer columns.
  void Add(CtextReport& table, short* attrs) const {
    const wchar_t* texts[CmassListReport::kMaxColumns];
    for (int i = 0; i < CmassListReport::kMaxColumns; ++i) texts[i] = cells[i].GetString();
    table.AddRow(texts, nullptr, attrs);
  }
};

CString Fixed(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

// The width 8 is a minimum: 99.5 is padded to 8 characters, while 1234567.89 takes 10.
CString Hundredths(double value) { return Fixed(L"%8.2f", value); }

// "%<width>.<decimals>f" for a column of the table.
CString ColumnFormat(const CtextReport& table, int column, int decimals) {
  // A column 10 wide with 4 decimals gives "%10.4f". The width is read from the table, so the
  // columns must be set up before any row is formatted.
  CString format;
  format.Format(L"%%%d.%df", table.GetWidth(column), decimals);
  return format;
}

// The peak columns shared by the plain and the label-stream rows: x,
// intensity, relative and flags; returns the next column.  With composition
// simulated the table has no intensity, relative and flags columns.
int FillPeakColumns(RowTexts& row, const CtextReport& table, int decimals, bool simulated, bool showFlags,
                    double x, double intensity, double relative, const CString& flags) {
  row.Set(0, Fixed(ColumnFormat(table, 0, decimals), x));
  if (simulated) return 1;
  row.Set(1, Fixed(ColumnFormat(table, 1, 1), intensity));
  row.Set(2, Hundredths(relative));
  if (!showFlags) return 3;
  row.Set(3, flags);
  return 4;
}

}  // namespace

// Fills the peak columns only; resolution, charge, baseline, noise and composition columns stay
// empty if the table has them.
void CmassListReport::AddRow(double x, double intensity, double relative, CString flags, short* attrs) {
  RowTexts row;
  FillPeakColumns(row, m_Table, m_Settings.decimals, m_nElemCompSimulated != 0, GetShowFlags(), x,
                  intensity, relative, flags);
  row.Add(m_Table, attrs);
}

void CmassListReport::AddLabelStreamRow(double x, double intensity, double relative, CString flags,
                                        double resolution, double baseline, double noise, double charge,
                                        short* attrs) {
  RowTexts row;
  int column = FillPeakColumns(row, m_Table, m_Settings.decimals, m_nElemCompSimulated != 0,
                               GetShowFlags(), x, intensity, relative, flags);
  // The index advances only for columns that are shown: with flags on, resolution off and charge
  // on, the charge lands in column 4. The order follows SetUpColumns, not the parameter list.
  if (GetShowResolution()) row.Set(column++, Hundredths(resolution));
  if (GetShowCharge()) row.Set(column++, Hundredths(charge));
  if (GetShowBaseline()) row.Set(column++, Hundredths(baseline));
  if (GetShowNoise()) row.Set(column++, Hundredths(noise));
  row.Add(m_Table, attrs);
}

void CmassListReport::AddOffsetRow(bool first, double x, double intensity, double relative, CString flags,
                                   double resolution, double baseline, double noise, double charge,
                                   double theoMass, double delta, double rdb, CString composition,
                                   short* attrs) {
  RowTexts row;
  // Takes the peak texts of a further candidate and is then dropped.
  RowTexts blank;
  // A further candidate of the same peak leaves the peak columns blank.
  RowTexts& peak = first ? row : blank;
  // Runs for further candidates as well, because the column count it starts is what places the
  // composition texts.
  int column = FillPeakColumns(peak, m_Table, m_Settings.decimals, m_nElemCompSimulated != 0,
                               GetShowFlags(), x, intensity, relative, flags);
  if (GetShowResolution()) peak.Set(column++, Hundredths(resolution));
  if (GetShowCharge()) peak.Set(column++, Hundredths(charge));
  if (GetShowBaseline()) peak.Set(column++, Hundredths(baseline));
  if (GetShowNoise()) peak.Set(column++, Hundredths(noise));
  if (IsElemCompLabellingEnabled()) {
    // Uses the width of column 0, since SetUpColumns gives the theoretical mass the same width as
    // x.
    if (m_nShowTheoreticalMass) row.Set(column++, Fixed(ColumnFormat(m_Table, 0, m_Settings.decimals), theoMass));
    if (m_nShowMassDeviation) row.Set(column++, Hundredths(delta));
    if (m_nShowRDBEquivalents) row.Set(column++, Fixed(L"%7.1f", rdb));
    if (m_nShowNBestFormulae != 0) row.Set(column++, composition);
  }
  row.Add(m_Table, attrs);
}

void CmassListReport::AddElipsis(short* attrs) {
  RowTexts row;
  row.Set(0, CString(L"..."));
  row.Add(m_Table, attrs);
}
