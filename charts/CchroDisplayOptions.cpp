// CchroDisplay's option sheets: the "Display Options" sheet with its Style,
// Color, Labels, Axis and Normalization pages, the label-only sheet, and the
// chromatogram range sheet.  The pages edit a preview copy, which their
// preview controls draw on every change; on OK the display takes the pages'
// values over.
#include "charts/CchroDisplay.h"

#include <initializer_list>

#include "dialogs/CChroAxisDlg.h"
#include "dialogs/CChroColorDlg.h"
#include "dialogs/CChroLabelDlg.h"
#include "dialogs/CChroNormDlg.h"
#include "dialogs/CChroRangeSheet.h"
#include "dialogs/CChroStyleDlg.h"
#include "dialogs/CPeakLabelSheet.h"

namespace {

constexpr UINT kDisplayOptions = 4444;

// The enabled slots of `display` as the traces of `report`, as a drawing
// would add them (no highlight, no noise regions).
void AddEnabledTraces(CchroReport& report, CchroDisplay& display) {
  // InitialiseReport has to come before the first AddTrace, and it gets the full slot count
  // because each trace is added under its slot number k. With slots 1 and 4 enabled the report
  // holds traces 1 and 4, not 0 and 1.
  ChroDisplayBlock& block = display.GetBlock();
  int smoothing = 0, points = 0;
  SmoothingTypes type = SMOOTHING_BOXCAR;
  block.GetSmoothingParameters(smoothing, type, points);
  report.InitialiseReport(CchroDisplay::kSlots, block.FixScale(), smoothing, type, points);
  for (int k = 0; k < CchroDisplay::kSlots; ++k) {
    CchroData& trace = *display[k];
    if (!trace.IsTraceEnabled()) continue;
    int overlay = 0, curvePoints = 0;
    _vx_data_peak* curve = trace.GetPolynomialCurve(&overlay, &curvePoints);
    // A curve that is not to be overlaid is dropped here, which also makes the point count passed
    // to AddTrace 0.
    if (!overlay) curve = nullptr;
    report.AddTrace(trace.GetRawChro(), trace.GetScaleVal(), 0, trace.GetGenericPeakData(),
                    trace.GetPeakDetectionInfo().m_bEnabled, trace.GetPurityEnvelopeData(),
                    trace.GetPeakPurityInfo().m_bEnabled, 0, k, curve, curve ? curvePoints : 0, trace.MassPrecision(),
                    nullptr);
  }
}

// Gives the page a working Help button. The flag belongs in the page's m_psp before the sheet is
// run, since the sheet builds its pages from that structure.
void WithHelp(CPropertyPage& page) { page.m_psp.dwFlags |= PSP_HASHELP; }

}  // namespace

// The page holds elevation and skew as whole numbers, so the casts cut off a fraction: 12.7 is
// shown as 12. The page keeps `preview` as a plain pointer, so the caller must keep the preview
// alive until the sheet has closed.
void CchroDisplay::FillStylePage(CChroStyleDlg& page, CchroReport* preview) {
  const ChroSettings& s = m_ChroSettings;
  page.m_nPlottingStyle = s.style;
  page.m_nArrangement = s.overlay;
  page.m_nElevation = static_cast<int>(s.elevation);
  page.m_nSkew = static_cast<int>(s.skew);
  page.m_bDrawBackdrop = s.backdrop;
  page.m_bMultipleDetectorTraces = MultipleDetectorTraces();
  page.m_pPreviewReport = preview;
}

void CchroDisplay::ReadStylePage(const CChroStyleDlg& page) {
  SetStyles(static_cast<Style>(page.m_nPlottingStyle), page.m_nArrangement, page.m_nElevation, page.m_nSkew,
            page.m_bDrawBackdrop);
}

void CchroDisplay::FillColorPage(CChroColorDlg& page, CchroReport* preview) {
  page.m_BackdropColor = m_ChroSettings.backdropColour;
  for (int k = 0; k < kPlots; ++k) page.m_PlotColor[k] = m_ChroSettings.plotColours[k];
  page.m_pPreviewReport = preview;
}

