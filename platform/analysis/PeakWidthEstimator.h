// Typical peak width of a signal, measured from the data: the median width
// at half height (in points) of its twenty most intense local maxima above a
// coarse baseline, leaving out maxima below a tenth of the highest.  Used where no width is given.
#pragma once

#include <vector>

#include "platform/analysis/DetectionWorkspace.h"

// Width in points, at least 2 and at most maxWidth (when maxWidth >= 2).
int EstimatePeakWidth(const std::vector<double>& y, int maxWidth);
// The same, working in `work`.
int EstimatePeakWidth(const std::vector<double>& y, int maxWidth, DetectionWorkspace& work);
