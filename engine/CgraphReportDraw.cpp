// CgraphReport::Draw: every segment of a trace on one scale, the page's
// settings handed to the graph and the split graph, the process box laid over
// the markers for the draw, and the border drawn with the tile inside it.
#include <algorithm>
#include <vector>

#include "engine/CMarker.h"
#include "engine/CgraphReport.h"

namespace {

constexpr double kNoBase = -1e50;
constexpr COLORREF kProcessBoxColour = RGB(255, 0, 0);

}  // namespace

void CgraphReport::ScaleSegments() {
  Ctrace** traces = m_Graph.GetTrace();
  const int n = m_Graph.GetNumTraces();
  const auto mode = static_cast<Ctrace::NormalMode>(m_Settings.normalMode);
  std::vector<double> base;
  for (int t = 0; traces && t < n; ++t) {
    Ctrace* trace = traces[t];
    if (trace == nullptr) continue;
    const int segments = trace->GetNumSegments();
    base.assign(static_cast<size_t>(std::max(segments, 0)), 0.0);
    double largest = kNoBase;
    for (int s = 0; s < segments; ++s) {
      base[static_cast<size_t>(s)] = (*trace)[s]->GetBase();
      largest = std::max(largest, base[static_cast<size_t>(s)]);
    }
    for (int s = 0; s < segments; ++s) {
      const double b = base[static_cast<size_t>(s)];
      const double factor = b > 0.0 ? largest / b : 1.0;
      (*trace)[s]->SetScalingMode(mode, m_Settings.normalLow * factor, m_Settings.normalHigh * factor);
    }
  }
}

void CgraphReport::ApplyAxisNames(CDC* dc) {
  const int n = m_Graph.GetNumTraces();
  if (m_Graph.GetTrace() == nullptr || n == 0) return;
  m_Graph.SetXAxisName(GetAxisName(dc, static_cast<Named>(m_Settings.xNamed), m_sXAxisName));
  for (int i = 0; i < std::min(n, kTraceNames); ++i)
    m_Graph.SetYAxisName(i, GetAxisName(dc, static_cast<Named>(m_Settings.yNamed), m_sYAxisName[i]));
}

void CgraphReport::AddProcessBox(double* base) {
  *base = m_Graph.GetBase();
  m_Markers.Add(CmarkerList::Box, 0, 0.0, *base, m_dProcessBoxLow, m_dProcessBoxHigh, 0, 1, 0, kProcessBoxColour,
                kProcessBoxColour, Csymbol::none, 0, 0.0, 0.0, eFillAbove);
}

void CgraphReport::Draw(CDC* dc) {
  if (m_bSuppressPrint) return;

  ScaleSegments();
  bool segmented = false;
  for (int t = 0; m_Graph.GetTrace() && t < m_Graph.GetNumTraces(); ++t)
    if (m_Graph.GetTrace()[t] && m_Graph.GetTrace()[t]->GetNumSegments() > 1) segmented = true;

  m_Graph.SetTracesScaledSame(m_Settings.scaledSame);
  m_Graph.SetFontAttributes(&m_Font);
  m_Graph.SetAmplifier(&m_Amplifiers);
  int strips = 1;
  if (!segmented && m_Settings.splitOn && m_Settings.splitCount >= 1) strips = m_Settings.splitCount;
  m_Split.SetSplits(strips);

  ApplyAxisNames(dc);
  m_Graph.SetSpacing(m_Settings.xOffsetOn ? m_Settings.xOffset : 0.0, m_Settings.yOffsetOn ? m_Settings.yOffset : 0.0,
                     m_Settings.secondGap, m_Settings.firstGap);
  m_Graph.SetXRange(m_Settings.rangeLow, m_Settings.rangeHigh, m_Settings.realTimeLow, m_Settings.realTimeHigh);

  // The process box lies in the markers list only while the page draws, so
  // that it is never stored and the user's own markers stay as they are.
  const bool processBox = m_bProcessBoxOff == 0;
  double boxBase = 0.0;
  if (processBox) AddProcessBox(&boxBase);

  m_Border.SetRect(m_rect);
  m_Border.Draw(dc);

  if (processBox) {
    CMarker box;
    box.y1 = 0.0;
    box.y2 = boxBase;
    box.x1 = m_dProcessBoxLow;
    box.x2 = m_dProcessBoxHigh;
    m_Markers.Remove(box);  // the head of the list: the box just added
  }
}
