// The pixel walk of one-pixel lines: each segment stepped from its start
// towards its end point, which it leaves out.  WalkSegments steps every
// segment of a polyline; WalkColumnRuns steps an open polyline whose
// consecutive points often share a pixel column (a dense trace) at the cost
// of its columns rather than of its points, and reaches the same pixels.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <utility>

#include "platform/win32/gdi/ColumnRuns.h"
#include "platform/win32/wintypes.h"

namespace gdi {

// Calls plot(x, y) for each pixel from a towards b, b left out.
template <class Plot>
inline void WalkSegment(POINT a, POINT b, Plot& plot) {
  int x = a.x, y = a.y;
  const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
  const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
  if (dx == 0) {
    for (int i = 0; i < -dy; ++i, y += sy) plot(x, y);
    return;
  }
  int err = dx + dy;
  const int steps = dx > -dy ? dx : -dy;
  for (int i = 0; i < steps; ++i) {
    plot(x, y);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// Every segment in order, a closed polyline ending with the one back to its
// first point; plot sees each pixel of each segment, in drawing order.
template <class Plot>
void WalkSegments(const POINT* pts, size_t count, bool closed, Plot&& plot) {
  if (count < 2) return;
  const size_t segments = closed ? count : count - 1;
  for (size_t s = 0; s < segments; ++s) WalkSegment(pts[s], pts[s + 1 < count ? s + 1 : 0], plot);
}

// An open polyline walked through the points ColumnRuns keeps of it.
// Inside a column the segments are vertical, so a run covers the rows from
// its smallest to its largest, save the exit point's row when that is an
// extreme the run never leaves before its end; the kept points cover the
// same rows (the extremes taken at their first occurrence, so that leaving
// one shows), and the segments between columns are unchanged.  plot
// therefore sees the same pixels as with WalkSegments, though fewer times
// and in another order: only for plots that give the same result however
// often and in whatever order a pixel is seen.
template <class Plot>
void WalkColumnRuns(const POINT* pts, size_t count, Plot&& plot) {
  if (count < 2) return;
  POINT at = pts[0];
  auto runs = MakeColumnRuns<NoValue>([&](POINT p, NoValue) {
    WalkSegment(at, p, plot);
    at = p;
  });
  runs.Add(pts, nullptr, count);
  runs.Finish();
}

}  // namespace gdi
