/*
 * Holds the cells of one table row and lays them out from left to right, each cell wrapping inside
 * its column. The same Draw pass serves for measuring and for writing: with write 0 it still
 * updates the line count, but adds no cursor region and no column lines. One formula column raises
 * the line step of the whole row, so RowHeight must be used wherever the row's height is worked
 * out.
 */
#include "engine/Crow.h"

#include <algorithm>

#include "engine/CTextReportStringDisplay.h"
#include "engine/CcursorInput.h"
#include "engine/CfontAttributes.h"
#include "platform/afx/CDC.h"

namespace {

constexpr COLORREF kColumnLineColor = RGB(200, 200, 220);
constexpr int kColumnLineHimetric = 30;

}  // namespace

// A negative column count becomes 0. Given arrays must hold at least `columns` entries.
Crow::Crow(int columns, const wchar_t* const* cells, void* data, const short* flags)
    : m_nColumns(std::max(columns, 0)), m_pData(data), m_dHeightFactor(1.0) {
  m_Cells.reserve(m_nColumns);
  for (int c = 0; c < m_nColumns; ++c)
    m_Cells.emplace_back(cells != nullptr && cells[c] != nullptr ? cells[c] : L"");
  if (flags == nullptr) return;
  m_Flags.assign(flags, flags + m_nColumns);
  for (short f : m_Flags)
    if (f & kFormula) m_dHeightFactor = 1.2;
}

CString Crow::ColumnsStr(int column) const {
  if (column < 0 || column >= m_nColumns) return CString();
  return m_Cells[column];
}

// The product is truncated: a line height of 16 gives 19 with a formula column, since 16 x 1.2 is
// 19.2.
int Crow::RowHeight(int lineHeight) const { return static_cast<int>(lineHeight * m_dHeightFactor); }

CString Crow::ReduceFormula(const wchar_t* text) {
  CString reduced;
  // "C2 H6" becomes "C2H6"; a null text gives an empty string.
  for (const wchar_t* p = text; p != nullptr && *p != 0; ++p)
    if (*p != L']' && *p != L' ') reduced += *p;
  return reduced;
}

int Crow::ColumnLineWidth(CDC* dc) {
  SIZE size{kColumnLineHimetric, kColumnLineHimetric};
  dc->HIMETRICtoDP(&size);
  return size.cx;
}

void Crow::Draw(CDC* dc, RECT& r, CfontAttributes* font, const short* pixelWidths, int gap, int write,
                CcursorInput* cursorInput, bool lineBetweenCols, bool centre, CfontAttributes* small,
                CFont* smallFont) {
  // Starts again at 1 so that an earlier, taller layout does not linger in the maximum taken
  // below.
  m_nLines = 1;
  dc->SetTextAlign(0);
  int x = r.left;
  if (cursorInput != nullptr && write != 0 && m_pData != nullptr)
    cursorInput->Add(new CcursorRegion(r, static_cast<const CFilter*>(m_pData), 1));

  const int lineStep = RowHeight(font->GetSize().cy);
  CPen columnPen;
  CPen* oldPen = nullptr;
  const bool columnLines = lineBetweenCols && write != 0;
  if (columnLines) {
    columnPen.CreatePen(PS_SOLID, ColumnLineWidth(dc), kColumnLineColor);
    oldPen = dc->SelectObject(&columnPen);
  }
  CString separators(L" ");
  for (int c = 0; c < m_nColumns; ++c) {
    const bool last = c == m_nColumns - 1;
    // A column starting at or past the right edge is not laid out, so its text adds nothing to the
    // line count.
    if (x < r.right) {
      const int width = last && !centre ? r.right - x : pixelWidths[c];
      const bool formula = !m_Flags.empty() && (m_Flags[c] & kFormula) != 0;
      CTextReportStringDisplay writer(m_Cells[c], separators, dc, width, x, r.top, lineStep, m_nFirstLine,
                                      write, 1, std::max(0, static_cast<int>(r.bottom) - lineStep), centre,
                                      false, formula, small, smallFont, true);
      m_nLines = std::max(m_nLines, writer.DisplaySplitt());
    }
    // Reads the width of the last column too, so pixelWidths needs an entry for every column.
    x += pixelWidths[c] + gap;
    if (columnLines && !last && x < r.right) {
      // x already points at the next column, so the line falls mid-gap: a column at 10, 80 wide
      // with gap 6, puts x at 96 and the line at 93.
      dc->MoveTo(x - gap / 2, r.top);
      dc->LineTo(x - gap / 2, r.bottom);
    }
  }
  // columnPen is local and must be out of the dc before it is destroyed.
  if (oldPen != nullptr) dc->SelectObject(oldPen);
}
