// The heading of a spectrum plot and the title strings of its trace: file,
// scans, retention times, averaging, background, processing, normalisation
// level and scan filter.
#include "data/CSpecData.h"
#include "data/EnclosingPeak.h"
#include "data/SpecTimeText.h"
#include "engine/CbaseFormat.h"
#include "engine/Cgraph.h"
#include "engine/CtextBlock.h"
#include "platform/analysis/CPeak.h"
#include "platform/analysis/CProcMethod.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualMS.h"
#include "platform/rawfile/ScanKinds.h"
#include "platform/utility/FileNames.h"

namespace {

constexpr COLORREF kLabelColor = PALETTERGB(0, 0, 0);
constexpr COLORREF kValueColor = PALETTERGB(0, 0, 150);
constexpr COLORREF kMatchingFilterColor = PALETTERGB(200, 0, 0);

constexpr UINT IDS_SPEC_MICRO_AU = 4751;  // "microAU"

// A trace filter matches a scan's filter within these tolerances.
constexpr double kFilterMatchMassTolerance = 0.4;
// The background text of ConstructBKGSBString has fixed decimals.
constexpr int kBkgTextDecimals = 2;
constexpr int kFullFilterStyle = 2;

// Formats of a time and of two times, and the same following another
// range; the title strings space them.
struct TimeFormats {
  // Each string is a format for a format: filling L"%%.%df" with a precision of 2 gives "%.2f",
  // and that then takes the time. The doubled percent signs must stay doubled to survive the first
  // pass.
  const wchar_t* one;
  const wchar_t* two;
  const wchar_t* nextOne;
  const wchar_t* nextTwo;
};
constexpr TimeFormats kHeadingFormats{L"%%.%df", L"%%.%df-%%.%df", L" , %%.%df", L" , %%.%df-%%.%df"};
constexpr TimeFormats kTitleFormats{L" %%.%df ", L" %%.%df-%%.%df ", L" , %%.%df ", L" , %%.%df-%%.%df "};

// The format must hold exactly one integer conversion, as CString::Format cannot check its
// arguments. The overload below needs one %s instead.
CString Formatted(const wchar_t* format, int value) {
  CString text;
  text.Format(format, value);
  return text;
}

CString Formatted(const wchar_t* format, const wchar_t* value) {
  CString text;
  text.Format(format, value);
  return text;
}

// A missing scan or scan index counts as not centroid, so callers treat unknown data like profile
// data.
bool IsCentroidData(const CRawScan* scan) {
  return scan && scan->GetScanIndex() && IsCentroidScan(scan->GetScanIndex()->packetType);
}

}  // namespace

// Pieces shared by the heading and the titles.

CString CSpecData::ShownName(const CString& path, int fullPath) {
  // Without fullPath the text after the last dot is dropped, so "a.b.raw" shows as "a.b". A name
  // that ends in a dot keeps it, because dot + 1 then equals the length.
  if (fullPath) return path;
  CString name;
  GetFileName(path, name);
  const int dot = name.ReverseFind(L'.');
  if (dot >= 0 && dot + 1 < name.GetLength()) name = name.Left(dot);
  return name;
}

// Raw data takes precedence over a simulation. The result is empty when the trace is disabled or
// has neither source, and the first title string then begins with the scan label.
CString CSpecData::NameForFirstString(int fullPath) const {
  if (GetVirtualData() && IsTraceEnabled()) return ShownName(Rawfile()->FileName(), fullPath);
  if (IsDataSimulated() && IsTraceEnabled()) return ShownName(m_SimFormula, fullPath);
  return CString();
}

// The range test comes first, so two scan numbers can be printed whatever shown is. Each format
// must suit its branch: one takes an integer, none a string and range two integers.
CString CSpecData::ScanNumbersText(int shown, const wchar_t* one, const wchar_t* none,
                                   const wchar_t* range) const {
  CString text;
  if (!ShowsOneScanRange(shown))
    text.Format(range, m_nFirstScan, m_nLastScan);
  else if (shown >= 1)
    text.Format(one, m_nFirstScan);
  else
    text.Format(none, m_NoneLabel.GetString());
  return text;
}

