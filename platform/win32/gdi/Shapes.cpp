/*
 * Builds figures as lists of points: straight shapes from their corners, curved ones by sampling
 * an ellipse through AddArc. Arc, pie and chord share one helper that orders the rectangle's edges
 * first; the other outlines use the rectangle as given. ToFillPath then shifts a finished outline
 * by half a pixel for filling.
 */
#include "platform/win32/gdi/Shapes.h"

#include <algorithm>
#include <cmath>

namespace gdi {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Ellipse {
  double cx, cy, rx, ry;
};

// The far edges are excluded, hence the -1: (0,0,11,11) gives centre 5 and radius 5, touching
// pixels 0 to 10. An empty rectangle gets radius 0 rather than a negative one.
Ellipse EllipseOf(const RECT& r) {
  return Ellipse{(r.left + r.right - 1) / 2.0, (r.top + r.bottom - 1) / 2.0,
                 std::max(0.0, (r.right - r.left - 1) / 2.0), std::max(0.0, (r.bottom - r.top - 1) / 2.0)};
}

// Segments for a sweep: about one per two pixels of arc length.
int Segments(const Ellipse& e, double sweep) {
  const int n = static_cast<int>(std::ceil((e.rx + e.ry) * std::fabs(sweep) / 4.0));
  // A full circle of radius 10 needs 20 * 2pi / 4 = 31.4, so 32 segments. The limits keep tiny
  // arcs from collapsing and bound the point count of huge ones.
  return std::clamp(n, 4, 4096);
}

void AddArc(Figure& f, const Ellipse& e, double from, double sweep) {
  const int n = Segments(e, sweep);
  for (int i = 0; i <= n; ++i) {
    const double a = from + sweep * i / n;
    // Device y grows downwards, so subtracting the sine makes positive angles run
    // counter-clockwise on the screen; AngleOf flips y to match.
    f.points.push_back(PointD{e.cx + e.rx * std::cos(a), e.cy - e.ry * std::sin(a)});
  }
}

double AngleOf(const Ellipse& e, POINT p) { return std::atan2(-(p.y - e.cy), p.x - e.cx); }

// The result is positive counter-clockwise and negative clockwise, but never zero: equal angles
// give a full turn. From pi/2 to 0 counter-clockwise is 3pi/2.
double Sweep(double from, double to, bool clockwise) {
  double sweep = to - from;
  if (clockwise) {
    while (sweep >= 0) sweep -= 2 * kPi;
  } else {
    while (sweep <= 0) sweep += 2 * kPi;
  }
  return sweep;
}

Figure Arc(const RECT& r, POINT start, POINT end, bool clockwise) {
  const Ellipse e = EllipseOf(Normalized(r));
  const double from = AngleOf(e, start);
  Figure f;
  AddArc(f, e, from, Sweep(from, AngleOf(e, end), clockwise));
  return f;
}

}  // namespace

RECT Normalized(const RECT& r) {
  return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

Figure RectangleOutline(const RECT& r) {
  const double l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
  return Figure{{{l, t}, {rr, t}, {rr, b}, {l, b}}, true};
}

Figure EllipseOutline(const RECT& r) {
  Figure f;
  AddArc(f, EllipseOf(r), 0, 2 * kPi);
  // A full sweep ends where it began; the closed flag supplies the last edge, so the repeated
  // point goes.
  f.points.pop_back();
  f.closed = true;
  return f;
}

Figure RoundRectOutline(const RECT& r, int cornerWidth, int cornerHeight) {
  const double l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
  // Radii stop at half the side: on an 11-pixel width a corner width of 40 gives 5, not 20.
  const double rx = std::clamp(cornerWidth / 2.0, 0.0, (rr - l) / 2.0);
  const double ry = std::clamp(cornerHeight / 2.0, 0.0, (b - t) / 2.0);
  Figure f;
  f.closed = true;
  // The corners must follow each other counter-clockwise, since the straight sides are just the
  // joins from one arc's end to the next one's start.
  AddArc(f, Ellipse{rr - rx, t + ry, rx, ry}, 0, kPi / 2);
  AddArc(f, Ellipse{l + rx, t + ry, rx, ry}, kPi / 2, kPi / 2);
  AddArc(f, Ellipse{l + rx, b - ry, rx, ry}, kPi, kPi / 2);
  AddArc(f, Ellipse{rr - rx, b - ry, rx, ry}, 3 * kPi / 2, kPi / 2);
  return f;
}

Figure ArcOutline(const RECT& r, POINT start, POINT end, bool clockwise) { return Arc(r, start, end, clockwise); }

Figure PieOutline(const RECT& r, POINT start, POINT end, bool clockwise) {
  Figure f = Arc(r, start, end, clockwise);
  // Arc orders its own copy of the rectangle, so the centre has to be taken from the ordered one
  // too.
  const Ellipse e = EllipseOf(Normalized(r));
  f.points.push_back(PointD{e.cx, e.cy});
  f.closed = true;
  return f;
}

Figure ChordOutline(const RECT& r, POINT start, POINT end, bool clockwise) {
  Figure f = Arc(r, start, end, clockwise);
  f.closed = true;
  return f;
}

Figure CornerRectangle(double left, double top, double right, double bottom) {
  return Figure{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}, true};
}

Path ToFillPath(const Figure& outline) {
  Figure f = outline;
  for (PointD& p : f.points) {
    p.x += 0.5;
    p.y += 0.5;
  }
  f.closed = true;
  return Path{std::move(f)};
}

}  // namespace gdi
