/*
 * Keeps a table of text rows, draws it on a screen or printer context, scrolls it by wrapped lines
 * and exports it as text. Widths have to be set before headings and rows are added, because a Crow
 * is built with the column count of that moment. Draw wraps the rows and stores the line count and
 * page size; the Pos methods and VScroll work from those stored numbers. They change only the
 * view, which is m_nTopRow, that row's m_nFirstLine and m_nPos, and draw nothing, so the caller
 * redraws when they return 1.
 */
#include "engine/CtextReport.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/CcursorInput.h"
#include "engine/CfontAttributes.h"
#include "engine/DeviceKind.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/MessageBox.h"
#include "platform/win32/Cursor.h"
#include "platform/win32/SystemMetrics.h"

namespace {

// Child, visible, vertical, at the right edge of its rectangle.
constexpr DWORD kScrollBarStyle = 0x50000005;
// Beyond this many positions the thumb's position comes from the pointer.
constexpr int kThumbLimit = 32768;

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// Filled anew by each Draw and handed from step to step. bodyTop cannot be known until the
// headings have been wrapped, so Draw sets it after DrawHeadings, and hasBar is settled only after
// UpdateScrollBar.
struct CtextReport::Layout {
  RECT r{};                  // the report rectangle
  bool printing = false;     // printer or metafile
  int s = 2;                 // screen margin
  int lh = 0;                // line height
  std::vector<short> pixelWidths;
  int gap = 0;               // pixels between columns
  int lineGap = 0;           // pixels below the headings
  int bodyTop = 0;           // b
  int scrollBarWidth = 0;
  CfontAttributes small;     // 0.75 of the table's font
  CFont smallFont;
  bool write = true;
  bool hasBar = false;       // a scroll bar shows now
};

CtextReport::~CtextReport() {
  Clear();
  RemoveScrollbar();
}

void CtextReport::SetColumns(int n, const short* widths) {
  m_ColumnWidths.clear();
  // Existing rows keep the cell count they were built with; Measure allows for the difference.
  if (n > 0 && widths != nullptr) m_ColumnWidths.assign(widths, widths + n);
}

void CtextReport::SetHeadingRows(int n) {
  m_HeadingRows.clear();
  m_HeadingRows.resize(std::max(n, 0));
}

void CtextReport::AddHeading(int i, const wchar_t* const* cells) {
  if (i < 0 || i >= static_cast<int>(m_HeadingRows.size())) return;
  m_HeadingRows[i] = std::make_unique<Crow>(static_cast<int>(m_ColumnWidths.size()), cells, nullptr, nullptr);
}

void CtextReport::AddRow(const wchar_t* const* cells, void* data, const short* flags) {
  m_Rows.push_back(std::make_unique<Crow>(static_cast<int>(m_ColumnWidths.size()), cells, data, flags));
}

void CtextReport::Clear() {
  m_Rows.clear();
  m_HeadingRows.clear();
  m_ColumnWidths.clear();
  m_nTopRow = 0;
  m_nPos = 0;
  m_nLineCount = 0;
  // CountLines skips its work while m_rect equals this rectangle, so emptying it is what makes the
  // next Draw count the new rows.
  m_LastRect = RECT{0, 0, 0, 0};
}

void CtextReport::SetScrollWindow(CWnd* window, int id) {
  m_pScrollWindow = window;
  m_nScrollBarId = id;
}

int CtextReport::GetWidth(int column) const {
  if (column < 0 || column >= static_cast<int>(m_ColumnWidths.size())) return 0;
  return m_ColumnWidths[column];
}

// Line positions.  The view is the top row and the first of its lines shown.

int CtextReport::PosNextLine() {
  if (m_Rows.empty()) return 0;
  Crow& top = *m_Rows[m_nTopRow];
  if (top.m_nFirstLine < top.m_nLines) {
    ++top.m_nFirstLine;
  } else if (m_nTopRow + 1 < static_cast<int>(m_Rows.size())) {
    top.m_nFirstLine = 1;
    ++m_nTopRow;
    m_Rows[m_nTopRow]->m_nFirstLine = 1;
  } else {
    return 0;
  }
  ++m_nPos;
  return 1;
}

int CtextReport::PosPrevLine() {
  if (m_Rows.empty()) return 0;
  Crow& top = *m_Rows[m_nTopRow];
  if (top.m_nFirstLine > 1) {
    --top.m_nFirstLine;
  } else if (m_nTopRow > 0) {
    --m_nTopRow;
    Crow& previous = *m_Rows[m_nTopRow];
    // Going up enters the previous row at its last line, so the view still moves by exactly one
    // line.
    previous.m_nFirstLine = previous.m_nLines;
  } else {
    return 0;
  }
  --m_nPos;
  return 1;
}

int CtextReport::PosStart() {
  if (m_Rows.empty()) return 0;
  Crow& top = *m_Rows[m_nTopRow];
  const bool moved = m_nTopRow != 0 || m_nPos != 0 || top.m_nFirstLine != 1;
  // DrawRows starts a row at its own m_nFirstLine. Without this reset the old top row would be
  // drawn part way down once it lies below the new top.
  top.m_nFirstLine = 1;
  m_nTopRow = 0;
  m_Rows[0]->m_nFirstLine = 1;
  m_nPos = 0;
  return moved ? 1 : 0;
}

int CtextReport::PosNextPage() {
  if (m_nLinesPerPage < 1) return 1;
  const int start = m_nPos;
  for (int i = 0; i < m_nLinesPerPage; ++i) {
    if (PosNextLine() == 0) {
      // A page forward is all or nothing: when fewer lines remain than a page, the steps already
      // made are undone and 0 is returned.
      PosAtLine(start);
      return 0;
    }
  }
  return 1;
}

// Unlike PosNextPage, this goes as far up as it can, so a page cut short by the first line still
// counts as a move.
int CtextReport::PosPrevPage() {
  if (m_nLinesPerPage < 1) return 0;
  int moved = 0;
  for (int i = 0; i < m_nLinesPerPage; ++i) moved |= PosPrevLine();
  return moved;
}

int CtextReport::PosAtLine(int line) {
  line = std::min(line, m_nLineCount - 1);
  // The lower bound is applied last, so that an empty table, where the line before gives -1, ends
  // at 0.
  line = std::max(line, 0);
  const int start = m_nPos;
  while (m_nPos < line && PosNextLine() != 0) {
  }
  while (m_nPos > line && PosPrevLine() != 0) {
  }
  return m_nPos != start ? 1 : 0;
}

// Handles events of m_pScrollBar alone, but *out is set before that test and so is valid for other
// bars too. The furthest position is the line count less one page, which leaves the last page
// full.
int CtextReport::VScroll(UINT code, UINT pos, CScrollBar* bar, int* out) {
  if (out != nullptr) *out = m_nFixedWidthColumns == 0 ? 1 : 0;
  if (bar == nullptr || bar != m_pScrollBar || code >= 9) return 0;
  const int end = m_nLineCount - m_nLinesPerPage;
  switch (code) {
    case SB_LINEUP: return PosPrevLine();
    case SB_LINEDOWN: return m_nPos < end ? PosNextLine() : 0;
    case SB_PAGEUP: return PosPrevPage();
    case SB_PAGEDOWN: {
      const int start = m_nPos;
      PosNextPage();
      // PosNextPage may run past the last full page. With 100 lines and 30 per page, end is 70:
      // from 60 it reaches 90 and is brought back to 70, while from 70 its thirtieth step fails
      // and it stays there.
      if (m_nPos > end) PosAtLine(end);
      return m_nPos != start ? 1 : 0;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      if (end < kThumbLimit) return PosAtLine(static_cast<int>(pos));
      POINT cursor{0, 0};
      GetCursorPos(&cursor);
      m_pScrollBar->ScreenToClient(&cursor);
      RECT client{0, 0, 0, 0};
      m_pScrollBar->GetClientRect(&client);
      const int height = client.bottom - client.top;
      if (height <= 0) return 0;
      return PosAtLine(static_cast<int>(static_cast<double>(cursor.y) * end / height));
    }
    case SB_TOP: return PosStart();
    default: return 0;
  }
}

void CtextReport::RemoveScrollbar() {
  if (m_pScrollBar == nullptr) return;
  // The window is destroyed before the object is deleted. Clearing the pointer lets this be called
  // again, as the destructor may do after UpdateScrollBar has removed the bar.
  m_pScrollBar->DestroyWindow();
  delete m_pScrollBar;
  m_pScrollBar = nullptr;
}

void CtextReport::ClearCursorInput() {
  if (m_pCursorInput != nullptr) m_pCursorInput->Clear(m_rect);
}

// The text export.  Every piece is written whole, however long.

namespace {

// A tab stands between cells and CR LF replaces it after the last one, so a row without cells adds
// nothing, not even a line end.
void AppendRow(std::wstring& text, const Crow& row) {
  for (int c = 0; c < row.NumCols(); ++c) {
    text += row.ColumnsStr(c).GetString();
    text += c + 1 < row.NumCols() ? L"\t" : L"\r\n";
  }
}

}  // namespace

void CtextReport::GetReportAsString(wchar_t*& text) const {
  std::wstring all;
  for (const auto& heading : m_HeadingRows)
    if (heading && heading->NumCols() > 0) AppendRow(all, *heading);
  all += L"\r\n";
  for (const auto& row : m_Rows) AppendRow(all, *row);
  // One more element than the text holds, for the terminating null that the copy below includes.
  text = new wchar_t[all.size() + 1];
  std::memcpy(text, all.c_str(), (all.size() + 1) * sizeof(wchar_t));
}

// Drawing.

void CtextReport::Measure(CDC* dc, Layout& layout) const {
  layout.r = m_rect;
  layout.printing = IsPrintOrMetafile(dc);
  layout.s = layout.printing ? 0 : 2;
  const int cw = m_pFont->GetSize().cx;
  layout.lh = m_pFont->GetSize().cy;
  layout.small = *m_pFont;
  // The cast drops the fraction, so a height of -15 becomes -11.
  layout.small.m_nHeight = static_cast<int>(m_pFont->m_nHeight * 0.75);
  layout.small.Create(layout.smallFont, nullptr);
  for (short w : m_ColumnWidths) layout.pixelWidths.push_back(static_cast<short>(w * cw));
  // Rows made before the widths last changed may have more cells than
  // widths; those cells get no room.
  size_t cells = layout.pixelWidths.size();
  for (const auto& row : m_Rows) cells = std::max(cells, static_cast<size_t>(row->NumCols()));
  for (const auto& row : m_HeadingRows)
    if (row) cells = std::max(cells, static_cast<size_t>(row->NumCols()));
  // Crow::Draw gets a bare pointer to these widths without a count, so the array has to cover the
  // row with the most cells.
  layout.pixelWidths.resize(cells, 0);
  layout.gap = static_cast<int>(cw * m_dColumnGap);
  // With a line height of 16 and a gap of 0.2 lines this is 3 pixels.
  layout.lineGap = static_cast<int>(layout.lh * m_dLineGap);
  layout.scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);
  layout.write = m_nSuppressPrint == 0;
}

