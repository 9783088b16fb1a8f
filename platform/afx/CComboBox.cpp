/*
 * Wraps a combo box whose list, selection and edit limit live in a record attached to the control
 * window. Reads go through Items, which substitutes an empty list when there is no window, while
 * changes go through List, which returns null then and makes the callers answer CB_ERR. Text shown
 * in the box is set separately, through the platform's default window procedure.
 */
#include "platform/afx/CComboBox.h"

#include "platform/afx/ControlClasses.h"

using ControlClasses::ComboOf;

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  ControlClasses::Register();
  return CWnd::Create(L"ComboBox", L"", style, rect, parent, id);
}

const ComboBoxList& CComboBox::Items() const {
  // Shared by all combo boxes without a window; being const, it stays empty.
  static const ComboBoxList empty;
  const auto* c = ComboOf(m_hWnd);
  return c ? c->list : empty;
}

ComboBoxList* CComboBox::List() {
  auto* c = ComboOf(m_hWnd);
  return c ? &c->list : nullptr;
}

// The type bits form a number, so they are masked and compared as a whole.
bool CComboBox::HasEdit() const { return (GetStyle() & CBS_TYPEMASK) != CBS_DROPDOWNLIST; }

int CComboBox::GetCount() const { return Items().GetCount(); }

int CComboBox::GetCurSel() const { return Items().GetCurSel(); }

int CComboBox::SetCurSel(int nSelect) {
  ComboBoxList* list = List();
  if (!list) return CB_ERR;
  const bool ok = list->SetCurSel(nSelect);
  // The text follows whatever is selected after the call, not nSelect, and becomes empty when
  // nothing is selected.
  const ComboBoxList::Item* item = list->At(list->GetCurSel());
  // The platform's text handling, past the drop-down list's own.
  ::DefWindowProc(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(item ? item->text.GetString() : L""));
  // Clearing with -1 returns CB_ERR even though it worked, so callers cannot take that result as a
  // failure.
  return ok && nSelect >= 0 ? nSelect : CB_ERR;
}

int CComboBox::AddString(LPCTSTR text) {
  ComboBoxList* list = List();
  // Null text is added as an empty string.
  return list ? list->Add(text ? text : L"") : CB_ERR;
}

int CComboBox::InsertString(int nIndex, LPCTSTR text) {
  ComboBoxList* list = List();
  return list ? list->Insert(nIndex, text ? text : L"") : CB_ERR;
}

int CComboBox::DeleteString(UINT nIndex) {
  ComboBoxList* list = List();
  return list ? list->Delete(static_cast<int>(nIndex)) : CB_ERR;
}

void CComboBox::ResetContent() {
  ComboBoxList* list = List();
  if (!list) return;
  list->Reset();
  // A drop-down list shows its selected string, which is now gone; a box with an edit field keeps
  // what was typed.
  if (!HasEdit()) ::DefWindowProc(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
}

int CComboBox::FindString(int nStartAfter, LPCTSTR text) const {
  return Items().FindPrefix(nStartAfter, text ? text : L"");
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR text) const {
  return Items().FindExact(nIndexStart, text ? text : L"");
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR text) {
  const int index = FindString(nStartAfter, text);
  // Returns before SetCurSel when nothing matches, since passing -1 on would clear the selection.
  return index < 0 ? CB_ERR : SetCurSel(index);
}

void CComboBox::GetLBText(int nIndex, CString& text) const {
  const ComboBoxList::Item* item = Items().At(nIndex);
  // A missing index empties text, which looks the same as an empty item; GetLBTextLen tells them
  // apart with CB_ERR.
  text = item ? item->text : CString();
}

int CComboBox::GetLBTextLen(int nIndex) const {
  const ComboBoxList::Item* item = Items().At(nIndex);
  return item ? item->text.GetLength() : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  const ComboBoxList::Item* item = Items().At(nIndex);
  // The error value is -1 cast to DWORD_PTR, so an item that stores that very value cannot be told
  // from a missing one.
  return item ? item->data : static_cast<DWORD_PTR>(CB_ERR);
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR data) {
  ComboBoxList* list = List();
  return list && list->SetData(nIndex, data) ? CB_OKAY : CB_ERR;
}

BOOL CComboBox::LimitText(int nMaxChars) {
  auto* c = ComboOf(m_hWnd);
  if (!c || !HasEdit()) return FALSE;
  // Zero and negative limits are both stored as 0, which is also what GetEditLimit returns without
  // a window.
  c->editLimit = nMaxChars > 0 ? nMaxChars : 0;
  return TRUE;
}

int CComboBox::GetEditLimit() const {
  const auto* c = ComboOf(m_hWnd);
  return c ? c->editLimit : 0;
}
