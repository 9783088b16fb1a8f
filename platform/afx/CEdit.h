// An edit control: its text is the window text; the control window also
// keeps a text limit, a selection and a modified flag.  Multi-line edits hold
// lines ended by CR LF.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/ControlStyles.h"

class CEdit : public CWnd {
public:
  CEdit() = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // The most characters the user can type; 0 restores the default (30000).
  void SetLimitText(UINT nMax);
  void LimitText(int nChars = 0) { SetLimitText(nChars > 0 ? static_cast<UINT>(nChars) : 0); }
  UINT GetLimitText() const;

  // Selection as character positions; an end of -1 selects to the end, a
  // start of -1 removes the selection.
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  // Replaces the selection with text and puts the caret after it.
  void ReplaceSel(LPCTSTR text, BOOL bCanUndo = FALSE);

  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  int GetLineCount() const;
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
};
