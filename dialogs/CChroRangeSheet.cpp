/*
 * Copies the display's eight traces and its processing settings into editable blocks and pages,
 * and writes them back on request. The constructor loads everything, the pages work on the copies,
 * and ApplyToDisplay and StoreProcessPage write the traces and the processing settings separately.
 * Applying compares each block with its trace, so that an unchanged trace keeps its detected
 * peaks. Raw files come from the caller's file manager where possible, with the sheet's own
 * manager as the fallback.
 */
#include "dialogs/CChroRangeSheet.h"

#include <array>

#include "charts/CchroDisplay.h"
#include "dialogs/CPeakLabelSheet.h"
#include "dialogs/ChroRangesPageParts.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualMS.h"
#include "platform/registry/QuarrionDefaults.h"

IMPLEMENT_DYNAMIC(CChroRangeSheet, CTR_PropSheet)

namespace {

// Replaces the old contents of `to`; an empty source leaves an empty list, which ApplyToDisplay
// may fill later.
void CopyRanges(const TraceRanges& from, CArray<VX_Pair<double>>& to) {
  to.RemoveAll();
  for (int k = 0; k < from.Count(); ++k) to.Add(VX_Pair<double>(from.ranges[k].low, from.ranges[k].high));
}

// An empty list of a range-reading trace gets the limits as its one range.
void FillEmptyRanges(VX_RngStruct<double>& range) {
  if (range.m_Ranges.GetSize() == 0)
    range.m_Ranges.Add(VX_Pair<double>(range.m_Limits.first, range.m_Limits.second));
}

// Whether a pair differs (exactly) from the trace's; the counts are equal.
bool PairsDiffer(const CArray<VX_Pair<double>>& pairs, const TraceRanges& ranges) {
  for (int k = 0; k < ranges.Count(); ++k)
    if (pairs[k].first != ranges.ranges[k].low || pairs[k].second != ranges.ranges[k].high) return true;
  return false;
}

// The y-axis settings of one report slot.
struct SlotLabel {
  CString name;
  int nameFromDetector = 1;
  int absolute = 0;
};

}  // namespace

CChroRangeSheet::CChroRangeSheet(UINT nIDCaption, CchroDisplay* display, CRawFileManager* files, int plot,
                                 int limitsFromFile, CWnd* pParentWnd, UINT iSelectPage)
    : CTR_PropSheet(nIDCaption, pParentWnd, iSelectPage),
      m_pDisplay(display),
      m_pFiles(files),
      m_bLimitsFromFile(limitsFromFile),
      m_nCurrentPlot(plot) {
  // The sheet flag shows the Help button and the page flags enable it while their page is active,
  // so both are needed.
  m_psh.dwFlags |= PSH_HASHELP;
  m_RangesPage.m_psp.dwFlags |= PSP_HASHELP;
  m_ProcessPage.m_psp.dwFlags |= PSP_HASHELP;
  AddPage(&m_RangesPage);
  AddPage(&m_ProcessPage);
  LoadFromDisplay();
}

CChroRangeSheet::~CChroRangeSheet() = default;

// The buttons exist only after the base class has initialized the sheet, so they are arranged
// afterwards.
BOOL CChroRangeSheet::OnInitDialog() {
  const BOOL result = CTR_PropSheet::OnInitDialog();
  CPeakLabelSheet::ArrangeSheetButtons(*this);
  return result;
}

// The fallback is returned both for a null file and for a file without a CVirtualMS.
int CChroRangeSheet::FilterMassPrecision(CRawfile* file, int fallback) {
  const CVirtualMS* ms = file ? file->GetVirtualMS() : nullptr;
  return ms ? ms->RunHeader().filterMassPrecision : fallback;
}

// Prefers a file the caller's manager already has open, so the sheet opens its own only when that
// finds none. An empty path gives null.
CRawfile* CChroRangeSheet::FindPlotFile(const CString& path) {
  if (path.IsEmpty()) return nullptr;
  if (m_pFiles)
    if (CRawfile* file = m_pFiles->GetOpenFile(path)) return file;
  return m_OwnFiles.Open(path);
}

