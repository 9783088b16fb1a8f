// CSpecRangeSheet: loading the raw spectrum display into the eight plot
// copies and the process page, and writing them back on OK.
#include "dialogs/CSpecRangeSheet.h"

#include "charts/CspecRawDisplay.h"
#include "dialogs/CPeakLabelSheet.h"
#include "platform/afx/MainWnd.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/registry/QuarrionDefaults.h"

IMPLEMENT_DYNAMIC(CSpecRangeSheet, CTR_PropSheet)

namespace {

constexpr double kNoTimeLow = 0.0;  // time limits of a trace that gives none
constexpr double kNoTimeHigh = 200.0;

// One (start, end) pair with its flags as the list, within the limits.
void SetOnePair(VX_RngStruct<double>& range, double low, double high, const VX_Pair<double>& pair) {
  // Emptying the list first makes the new pair element 0, the only one that Edited and
  // ApplyMassRange read.
  range.m_Limits = VX_Pair<double>(low, high);
  range.m_Ranges.RemoveAll();
  range.m_Ranges.Add(pair);
}

// The time range and the two background ranges of a trace as the sheet
// shows them: the times of their scans, a range that is off included.
struct PlotRanges {
  VX_Pair<double> time, background1, background2;
};

// Used both when a plot is loaded and when it is applied. The two calls must produce values the
// same way, or Edited would take an untouched range for a changed one.
PlotRanges ShownRanges(const CSpecData& data) {
  PlotRanges shown;
  data.GetTimeRange(&shown.time.first, &shown.time.second, &shown.time.nFirstFlag, &shown.time.nSecondFlag);
  data.GetBkgRangeScanTimes(1, &shown.background1.first, &shown.background1.second);
  data.GetBkgRangeScanTimes(2, &shown.background2.first, &shown.background2.second);
  return shown;
}

// The pair the user left in a range, when it is not the one it showed.
const VX_Pair<double>* Edited(const VX_RngStruct<double>& range, const VX_Pair<double>& shown) {
  // An emptied list counts as unedited, so the trace keeps its range. The pointer returned
  // otherwise leads into the list and holds only while the list is unchanged.
  if (range.m_Ranges.GetSize() == 0 || range.m_Ranges[0] == shown) return nullptr;
  return &range.m_Ranges[0];
}

}  // namespace

CSpecRangeSheet::CSpecRangeSheet(UINT nIDCaption, CspecRawDisplay* display, CRawFileManager* files, int firstPlot,
                                 int processingFilterMode, int limitsSource, CWnd* pParentWnd, UINT iSelectPage)
    : CTR_PropSheet(nIDCaption, pParentWnd, iSelectPage),
      m_pDisplay(display),
      m_pFiles(files),
      m_nLimitsSource(limitsSource),
      m_bProcessingFilterMode(processingFilterMode),
      m_nFirstPlot(firstPlot) {
  m_psh.dwFlags |= PSH_HASHELP;
  m_RangesPage.m_psp.dwFlags |= PSP_HASHELP;
  m_ProcessPage.m_psp.dwFlags |= PSP_HASHELP;
  int decimals = 2;
  GetQuarrionRetentionTimePrecision(decimals);
  m_nRetentionTimeDecimals = decimals;
  AddPage(&m_RangesPage);
  AddPage(&m_ProcessPage);
  // Fills the working copies and the page members during construction, so they hold the display's
  // values before the sheet is run.
  LoadFromDisplay();
}

CSpecRangeSheet::~CSpecRangeSheet() = default;

BOOL CSpecRangeSheet::OnInitDialog() {
  const BOOL result = CTR_PropSheet::OnInitDialog();
  CPeakLabelSheet::ArrangeSheetButtons(*this);
  return result;
}

int CSpecRangeSheet::FilterMassPrecision(CRawfile* file, VirtualDeviceType type, int fallback) {
  // A null file and a file without a stream of this type both end in the fallback.
  const CVirtualData* stream = file ? file->GetVirtualDataObject(type) : nullptr;
  return stream ? stream->RunHeader().filterMassPrecision : fallback;
}

