/*
 * Draws a marker with raster operations that undo themselves when the same figure is drawn again,
 * so Draw both shows and erases, flipping the shown flag. Erasing works only while the corner
 * points, marker style and pick style are those of the last drawing. The Update methods therefore
 * erase first, then compute new points, then draw. Pointer tracking fills the points directly,
 * while selections and linked values go through ShowSelection. While disabled, nothing is drawn or
 * erased.
 */
#include "engine/CcrossHair.h"

#include <algorithm>

#include "engine/CcursorInput.h"
#include "engine/CursorGeometry.h"
#include "platform/afx/CDC.h"

namespace {

constexpr COLORREF kCyan = RGB(0, 255, 255);

void Line(CDC* dc, CPoint a, CPoint b) {
  dc->MoveTo(a);
  dc->LineTo(b);
}

void Triangle(CDC* dc, CPoint a, CPoint b, CPoint c) {
  const POINT points[] = {a, b, c};
  dc->Polygon(points, 3);
}

void Outline(CDC* dc, CPoint a, CPoint b, CPoint c, CPoint d) {
  const POINT points[] = {a, b, c, d, a};
  dc->Polyline(points, 5);
}

void Tick(CDC* dc, int x1, int y1, int x2, int y2, int x3, int y3) {
  const POINT points[] = {{x1, y1}, {x2, y2}, {x3, y3}};
  dc->Polyline(points, 3);
}

// Selects a pen (and a brush) for one figure and puts the old ones back.
class FigurePen {
public:
  FigurePen(CDC* dc, int style, COLORREF color) : m_pDC(dc) {
    m_Pen.CreatePen(style, 1, color);
    m_Brush.CreateSolidBrush(color);
    m_pOldPen = dc->SelectObject(&m_Pen);
    m_pOldBrush = dc->SelectObject(&m_Brush);
  }
  // Runs before the members are destroyed, so the pen and brush are out of the DC by the time they
  // are deleted.
  ~FigurePen() {
    m_pDC->SelectObject(m_pOldPen);
    m_pDC->SelectObject(m_pOldBrush);
  }
  FigurePen(const FigurePen&) = delete;
  FigurePen& operator=(const FigurePen&) = delete;
  bool Made() const { return m_Pen.GetSafeHandle() != nullptr; }

private:
  CDC* m_pDC;
  CPen m_Pen;
  CBrush m_Brush;
  CPen* m_pOldPen;
  CBrush* m_pOldBrush;
};

}  // namespace

int CcrossHair::Update(CDC* dc, const CcursorInput& input, CPoint& p, double* x, double* y,
                       CursorInputType* xType, CursorInputType* yType, int* filterValid, CFilter* filter) {
  if (m_bEnabled == 0) return m_bShown;
  // The old figure has to go before its points are overwritten. When the pointer is over no
  // region, or outside the data rectangle, it stays erased and the return value is 0.
  if (m_bShown != 0) Draw(dc);
  const CcursorRegion* region = input.Find(p, static_cast<DWORD>(-1));
  if (region == nullptr) return m_bShown;
  const RECT& in = region->GetInner();
  m_TopRight = CPoint(in.right, in.top);
  m_BottomRight = CPoint(in.right, in.bottom);
  m_TopLeft = CPoint(in.left, in.top);
  m_BottomLeft = CPoint(in.left, in.bottom);
  const double t = cursor::SkewTangent(region);
  const int d = cursor::Lean(in.bottom - p.y, t);
  // In a skewed region the pointer is moved back along the slant to the bottom edge before the
  // sideways test. At x = 120 with a lean of 20, it is 100 that must lie between left and right.
  const int unskewed = p.x - d;
  if (unskewed >= in.left && unskewed <= in.right && p.y >= in.top && p.y <= in.bottom) {
    m_Centre = p;
    m_Bottom = CPoint(unskewed, in.bottom);
    // The rest of the lean, from the pointer up to the top edge, keeps top, pointer and bottom on
    // one slanted line.
    m_Top = CPoint(p.x + cursor::Lean(p.y - in.top, t), in.top);
    m_Left = CPoint(p.x - m_nHalfWidth, p.y);
    m_Right = CPoint(p.x + m_nHalfWidth, p.y);
    // Equal ends mean no difference line, so one left from an ion map does not appear in another
    // region.
    m_LineStart = m_LineEnd = CPoint(0, 0);
    if (region->GetTraceType() == TRACE_IONMAP) {
      // In an ion map the horizontal arm spans the whole data width at this height, shifted by the
      // lean, instead of the half width on either side.
      m_Left = CPoint(in.left + d, p.y);
      m_Right = CPoint(in.right + d, p.y);
      if (m_bDrawDifferenceLine != 0 && !cursor::ConstantDifferenceLine(*region, p, m_LineStart, m_LineEnd))
        m_LineStart = m_LineEnd = CPoint(0, 0);
    }
    Draw(dc);
    // Values are given only inside the data rectangle; elsewhere the caller's x and y keep what
    // they held. The filter below is reported for the region in either case.
    const double xValue = region->XValue(p.x, p.y, xType);
    const double yValue = region->YValue(p.y, yType, nullptr);
    if (x != nullptr) *x = xValue;
    if (y != nullptr) *y = yValue;
  }
  if (filterValid != nullptr) *filterValid = region->GetFilter(filter) != 0 ? 1 : 0;
  return m_bShown;
}

