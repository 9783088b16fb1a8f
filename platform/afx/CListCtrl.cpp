/*
 * Forwards list operations to a ListViewRows that lives with the control window, not in this
 * object. Each access looks the rows up again through m_hWnd: readers go through Rows, which falls
 * back to an empty set, while changes go through MutableRows and report failure when it gives
 * null. Item changes that show on screen invalidate the window after the rows accept them.
 */
#include "platform/afx/CListCtrl.h"

#include "platform/afx/ControlClasses.h"

using ControlClasses::ListViewOf;

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  ControlClasses::Register();
  return CWnd::Create(L"SysListView32", L"", style, rect, parent, id);
}

const ListViewRows& CListCtrl::Rows() const {
  // Shared by every control without a window, so the returned reference stays valid and getters
  // need no null check.
  static const ListViewRows empty;
  const auto* v = ListViewOf(m_hWnd);
  return v ? v->rows : empty;
}

ListViewRows* CListCtrl::MutableRows() {
  auto* v = ListViewOf(m_hWnd);
  return v ? &v->rows : nullptr;
}

// Replaces the whole set of bits rather than merging, so a caller adding one must combine it with
// GetExtendedStyle first.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
  auto* v = ListViewOf(m_hWnd);
  if (!v) return 0;
  const DWORD old = v->exStyle;
  v->exStyle = dwNewStyle;
  v->rows.SetCheckBoxes(dwNewStyle & LVS_EX_CHECKBOXES);
  Invalidate();
  return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
  const auto* v = ListViewOf(m_hWnd);
  return v ? v->exStyle : 0;
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR heading, int nFormat, int nWidth, int) {
  ListViewRows* rows = MutableRows();
  // The default width of -1, like any negative one, is stored as 0.
  return rows ? rows->InsertColumn(nCol, {heading ? heading : L"", nFormat, nWidth < 0 ? 0 : nWidth}) : -1;
}

BOOL CListCtrl::DeleteColumn(int nCol) {
  ListViewRows* rows = MutableRows();
  return rows && rows->DeleteColumn(nCol);
}

int CListCtrl::GetColumnWidth(int nCol) const {
  const ListViewRows::Column* c = Rows().ColumnAt(nCol);
  return c ? c->width : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
  ListViewRows* rows = MutableRows();
  return rows && rows->SetColumnWidth(nCol, cx);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR text) {
  ListViewRows* rows = MutableRows();
  const int index = rows ? rows->InsertItem(nItem, text ? text : L"") : -1;
  if (index >= 0) Invalidate();
  return index;
}

BOOL CListCtrl::DeleteItem(int nItem) {
  ListViewRows* rows = MutableRows();
  if (!rows || !rows->DeleteItem(nItem)) return FALSE;
  Invalidate();
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  ListViewRows* rows = MutableRows();
  if (!rows) return FALSE;
  rows->DeleteAllItems();
  Invalidate();
  return TRUE;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR text) {
  ListViewRows* rows = MutableRows();
  if (!rows || !rows->SetItemText(nItem, nSubItem, text ? text : L"")) return FALSE;
  Invalidate(FALSE);
  return TRUE;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR data) {
  ListViewRows* rows = MutableRows();
  return rows && rows->SetItemData(nItem, data);
}

BOOL CListCtrl::SetCheck(int nItem, BOOL bCheck) {
  ListViewRows* rows = MutableRows();
  if (!rows || !rows->SetCheck(nItem, bCheck)) return FALSE;
  Invalidate(FALSE);
  return TRUE;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  ListViewRows* rows = MutableRows();
  if (!rows) return FALSE;
  // For -1 the results for single rows are ignored, so the call succeeds even on an empty list; a
  // single bad index fails without repainting.
  if (nItem == -1) {
    for (int i = 0; i < rows->GetItemCount(); ++i) rows->SetItemState(i, nState, nMask);
  } else if (!rows->SetItemState(nItem, nState, nMask)) {
    return FALSE;
  }
  Invalidate(FALSE);
  return TRUE;
}

// Only checks that the row exists; nothing is scrolled.
BOOL CListCtrl::EnsureVisible(int nItem, BOOL) { return nItem >= 0 && nItem < GetItemCount(); }

// The range is checked for order only, and then the whole client area is invalidated.
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
  if (nFirst > nLast) return FALSE;
  Invalidate(FALSE);
  return TRUE;
}

BOOL CListCtrl::Update(int nItem) { return RedrawItems(nItem, nItem); }

int CListCtrl::ClientWidth() const {
  CRect client;
  GetClientRect(&client);
  return client.Width();
}

// The last parameter is ignored, so every code yields the same rectangle.
BOOL CListCtrl::GetItemRect(int nItem, LPRECT rect, UINT) const {
  if (!rect || nItem < 0 || nItem >= GetItemCount()) return FALSE;
  *rect = Rows().RowRect(nItem, ClientWidth());
  return TRUE;
}

int CListCtrl::HitTest(LVHITTESTINFO* pInfo) const {
  if (!pInfo) return -1;
  return Rows().HitTest(*pInfo, ClientWidth());
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  LVHITTESTINFO info{pt, 0, -1, 0};
  // The item starts as -1 and the flags as 0; the row hit test works on this local struct, from
  // which the flags are then copied out.
  const int item = HitTest(&info);
  if (pFlags) *pFlags = info.flags;
  return item;
}