CString CSpecData::SpectrumTimesText(int shown, bool spaced, int precision, double delay) const {
  const TimeFormats& formats = spaced ? kTitleFormats : kHeadingFormats;
  // For an averaged spectrum the number averaged decides and shown is ignored: with
  // m_nAveragedCount at 1 and shown at 5, just the start time appears.
  const bool twoTimes = m_bAveraged ? m_nAveragedCount > 1 : shown > 1;
  if (twoTimes) return FormatTimes(formats.two, precision, m_dStartTime + delay, m_dEndTime + delay);
  return FormatTime(formats.one, precision, m_dStartTime + delay);
}

// Returns false and leaves text untouched when the scan, its controller or its index is missing.
// On true, text points to a string literal, so nobody has to free it; a polarity that is neither
// constant gives "?".
bool CSpecData::PolarityOf(const CRawScan* scan, const wchar_t*& text) {
  const CVirtualMS* controller = scan ? scan->GetVirtualMS() : nullptr;
  const _vx_scan_index* index = scan ? scan->GetScanIndex() : nullptr;
  if (!controller || !index) return false;
  const CScanEvent* event = controller->GetScanEvent(*index);
  const int polarity = event ? event->Polarity() : -1;
  text = polarity == POLARITY_NEGATIVE ? L"-" : polarity == POLARITY_POSITIVE ? L"+" : L"?";
  return true;
}

CString CSpecData::BkgRangeTimes(const BkgRange& range, const wchar_t* one, const wchar_t* two,
                                 int precision) const {
  // The two flags choose opposite fallbacks: a first scan outside the run reads as the run's start
  // time and a last scan outside it as the run's end time. A range of one scan inside the run
  // gives equal times and prints one value.
  const double start = TimeOfScan(range.first, 1);
  const double end = TimeOfScan(range.last, 0);
  return start == end ? FormatTime(one, precision, start) : FormatTimes(two, precision, start, end);
}

CString CSpecData::BkgRangesText(int precision, bool spaced) const {
  const TimeFormats& formats = spaced ? kTitleFormats : kHeadingFormats;
  CString text;
  if (m_Bkg1.on) text += BkgRangeTimes(m_Bkg1, formats.one, formats.two, precision);
  // The second range takes the formats with the leading comma only when the first range has been
  // written, so it never starts the text with a separator.
  if (m_Bkg2.on) {
    if (m_Bkg1.on)
      text += BkgRangeTimes(m_Bkg2, formats.nextOne, formats.nextTwo, precision);
    else
      text += BkgRangeTimes(m_Bkg2, formats.one, formats.two, precision);
  }
  return text;
}

CString CSpecData::BkgSubtractedText(int precision) const {
  // An empty result lets ConstructFirstString append this text without testing the flag itself.
  if (!m_bBkgSubtracted) return CString();
  return m_BkgLabel + Formatted(L" %d ", m_nBkgCount) + BkgRangesText(precision, true);
}

bool CSpecData::ShowsScanFilter(int shown) const {
  // A scan filter describes a single spectrum, so it is used for an average or for one scan whose
  // range starts and ends at the same number. Several separate spectra, or a detector other than
  // MS, fall back to the filter of the trace.
  const bool oneSpectrum = m_bAveraged || (shown == 1 && m_nFirstScan == m_nLastScan);
  return oneSpectrum && DetectorType() == MS_DEVICE;
}

bool CSpecData::TraceFilterMatches(const CFilter& scanFilter) {
  // Parsing comes before m_Filter is used, as in the pans. An empty trace filter counts as no
  // match, so callers then show the scan's own filter.
  ParseFilter();
  return !m_FilterText.IsEmpty() && m_Filter.PassFilter(scanFilter, kFilterMatchMassTolerance, kFilterRangeTolerance);
}

// The heading.

