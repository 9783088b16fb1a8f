// CmassListDisplay::Heading: the block above the table, 35 characters wide:
// the file, scans and times, processing, background, filter, composition
// settings and mass range lines.
#include <cmath>

#include "engine/ElemCompLabels.h"
#include "lists/CmassListDisplay.h"
#include "platform/composition/CIsotopeList.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/utility/FileNames.h"

namespace {

// Builds the heading block row by row in the shared m_Heading. Heading first works out which rows
// will exist and sizes the block, then the helpers write to fixed row numbers, so the size sum and
// the helpers' rows have to be changed together. Row 0 carries file, scans, times and processing;
// a background row, if there is one, pushes the filter and mass range rows down by one. In
// simulated mode title lines take the place of the scan, background and filter rows.
constexpr COLORREF kLabel = PALETTERGB(0, 0, 0);
constexpr COLORREF kValue = PALETTERGB(0, 0, 150);
constexpr COLORREF kUserFilter = PALETTERGB(200, 0, 0);
constexpr double kBlockWidth = 35.0;
// Characters of a simulation title that still fit on one line.
constexpr int kShortTitle = 30;

int TimeDecimals() {
  int p = 2;
  // p goes in holding 2, so two decimals remain if the call leaves it untouched.
  GetQuarrionRetentionTimePrecision(p);
  return p;
}

// The template filled with the decimals, then with the value(s).
CString Times(const wchar_t* pattern, int decimals, double a, double b = 0.0) {
  // Two passes, because the decimals are known only at run time: with decimals 2, "%%.%df-%%.%df"
  // becomes "%.2f-%.2f", and 1.25 and 3.5 then give "1.25-3.50". A pattern for one value ignores
  // the second decimals argument and b.
  CString format, text;
  format.Format(pattern, decimals, decimals);
  text.Format(format, a, b);
  return text;
}

// The file's name without folder and without its last extension.
CString FileTitle(const CRawfile& file) {
  CString name;
  GetFileName(file.FileName(), name);
  const int dot = name.ReverseFind(L'.');
  // Only the last dot counts, so "run.a.raw" gives "run.a". A name that ends in its dot, such as
  // "run.", is kept whole.
  if (dot >= 0 && dot + 1 < name.GetLength()) name = name.Left(dot);
  return name;
}

const wchar_t* UnitText(int unit) {
  switch (unit) {
    case 0:
      return L"amu";
    case 1:
      return L"mmu";
    case 2:
      return L"ppm";
    default:
      return L"";
  }
}

int IsotopeCount(CIsotopeList& list) {
  int n = 0;
  CString symbol;
  int mass = 0, low = 0, high = 0;
  // The walk uses the list's own position, so it is reset before counting, and AddCompositionBlock
  // has to reset it again before it writes the rows.
  list.COMP_ResetIsotopeList();
  while (list.COMP_GetNextIsotope(symbol, mass, low, high)) ++n;
  return n;
}

}  // namespace

CString CmassListDisplay::HeadingFilterText() const {
  // The report's filter text wins. The displayed scan's own filter stands in only after averaging
  // or for a single scan; otherwise the text is empty.
  if (!m_sFilter.IsEmpty()) return m_sFilter;
  const bool oneScan = m_nScans == 1 && m_nFirstScan == m_nLastScan;
  if ((m_nAveraged > 0 || oneScan) && m_pScan) return m_pScan->GetFilter().GetFilterString(-1, -1, 2);
  return CString();
}

bool CmassListDisplay::ShowsMassLine(const CString& filterText) const {
  CFilter filter;
  StrToFilter(filterText, &filter);
  if (filter.NumMassRanges() == 0) return true;
  const _mass_range r = filter.Range(0);
  // The mass line is left out when the filter's first mass range already states the listed range.
  // With a filter range of 100-500, a listed range of 100.004-500 counts as equal, while
  // 100.01-500 gets its own line.
  return std::fabs(r.low - m_Settings.low) > 0.005 || std::fabs(r.high - m_Settings.high) > 0.005;
}

