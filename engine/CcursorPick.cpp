/*
 * Draws the figure of a mouse drag by inverting pixels, so running the same drawing again erases
 * it. Start stores the drag and draws, Move erases, stores the new point and draws again, and End
 * erases and hands back the points. PickMarker makes each pass, working out style and end point
 * afresh from the stored state. Region, trace and requested style must therefore stay the same
 * between a draw and its erase.
 */
#include "engine/CcursorPick.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/CcursorRegion.h"
#include "engine/CursorGeometry.h"
#include "platform/afx/CDC.h"

namespace {

constexpr double kHalfPi = 1.57079632675;
constexpr double kQuarterPi = 0.785398163375;
constexpr int kSymbolSize = 8;

void Line(CDC* dc, CPoint a, CPoint b) {
  dc->MoveTo(a);
  dc->LineTo(b);
}

// The closed outline through the four corners.
void Outline(CDC* dc, CPoint a, CPoint b, CPoint c, CPoint d) {
  const POINT points[] = {a, b, c, d, a};
  dc->Polyline(points, 5);
}

// The two rectangles share a pixel, edges included.
bool Overlaps(int l, int t, int r, int b, const RECT& in) {
  return l <= in.right && r >= in.left && t <= in.bottom && b >= in.top;
}

}  // namespace

// Trace, symbol and start apex keep what the last drag left, so figures between peaks need the
// longer overload.
void CcursorPick::Start(CDC* dc, CcursorRegion* region, const CPoint& p, Style style) {
  m_Start = m_Current = p;
  if (region != nullptr) m_pRegion = region;
  m_RequestedStyle = style;
  PickMarker(dc);
  m_bActive = 1;
}

void CcursorPick::Start(CDC* dc, CcursorRegion* region, const CpeaksTrace* trace, const CPoint& start,
                        const CPoint& current, Style style, Csymbol::SymbolType symbol) {
  m_Start = start;
  m_Current = current;
  if (region != nullptr) m_pRegion = region;
  m_RequestedStyle = style;
  m_pTrace = trace;
  m_Symbol = symbol;
  // Without a peak to start from, the figure starts at the start point.
  if (!NearestPeak(start.x, start.y, &m_StartApex, nullptr)) m_StartApex = start;
  PickMarker(dc);
  m_bActive = 1;
}

void CcursorPick::Move(CDC* dc, const CPoint& p) {
  if (m_bActive == 0 || m_pRegion == nullptr || m_pRegion->DragDropSource() != 0) return;
  CPoint kept = p;
  m_pRegion->Restrain(kept);
  // Erases with the old m_Current; storing the new point first would invert a different figure and
  // leave the old one on screen.
  PickMarker(dc);
  m_Current = kept;
  PickMarker(dc);
}

int CcursorPick::End(CDC* dc, CPoint* start, CPoint* end) {
  if (m_bActive == 0) return 0;
  PickMarker(dc);
  m_bActive = 0;
  EndPoints(start, end);
  return m_DrawnStyle;
}

// The end is m_DrawnEnd, not the mouse position: an automatic x range dragged from (10, 50) to
// (80, 53) ends at (80, 50).
void CcursorPick::EndPoints(CPoint* start, CPoint* end) const {
  if (start != nullptr) *start = m_Start;
  if (end != nullptr) *end = m_DrawnEnd;
}

double CcursorPick::TraceY(double* x) const {
  double height = 0.0;
  if (x == nullptr || !NearestPeakToValue(*x, nullptr, &height)) return 0.0;
  return height;
}

bool CcursorPick::NearestPeak(int x, int y, CPoint* pixel, double* height) const {
  if (m_pRegion == nullptr) return false;
  return NearestPeakToValue(m_pRegion->XValue(x, y, nullptr), pixel, height);
}

