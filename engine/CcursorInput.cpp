/*
 * Keeps the graph regions that screen points and data values are looked up in, newest first, and
 * owns them. Add removes the regions that clash with a new one, so a redrawn graph replaces its
 * old entry. Both Find methods return the first match, and ConvertRange builds on the point search
 * to turn two points into data ranges. While the list is locked, Add and Clear leave it as it is.
 */
#include "engine/CcursorInput.h"

#include <utility>

void CcursorInput::Add(CcursorRegion* region) {
  // Ownership is taken before the checks, so a region refused because of the lock is deleted and
  // the caller must not use it afterwards.
  std::unique_ptr<CcursorRegion> owned(region);
  if (m_bLocked || !owned) return;
  std::erase_if(m_regions, [&](const auto& r) { return r->Clash(owned.get()); });
  m_regions.insert(m_regions.begin(), std::move(owned));
}

CcursorRegion* CcursorInput::Find(int x, int y, DWORD mask) const {
  // Every bit of the mask must be in the style: mask 6 accepts style 7 but not style 4.
  for (const auto& r : m_regions)
    if (r->Within(x, y) && (mask == static_cast<DWORD>(-1) || (r->Style() & mask) == mask)) return r.get();
  return nullptr;
}

namespace {

bool ShowsValue(const CcursorRegion& r, double value, CcursorPick::Style style) {
  double xLow = 0.0, yHigh = 0.0, xHigh = 0.0, yLow = 0.0;
  r.GetInnerLimits(xLow, yHigh, xHigh, yLow);
  switch (style) {
    case CcursorPick::X_VALUE:
      return xLow <= value && value <= xHigh;
    case CcursorPick::Y_VALUE:
      return yLow <= value && value <= yHigh;
    case CcursorPick::CONSTANT_DIFFERENCE:
      // The line y = x - value runs from xLow - value at the left edge to xHigh - value at the
      // right, and must overlap the y range. With x 100..500 and y 50..400, value 480 ends at y =
      // 20 and misses.
      return xLow - value <= yHigh && xHigh - value >= yLow;
    default:
      return false;
  }
}

}  // namespace

CcursorRegion* CcursorInput::Find(double value, CcursorPick::Style style, TraceType type) const {
  for (const auto& r : m_regions)
    if (r->GetTraceType() == type && ShowsValue(*r, value, style)) return r.get();
  return nullptr;
}

int CcursorInput::ConvertRange(const CPoint& p1, const CPoint& p2, CursorInputType* xType, double* x1,
                               double* x2, CursorInputType* yType, double* y1, double* y2, int sort,
                               int absolute, int* filterValid, CFilter* filter, int* traceIndex,
                               int requireStart, int requireEnd) const {
  const DWORD any = static_cast<DWORD>(-1);
  const CcursorRegion* r1 = Find(p1, any);
  const CcursorRegion* r2 = Find(p2, any);
  // An end that is not required borrows the other end's region, so a drag may leave the graph.
  // With both missing the result is still 0.
  if (!requireStart && !r1) r1 = r2;
  if (!requireEnd && !r2) r2 = r1;
  if (!r1 || !r2) return 0;
  // A range across two regions is accepted only when the first allows dragging out of it.
  if (r1 != r2 && !r1->DragDropSource()) return 0;

  if (x1 && x2) {
    *x1 = r1->XValue(p1.x, p1.y, xType);
    *x2 = r2->XValue(p2.x, p2.y, xType);
    if (sort && *x2 < *x1) std::swap(*x1, *x2);
  }
  if (y1 && y2) {
    double yScale = 1.0;
    *y1 = r1->YValue(p1.y, yType, &yScale);
    *y2 = r2->YValue(p2.y, yType, nullptr);
    if (sort && *y2 < *y1) std::swap(*y1, *y2);
    // Both values use the start region's scale, even when the end lies in another region.
    if (absolute) {
      *y1 *= yScale;
      *y2 *= yScale;
    }
  }
  if (filter && filterValid) {
    // A filter is handed out only when both ends have one and they are equal; otherwise *filter is
    // unchanged.
    CFilter f1, f2;
    *filterValid = r1->GetFilter(&f1) && r2->GetFilter(&f2) && f1 == f2 ? 1 : 0;
    if (*filterValid) *filter = f1;
  }
  if (traceIndex) *traceIndex = r2->GetTraceIndex();
  return 1;
}

void CcursorInput::Clear() {
  if (!m_bLocked) m_regions.clear();
}

void CcursorInput::Clear(RECT& rect) {
  if (m_bLocked) return;
  // A temporary region over the rectangle lets Clash decide here just as it does in Add.
  const CcursorRegion area(rect, nullptr, -1);
  std::erase_if(m_regions, [&](const auto& r) { return r->Clash(&area); });
}
