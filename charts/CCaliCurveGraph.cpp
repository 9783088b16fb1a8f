/*
 * Shows a calibration curve as a connected line with two sets of points over it, filled squares
 * for the included ones and open squares for the excluded ones. SetData gives the curve its
 * records, hands all three traces to the graph and sets the x range, while the point sets are
 * supplied separately. Markers for a calculated amount are drawn through the curve, which
 * SetOrnamentation links to the marker list. Locks on the y axis top last for one Draw, which
 * releases them all.
 */
#include "charts/CCaliCurveGraph.h"

#include <algorithm>

#include "engine/CcursorInput.h"
#include "engine/CtextLabel.h"
#include "platform/rawfile/CComponentIO.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr double kDefaultXHigh = 100.0;  // x range end without curve points

// The number of records a trace may read: none without an array.
int UsableCount(const _vx_data_peak* records, int count) { return records != nullptr && count > 0 ? count : 0; }

}  // namespace

CCaliCurveGraph::CCaliCurveGraph() : m_pTraces{&m_FittedCurve, &m_PointTraces[0], &m_PointTraces[1]} {
  m_Graph.SetOverlay(1, 0.0, 0.0);
  m_Graph.SetYAxisWidth(4.0);
  SetLabellingGaps(3.0, 0.6);
  m_Tile.SetSize(40, 15);
  m_Heading.SetSize(60.0, 2.0);
  m_Graph.SetRightOfTrace(Cgraph::RightNothing, 0.0, 0.0, nullptr, static_cast<CursorInputType>(0), 0);

  m_FittedCurve.SetStyle(Cchro::Connected);
  m_FittedCurve.SetColor(kBlack);
  m_FittedCurve.SetFontAttributes(&m_Font);
  m_PointTraces[0].SetSymbol(Csymbol::filledSquare);
  m_PointTraces[0].SetColor(kBlack);
  m_PointTraces[1].SetSymbol(Csymbol::openSquare);
  m_PointTraces[1].SetColor(kBlack);
}

void CCaliCurveGraph::SetData(_vx_data_peak* records, int count) {
  // A null array or a negative count becomes 0, so the last record is read below only when there
  // is one.
  count = UsableCount(records, count);
  m_FittedCurve.SetPeaks(records, count, nullptr, 0, nullptr);
  m_Graph.SetTrace(m_pTraces, kTraces);
  // The range ends at the last record, so the records must be in ascending order: positions 0, 5
  // and 20 give 0 to 20. The point sets do not widen it.
  SetRange(0.0, count >= 1 ? records[count - 1].position : kDefaultXHigh);
  m_Graph.SetPercentYScale(0, 0);
}

void CCaliCurveGraph::SetIncludedData(const _vx_data_peak* records, int count) {
  m_PointTraces[0].SetPeaks(records, UsableCount(records, count), nullptr, 0, nullptr);
}

void CCaliCurveGraph::SetExcludedData(const _vx_data_peak* records, int count) {
  m_PointTraces[1].SetPeaks(records, UsableCount(records, count), nullptr, 0, nullptr);
}

void CCaliCurveGraph::SetOrnamentation(CString& title1, CString& title2, CString& xName, CString& yName,
                                       CtextLabel* annotation) {
  SetXAxis(1, xName, AlwaysNamed);
  SetYAxis(1, yName, AlwaysNamed, 0);
  m_Heading.SetSize(60.0, 2.0);
  m_Heading.Add(title1, -1.0, 0.0, RGB(255, 0, 0), false);
  m_Heading.Add(title2, -1.0, 1.0, kBlack, false);
  m_FittedCurve.SetAnnotation(annotation);
  m_FittedCurve.SetMarker(&m_Markers);
}

void CCaliCurveGraph::AddCalculatedAmountMarker(int on, double x, double y) {
  // Switching off, or an x or y that is not positive, removes all markers. The drawing path below
  // does not clear first.
  if (on == 0 || x <= 0.0 || y <= 0.0) {
    m_Markers.Clear();
    return;
  }
  constexpr COLORREF pen = PALETTERGB(0, 0, 0);
  // From the x axis up to the point, then from the y axis across to it.
  m_Markers.Add(CmarkerList::Line, 0, 0.0, y, x, x, 0, 1, 0, pen, pen, Csymbol::none, 0, 0.0, 0.0, eFillAbove);
  m_Markers.Add(CmarkerList::Line, 0, y, y, 0.0, x, 0, 1, 0, pen, pen, Csymbol::none, 0, 0.0, 0.0, eFillAbove);
}

void CCaliCurveGraph::LockGraphYaxisTop(double top) {
  // Counted so that UnlockGraphYaxisTop can undo exactly as many LockBase calls as were made.
  ++m_nYaxisTopLocks;
  m_FittedCurve.LockBase(top);
}

void CCaliCurveGraph::UnlockGraphYaxisTop() {
  for (; m_nYaxisTopLocks > 0; --m_nYaxisTopLocks) m_FittedCurve.UnlockBase();
}

// Widths below 1.0 are raised to it: 0.2 becomes 1.0.
void CCaliCurveGraph::SetYAxisWidth(double width) { m_Graph.SetYAxisWidth(std::max(width, 1.0)); }

void CCaliCurveGraph::ShowTrace(int trace, int show) {
  // Only the curve can be shown or hidden; other trace numbers are ignored.
  if (trace == 0) m_FittedCurve.ShowTrace(show);
}

void CCaliCurveGraph::Draw(CDC* dc) {
  // The locks must still hold while the page is drawn, so they are released only afterwards. A
  // caller who wants the same top again has to lock before each Draw.
  CgraphReport::Draw(dc);
  UnlockGraphYaxisTop();
}

int CCaliCurveGraph::HitTestSymbolTrace(CDC* dc, CcursorInput& input, CPoint point, double& x, double& y) {
  // A point outside every region gives 0 and leaves x and y untouched.
  const CcursorRegion* region = input.Find(point.x, point.y, static_cast<DWORD>(-1));
  if (region == nullptr) return 0;
  double xLow = 0.0, yHigh = 0.0, xHigh = 0.0, yLow = 0.0;
  region->GetInnerLimits(xLow, yHigh, xHigh, yLow);
  // Included points are tried first, so they win where the two kinds overlap. The result does not
  // tell which set was hit.
  const int hit = m_PointTraces[0].HitTestSymbols(dc, point, yLow, yHigh, x, y);
  if (hit != 0) return hit;
  return m_PointTraces[1].HitTestSymbols(dc, point, yLow, yHigh, x, y);
}
