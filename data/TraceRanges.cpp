/*
 * Keeps the range count within the fixed array whenever the list is replaced, read or changed at
 * its end.
 */
#include "data/TraceRanges.h"

#include <algorithm>

int TraceRanges::Count() const { return std::clamp(count, 0, kMaxRanges); }

void TraceRanges::Assign(const CArray<VX_Pair<double>>& pairs) {
  count = static_cast<int>(std::min<INT_PTR>(pairs.GetSize(), kMaxRanges));
  for (int i = 0; i < count; ++i) ranges[i] = {pairs[i].first, pairs[i].second};
}

void TraceRanges::SetLast(double low, double high) {
  // A count of 0 becomes 1 and fills ranges[0]; a count of 60 is clipped to 50 and overwrites
  // ranges[49].
  count = std::max(Count(), 1);
  ranges[count - 1] = {low, high};
}
