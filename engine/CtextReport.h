// CtextReport: a table of text in a fixed-pitch font.  Column widths in
// characters, a few heading rows, a list of body rows whose cells wrap into
// their columns, a page that scrolls by lines (with a child scroll bar on
// screen), and the whole table as tab-separated text.  Base of the list
// reports' tables.
#pragma once

#include <memory>
#include <vector>

#include "engine/CdrawnRect.h"
#include "engine/Crow.h"

class CScrollBar;
class CWnd;
class CcursorInput;
class CfontAttributes;

class CtextReport : public CdrawnRect {
public:
  using CdrawnRect::Draw;

  CtextReport() = default;
  CtextReport(const CtextReport&) = delete;
  CtextReport& operator=(const CtextReport&) = delete;
  // Clear, then RemoveScrollbar.
  ~CtextReport() override;

  // Replaces the widths (characters) by a copy of n entries.
  void SetColumns(int n, const short* widths);
  // Deletes the heading rows and makes n empty slots.
  void SetHeadingRows(int n);
  // Heading row i, of the column count; ignored unless i < the slot count.
  void AddHeading(int i, const wchar_t* const* cells);
  // Appends a body row of the column count (see Crow for data and flags).
  void AddRow(const wchar_t* const* cells, void* data, const short* flags);
  // Deletes every row, heading and width; the next drawing lays out anew.
  void Clear();

  void SetColumnGap(double characters) { m_dColumnGap = characters; }
  // The window that the scroll bar becomes a child of (not owned) and the
  // bar's control id.
  void SetScrollWindow(CWnd* window, int id);
  void FixedWidthColumns(int fixed) { m_nFixedWidthColumns = fixed; }
  void SetLineBetweenCols(bool on) { m_bLineBetweenCols = on; }
  void SetCenterHeadings(bool on) { m_bCenterHeadings = on; }
  // Non-zero: no row or heading text is written and no row regions are
  // registered; frame and scroll bar stay.
  virtual void SuppressPrint(int suppress) { m_nSuppressPrint = suppress; }
  void SetCursorInput(CcursorInput* input) { m_pCursorInput = input; }
  // The font is not owned; it must be selected in the context when drawing.
  void SetFontAttributes(CfontAttributes* font) { m_pFont = font; }

  CScrollBar* GetScrollbar() const { return m_pScrollBar; }
  bool LineBetweenCols() const { return m_bLineBetweenCols; }
  bool CenterHeadings() const { return m_bCenterHeadings; }
  // Index of the first line shown, in lines from the top of the body.
  int GetPos() const { return m_nPos; }
  // Width of a column in characters; 0 outside the columns.
  int GetWidth(int column) const;

  // Moves of the first line shown; each returns 1 when the view moved.
  int PosStart();
  int PosNextLine();
  int PosPrevLine();
  int PosNextPage();
  int PosPrevPage();
  int PosAtLine(int line);

  // A scroll event of the report's own bar (codes below 9); 1 when the view
  // moved.  *out (when given) is 1 when the columns are not fixed-width.
  int VScroll(UINT code, UINT pos, CScrollBar* bar, int* out);
  void RemoveScrollbar();
  // Removes the cursor regions over the report's rectangle.
  void ClearCursorInput();

  // The table as one text: heading rows, an empty line, then the body rows;
  // cells end with a tab, rows with CR LF.  The caller frees it (delete[]).
  void GetReportAsString(wchar_t*& text) const;

  void Draw(CDC* dc) override;

private:
  // Metrics of one drawing on one context.
  struct Layout;

  void Measure(CDC* dc, Layout& layout) const;
  // Draws the heading rows from the top; returns the y below them.
  int DrawHeadings(CDC* dc, Layout& layout);
  // Sums the rows' lines, laying them out in the body when the rectangle
  // changed since the last drawing.
  void CountLines(CDC* dc, Layout& layout);
  // Makes, updates or removes the scroll bar and frames the body.
  void UpdateScrollBar(CDC* dc, const Layout& layout);
  void DrawRows(CDC* dc, Layout& layout);
  // Position of the top row's first line, counted from the body's top.
  int PositionOfTopRow();

  std::vector<std::unique_ptr<Crow>> m_Rows;         // body rows in order
  int m_nTopRow = 0;                                  // first row shown
  int m_nPos = 0;                                     // first line shown
  std::vector<std::unique_ptr<Crow>> m_HeadingRows;  // slots; may be empty
  double m_dLineGap = 0.2;                            // lines below the headings
  double m_dColumnGap = 0.5;                          // characters
  std::vector<short> m_ColumnWidths;                  // characters
  int m_nLineCount = 0;
  int m_nLinesPerPage = 0;
  CcursorInput* m_pCursorInput = nullptr;  // not owned
  RECT m_ScrollBarRect{0, 0, 0, 0};
  RECT m_LastRect{0, 0, 0, 0};
  CScrollBar* m_pScrollBar = nullptr;      // owned
  CWnd* m_pScrollWindow = nullptr;         // not owned
  int m_nScrollBarId = 0;
  int m_nFixedWidthColumns = 1;
  int m_nSuppressPrint = 0;
  CfontAttributes* m_pFont = nullptr;  // not owned
  bool m_bLineBetweenCols = false;
  bool m_bCenterHeadings = false;
};
