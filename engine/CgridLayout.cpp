// The grid's layout: column and row edges from the relative sizes, the
// cells hidden under zoomed cells, each cell's rectangle and frame, and the
// grid-wide flags.
#include "engine/Cgrid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

// CalculateEdges has to run before CalculateCellRects, which builds the rectangles from the edge
// arrays it fills.
void Cgrid::CalculateGridSize() {
  CalculateEdges();
  CalculateHiddenFlags();
  CalculateCellBorders();
  CalculateCellRects();
}

namespace {

// A pixel position kept inside int's range, whatever sizes or rectangle the
// grid was given (a NaN counts as 0).
int ToPixel(double v) {
  // clamp would let a NaN through, and converting that to int is undefined.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Edges of n spans of relative sizes between first and last (inclusive),
// `gap` pixels apart.  Worked in doubles and 64 bits, so that no stored or
// given size, gap or rectangle can overflow.
void SpanEdges(const std::vector<double>& sizes, int first, int last, int gap, std::vector<int>& starts,
               std::vector<int>& ends) {
  const int n = static_cast<int>(sizes.size());
  const double total = std::accumulate(sizes.begin(), sizes.end(), 0.0);
  // The pixels left for the spans once the n - 1 gaps are taken out. For 0 to 1000, two equal
  // sizes and a gap of 1, room is 1000: the spans are 0 to 499 and 501 to 1000.
  const double room = static_cast<double>(static_cast<long long>(last) - static_cast<long long>(n - 1) * gap -
                                          first + 1);
  // A total that is zero or not finite gives scale 0, and each span then ends one pixel before it
  // starts.
  const double scale = total > 0.0 && std::isfinite(total) ? room / total : 0.0;
  starts.assign(n, 0);
  ends.assign(n, 0);
  for (int k = 0; k < n; ++k) {
    starts[k] = k == 0 ? first : ToPixel(static_cast<double>(ends[k - 1]) + 1.0 + gap);
    // Sizes are cut to whole pixels, so the last span can stop short of last: three equal sizes
    // over 0 to 99 without gaps get 33 pixels each and end at 98.
    ends[k] = ToPixel(static_cast<double>(starts[k]) + static_cast<double>(ToPixel(sizes[k] * scale)) - 1.0);
  }
}

}  // namespace

void Cgrid::CalculateEdges() {
  const int gap = m_Settings.separatorWidth;
  SpanEdges(m_ColumnWidths, m_rect.left, m_rect.right, gap, m_ColumnLeft, m_ColumnRight);
  SpanEdges(m_RowHeights, m_rect.top, m_rect.bottom, gap, m_RowTop, m_RowBottom);
}

// A cell zoomed to full width hides the cells of its row that are not, and full height does the
// same in a column. Both passes test the zoom flags and not m_bHidden, so a cell can be hidden by
// either or both; in the latter case its client's Covered is called twice.
void Cgrid::CalculateHiddenFlags() {
  for (Row& row : m_Cells)
    for (auto& cell : row) cell->m_bHidden = 0;
  auto hide = [](GridEntry& cell) {
    cell.m_bHidden = 1;
    if (cell.m_pClient != nullptr) cell.m_pClient->Covered();
  };
  for (int i = 0; i < Rows(); ++i) {
    bool zoomed = false;
    for (int j = 0; j < Columns(); ++j) zoomed |= Cell(i, j).m_bZoomFullWidth != 0;
    if (!zoomed) continue;
    for (int j = 0; j < Columns(); ++j)
      if (Cell(i, j).m_bZoomFullWidth == 0) hide(Cell(i, j));
  }
  for (int j = 0; j < Columns(); ++j) {
    bool zoomed = false;
    for (int i = 0; i < Rows(); ++i) zoomed |= Cell(i, j).m_bZoomFullHeight != 0;
    if (!zoomed) continue;
    for (int i = 0; i < Rows(); ++i)
      if (Cell(i, j).m_bZoomFullHeight == 0) hide(Cell(i, j));
  }
}

void Cgrid::CalculateCellRects() {
  for (int i = 0; i < Rows(); ++i) {
    for (int j = 0; j < Columns(); ++j) {
      GridEntry& cell = Cell(i, j);
      RECT r{m_ColumnLeft[j], m_RowTop[i], m_ColumnRight[j], m_RowBottom[i]};
      // Full size counts as both full width and full height, so such a cell gets the rectangle of
      // the whole grid.
      if (cell.m_bZoomFullWidth != 0 || cell.m_bZoomFullSize != 0) {
        r.left = m_ColumnLeft.front();
        r.right = m_ColumnRight.back();
      }
      if (cell.m_bZoomFullHeight != 0 || cell.m_bZoomFullSize != 0) {
        r.top = m_RowTop.front();
        r.bottom = m_RowBottom.back();
      }
      cell.m_Frame.SetRect(r);
      cell.m_Frame.SetContents(cell.m_pClient);
    }
  }
}

// Sets each frame's colour and linked mark from the current cell's link flags. Cells in its row or
// column are linked if it asks for that, but never the current cell itself or a zoomed one.
void Cgrid::CalculateCellBorders() {
  const GridEntry& current = Current();
  const int row = m_Settings.currentRow, column = m_Settings.currentColumn;
  for (int i = 0; i < Rows(); ++i) {
    for (int j = 0; j < Columns(); ++j) {
      GridEntry& cell = Cell(i, j);
      const bool zoomed = cell.m_bZoomFullWidth != 0 || cell.m_bZoomFullHeight != 0 || cell.m_bZoomFullSize != 0;
      const bool linked = &cell != &current && !zoomed &&
                          ((current.m_bLinkToRow != 0 && i == row) || (current.m_bLinkToCol != 0 && j == column));
      cell.m_bLinkedMark = linked ? 1 : 0;
      const COLORREF colour = linked ? m_Settings.linkedColour : PALETTERGB(255, 255, 255);
      // A cell marked to draw its client only gets paint flag 0.
      cell.m_Frame.SetPaint(cell.m_bDrawClientOnly == 0 ? 1 : 0, colour, m_Settings.active);
    }
  }
  // The current cell was given white in the loop like any unlinked cell. It keeps that when it is
  // the only one shown, unless the settings ask for its frame at all times.
  if (m_Settings.alwaysFrameCurrent == 0 && OnlyOneCellShown() != 0) return;
  GridEntry& cell = Current();
  cell.m_Frame.SetPaint(cell.m_bDrawClientOnly == 0 ? 1 : 0, m_Settings.currentColour, m_Settings.active);
}

// Clears zoom and link flags that have no use in a grid of this shape before gathering the rest
// into the grid-wide flags. In a grid of one row, for example, full height and both links are
// dropped, so they cannot count below.
void Cgrid::SetGridHasFlags() {
  m_bHasFullWidth = m_bHasFullHeight = m_bHasLinkedRow = m_bHasLinkedCol = 0;
  for (Row& row : m_Cells) {
    for (auto& cell : row) {
      if (CellCount() == 1) cell->m_bZoomFullSize = cell->m_bZoomFullHeight = 0;
      if (Rows() == 1) cell->m_bZoomFullHeight = cell->m_bLinkToRow = cell->m_bLinkToCol = 0;
      if (Columns() == 1) cell->m_bLinkToRow = cell->m_bLinkToCol = cell->m_bZoomFullWidth = 0;
      m_bHasFullWidth |= cell->m_bZoomFullWidth;
      m_bHasFullHeight |= cell->m_bZoomFullHeight;
      m_bHasLinkedRow |= cell->m_bLinkToRow;
      m_bHasLinkedCol |= cell->m_bLinkToCol;
    }
  }
}
