// An edit control for a text of limited length.
#pragma once

#include "platform/afx/CEdit.h"

class CDataExchange;

class CTR_StringEditCtrl : public CEdit {
public:
  CTR_StringEditCtrl() = default;

  // Shows the text; the user can type at most nMaxChars characters.  The
  // further arguments are kept for the callers' sake and change nothing.
  void Initialize(LPCTSTR text, UINT nMaxChars, int nReserved = 0, UINT nFlags = 0);
  // Binds the control on first use and moves the text.
  void DataExchange(CDataExchange* pDX, UINT nID, CString* value);
  // Non-zero when the text is within the limit; else warns (flags 0) and 0.
  BOOL Validate(int nFlags = 0);

private:
  UINT m_nMaxChars = 0;  // 0: the edit's own limit
};
