/*
 * Draws a structure record in a fixed order: fit it to the rectangle, shift the window origin to
 * centre it, draw bonds, circles and labels, then restore the origin. Fitting rewrites the
 * record's coordinates, so everything after it reads the scaled values. Each label finds its free
 * side by searching the bonds for ends at its own position.
 */
#include "charts/CStructureGraph.h"

#include "engine/PixelTrunc.h"
#include "platform/afx/CDC.h"

// The arguments point from the bonded neighbours to the label, so the label's free side lies the
// same way: dx > 0 with dy = 0 means a neighbour on the left and gives 2, right.
int CStructureGraph::LabelSide(int dx, int dy) {
  static constexpr int kSides[3][3] = {
      {5, 1, 7},  // dx < 0: dy < 0, dy = 0, dy > 0
      {3, 0, 4},  // dx = 0
      {6, 2, 8},  // dx > 0
  };
  const int column = dy < 0 ? 0 : (dy == 0 ? 1 : 2);
  const int row = dx < 0 ? 0 : (dx == 0 ? 1 : 2);
  return kSides[row][column];
}

void CStructureGraph::Draw(CDC* dc) {
  if (!m_pStructure) return;
  TEXTMETRIC metrics{};
  // A failed query falls back to zeroed metrics.
  if (!dc->GetTextMetrics(&metrics)) metrics = TEXTMETRIC{};
  CRect extent;
  if (!FillStructure(dc, m_pStructure, CRect(m_rect), extent)) return;

  // Centre the scaled points in the rectangle.
  const long long width = static_cast<long long>(m_rect.right) - m_rect.left;
  const long long height = static_cast<long long>(m_rect.bottom) - m_rect.top;
  const long long extentWidth = static_cast<long long>(extent.right) - extent.left;
  const long long extentHeight = static_cast<long long>(extent.bottom) - extent.top;
  // The origin is the logical point shown at device 0. For a rectangle from 100 to 500 and points
  // from 20 to 220 it is 20 - 100 - 100 = -180, so the points land at 200 to 400 with 100 free on
  // both sides.
  const long long originX = extent.left - (width - extentWidth) / 2 - m_rect.left;
  const long long originY = extent.top - (height - extentHeight) / 2 - m_rect.top;
  const CPoint previous = dc->SetWindowOrg(TruncToPixel(static_cast<double>(originX)),
                                           TruncToPixel(static_cast<double>(originY)));

  const tagNISTMS_STDATA& s = *m_pStructure;
  const int ends = NistCount(s.nBondEnds);
  // Bond b joins points 2b and 2b + 1; with at most 254 ends, 2b + 1 stays
  // inside the record even for an odd count.
  for (int i = 0; i < ends; i += 2)
    DrawABond(dc, metrics.tmAveCharWidth, metrics.tmHeight, s.x[i], s.y[i], s.x[i + 1], s.y[i + 1],
              s.bondType[i / 2]);
  const long long r = s.circleRadius;
  for (int c = 0; c < NistCount(s.nCircles); ++c) {
    const long long cx = s.circleX[c];
    const long long cy = s.circleY[c];
    dc->Ellipse(TruncToPixel(static_cast<double>(cx - r)), TruncToPixel(static_cast<double>(cy + r)),
                TruncToPixel(static_cast<double>(cx + r)), TruncToPixel(static_cast<double>(cy - r)));
  }
  for (int k = 0; k < NistCount(s.nLabels); ++k) DrawLabel(dc, k);
  // Without this, later drawing on the same context would be shifted.
  dc->SetWindowOrg(previous);
}

void CStructureGraph::DrawLabel(CDC* dc, int label) const {
  const tagNISTMS_STDATA& s = *m_pStructure;
  const long long lx = s.labelX[label];
  const long long ly = s.labelY[label];
  long long dx = 0;
  long long dy = 0;
  int bonds = 0;
  const int ends = NistCount(s.nBondEnds);
  for (int i = 0; i < ends; i += 2) {
    int other;
    // Exact comparison works after rescaling, because equal coordinates multiplied by the same
    // factor stay equal.
    if (s.x[i] == lx && s.y[i] == ly)
      other = i + 1;
    else if (s.x[i + 1] == lx && s.y[i + 1] == ly)
      other = i;
    else
      continue;
    // Opposite bonds cancel: a label at 50 with neighbours at 40 and 60 sums to 10 - 10 = 0, which
    // counts as balanced, though `bonds` is still 2.
    dx += lx - s.x[other];
    dy += ly - s.y[other];
    ++bonds;
  }
  CString text = NistLabelText(s, label);
  // The emptiness test must come first, since the text's first character is read next.
  if (!text.IsEmpty() && text[0] == L'^') text = text.Mid(1);
  const int side = LabelSide(dx < 0 ? -1 : (dx > 0 ? 1 : 0), dy < 0 ? -1 : (dy > 0 ? 1 : 0));
  WriteString(dc, text, side, bonds, s.labelX[label], s.labelY[label]);
}
