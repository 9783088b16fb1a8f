// CchroReport's trace list: one chromatogram trace per chromatogram the
// display hands over, rebuilt on every redraw.
#include <algorithm>

#include "charts/CchroReport.h"
#include "platform/rawfile/CRawChro.h"

namespace {

constexpr double kDefaultScale = 1e6;  // the fixed scale of a trace given none

}  // namespace

// Must run before the AddTrace calls of a redraw. Both lists get their full size here and are then
// filled in place, so the array pointer given to the graph stays valid until ClearTraceList.
void CchroReport::InitialiseReport(int capacity, int fixScale, int smoothing, SmoothingTypes type, int points) {
  m_bSmoothing = smoothing;
  m_SmoothingType = type;
  m_nSmoothingPoints = points;
  ClearTraceList();
  // Set after ClearTraceList, which resets it to 0. A negative capacity becomes 0, and AddTrace
  // then drops every trace.
  m_nCapacity = std::max(capacity, 0);
  m_Slots.resize(static_cast<size_t>(m_nCapacity));
  m_GraphTraces.assign(static_cast<size_t>(m_nCapacity), nullptr);
  m_bFixScale = fixScale;
  m_Graph.SetTracePointer(m_GraphTraces.empty() ? nullptr : m_GraphTraces.data());
}

void CchroReport::ClearTraceList() {
  // The graph must not keep pointers into the list it is about to lose.
  m_Graph.SetTrace(nullptr, 0);
  // Destroys the chromatogram objects the slots own; m_GraphTraces holds only plain pointers to
  // them.
  m_Slots.clear();
  m_GraphTraces.clear();
  m_nCapacity = 0;
  m_nTraces = 0;
}

const CpeaksTrace* CchroReport::GetTrace(int i) const {
  return i >= 0 && i < m_nTraces ? m_Slots[i].chro.get() : nullptr;
}

// Fills the next free slot and returns silently when the list is full or the chromatogram is
// empty. The slot keeps the peak and purity containers as plain pointers for the marker methods,
// so they must outlive those calls.
void CchroReport::AddTrace(const CRawChro* chro, double scale, int first, const CGenericPeakData* peaks,
                           int detectionOn, const CGenericPeakData* purity, int purityOn, int highlight,
                           int titleArg, _vx_data_peak* curve, int curvePoints, int massPrecision,
                           CmarkerList* noiseRegion) {
  if (m_nTraces >= m_nCapacity || chro == nullptr || chro->GetNumReadings() == 0) return;
  const int points = chro->GetNumReadings();
  // Keeps the pointer arithmetic below inside the readings: of 100 readings, first = 30 leaves 70,
  // and first = 250 leaves none.
  first = std::clamp(first, 0, points);

  auto trace = std::make_unique<Cchro>();
  trace->SetHighlight(highlight);
  trace->SetPeaks(chro->GetReadings() + first, points - first, nullptr, 0, nullptr);
  trace->SetFontAttributes(&m_Font);
  trace->SetMarker(&m_Markers);
  trace->SetDetectedMarker(&m_DetectedMarkers);
  // The marker list belongs to the report and is shared by its traces, so this also removes lines
  // added for earlier ones.
  if (!purityOn) m_PurityMarkers.Clear();
  trace->SetPurityMarker(&m_PurityMarkers);
  if (noiseRegion) trace->SetNoiseRegionMarker(noiseRegion);
  trace->SetAnnotation(&m_Annotations);
  trace->SetDetectedAnnotation(&m_PeakLabels, !detectionOn && !purityOn ? 1 : 0);
  trace->SetFilter(chro->GetFilter());
  // The fitted baseline has one point per point of the chromatogram.
  const int baselinePoints = curve ? std::min(curvePoints, points) : 0;
  trace->SetBaseline(baselinePoints);
  trace->SetBaselinePeaks(curve, baselinePoints);
  trace->SetTitle(GenerateTitleString(chro, titleArg, massPrecision), false);

  TraceSlot& slot = m_Slots[m_nTraces];
  if (m_bFixScale) slot.scale = scale == 0.0 ? kDefaultScale : scale;
  slot.peaks = peaks;
  slot.purity = purity;
  slot.baseline = baselinePoints;
  slot.plot = titleArg;
  slot.chro = std::move(trace);
  // Taken from the slot because the move has emptied trace; the object itself keeps its address.
  m_GraphTraces[m_nTraces] = slot.chro.get();

  m_Graph.AddTrace();
  // m_nTraces is still the index of the new trace here, so the count goes up only afterwards.
  m_Graph.SetXRange(m_nTraces, m_Settings.rangeLow, m_Settings.rangeHigh, m_Settings.realTimeLow,
                    m_Settings.realTimeHigh);
  ++m_nTraces;
  m_nMassPrecision = massPrecision;
}
