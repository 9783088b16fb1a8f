// Fitting a structure record into a rectangle: its size, the scale factor and
// the rescaling of every coordinate.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "charts/CStructureGraph.h"
#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

namespace {

constexpr int kCircleRadius = 10;  // radius of a ring circle before scaling
constexpr double kLargestFactor = 145.0;

// An empty range that any point widens.
CRect EmptyRange() { return CRect(INT_MAX, INT_MIN + 1, INT_MIN + 1, INT_MAX); }

// Widens `range` by every point: left and right the smallest and largest x,
// bottom and top the smallest and largest y.
void WidenByPoints(const tagNISTMS_STDATA& s, CRect& range) {
  for (int i = 0; i < NistCount(s.nPoints); ++i) {
    const LONG x = s.x[i];  // copies: the packed fields may be unaligned
    const LONG y = s.y[i];
    range.left = std::min(range.left, x);
    range.right = std::max(range.right, x);
    range.bottom = std::min(range.bottom, y);
    range.top = std::max(range.top, y);
  }
}

// The points' range as it stands; all zero without points.
CRect PointRange(const tagNISTMS_STDATA& s) {
  if (NistCount(s.nPoints) == 0) return CRect();
  CRect range = EmptyRange();
  WidenByPoints(s, range);
  return range;
}

double Span(LONG from, LONG to) { return std::fabs(static_cast<double>(to) - static_cast<double>(from)); }

// (room - labels) / points; a zero span of the points does not limit.
double Factor(double room, double labels, double points) {
  if (points == 0.0) return std::numeric_limits<double>::infinity();
  return (room - labels) / points;
}

INT Scaled(INT value, double factor) { return TruncToPixel(value * factor); }

void ScaleRecord(tagNISTMS_STDATA& s, double f) {
  for (int i = 0; i < NistCount(s.nPoints); ++i) {
    s.x[i] = Scaled(s.x[i], f);
    s.y[i] = Scaled(s.y[i], f);
  }
  for (int k = 0; k < NistCount(s.nLabels); ++k) {
    s.labelX[k] = Scaled(s.labelX[k], f);
    s.labelY[k] = Scaled(s.labelY[k], f);
  }
  for (int c = 0; c < NistCount(s.nCircles); ++c) {
    s.circleX[c] = Scaled(s.circleX[c], f);
    s.circleY[c] = Scaled(s.circleY[c], f);
  }
  s.circleRadius = Scaled(s.circleRadius, f);
}

}  // namespace

bool CStructureGraph::FillStructure(CDC* dc, tagNISTMS_STDATA* record, const CRect& target, CRect& extent) {
  constexpr int room = tagNISTMS_STDATA::kMaxItems;
  if (record->nPoints > room || record->nCircles > room || record->nLabels > room || record->nBondEnds > room)
    return false;
  CRect bounds;
  CRect labels;
  FindStructureSize(dc, record, bounds, labels);
  return ResizeStructure(record, extent, bounds, labels, target) <= kLargestFactor;
}

bool CStructureGraph::FindStructureSize(CDC* dc, tagNISTMS_STDATA* record, CRect& bounds, CRect& labels) {
  bounds = EmptyRange();
  labels = EmptyRange();
  record->circleRadius = kCircleRadius;
  WidenByPoints(*record, bounds);
  for (int k = 0; k < NistCount(record->nLabels); ++k) {
    const CSize size = dc->GetTextExtent(NistLabelText(*record, k));
    const int half = size.cx / 2;
    labels.left = std::min<LONG>(labels.left, -half);
    labels.right = std::max<LONG>(labels.right, half);
    labels.bottom = std::min<LONG>(labels.bottom, -size.cy);
    labels.top = std::max<LONG>(labels.top, size.cy);
  }
  return true;
}

double CStructureGraph::ResizeStructure(tagNISTMS_STDATA* record, CRect& extent, const CRect& bounds,
                                        const CRect& labels, const CRect& target) {
  const bool hasLabels = NistCount(record->nLabels) > 0;
  const bool hasPoints = NistCount(record->nPoints) > 0;
  const double labelWidth = hasLabels ? Span(labels.left, labels.right) : 2.0;
  const double labelHeight = hasLabels ? Span(labels.bottom, labels.top) : 2.0;
  const double pointsWidth = hasPoints ? Span(bounds.left, bounds.right) : 2.0;
  const double pointsHeight = hasPoints ? Span(bounds.bottom, bounds.top) : 2.0;
  const double targetWidth = static_cast<double>(target.right) - target.left;
  const double targetHeight = static_cast<double>(target.bottom) - target.top;
  const double f = std::min(Factor(targetWidth, labelWidth, pointsWidth), Factor(targetHeight, labelHeight, pointsHeight));
  if (f > 0.0 && std::isfinite(f)) ScaleRecord(*record, f);
  extent = PointRange(*record);
  return f;
}
