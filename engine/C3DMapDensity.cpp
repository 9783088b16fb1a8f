// The density map of C3DMap (one coloured cell per point, cells merged to at
// least 0.5 mm) and the grid lines at the axes' ticks.
#include <algorithm>

#include "engine/C3DMap.h"
#include "engine/Caxis.h"
#include "engine/CfloatTrace.h"
#include "engine/MergedCells.h"
#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

namespace {

// Narrowest density cell: 50 HIMETRIC units (0.5 mm).
constexpr int kMinCellHimetric = 50;
// Guards against a tick step too small for the range.
constexpr int kMostTicks = 10000;

// first + k x step for k = 0, 1, ... while below max.
std::vector<double> Ticks(const Caxis& axis) {
  double first = 0.0, step = 0.0, min = 0.0, max = 0.0;
  axis.GetTickMarks(&first, &step);
  axis.GetDataRange(&min, &max);
  std::vector<double> ticks;
  if (!(step > 0.0)) return ticks;
  for (int k = 0; k < kMostTicks && first + k * step < max; ++k) ticks.push_back(first + k * step);
  return ticks;
}

// The cells of a row's band (the row's rectangle r) over the points
// first..last: a cell starts at a point and takes in the points after it
// until the next lies at least c pixels right of its left edge; it shows the
// largest amplified intensity and is left out when that is 0.0.
template <class ColourOf>
void AddCells(MergedCells& cells, const RECT& r, const std::vector<int>& x, const std::vector<float>& amplified,
              int first, int last, int c, ColourOf colourOf) {
  int p = first;
  while (p <= last) {
    const int left = r.left + x[p];
    double value = amplified[p];
    int right = r.right;
    int end = p;
    for (int q = p + 1; q <= last; ++q) {
      right = r.left + x[q];
      if (right - left >= c) break;
      value = std::max(value, static_cast<double>(amplified[q]));
      end = q;
    }
    if (value != 0.0) cells.Add(left, right, colourOf(value));
    p = end + 1;
  }
}

}  // namespace

void C3DMap::DrawGridLines(CDC* dc) const {
  if (m_pXAxis == nullptr || m_pYAxis == nullptr) return;
  const std::vector<double> xTicks = Ticks(*m_pXAxis), yTicks = Ticks(*m_pYAxis);
  if (xTicks.empty() || yTicks.empty()) return;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  m_pXAxis->GetDataRange(&xMin, &xMax);
  m_pYAxis->GetDataRange(&yMin, &yMax);
  if (xMax == xMin || yMax == yMin) return;
  int ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0, bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
  m_pXAxis->GetAxisPlace(&ax1, &ay1, &ax2, &ay2);
  m_pYAxis->GetAxisPlace(&bx1, &by1, &bx2, &by2);
  CPen pen;
  pen.CreatePen(PS_SOLID, 0, m_LineColor);
  CPen* old = dc->SelectObject(&pen);
  for (double v : xTicks) {
    const int px = TruncToPixel((v - xMin) * (ax2 - ax1) / (xMax - xMin)) + ax1;
    dc->MoveTo(px, by1);
    dc->LineTo(px + bx2 - bx1, by2);
  }
  for (double v : yTicks) {
    const double d = v - yMin;
    const int a = TruncToPixel(d * (bx2 - bx1) / (yMax - yMin));
    const int b = TruncToPixel(d * (by2 - by1) / (yMax - yMin)) + by1;
    dc->MoveTo(ax1 + a, b);
    dc->LineTo(ax2 + a, b);
  }
  dc->SelectObject(old);
}

void C3DMap::DrawDensity(CDC* dc) {
  const std::vector<CfloatTrace*> rows = Rows();
  if (rows.empty()) return;
  const Window w = WindowOf(rows.front());
  if (w.count <= 0 || w.points <= 0) return;
  int points = 0;
  for (CfloatTrace* row : rows) points = std::max(points, WindowOf(row).points);
  std::vector<int> x(points, 0);
  rows.front()->CreateTables();
  rows.front()->ScaleXOffsets(x.data());
  rows.front()->DeleteTables();

  const RECT f = rows.front()->GetRect(), l = rows.back()->GetRect();
  const CRect background(x[w.first] + l.left, l.top, x[w.last] + l.left, f.bottom);
  dc->FillSolidRect(background, m_ShadeColors[0]);
  SIZE cell{kMinCellHimetric, kMinCellHimetric};
  dc->HIMETRICtoDP(&cell);
  const int c = std::max(1, static_cast<int>(cell.cx));

  std::vector<float> amplified(points, 0.0f);
  std::vector<CPoint> unused(w.count + 2);
  CRect bare = background;
  bare.NormalizeRect();
  {
    // Cells of the background colour need no painting where no band lies
    // under them: the bands painted so far cover paintedTop..paintedBottom.
    MergedCells cells(dc, m_ShadeColors[0], bare);
    int paintedTop = 0, paintedBottom = 0;
    for (int t = static_cast<int>(rows.size()) - 1; t >= 0; --t) {
      const RECT r = rows[t]->GetRect();
      const int top = r.top;
      const int bottom = t > 0 ? rows[t - 1]->GetRect().top : r.top;
      if (bottom <= top) continue;  // the front row's band is empty
      const bool none = paintedBottom <= paintedTop;
      cells.Band(top, bottom, none || bottom <= paintedTop || top >= paintedBottom);
      paintedTop = none ? top : std::min(paintedTop, top);
      paintedBottom = none ? bottom : std::max(paintedBottom, bottom);
      double low = 0.0, high = 0.0;
      MakeRow(rows[t], x, amplified, unused, &low, &high);
      AddCells(cells, r, x, amplified, w.first, w.last, c,
               [&](double value) { return ColorOf(value, low, high); });
    }
  }  // the cells held back are painted before the grid lines
  if (m_bGridLines) DrawGridLines(dc);
}
