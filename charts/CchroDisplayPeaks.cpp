// CchroDisplay's peak actions: detection, purity, manual peaks and noise
// regions on one slot or on every shown slot, the detection algorithm of
// each slot, and the peak-detection settings dialogs.
#include "charts/CchroDisplay.h"
#include "dialogs/CPeakDetectDlg.h"
#include "dialogs/CZEPHPeakDetectDlg.h"
#include "dialogs/PeakPurityDlg.h"
#include "platform/utility/CTimedEventsDlg.h"

namespace {

// Decides which shown traces ActionsPeakPurityAllTraces works on. The single-slot purity action
// does not ask it.
bool IsWavelengthTrace(ChroTraceTypes type) {
  return type == TRACE_WAVELENGTH_RANGE || type == TRACE_TOTAL_SCAN || type == TRACE_SPECTRUM_MAXIMUM;
}

// The detection parameters the settings dialogs edit, copied between two
// records; every other field of `to` stays as it is.
void CopyDialogParameters(const PeakDetectionInfo& from, PeakDetectionInfo& to) {
  // m_nAlgorithm is not copied, so PeakDetectionDialog sets it itself in both directions. A field
  // added to a dialog must be added here too, or its edits are lost on OK.
  to.m_bEnabled = from.m_bEnabled;
  to.m_bValleyDetection = from.m_bValleyDetection;
  to.m_nBaselinePoints = from.m_nBaselinePoints;
  to.m_nMinimumPointsInPeak = from.m_nMinimumPointsInPeak;
  to.m_bNoiseIsRMS = from.m_bNoiseIsRMS;
  to.m_bConstrainPeakWidth = from.m_bConstrainPeakWidth;
  to.m_bZephConstrainPeakWidth = from.m_bZephConstrainPeakWidth;
  to.m_nZephMinimumPeakWidth = from.m_nZephMinimumPeakWidth;
  to.m_nZephMultipletResolution = from.m_nZephMultipletResolution;
  to.m_nZephBaselineWindow = from.m_nZephBaselineWindow;
  to.m_nZephPeakNoiseFactor = from.m_nZephPeakNoiseFactor;
  to.m_nZephAreaNoiseFactor = from.m_nZephAreaNoiseFactor;
  to.m_nZephAreaTailExtension = from.m_nZephAreaTailExtension;
  to.m_nZephSmoothingPoints = from.m_nZephSmoothingPoints;
  to.m_bZephNoiseIsRMS = from.m_bZephNoiseIsRMS;
  to.m_dPercentOfHighestPeak = from.m_dPercentOfHighestPeak;
  to.m_dConstrainPeakHeight = from.m_dConstrainPeakHeight;
  to.m_dMinimumPeakHeightSN = from.m_dMinimumPeakHeightSN;
  to.m_dNoiseRejectionFactor = from.m_dNoiseRejectionFactor;
  to.m_dTailingFactor = from.m_dTailingFactor;
  to.m_dValleySN = from.m_dValleySN;
  to.m_dMinimumPeakWidth = from.m_dMinimumPeakWidth;
  to.m_dEdgeFlatness = from.m_dEdgeFlatness;
  to.m_dExpectedWidth = from.m_dExpectedWidth;
  to.m_dEdgeSN = from.m_dEdgeSN;
  to.m_dZephConstrainPeakHeight = from.m_dZephConstrainPeakHeight;
  to.m_dZephTailingFactor = from.m_dZephTailingFactor;
}

// The three options the dialogs show, copied between two records.
void CopyDialogOptions(const _options& from, _options& to) {
  // Used in both directions, from the block to the dialog and back, so the other options of the
  // block keep their values.
  to.m_nMaxPeakCount = from.m_nMaxPeakCount;
  to.m_dAreaThreshold = from.m_dAreaThreshold;
  to.m_dMinimumSignalToNoise = from.m_dMinimumSignalToNoise;
}

}  // namespace

