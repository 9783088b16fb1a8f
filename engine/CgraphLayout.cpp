/*
 * Divides the graph rectangle among the traces and gives up parts of it when space runs short.
 * FitVertical shares the height, then shrinks the top gap, drops it and finally drops the x axis
 * until the traces are tall enough or nothing is left to give. FitHorizontal needs the resulting
 * verticalOffset, and sacrifices the slant, the y axes and the right column in that order. Both
 * record what they dropped in the layout's own fields, which later drawing reads.
 */
#include "engine/CgraphLayout.h"

#include <cmath>

#include "engine/PixelTrunc.h"

namespace {

constexpr double kRadians = 0.017453292519444445;

}  // namespace

void CgraphLayout::ShareHeight() {
  bottomLine = bottom - 1;
  const int h = bottom - top;
  if (overlayFlag) {
    const int available = h - topGap - bottomGap;
    if (count > 1) {
      // The rise comes out of the trace height: 60 of 200 pixels leaves 140, and 4 traces then
      // step up by 20, so the rearmost one ends exactly at the top of the available space.
      verticalOffset = TruncToPixel(std::sin(elevation * kRadians) * available);
      traceHeight = available - verticalOffset;
      verticalStep = static_cast<double>(verticalOffset) / (count - 1);
    } else {
      verticalOffset = 0;
      traceHeight = available;
      verticalStep = 0.0;
    }
    tracePitch = traceHeight + topGap + bottomGap;
    return;
  }
  // Joined traces pay for the gaps once, separate ones each time. With h 240, gaps of 5 and 5 and
  // 2 traces, joined heights are 115, separate ones 110 within a pitch of 120.
  if (joined) {
    verticalStep = static_cast<double>(h - topGap - bottomGap) / count;
    tracePitch = traceHeight = TruncToPixel(verticalStep);
  } else {
    verticalStep = static_cast<double>(h) / count;
    tracePitch = TruncToPixel(verticalStep);
    traceHeight = tracePitch - topGap - bottomGap;
  }
  verticalOffset = TruncToPixel((count - 1) * verticalStep);
}

int CgraphLayout::TestedHeight() const {
  if (joined || (overlayFlag && superTrace)) return bottom - top - topGap - bottomGap;
  return traceHeight;
}

bool CgraphLayout::GiveUpVertical() {
  const int half = cy / 2;
  if (topGap > half) {
    topGap = half;
    return true;
  }
  if (topGap != 0) {
    topGap = 0;
    return true;
  }
  if (!xAxisOn) return false;
  if (TestedHeight() < cy) bottomGap = 0;
  xAxisOn = false;
  bottom = rect.bottom - half;
  return true;
}

bool CgraphLayout::FitVertical() {
  if (count < 1) return false;
  // Heights are shared again after each concession. The loop ends because the gap and the axis can
  // be given up just once.
  for (;;) {
    ShareHeight();
    if (TestedHeight() >= cy / 2 || !GiveUpVertical()) break;
  }
  return traceHeight >= 0;
}

bool CgraphLayout::FitHorizontal() {
  const int axisWidth = static_cast<int>(rightAxisWidth) * cx;
  xOffset = 0;
  xStep = 0.0;
  if (overlaid) {
    xOffset = TruncToPixel(std::tan(skew * kRadians) * verticalOffset);
    xStep = count > 1 ? static_cast<double>(xOffset) / (count - 1) : 0.0;
  }
  left = leftLimit + leftGap;
  right = rect.right - xOffset - rightWidth - axisWidth - rightGap;
  if (left < right - 2 * cx) return true;

  xOffset = 0;
  xStep = 0.0;
  right = rect.right - rightWidth - axisWidth - rightGap;
  if (left < right - 2 * cy) return true;

  if (!yAxisOn) return false;
  // The y axes give up their margin; a second fit starts from there.
  yAxisOn = false;
  leftLimit = rect.left;
  left = leftLimit + leftGap;
  if (left < right - 2 * cy) return true;

  if (!rightColumnOn) return false;
  rightColumnOn = false;
  rightWidth = 0;
  right = rect.right - rightGap;
  return left < right - cy;
}

// From 100 to 499 with 4 segments and cx 8, the pitch is 100 and the width 80, leaving two and a
// half characters between segments.
void CgraphLayout::SegmentSpacing(int left, int right, int n, int cx, int* pitch, int* width) {
  if (n < 1) n = 1;
  *pitch = (right - left + 1) / n;
  *width = *pitch - (5 * cx) / 2;
}
