// The median of a set of values, found in one streaming pass for large sets.
#pragma once

#include <vector>

// The median of the values (the element of rank size / 2 in ascending
// order; 0 for none).  The values may be reordered.
double MedianInPlace(std::vector<double>& values);
