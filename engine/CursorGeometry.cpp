/*
 * Maps a skewed cursor region to pixels: x values are moved back by the lean of their row, the
 * line is solved in the upright rectangle, and its ends are leaned again.
 */
#include "engine/CursorGeometry.h"

#include <cmath>

#include "engine/CcursorRegion.h"
#include "platform/afx/CDC.h"

namespace cursor {

double SkewTangent(const CcursorRegion* region) {
  if (region == nullptr || region->GetSkew() == 0.0) return 0.0;
  return std::tan(region->GetSkew() * kDegreesToRadians);
}

int Lean(int pixels, double t) { return static_cast<int>(pixels * t); }

bool ConstantDifferenceLine(const CcursorRegion& region, CPoint p, CPoint& start, CPoint& end) {
  const RECT& in = region.GetInner();
  double xLow = 0, yHigh = 0, xHigh = 0, yLow = 0;
  region.GetInnerLimits(xLow, yHigh, xHigh, yLow);
  const double t = SkewTangent(&region);
  const double denominator = (yHigh - yLow) * static_cast<double>(in.left - in.right);
  if (denominator == 0.0) return false;
  // Pixels per pixel: x and y ranges of 100 each in a rectangle 100 wide and 200 high give k = -2,
  // rising to the right as y grows downwards.
  const double k = (xLow - xHigh) * static_cast<double>(in.top - in.bottom) / denominator;
  if (k == 0.0) return false;
  const int x = p.x - Lean(in.bottom - p.y, t);
  const double c = static_cast<int>(p.y - k * x);

  start = CPoint(in.left, static_cast<int>(k * in.left + c));
  const bool startOnLeft = start.y <= in.bottom;
  // The line leaves through the bottom edge, where the lean is zero, so this start is not leaned
  // below.
  if (!startOnLeft) start = CPoint(static_cast<int>((in.bottom - c) / k), in.bottom);
  end = CPoint(in.right, static_cast<int>(k * in.right + c));
  if (end.y < in.top) end = CPoint(static_cast<int>((in.top - c) / k), in.top);
  if (startOnLeft) start.x += Lean(in.bottom - start.y, t);
  end.x += Lean(in.bottom - end.y, t);
  return true;
}

// The old operation is read in the initializer, before the body replaces it; dc must outlive this
// object.
RasterOp::RasterOp(CDC* dc, int rop) : m_pDC(dc), m_nOld(dc->GetROP2()) { dc->SetROP2(rop); }

RasterOp::~RasterOp() { m_pDC->SetROP2(m_nOld); }

}  // namespace cursor