void CSpecData::ConstructHeading(Cgraph& graph, CtextBlock& block, int headingLine, int fullPath, int shown,
                                 const CRawScan** scans, int trace, int smooth, SmoothingTypes type, int points,
                                 int refine, int refineWindowSize, double refineNoiseThreshold,
                                 CString averageMW, int enhance, CRsltFile* results, CProcMethod* method, int*,
                                 CString* filterText) {
  // The scans array may be null, and only its first entry is read. Everything below has to cope
  // with first being null.
  const CRawScan* first = scans ? scans[0] : nullptr;
  block.SetSize(1.0, 1.0);
  if (headingLine) AddScanHeading(block, fullPath, shown, first);
  // Smoothing is announced only for data not known to be centroid. With no first scan the test
  // passes and the label still appears.
  if (smooth && !IsCentroidData(first)) {
    // Without the heading line AddScanHeading has not run, so the block is still 1.0 by 1.0 and
    // needs its width here.
    if (!headingLine) block.SetSize(60.0, 1.0);
    block.Append(m_Smoothlabel, 1.0, kLabelColor, false);
    CString text;
    // GetString is required because the text goes through a variable argument list, where %s
    // expects a plain pointer and not a CString object.
    text.Format(L"%d%s", points, (type == SMOOTHING_BOXCAR ? m_BoxSmoothlabel : m_GausSmoothlabel).GetString());
    block.Append(text, 0.5, kValueColor, false);
  }
  if (!averageMW.IsEmpty()) {
    block.Append(m_DoCalcMWHeading, 1.0, kLabelColor, false);
    block.Append(averageMW, 0.5, kValueColor, false);
  }
  if (refine) {
    CString text;
    // The threshold comes first and the window second: 3.0 and 5 give "3.00,5".
    text.Format(L"%.2lf,%d", refineNoiseThreshold, refineWindowSize);
    block.Append(m_Refinelabel, 1.0, kLabelColor, false);
    block.Append(text, 0.5, kValueColor, false);
  }
  // The method pointer is tested before its flag is read, and the call below dereferences it, so
  // this order must stay.
  if (enhance && DetectorType() == MS_DEVICE && method && method->m_bSpectrumEnhancement)
    AddEnhancementHeading(block, results, *method);
  // Smoothing, molecular weight, refinement and enhancement can appear without the heading line;
  // the base value and the filter cannot.
  if (!headingLine) return;
  if (shown > 0) {
    block.Append(m_MaxLabel, 1.0, kLabelColor, false);
    block.Append(CbaseFormat(graph.GetBase(trace)).Value(), 0.5, kValueColor, false);
    if (DetectorType() == PDA_DEVICE) {
      CString unit;
      unit.LoadString(IDS_SPEC_MICRO_AU);
      block.Append(unit, 1.0, kLabelColor, false);
    }
  }
  AddFilterHeading(block, shown, first, filterText);
}

// Fills the part of the heading that describes which scans are shown. The block is made 2.0 high
// here because AddFilterHeading later places its label at 0.0, 1.0, below the file name at 0.0,
// 0.0.
void CSpecData::AddScanHeading(CtextBlock& block, int fullPath, int shown, const CRawScan* first) {
  const int precision = RetentionTimePrecision();
  block.SetSize(60.0, 2.0);
  block.Add(ShownName(Rawfile() ? Rawfile()->FileName() : CString(), fullPath), 0.0, 0.0, kValueColor, false);
  block.Append(L" ", 0.0, kLabelColor, false);
  block.Append(m_ScanLabel, 0.0, kLabelColor, false);
  block.Append(ScanNumbersText(shown, L"%d", L"%s", L"%d-%d"), 0.0, kValueColor, false);
  block.Append(m_RTlabel, 1.0, kLabelColor, false);
  if (shown <= 0) {
    block.Append(m_NoneLabel, 0.5, kValueColor, false);
  } else {
    // The heading adds m_dDelay to its times, while ConstructFirstString passes 0.0, so the two
    // can show different times for the same spectrum.
    block.Append(SpectrumTimesText(shown, false, precision, m_dDelay), 0.5, kValueColor, false);
    const wchar_t* polarity = nullptr;
    // The average count and the polarity exclude each other: polarity is looked up only for one
    // spectrum that is not averaged.
    if (m_bAveraged) {
      block.Append(m_AvgLabel, 1.0, kLabelColor, false);
      block.Append(Formatted(L"%d", m_nAveragedCount), 0.5, kValueColor, false);
    } else if (shown == 1 && PolarityOf(first, polarity)) {
      block.Append(m_PolarityLabel, 1.0, kLabelColor, false);
      block.Append(polarity, 0.5, kValueColor, false);
    }
  }
  if (m_bBkgSubtracted) {
    block.Append(m_BkgLabel, 1.0, kLabelColor, false);
    block.Append(Formatted(L"%d", m_nBkgCount), 0.5, kValueColor, false);
    block.Append(BkgRangesText(precision, false), 0.6, kValueColor, false);
  }
}

