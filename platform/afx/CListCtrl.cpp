#include "platform/afx/CListCtrl.h"

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create(L"SysListView32", L"", style, rect, parent, id)) return FALSE;
  m_rows.SetSingleSelection(style & LVS_SINGLESEL);
  return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
  const DWORD old = m_dwExStyle;
  m_dwExStyle = dwNewStyle;
  m_rows.SetCheckBoxes(dwNewStyle & LVS_EX_CHECKBOXES);
  Invalidate();
  return old;
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR heading, int nFormat, int nWidth, int) {
  return m_rows.InsertColumn(nCol, {heading ? heading : L"", nFormat, nWidth < 0 ? 0 : nWidth});
}

BOOL CListCtrl::DeleteColumn(int nCol) { return m_rows.DeleteColumn(nCol); }

int CListCtrl::GetColumnWidth(int nCol) const {
  const ListViewRows::Column* c = m_rows.ColumnAt(nCol);
  return c ? c->width : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) { return m_rows.SetColumnWidth(nCol, cx); }

int CListCtrl::InsertItem(int nItem, LPCTSTR text) {
  const int index = m_rows.InsertItem(nItem, text ? text : L"");
  if (index >= 0) Invalidate();
  return index;
}

BOOL CListCtrl::DeleteItem(int nItem) {
  if (!m_rows.DeleteItem(nItem)) return FALSE;
  Invalidate();
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  m_rows.DeleteAllItems();
  Invalidate();
  return TRUE;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR text) {
  if (!m_rows.SetItemText(nItem, nSubItem, text ? text : L"")) return FALSE;
  Invalidate(FALSE);
  return TRUE;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR data) { return m_rows.SetItemData(nItem, data); }

BOOL CListCtrl::SetCheck(int nItem, BOOL bCheck) {
  if (!m_rows.SetCheck(nItem, bCheck)) return FALSE;
  Invalidate(FALSE);
  return TRUE;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  if (nItem == -1) {  // every row
    for (int i = 0; i < GetItemCount(); ++i) m_rows.SetItemState(i, nState, nMask);
    return TRUE;
  }
  if (!m_rows.SetItemState(nItem, nState, nMask)) return FALSE;
  Invalidate(FALSE);
  return TRUE;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL) { return nItem >= 0 && nItem < GetItemCount(); }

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

BOOL CListCtrl::GetItemRect(int nItem, LPRECT rect, UINT) const {
  if (!rect || nItem < 0 || nItem >= GetItemCount()) return FALSE;
  *rect = m_rows.RowRect(nItem, ClientWidth());
  return TRUE;
}

int CListCtrl::HitTest(LVHITTESTINFO* pInfo) const {
  if (!pInfo) return -1;
  return m_rows.HitTest(*pInfo, ClientWidth());
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  LVHITTESTINFO info{pt, 0, -1, 0};
  const int item = HitTest(&info);
  if (pFlags) *pFlags = info.flags;
  return item;
}

void CListCtrl::TakeControlState(const CListCtrl& from) {
  m_rows = from.m_rows;
  m_dwExStyle = from.m_dwExStyle;
}
