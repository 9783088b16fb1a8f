// CmarkerList::Draw and CmarkerList::HitTest: markers on the device context
// and the marker under a pixel.
#include <algorithm>
#include <cstdlib>

#include "engine/CMarker.h"
#include "engine/Camplify.h"
#include "engine/CcursorRegion.h"
#include "engine/CmarkerList.h"
#include "platform/afx/CDC.h"

namespace {

// The window of data values a marker must reach to be drawn or hit.
struct Window {
  double xa, xb, ya, yb;
};

// A marker's heights as drawn: raised by the amplifier's factors.
struct Heights {
  double y1, y2;
};

// Each end takes the factor at its own position, so a line that spans two amplifier ranges is
// raised differently at either end. Draw and HitTest both go through here, which keeps the hit
// areas on the drawn ends.
Heights Amplified(const CMarker& m, Camplify* amplify) {
  return {m.y1 * FactorAt(amplify, m.x1), m.y2 * FactorAt(amplify, m.x2)};
}

bool Visible(const CMarker& m, const Heights& h, const Window& w) {
  // x1 counts as the left end and x2 as the right one: a marker from 2 to 5 reaches a window from
  // 4 to 10, as 2 <= 10 and 5 >= 4. In the negated form a NaN position also counts as out of
  // sight.
  if (!(m.x1 <= w.xb && m.x2 >= w.xa)) return false;
  // Either end may be the higher, and different factors can swap them, so the order is taken from
  // the raised heights, not from m.y1 and m.y2.
  if (h.y1 < h.y2) return w.ya <= h.y2 && w.yb >= h.y1;
  return w.yb >= h.y2 && w.ya <= h.y1;
}

// Data to pixels for Draw.
struct Mapping {
  double low, scale;
  int origin;
  // The cast cuts towards zero, so pixels are rounded towards the origin on both sides: with low
  // 100, scale 2 and origin 50, 103.7 gives 50 + 7 = 57.
  int operator()(double v) const { return origin + static_cast<int>((v - low) * scale); }
};

// 2 mm in logical units of the device context.
int SymbolSize(CDC* dc) {
  // 0.0787 inch is 2 mm; at 96 dots per inch this gives 7.55, cut to 7.
  int size = static_cast<int>(dc->GetDeviceCaps(LOGPIXELSY) * 0.0787);
  if (dc->GetMapMode() != MM_TEXT) {
    // The difference of two converted points is a length free of the origin's offset; abs is
    // needed because y grows upwards in some mapping modes.
    POINT points[2] = {{0, size}, {0, 0}};
    dc->DPtoLP(points, 2);
    size = std::abs(points[0].y - points[1].y);
  }
  return size;
}

void DrawLine(CDC* dc, const CMarker& m, CPoint p1, CPoint p2, const Mapping& y, double yLow, double yHigh,
              int symbolSize) {
  CPen pen(PS_SOLID, 0, m.penColour);
  CPen* oldPen = dc->SelectObject(&pen);
  if (m.dropLines) {
    // A base outside the window is pulled to its edge, so the drop line ends there: base 0 with
    // yLow 50 stops at y(50). std::clamp requires yLow <= yHigh.
    dc->MoveTo(p1.x, y(std::clamp(m.base1, yLow, yHigh)));
    dc->LineTo(p1);
    dc->LineTo(p2);
    dc->LineTo(p2.x, y(std::clamp(m.base2, yLow, yHigh)));
  } else {
    dc->MoveTo(p1);
    dc->LineTo(p2);
  }
  if (m.symbol != Csymbol::none) {
    Csymbol symbol(m.symbol);
    symbol.Draw(dc, p1.x, p1.y, symbolSize);
    symbol.Draw(dc, p2.x, p2.y, symbolSize);
  }
  // The old pen must be back before the local pen is destroyed, since a GDI object may not be
  // deleted while selected.
  dc->SelectObject(oldPen);
}

void DrawBox(CDC* dc, const CMarker& m, CPoint p1, CPoint p2) {
  // An unfilled box is traced with lines, which leaves its inside untouched; it gets its border
  // whatever m.outline says.
  if (!m.fill) {
    CPen pen(PS_SOLID, 0, m.penColour);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(p1);
    dc->LineTo(p1.x, p2.y);
    dc->LineTo(p2);
    dc->LineTo(p2.x, p1.y);
    dc->LineTo(p1);
    dc->SelectObject(oldPen);
    return;
  }
  CBrush brush(m.fillColour);
  // Rectangle strokes its border with the selected pen, so a null pen is what leaves the outline
  // off.
  CPen pen(m.outline ? PS_SOLID : PS_NULL, 0, m.penColour);
  CBrush* oldBrush = dc->SelectObject(&brush);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->Rectangle(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y));
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

}  // namespace