// Describes the one enhancement mode chosen in the method; an unknown mode adds nothing. The
// results are needed only by the combine mode, to find its centre.
void CSpecData::AddEnhancementHeading(CtextBlock& block, CRsltFile* results, const CProcMethod& method) {
  CString text;
  switch (method.m_nEnhanceMode) {
    case CProcMethod::eRefine:
      text.Format(L"%.2f, %.0f", method.m_dRefineNoiseThreshold, method.m_dRefineWindowSize);
      block.Append(m_Refinelabel, 1.0, kLabelColor, false);
      block.Append(text, 0.5, kValueColor, false);
      break;
    case CProcMethod::eCombine: {
      // Scan layout around centre c: with a = 4, l = r = 3, gl = gr = 1 and c = 100, h is 2. The
      // averaged part covers 98 to 102 and is shown as 5, followed by "8 94-97 103-106" for the
      // background. The count is l + r + 2 because both ends of each background range are
      // included: four scans on each side.
      const int a = method.AveragedWidth(), l = method.LeftBackground(), r = method.RightBackground();
      const int gl = method.LeftGap(), gr = method.RightGap();
      const int c = CombineCentre(results);
      const int h = a / 2;
      block.Append(m_Combinelabel1, 1.0, kLabelColor, false);
      text.Format(L"%.0f", static_cast<double>(a + 1));
      block.Append(text, 0.5, kValueColor, false);
      block.Append(m_Combinelabel2, 1.0, kLabelColor, false);
      text.Format(L"%.0f %.0f-%.0f %.0f-%.0f", static_cast<double>(l + r + 2), static_cast<double>(c - h - gl - l),
                  static_cast<double>(c - h - gl), static_cast<double>(c + h + gr),
                  static_cast<double>(c + h + gr + r));
      block.Append(text, 0.5, kValueColor, false);
      break;
    }
    case CProcMethod::eThreshold:
      text.Format(L"%.2f", method.m_dThreshold);
      block.Append(m_Thresholdlabel, 1.0, kLabelColor, false);
      block.Append(text, 0.5, kValueColor, false);
      break;
    default:
      break;
  }
}

// Picks the scan around which the combine ranges are laid out. A peak that encloses the first scan
// gives its apex; failing that, the last peak examined gives its start. Without a stream the first
// scan itself is used, as times cannot be turned into scans.
int CSpecData::CombineCentre(CRsltFile* results) const {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return m_nFirstScan;
  const EnclosingPeak found = FindEnclosingPeak(results, *stream, m_nFirstScan);
  if (found.enclosing) return stream->FindScanPosition(found.enclosing->Info().m_dApexTime);
  // Without any peak the combine stays around the first scan.
  if (!found.lastExamined) return m_nFirstScan;
  return stream->FindScanPosition(found.lastExamined->Info().m_dStartTime);
}