void CmassListDisplay::Heading() {
  // With no scans the heading keeps what it held before.
  if (m_nScans == 0) return;
  const int b = m_bBkgSubtracted ? 1 : 0;
  const CString filterText = HeadingFilterText();
  const bool massLine = ShowsMassLine(filterText);
  const bool block = (m_nReportFlags & kElemCompLabellingBit) && (m_nReportFlags & kSimHeaderBit);
  int c = 0;
  // The 6 stands for the column title plus five closing rows: charge, tolerance, nitrogen rule,
  // RDB and max results. Two isotopes, a mass line and no background give 8 + 1 + 0 + 2 = 11 rows,
  // and the last composition row is then row 10.
  if (block) c = m_pIsotopeList ? 6 + IsotopeCount(*m_pIsotopeList) : 5;
  m_Heading.SetSize(kBlockWidth, c + (massLine ? 1 : 0) + b + 2);

  if (SimulatedScan()) {
    AddSimulationLines();
  } else {
    AddScanLine();
    if (b) AddBackgroundLine(1);
    AddFilterLine(b + 1);
  }
  AddCompositionBlock();
  if (massLine) AddMassLine(b + 2, filterText);
}

void CmassListDisplay::AddSimulationLines() {
  const CString prefix(L"Simulated: ");
  const CString& title = m_sSimulationTitle;
  if (title.IsEmpty()) {
    CString format, text;
    format.Format(L"Elemental composition search on mass %%.%df", m_nMassPrecision);
    // Without a title the middle of the mass range serves as the searched mass: 524.2 to 524.3
    // with precision 4 prints 524.2500.
    text.Format(format, (m_Settings.low + m_Settings.high) / 2.0);
    m_Heading.Add(text, 0.0, 0.0, kValue, false);
    return;
  }
  // A title of 29 characters stays on one line; one of 30 is split over two.
  if (title.GetLength() < kShortTitle) {
    m_Heading.Add(prefix + title, 0.0, 0.0, kValue, false);
    return;
  }
  // The first " p" is preferred as the break, then the first " c"; a title with neither is cut
  // after 20 characters.
  int split = title.Find(L" p");
  if (split < 0) split = title.Find(L" c");
  if (split < 0) split = 20;
  CString first = title.Left(split);
  // A first part over 60 characters shrinks to 56 plus three dots, 59 in all, not counting the
  // prefix.
  if (first.GetLength() > 60) first = first.Left(56) + L"...";
  m_Heading.Add(prefix + first, 0.0, 0.0, kValue, false);
  m_Heading.Add(title.Mid(split + 1), 0.0, 1.0, kValue, false);
}

