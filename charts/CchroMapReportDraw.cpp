// CchroMapReport::Draw: the depth axis along the rows, the map's drawing
// settings for the layout, the normalisation, and the graph page drawn.
#include "charts/CchroMapReport.h"

#include "platform/afx/CDC.h"

namespace {

constexpr double kDepthTitleWidth = 7.0;  // character widths of the right column
constexpr int kGroupSize = 5;

}  // namespace

void CchroMapReport::SetUpDepthAxis(const wchar_t* depthName) {
  m_sDepthName = depthName ? depthName : L"";
  m_pDepthAxis = std::make_unique<Caxis>(0, 0, 1, 1, m_dRowLow, m_dRowHigh, 2, 1, 3.0, 1.0, 0, 0,
                                         depthName ? m_sDepthName.GetString() : nullptr, 7.4, &m_Font, 0, 0.04);
  if (m_nRows < 2) {
    m_Graph.SetRightOfTrace(Cgraph::RightNothing, 0.0, 0.0, nullptr, CURSOR_MASS, 0);
    SetLabellingGaps(2.0, 0.6);
    return;
  }
  m_Graph.SetRightOfTrace(Cgraph::RightAxis, kDepthTitleWidth, 0.0, m_pDepthAxis.get(), CURSOR_MASS, 0);
  SetLabellingGaps(0.0, 0.6);
}

void CchroMapReport::SetUpLayout() {
  const MapSettings& s = m_MapSettings;
  m_Map.SetGridLines(s.gridLines != 0);
  m_Map.SetEnhaceDensity(s.logScale != 0);
  m_Map.SetGrayScale(s.grayScale != 0);
  if (s.factor > 0.0) m_Map.SetEnhaceFactor(s.factor);

  switch (s.layout) {
    case Overlay:
      m_Map.SetStyle(static_cast<C3DMap::Style>(s.style3d));
      m_Map.SetLineColor(s.lineColor);
      m_Map.SetEdgeColor(s.backdropColor);
      m_Map.SetShadeColors(s.shade0, s.shade20, s.shade40, s.shade60, s.shade80, s.shade100);
      m_Map.SetSolidColor(s.solidColor);
      m_Graph.SetBackdrop(s.backdrop, s.backdropColor);
      m_Graph.SetSuperTrace(&m_Map, Cgraph::GroupAll, kGroupSize);
      m_Graph.SetOverlay(1, s.angle1, s.angle2);
      break;
    case Density:
      m_Map.SetStyle(C3DMap::Density);
      m_Map.SetLineColor(s.lineColor);
      m_Map.SetShadeColors(s.shade0, s.shade20, s.shade40, s.shade60, s.shade80, s.shade100);
      m_Graph.SetBackdrop(0, PALETTERGB(255, 255, 255));
      m_Graph.SetSuperTrace(&m_Map, Cgraph::GroupAll, kGroupSize);
      m_Graph.SetOverlay(1, 90.0, 0.0);
      m_Settings.secondGap = 0.3;
      break;
    default:  // the stack
      m_Graph.SetOverlay(0, s.angle1, s.angle2);
      m_Graph.SetSuperTrace(nullptr, Cgraph::GroupAll, kGroupSize);
      break;
  }
}

void CchroMapReport::Draw(CDC* dc) {
  const wchar_t* depthName = GetAxisName(dc, static_cast<Named>(m_Settings.zNamed), m_sZAxisName);
  if (m_nRows == 0) {
    CString text;
    text.Format(m_NoMatchLabel.GetString(), m_sTitle.GetString());
    dc->TextOut(m_rect.left + 10, m_rect.top + 10, text);
    return;
  }
  SetUpDepthAxis(depthName);
  SetUpLayout();
  SetTraceBaseModes();
  // The density cells leave their colour as the background colour: the
  // context is given back as it came, for whatever is drawn after the map.
  const int saved = dc->SaveDC();
  CgraphReport::Draw(dc);
  dc->RestoreDC(saved);
}
