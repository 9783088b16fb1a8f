// The content of a report-view list control: columns, rows with their cell
// texts, check marks, states and item data, and the fixed geometry that hit
// testing uses.  CListCtrl keeps one; it needs no window.
#pragma once

#include <vector>

#include "platform/afx/CRect.h"
#include "platform/afx/CString.h"
#include "platform/win32/CommonControls.h"

class ListViewRows {
public:
  // The fixed geometry, in client pixels: a header row, rows of one height,
  // the check box at the left of each row.
  static constexpr int kHeaderHeight = 20;
  static constexpr int kRowHeight = 16;
  static constexpr int kCheckBoxWidth = 16;

  struct Column {
    CString heading;
    int format = LVCFMT_LEFT;
    int width = 0;
  };

  void SetSingleSelection(bool single) { m_singleSel = single; }
  void SetCheckBoxes(bool on) { m_checkBoxes = on; }
  bool HasCheckBoxes() const { return m_checkBoxes; }

  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  // The new column's index (at the end when index is beyond it), or -1.
  int InsertColumn(int index, const Column& column);
  bool DeleteColumn(int index);
  const Column* ColumnAt(int index) const;
  bool SetColumnWidth(int index, int width);

  int GetItemCount() const { return static_cast<int>(m_rows.size()); }
  // The new row's index (at the end when index is beyond it), or -1.
  int InsertItem(int index, const CString& text);
  bool DeleteItem(int index);
  void DeleteAllItems();

  bool SetItemText(int item, int subItem, const CString& text);
  CString GetItemText(int item, int subItem) const;
  bool SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  bool SetCheck(int item, bool checked);
  bool GetCheck(int item) const;
  // Sets the masked state bits; selecting a row of a single-selection list
  // deselects the others.
  bool SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  // The next row after start (-1: from the top) with all the given LVNI_ flags.
  int GetNextItem(int start, UINT flags) const;
  int GetSelectedCount() const;

  // The row rectangle in client coordinates, for a list `width` pixels wide.
  CRect RowRect(int item, int width) const;
  // Hit test at a client point of a list `width` pixels wide.
  int HitTest(LVHITTESTINFO& info, int width) const;

private:
  struct Row {
    std::vector<CString> texts;  // one per column at least for column 0
    DWORD_PTR data = 0;
    UINT state = 0;
    bool checked = false;
  };
  Row* RowAt(int item);
  const Row* RowAt(int item) const;

  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
  bool m_singleSel = false;
  bool m_checkBoxes = false;
};
