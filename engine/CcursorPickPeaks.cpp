// The rubber band's look-up of the peak nearest to a value, on the peak
// trace its figure follows.
#include "engine/CcursorPick.h"
#include "engine/CcursorRegion.h"
#include "engine/CpeaksTrace.h"

bool CcursorPick::NearestPeakToValue(double value, CPoint* pixel, double* height) const {
  if (m_pTrace == nullptr) return false;
  const _vx_data_peak* peak = m_pTrace->FindPeak(value);
  if (peak == nullptr) return false;
  if (height != nullptr) *height = peak->intensity;
  if (pixel != nullptr) {
    if (m_pRegion == nullptr) return false;
    *pixel = CPoint(m_pRegion->XAtValue(peak->position), m_pRegion->YAtValue(peak->intensity));
  }
  return true;
}