// Turns a slot number into its number among the shown traces. When the mapping fails, `i` itself
// comes back, so callers always have a number to pass on.
int CchroDisplay::ShownSlot(int i) {
  int n = i;
  return ReMapChroTraceNumToShownTraceNum(i, n) ? n : i;
}

int CchroDisplay::ActionsAutomaticPeakDetection(int i) {
  if (!ValidSlot(i)) return 0;
  // From here on the label page is told that component names are unavailable. This happens before
  // detection and whatever its result.
  ComponentNamesAllowed(false);
  return Slot(i).AutomaticPeakDetection(m_Block.GetOptionsInfo(), i);
}

int CchroDisplay::ActionsAutomaticPeakPurity(int i) {
  return ValidSlot(i) ? Slot(i).AutomaticPeakPurity(m_Block.GetOptionsInfo(), i) : 0;
}

int CchroDisplay::AutoDetectCorvidInitialValues(int i) {
  return ValidSlot(i) ? Slot(i).AutoDetectCorvidInitialValues(m_Block.GetOptionsInfo(), i) : 0;
}

// Times, baselines and heights go to the slot unchecked; only the slot number is tested, and a bad
// one gives 0.
int CchroDisplay::ActionsAddPeak(double startTime, double endTime, double startBase, double endBase,
                                 double startHeight, double endHeight, int i, int replace) {
  if (!ValidSlot(i)) return 0;
  return Slot(i).AddPeak(startTime, endTime, startBase, endBase, startHeight, endHeight, m_Block.GetOptionsInfo(), i,
                         replace);
}

int CchroDisplay::ActionsAddManualNoiseRegion(double start, double end, int i, int flag) {
  return ValidSlot(i) ? Slot(i).AddManualNoiseRegion(start, end, flag) : 0;
}

// The slot is picked by `i`, but it is told its number among the shown traces. ActionsClearAll
// does the same, while the detection and purity actions pass `i` unchanged.
int CchroDisplay::DeletePeak(double start, double end, int i) {
  return ValidSlot(i) ? Slot(i).DeletePeak(start, end, ShownSlot(i)) : 0;
}

int CchroDisplay::ActionsClearAll(int i) { return ValidSlot(i) ? Slot(i).ClearAll(ShownSlot(i)) : 0; }

// A success does not end the loop: each shown slot is detected, and the result is 1 if at least
// one of them reported success.
int CchroDisplay::ActionsDetectAllTraces() {
  int any = 0;
  for (int k = 0; k < kSlots; ++k)
    if (Slot(k).IsShown() && Slot(k).AutomaticPeakDetection(m_Block.GetOptionsInfo(), k)) any = 1;
  return any;
}

int CchroDisplay::ActionsPeakPurityAllTraces() {
  int any = 0;
  // The order of the tests matters: purity, which does the work, is reached only for a slot that
  // is shown and has a wavelength trace.
  for (int k = 0; k < kSlots; ++k)
    if (Slot(k).IsShown() && IsWavelengthTrace(Slot(k).GetTraceType()) &&
        Slot(k).AutomaticPeakPurity(m_Block.GetOptionsInfo(), k))
      any = 1;
  return any;
}

// Goes through ActionsClearAll so that each slot also gets its shown number. Hidden slots keep
// their peaks.
int CchroDisplay::ActionsDeleteAllTraces() {
  int any = 0;
  for (int k = 0; k < kSlots; ++k)
    if (Slot(k).IsShown() && ActionsClearAll(k)) any = 1;
  return any;
}

// Stops at the first shown slot without detection. With no slot shown there is nothing to object
// to, and the answer is 1.
int CchroDisplay::AllDetected() {
  for (int k = 0; k < kSlots; ++k)
    if (Slot(k).IsShown() && !Slot(k).IsPeakDetection()) return 0;
  return 1;
}