// SetColors takes exactly eight plot colours, so the page's array must hold at least that many.
void CchroDisplay::ReadColorPage(const CChroColorDlg& page) {
  const COLORREF* c = page.m_PlotColor;
  SetColors(page.m_BackdropColor, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
}

void CchroDisplay::FillLabelPage(CChroLabelDlg& page, CchroReport* preview) {
  const ChroSettings& s = m_ChroSettings;
  page.m_bRetentionTime = s.labelRetentionTime;
  page.m_nRetentionTimeDecimals = s.retentionTimeDecimals;
  page.m_bScanNumber = s.labelScanNumber;
  page.m_bComponentName = s.labelComponentName;
  page.m_bBasePeak = s.labelBasePeak;
  page.m_bFlags = s.labelFlags;
  page.m_bArea = s.labelArea;
  page.m_bHeight = s.labelHeight;
  page.m_bSignalToNoise = s.labelSignalToNoise;
  page.m_bOffset = s.offsetLabels;
  page.m_dOffsetSize = s.offsetSize;
  page.m_bRotated = s.rotatedLabels;
  page.m_bBoxed = s.boxedLabels;
  page.m_dThreshold = s.labelThreshold;
  // ActionsAutomaticPeakDetection switches this permission off, so after a detection on a single
  // slot the page is told that component names are unavailable.
  page.m_bComponentNameAvailable = ComponentNamesAllowed();
  page.m_pPreviewReport = preview;
}

// SetLabelling takes its many flags by position and in another order than the page lists them; a
// swapped pair would compile unnoticed. Area, signal-to-noise and height travel through a setter
// of their own.
void CchroDisplay::ReadLabelPage(const CChroLabelDlg& page) {
  SetLabelling(page.m_bRetentionTime, page.m_nRetentionTimeDecimals, page.m_bScanNumber, page.m_bBasePeak,
               page.m_bRotated, page.m_bBoxed, page.m_bOffset, page.m_dOffsetSize, page.m_bFlags, page.m_dThreshold,
               page.m_bComponentName);
  SetDetectedPeakLabelling(page.m_bArea, page.m_bSignalToNoise, page.m_bHeight);
}

void CchroDisplay::FillAxisPage(CChroAxisDlg& page, CchroDisplay& preview) {
  // The enabled slots are counted first, because placing the streams below needs the total.
  int shown = 0;
  for (int k = 0; k < kSlots; ++k)
    if (Slot(k).IsTraceEnabled()) ++shown;
  int p = 0;
  for (int k = 0; k < kSlots; ++k) {
    if (!Slot(k).IsTraceEnabled()) continue;
    page.m_bRelative[p] = GetPercentYScale(p);
    page.m_bNameFromDetector[p] = NameFromDetectorType(p);
    page.m_sYAxisNames[p] = GetYAxisName(p);
    // The first enabled slot owns the highest plot, so the streams are stored backwards. With
    // slots 0, 2 and 5 enabled, `shown` is 3 and their streams land in entries 2, 1 and 0, while
    // the settings above are simply read by plot number p.
    page.m_pStreams[shown - 1 - p] = Slot(k).GetVirtualData();
    // Options copies the preview before it works out the axis names, so the plot settings are
    // handed to the preview again here. Without this the preview would draw with the older names.
    preview.WritePlot(p, ReadPlot(p));
    ++p;
  }
  // The page opens on the highest plot, which is the first enabled slot's, or on 0 when nothing is
  // shown.
  page.m_nCurrentPlot = shown > 0 ? shown - 1 : 0;
  page.m_nShownPlots = shown;
  page.m_bDetectorsDiffer = MultipleDetectorTraces();
  // The page asks the opposite question: one global label means no separate labels. ReadAxisPage
  // turns it round again.
  page.m_bSeparateLabels = GetGlobalYAxisLabel() ? 0 : 1;
  page.m_bXAxisOffset = m_Settings.xOffsetOn;
  page.m_sXAxisName = GetXAxisName();
  page.m_nXAxisNamed = m_Settings.xNamed;
  page.m_bYAxisOffset = m_Settings.yOffsetOn;
  // The highlight is a slot number and has to be turned into a plot number. No valid highlight, or
  // a highlighted slot without a plot, falls back to the name of plot 0.
  const int plot = ValidSlot(m_nHighLight) ? PlotsOfSlots()[m_nHighLight] : -1;
  page.m_sYAxisName = GetYAxisName(plot >= 0 ? plot : 0);
  page.m_nYAxisNamed = m_Settings.yNamed;
  page.m_bSplitTimeRange = m_Settings.splitOn;
  page.m_nDivisions = m_Settings.splitCount;
  page.m_pPreviewReport = &preview;
}

void CchroDisplay::ReadAxisPage(const CChroAxisDlg& page) {
  SetAxisOffsetsFlags(page.m_bXAxisOffset, page.m_bYAxisOffset);
  SetXAxisName(page.m_sXAxisName);
  // Stored after SetXAxisName, so the page's flag has the last word over anything the name setter
  // may have stored.
  m_Settings.xNamed = page.m_nXAxisNamed;
  // Bounded by kPlots as well as by the page's own count, so that a larger count cannot run past
  // the plots. The `& 1` reduces the detector flag to its lowest bit.
  for (int p = 0; p < page.m_nShownPlots && p < kPlots; ++p)
    WritePlot(p, PlotSettings{page.m_sYAxisNames[p], page.m_bNameFromDetector[p] & 1, page.m_bRelative[p]});
  m_Settings.yNamed = page.m_nYAxisNamed;
  SetSplits(page.m_bSplitTimeRange, page.m_nDivisions);
  SetGlobalYAxisLabel(page.m_bSeparateLabels ? 0 : 1);
}

void CchroDisplay::FillNormPage(CChroNormDlg& page, CchroReport* preview) {
  page.m_nNormMode = m_ChroSettings.normalisation;
  // The page knows two methods: 0 is AutoRange, and each other mode shows as 1. ReadNormPage turns
  // a 1 into PercentOfBase.
  page.m_nNormMethod = m_Settings.normalMode != Ctrace::AutoRange ? 1 : 0;
  page.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(m_Settings.normalLow, m_Settings.normalHigh));
  page.m_pPreviewReport = preview;
}

