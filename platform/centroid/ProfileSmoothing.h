// Smoothing of a profile before peaks are looked for: a centred moving
// average, repeated.
#pragma once

#include <vector>

// Replaces every value by the mean of the `points` values centred on it
// (fewer at the ends; an even count uses the next odd one), `repeats` times.
// Fewer than 2 points or no repeats leave the values alone.
void SmoothProfile(std::vector<double>& values, int points, int repeats);