// Asks hidden slots as well, and passes 1 where the single-slot AnyPeaksDetected passes 0.
int CchroDisplay::SomePeaksDetected() {
  for (int k = 0; k < kSlots; ++k)
    if (Slot(k).AnyPeaksDetected(1)) return 1;
  return 0;
}

int CchroDisplay::AnyPeaksDetected(int i) { return ValidSlot(i) ? Slot(i).AnyPeaksDetected(0) : 0; }

// A bad slot number yields eDeviceDefault, so callers cannot tell it from a slot that really uses
// that setting.
int CchroDisplay::GetPeakDetectionAlgorithmThisTrace(int i) {
  return ValidSlot(i) ? Slot(i).PeakDetectionAlgorithm() : eDeviceDefault;
}

void CchroDisplay::SetPeakDetectionAlgorithmThisTrace(int i, ePeakDetectionAlgorithm algorithm) {
  if (ValidSlot(i)) Slot(i).PeakDetectionAlgorithm(algorithm);
}

// Reaches hidden slots too, so one that is shown later already has the algorithm.
void CchroDisplay::SetPeakDetectionAlgorithmAllTraces(ePeakDetectionAlgorithm algorithm) {
  for (auto& trace : m_Traces) trace->PeakDetectionAlgorithm(algorithm);
}

int CchroDisplay::GetPeakDetectionAlgorithmForCurrentTrace() { return GetPeakDetectionAlgorithmThisTrace(m_nHighLight); }

// Edits the highlighted slot's parameters, stores them and detects again. The highlight must be
// valid, which ActionsPeakDetectionSettings checks first. A Dialog type needs the members
// m_PeakDetection, m_Options and m_bApplyToAll.
template <class Dialog>
int CchroDisplay::PeakDetectionDialog(ePeakDetectionAlgorithm algorithm) {
  const PeakDetectionInfo current = Slot(m_nHighLight).GetPeakDetectionInfo();
  Dialog dlg(nullptr);
  CopyDialogParameters(current, dlg.m_PeakDetection.m_Info);
  dlg.m_PeakDetection.m_Info.m_nAlgorithm = algorithm;
  CopyDialogOptions(m_Block.GetOptionsInfo(), dlg.m_Options.m_Options);
  if (dlg.DoModal() != IDOK) return 0;
  // The options belong to the block and not to a slot, so they change for the whole display even
  // when the parameters go to one trace.
  CopyDialogOptions(dlg.m_Options.m_Options, m_Block.GetOptionsInfo());
  const PeakDetectionInfo& edited = dlg.m_PeakDetection.m_Info;
  // One loop serves both choices: with slot 2 highlighted it runs from 2 to 2, and with "apply to
  // all" from 0 to kSlots - 1.
  const int first = dlg.m_bApplyToAll ? 0 : m_nHighLight;
  const int last = dlg.m_bApplyToAll ? kSlots - 1 : m_nHighLight;
  for (int k = first; k <= last; ++k) {
    // Each slot starts from its own record, so the fields the dialog does not edit keep their
    // per-slot values. Storing `edited` directly would overwrite them.
    PeakDetectionInfo info = Slot(k).GetPeakDetectionInfo();
    CopyDialogParameters(edited, info);
    info.m_nAlgorithm = algorithm;
    Slot(k).SetPeakDetectionInfo(info);
  }
  // The parameters went to each slot, but the new detection covers only the shown ones.
  const int detected = dlg.m_bApplyToAll ? ActionsDetectAllTraces() : ActionsAutomaticPeakDetection(m_nHighLight);
  return detected ? 1 : 0;
}

// Needs a valid highlight, like PeakDetectionDialog. Neither the algorithm nor the event list
// changes before OK, and both must be stored before detection runs so that it uses them.
int CchroDisplay::TimedEventsDialog() {
  CchroData& trace = Slot(m_nHighLight);
  CTimedEventsDlg dlg(nullptr);
  dlg.SetEventList(trace.EventList());
  if (dlg.DoModal() != IDOK) return 0;
  trace.PeakDetectionAlgorithm(eSorrel);
  trace.EventList(dlg.GetEventList());
  return ActionsAutomaticPeakDetection(m_nHighLight) ? 1 : 0;
}