void CSpecData::AddFilterHeading(CtextBlock& block, int shown, const CRawScan* first, const CString* filterText) {
  // A text from the caller overrides both the scan's and the trace's filter. An empty one
  // suppresses the filter line altogether; only a null pointer leads on to the choices below.
  if (filterText) {
    if (filterText->IsEmpty()) return;
    block.Add(m_FilterTLabel, 0.0, 1.0, kLabelColor, false);
    block.Append(*filterText, 0.5, kValueColor, true);
    return;
  }
  if (ShowsScanFilter(shown) && first) {
    const CFilter scanFilter = first->GetFilter();
    const runheader* header = RunHeaderOfStream();
    // The run header supplies the mass precision, with -1 passed when there is no header.
    const CString scanText = scanFilter.GetFilterString(header ? header->filterMassPrecision : -1, -1, kFullFilterStyle);
    // On a match the trace's own filter text is shown in the matching colour; otherwise the scan's
    // filter appears under the other label, so the reader sees what was really scanned.
    if (TraceFilterMatches(scanFilter)) {
      block.Add(m_FilterLabel, 0.0, 1.0, kLabelColor, false);
      block.Append(m_FilterText, 0.5, kMatchingFilterColor, true);
    } else {
      block.Add(m_FilterTLabel, 0.0, 1.0, kLabelColor, false);
      block.Append(scanText, 0.5, kValueColor, true);
    }
    return;
  }
  // Reached when no single MS spectrum can supply a filter. The trace's filter is then shown
  // without having been compared with a scan.
  if (m_FilterText.IsEmpty()) return;
  block.Add(m_FilterLabel, 0.0, 1.0, kLabelColor, false);
  block.Append(m_FilterText, 0.5, kMatchingFilterColor, true);
}

// The title strings.

CString CSpecData::ConstructFirstString(Cgraph&, int fullPath, int shown, const CRawScan** scans, int) {
  const int precision = RetentionTimePrecision();
  const CRawScan* first = scans ? scans[0] : nullptr;
  CString text = NameForFirstString(fullPath) + m_ScanLabel + ScanNumbersText(shown, L"%d ", L"%s ", L"%d-%d ") +
                 L" " + m_RTlabel;
  // Read only after PolarityOf has returned true, which the short-circuit test below guarantees,
  // so the null never reaches Formatted.
  const wchar_t* polarity = nullptr;
  if (shown <= 0) {
    text += Formatted(L" %s ", m_NoneLabel.GetString());
  } else {
    text += SpectrumTimesText(shown, true, precision, 0.0);
    if (m_bAveraged)
      text += L" " + m_AvgLabel + Formatted(L" %d ", m_nAveragedCount);
    else if (shown == 1 && PolarityOf(first, polarity))
      text += m_PolarityLabel + Formatted(L" %s ", polarity);
  }
  return text + BkgSubtractedText(precision);
}

// Follows the same choice as AddFilterHeading when that has no caller's text, but formats the
// scan's filter with -1 as the precision instead of the run header's value.
CString CSpecData::ConstructSecondString(Cgraph&, int, int shown, const CRawScan** scans, int) {
  const CRawScan* first = scans ? scans[0] : nullptr;
  if (ShowsScanFilter(shown) && first) {
    const CFilter scanFilter = first->GetFilter();
    if (TraceFilterMatches(scanFilter)) return m_FilterLabel + L" " + m_FilterText + L" ";
    return m_FilterTLabel + L" " + scanFilter.GetFilterString(-1, -1, kFullFilterStyle) + L" ";
  }
  if (m_FilterText.IsEmpty()) return CString();
  return m_FilterLabel + L" " + m_FilterText + L" ";
}

// Joins both title strings without a separator, relying on the blanks that they already end with.
CString CSpecData::ConstructRightAxisLabel(Cgraph& graph, int fullPath, int shown, const CRawScan** scans,
                                           int trace) {
  return ConstructFirstString(graph, fullPath, shown, scans, trace) +
         ConstructSecondString(graph, fullPath, shown, scans, trace);
}

CString CSpecData::ConstructBKGSBString() { return BkgSubtractedText(kBkgTextDecimals); }