bool CSpecRangeSheet::FileHasStream(const CString& path, VirtualDeviceType type, int controller) {
  if (path.IsEmpty()) return false;
  CRawfile file(path, 0);
  return !file.IsError() && file.SetVirtualDataObject(type, controller) != nullptr;
}

CRawfile* CSpecRangeSheet::FindPlotFile(const CString& path) {
  if (path.IsEmpty()) return nullptr;
  // A file the host already has open is preferred; the sheet's own manager opens the path only
  // when the host has none.
  if (m_pFiles)
    if (CRawfile* file = m_pFiles->GetOpenFile(path)) return file;
  return m_OwnFiles.Open(path);
}

CRawfile* CSpecRangeSheet::KeptPlotFile(const CString& path, const CSpecData& data) {
  if (m_pFiles) return m_pFiles->Open(path);
  // Without the host's list the trace's own file is the one that outlives
  // the sheet; a file opened here closes with it.
  CRawfile* own = data.Rawfile();
  return own && own->FileName() == path ? own : nullptr;
}

void CSpecRangeSheet::LoadFromDisplay() {
  if (m_pDisplay == nullptr) return;
  CspecRawDisplay& display = *m_pDisplay;
  m_RangesPage.m_bAveraging = display.GetAverage();
  m_RangesPage.m_bFixedScale = display.GetSpecSettings().fixedScaleOn;
  m_RangesPage.m_dFixedScale = display.GetScaleValue();
  if (m_bProcessingFilterMode) m_RangesPage.m_nFilterChoice = display.UseMSnData() ? 1 : 0;

  double low = 0.0, high = 0.0;
  const CDoubleRangeValKey& key = display.GetMassRangeKey();
  // The registry limits need both source 0 and a valid key; an invalid key falls through to the
  // display's limits, as any other source does.
  if (m_nLimitsSource == 0 && key.IsValid()) {
    low = key.GetLow();
    high = key.GetHigh();
  } else {
    display.GetMassLimits(&low, &high);
  }
  const CgraphReport::Settings& shown = display.GetSettings();
  // The limits bound what can be entered, while the pair is the range now displayed; its two flags
  // tell which ends follow the data.
  SetOnePair(m_MassRange, low, high,
             VX_Pair<double>(shown.rangeLow, shown.rangeHigh, shown.lowFollowsData, shown.highFollowsData));

  for (int i = 0; i < kPlots; ++i) LoadPlot(i);
  // Has to wait until all eight plots are loaded, because the last enabled one decides which
  // detector is kept.
  KeepOneDetector();
  if (m_nFirstPlot < 0) m_nFirstPlot = display.GetHighLight();
  LoadProcessPage();
}

void CSpecRangeSheet::LoadPlot(int i) {
  CspecRawDisplay& display = *m_pDisplay;
  CSpecData& data = *display[i];
  SpecPlotSettings& plot = m_Plots[i];
  // The qualified name selects the base class's detector type; ApplyPlot compares and writes
  // through the same one.
  plot.m_DetectorType = data.CDataObj::DetectorType();
  plot.m_nControllerNumber = data.DetectorIndex();
  plot.m_nDetectorListIndex = data.DetectorCBIndex();
  plot.m_bEnabled = data.IsTraceEnabled();
  plot.m_bSimulated = data.IsDataSimulated();
  plot.m_sFormula = data.SimFormula();

  double timeLow = kNoTimeLow, timeHigh = kNoTimeHigh;
  // On failure both limits are set again, so nothing the call may have written into them is used
  // and the plot gets 0.0 to 200.0.
  if (!data.GetTimeLimits(&timeLow, &timeHigh)) {
    timeLow = kNoTimeLow;
    timeHigh = kNoTimeHigh;
  }
  const PlotRanges shown = ShownRanges(data);
  SetOnePair(plot.m_TimeRange, timeLow, timeHigh, shown.time);
  CrawDisplay::SubtractSettings background;
  data.GetSubtractSettings(&background);
  plot.m_bBackground1 = background.useRegion1;
  plot.m_bBackground2 = background.useRegion2;
  // A range that is off shows the scans it keeps for when it is on again.
  SetOnePair(plot.m_Background1, timeLow, timeHigh, shown.background1);
  SetOnePair(plot.m_Background2, timeLow, timeHigh, shown.background2);

  CRawfile* file = data.Rawfile();
  plot.m_sRawFile = file ? file->FileName() : CString();
  // The Open call in the condition matters for its effect: it makes this file the last opened one,
  // whose filters the next call fetches. Without a host manager the list is left as it is.
  if (m_pFiles && !plot.m_sRawFile.IsEmpty() && m_pFiles->Open(plot.m_sRawFile))
    m_pFiles->GetLastOpenedFilters(plot.m_ScanFilters);
  if (m_bProcessingFilterMode) {
    // The plot keeps a pointer to an object obtained from the display, not a copy of its own, so
    // the display has to outlive the sheet's use of it.
    plot.m_pProcessingFilters = &display.GetProcessingFilterCopy();
    const CString* msn = display.GetMSnProcessingFilter();
    plot.m_sProcessingFilter = msn ? *msn : CString();
  }
  plot.m_Filter = CTR_FilterStruct(9, 2, 2);
  // The precision is settled before the filter text is made, so that the text and the structure
  // parsing it use the same decimals. The structure's own default serves when the file has no
  // matching stream.
  const int precision = FilterMassPrecision(file, plot.m_DetectorType, plot.m_Filter.MassPrecision());
  plot.m_Filter.SetMassPrecision(precision);
  plot.m_Filter.ParseFilterStructString(data.GetFilter().GetFilterString(precision, -1, 2), -1);
}

