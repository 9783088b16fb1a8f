// CchroDisplay's trace slots: the highlighted slot, deleting, swapping and
// inserting traces while each plot's settings follow its trace, splitting a
// trace by scan filter, and the per-slot filter, ranges and detection flag.
#include <algorithm>
#include <utility>

#include "charts/CchroDisplay.h"
#include "data/QmatArray.h"
#include "platform/rawfile/CChroTrace.h"
#include "platform/registry/QuarrionDefaults.h"

// Plots are numbered upward from the last enabled slot, so the lowest enabled slot gets the
// highest plot: with slots 0, 2 and 5 enabled they get 2, 1 and 0. Disabled slots and skip get -1.
// Enabling or disabling a trace therefore renumbers the plots of the enabled slots before it.
std::array<int, CchroDisplay::kSlots> CchroDisplay::PlotsOfSlots(int skip) {
  std::array<int, kSlots> plots;
  plots.fill(-1);
  int n = 0;
  for (int k = 0; k < kSlots; ++k)
    if (k != skip && Slot(k).IsTraceEnabled()) ++n;
  int plot = n - 1;
  for (int k = 0; k < kSlots; ++k)
    if (k != skip && Slot(k).IsTraceEnabled()) plots[k] = plot--;
  return plots;
}

CchroDisplay::PlotSettings CchroDisplay::ReadPlot(int plot) {
  return PlotSettings{GetYAxisName(plot), NameFromDetectorType(plot), GetPercentYScale(plot)};
}

void CchroDisplay::WritePlot(int plot, const PlotSettings& settings) {
  SetYAxisName(plot, settings.yAxisName);
  NameFromDetectorType(plot, settings.nameFromDetector);
  SetPercentYScale(plot, settings.percentY);
}

// The settings are keyed by slot, not by plot, so they can still be matched to their trace after
// the plots are renumbered. Call it before the change that renumbers them.
CchroDisplay::SavedPlots CchroDisplay::SavePlots() {
  SavedPlots saved;
  const auto plots = PlotsOfSlots();
  for (int k = 0; k < kSlots; ++k)
    if (plots[k] >= 0) saved[k] = ReadPlot(plots[k]);
  return saved;
}

void CchroDisplay::PlotDeviceDefaults(int plot, VirtualDeviceType device) {
  PlotSettings defaults;
  defaults.nameFromDetector = GetQuarrionDefaultIsLabelFromDetectorForDevice(device);
  // A registry scaling of 0 turns the percent scale on; other values turn it off.
  defaults.percentY = GetQuarrionDefaultScalingForDevice(device) == 0 ? 1 : 0;
  GetQuarrionDefaultUserLabelForDevice(device, defaults.yAxisName);
  WritePlot(plot, defaults);
}

// Returns 1 only when the index changes, but turns highlighting on either way. The index is stored
// unchecked; InsertTrace and AutoFilter test it with ValidSlot before they use it.
int CchroDisplay::SetHighLight(int i) {
  m_bHighlightEnabled = 1;
  if (i == m_nHighLight) return 0;
  m_nHighLight = i;
  return 1;
}

int CchroDisplay::EnableHighlight(int on) {
  const int previous = m_bHighlightEnabled;
  m_bHighlightEnabled = on;
  return previous;
}

// Searches downward from i - 1 and goes upward from i + 1 only when that finds nothing; slot i
// itself is not a candidate. With slots 1 and 4 enabled, i = 3 gives 1. The min and max keep an i
// outside the slots from indexing past either end.
int CchroDisplay::SetHighLightToAdjacentTrace(int i) {
  int found = -1;
  for (int k = std::min(i, kSlots) - 1; k >= 0 && found < 0; --k)
    if (Slot(k).IsTraceEnabled()) found = k;
  for (int k = std::max(i + 1, 0); k < kSlots && found < 0; ++k)
    if (Slot(k).IsTraceEnabled()) found = k;
  if (found < 0) return 0;
  SetHighLight(found);
  return 1;
}

void CchroDisplay::DeleteTrace() {
  DeleteTrace(m_nHighLight);
  // Replaces the 0 that the overload sets; with -1 the next InsertTrace starts at slot 0.
  m_nHighLight = -1;
}

// With slots 0, 1 and 2 enabled, deleting 1 moves slot 0 from plot 2 to plot 1 while slot 2 stays
// at plot 0. The settings are therefore saved by slot before the trace is disabled and rewritten
// under the new numbers.
void CchroDisplay::DeleteTrace(int i) {
  if (!ValidSlot(i)) return;
  const SavedPlots saved = SavePlots();
  Slot(i).EnableTrace(0);
  Slot(i).DataValid(0);
  const auto plots = PlotsOfSlots(i);
  for (int k = 0; k < kSlots; ++k)
    if (plots[k] >= 0) WritePlot(plots[k], saved[k]);
  if (i == m_nHighLight) m_nHighLight = 0;
}