int CtextReport::DrawHeadings(CDC* dc, Layout& layout) {
  const RECT& r = layout.r;
  int y = r.top;
  int last = -1;
  // Slots may be empty, so the last filled one is looked up first; only that heading's rectangle
  // is extended by the gap.
  for (int i = 0; i < static_cast<int>(m_HeadingRows.size()); ++i)
    if (m_HeadingRows[i]) last = i;
  for (int i = 0; i <= last; ++i) {
    Crow* row = m_HeadingRows[i].get();
    if (row == nullptr) continue;
    const int extra = i == last ? layout.lineGap + layout.s : 0;
    auto bottomFor = [&](const Crow& h) {
      return std::min(y + (h.m_nLines - h.m_nFirstLine + 1) * layout.lh + extra, static_cast<int>(r.bottom));
    };
    RECT place{r.left + layout.s, y, r.right, bottomFor(*row)};
    row->Draw(dc, place, m_pFont, layout.pixelWidths.data(), layout.gap, layout.write, nullptr,
              m_bLineBetweenCols, m_bCenterHeadings, &layout.small, &layout.smallFont);
    // The first Draw wraps the cells and may change m_nLines, so the bottom is worked out again
    // and the row drawn in a rectangle that fits its real height.
    place.bottom = bottomFor(*row);
    row->Draw(dc, place, m_pFont, layout.pixelWidths.data(), layout.gap, layout.write, nullptr,
              m_bLineBetweenCols, m_bCenterHeadings, &layout.small, &layout.smallFont);
    y += (row->m_nLines - row->m_nFirstLine + 1) * layout.lh;
  }
  // The gap under the last heading is not included here; Draw adds lineGap itself.
  return y;
}