void CChroRangeSheet::LoadFromDisplay() {
  if (m_pDisplay == nullptr) return;
  CchroDisplay& display = *m_pDisplay;
  CchroDisplay::ChroDisplayOptions options;
  display.GetDisplayOptions(&options);
  m_nRetentionTimeDecimals = options.retentionTimeDecimals;
  m_RangesPage.m_bFixedScale = display.FixScale();
  double start = 0.0, end = 0.0;
  display.GetTimeLimits(&start, &end);
  m_TimeRange.m_Limits = VX_Pair<double>(start, end);
  m_TimeRange.m_Ranges.RemoveAll();
  const CgraphReport::Settings& shown = display.GetSettings();
  // The pair carries the two follow-the-data flags along with the bounds; ApplyToDisplay passes
  // such flags back through SetRangeFollowsData.
  m_TimeRange.m_Ranges.Add(
      VX_Pair<double>(shown.rangeLow, shown.rangeHigh, shown.lowFollowsData, shown.highFollowsData));
  const int previous = display.GetHighLight();
  m_nCurrentPlot = previous;
  // Each trace is highlighted while its block is loaded, which changes the display's state, so the
  // previous highlight is restored after the loop.
  for (int i = 0; i < kPlots; ++i) {
    display.SetHighLight(i);
    LoadPlot(i);
  }
  display.SetHighLight(previous);
  if (m_nCurrentPlot < 0) m_nCurrentPlot = display.GetHighLight();
  // m_nCurrentPlot indexes the eight blocks, so a value outside 0 to 7 falls back to 0.
  if (m_nCurrentPlot < 0 || m_nCurrentPlot >= kPlots) m_nCurrentPlot = 0;
  LoadProcessPage();
}

// Fills one block from its trace. The second type and the second range list are copied even when
// no operator is in use.
void CChroRangeSheet::LoadPlot(int i) {
  CchroData& trace = *(*m_pDisplay)[i];
  CChroTraceInfo& block = m_Plots[i];
  block.m_bEnabled = trace.IsTraceEnabled();
  block.m_TraceType = trace.GetTraceType();
  block.m_TraceType2 = trace.GetTraceType2();
  block.m_nOperator = trace.GetOperator();
  block.m_dDelay = trace.GetTraceDelay();
  block.m_dScale = trace.GetScaleVal();
  block.m_dFragmentMass = trace.GetFragmentMass();
  block.m_DetectorType = trace.DetectorType();
  block.m_nControllerNumber = trace.DetectorIndex();
  block.m_nDetectorListIndex = trace.DetectorCBIndex();
  block.m_nTypeListIndex = trace.Trace1CBIndex();
  block.m_nType2ListIndex = trace.Trace2CBIndex();
  block.m_Algorithm = static_cast<ePeakDetectionAlgorithm>(trace.PeakDetectionAlgorithm());
  block.m_nMassPrecision = trace.MassPrecision();
  CRawfile* file = trace.Rawfile();
  block.m_sRawFile = file ? file->FileName() : CString();
  // A list index of 0 with a real detector is looked up again by type: if the first match is the
  // third controller listed, the index becomes 2. Without a match it stays 0.
  if (file && block.m_DetectorType != NO_DEVICE && block.m_nDetectorListIndex == 0) {
    std::array<VirtualDeviceType, 64> types{};
    const int count = file->EnumerateVirtualControllers(static_cast<int>(types.size()), types.data());
    for (int k = 0; k < count; ++k) {
      if (types[static_cast<size_t>(k)] != block.m_DetectorType) continue;
      block.m_nDetectorListIndex = k;
      break;
    }
  }
  double low = 0.0, high = 0.0;
  // The shared limits in CrawDisplay are used when they are initialized and the caller did not ask
  // for limits from the file; otherwise the display supplies them.
  if (!m_bLimitsFromFile && CrawDisplay::m_bInitialized) {
    low = CrawDisplay::m_RegLimits.low;
    high = CrawDisplay::m_RegLimits.high;
  } else {
    m_pDisplay->GetMassLimits(&low, &high);
  }
  block.m_Range1.m_Limits = VX_Pair<double>(low, high);
  block.m_Range2.m_Limits = VX_Pair<double>(low, high);
  CopyRanges(trace.GetTraceMassRange(), block.m_Range1.m_Ranges);
  CopyRanges(trace.GetTraceMassRange2(), block.m_Range2.m_Ranges);
  // The filter list is that of the last opened file, so this trace's file must be opened
  // immediately before the list is fetched.
  if (m_pFiles && m_pFiles->Open(block.m_sRawFile)) m_pFiles->GetLastOpenedFilters(block.m_ScanFilters);
  block.m_Filter = CTR_FilterStruct(9, 2, 2);
  // The filter's own precision is passed as the fallback, so a trace without a file leaves it
  // unchanged.
  block.m_Filter.SetMassPrecision(FilterMassPrecision(file, block.m_Filter.MassPrecision()));
  block.m_Filter.ParseFilterStructString(trace.GetFilterString(), -1);
}

