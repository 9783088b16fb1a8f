// Pixel geometry and drawing state shared by the interactive cursors (rubber
// band, cross-hair, pan markers): the lean of vertical lines in a skewed
// region, the constant-difference line of an ion map, and the raster
// operation their self-inverting figures are drawn with.
#pragma once

#include "platform/afx/CRect.h"

class CDC;
class CcursorRegion;

namespace cursor {

constexpr double kDegreesToRadians = 0.017453292519444445;

// tan of the region's skew; 0 without a region or without skew.
double SkewTangent(const CcursorRegion* region);
// The sideways lean over `pixels` rows: trunc(pixels x t).
int Lean(int pixels, double t);

// The line through p on which x - y is constant in data units, between the
// edges of the region's inner rectangle (p's x is first moved back by the
// lean of its row).  False when the region's ranges give no such line.
bool ConstantDifferenceLine(const CcursorRegion& region, CPoint p, CPoint& start, CPoint& end);

// Sets the raster operation (read from the attribute context) for one
// figure and puts the old one back at the end of the scope.
class RasterOp {
public:
  RasterOp(CDC* dc, int rop);
  ~RasterOp();
  RasterOp(const RasterOp&) = delete;
  RasterOp& operator=(const RasterOp&) = delete;

private:
  CDC* m_pDC;
  int m_nOld;
};

}  // namespace cursor