void CSpecRangeSheet::KeepOneDetector() {
  VirtualDeviceType common = NO_DEVICE;
  // Each enabled plot overwrites the type, so the last one wins. If plots 0 and 3 are enabled with
  // different detectors, plot 3's type is kept and plot 0 is switched off and loses its file
  // below.
  for (const SpecPlotSettings& plot : m_Plots)
    if (plot.m_bEnabled) common = plot.m_DetectorType;
  for (SpecPlotSettings& plot : m_Plots) {
    if (plot.m_sRawFile.IsEmpty()) continue;
    // The type is compared first, so a file is opened for the stream test only when its plot
    // already has the common detector.
    if (plot.m_DetectorType == common && FileHasStream(plot.m_sRawFile, common)) continue;
    plot.m_bEnabled = 0;
    plot.m_sRawFile.Empty();
  }
}

void CSpecRangeSheet::LoadProcessPage() {
  CspecRawDisplay& display = *m_pDisplay;
  CSpecProcessPage& page = m_ProcessPage;
  page.m_bSmoothingEnabled = display.GetSmoothingEnabled();
  // Any type other than Gaussian is shown as position 0, "Boxcar"; StoreProcessPage maps the
  // positions back the same way.
  page.m_nSmoothingType = display.GetSmoothingType() == SMOOTHING_GAUSSIAN ? 1 : 0;
  page.m_nSmoothingPoints = display.GetSmoothingPoints();
  page.m_bRefineEnabled = display.GetRefine();
  page.m_nNoiseThreshold = display.GetRefNoise();
  page.m_dRefineWindow = display.GetRefWin();
  page.m_bUseUserTolerance = display.UseUserDefined();
  page.m_dUserMassTolerance = display.MassTolerance();
  page.m_nToleranceUnit = display.MassUnit() == TOLERANCE_PPM ? 1 : 0;
  page.m_nMassDecimals = display.GetLabelDecimals();
  page.m_bIncludeReference = display.IncludeReference();
}

bool CSpecRangeSheet::LoadPlotFile(const wchar_t* path, int plot) {
  // A negative plot number is accepted like one above 7: the answer is true and no file is looked
  // up.
  if (plot < 0 || plot >= kPlots) return true;
  CRawFileManager* manager = m_pFiles;
  CRawfile* file = manager && path && *path ? manager->GetOpenFile(path) : nullptr;
  if (file == nullptr) {
    // The manager pointer moves along with the file, so the filters below are read from the
    // manager that opened it.
    manager = &m_OwnFiles;
    file = m_OwnFiles.Open(path);
  }
  if (file == nullptr) return false;
  SpecPlotSettings& block = m_Plots[plot];
  manager->GetLastOpenedFilters(block.m_ScanFilters);
  const runheader& header = file->GetRunHeader();
  const VX_Pair<double> limits(header.startTime, header.endTime);
  // Only the limits change; the pairs already entered in the three ranges stay as they are.
  block.m_TimeRange.m_Limits = limits;
  block.m_Background1.m_Limits = limits;
  block.m_Background2.m_Limits = limits;
  return true;
}

