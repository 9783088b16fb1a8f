// CCaliCurveGraph::BuildCalibrationPointMarkers: the component's calibration
// points read in two passes, first counted, then copied into the graph's two
// point arrays.
#include "charts/CCaliCurveGraph.h"

#include "platform/rawfile/CComponentIO.h"

// This pass runs the component's cursor to its end, so CalRestart has to be called again before
// the points are copied. A `left` of 0 counts as in the fit, and any other value as left out.
void CCaliCurveGraph::CountCalibrationPoints(CComponentIO& component, int* included, int* excluded) {
  *included = *excluded = 0;
  double first = 0.0, x = 0.0, y = 0.0;
  int left = 0;
  component.CalRestart();
  while (component.CalGet(&first, &x, &y, &left) != 0) ++(left == 0 ? *included : *excluded);
}

void CCaliCurveGraph::SizePointArray(std::vector<_vx_data_peak>& points, int& stored, int count) {
  // With an unchanged count the old records stay where they are, and the copying pass writes over
  // them.
  if (count == stored) return;
  stored = count;
  points.assign(static_cast<size_t>(count), _vx_data_peak{});
}

void CCaliCurveGraph::BuildCalibrationPointMarkers(CComponentIO* component, double* maxY) {
  // Starting from 0.0 keeps *maxY at 0.0 when all responses are negative.
  double largest = 0.0;
  int included = 0, excluded = 0;
  // A null component leaves both counts at 0, so the arrays are emptied and the traces get no
  // points.
  if (component != nullptr) CountCalibrationPoints(*component, &included, &excluded);
  SizePointArray(m_IncludedPoints, m_nIncluded, included);
  SizePointArray(m_ExcludedPoints, m_nExcluded, excluded);

  if (component != nullptr) {
    size_t in = 0, out = 0;
    double first = 0.0, x = 0.0, y = 0.0;
    int left = 0;
    component->CalRestart();
    while (component->CalGet(&first, &x, &y, &left) != 0) {
      // A component that answers more points the second time gets no room
      // for them.
      std::vector<_vx_data_peak>& points = left == 0 ? m_IncludedPoints : m_ExcludedPoints;
      size_t& next = left == 0 ? in : out;
      if (next < points.size()) {
        points[next].position = x;
        points[next].intensity = y;
        ++next;
      }
      if (y > largest) largest = y;
    }
  }
  if (maxY != nullptr) *maxY = largest;
  // Resizing can move the records, so both traces are given the current addresses and counts on
  // each call.
  m_PointTraces[0].SetPeaks(m_IncludedPoints.data(), m_nIncluded, nullptr, 0, nullptr);
  m_PointTraces[1].SetPeaks(m_ExcludedPoints.data(), m_nExcluded, nullptr, 0, nullptr);
}
