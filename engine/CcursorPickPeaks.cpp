// The rubber band's look-up of the peak nearest to a value, on the peak
// trace its figure follows.
#include "engine/CcursorPick.h"

#include "engine/CcursorRegion.h"

bool CcursorPick::NearestPeakToValue(double /*value*/, CPoint* /*pixel*/, double* /*height*/) const {
  // No peak trace can be attached yet: peak-record traces are not built.
  return false;
}