void CmassListDisplay::AddScanLine() {
  const int p = TimeDecimals();
  const CRawfile* file = m_DataObj.Rawfile();  // none when a host handed the scans over
  m_Heading.Add(file ? FileTitle(*file) : CString(), 0.0, 0.0, kValue, false);
  m_Heading.Append(m_ScanLabel, 0.0, kLabel, false);
  CString scans;
  // Either count above 1 prints a scan range. The times below follow their own rule: a range of
  // scans from which exactly one was averaged shows only the start time.
  if (m_nScans > 1 || m_nAveraged > 1)
    scans.Format(L"%d-%d", m_nFirstScan, m_nLastScan);
  else
    scans.Format(L"%d", m_nFirstScan);
  m_Heading.Append(scans, 0.0, kValue, false);
  m_Heading.Append(m_RTlabel, 1.0, kLabel, false);
  if (m_nAveraged > 1 || (m_nScans > 1 && m_nAveraged == 0)) {
    m_Heading.Append(Times(L"%%.%df-%%.%df", p, m_dStartTime, m_dEndTime), 0.5, kValue, false);
    if (m_nAveraged > 1) {
      CString count;
      count.Format(L"%d", m_nAveraged);
      m_Heading.Append(m_AvgLabel, 1.0, kLabel, false);
      m_Heading.Append(count, 0.5, kValue, false);
    }
  } else if (m_nAveraged == 1) {
    m_Heading.Append(Times(L"%%.%df", p, m_dStartTime), 0.5, kValue, false);
  } else if (m_pScan && m_pScan->GetScanIndex() && m_pScan->GetVirtualMS()) {
    // One scan a host handed over itself: its polarity too.
    m_Heading.Append(Times(L"%%.%df", p, m_dStartTime), 0.5, kValue, false);
    m_Heading.Append(m_PolarityLabel, 1.0, kLabel, false);
    const CScanEvent* event = m_pScan->GetVirtualMS()->GetScanEvent(*m_pScan->GetScanIndex());
    // A scan without a scan event gets -1, which prints as "?".
    const int polarity = event ? event->Polarity() : -1;
    m_Heading.Append(polarity == 0 ? L"-" : polarity == 1 ? L"+" : L"?", 0.5, kValue, false);
  }
  if (m_bSmoothingOn) {
    CString text;
    text.Format(L"%d%s", m_nSmoothingPoints,
                (m_SmoothingType == SMOOTHING_BOXCAR ? m_BoxSmoothlabel : m_GausSmoothlabel).GetString());
    m_Heading.Append(m_Smoothlabel, 1.0, kLabel, false);
    m_Heading.Append(text, 0.5, kValue, false);
  }
  if (m_bRefineOn) {
    CString text;
    // The window comes before the noise value: 6.0 and 3 print as "6.00,3".
    text.Format(L"%.2lf,%d", m_dRefineWindow, m_nRefineNoise);
    m_Heading.Append(m_Refinelabel, 1.0, kLabel, false);
    m_Heading.Append(text, 0.5, kValue, false);
  }
}

void CmassListDisplay::AddBackgroundLine(int line) {
  const int p = TimeDecimals();
  m_Heading.Add(m_BkgLabel, 0.0, line, kLabel, false);
  CString count;
  count.Format(L"%d", m_nBkgScans);
  m_Heading.Append(count, 0.5, kValue, false);
  CString text;
  if (m_bRegion1On) {
    // Equal start and end times print as one value. With both regions on and two decimals the text
    // reads, for example, "1.20-1.80 , 4.00"; the comma appears only when region 1 precedes region
    // 2.
    text = m_dRegion1Start == m_dRegion1End ? Times(L"%%.%df", p, m_dRegion1Start)
                                            : Times(L"%%.%df-%%.%df", p, m_dRegion1Start, m_dRegion1End);
  }
  if (m_bRegion2On) {
    const bool single = m_dRegion2Start == m_dRegion2End;
    if (m_bRegion1On)
      text += single ? Times(L" , %%.%df", p, m_dRegion2Start)
                     : Times(L" , %%.%df-%%.%df", p, m_dRegion2Start, m_dRegion2End);
    else
      text += single ? Times(L"%%.%df", p, m_dRegion2Start)
                     : Times(L"%%.%df-%%.%df", p, m_dRegion2Start, m_dRegion2End);
  }
  m_Heading.Append(text, 0.6, kValue, false);
}

void CmassListDisplay::AddFilterLine(int line) {
  const bool oneScan = m_nScans == 1 && m_nFirstScan == m_nLastScan;
  if ((m_nAveraged > 0 || oneScan) && m_DataObj.DetectorType() == MS_DEVICE && m_pScan) {
    const runheader* header = Header();
    const CFilter scanFilter = m_pScan->GetFilter();
    // Without a run header the precision argument is -1, as in HeadingFilterText.
    const CString scanText = scanFilter.GetFilterString(header ? header->filterMassPrecision : -1, -1, 2);
    // The typed filter is shown only if the displayed scan passes it. Otherwise the scan's own
    // filter appears, under another label and in the value colour, so the row describes the data
    // in the table.
    if (!m_sFilterText.IsEmpty() && m_Filter.PassFilter(scanFilter, 0.4, 0.01)) {
      m_Heading.Add(m_FilterLabel, 0.0, line, kLabel, false);
      m_Heading.Append(m_sFilterText, 0.5, kUserFilter, true);
    } else {
      m_Heading.Add(m_FilterTLabel, 0.0, line, kLabel, false);
      m_Heading.Append(scanText, 0.5, kValue, true);
    }
    return;
  }
  // Nothing is written without a typed filter, but the row stays reserved because the mass line's
  // number does not depend on it.
  if (m_sFilterText.IsEmpty()) return;
  m_Heading.Add(m_FilterLabel, 0.0, line, kLabel, false);
  m_Heading.Append(m_sFilterText, 0.5, kUserFilter, true);
}

