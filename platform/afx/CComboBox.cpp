#include "platform/afx/CComboBox.h"

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create(L"ComboBox", L"", style, rect, parent, id)) return FALSE;
  ApplyStyle();
  return TRUE;
}

void CComboBox::ApplyStyle() {
  const DWORD style = GetStyle();
  m_list.SetSorted(style & CBS_SORT);
  m_list.SetCase(style & CBS_LOWERCASE, style & CBS_UPPERCASE);
}

bool CComboBox::HasEdit() const { return (GetStyle() & CBS_TYPEMASK) != CBS_DROPDOWNLIST; }

int CComboBox::SetCurSel(int nSelect) {
  const bool ok = m_list.SetCurSel(nSelect);
  const ComboBoxList::Item* item = m_list.At(m_list.GetCurSel());
  SetWindowText(item ? item->text.GetString() : L"");
  return ok && nSelect >= 0 ? nSelect : CB_ERR;
}

int CComboBox::AddString(LPCTSTR text) {
  ApplyStyle();
  return m_list.Add(text ? text : L"");
}

int CComboBox::InsertString(int nIndex, LPCTSTR text) {
  ApplyStyle();
  return m_list.Insert(nIndex, text ? text : L"");
}

int CComboBox::DeleteString(UINT nIndex) { return m_list.Delete(static_cast<int>(nIndex)); }

void CComboBox::ResetContent() {
  m_list.Reset();
  if (!HasEdit()) SetWindowText(L"");
}

int CComboBox::FindString(int nStartAfter, LPCTSTR text) const {
  return m_list.FindPrefix(nStartAfter, text ? text : L"");
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR text) const {
  return m_list.FindExact(nIndexStart, text ? text : L"");
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR text) {
  const int index = FindString(nStartAfter, text);
  if (index < 0) return CB_ERR;
  return SetCurSel(index);
}

void CComboBox::GetLBText(int nIndex, CString& text) const {
  const ComboBoxList::Item* item = m_list.At(nIndex);
  text = item ? item->text : CString();
}

int CComboBox::GetLBTextLen(int nIndex) const {
  const ComboBoxList::Item* item = m_list.At(nIndex);
  return item ? item->text.GetLength() : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  const ComboBoxList::Item* item = m_list.At(nIndex);
  return item ? item->data : static_cast<DWORD_PTR>(CB_ERR);
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR data) { return m_list.SetData(nIndex, data) ? CB_OKAY : CB_ERR; }

BOOL CComboBox::LimitText(int nMaxChars) {
  if (!HasEdit()) return FALSE;
  m_nEditLimit = nMaxChars > 0 ? nMaxChars : 0;
  return TRUE;
}

void CComboBox::TakeControlState(const CComboBox& from) {
  m_list = from.m_list;
  m_nEditLimit = from.m_nEditLimit;
}