int CcrossHair::Update(CDC* dc, const CcursorInput& input, CPoint& a, CPoint& b, const CcursorPick& pick) {
  if (m_bEnabled == 0) return m_bShown;
  if (m_bShown != 0) Draw(dc);
  return ShowSelection(dc, input, a, b, pick.m_DrawnStyle, pick.m_nSkewOffset);
}

int CcrossHair::Update(CDC* dc, const CcursorInput& input, double value, TraceType type,
                       CcursorPick::Style style) {
  // Must come before m_MarkerStyle changes below, because the old figure can only be erased in its
  // old style.
  EraseShown(dc);
  const CcursorRegion* region = input.Find(value, style, type);
  if (region == nullptr) return 0;
  const RECT& in = region->GetInner();
  const double t = cursor::SkewTangent(region);
  CPoint a, b;
  switch (style) {
    case CcursorPick::X_VALUE: {
      const int x = region->XAtValue(value);
      a = CPoint(x, in.bottom);
      b = CPoint(x + cursor::Lean(in.bottom - in.top, t), in.top);
      m_MarkerStyle = MARKER_VERTICAL_SPAN;
      break;
    }
    case CcursorPick::Y_VALUE: {
      const int y = region->YAtValue(value);
      const int d = cursor::Lean(in.bottom - y, t);
      a = CPoint(in.left + d, y);
      b = CPoint(in.right + d, y);
      m_MarkerStyle = MARKER_HORIZONTAL_SPAN;
      break;
    }
    case CcursorPick::CONSTANT_DIFFERENCE: {
      double xLow = 0, yHigh = 0, xHigh = 0, yLow = 0;
      region->GetInnerLimits(xLow, yHigh, xHigh, yLow);
      auto inX = [&](double v) { return xLow <= v && v <= xHigh; };
      // The line is y = x - value, cut to the data rectangle. With x 100..500, y 50..400 and value
      // 200, it enters at the bottom at x = 250. It would reach the top at x = 600, outside the
      // range, so it ends at x = 500, where y is 300.
      const double lowX = inX(yLow + value) ? yLow + value : xLow;
      const double highX = inX(yHigh + value) ? yHigh + value : xHigh;
      auto pixel = [&](double dx) {
        CPoint q(region->XAtValue(dx), region->YAtValue(dx - value));
        // XAtValue gives the position on the bottom edge, so the lean at this point's height is
        // added, as for the other styles.
        q.x += cursor::Lean(in.bottom - q.y, t);
        return q;
      };
      a = pixel(lowX);
      b = pixel(highX);
      m_MarkerStyle = MARKER_VERTICAL_SPAN;
      break;
    }
    default: return 0;
  }
  if (m_bEnabled == 0) return m_bShown;
  return ShowSelection(dc, input, a, b, style, 0);
}

