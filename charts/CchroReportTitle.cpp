// CchroReport's texts: the title of each trace (what it plots, its ranges
// and filter, and the operator of combined traces) and the heading line.
#include "charts/CchroReport.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/TraceTypes.h"

namespace {

constexpr UINT kFilterLabel = 4496;           // "F:"
constexpr UINT kTicLabel = 4464;              // "TIC"
constexpr UINT kBasePeakLabel = 4465;         // "Base Peak"
constexpr UINT kNeutralFragmentLabel = 4911;  // "Neutral Fragment"
constexpr int kWavelengthDecimals = 1;
// PALETTERGB asks for the nearest match in the device context's logical palette on palette
// devices; elsewhere it acts as a plain RGB value.
constexpr COLORREF kLabelColour = PALETTERGB(0, 0, 0);
constexpr COLORREF kValueColour = PALETTERGB(0, 0, 150);

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

// Writes the prefix once and joins the ranges with "+". With 2 decimals, 100 to 200 and a single
// mass of 300 become "100.00-200.00+300.00" after the prefix. An empty list returns the prefix
// alone.
CString CchroReport::RangeString(const CString& prefix, const CArray<_mass_range>& ranges, int decimals) {
  CString format;
  format.Format(L"%%.%df", decimals);
  CString text = prefix;
  for (INT_PTR i = 0; i < ranges.GetSize(); ++i) {
    if (i > 0) text += L"+";
    CString value;
    value.Format(format, ranges[i].low);
    text += value;
    // Equal ends mean a single value, which is written once.
    if (ranges[i].high != ranges[i].low) {
      value.Format(format, ranges[i].high);
      text += L"-" + value;
    }
  }
  return text;
}

// Brings its own leading space, so callers append it directly; a null or all-passing filter adds
// nothing at all.
CString CchroReport::FilterPart(const CRawChro& chro) {
  const CFilter* filter = chro.GetFilter();
  if (filter == nullptr || filter->AllScansPass()) return CString();
  return L" " + Text(kFilterLabel) + L" " + filter->GetFilterString(-1, -1, 2);
}

// Builds the text for one operand of a trace. filterAdded is shared by both calls for a combined
// trace, so the filter appears at most once in the title.
CString CchroReport::TracePart(const CRawChro& chro, ChroTraceTypes type, const CArray<_mass_range>& ranges,
                               int massPrecision, bool& filterAdded) const {
  const bool hasRanges = ranges.GetSize() > 0;
  auto withFilter = [&](CString text) {
    if (filterAdded) return text;
    // Set even if FilterPart returns nothing; both operands share the same chromatogram, so asking
    // again would give the same result.
    filterAdded = true;
    return text + FilterPart(chro);
  };
  switch (type) {
    case TRACE_MASS_RANGE:
      // No check for ranges here: an empty list leaves just the label, whereas the base peak below
      // drops the label too.
      return withFilter(RangeString(m_MZMSlabel, ranges, massPrecision));
    case TRACE_BASE_PEAK: {
      CString text = Text(kBasePeakLabel);
      if (hasRanges) text += L" " + RangeString(m_MZMSlabel, ranges, massPrecision);
      return withFilter(text);
    }
    case TRACE_WAVELENGTH_RANGE:
      // Wavelength ranges use their own label and one fixed decimal instead of the mass precision,
      // and leave filterAdded untouched, so a second mass part can still take the filter.
      return hasRanges ? RangeString(m_MZUVlabel, ranges, kWavelengthDecimals) : TranslateTraceTypeToString(type);
    case TRACE_SPECTRUM_MAXIMUM: {
      CString text = TranslateTraceTypeToString(type);
      if (hasRanges) text += L" " + RangeString(m_MZUVlabel, ranges, kWavelengthDecimals);
      return text;
    }
    default:
      return TranslateTraceTypeToString(type);
  }
}

CString CchroReport::GenerateTitleString(const CRawChro* chro, int, int massPrecision) {
  if (chro == nullptr || chro->GetNumReadings() == 0) return CString();
  bool filterAdded = false;
  CString title;
  switch (chro->GetTraceType()) {
    case TRACE_TIC:
      title = Text(kTicLabel) + FilterPart(*chro);
      // Keeps a second operand from repeating the filter.
      filterAdded = true;
      break;
    case TRACE_NEUTRAL_FRAGMENT: {
      title = Text(kNeutralFragmentLabel);
      // A fragment mass of 0 is left out, so the title shows only the label and the filter.
      if (chro->GetFragmentMass() != 0.0) {
        CString mass;
        mass.Format(L"%.2lf", chro->GetFragmentMass());
        title += L" " + mass;
      }
      title += FilterPart(*chro);
      filterAdded = true;
      break;
    }
    default:
      title = TracePart(*chro, chro->GetTraceType(), chro->MassRanges(), massPrecision, filterAdded);
      break;
  }
  const int op = chro->GetOperator();
  // With any other operator the first part is the whole title.
  if (op != CHRO_OPERATOR_MINUS && op != CHRO_OPERATOR_PLUS) return title;
  // Only mass-range and base-peak parts take the filter, and only when the
  // first part did not.
  const ChroTraceTypes type2 = chro->GetTraceType2();
  CString second = TracePart(*chro, type2, chro->MassRanges2(), massPrecision, filterAdded);
  return title + (op == CHRO_OPERATOR_PLUS ? L" + " : L" - ") + second;
}

// Prints the time range and, when smoothing is on, its points and type. The smoothing values are
// those recorded by the last InitialiseReport, so that call has to come first.
void CchroReport::Heading() {
  m_Heading.SetSize(60.0, 1.0);
  m_Heading.SetDisplayMode(0);
  m_Heading.Add(m_RTlabel, 0.0, 0.0, kLabelColour, false);
  const int decimals = m_ChroSettings.retentionTimeDecimals;
  CString format;
  // With 2 decimals this yields "%.2f - %.2f", used for both ends of the range.
  format.Format(L"%%.%df - %%.%df", decimals, decimals);
  CString range;
  // The same limits that AddTrace hands to the graph as its x range.
  range.Format(format, m_Settings.rangeLow, m_Settings.rangeHigh);
  m_Heading.Append(range, 0.5, kValueColour, false);
  if (!m_bSmoothing) return;
  m_Heading.Append(m_Smoothlabel, 1.0, kLabelColour, false);
  CString smoothing;
  // Any type other than boxcar gets the Gaussian label. The label follows the number without a
  // space, so any gap has to come from the label itself.
  smoothing.Format(L"%d%s", m_nSmoothingPoints,
                   (m_SmoothingType != SMOOTHING_BOXCAR ? m_GausSmoothlabel : m_BoxSmoothlabel).GetString());
  m_Heading.Append(smoothing, 0.5, kValueColour, false);
}
