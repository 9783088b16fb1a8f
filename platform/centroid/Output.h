// Output: a point of a profile handed to the centroider, and a record of a
// spectrum's peak-label array: mass and intensity (24 bytes).
#pragma once

#include <cstdint>

struct Output {
  double mass;
  double intensity;
  int32_t unused = 0;   // always 0
  int32_t padding = 0;  // alignment
};
static_assert(sizeof(Output) == 24);
