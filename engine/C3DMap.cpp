/*
 * Draws a stack of float traces as one picture, rebuilding the colour ramp on every call so that
 * changed colour settings take effect. The density style goes its own way; the others first have
 * their rows validated as a set, then each row is turned into points and amplified intensities and
 * handed to the plot method of the style. Only the current row and the one behind it are held at a
 * time. The plot methods rely on the pen and brush that the stack drawing has selected, so the
 * order of selections matters.
 */
#include "engine/C3DMap.h"

#include <algorithm>
#include <memory>

#include "engine/CfloatTrace.h"
#include "platform/afx/CDC.h"

namespace {

constexpr COLORREF kNoColour = 0xFFFFFFFF;
constexpr COLORREF kStemColour = PALETTERGB(200, 200, 150);
constexpr COLORREF kFootColour = PALETTERGB(0, 255, 0);

// Pens (or brushes) of changing colours selected one after the other; the
// one selected before the first comes back at the end, and each is
// deselected before it is deleted.
template <class Object>
class Sequence {
public:
  explicit Sequence(CDC* dc) : m_pDC(dc) {}
  ~Sequence() {
    // The destructor body runs before the members are destroyed, so the last object is already
    // deselected when m_pActive deletes it.
    if (m_pOriginal != nullptr) m_pDC->SelectObject(m_pOriginal);
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  void Select(COLORREF colour) {
    // Neighbouring cells often share a colour; the object in use is then kept.
    if (colour == m_Last) return;
    auto next = std::make_unique<Object>();
    Make(*next, colour);
    Object* before = m_pDC->SelectObject(next.get());
    if (m_pOriginal == nullptr) m_pOriginal = before;
    // This deletes the previous object, which is allowed only now that the new one is selected.
    m_pActive = std::move(next);
    m_Last = colour;
  }

private:
  static void Make(CPen& pen, COLORREF colour) { pen.CreatePen(PS_SOLID, 1, colour); }
  static void Make(CBrush& brush, COLORREF colour) { brush.CreateSolidBrush(colour); }

  CDC* m_pDC;
  Object* m_pOriginal = nullptr;
  std::unique_ptr<Object> m_pActive;
  COLORREF m_Last = kNoColour;
};

void Quad(CDC* dc, const CPoint* points, const CPoint* behind, int i) {
  // The corners run forward along the front row and back along the row behind, so that the polygon
  // does not cross itself.
  const POINT quad[] = {points[i], points[i + 1], behind[i + 1], behind[i]};
  dc->Polygon(quad, 4);
}

}  // namespace

C3DMap::C3DMap()
    : m_ShadeColors{RGB(255, 255, 255), RGB(192, 192, 0), RGB(164, 0, 164),
                    RGB(0, 127, 127),   RGB(92, 0, 0),    RGB(0, 64, 0)} {}

void C3DMap::SetShadeColors(COLORREF c0, COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5) {
  const COLORREF colours[6] = {c0, c1, c2, c3, c4, c5};
  std::copy(colours, colours + 6, m_ShadeColors);
}

void C3DMap::SetEnhaceFactor(double factor) {
  if (factor > 0.0) m_dEnhanceFactor = factor;
}

void C3DMap::CreateColorTable() { m_Ramp.Create(m_ShadeColors, m_bGrayScale, m_bEnhanceDensity, m_dEnhanceFactor); }

COLORREF C3DMap::ColorOf(double v, double low, double high) const {
  // A flat range would divide by zero, so it counts as 1.0. With low 0 and high 200 a value of 50
  // maps to 0.25; with low and high both 5 a value of 5 maps to 0.
  const double range = high - low > 0.0 ? high - low : 1.0;
  return m_Ramp.ColorOf((v - low) / range);
}

C3DMap::Window C3DMap::WindowOf(CfloatTrace* row) {
  Window w;
  row->GetIndex(&w.first, &w.last);
  w.count = w.last - w.first + 1;
  const float* data = nullptr;
  row->GetData(&data, &w.points);
  return w;
}

// One unsuitable row empties the whole list, so callers draw either every row or nothing.
std::vector<CfloatTrace*> C3DMap::Rows() const {
  std::vector<CfloatTrace*> rows;
  if (m_ppTraces == nullptr) return rows;
  for (int t = 0; t < m_nTraces; ++t) {
    auto* row = dynamic_cast<CfloatTrace*>(m_ppTraces[t]);
    // Every row must be a float trace that can draw the first row's window.
    if (row == nullptr) return {};
    const Window w = WindowOf(row);
    if (!rows.empty()) {
      // Points of neighbouring rows are paired by index, which needs the same first and last index
      // in each row.
      const Window f = WindowOf(rows.front());
      if (w.first != f.first || w.last != f.last) return {};
    }
    // The tables are made here only to find out whether the row has points; MakeRow makes them
    // again when it draws.
    row->CreateTables();
    const bool drawable = row->Points() != nullptr;
    row->DeleteTables();
    if (!drawable) return {};
    rows.push_back(row);
  }
  return rows;
}

// Works between CreateTables and DeleteTables, feeding the amplified intensities to the vertical
// scaling. The caller sizes the arrays: amplified for the largest point count of the rows, points
// for the window plus two.
void C3DMap::MakeRow(CfloatTrace* row, const std::vector<int>& xOffsets, std::vector<float>& amplified,
                     std::vector<CPoint>& points, double* low, double* high) const {
  std::vector<int> y(amplified.size(), 0);
  // A copy, so the offsets shared by all rows stay unchanged.
  std::vector<int> x = xOffsets;
  row->CreateTables();
  row->AmplifyIntensity(amplified.data());
  row->ScaleY(amplified.data(), y.data());
  row->MakePoints(x.data(), y.data(), points.data());
  row->DeleteTables();
  row->GetScalingMode(nullptr, nullptr, low, high, nullptr, nullptr);
}

void C3DMap::Draw(CDC* dc) {
  if (m_ppTraces == nullptr || m_nTraces <= 0) return;
  CreateColorTable();
  if (m_Style == Density) {
    DrawDensity(dc);
    return;
  }
  const std::vector<CfloatTrace*> rows = Rows();
  if (rows.empty()) return;
  const Window w = WindowOf(rows.front());
  if (w.count <= 0 || w.points <= 0) return;
  DrawStack(dc, rows, w);
}

void C3DMap::DrawStack(CDC* dc, const std::vector<CfloatTrace*>& rows, const Window& w) {
  const int count = static_cast<int>(rows.size());
  const int W = w.count;
  int points = 0;
  // The windows agree but the point counts may differ, so the arrays are sized for the longest
  // row.
  for (CfloatTrace* row : rows) points = std::max(points, WindowOf(row).points);

  CPen nullPen, linePen;
  nullPen.CreatePen(PS_NULL, 0, 0);
  linePen.CreatePen(PS_SOLID, 0, m_LineColor);
  CBrush solidBrush;
  solidBrush.CreateSolidBrush(m_SolidColor);
  // The caller's pen is remembered both for restoring it at the end and for outlining the edge
  // faces.
  CPen* ownPen = dc->SelectObject(&nullPen);
  CBrush* ownBrush = dc->SelectObject(&solidBrush);

  // Rows alternate between the two buffers: with four rows, row 3 fills buffer 1, then row 2 fills
  // buffer 0 and reads buffer 1 as the row behind. The two extra points close the outline at the
  // bottom.
  std::vector<CPoint> buffers[2] = {std::vector<CPoint>(W + 2), std::vector<CPoint>(W + 2)};
  std::vector<float> amplified[2] = {std::vector<float>(points), std::vector<float>(points)};
  std::vector<CPoint> side(count + 2);
  std::vector<int> x(points, 0);
  rows.front()->CreateTables();
  rows.front()->ScaleXOffsets(x.data());
  rows.front()->DeleteTables();

  if (m_Style == ColouredLines || m_Style == Shades || m_Style == FramedShades) PlotFloor(dc, rows, x, w);
  if (m_bGridLines && m_Style != Mesh) DrawGridLines(dc);
  // Selected after the floor, which relies on the null pen still being in place.
  dc->SelectObject(m_Style == Shades ? &nullPen : &linePen);

  double lowBehind = 0.0, highBehind = 0.0;
  // Back to front, so that nearer rows paint over those behind them.
  for (int t = count - 1; t >= 0; --t) {
    std::vector<CPoint>& row = buffers[t % 2];
    const std::vector<CPoint>& behind = buffers[(t + 1) % 2];
    double low = 0.0, high = 0.0;
    MakeRow(rows[t], x, amplified[t % 2], row, &low, &high);
    const int bottom = rows[t]->GetRect().bottom;
    // Collects the right-hand face: the last point of each row from front to back, then the bottom
    // corners of the back row and of the front row.
    side[t] = row[W - 1];
    if (t == count - 1) side[count] = CPoint(side[t].x, bottom);
    if (t == 0) side[count + 1] = CPoint(side[0].x, bottom);
    row[W] = CPoint(row[W - 1].x, bottom);
    row[W + 1] = CPoint(row[0].x, bottom);
    // Intensities are indexed by point number but row starts at the window. With a first index of
    // 20, here[0] is point 20 and belongs to row[0].
    const float* here = amplified[t % 2].data() + w.first;
    const float* there = amplified[(t + 1) % 2].data() + w.first;
    const bool back = t == count - 1;
    switch (m_Style) {
      case Lines: PlotDropLines(dc, row.data(), W, bottom); break;
      case ColouredLines: PlotColouredLines(dc, row.data(), W, here, low, high, bottom); break;
      case Mesh: PlotSticks(dc, row.data(), back ? nullptr : behind.data(), W); break;
      case FilledQuads:
        // The rearmost row has nothing behind it and the other buffer is still unfilled, so only
        // its line is drawn.
        if (back) {
          dc->Polyline(row.data(), W);
          break;
        }
        PlotFilledQuads(dc, row.data(), behind.data(), here, there, W);
        if (t == 0) FillOutline(dc, row.data(), W + 2, nullptr);
        break;
      case Shades:
      case FramedShades:
        if (back) {
          dc->Polyline(row.data(), W);
          break;
        }
        PlotShades(dc, row.data(), behind.data(), W, here, there, low, high, lowBehind, highBehind, 0);
        if (t == 0 && m_bFillEdges) FillOutline(dc, row.data(), W + 2, ownPen);
        break;
      default: break;
    }
    // Kept for the next row, whose shades are scaled over the range of both rows.
    lowBehind = low;
    highBehind = high;
  }
  const bool faces = m_Style == FilledQuads || m_Style == Shades || m_Style == FramedShades;
  // With a single row the side face would have no depth.
  if (faces && count > 1 && m_bFillEdges) FillOutline(dc, side.data(), count + 2, ownPen);
  // The local pens and brush must be out of the device context before they are destroyed on
  // return.
  dc->SelectObject(ownPen);
  dc->SelectObject(ownBrush);
}

void C3DMap::PlotFloor(CDC* dc, const std::vector<CfloatTrace*>& rows, const std::vector<int>& x,
                       const Window& w) const {
  const RECT f = rows.front()->GetRect(), l = rows.back()->GetRect();
  // Bottom edge of the front row from left to right, then that of the back row from right to left;
  // the offsets are shared, and each row's own left edge is added.
  const POINT floor[] = {{x[w.first] + f.left, f.bottom},
                         {x[w.last] + f.left, f.bottom},
                         {x[w.last] + l.left, l.bottom},
                         {x[w.first] + l.left, l.bottom}};
  CBrush brush;
  brush.CreateSolidBrush(m_ShadeColors[0]);
  CBrush* old = dc->SelectObject(&brush);
  dc->Polygon(floor, 4);  // with the null pen: no outline
  dc->SelectObject(old);
}

void C3DMap::PlotDropLines(CDC* dc, const CPoint* points, int count, int bottom) const {
  for (int i = 0; i < count; ++i) {
    // A point on the bottom line has no stem, and its two end pixels are left out as well.
    if (points[i].y == bottom) continue;
    dc->MoveTo(points[i]);
    dc->LineTo(points[i].x, bottom);
    dc->SetPixelV(points[i], kStemColour);
    dc->SetPixelV(points[i].x, bottom, kFootColour);
  }
}

void C3DMap::PlotColouredLines(CDC* dc, const CPoint* points, int count, const float* intensities, double low,
                               double high, int bottom) const {
  Sequence<CPen> pens(dc);
  for (int i = 0; i < count; ++i) {
    if (intensities[i] == 0.0f) continue;
    pens.Select(ColorOf(intensities[i], low, high));
    dc->MoveTo(points[i]);
    dc->LineTo(points[i].x, bottom);
  }
}

void C3DMap::PlotSticks(CDC* dc, const CPoint* points, const CPoint* behind, int count) const {
  dc->Polyline(points, count);
  if (behind == nullptr) return;
  for (int i = 0; i < count; ++i) {
    dc->MoveTo(points[i]);
    dc->LineTo(behind[i]);
  }
}

void C3DMap::PlotFilledQuads(CDC* dc, const CPoint* points, const CPoint* behind, const float* intensities,
                             const float* behindIntensities, int count) const {
  for (int i = 0; i + 1 < count; ++i) {
    // Skipped only when all four corners are zero; one non-zero corner is enough to draw the cell.
    if (intensities[i] == 0.0f && intensities[i + 1] == 0.0f && behindIntensities[i] == 0.0f &&
        behindIntensities[i + 1] == 0.0f)
      continue;
    Quad(dc, points, behind, i);
  }
}

void C3DMap::PlotShades(CDC* dc, const CPoint* points, const CPoint* behind, int count, const float* intensities,
                        const float* behindIntensities, double low1, double high1, double low2, double high2,
                        int drawZero) const {
  // Both rows share one scale: ranges 0 to 100 and 10 to 400 give 0 to 400, so a cell whose
  // largest corner is 200 is coloured at 0.5.
  const double low = std::min(low1, low2), high = std::max(high1, high2);
  Sequence<CBrush> brushes(dc);
  Sequence<CPen> pens(dc);
  for (int i = 0; i + 1 < count; ++i) {
    const double m = std::max({intensities[i], intensities[i + 1], behindIntensities[i], behindIntensities[i + 1]});
    // Empty cells are left unpainted so that what lies beneath stays visible, unless drawZero asks
    // for them.
    if (m == 0.0 && drawZero == 0) continue;
    const COLORREF colour = ColorOf(m, low, high);
    brushes.Select(colour);
    // A pen in the fill colour hides the frame. For the framed style no pen is selected here, so
    // the line pen stays in use.
    if (m_Style == Shades) pens.Select(colour);
    Quad(dc, points, behind, i);
  }
}

void C3DMap::FillOutline(CDC* dc, const CPoint* points, int count, CPen* pen) const {
  CBrush brush;
  brush.CreateSolidBrush(m_EdgeColor);
  CBrush* oldBrush = dc->SelectObject(&brush);
  // Without a pen given, the outline is drawn with the one already selected.
  CPen* oldPen = pen != nullptr ? dc->SelectObject(pen) : nullptr;
  dc->Polygon(points, count);
  if (oldPen != nullptr) dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}
