// Crow: one row of a text table.  It owns its cell texts and per-column
// flags, remembers how many lines it took when it was last laid out and from
// which of them it is shown, and lays itself out and writes itself cell by
// cell, wrapping each cell into its column.  Never stored.
#pragma once

#include <vector>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

class CDC;
class CFont;
class CcursorInput;
class CfontAttributes;

class Crow : public CObject {
public:
  // Bit of a column flag: the cell is a chemical formula.
  static constexpr short kFormula = 1;

  // Copies `columns` cell texts (a null text is an empty cell) and, when
  // given, `columns` flags.  `data` belongs to the caller; when given it is
  // the scan filter (CFilter) that the row's cursor region carries.
  Crow(int columns, const wchar_t* const* cells, void* data, const short* flags);
  Crow(const Crow&) = delete;
  Crow& operator=(const Crow&) = delete;

  int NumCols() const { return m_nColumns; }
  CString ColumnsStr(int column) const;
  // Pixels of one of the row's lines: trunc(lineHeight x height factor).
  int RowHeight(int lineHeight) const;
  // The text without its "]" and space characters.
  static CString ReduceFormula(const wchar_t* text);

  // Lays the row out in r and, when write is set, writes it: each cell wraps
  // into its column (pixelWidths, gap pixels apart; the last column takes
  // the rest of the row unless cells are centred), from the row's first line
  // on.  Updates the line count.  With a cursor input, write and data, the
  // row registers a drag-and-drop region over r.
  void Draw(CDC* dc, RECT& r, CfontAttributes* font, const short* pixelWidths, int gap, int write,
            CcursorInput* cursorInput, bool lineBetweenCols, bool centre, CfontAttributes* small,
            CFont* smallFont);

  int m_nLines = 1;      // lines taken at the last layout, at least 1
  int m_nFirstLine = 1;  // first line shown, 1-based

private:
  // Pen width of the lines between columns: 0.3 mm on dc.
  static int ColumnLineWidth(CDC* dc);

  int m_nColumns;
  std::vector<CString> m_Cells;
  std::vector<short> m_Flags;  // empty: no flags
  void* m_pData;               // not owned
  double m_dHeightFactor;      // 1.2 with a formula column, else 1.0
};