void CmarkerList::Draw(CDC* dc, int layer, double yLow, double yHigh, double yScale, int yOrigin, double xLow,
                       double xHigh, double xScale, int xOrigin, Camplify* amplify, int traceNumber) const {
  const Mapping x{xLow, xScale, xOrigin};
  const Mapping y{yLow, yScale, yOrigin};
  const int saved = dc->SaveDC();
  // With yOrigin 400, yScale -2 and heights 0 to 100, y(yHigh) is 200, above the origin; min and
  // max sort such edges into top 200 and bottom 400.
  CRect clip(std::min(xOrigin, x(xHigh)), std::min(yOrigin, y(yHigh)), std::max(xOrigin, x(xHigh)),
             std::max(yOrigin, y(yHigh)));
  dc->IntersectClipRect(clip.left - 2, clip.top - 2, clip.right + 2, clip.bottom + 2);
  const int symbolSize = SymbolSize(dc);
  const Window window{xLow, xHigh, yLow, yHigh};
  for (const CMarker* m = m_pFirst; m; m = m->next) {
    if (m->layer != layer || (m->traceNumber != traceNumber && m->traceNumber != -1)) continue;
    const Heights h = Amplified(*m, amplify);
    if (!Visible(*m, h, window)) continue;
    const CPoint p1(x(m->x1), y(h.y1));
    const CPoint p2(x(m->x2), y(h.y2));
    if (m->style == Line)
      DrawLine(dc, *m, p1, p2, y, yLow, yHigh, symbolSize);
    else if (m->style == Box)
      DrawBox(dc, *m, p1, p2);
  }
  dc->RestoreDC(saved);
}

int CmarkerList::HitTest(CDC* dc, int x, int y, Camplify* amplify, CcursorRegion* region, CMarker* found,
                         Edge* edge, int traceNumber) const {
  if (!region) return 0;
  const RECT& inner = region->GetInner();
  if (x < inner.left || x >= inner.right || y < inner.top || y >= inner.bottom) return 0;
  const Window window{region->XValue(inner.left, inner.bottom, nullptr),
                      region->XValue(inner.right, inner.bottom, nullptr),
                      region->YValue(inner.bottom, nullptr, nullptr), region->YValue(inner.top, nullptr, nullptr)};
  CSize tolerance(100, 100);  // 1 mm
  dc->HIMETRICtoDP(&tolerance);
  for (const CMarker* m = m_pFirst; m; m = m->next) {
    if (m->symbol == Csymbol::none) continue;
    // Unlike in Draw, a marker on every trace (-1) is found only when traceNumber is negative.
    if (traceNumber >= 0 && m->traceNumber != traceNumber) continue;
    const Heights h = Amplified(*m, amplify);
    if (!Visible(*m, h, window)) continue;
    const CPoint p1(region->XAtValue(m->x1), region->YAtValue(h.y1));
    const CPoint p2(region->XAtValue(m->x2), region->YAtValue(h.y2));
    Edge hit;
    if (std::abs(p1.x - x) < tolerance.cx && std::abs(p1.y - y) < tolerance.cy)
      hit = FirstPoint;
    else if (std::abs(p2.x - x) < tolerance.cx && std::abs(p2.y - y) < tolerance.cy)
      hit = SecondPoint;
    else
      continue;
    if (found) {
      *found = *m;
      // The copied link would still lead into this list's own records.
      found->next = nullptr;
    }
    if (edge) *edge = hit;
    return 1;
  }
  return 0;
}
