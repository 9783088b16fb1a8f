#include "platform/afx/CEdit.h"

#include <algorithm>

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Edit", L"", style, rect, parent, id);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  const int length = GetWindowTextLength();
  if (nStartChar < 0) {  // -1 removes the selection
    m_nSelStart = m_nSelEnd = std::clamp(m_nSelEnd, 0, length);
    return;
  }
  if (nEndChar < 0) nEndChar = length;
  m_nSelStart = std::clamp(std::min(nStartChar, nEndChar), 0, length);
  m_nSelEnd = std::clamp(std::max(nStartChar, nEndChar), 0, length);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  const int length = GetWindowTextLength();
  nStartChar = std::min(m_nSelStart, length);
  nEndChar = std::min(m_nSelEnd, length);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
  CString current;
  GetWindowText(current);
  int start = 0, end = 0;
  GetSel(start, end);
  const CString inserted(text ? text : L"");
  SetWindowText(current.Left(start) + inserted + current.Mid(end));
  m_nSelStart = m_nSelEnd = start + inserted.GetLength();
  m_bModified = TRUE;
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
  return ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
}

int CEdit::GetLineCount() const {
  CString text;
  GetWindowText(text);
  int lines = 1;
  for (int i = 0; i + 1 < text.GetLength(); ++i)
    if (text[i] == L'\r' && text[i + 1] == L'\n') ++lines;
  return lines;
}

void CEdit::TakeControlState(const CEdit& from) {
  m_nLimit = from.m_nLimit;
  m_nSelStart = from.m_nSelStart;
  m_nSelEnd = from.m_nSelEnd;
  m_bModified = from.m_bModified;
}