void CChroRangeSheet::LoadProcessPage() {
  CChroProcessPage& page = m_ProcessPage;
  SmoothingTypes type = SMOOTHING_BOXCAR;
  m_pDisplay->GetSmoothingParameters(page.m_bSmoothingEnabled, type, page.m_nSmoothingPoints);
  page.m_nSmoothingType = type == SMOOTHING_GAUSSIAN ? 1 : 0;
  m_pDisplay->GetBackgroundSubtractionParameters(&page.m_bBaselineEnabled, &page.m_nPolynomialOrder,
                                                 &page.m_nBelowCurve, &page.m_dTolerance, &page.m_bFlattenEdges,
                                                 &page.m_bOverlayPolynomial);
  // These settings are read from trace 0 alone, which can stand for the others because
  // StoreProcessPage writes the same values to all eight.
  const CchroData& first = *(*m_pDisplay)[0];
  page.m_bIncludeReference = first.IncludeReference();
  page.m_bUseUserTolerance = first.UserDefinedTolerance();
  page.m_dUserMassTolerance = first.GetMassTolerance();
  page.m_nToleranceUnit = first.MassUnit() == TOLERANCE_PPM ? 1 : 0;
  page.m_nMassDecimals = first.MassPrecision();
}

// Takes the scan filters and limits for one block from a file without changing the block's ranges.
// An index outside 0 to 7 counts as success with nothing loaded; false means the file could not be
// opened.
bool CChroRangeSheet::LoadPlotFile(const CString& path, int plot) {
  if (plot < 0 || plot >= kPlots) return true;
  CRawFileManager* manager = m_pFiles;
  CRawfile* file = manager && !path.IsEmpty() ? manager->GetOpenFile(path) : nullptr;
  if (file == nullptr) {
    // `manager` must follow the file's source, because the filters are fetched from it below.
    manager = &m_OwnFiles;
    file = m_OwnFiles.Open(path);
  }
  // Returns before anything is written, so a failed open leaves the block and the time limits as
  // they were.
  if (file == nullptr) return false;
  CChroTraceInfo& block = m_Plots[plot];
  manager->GetLastOpenedFilters(block.m_ScanFilters);
  const runheader& header = file->GetRunHeader();
  // Reversed header bounds, such as a start of 5 and an end of 2, become 0 to 0 instead of an
  // inverted range. The masses are treated alike.
  m_TimeRange.m_Limits = header.startTime <= header.endTime ? VX_Pair<double>(header.startTime, header.endTime)
                                                           : VX_Pair<double>(0.0, 0.0);
  const VX_Pair<double> masses = header.lowMass <= header.highMass ? VX_Pair<double>(header.lowMass, header.highMass)
                                                                   : VX_Pair<double>(0.0, 0.0);
  block.m_Range1.m_Limits = masses;
  block.m_Range2.m_Limits = masses;
  return true;
}

// Tells whether applying the block would alter the trace. The comparisons are exact, and the raw
// file is not among them: ApplyToDisplay checks that itself. The range counts must be compared
// before PairsDiffer, which indexes both lists by the trace's count.
bool CChroRangeSheet::PlotChanged(CChroTraceInfo& block, CchroData& trace) {
  if (block.m_bEnabled != trace.IsTraceEnabled()) return true;
  if (block.m_TraceType != trace.GetTraceType()) return true;
  if (block.m_nOperator != trace.GetOperator()) return true;
  if (block.m_dDelay != static_cast<double>(trace.GetTraceDelay())) return true;
  if (block.m_dFragmentMass != trace.GetFragmentMass()) return true;
  if (block.m_dScale != trace.GetScaleVal()) return true;
  if (block.m_DetectorType != trace.DetectorType()) return true;
  if (block.m_nControllerNumber != trace.DetectorIndex()) return true;
  const TraceRanges ranges1 = trace.GetTraceMassRange();
  const TraceRanges ranges2 = trace.GetTraceMassRange2();
  if (block.m_Range1.m_Ranges.GetSize() != ranges1.Count()) return true;
  if (block.m_Range2.m_Ranges.GetSize() != ranges2.Count()) return true;
  if (block.m_Algorithm != trace.PeakDetectionAlgorithm()) return true;
  if (block.m_nMassPrecision != trace.MassPrecision()) return true;
  // The second trace type matters only when an operator combines it with the first, so a leftover
  // value does not count as a change.
  if (block.m_nOperator != 0 && block.m_TraceType2 != trace.GetTraceType2()) return true;
  if (PairsDiffer(block.m_Range1.m_Ranges, ranges1) || PairsDiffer(block.m_Range2.m_Ranges, ranges2)) return true;
  CFilter filter;
  // Filters are compared as text, so the block's filter is first converted to a string at its own
  // mass precision.
  block.m_Filter.ToCFilter(&filter);
  return filter.GetFilterString(block.m_Filter.MassPrecision(), -1, 2) != trace.GetFilterString();
}