void CtextReport::CountLines(CDC* dc, Layout& layout) {
  if (SameRect(m_rect, m_LastRect)) return;
  const RECT& r = layout.r;
  m_nLineCount = 0;
  for (const auto& row : m_Rows) {
    if (m_nLinesPerPage >= 1) {
      // Left and right edges must match those in DrawRows, or the rows would wrap differently
      // there and the count would be wrong. The zero and null arguments below make this a layout
      // pass that writes no text and registers no cursor regions.
      RECT body{r.left + layout.s, layout.bodyTop, r.right - layout.scrollBarWidth, r.bottom};
      row->Draw(dc, body, m_pFont, layout.pixelWidths.data(), layout.gap, 0, nullptr, m_bLineBetweenCols,
                false, &layout.small, &layout.smallFont);
    }
    m_nLineCount += row->m_nLines;
  }
  m_LastRect = m_rect;
}

int CtextReport::PositionOfTopRow() {
  if (m_Rows.empty()) return 0;
  Crow& top = *m_Rows[m_nTopRow];
  top.m_nFirstLine = std::min(top.m_nFirstLine, top.m_nLines);
  int pos = top.m_nFirstLine - 1;
  for (int i = 0; i < m_nTopRow; ++i) pos += m_Rows[i]->m_nLines;
  return pos;
}