void CcursorPick::AutoChooseStyle() {
  const int dx = m_Current.x - m_Start.x;
  const int dy = m_Current.y - m_Start.y;
  if (m_pRegion != nullptr && m_pRegion->GetSkew() != 0.0) {
    AutoChooseSkewed(dx, dy);
    return;
  }
  m_nSkewOffset = 0;
  // A tie, a drag of no length included, gives a y range. A box needs more than the threshold both
  // ways: at 15, a drag of 40 by 16 pixels can be a box, one of 40 by 15 is an x range.
  m_DrawnStyle = std::abs(dx) <= std::abs(dy) ? Y_RANGE : X_RANGE;
  if (m_pRegion == nullptr || std::abs(dy) <= m_nBoxThreshold || std::abs(dx) <= m_nBoxThreshold) return;
  if (Overlaps(std::min(m_Start.x, m_Current.x), std::min(m_Start.y, m_Current.y), std::max(m_Start.x, m_Current.x),
               std::max(m_Start.y, m_Current.y), m_pRegion->GetInner()))
    m_DrawnStyle = BOX;
}

void CcursorPick::AutoChooseSkewed(int dx, int dy) {
  m_DrawnStyle = X_RANGE;
  if (dy == 0) return;
  const double a = std::atan(std::fabs(static_cast<double>(dx)) / std::fabs(static_cast<double>(dy)));
  const double s = m_pRegion->GetSkew() * cursor::kDegreesToRadians;
  const double t = std::tan(s);
  const RECT& in = m_pRegion->GetInner();
  m_nSkewOffset = -cursor::Lean(dy, t);
  // Slides both ends along the lean to the inner rectangle's bottom row, to compare them with its
  // upright edges.
  const int shift = cursor::Lean(in.bottom - m_Start.y, t);
  const int x1 = m_Start.x - shift;
  const int x2 = m_Current.x + cursor::Lean(dy, t) - shift;
  const int l = std::min(x1, x2), r = std::max(x1, x2);
  const int top = std::min(m_Start.y, m_Current.y), bottom = std::max(m_Start.y, m_Current.y);
  if (Overlaps(l, top, r, bottom, in)) {
    // Only the part inside the inner rectangle counts here: columns 90 to 130 against a right edge
    // of 100 are 10 wide, too few for a box.
    const int wide = std::min<int>(r, in.right) - std::max<int>(l, in.left);
    const int high = std::min<int>(bottom, in.bottom) - std::max<int>(top, in.top);
    if (wide > m_nBoxThreshold && high > m_nBoxThreshold) {
      m_DrawnStyle = BOX;
      return;
    }
  }
  // The angle a is measured from the vertical. The limit lies halfway between the leaning line and
  // the horizontal: 45 degrees less half the skew for drags down-right or up-left, 45 plus half
  // for the others. A skew of 20 degrees gives 35 and 55.
  const bool downRightOrUpLeft = (dx >= 1 && dy >= 0) || (dx < 1 && dy < 1);
  const bool skewed = downRightOrUpLeft ? s + a < kHalfPi - a : a < s * 0.5 + kQuarterPi;
  if (!skewed) return;
  m_DrawnStyle = SKEWED_Y_RANGE;
  m_DrawnEnd.x = m_Start.x + m_nSkewOffset;
}

void CcursorPick::DrawRange(CDC* dc) {
  const bool automatic = m_RequestedStyle == AUTOMATIC;
  if (m_DrawnStyle == X_RANGE) {
    // An automatic range stays on the row where the drag began; a requested one moves its start to
    // the mouse row.
    if (automatic)
      m_DrawnEnd.y = m_Start.y;
    else
      m_Start.y = m_Current.y;
  } else {
    if (automatic)
      m_DrawnEnd.x = m_Start.x;
    else
      m_Start.x = m_Current.x;
  }
  Line(dc, m_Start, m_DrawnEnd);
}

void CcursorPick::DrawBox(CDC* dc) const {
  const int o = m_nSkewOffset;
  const CPoint s = m_Start, c = m_Current;
  // An offset makes the sides lean: start (10, 80), current (60, 30) and offset 20 give corners
  // (10, 80), (30, 30), (60, 30) and (40, 80). Without an offset, a box with no width or height is
  // drawn as one line, since an outline would invert the same pixels twice.
  if (o != 0)
    Outline(dc, s, CPoint(s.x + o, c.y), c, CPoint(c.x - o, s.y));
  else if (s.x == c.x || s.y == c.y)
    Line(dc, s, c);
  else
    Outline(dc, s, CPoint(c.x, s.y), c, CPoint(s.x, c.y));
}