void CSpecRangeSheet::ApplyMassRange() {
  if (m_MassRange.m_Ranges.GetSize() == 0) return;
  const VX_Pair<double>& shown = m_MassRange.m_Ranges[0];
  m_pDisplay->SetRange(shown.first, shown.second);
  m_pDisplay->SetRangeFollowsData(shown.nFirstFlag, shown.nSecondFlag);
}

void CSpecRangeSheet::ApplyToDisplay(int useProcessingFilter) {
  if (m_pDisplay == nullptr) return;
  CspecRawDisplay& display = *m_pDisplay;
  // The mass range is set before the plots and once more after them, so the sheet's range is the
  // last one written whatever giving the traces new data does to it.
  ApplyMassRange();
  display.SetAveragingUsage(m_RangesPage.m_bAveraging);
  display.FixScaleValue(m_RangesPage.m_dFixedScale, m_RangesPage.m_bFixedScale);
  // Must precede the loop, since ApplyPlot sets the MSn flag again for plots that use a processing
  // filter.
  if (m_bProcessingFilterMode) display.ResetMSnDataInformation();
  for (int p = 0; p < kPlots; ++p) ApplyPlot(p, useProcessingFilter);
  ApplyMassRange();
  // A display without a highlight reports a negative number; plot 0 is tested in its place.
  const int highlight = display.GetHighLight() < 0 ? 0 : display.GetHighLight();
  if (display.IsTraceEnabled(highlight)) return;
  // Moves the highlight from a trace that is off to the first one that is on: with only 1 and 4
  // enabled and 2 highlighted, it goes to 1. With no trace enabled it stays where it is.
  for (int p = 0; p < kPlots; ++p)
    if (display.IsTraceEnabled(p)) {
      display.SetHighLight(p);
      return;
    }
}

