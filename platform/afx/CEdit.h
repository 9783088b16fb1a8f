// An edit control: its text is the window text; it also keeps a text limit,
// a selection and a modified flag.  Multi-line edits hold lines ended by CR LF.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/ControlStyles.h"

class CEdit : public CWnd {
public:
  // The limit an edit starts with, in characters.
  static constexpr UINT kDefaultLimit = 30000;

  CEdit() = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // The most characters the user can type; 0 restores the default.
  void SetLimitText(UINT nMax) { m_nLimit = nMax ? nMax : kDefaultLimit; }
  void LimitText(int nChars = 0) { SetLimitText(nChars > 0 ? static_cast<UINT>(nChars) : 0); }
  UINT GetLimitText() const { return m_nLimit; }

  // Selection as character positions; -1 as the end selects to the end.
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  // Replaces the selection with text and puts the caret after it.
  void ReplaceSel(LPCTSTR text, BOOL bCanUndo = FALSE);

  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  int GetLineCount() const;
  BOOL GetModify() const { return m_bModified; }
  void SetModify(BOOL bModified = TRUE) { m_bModified = bModified; }

  void TakeControlState(const CEdit& from);

private:
  UINT m_nLimit = kDefaultLimit;
  int m_nSelStart = 0;
  int m_nSelEnd = 0;
  BOOL m_bModified = FALSE;
};