bool CChroRangeSheet::Ticked(int i) const { return m_RangesPage.IsPlotTicked(i); }

// Returns 0 when the detector has exactly one channel, whatever the block asks for, since
// ChannelCount is then 1. It looks for the file among those already open in either manager and
// opens none.
int CChroRangeSheet::AppliedOperator(const CChroTraceInfo& block) {
  CRawfile* file = nullptr;
  if (!block.m_sRawFile.IsEmpty()) {
    if (m_pFiles) file = m_pFiles->GetOpenFile(block.m_sRawFile);
    if (file == nullptr) file = m_OwnFiles.GetOpenFile(block.m_sRawFile);
  }
  // A null result drops the file, so ChannelCount is then asked without one.
  if (file && file->SetVirtualDataObject(block.m_DetectorType, block.m_nControllerNumber) == nullptr) file = nullptr;
  return ChroRangesPageParts::ChannelCount(file, block.m_DetectorType) == 1 ? 0 : block.m_nOperator;
}

// Works in three stages: it notes the current axis labels, writes the traces one by one, then
// clears the disabled ones. The stages cannot be merged, because axis slots are renumbered when
// the set of enabled traces changes.
void CChroRangeSheet::ApplyToDisplay() {
  if (m_pDisplay == nullptr) return;
  CchroDisplay& display = *m_pDisplay;
  display.FixScale(m_RangesPage.m_bFixedScale);
  const VX_RngStruct<double>& time = m_RangesPage.m_TimeRange;
  // With no range in the list, the display keeps both its time range and its follow flags.
  if (time.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& shown = time.m_Ranges[0];
    display.SetRange(shown.first, shown.second);
    display.SetRangeFollowsData(shown.nFirstFlag, shown.nSecondFlag);
  }

  // What each enabled trace's y-axis slot shows now: slot k belongs to the
  // (enabled traces - k)-th enabled trace.
  std::array<SlotLabel, kPlots> noted{};
  std::array<bool, kPlots> wasEnabled{};
  int enabledNow = 0;
  for (int i = 0; i < kPlots; ++i) enabledNow += (*m_pDisplay)[i]->IsTraceEnabled() ? 1 : 0;
  // Slots run opposite to trace order: with traces 0, 2 and 5 enabled, they hold slots 2, 1 and 0.
  // The labels are noted per trace, so they can move with it.
  for (int i = 0, slot = enabledNow - 1; i < kPlots; ++i) {
    wasEnabled[static_cast<size_t>(i)] = (*m_pDisplay)[i]->IsTraceEnabled() != 0;
    if (!wasEnabled[static_cast<size_t>(i)]) continue;
    SlotLabel& label = noted[static_cast<size_t>(i)];
    label.name = display.GetYAxisName(slot);
    label.nameFromDetector = display.NameFromDetectorType(slot);
    label.absolute = display.GetPercentYScale(slot) ? 0 : 1;
    --slot;
  }

  int ticked = 0;
  for (int i = 0; i < kPlots; ++i) ticked += Ticked(i) ? 1 : 0;
  // Slots are counted anew from the ticks. If trace 1 is ticked in addition to 0, 2 and 5, trace 0
  // moves from slot 2 to 3, trace 1 takes 2, and traces 2 and 5 keep 1 and 0.
  int slot = ticked - 1;
  int firstAbsolute = -1;
  bool mixedScales = false;
  std::array<bool, kPlots> disabled{};
  for (int i = 0; i < kPlots; ++i) {
    CchroData& trace = *(*m_pDisplay)[i];
    CChroTraceInfo& block = m_Plots[i];
    // Must come before PlotChanged, which compares this flag with the trace's.
    block.m_bEnabled = Ticked(i) ? 1 : 0;
    bool changed = PlotChanged(block, trace);
    // Taken now because the trace's detector type is overwritten further down.
    const bool detectorChanged = block.m_DetectorType != trace.DetectorType();
    const bool before = wasEnabled[static_cast<size_t>(i)];
    if (block.m_bEnabled) {
      CRawfile* file = m_pFiles ? m_pFiles->Open(block.m_sRawFile) : nullptr;
      if (file && file->ControllerNumberToIndex(block.m_DetectorType, block.m_nControllerNumber) >= 0) {
        // The same settings on another file are still a change, as the old peaks belong to the old
        // data.
        if (file != trace.Rawfile()) changed = true;
        trace.EnableTrace(1);
        // The same stream with the same settings keeps its detected peaks.
        if (changed) {
          CDataObj object(file, block.m_DetectorType, block.m_TraceType, block.m_nControllerNumber);
          display.SetTheDataObjToPlot(object, i);
        }
        SlotLabel label = noted[static_cast<size_t>(i)];
        // A newly enabled trace or a new detector takes the device's default label and scaling;
        // otherwise the noted label goes with the trace to its new slot.
        if (!before || detectorChanged) {
          label.nameFromDetector = GetQuarrionDefaultIsLabelFromDetectorForDevice(block.m_DetectorType);
          label.absolute = GetQuarrionDefaultScalingForDevice(block.m_DetectorType) == 0 ? 0 : 1;
          label.name.Empty();
          GetQuarrionDefaultUserLabelForDevice(block.m_DetectorType, label.name);
        }
        display.SetYAxisName(slot, label.name);
        display.NameFromDetectorType(slot, label.nameFromDetector);
        display.SetPercentYScale(slot, label.absolute ? 0 : 1);
        // Purity flags belong to the display's slots, as its purity settings set them.
        if (block.m_DetectorType != PDA_DEVICE) display.EnablePurity(i, 0);
        // The first slot written sets the reference; a later slot with the other scaling marks the
        // scales as mixed, which switches off the global y-axis label below.
        if (firstAbsolute < 0) firstAbsolute = label.absolute;
        else if (firstAbsolute != label.absolute) mixedScales = true;
        --slot;
      } else if (before) {
        --slot;
      }
    } else {
      // Only marked here: the trace's file is still needed below to format its filter string, and
      // is released after the loop.
      disabled[static_cast<size_t>(i)] = true;
    }

    // A trace whose operator changes (its own detector may have a single
    // channel) loses the peaks detected for the old combination.
    const int op = AppliedOperator(block);
    // Compared before SetOperator overwrites the old value, and against the applied operator
    // rather than the requested one.
    if (op != trace.GetOperator()) changed = true;
    trace.EnableTrace(block.m_bEnabled);
    trace.SetTraceType(block.m_TraceType);
    trace.SetTraceType2(block.m_TraceType2);
    trace.SetOperator(op);
    trace.SetFragmentMass(block.m_dFragmentMass);
    trace.SetTraceDelay(static_cast<float>(block.m_dDelay));
    trace.SetScaleVal(block.m_dScale);
    // Setting a detector also sets its default trace type in the data
    // object: only a new detector is set.
    if (detectorChanged) trace.DetectorType(block.m_DetectorType);
    trace.DetectorIndex(block.m_nControllerNumber);
    trace.DetectorCBIndex(block.m_nDetectorListIndex);
    trace.Trace1CBIndex(block.m_nTypeListIndex);
    trace.Trace2CBIndex(block.m_nType2ListIndex);
    trace.PeakDetectionAlgorithm(block.m_Algorithm);
    // Purity detection is switched off for detectors other than PDA; a PDA trace keeps its
    // setting.
    if (block.m_DetectorType != PDA_DEVICE) {
      trace.SetPurityDetection(0);
      trace.Redetect(1);
    }
    // A range trace with no ranges gets its full limits: limits of 50 to 2000 give the single
    // range 50 to 2000. Other trace types may keep an empty list.
    if (block.m_bEnabled && (block.m_TraceType == TRACE_MASS_RANGE || block.m_TraceType == TRACE_WAVELENGTH_RANGE)) {
      FillEmptyRanges(block.m_Range1);
      FillEmptyRanges(block.m_Range2);
    }
    trace.SetTraceMassRange(block.m_Range1.m_Ranges);
    trace.SetTraceMassRange2(block.m_Range2.m_Ranges);
    CRawfile* file = trace.Rawfile();
    if (file) {
      CFilter filter;
      block.m_Filter.ToCFilter(&filter);
      // Uses the precision of the trace's file and falls back to the filter's own.
      trace.SetFilterString(filter.GetFilterString(FilterMassPrecision(file, block.m_Filter.MassPrecision()), -1, 2));
    } else {
      trace.SetFilterString(CString());
    }
    // Peaks are deleted only after a change, whereas the two calls below run for every trace.
    if (changed && trace.GetGenericPeakData()) trace.DeleteGenericPeakData();
    trace.Redetect(1);
    trace.DataValid(0);
  }

  // One label for the whole axis fits neither several detectors nor a mix of percent and absolute
  // scales.
  if (display.MultipleDetectorTraces() || mixedScales) display.SetGlobalYAxisLabel(0);
  for (int i = 0; i < kPlots; ++i) {
    if (!disabled[static_cast<size_t>(i)]) continue;
    CchroData& trace = *(*m_pDisplay)[i];
    trace.Rawfile(nullptr);
    trace.DetectorType(NO_DEVICE);
  }
  // The highlight must not stay on a trace that has just lost its file and detector.
  const int current = display.GetHighLight();
  if (current >= 0 && current < kPlots && disabled[static_cast<size_t>(current)])
    display.SetHighLightToAdjacentTrace(current);
}

