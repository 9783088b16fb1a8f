// The light-grey shading of a detected peak: the area between a peak trace
// and the straight baseline from the peak's start to its end, on the side the
// peak lies (above for an ordinary peak, below for a negative one).
#pragma once

#include "platform/afx/CRect.h"
#include "platform/analysis/PeakInfo.h"
#include "platform/rawfile/PeakRecords.h"

class CDC;
class Camplify;

// start, end: the trace's records at the peak's ends (start <= end); y1, y2:
// the baseline intensities there; xFrom..xTo and low..high: the trace's
// window and intensity range; rect: its rectangle, beyond which (widened by
// 2 pixels) nothing is shaded.  The DC's pen, brush and clip are kept.
void FillDetectedPeak(CDC* dc, const _vx_data_peak* start, const _vx_data_peak* end, double y1, double y2,
                      double xFrom, double xTo, Camplify* amplifier, double low, double high, CRect rect,
                      eFillDirection direction);

// The grey of the shading.
inline constexpr COLORREF kDetectedPeakShade = PALETTERGB(192, 192, 192);