// Once the traces have changed slots, the settings of each are written to the plot of its new
// slot; a disabled trace has no plot and is passed over. Between neighbouring slots, the only
// swaps InsertTrace makes, no third trace changes its plot number.
int CchroDisplay::LocalSwapChroTrace(int i, int j) {
  if (!ValidSlot(i) || !ValidSlot(j)) return 0;
  const auto before = PlotsOfSlots();
  const SavedPlots saved = SavePlots();
  std::swap(m_Traces[i], m_Traces[j]);
  const auto plots = PlotsOfSlots();
  if (plots[i] >= 0 && before[j] >= 0) WritePlot(plots[i], saved[j]);
  if (plots[j] >= 0 && before[i] >= 0) WritePlot(plots[j], saved[i]);
  return 1;
}

// a and b are shown trace numbers, i and j the slots behind them; a number that cannot be mapped
// falls back to slot 0.
int CchroDisplay::SwapChroTrace(int a, int b) {
  int i = 0, j = 0;
  if (!MapShownTraceNumToChroTraceNum(a, i)) i = 0;
  if (!MapShownTraceNumToChroTraceNum(b, j)) j = 0;
  LocalSwapChroTrace(i, j);
  // The trace that was in slot i now sits in j, and the highlight goes with it.
  m_nHighLight = j;
  // Markers and labels are swapped by shown number, not by slot.
  m_DetectedMarkers.SwapMarkers(a, b);
  m_PeakLabels.SwapLabels(a, b);
  return 1;
}

int CchroDisplay::InsertTrace() {
  if (!ValidSlot(m_nHighLight)) {
    CchroData& first = Slot(0);
    first.EnableTrace(1);
    first.SetTraceType(TRACE_TIC);
    first.SetFilterString(CString());
    first.DataValid(0);
    SetHighLight(0);
    return 1;
  }
  const int h = m_nHighLight;
  int j = -1;
  for (int k = h - 1; k >= 0 && j < 0; --k)
    if (!Slot(k).IsShown()) j = k;
  for (int k = h + 1; k < kSlots && j < 0; ++k)
    if (!Slot(k).IsShown()) j = k;
  // Every slot is shown: there is no room for another trace.
  if (j < 0) return 0;

  // The new trace's plot takes the device's defaults; every other plot
  // keeps the settings it had before the insertion.
  const SavedPlots saved = SavePlots();
  CchroData& fresh = Slot(j);
  const CchroData& current = Slot(h);
  fresh.EnableTrace(1);
  fresh.m_DeviceType = current.DetectorType();
  fresh.DetectorCBIndex(current.DetectorCBIndex());
  fresh.Rawfile(current.Rawfile());
  // Enabling slot j has changed the numbering: with slots 2 and 3 enabled, adding 5 moves slot 2
  // from plot 1 to 2 and slot 3 from plot 0 to 1.
  const auto plots = PlotsOfSlots();
  for (int k = 0; k < kSlots; ++k) {
    if (plots[k] < 0) continue;
    if (k == j)
      PlotDeviceDefaults(plots[k], fresh.DetectorType());
    else
      WritePlot(plots[k], saved[k]);
  }

  int hl = h;
  if (j < h) {
    // Neighbour swaps carry the new trace up to h and shift the traces between down by one, in
    // their order. With j = 1 and h = 3 the old highlight lands in slot 2 and the new trace in 3;
    // the extra swap below exchanges these two.
    for (int k = j; k < h; ++k) LocalSwapChroTrace(k, k + 1);
    hl = h - 1;
    m_nHighLight = hl;
    LocalSwapChroTrace(hl, h);
  } else {
    // The new trace moves down to h and pushes the old highlight to h + 1, so the unchanged
    // m_nHighLight now points at the new trace, as in the other branch.
    for (int k = j; k > h; --k) LocalSwapChroTrace(k, k - 1);
  }

  // The new trace (at hl) becomes a copy of the former highlighted one
  // (now at hl + 1), without its detected peaks.  The data object goes
  // first: it sets both trace types, which the trace settings then restore.
  CchroData& copy = Slot(hl);
  CchroData& source = Slot(hl + 1);
  CDataObj object(source);
  object.TraceType(source.GetTraceType());
  copy.SetTheDataObjToPlot(object);
  copy.SetTraceType(source.GetTraceType());
  CChroTrace parameters;
  GetChroTraceParms(&parameters, hl + 1);
  SetChroTraceParms(parameters, hl, source.DetectorType());
  copy.SetPeakDetectionInfo(source.GetPeakDetectionInfo());
  copy.DeleteGenericPeakData();
  copy.Redetect(1);
  return 1;
}

