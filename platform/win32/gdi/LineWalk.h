// The pixel walk of one-pixel lines: each segment stepped from its start
// towards its end point, which it leaves out.  WalkSegments steps every
// segment of a polyline; WalkColumnRuns steps an open polyline whose
// consecutive points often share a pixel column (a dense trace) at the cost
// of its columns rather than of its points, and reaches the same pixels.
// Given a box, either walks only the steps that lie in it, however far
// outside a segment reaches.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/win32/gdi/ColumnRuns.h"
#include "platform/win32/wintypes.h"

namespace gdi {

// The pixels a walk draws into, [left, right) x [top, bottom): the steps of a
// segment outside it are counted but not walked, so that a segment's cost
// follows the pixels it can reach rather than its length.
inline constexpr RECT kWholePlane{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

namespace detail {

using Wide = __int128;  // products of two coordinate differences

struct StepRun {
  int64_t first = 0;
  int64_t last = 0;  // one past
};

// The steps k in [0, steps) of a walk whose major coordinate is
// start + sign x k and whose minor one start + sign x m(k), with
// m(k) = floor((2 minor k + major) / (2 major)), that lie in [low, high] on
// both axes. The major coordinate moves every step and the minor one never
// back, so they form one run.
inline StepRun StepsWithin(int64_t steps, int64_t major, int64_t minor, int64_t majorStart, int majorSign,
                           int64_t majorLow, int64_t majorHigh, int64_t minorStart, int minorSign,
                           int64_t minorLow, int64_t minorHigh) {
  // The major axis: k within the box's extent along it.
  Wide first = majorSign > 0 ? Wide{majorLow} - majorStart : Wide{majorStart} - majorHigh;
  Wide last = majorSign > 0 ? Wide{majorHigh} - majorStart : Wide{majorStart} - majorLow;  // inclusive
  // The minor axis: the moves m(k) within the box's extent along it.
  const Wide movesLow = minorSign > 0 ? Wide{minorLow} - minorStart : Wide{minorStart} - minorHigh;
  const Wide movesHigh = minorSign > 0 ? Wide{minorHigh} - minorStart : Wide{minorStart} - minorLow;
  if (minor == 0) {
    if (movesLow > 0 || movesHigh < 0) return {};
  } else {
    // m(k) >= n from k >= ceil((2 major n - major) / (2 minor)); m(k) <= n up
    // to k < (2 major (n + 1) - major) / (2 minor).
    const auto ceilDiv = [](Wide a, Wide b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); };
    if (movesLow > 0) first = std::max(first, ceilDiv(2 * Wide{major} * movesLow - major, 2 * Wide{minor}));
    last = std::min(last, ceilDiv(2 * Wide{major} * (movesHigh + 1) - major, 2 * Wide{minor}) - 1);
  }
  first = std::max<Wide>(first, 0);
  last = std::min<Wide>(last, steps - 1);
  if (first > last) return {};
  return {static_cast<int64_t>(first), static_cast<int64_t>(last) + 1};
}

// The steps of the walk from a towards b that lie in the box.
inline StepRun StepsInBox(POINT a, POINT b, const RECT& box, int64_t steps, int64_t dx, int64_t dy, int sx, int sy) {
  // Both ends in the box: so is every step (the common case, without the
  // arithmetic of the entry and exit).
  const auto in = [&box](POINT p) { return p.x >= box.left && p.x < box.right && p.y >= box.top && p.y < box.bottom; };
  if (in(a) && in(b)) return {0, steps};
  const int64_t right = int64_t{box.right} - 1, bottom = int64_t{box.bottom} - 1;
  if (dx >= dy) return StepsWithin(steps, dx, dy, a.x, sx, box.left, right, a.y, sy, box.top, bottom);
  return StepsWithin(steps, dy, dx, a.y, sy, box.top, bottom, a.x, sx, box.left, right);
}

}  // namespace detail

// Calls plot(x, y) for each pixel from a towards b, b left out, that lies in
// the box, and skip(n) with the number of steps before and after them that
// lie outside (a pattern that counts pixels stays in step).
template <class Plot, class Skip>
inline void WalkSegment(POINT a, POINT b, const RECT& box, Plot& plot, Skip& skip) {
  const int64_t dx = std::abs(int64_t{b.x} - a.x), dy = std::abs(int64_t{b.y} - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  const int64_t steps = std::max(dx, dy);
  if (steps == 0) return;
  const bool xMajor = dx >= dy;
  const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const detail::StepRun run = detail::StepsInBox(a, b, box, steps, dx, dy, sx, sy);
  if (run.first >= run.last) {
    skip(steps);
    return;
  }
  if (run.first > 0) skip(run.first);
  // The walk's state at the first step in the box: k moves along the major
  // axis, m along the minor one, and the error term they leave.
  const int64_t k = run.first;
  const auto m = k == 0 ? 0 : static_cast<int64_t>((2 * detail::Wide{minor} * k + major) / (2 * detail::Wide{major}));
  const int64_t xMoves = xMajor ? k : m, yMoves = xMajor ? m : k;
  auto x = static_cast<int>(a.x + sx * xMoves), y = static_cast<int>(a.y + sy * yMoves);
  int64_t err = dx * (1 + yMoves) - dy * (1 + xMoves);
  for (int64_t i = run.first; i < run.last; ++i) {
    plot(x, y);
    const int64_t e2 = 2 * err;
    if (e2 >= -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  if (run.last < steps) skip(steps - run.last);
}

// Every pixel from a towards b, b left out.
template <class Plot>
inline void WalkSegment(POINT a, POINT b, Plot& plot) {
  auto none = [](int64_t) {};
  WalkSegment(a, b, kWholePlane, plot, none);
}

// Every segment in order, a closed polyline ending with the one back to its
// first point; plot sees each pixel of each segment in the box, in drawing
// order, skip the number of steps of each stretch outside it.
template <class Plot, class Skip>
void WalkSegments(const POINT* pts, size_t count, bool closed, const RECT& box, Plot&& plot, Skip&& skip) {
  if (count < 2) return;
  const size_t segments = closed ? count : count - 1;
  for (size_t s = 0; s < segments; ++s) WalkSegment(pts[s], pts[s + 1 < count ? s + 1 : 0], box, plot, skip);
}

template <class Plot>
void WalkSegments(const POINT* pts, size_t count, bool closed, Plot&& plot) {
  WalkSegments(pts, count, closed, kWholePlane, plot, [](int64_t) {});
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
void WalkColumnRuns(const POINT* pts, size_t count, const RECT& box, Plot&& plot) {
  if (count < 2) return;
  POINT at = pts[0];
  auto none = [](int64_t) {};
  auto runs = MakeColumnRuns<NoValue>([&](POINT p, NoValue) {
    WalkSegment(at, p, box, plot, none);
    at = p;
  });
  runs.Add(pts, nullptr, count);
  runs.Finish();
}

template <class Plot>
void WalkColumnRuns(const POINT* pts, size_t count, Plot&& plot) {
  WalkColumnRuns(pts, count, kWholePlane, plot);
}

}  // namespace gdi
