// Bonds of a structure diagram: one, two or three lines by bond type.
#include <algorithm>
#include <cmath>

#include "charts/CStructureGraph.h"
#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

namespace {

constexpr int kDouble = 1;
constexpr int kTriple = 2;

bool HasCentreLine(int type) { return type == 0 || (type >= 2 && type <= 5); }

// The two lines either side of the bond at distance d along its normal.
void DrawParallels(CDC* dc, double d, int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0) return;
  const double nx = -dy / length;  // (y1 - y2, x2 - x1) / length
  const double ny = dx / length;
  for (const double side : {d, -d}) {
    dc->MoveTo(TruncToPixel(x1 + side * nx), TruncToPixel(y1 + side * ny));
    dc->LineTo(TruncToPixel(x2 + side * nx), TruncToPixel(y2 + side * ny));
  }
}

}  // namespace

void CStructureGraph::DrawABond(CDC* dc, int /*charWidth*/, int charHeight, int x1, int y1, int x2, int y2,
                                int type) {
  if (HasCentreLine(type)) {
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
  }
  const bool straight = x1 == x2 || y1 == y2;
  if (type == kDouble)
    DrawParallels(dc, std::max(charHeight / 12.0, straight ? 1.0 : 2.0), x1, y1, x2, y2);
  else if (type == kTriple)
    DrawParallels(dc, std::max(charHeight / 6.0, straight ? 2.0 : 4.0), x1, y1, x2, y2);
}