int CcrossHair::ShowSelection(CDC* dc, const CcursorInput& input, const CPoint& a, const CPoint& b,
                              CcursorPick::Style style, int skewOffset) {
  // The caller has already erased the old figure, so an end point outside every region leaves
  // nothing shown.
  if (input.Find(b, static_cast<DWORD>(-1)) == nullptr) return m_bShown;
  m_PickStyle = style;
  m_nBoxSkewOffset = skewOffset;
  m_LineStart = m_LineEnd = CPoint(0, 0);
  if (style == CcursorPick::BOX) {
    SetBoxCorners(a, b, skewOffset);
  } else {
    const int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    const int t = std::min(a.y, b.y), bt = std::max(a.y, b.y);
    // The four points are corners of the bounding rectangle, and the span figures use two of them.
    // A slanted line from (100, 300) to (120, 50) gives top (120, 50) and bottom (100, 300), while
    // a level line gives left and right its two ends.
    m_Left = CPoint(l, t);
    m_Top = CPoint(r, t);
    m_Right = CPoint(r, bt);
    m_Bottom = CPoint(l, bt);
  }
  Draw(dc);
  return m_bShown;
}

void CcrossHair::SetBoxCorners(const CPoint& a, const CPoint& b, int offset) {
  const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  const bool aAbove = a.y < b.y;
  // The offset is the sideways shift from a's edge to b's edge, so it is taken out before deciding
  // which point is on the left.
  const bool aLeft = aAbove ? a.x + offset < b.x : a.x < b.x - offset;
  const int leftX = aLeft ? a.x : b.x;
  const int rightX = aLeft ? b.x : a.x;
  m_TopLeft = CPoint(leftX, top);
  m_BottomLeft = CPoint(leftX, bottom);
  m_TopRight = CPoint(rightX, top);
  m_BottomRight = CPoint(rightX, bottom);
  // a and b stay as opposite corners and the other two move. With a = (100, 50), b = (200, 150)
  // and offset 20, the top edge runs from 100 to 180 and the bottom edge from 120 to 200, both 80
  // wide.
  const int o = aLeft ? offset : -offset;
  if (aAbove != aLeft) {
    m_TopLeft.x += o;
    m_BottomRight.x -= o;
  } else {
    m_TopRight.x -= o;
    m_BottomLeft.x += o;
  }
}

void CcrossHair::EraseShown(CDC* dc) {
  if (m_bShown != 0 && m_bEnabled != 0) Draw(dc);
}

void CcrossHair::UpdateMarkerStyle(MARKER_STYLE style, CDC* dc) {
  const bool redraw = m_bShown != 0 && m_bEnabled != 0;
  // Erases in the old style; the second Draw shows the new one and leaves the shown flag set
  // again.
  if (redraw) Draw(dc);
  m_MarkerStyle = style;
  if (redraw) Draw(dc);
}

void CcrossHair::Clear(CDC* dc) { EraseShown(dc); }

void CcrossHair::ReDraw(CDC* dc) {
  if (m_bShown == 0 || m_bEnabled == 0) return;
  Draw(dc);
  // Draw has just flipped the flag to 0, although the figure is now on the screen.
  m_bShown = 1;
}

// The figures.

void CcrossHair::DrawCrossHair(CDC* dc) const {
  if (m_bDrawDifferenceLine != 0 && m_LineStart != m_LineEnd) {
    // With this operation black inverts the screen and white leaves it alone, so white gaps
    // between the dots do not show.
    cursor::RasterOp rop(dc, R2_NOTXORPEN);
    FigurePen dotted(dc, PS_DOT, RGB(0, 0, 0));
    Line(dc, m_LineStart, m_LineEnd);
  }
  cursor::RasterOp rop(dc, R2_NOT);
  FigurePen pen(dc, PS_SOLID, RGB(0, 0, 0));
  Line(dc, m_Top, m_Bottom);
  // LineTo leaves out its end point, so both arms stop short of the centre. The vertical line has
  // already inverted that pixel, and inverting it again would make a hole.
  Line(dc, m_Left, m_Centre);
  Line(dc, m_Right, m_Centre);
}

void CcrossHair::DrawVertical(CDC* dc) const {
  const CPoint head(m_Top.x, m_Top.y + 5);
  // The line stops just before the head's tip, which the triangle paints; a pixel painted twice
  // under XOR would vanish.
  Line(dc, m_Bottom, head);
  Triangle(dc, head, CPoint(m_Top.x - 4, m_Top.y - 1), CPoint(m_Top.x + 4, m_Top.y - 1));
}

