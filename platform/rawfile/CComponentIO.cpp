/*
 * Hands out calibration points one per call, moving a cursor that stops after the last.
 */
#include "platform/rawfile/CComponentIO.h"

int CComponentIO::CalGet(double* first, double* x, double* y, int* excluded) {
  if (m_next >= m_points.size()) return 0;
  const CalibrationPoint& p = m_points[m_next++];
  if (first) *first = p.first;
  if (x) *x = p.x;
  if (y) *y = p.y;
  if (excluded) *excluded = p.excluded;
  return 1;
}
