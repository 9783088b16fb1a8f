// Two neighbouring doubles as one vector value, and the lane masks (all ones
// or zero) their comparisons give: the scans of long signals test two values
// at a time without a branch.
#pragma once

#include <cstdint>
#include <cstring>

using ValuePair = double __attribute__((vector_size(16)));
using LaneMask = std::int64_t __attribute__((vector_size(16)));

// v[0] and v[1], from any alignment.
inline ValuePair PairAt(const double* v) {
  ValuePair p;
  std::memcpy(&p, v, sizeof p);
  return p;
}
