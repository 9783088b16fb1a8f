// CchroDisplay's drawing road: the Y-axis names of the plots, the traces
// read when their data are not valid (or, in real time, the scans that
// arrived since), their peaks detected when asked, the report's trace list
// rebuilt, the heading, and the page drawn.
#include <algorithm>

#include "charts/CchroDisplay.h"
#include "platform/afx/CDC.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/registry/QuarrionDefaults.h"

CString CchroDisplay::PlotYAxisName(int slot, int plot) {
  CchroData& trace = Slot(slot);
  const VirtualDeviceType device = trace.DetectorType();
  CString name;
  if (NameFromDetectorType(plot)) {
    const int relative = GetPercentYScale(plot);
    const CVirtualData* stream = trace.GetVirtualData();
    // The stream's own axis label is used for an absolute scale alone; a percent scale, or an
    // empty label, takes the default name.
    if (stream && !relative) name = stream->GetInstID().Yaxis();
    if (name.IsEmpty()) name = GetDefYName(device, relative ? 1 : 0, plot);
  } else {
    name = GetYAxisName(plot);
    if (name.IsEmpty()) GetQuarrionDefaultUserLabelForDevice(device, name);
  }
  return name;
}

void CchroDisplay::SetYAxisNames() {
  // Plots count down while slots count up: with slots 0, 2 and 5 enabled and shown, they get plots
  // 2, 1 and 0.
  int plot = std::max(GetTotalShownTrace() - 1, 0);
  for (int i = 0; i < kSlots && plot >= 0; ++i) {
    if (!Slot(i).IsTraceEnabled()) continue;
    SetPercentYScale(plot, GetPercentYScale(plot));
    SetYAxisName(plot, PlotYAxisName(i, plot));
    --plot;
  }
}

int CchroDisplay::ReadAndAddTraces() {
  int smoothing = 0, points = 0;
  SmoothingTypes type = SMOOTHING_BOXCAR;
  m_Block.GetSmoothingParameters(smoothing, type, points);
  // For an RTClient with smoothing or baseline subtraction on, valid traces are read again on each
  // pass too.
  const bool reprocess = RTClient() && (smoothing || m_Block.m_bBaselineSubtraction);
  int scanHeaders = 0;
  for (int i = 0; i < kSlots; ++i) {
    CchroData& trace = Slot(i);
    if (!trace.HasDataFile()) continue;
    if (!trace.IsDataValid() || reprocess) trace.ReadTrace(smoothing, type, points, m_Block.m_bIncludeRefPeaks);
    scanHeaders = std::max(scanHeaders, trace.NumScanHeaders());
    const bool purity = trace.IsPeakPurity() && trace.DetectorType() == PDA_DEVICE;
    // Purity on a PDA trace forces a new detection even when no redetection is due, and it runs
    // after that detection in the same pass. With peak detection off, neither runs.
    if (trace.IsShown() && (trace.IsRedetect() || purity) && trace.IsPeakDetection()) {
      trace.AutomaticPeakDetection(m_Block.GetOptionsInfo(), i);
      if (purity) trace.AutomaticPeakPurity(m_Block.GetOptionsInfo(), i);
    }
    // The fitted baseline is drawn over the trace only when it is to be
    // overlaid; otherwise it has been subtracted from the points.
    int overlay = 0, curvePoints = 0;
    _vx_data_peak* curve = trace.GetPolynomialCurve(&overlay, &curvePoints);
    if (!overlay) {
      curve = nullptr;
      curvePoints = 0;
    }
    AddTrace(trace.GetRawChro(), trace.GetScaleVal(), 0, trace.GetGenericPeakData(),
             trace.GetPeakDetectionInfo().m_bEnabled, trace.GetPurityEnvelopeData(),
             trace.GetPeakPurityInfo().m_bEnabled, m_bHighlightEnabled && i == m_nHighLight, i, curve, curvePoints,
             trace.MassPrecision(), &trace.GetNoiseRegionMarkers());
  }
  // One trace with scan headers is enough to go on; with none the result is 0 and Draw stops.
  return scanHeaders != 0 ? 1 : 0;
}

// The real-time counterpart of ReadAndAddTraces: it appends what arrived, detects no peaks and
// passes no fitted baseline. It returns 1 even when nothing was added, so the page is still drawn.
int CchroDisplay::AppendAndAddTraces() {
  for (int i = 0; i < kSlots; ++i) {
    CchroData& trace = Slot(i);
    if (!trace.HasDataFile()) continue;
    // An invalid trace starts over with a new chromatogram. Marking it valid keeps the next draw
    // from discarding the points appended since.
    if (!trace.IsDataValid()) {
      trace.DeleteRawChro();
      trace.BuildRawChro();
      trace.DataValid(1);
    }
    int added = 0, firstNew = 0;
    trace.AppendNewData(added, firstNew);
    // Begins one point before the new data so the line joins the last old point: firstNew 120
    // gives 119, and 0 stays 0. With nothing new, or when the graph is cleared on drawing, it
    // begins at 0.
    const int first = added > 0 && !RTClearGraphOnDraw() ? std::max(firstNew - 1, 0) : 0;
    AddTrace(trace.GetRawChro(), trace.GetScaleVal(), first, trace.GetGenericPeakData(),
             trace.GetPeakDetectionInfo().m_bEnabled, trace.GetPurityEnvelopeData(),
             trace.GetPeakPurityInfo().m_bEnabled, m_bHighlightEnabled && i == m_nHighLight, i, nullptr, 0,
             trace.MassPrecision(), &trace.GetNoiseRegionMarkers());
  }
  return 1;
}

int CchroDisplay::ReadDataSetupDraw() {
  SetYAxisNames();
  SetGlobalYAxisLabel(GetGlobalYAxisLabel());
  int smoothing = 0, points = 0;
  SmoothingTypes type = SMOOTHING_BOXCAR;
  m_Block.GetSmoothingParameters(smoothing, type, points);
  // Prepares the report before either road below adds its traces to it.
  InitialiseReport(kSlots, m_Block.FixScale(), smoothing, type, points);
  return RTDisplayActive() ? AppendAndAddTraces() : ReadAndAddTraces();
}

void CchroDisplay::Draw(CDC* dc) {
  if (!IsDetectorOk()) {
    dc->TextOut(m_rect.left + 10, m_rect.top + 10, MissingDetectorText());
    return;
  }
  // Leaves before the heading, so with nothing to draw neither heading nor page appears.
  if (!ReadDataSetupDraw()) return;
  // The scales are locked for the heading alone and released before the page is drawn; a return
  // added in between would leave them locked.
  LockFixedScales();
  Heading();
  UnlockFixedScales();
  CchroReport::Draw(dc);
}
