// A list-view control in report view: columns, rows of cells with check
// boxes, states and item data (kept with the control window), and hit
// testing on a fixed row geometry.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/afx/ListViewRows.h"
#include "platform/win32/CommonControls.h"

class CListCtrl : public CWnd {
public:
  CListCtrl() = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // LVS_EX_ bits; LVS_EX_CHECKBOXES gives every row a check box.
  DWORD SetExtendedStyle(DWORD dwNewStyle);
  DWORD GetExtendedStyle() const;

  int InsertColumn(int nCol, LPCTSTR heading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
  BOOL DeleteColumn(int nCol);
  int GetColumnWidth(int nCol) const;
  BOOL SetColumnWidth(int nCol, int cx);

  int GetItemCount() const { return Rows().GetItemCount(); }
  int InsertItem(int nItem, LPCTSTR text);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  BOOL SetItemText(int nItem, int nSubItem, LPCTSTR text);
  CString GetItemText(int nItem, int nSubItem) const { return Rows().GetItemText(nItem, nSubItem); }
  BOOL SetItemData(int nItem, DWORD_PTR data);
  DWORD_PTR GetItemData(int nItem) const { return Rows().GetItemData(nItem); }
  BOOL SetCheck(int nItem, BOOL bCheck = TRUE);
  BOOL GetCheck(int nItem) const { return Rows().GetCheck(nItem); }
  // nItem -1: every row.
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  UINT GetItemState(int nItem, UINT nMask) const { return Rows().GetItemState(nItem, nMask); }
  int GetNextItem(int nItem, int nFlags) const { return Rows().GetNextItem(nItem, static_cast<UINT>(nFlags)); }
  UINT GetSelectedCount() const { return static_cast<UINT>(Rows().GetSelectedCount()); }

  BOOL EnsureVisible(int nItem, BOOL bPartialOK);
  BOOL RedrawItems(int nFirst, int nLast);
  BOOL Update(int nItem);
  BOOL GetItemRect(int nItem, LPRECT rect, UINT nCode) const;

  // The row at a client point (pInfo->pt) with LVHT_ flags; -1 for none.
  int HitTest(LVHITTESTINFO* pInfo) const;
  int HitTest(CPoint pt, UINT* pFlags = nullptr) const;

  // The rows and columns (empty without a window).
  const ListViewRows& Rows() const;

private:
  ListViewRows* MutableRows();
  int ClientWidth() const;
};
