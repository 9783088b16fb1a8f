// Drawing the grid: the separators between cells, each shown cell's frame
// and client, and on screen the pin button in each cell's corner.
#include <algorithm>

#include "engine/Cgrid.h"
#include "engine/DeviceKind.h"
#include "platform/afx/CDC.h"
#include "platform/win32/SysColors.h"

namespace {

// The pin-button pictures: pinned, unpinned, and a cell that is neither
// current nor linked.
constexpr UINT kPinnedBitmap = 4531;
constexpr UINT kUnpinnedBitmap = 4530;
constexpr UINT kPlainBitmap = 4532;
constexpr DWORD kBatchLimit = 100;
constexpr int kPinButtonSize = 20;

// Raises the batch limit for one drawing, flushes and restores it after.
class GdiBatch {
public:
  // GdiSetBatchLimit returns the limit it replaces, so a thread that already had a higher one gets
  // it back at once: 20 becomes 100, while 200 stays 200.
  GdiBatch() : m_nOld(GdiSetBatchLimit(kBatchLimit)) {
    if (m_nOld > kBatchLimit) GdiSetBatchLimit(m_nOld);
  }
  // Flushing comes first, so that the calls queued under the raised limit are carried out before
  // the old limit returns.
  ~GdiBatch() {
    GdiFlush();
    GdiSetBatchLimit(m_nOld);
  }
  GdiBatch(const GdiBatch&) = delete;
  GdiBatch& operator=(const GdiBatch&) = delete;

private:
  DWORD m_nOld;
};

// Copies a bitmap resource at its own size. If the picture or the memory context cannot be made,
// nothing is drawn and the caller's background stays.
void CopyBitmap(CDC* dc, UINT id, int x, int y) {
  CBitmap picture;
  if (!picture.LoadBitmap(id)) return;
  BITMAP info{};
  picture.GetBitmap(&info);
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return;
  CBitmap* old = memory.SelectObject(&picture);
  dc->BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
  // The picture has to be out of the memory context before the two objects are destroyed.
  memory.SelectObject(old);
}

}  // namespace

// The layout is worked out again on each call, so the rectangles, hidden flags and frame colours
// used below match the present settings. A current cell zoomed to full size is drawn alone,
// without looking at clip.
void Cgrid::Draw(CDC* dc, const RECT* clip) {
  CalculateGridSize();
  GdiBatch batch;
  if (Current().m_bZoomFullSize != 0) {
    DrawCell(dc, Current());
    return;
  }
  if (m_Settings.separatorsShown != 0) DrawGridSeparators(dc);
  for (Row& row : m_Cells) {
    for (auto& cell : row) {
      if (cell->m_bHidden != 0) continue;
      if (clip != nullptr && cell->m_Frame.Intersects(*clip) == 0) continue;
      DrawCell(dc, *cell);
    }
  }
}

void Cgrid::DrawCell(CDC* dc, GridEntry& cell) {
  const bool printing = IsPrintOrMetafile(dc);
  int paint = 0, style = 0;
  DWORD colour = 0;
  cell.m_Frame.GetPaint(&paint, &colour, &style);
  // On paper the frame's paint flag is 0 during the drawing and put back afterwards, and no pin
  // button is drawn.
  if (printing) cell.m_Frame.SetPaint(0, colour, style);
  const RECT r = cell.m_Frame.GetRect();
  if (dc->RectVisible(&r)) cell.m_Frame.Draw(dc);
  if (printing)
    cell.m_Frame.SetPaint(paint, colour, 1);
  else
    DrawTarget(dc, cell);
  // The flag lasts for one drawing: CalculateCellBorders turned it into the frame's paint flag
  // before this cell was drawn.
  cell.m_bDrawClientOnly = 0;
}

// Each shown cell draws the line on its left and the one above it, so the first column and row
// draw none on the grid's outer edge.
void Cgrid::DrawGridSeparators(CDC* dc) const {
  if (Current().m_bZoomFullSize != 0) return;
  const int lastRow = Rows() - 1, lastColumn = Columns() - 1;
  for (int i = 0; i <= lastRow; ++i) {
    for (int j = 0; j <= lastColumn; ++j) {
      const GridEntry& cell = Cell(i, j);
      if (cell.m_bHidden != 0) continue;
      if (j > 0 && cell.m_bZoomFullWidth == 0) {
        const int x = m_ColumnLeft[j] - 1;
        // LineTo leaves out its end point, hence the + 1; the further pixel carries the line on
        // below each row but the last. With a bottom of 99 the line ends at pixel 100, or at 99 in
        // the last row.
        int top = m_RowTop[i], bottom = m_RowBottom[i] + 1 + (i != lastRow ? 1 : 0);
        // A cell zoomed to full height has its side line drawn over the whole height of the grid.
        if (cell.m_bZoomFullHeight != 0) {
          top = m_RowTop.front();
          bottom = m_RowBottom.back() + 1;
        }
        dc->MoveTo(x, top);
        dc->LineTo(x, bottom);
      }
      if (i > 0 && cell.m_bZoomFullHeight == 0) {
        const int y = m_RowTop[i] - 1;
        int left = m_ColumnLeft[j], right = m_ColumnRight[j] + 1 + (j != lastColumn ? 1 : 0);
        if (cell.m_bZoomFullWidth != 0) {
          left = m_ColumnLeft.front();
          right = m_ColumnRight.back() + 1;
        }
        dc->MoveTo(left, y);
        dc->LineTo(right, y);
      }
    }
  }
}

void Cgrid::DrawTarget(CDC* dc, const GridEntry& cell) const {
  if (m_bPinButtons == 0) return;
  const int w = m_Settings.cellFrameWidth;
  const RECT r = cell.m_Frame.GetRect();
  // The cell's right edge is inclusive but the square's is not. With r.right = 100 and w = 3 the
  // square runs from 78 to 98, which is 20 pixels just inside the frame.
  const CRect square(r.right - w - (kPinButtonSize - 1), r.top + w, r.right - w + 1, r.top + w + kPinButtonSize);
  const int saved = dc->SaveDC();
  dc->SelectStockObject(BLACK_PEN);
  dc->FillSolidRect(&square, GetSysColor(COLOR_BTNFACE));
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  UINT bitmap = kPlainBitmap;
  bool sunken = false;
  // The pinned state shows only in an active grid, on the current cell and those linked to it;
  // other cells get the plain, raised button.
  if (m_Settings.active != 0 && (&cell == &Current() || cell.m_bLinkedMark != 0)) {
    sunken = cell.m_bPinned != 0;
    bitmap = sunken ? kPinnedBitmap : kUnpinnedBitmap;
  }
  dc->Draw3dRect(&square, sunken ? shadow : highlight, sunken ? highlight : shadow);
  CopyBitmap(dc, bitmap, square.left + 2, square.top + 2);
  dc->RestoreDC(saved);
}

// Uses the rectangles and flags of the last layout. Taking the contents out of the frame for the
// call keeps the client from being drawn with it; they must be put back before the next full
// drawing.
void Cgrid::DrawCellBorders(CDC* dc) {
  if (dc == nullptr) return;
  auto frameOnly = [&](GridEntry& cell) {
    cell.m_Frame.SetContents(nullptr);
    cell.m_Frame.Draw(dc);
    cell.m_Frame.SetContents(cell.m_pClient);
    DrawTarget(dc, cell);
  };
  frameOnly(Current());
  if (Current().m_bZoomFullSize != 0) return;
  for (Row& row : m_Cells)
    for (auto& cell : row)
      if (cell.get() != &Current() && cell->m_bHidden == 0) frameOnly(*cell);
}
