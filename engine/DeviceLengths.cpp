/*
 * Converts two points and takes their distance, which cancels the mapping's origin.
 */
#include "engine/DeviceLengths.h"

#include <cstdlib>

#include "platform/afx/CDC.h"

int LogicalLengthY(CDC* dc, int pixels) {
  if (dc->GetMapMode() == MM_TEXT) return pixels;
  POINT p[2] = {{0, pixels}, {0, 0}};
  dc->DPtoLP(p, 2);
  return std::abs(p[0].y - p[1].y);
}