void CcursorPick::DrawPeakPick(CDC* dc) const {
  CPoint peak;
  if (!NearestPeak(m_Current.x, m_Current.y, &peak, nullptr)) return;
  const CPoint foot(peak.x, m_Current.y);
  const POINT path[] = {m_StartApex, m_Start, foot};
  dc->Polyline(path, 3);
  if (m_Symbol != Csymbol::none) Csymbol(m_Symbol).Draw(dc, foot.x, foot.y, kSymbolSize);
  Line(dc, foot, peak);
}

void CcursorPick::DrawPeakToPeak(CDC* dc) const {
  CPoint peak;
  if (!NearestPeak(m_Current.x, m_Current.y, &peak, nullptr)) return;
  // Larger y is lower on screen, so the base is the lower of apex and start row: 40 and 90 give
  // 90.
  const CPoint base(m_StartApex.x, std::max(m_StartApex.y, m_Start.y));
  Line(dc, m_StartApex, base);
  if (m_Symbol != Csymbol::none) dc->MoveTo(peak.x, m_Current.y);
  dc->LineTo(peak);
  Line(dc, base, CPoint(peak.x, std::max(m_Current.y, peak.y)));
}

// For an x or y value both ends are rebuilt from m_Current, so m_Start no longer holds the point
// where the drag began. The region must not be null.
void CcursorPick::DrawValueLine(CDC* dc) {
  const RECT& in = m_pRegion->GetInner();
  const double t = cursor::SkewTangent(m_pRegion);
  const CPoint c = m_Current;
  if (m_DrawnStyle == X_VALUE) {
    m_Start = CPoint(c.x - cursor::Lean(in.bottom - c.y, t), in.bottom);
    m_DrawnEnd = CPoint(c.x + cursor::Lean(c.y - in.top, t), in.top);
  } else if (m_DrawnStyle == Y_VALUE) {
    const int d = cursor::Lean(in.bottom - c.y, t);
    m_Start = CPoint(in.left + d, c.y);
    m_DrawnEnd = CPoint(in.right + d, c.y);
  } else if (!cursor::ConstantDifferenceLine(*m_pRegion, c, m_Start, m_DrawnEnd)) {
    return;
  }
  Line(dc, m_Start, m_DrawnEnd);
}

void CcursorPick::PickMarker(CDC* dc) {
  cursor::RasterOp rop(dc, R2_NOT);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&pen);
  // Reset on each pass, because the style code below may change one coordinate.
  m_DrawnEnd = m_Current;
  if (m_RequestedStyle == AUTOMATIC) {
    AutoChooseStyle();
  } else {
    m_DrawnStyle = m_RequestedStyle;
    m_nSkewOffset = 0;
  }
  switch (m_DrawnStyle) {
    case X_RANGE:
    case Y_RANGE: DrawRange(dc); break;
    case SKEWED_Y_RANGE: Line(dc, m_Start, m_DrawnEnd); break;
    case BOX: DrawBox(dc); break;
    case PEAK_PICK: DrawPeakPick(dc); break;
    case PEAK_TO_PEAK: DrawPeakToPeak(dc); break;
    case REGION_OUTLINE:
      if (m_pRegion != nullptr) {
        const RECT& o = m_pRegion->GetOuter();
        Outline(dc, CPoint(o.left, o.top), CPoint(o.right, o.top), CPoint(o.right, o.bottom),
                CPoint(o.left, o.bottom));
      }
      break;
    case X_VALUE:
    case Y_VALUE:
    case CONSTANT_DIFFERENCE:
      if (m_pRegion != nullptr) DrawValueLine(dc);
      break;
    default: break;
  }
  dc->SelectObject(oldPen);
}