// Chooses the dialog by algorithm: eCascade and eSorrel have their own, and each other value opens
// the CZEPHPeakDetectDlg and is stored as given. The first argument is ignored.
int CchroDisplay::ActionsPeakDetectionSettings(int, ePeakDetectionAlgorithm algorithm) {
  if (!ValidSlot(m_nHighLight)) return 0;
  if (algorithm == eCascade) return PeakDetectionDialog<CPeakDetectDlg>(eCascade);
  if (algorithm == eSorrel) return TimedEventsDialog();
  return PeakDetectionDialog<CZEPHPeakDetectDlg>(algorithm);
}

int CchroDisplay::ActionsPeakPuritySettings() {
  if (!ValidSlot(m_nHighLight)) return 0;
  CchroData& current = Slot(m_nHighLight);
  // A copy, so cancelling leaves the slot's record alone; `current` is a reference and is written
  // only after OK.
  PeakPurityInfo info = current.GetPeakPurityInfo();
  PeakPurityDlg dlg(nullptr);
  dlg.m_bEnable = info.m_bEnabled;
  // The dialog takes whole percents: a coverage of 92.5 is shown as 92, and OK stores 92.
  dlg.m_nPercentOfPeak = static_cast<int>(info.m_dPeakCoverage);
  dlg.m_dScanThreshold = info.m_nScanThreshold;
  dlg.m_bLimitScanWavelength = info.m_bLimitScanWavelength;
  dlg.m_bApplyToAllTraces = m_bApplyPurityToAll;
  double low = 0.0, high = 0.0;
  // When the trace cannot give its limits, the dialog keeps the ones it was built with.
  if (current.GetLowAndHighMass(low, high)) dlg.m_WavelengthRange.m_Limits = VX_Pair<double>(low, high);
  dlg.m_WavelengthRange.m_Ranges.Add(VX_Pair<double>(info.m_dWavelengthLow, info.m_dWavelengthHigh));
  if (dlg.DoModal() != IDOK) return 0;

  info.m_dPeakCoverage = dlg.m_nPercentOfPeak;
  info.m_nScanThreshold = static_cast<int>(dlg.m_dScanThreshold);
  info.m_bLimitScanWavelength = dlg.m_bLimitScanWavelength;
  info.m_bEnabled = dlg.m_bEnable;
  // Kept in the display, so the next call opens with the same choice; cancelling does not change
  // it.
  m_bApplyPurityToAll = dlg.m_bApplyToAllTraces;
  EnablePurity(m_nHighLight, info.m_bEnabled);
  // If the user emptied the list, the previous wavelengths stay in `info`.
  if (dlg.m_WavelengthRange.m_Ranges.GetSize() > 0) {
    info.m_dWavelengthLow = dlg.m_WavelengthRange.m_Ranges[0].first;
    info.m_dWavelengthHigh = dlg.m_WavelengthRange.m_Ranges[0].second;
  }
  if (!m_bApplyPurityToAll) {
    current.SetPeakPurityInfo(info);
    return ActionsAutomaticPeakPurity(m_nHighLight) ? 1 : 0;
  }
  // The whole record goes to each slot, wavelengths included, unlike the detection dialog, which
  // merges its fields into each slot's own.
  for (int k = 0; k < kSlots; ++k) {
    Slot(k).SetPeakPurityInfo(info);
    EnablePurity(k, info.m_bEnabled);
  }
  // Peaks are detected again before purity runs on the shown slots. This result is dropped: only
  // purity decides what is returned.
  ActionsDetectAllTraces();
  return ActionsPeakPurityAllTraces() ? 1 : 0;
}
