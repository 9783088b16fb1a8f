// A combo box: a list of strings with item data and a selection, and (unless
// it is a drop-down list) an edit field, whose text is the window text.
// Return values follow the control: an index, or CB_ERR (-1).
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/afx/ComboBoxList.h"
#include "platform/win32/CommonControls.h"
#include "platform/win32/ControlStyles.h"

class CComboBox : public CWnd {
public:
  CComboBox() = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int GetCount() const { return m_list.GetCount(); }
  int GetCurSel() const { return m_list.GetCurSel(); }
  // Selects the string (-1 clears) and shows it in the edit field.
  int SetCurSel(int nSelect);

  // Sorted boxes (CBS_SORT) insert in case-insensitive order.
  int AddString(LPCTSTR text);
  int InsertString(int nIndex, LPCTSTR text);
  int DeleteString(UINT nIndex);
  void ResetContent();

  // Case-insensitive prefix and whole-string searches after nStartAfter.
  int FindString(int nStartAfter, LPCTSTR text) const;
  int FindStringExact(int nIndexStart, LPCTSTR text) const;
  // Selects the first string beginning with text; the selection is kept
  // when none does.
  int SelectString(int nStartAfter, LPCTSTR text);

  void GetLBText(int nIndex, CString& text) const;
  int GetLBTextLen(int nIndex) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR data);

  BOOL LimitText(int nMaxChars);
  int GetEditLimit() const { return m_nEditLimit; }
  // Drop-down lists have no edit field.
  bool HasEdit() const;

  const ComboBoxList& Items() const { return m_list; }
  void TakeControlState(const CComboBox& from);

private:
  void ApplyStyle();

  ComboBoxList m_list;
  int m_nEditLimit = 0;  // 0: no limit
};
