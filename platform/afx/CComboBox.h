// A combo box: a list of strings with item data and a selection, and (unless
// it is a drop-down list) an edit field whose text is the window text.  The
// list lives with the control window.  Results follow the control: an
// index, or CB_ERR (-1).
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/afx/ComboBoxList.h"
#include "platform/win32/CommonControls.h"
#include "platform/win32/ControlStyles.h"

class CComboBox : public CWnd {
public:
  CComboBox() = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int GetCount() const;
  int GetCurSel() const;
  // Selects the string (-1 clears) and shows it in the edit field.
  int SetCurSel(int nSelect);

  // Sorted boxes (CBS_SORT) insert in case-insensitive order.
  int AddString(LPCTSTR text);
  int InsertString(int nIndex, LPCTSTR text);
  int DeleteString(UINT nIndex);
  void ResetContent();

  // Case-insensitive prefix and whole-string searches after the index.
  int FindString(int nStartAfter, LPCTSTR text) const;
  int FindStringExact(int nIndexStart, LPCTSTR text) const;
  // Selects the first string beginning with text; the selection stays as it
  // was when none does.
  int SelectString(int nStartAfter, LPCTSTR text);

  void GetLBText(int nIndex, CString& text) const;
  int GetLBTextLen(int nIndex) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int SetItemData(int nIndex, DWORD_PTR data);

  BOOL LimitText(int nMaxChars);
  int GetEditLimit() const;
  // Drop-down lists have no edit field.
  bool HasEdit() const;

  // The strings, for reading them all at once (empty without a window).
  const ComboBoxList& Items() const;

private:
  ComboBoxList* List();
};