void CmassListDisplay::AddCompositionBlock() {
  const bool block = (m_nReportFlags & kElemCompLabellingBit) && (m_nReportFlags & kSimHeaderBit);
  if (!block || m_pIsotopeList == nullptr) return;
  CIsotopeList& list = *m_pIsotopeList;
  m_Heading.Add(L"Isotope  Min   Max", 0.0, 3.0, kValue, false);
  int line = 4;
  CString symbol;
  int mass = 0, low = 0, high = 0;
  list.COMP_ResetIsotopeList();
  while (list.COMP_GetNextIsotope(symbol, mass, low, high)) {
    CString name, counts;
    // The name is padded to 8 characters and followed by fields of 4 and 5, so the numbers end
    // under "Min" and "Max": carbon 12 with 0 to 30 gives "C-12", four blanks, then "   0    30".
    // A longer name shifts its row to the right.
    name.Format(L"%s-%d", symbol.GetString(), mass);
    while (name.GetLength() < 8) name += L' ';
    counts.Format(L"%4d %5d", low, high);
    m_Heading.Add(name + counts, 0.0, line++, kValue, false);
  }
  CString text;
  text.Format(L"Charge %d", list.GetCharge());
  m_Heading.Add(text, 0.0, line++, kValue, false);
  const CMassTol tolerance = list.COMP_GetMassTolerance();
  const double middle = (m_Settings.low + m_Settings.high) / 2.0;
  // A ppm tolerance has no fixed size in mass units, so the conversion needs a reference mass,
  // here the middle of the range. For 300 to 500 that is 400, where 5 ppm equals 2 mmu.
  const double shown = ConvertMassError(tolerance.GetValue(), tolerance.GetUnit(), m_wDeltaUnit, middle);
  text.Format(L"Mass tolerance %2.2f %s", shown, UnitText(m_wDeltaUnit));
  m_Heading.Add(text, 0.0, line++, kValue, false);
  if (list.COMP_UseNRule() == 0)
    text = L"Nitrogen rule not used ";
  else
    text = CString(L"Nitrogen rule :") + (list.COMP_UseNRuleEven() ? L" Odd electron ions" : L" Even electron ions");
  m_Heading.Add(text, 0.0, line++, kValue, false);
  double rdbLow = 0.0, rdbHigh = 0.0;
  list.COMP_GetRingAndDbEquiv(rdbLow, rdbHigh);
  text.Format(L"RDB equiv %2.2f-%2.2f", rdbLow, rdbHigh);
  m_Heading.Add(text, 0.0, line++, kValue, false);
  text.Format(L"max results %d", m_nShowNBestFormulae);
  m_Heading.Add(text, 0.0, line, kValue, false);
}

void CmassListDisplay::AddMassLine(int line, const CString& filterText) {
  m_Heading.Add(m_MassRangeLabel, 0.0, line, kLabel, false);
  CString format, text;
  format.Format(L"%%.%df-%%.%df", m_nMassPrecision, m_nMassPrecision);
  text.Format(format, m_Settings.low, m_Settings.high);
  // The range takes the user-filter colour whenever there is a filter text, even if that text came
  // from the displayed scan and was not typed.
  m_Heading.Append(text, 0.5, filterText.IsEmpty() ? kValue : kUserFilter, false);
}
