/*
 * Binary search over sorted records, with the outer cases settled before the loop. The other two
 * searches build on FindFirstPeak and add only their own handling of the ends.
 */
#include "engine/PeakSearch.h"

#include <cmath>

const _vx_data_peak* FindFirstPeak(const _vx_data_peak* records, int count, double x) {
  if (count <= 0 || records == nullptr) return nullptr;
  if (x <= records[0].position) return records;
  if (x > records[count - 1].position) return nullptr;
  int lo = 0, hi = count - 1;
  // The checks above ensure that lo lies below x and hi at or after it, and each halving keeps
  // this. For positions 1, 3, 5, 7 and x = 4, hi goes from 3 to 2, lo from 0 to 1, and record 2 is
  // returned.
  while (lo + 1 < hi) {
    const int mid = (lo + hi) / 2;
    if (records[mid].position < x)
      lo = mid;
    else
      hi = mid;
  }
  return records + hi;
}

const _vx_data_peak* FindFirstPeakInRange(const _vx_data_peak* records, int count, double x, double xEnd) {
  if (count <= 0 || records == nullptr || xEnd < records[0].position) return nullptr;
  return FindFirstPeak(records, count, x);
}

const _vx_data_peak* FindNearestPeak(const _vx_data_peak* records, int count, double x) {
  if (count <= 0 || records == nullptr) return nullptr;
  const _vx_data_peak* r = FindFirstPeak(records, count, x);
  if (r == nullptr) return records + count - 1;
  if (r == records || count == 1) return r;
  const _vx_data_peak* before = r - 1;
  return std::fabs(before->position - x) < std::fabs(r->position - x) ? before : r;
}
