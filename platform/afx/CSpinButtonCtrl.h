// An up-down (spin) control: a position within a range, an optional buddy
// window that shows it, and the step a user's arrow click makes; the state
// lives with the control window.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/CommonControls.h"

class CSpinButtonCtrl : public CWnd {
public:
  CSpinButtonCtrl() = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // The range may be upside down (lower above upper); 0 .. 100 until set.
  void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
  void SetRange32(int nLower, int nUpper);
  void GetRange32(int& nLower, int& nUpper) const;
  DWORD GetRange() const;  // MAKELONG(upper, lower)
  int SetPos(int nPos);    // the previous position
  int GetPos() const;
  int SetPos32(int nPos) { return SetPos(nPos); }
  int GetPos32() const { return GetPos(); }
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const;

  // The position after the user moves it by delta: kept in the range, or
  // wrapped around with UDS_WRAP.
  int SteppedPos(int delta) const;
};