void CcrossHair::DrawVerticalSpan(CDC* dc) const {
  Triangle(dc, m_Top, CPoint(m_Top.x - 4, m_Top.y - 6), CPoint(m_Top.x + 4, m_Top.y - 6));
  // Starts one pixel below the upper tip and leaves out the lower one, so neither is painted
  // twice. The horizontal span does the same sideways.
  Line(dc, CPoint(m_Top.x, m_Top.y + 1), m_Bottom);
  Triangle(dc, m_Bottom, CPoint(m_Bottom.x - 4, m_Bottom.y + 6), CPoint(m_Bottom.x + 4, m_Bottom.y + 6));
}

void CcrossHair::DrawHorizontalSpan(CDC* dc) const {
  Triangle(dc, m_Left, CPoint(m_Left.x - 5, m_Left.y + 5), CPoint(m_Left.x - 5, m_Left.y - 5));
  Line(dc, CPoint(m_Left.x + 1, m_Left.y), m_Right);
  Triangle(dc, m_Right, CPoint(m_Right.x + 5, m_Right.y - 5), CPoint(m_Right.x + 5, m_Right.y + 5));
}

void CcrossHair::DrawTickedBox(CDC* dc) const {
  const CPoint tl = m_TopLeft, bl = m_BottomLeft, tr = m_TopRight, br = m_BottomRight;
  if (m_nBoxSkewOffset == 0) {
    Outline(dc, bl, tl, tr, br);
    Tick(dc, tl.x + 5, tl.y + 2, tl.x + 2, tl.y + 2, tl.x + 2, tl.y + 7);
    Tick(dc, bl.x + 5, bl.y - 2, bl.x + 2, bl.y - 2, bl.x + 2, bl.y - 7);
    Tick(dc, tr.x - 5, tr.y + 2, tr.x - 2, tr.y + 2, tr.x - 2, tr.y + 7);
    Tick(dc, br.x - 5, br.y - 2, br.x - 2, br.y - 2, br.x - 2, br.y - 7);
    return;
  }
  // A skewed y range has no figure here, so showing and erasing it both change nothing on the
  // screen.
  if (m_PickStyle == CcursorPick::SKEWED_Y_RANGE) return;
  Outline(dc, tl, bl, br, tr);
  Tick(dc, tl.x + 5, tl.y + 2, tl.x + 2, tl.y + 2, tl.x, tl.y + 7);
  Tick(dc, bl.x + 6, bl.y - 7, bl.x + 4, bl.y - 2, bl.x + 8, bl.y - 2);
  Tick(dc, tr.x - 8, tr.y + 2, tr.x - 4, tr.y + 2, tr.x - 8, tr.y + 8);
  Tick(dc, br.x - 5, br.y - 2, br.x - 2, br.y - 2, br.x + 2, br.y - 7);
}

void CcrossHair::DrawBox(CDC* dc) const {
  cursor::RasterOp rop(dc, R2_NOT);
  FigurePen pen(dc, PS_SOLID, RGB(0, 0, 0));
  Outline(dc, m_TopLeft, m_TopRight, m_BottomRight, m_BottomLeft);
}

void CcrossHair::Draw(CDC* dc) {
  m_bShown = m_bShown != 0 ? 0 : 1;
  // These two choose their own inverting operation; the other figures share the cyan XOR pen
  // below.
  switch (m_MarkerStyle) {
    case MARKER_CROSSHAIR: DrawCrossHair(dc); return;
    case MARKER_BOX: DrawBox(dc); return;
    default: break;
  }
  // On white, XOR with cyan gives red, and a second pass gives white again.
  cursor::RasterOp rop(dc, R2_XORPEN);
  FigurePen cyan(dc, PS_SOLID, kCyan);
  if (!cyan.Made()) return;
  switch (m_MarkerStyle) {
    case MARKER_VERTICAL: DrawVertical(dc); break;
    case MARKER_VERTICAL_SPAN: DrawVerticalSpan(dc); break;
    case MARKER_HORIZONTAL_SPAN: DrawHorizontalSpan(dc); break;
    case MARKER_TICKED_BOX: DrawTickedBox(dc); break;
    default: break;
  }
}