// Writes the page to three places: the display, its block, and all eight traces, whether enabled
// or not.
void CChroRangeSheet::StoreProcessPage() {
  if (m_pDisplay == nullptr) return;
  CchroDisplay& display = *m_pDisplay;
  const CChroProcessPage& page = m_ProcessPage;
  display.SetSmoothingUsage(page.m_bSmoothingEnabled, page.m_nSmoothingType == 1 ? SMOOTHING_GAUSSIAN : SMOOTHING_BOXCAR);
  // An even count is raised here as well, 4 becoming 5, so the display gets an odd count even if
  // the page did not correct it.
  display.SetNumSmoothingPoints(page.m_nSmoothingPoints % 2 == 0 ? page.m_nSmoothingPoints + 1 : page.m_nSmoothingPoints);
  // A reference, so the assignments below change the display directly.
  ChroDisplayBlock& block = display.GetBlock();
  block.m_bBaselineSubtraction = page.m_bBaselineEnabled;
  block.m_nPolynomialOrder = page.m_nPolynomialOrder;
  block.m_nBelowCurve = page.m_nBelowCurve;
  block.m_dBaselineTolerance = page.m_dTolerance;
  block.m_bFlattenEdges = page.m_bFlattenEdges;
  block.m_bOverlayPolynomial = page.m_bOverlayPolynomial;
  block.m_bIncludeRefPeaks = page.m_bIncludeReference;
  block.m_bUserDefinedTolerance = page.m_bUseUserTolerance;
  block.m_dMassTolerance = page.m_dUserMassTolerance;
  block.m_nToleranceUnit = page.m_nToleranceUnit;
  display.MassPrecision(page.m_nMassDecimals);
  // The display's block stores the unit as the page's 0 or 1, while the traces take the
  // enumeration value.
  const ToleranceUnit unit = page.m_nToleranceUnit == 1 ? TOLERANCE_PPM : TOLERANCE_MMU;
  for (int i = 0; i < kPlots; ++i) {
    CchroData& trace = *display[i];
    trace.IncludeReference(page.m_bIncludeReference);
    trace.UserDefinedTolerance(page.m_bUseUserTolerance);
    trace.SetMassTolerance(page.m_dUserMassTolerance);
    trace.MassUnit(unit);
    trace.MassPrecision(page.m_nMassDecimals);
    // Keeps the block in step with the trace; otherwise PlotChanged would report a difference in
    // precision at the next apply and the detected peaks would be dropped.
    m_Plots[i].m_nMassPrecision = page.m_nMassDecimals;
  }
  m_RangesPage.SetMassPrecision(page.m_nMassDecimals);
}