// Slot 0 gets an empty filter string and the following slots one filter each, at most kSlots - 1
// of them: three filters fill slots 0 to 3, and the rest are disabled.
int CchroDisplay::AutoFilter() {
  if (!ValidSlot(m_nHighLight)) return 0;
  const CchroData& current = Slot(m_nHighLight);
  QmatArray<CFilter> filters;
  current.GetFilters(filters);
  // The data object, combo index and device are copied before the loop, which may overwrite the
  // highlighted slot that current refers to.
  CDataObj object(current);
  object.DetectorType(current.DetectorType());
  const int comboIndex = current.DetectorCBIndex();
  const VirtualDeviceType device = current.DetectorType();
  const int filtered = std::min(filters.GetSize(), kSlots - 1);
  for (int k = 0; k <= filtered; ++k) {
    CchroData& trace = Slot(k);
    trace.SetTheDataObjToPlot(object);
    trace.SetFilterString(k == 0 ? CString() : filters.ElementAt(k - 1).GetFilterString(-1, -1, 2));
    trace.DetectorCBIndex(comboIndex);
    trace.EnableTrace(1);
    trace.DataValid(0);
    trace.Redetect(1);
    trace.SetTraceMassRange(TraceRanges());
    trace.SetTraceMassRange2(TraceRanges());
    // k serves as a plot number here, though slot k's plot is usually another; plots 0 to filtered
    // all get the same defaults, so the order does not matter.
    PlotDeviceDefaults(k, device);
  }
  for (int k = filtered + 1; k < kSlots; ++k) {
    Slot(k).EnableTrace(0);
    Slot(k).DataValid(0);
    Slot(k).Redetect(0);
  }
  m_bRangesDlgHidesNonRTctls = 0;
  return 1;
}

// An i of -1 means the highlighted slot, which is enabled even when the filter proves equal and 0
// is returned. A result of 1 means that the filter was replaced and the slot's data marked
// invalid.
int CchroDisplay::SetFilter(const CFilter& filter, int i) {
  if (i == -1) {
    i = m_nHighLight;
    if (!ValidSlot(i)) return 0;
    Slot(i).EnableTrace(1);
  }
  if (!ValidSlot(i)) return 0;
  CChroTrace parameters;
  Slot(i).GetChroTraceParameters(&parameters);
  if (parameters.GetFilter() == filter) return 0;
  Slot(i).SetFilterString(filter.GetFilterString(-1, -1, 2));
  Slot(i).DataValid(0);
  return 1;
}

// An index outside the slots falls back to slot 0; as i is unsigned, a caller's -1 becomes a huge
// number and lands there too. The three range accessors below do the same.
void CchroDisplay::GetTraceMassRange(TraceRanges& out, unsigned i) {
  out = m_Traces[i < kSlots ? i : 0]->GetTraceMassRange();
}

void CchroDisplay::GetTraceMassRange2(TraceRanges& out, unsigned i) {
  out = m_Traces[i < kSlots ? i : 0]->GetTraceMassRange2();
}

void CchroDisplay::SetTraceMassRange(TraceRanges& ranges, unsigned i) {
  m_Traces[i < kSlots ? i : 0]->SetTraceMassRange(ranges);
}

void CchroDisplay::SetTraceMassRange2(TraceRanges& ranges, unsigned i) {
  m_Traces[i < kSlots ? i : 0]->SetTraceMassRange2(ranges);
}

// Appends to out without clearing it.
void CchroDisplay::FillMassArray(CArray<VX_Pair<double>>& out, const TraceRanges& ranges) {
  for (int k = 0; k < ranges.Count(); ++k) {
    VX_Pair<double> pair;
    pair.first = ranges.ranges[k].low;
    pair.second = ranges.ranges[k].high;
    out.Add(pair);
  }
}

// An invalid slot reads as 0 and is ignored by the setter, not redirected to slot 0 as in the
// range accessors.
int CchroDisplay::GetDetectionFlag(int i) { return ValidSlot(i) ? Slot(i).IsPeakDetection() : 0; }

void CchroDisplay::SetDetectionFlag(int i, int on) {
  if (ValidSlot(i)) Slot(i).EnablePeakDetection(on);
}
