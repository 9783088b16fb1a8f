// CPoint, CSize and CRect: the class library's value types over the Windows
// POINT, SIZE and RECT.  A rectangle holds its left and top edges and excludes
// its right and bottom edges.
#pragma once

#include <algorithm>

#include "platform/win32/wintypes.h"

// A width and height pair without a range check: components may be negative, as they are when a
// point is subtracted from one nearer the origin.
class CSize : public SIZE {
public:
  CSize() : SIZE{0, 0} {}
  CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
  CSize(SIZE s) : SIZE(s) {}
  bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
  bool operator!=(const CSize& o) const { return !(*this == o); }
  CSize operator+(CSize o) const { return CSize(cx + o.cx, cy + o.cy); }
  CSize operator-(CSize o) const { return CSize(cx - o.cx, cy - o.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
  CSize& operator+=(CSize o) { cx += o.cx; cy += o.cy; return *this; }
  CSize& operator-=(CSize o) { cx -= o.cx; cy -= o.cy; return *this; }
};

// A position. Adding or subtracting a size moves it, while subtracting another point gives the
// distance between them as a CSize.
class CPoint : public POINT {
public:
  CPoint() : POINT{0, 0} {}
  CPoint(int x_, int y_) : POINT{x_, y_} {}
  CPoint(POINT p) : POINT(p) {}
  // Explicit, so a size does not silently become a position. It also keeps point - SIZE
  // unambiguous: the implicit conversion to CSize is the one that applies.
  explicit CPoint(SIZE s) : POINT{s.cx, s.cy} {}
  void Offset(int dx, int dy) { x += dx; y += dy; }
  void Offset(POINT p) { Offset(p.x, p.y); }
  void Offset(SIZE s) { Offset(s.cx, s.cy); }
  bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const CPoint& o) const { return !(*this == o); }
  CPoint operator+(CSize s) const { return CPoint(x + s.cx, y + s.cy); }
  CPoint operator-(CSize s) const { return CPoint(x - s.cx, y - s.cy); }
  // For example, (10, 8) - (4, 3) is the size (6, 5).
  CSize operator-(CPoint p) const { return CSize(x - p.x, y - p.y); }
  CPoint operator+(CPoint p) const { return CPoint(x + p.x, y + p.y); }
  CPoint operator-() const { return CPoint(-x, -y); }
  CPoint& operator+=(CSize s) { x += s.cx; y += s.cy; return *this; }
  CPoint& operator-=(CSize s) { x -= s.cx; y -= s.cy; return *this; }
  CPoint& operator+=(CPoint p) { x += p.x; y += p.y; return *this; }
  CPoint& operator-=(CPoint p) { x -= p.x; y -= p.y; return *this; }
};

// Adds no data to RECT, so a CRect can be handed to functions that take a RECT pointer. The edges
// are stored as given and may be inverted; Width and Height are then negative until NormalizeRect
// is called.
class CRect : public RECT {
public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  // Null gives the all-zero rectangle; UnionRect relies on this to treat a null input as empty.
  CRect(const RECT* r) : RECT(r ? *r : RECT{0, 0, 0, 0}) {}
  CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
  CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division drops the fraction toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }

  // Inverted edges count as empty too. A rectangle such as (5, 5, 5, 9) is empty without being
  // null.
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  // The right and bottom edges are outside the rectangle.
  bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  // Null leaves the rectangle unchanged. The cast selects the plain RECT assignment; without it
  // the call would go to operator=(const RECT&), which calls CopyRect again without end.
  void CopyRect(LPCRECT r) { if (r) *static_cast<RECT*>(this) = *r; }
  bool EqualRect(LPCRECT r) const {
    return r && left == r->left && top == r->top && right == r->right && bottom == r->bottom;
  }
  // PtInRect and IntersectRect expect ordered edges. (10, 0, 2, 5) becomes (2, 0, 10, 5).
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  // Both sides move, so the size grows by twice the amount: (10, 10, 20, 20) inflated by 2 and 3
  // is (8, 7, 22, 23).
  void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
  void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
  void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
  // The four fields are amounts for each side, not coordinates, and the pointer must not be null.
  void InflateRect(LPCRECT r) { InflateRect(r->left, r->top, r->right, r->bottom); }
  // Deflating by more than half the size inverts the edges: (0, 0, 10, 10) by 6 gives (6, 6, 4,
  // 4), which IsRectEmpty reports as empty.
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
  void DeflateRect(LPCRECT r) { DeflateRect(r->left, r->top, r->right, r->bottom); }
  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
  // The right edge is set first, while Width still sees the old left edge. Moving edges 10 and 30
  // to 50 gives 70, then 50.
  void MoveToX(int x) { right = x + Width(); left = x; }
  void MoveToY(int y) { bottom = y + Height(); top = y; }
  void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }

  // Sets this to the overlap of a and b; an empty result is all zeros.
  bool IntersectRect(LPCRECT a, LPCRECT b) {
    // Built in a local, because operator&= passes this rectangle as an input as well. Both
    // pointers must be non-null. (0, 0, 10, 10) and (5, 5, 20, 20) overlap in (5, 5, 10, 10);
    // rectangles that merely share an edge have no overlap.
    CRect r(std::max(a->left, b->left), std::max(a->top, b->top),
            std::min(a->right, b->right), std::min(a->bottom, b->bottom));
    if (r.IsRectEmpty()) {
      SetRectEmpty();
      return false;
    }
    *this = r;
    return true;
  }
  // Sets this to the smallest rectangle holding a and b; empty inputs do not count.
  bool UnionRect(LPCRECT a, LPCRECT b) {
    // Copies are taken because operator|= passes this rectangle as an input, which the writes
    // below would otherwise change.
    const CRect ra(a), rb(b);
    if (ra.IsRectEmpty() && rb.IsRectEmpty()) {
      SetRectEmpty();
      return false;
    }
    // An empty rectangle at (50, 50, 50, 50) therefore does not stretch the result towards it.
    if (ra.IsRectEmpty()) { *this = rb; return true; }
    if (rb.IsRectEmpty()) { *this = ra; return true; }
    // The result also covers the gap between separate inputs: (0, 0, 2, 2) and (8, 8, 10, 10) give
    // (0, 0, 10, 10).
    SetRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top),
            std::max(ra.right, rb.right), std::max(ra.bottom, rb.bottom));
    return true;
  }

  bool operator==(const RECT& r) const { return EqualRect(&r); }
  bool operator!=(const RECT& r) const { return !EqualRect(&r); }
  CRect& operator=(const RECT& r) { CopyRect(&r); return *this; }
  void operator+=(POINT p) { OffsetRect(p); }
  void operator-=(POINT p) { OffsetRect(-p.x, -p.y); }
  void operator+=(SIZE s) { OffsetRect(s); }
  void operator-=(SIZE s) { OffsetRect(-s.cx, -s.cy); }
  CRect operator+(POINT p) const { CRect r(*this); r.OffsetRect(p); return r; }
  CRect operator-(POINT p) const { CRect r(*this); r.OffsetRect(-p.x, -p.y); return r; }
  CRect operator+(SIZE s) const { CRect r(*this); r.OffsetRect(s); return r; }
  CRect operator-(SIZE s) const { CRect r(*this); r.OffsetRect(-s.cx, -s.cy); return r; }
  void operator&=(const RECT& r) { IntersectRect(this, &r); }
  void operator|=(const RECT& r) { UnionRect(this, &r); }
  CRect operator&(const RECT& r) const { CRect out; out.IntersectRect(this, &r); return out; }
  CRect operator|(const RECT& r) const { CRect out; out.UnionRect(this, &r); return out; }
};
