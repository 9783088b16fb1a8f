/*
 * Drives an edit control through two stores: the window text, and the limit, selection and
 * modified flag in the record that EditOf finds for the window handle. Without that record the
 * limit, selection and flag setters change nothing and the getters answer defaults. Stored
 * selection offsets can outlast a shorter text, so GetSel cuts them to the current length.
 */
#include "platform/afx/CEdit.h"

#include <algorithm>

#include "platform/afx/ControlClasses.h"

using ControlClasses::EditOf;

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  ControlClasses::Register();
  return CWnd::Create(L"Edit", L"", style, rect, parent, id);
}

void CEdit::SetLimitText(UINT nMax) {
  if (auto* e = EditOf(m_hWnd)) e->limit = nMax ? nMax : ControlClasses::Edit::kDefaultLimit;
}

UINT CEdit::GetLimitText() const {
  const auto* e = EditOf(m_hWnd);
  return e ? e->limit : ControlClasses::Edit::kDefaultLimit;
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  auto* e = EditOf(m_hWnd);
  if (!e) return;
  const int length = GetWindowTextLength();
  if (nStartChar < 0) {
    // A negative start collapses the selection onto its end: 2 to 5 becomes 5 to 5.
    e->selStart = e->selEnd = std::clamp(e->selEnd, 0, length);
    return;
  }
  if (nEndChar < 0) nEndChar = length;
  // Ends given in reverse are put in order and cut to the text: 7 and 2 in a text of 5 characters
  // give 2 to 5.
  e->selStart = std::clamp(std::min(nStartChar, nEndChar), 0, length);
  e->selEnd = std::clamp(std::max(nStartChar, nEndChar), 0, length);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  const auto* e = EditOf(m_hWnd);
  const int length = GetWindowTextLength();
  nStartChar = e ? std::min(e->selStart, length) : 0;
  nEndChar = e ? std::min(e->selEnd, length) : 0;
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
  CString current;
  GetWindowText(current);
  int start = 0, end = 0;
  GetSel(start, end);
  const CString inserted(text ? text : L"");
  // An empty selection makes this a plain insertion, because start equals end.
  SetWindowText(current.Left(start) + inserted + current.Mid(end));
  if (auto* e = EditOf(m_hWnd)) {
    e->selStart = e->selEnd = start + inserted.GetLength();
    e->modified = TRUE;
  }
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  return ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
}

int CEdit::GetLineCount() const {
  CString text;
  GetWindowText(text);
  int lines = 1;
  // Counts CR LF pairs only, so empty text is one line.
  for (int i = 0; i + 1 < text.GetLength(); ++i)
    if (text[i] == L'\r' && text[i + 1] == L'\n') ++lines;
  return lines;
}

BOOL CEdit::GetModify() const {
  const auto* e = EditOf(m_hWnd);
  return e && e->modified;
}

void CEdit::SetModify(BOOL bModified) {
  if (auto* e = EditOf(m_hWnd)) e->modified = bModified;
}