void CtextReport::UpdateScrollBar(CDC* dc, const Layout& layout) {
  const bool needed = m_pScrollWindow != nullptr && m_nLinesPerPage >= 1 && m_nLineCount > m_nLinesPerPage;
  if (!needed) {
    if (!m_Rows.empty()) {
      // The top row's m_nFirstLine needs no reset here, because DrawRows sets it to 1 when there
      // is no bar.
      m_nTopRow = 0;
      m_nPos = 0;
    }
    RemoveScrollbar();
    return;
  }
  const RECT& r = layout.r;
  const RECT body{r.left, layout.bodyTop, r.right, r.bottom};
  if (m_pScrollBar != nullptr && !SameRect(body, m_ScrollBarRect)) RemoveScrollbar();
  m_ScrollBarRect = body;
  if (m_pScrollBar == nullptr) {
    auto bar = std::make_unique<CScrollBar>();
    if (bar->Create(kScrollBarStyle, body, m_pScrollWindow, m_nScrollBarId))
      m_pScrollBar = bar.release();
    else
      AfxMessageBox(L"Cannot make scroll bar!");
  }
  const int end = m_nLineCount - m_nLinesPerPage;
  // Recomputed before the loop below, since PosPrevLine only counts m_nPos down. With 50 lines and
  // 20 per page, a view left at 35 by a smaller page is pulled back to 30.
  m_nPos = PositionOfTopRow();
  while (m_nPos > end && PosPrevLine() != 0) {
  }
  if (m_pScrollBar != nullptr) {
    // FALSE holds back the repaint, which SetScrollPos then does once with both values in place.
    m_pScrollBar->SetScrollRange(0, end, FALSE);
    m_pScrollBar->SetScrollPos(m_nPos);
  }
  CBrush frame;
  frame.CreateSolidBrush(RGB(0, 0, 0));
  dc->FrameRect(&body, &frame);
}

void CtextReport::DrawRows(CDC* dc, Layout& layout) {
  const RECT& r = layout.r;
  int y = layout.bodyTop + layout.s;
  int placed = 0;
  for (int i = m_nTopRow; i < static_cast<int>(m_Rows.size()) && placed < m_nLinesPerPage; ++i) {
    Crow& row = *m_Rows[i];
    // Without a bar nothing could scroll a hidden line back into view, so rows are shown from
    // their first line.
    if (!layout.hasBar) row.m_nFirstLine = 1;
    const int shown = row.m_nLines - row.m_nFirstLine + 1;
    const int bottom = std::min(y + row.RowHeight(layout.lh) * shown, static_cast<int>(r.bottom));
    RECT place{r.left + layout.s, y, r.right - layout.scrollBarWidth, bottom};
    row.Draw(dc, place, m_pFont, layout.pixelWidths.data(), layout.gap, layout.write,
             m_pCursorInput, m_bLineBetweenCols, false, &layout.small,
             &layout.smallFont);
    // Counted after drawing, as Draw may have wrapped the row anew. The last row may have more
    // lines than the page has left; its rectangle is cut at the bottom edge.
    placed += row.m_nLines - row.m_nFirstLine + 1;
    y = bottom;
  }
}

// The order matters: headings fix bodyTop, bodyTop fixes the page size, and CountLines and
// UpdateScrollBar need both. With bottom 500, margin 2, bodyTop 96 and rows 20 high, a page holds
// (500 - 4 - 96) / 20 = 20 lines. The first row's height stands for all rows, and a body without
// room gives a page of 0, so no rows are drawn.
void CtextReport::Draw(CDC* dc) {
  if (m_pFont == nullptr) return;
  Layout layout;
  Measure(dc, layout);
  layout.bodyTop = DrawHeadings(dc, layout) + layout.lineGap;
  const int rowHeight = m_Rows.empty() ? layout.lh : m_Rows.front()->RowHeight(layout.lh);
  m_nLinesPerPage =
      rowHeight > 0 ? std::max(0, (static_cast<int>(layout.r.bottom) - 2 * layout.s - layout.bodyTop) / rowHeight)
                    : 0;
  CountLines(dc, layout);
  if (!layout.printing) UpdateScrollBar(dc, layout);
  layout.hasBar = !layout.printing && m_pScrollBar != nullptr;
  DrawRows(dc, layout);
}