void CSpecRangeSheet::ApplyPlot(int p, int useProcessingFilter) {
  CspecRawDisplay& display = *m_pDisplay;
  CSpecData& data = *display[p];
  SpecPlotSettings& plot = m_Plots[p];
  // What the trace showed before anything is applied: only what the user
  // changed is written, so that an OK without edits changes nothing.
  const PlotRanges shown = ShownRanges(data);
  // The tick on the Ranges page decides, replacing the state loaded from the trace.
  plot.m_bEnabled = m_RangesPage.IsPlotTicked(p) ? 1 : 0;
  // A new detector brings its x-axis name; the same one keeps the name given.
  if (plot.m_DetectorType != NO_DEVICE && plot.m_DetectorType != data.CDataObj::DetectorType())
    display.SetXLabelString(plot.m_DetectorType);
  data.DataSimulated(plot.m_bSimulated);
  if (plot.m_bSimulated) {
    data.SimFormula(plot.m_sFormula);
    if (!plot.m_sFormula.IsEmpty() && plot.m_bEnabled) {
      // The trace is on before the main window hears of the plot. SendMessage returns only after
      // the message is handled, so the formula text stays valid for the handler.
      display.EnableTrace(p, 1);
      if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(kSimulatedPlotMessage, static_cast<WPARAM>(p),
                          reinterpret_cast<LPARAM>(static_cast<const wchar_t*>(plot.m_sFormula)));
    } else {
      // Without a formula there is nothing to simulate: the plot stays off.
      plot.m_bEnabled = 0;
      // An unticked plot with a formula also comes this way; its formula has been stored in the
      // trace above and is kept.
      display.EnableTrace(p, 0);
    }
  } else {
    display.SetProcessingFunctionClassPointer(nullptr, p);
    if (!plot.m_sRawFile.IsEmpty()) {
      CRawfile* file = KeptPlotFile(plot.m_sRawFile, data);
      // Without a file that outlives the sheet the plot is left here, before its detector, ranges
      // and filters are written to the trace.
      if (file == nullptr) return;
      // Not the final state: after the data object is in place, the trace is enabled or disabled
      // according to the tick.
      display.EnableTrace(p, 1);
      CDataObj object(file, plot.m_DetectorType);
      object.DetectorIndex(plot.m_nControllerNumber);
      display.SetTheDataObjToPlot(object, p, 1);
    } else {
      // An empty path puts an empty data object in the trace, so the plot no longer refers to its
      // former file.
      display.SetTheDataObjToPlot(CDataObj(), p, 1);
    }
  }
  data.CDataObj::DetectorType(plot.m_DetectorType);
  data.DetectorIndex(plot.m_nControllerNumber);
  data.DetectorCBIndex(plot.m_nDetectorListIndex);
  // A ticked plot without a detector is switched off too, as it has nothing to draw.
  data.EnableTrace(plot.m_bEnabled && plot.m_DetectorType != NO_DEVICE ? 1 : 0);

  if (const VX_Pair<double>* t = Edited(plot.m_TimeRange, shown.time))
    data.SetTimeRange(t->first, t->second, t->nFirstFlag, t->nSecondFlag);
  if (const VX_Pair<double>* b = Edited(plot.m_Background1, shown.background1)) data.SetBkgRange1(b->first, b->second);
  if (const VX_Pair<double>* b = Edited(plot.m_Background2, shown.background2)) data.SetBkgRange2(b->first, b->second);
  // Unlike the ranges, the two switches are written even when unedited, and after them, so the
  // check boxes have the last word on whether a background is subtracted.
  data.EnableBkgRange1(plot.m_bBackground1);
  data.EnableBkgRange2(plot.m_bBackground2);

  // Scan and processing filters are applied to MS data only; for other detectors both are cleared,
  // so none remains from an earlier MS plot.
  if (plot.m_DetectorType != MS_DEVICE) {
    data.SetFilter(nullptr);
    data.SetProcessingFilter(nullptr);
    return;
  }
  // Every plot in one OK gets the same useProcessingFilter, so the MSn flag set here is not reset
  // by the scan filter path of a later plot.
  if (m_bProcessingFilterMode && useProcessingFilter) {
    data.SetProcessingFilter(&plot.m_sProcessingFilter);
    display.SetUseMSnDataFlag(1);
    return;
  }
  CFilter filter;
  plot.m_Filter.ToCFilter(&filter);
  data.SetFilter(&filter);
  // Clearing the processing filter leaves the scan filter just set as the one in force for this
  // trace.
  data.SetProcessingFilter(nullptr);
  if (m_bProcessingFilterMode) display.ResetMSnDataInformation();
}

void CSpecRangeSheet::StoreProcessPage() {
  if (m_pDisplay == nullptr) return;
  CspecRawDisplay& display = *m_pDisplay;
  const CSpecProcessPage& page = m_ProcessPage;
  display.SetSmoothingUsage(page.m_bSmoothingEnabled,
                            page.m_nSmoothingType == 1 ? SMOOTHING_GAUSSIAN : SMOOTHING_BOXCAR);
  // The page corrects an even count only when its field loses focus, so an even count loaded from
  // the display and never touched is raised here: 6 is stored as 7.
  display.SetNumSmoothingPoints(page.m_nSmoothingPoints % 2 == 0 ? page.m_nSmoothingPoints + 1
                                                                 : page.m_nSmoothingPoints);
  display.SetRefineUsage(page.m_bRefineEnabled, page.m_nNoiseThreshold, page.m_dRefineWindow);
  display.UseUserDefined(page.m_bUseUserTolerance);
  display.MassUnit(page.m_nToleranceUnit == 1 ? TOLERANCE_PPM : TOLERANCE_MMU);
  display.MassTolerance(page.m_dUserMassTolerance);
  // The one decimals value goes to the display's mass precision, to its report and to the Ranges
  // page, which keeps the three in step.
  display.MassPrecision(page.m_nMassDecimals);
  display.SetDecimalInReport(page.m_nMassDecimals);
  display.IncludeReference(page.m_bIncludeReference);
  m_RangesPage.SetMassPrecision(page.m_nMassDecimals);
}
