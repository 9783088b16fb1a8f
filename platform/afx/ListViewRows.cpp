/*
 * Keeps a report list's columns and rows in two vectors addressed by index. A row's texts may be
 * shorter than the column list: cells are added when first written and read as empty until then,
 * so column changes touch just the rows that reach that far. The per-row getters and setters take
 * their range check from RowAt, and HitTest relies on the same fixed heights as RowRect.
 */
#include "platform/afx/ListViewRows.h"

int ListViewRows::InsertColumn(int index, const Column& column) {
  if (index < 0) return -1;
  if (index > GetColumnCount()) index = GetColumnCount();
  m_columns.insert(m_columns.begin() + index, column);
  // With index 1, a row of three texts grows to four, while a row holding just its first text
  // stays as it is, since the new cell already reads as empty there.
  for (auto& row : m_rows)
    if (static_cast<int>(row.texts.size()) > index) row.texts.insert(row.texts.begin() + index, CString());
  return index;
}

bool ListViewRows::DeleteColumn(int index) {
  if (index < 0 || index >= GetColumnCount()) return false;
  m_columns.erase(m_columns.begin() + index);
  for (auto& row : m_rows)
    if (static_cast<int>(row.texts.size()) > index) row.texts.erase(row.texts.begin() + index);
  return true;
}

// The pointer leads into the vector, so inserting or deleting a column can invalidate it.
const ListViewRows::Column* ListViewRows::ColumnAt(int index) const {
  if (index < 0 || index >= GetColumnCount()) return nullptr;
  return &m_columns[static_cast<size_t>(index)];
}

bool ListViewRows::SetColumnWidth(int index, int width) {
  if (index < 0 || index >= GetColumnCount()) return false;
  m_columns[static_cast<size_t>(index)].width = width;
  return true;
}

int ListViewRows::InsertItem(int index, const CString& text) {
  if (index < 0) return -1;
  if (index > GetItemCount()) index = GetItemCount();
  Row row;
  row.texts.push_back(text);
  m_rows.insert(m_rows.begin() + index, std::move(row));
  return index;
}

bool ListViewRows::DeleteItem(int index) {
  if (!RowAt(index)) return false;
  m_rows.erase(m_rows.begin() + index);
  return true;
}

void ListViewRows::DeleteAllItems() { m_rows.clear(); }

ListViewRows::Row* ListViewRows::RowAt(int item) {
  if (item < 0 || item >= GetItemCount()) return nullptr;
  return &m_rows[static_cast<size_t>(item)];
}

const ListViewRows::Row* ListViewRows::RowAt(int item) const {
  if (item < 0 || item >= GetItemCount()) return nullptr;
  return &m_rows[static_cast<size_t>(item)];
}

bool ListViewRows::SetItemText(int item, int subItem, const CString& text) {
  Row* row = RowAt(item);
  // Subitem 0 is accepted even when there are no columns, because InsertItem stores a row's first
  // text without one.
  if (!row || subItem < 0 || (subItem > 0 && subItem >= GetColumnCount())) return false;
  // Writing subitem 3 of a one-text row grows it to four texts, with 1 and 2 left empty.
  if (static_cast<int>(row->texts.size()) <= subItem) row->texts.resize(static_cast<size_t>(subItem) + 1);
  row->texts[static_cast<size_t>(subItem)] = text;
  return true;
}

CString ListViewRows::GetItemText(int item, int subItem) const {
  const Row* row = RowAt(item);
  if (!row || subItem < 0 || subItem >= static_cast<int>(row->texts.size())) return CString();
  return row->texts[static_cast<size_t>(subItem)];
}

bool ListViewRows::SetItemData(int item, DWORD_PTR data) {
  Row* row = RowAt(item);
  if (!row) return false;
  row->data = data;
  return true;
}

DWORD_PTR ListViewRows::GetItemData(int item) const {
  const Row* row = RowAt(item);
  return row ? row->data : 0;
}

bool ListViewRows::SetCheck(int item, bool checked) {
  Row* row = RowAt(item);
  if (!row) return false;
  row->checked = checked;
  return true;
}

bool ListViewRows::GetCheck(int item) const {
  const Row* row = RowAt(item);
  return row && row->checked;
}

bool ListViewRows::SetItemState(int item, UINT state, UINT mask) {
  Row* row = RowAt(item);
  if (!row) return false;
  // The target row loses the bit here too and gets it back from the merge below.
  if (m_singleSel && (mask & LVIS_SELECTED) && (state & LVIS_SELECTED))
    for (auto& other : m_rows) other.state &= ~LVIS_SELECTED;
  // Focus is exclusive in multiple-selection lists as well.
  if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
    for (auto& other : m_rows) other.state &= ~LVIS_FOCUSED;
  // Bits outside the mask survive: a row state of 3 with state 0 and mask 2 becomes 1.
  row->state = (row->state & ~mask) | (state & mask);
  return true;
}

UINT ListViewRows::GetItemState(int item, UINT mask) const {
  const Row* row = RowAt(item);
  return row ? row->state & mask : 0;
}

int ListViewRows::GetNextItem(int start, UINT flags) const {
  const UINT wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED);
  UINT stateBits = 0;
  if (wanted & LVNI_SELECTED) stateBits |= LVIS_SELECTED;
  if (wanted & LVNI_FOCUSED) stateBits |= LVIS_FOCUSED;
  // The start row itself is skipped. With neither flag given, stateBits is 0 and the next row
  // matches whatever its state.
  for (int i = start < 0 ? 0 : start + 1; i < GetItemCount(); ++i)
    if ((m_rows[static_cast<size_t>(i)].state & stateBits) == stateBits) return i;
  return -1;
}

int ListViewRows::GetSelectedCount() const {
  int n = 0;
  for (const auto& row : m_rows) n += (row.state & LVIS_SELECTED) ? 1 : 0;
  return n;
}

// Item 2 spans 52 to 68; the index is not checked against the row count.
CRect ListViewRows::RowRect(int item, int width) const {
  const int top = kHeaderHeight + item * kRowHeight;
  return CRect(0, top, width, top + kRowHeight);
}

int ListViewRows::HitTest(LVHITTESTINFO& info, int width) const {
  info.iItem = -1;
  info.iSubItem = 0;
  info.flags = LVHT_NOWHERE;
  const POINT p = info.pt;
  // The header must be ruled out before the division, which truncates toward zero: y 19 would give
  // -1 / 16 = 0 and pass for row 0.
  if (p.x < 0 || p.x >= width || p.y < kHeaderHeight) return -1;
  const int item = (p.y - kHeaderHeight) / kRowHeight;
  if (item >= GetItemCount()) return -1;
  info.iItem = item;
  info.flags = (m_checkBoxes && p.x < kCheckBoxWidth) ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
  // left is the running right edge: with widths 100 and 50, x 120 falls in column 1. Past the last
  // column iSubItem stays 0, though the row still counts as hit.
  int left = 0;
  for (int c = 0; c < GetColumnCount(); ++c) {
    left += m_columns[static_cast<size_t>(c)].width;
    if (p.x < left) {
      info.iSubItem = c;
      break;
    }
  }
  return item;
}