void CchroDisplay::ReadNormPage(const CChroNormDlg& page) {
  m_ChroSettings.normalisation = page.m_nNormMode;
  m_Settings.normalMode = page.m_nNormMethod ? Ctrace::PercentOfBase : Ctrace::AutoRange;
  // An empty range list leaves the present limits in force; otherwise only its first entry counts.
  if (page.m_IntensityRange.m_Ranges.GetSize() > 0) {
    m_Settings.normalLow = page.m_IntensityRange.m_Ranges[0].first;
    m_Settings.normalHigh = page.m_IntensityRange.m_Ranges[0].second;
  }
}

// Runs the sheet modally and returns 1 on OK, 0 otherwise. The pages and the preview are locals
// that live until the return, which the sheet and the pages need because they hold plain pointers
// to them.
int CchroDisplay::Options() {
  CPeakLabelSheet sheet(kDisplayOptions, nullptr, 0);
  sheet.m_psh.dwFlags |= PSH_HASHELP;
  CChroStyleDlg style;
  CChroColorDlg color;
  CChroLabelDlg labels;
  CChroAxisDlg axis;
  CChroNormDlg norm;
  for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&style, &color, &labels, &axis, &norm})
    WithHelp(*page);

  auto preview = std::make_unique<CchroDisplay>(*this);
  // The data must be in the preview before its traces are added, because AddTrace is handed
  // pointers to chromatograms. The preview then serves as both report and source, so it draws from
  // its own slots and not from the display's.
  preview->CopyData(*this);
  AddEnabledTraces(*preview, *preview);
  // The Y-axis names as a drawing works them out (the first shown trace
  // owns the highest y-axis slot); the axis page shows them.
  const auto plots = PlotsOfSlots();
  // These writes go to the display itself before the sheet opens, so the worked-out names stay
  // even when the user cancels. A negative plot marks a slot that has none.
  for (int k = 0; k < kSlots; ++k) {
    const int plot = plots[static_cast<size_t>(k)];
    if (plot < 0) continue;
    WritePlot(plot, PlotSettings{PlotYAxisName(k, plot), NameFromDetectorType(plot), GetPercentYScale(plot)});
  }
  SetGlobalYAxisLabel(GetGlobalYAxisLabel());

  FillStylePage(style, preview.get());
  FillColorPage(color, preview.get());
  FillLabelPage(labels, preview.get());
  FillAxisPage(axis, *preview);
  FillNormPage(norm, preview.get());
  for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&style, &color, &labels, &axis, &norm})
    sheet.AddPage(page);
  // Leaving without OK skips all the reads, so no page value reaches the display.
  if (sheet.DoModal() != IDOK) return 0;
  ReadStylePage(style);
  ReadColorPage(color);
  ReadAxisPage(axis);
  ReadLabelPage(labels);
  ReadNormPage(norm);
  return 1;
}

int CchroDisplay::LabelOptions() {
  CPeakLabelSheet sheet(kDisplayOptions, nullptr, 0);
  sheet.m_psh.dwFlags |= PSH_HASHELP;
  CChroLabelDlg labels;
  WithHelp(labels);
  // The slots are read again: the report must not keep pointing into the
  // chromatograms that the reads replace.
  ClearTraceList();
  int smoothing = 0, points = 0;
  SmoothingTypes type = SMOOTHING_BOXCAR;
  m_Block.GetSmoothingParameters(smoothing, type, points);
  // Each slot is read again, enabled or not, with the block's present smoothing. This has to be
  // finished before AddEnabledTraces collects the chromatogram pointers.
  for (auto& trace : m_Traces) trace->ReadTrace(smoothing, type, points, m_Block.m_bIncludeRefPeaks);
  // A CchroReport made from the display copies only its report part. The trace list was cleared
  // above, so the preview is filled from the display's own slots, and these must not be read again
  // while the sheet is open.
  auto preview = std::make_unique<CchroReport>(*this);
  AddEnabledTraces(*preview, *this);
  FillLabelPage(labels, preview.get());
  sheet.AddPage(&labels);
  if (sheet.DoModal() != IDOK) return 0;
  ReadLabelPage(labels);
  return 1;
}

// The sheet reads and writes the display and its traces itself.
int CchroDisplay::OptionsRanges(int, CRawFileManager* files, int mode) {
  // Here the sheet gets the display itself in place of a preview, so there are no pages to read
  // back and only OK or not is reported. The unnamed first parameter is ignored.
  CChroRangeSheet sheet(4747, this, files, mode, 1, nullptr, 0);
  return sheet.DoModal() == IDOK ? 1 : 0;
}
