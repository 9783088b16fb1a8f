// An up-down (spin) control: a position within a range, an optional buddy
// window that shows it, and the step a user's arrow click makes.
#pragma once

#include "platform/afx/CWnd.h"
#include "platform/win32/CommonControls.h"

class CSpinButtonCtrl : public CWnd {
public:
  CSpinButtonCtrl() = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // The range may be given upside down (lower above upper); 0 .. 100 until set.
  void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
  void SetRange32(int nLower, int nUpper);
  void GetRange32(int& nLower, int& nUpper) const;
  DWORD GetRange() const;
  int SetPos(int nPos);  // the previous position
  int GetPos() const { return m_nPos; }
  int SetPos32(int nPos) { return SetPos(nPos); }
  int GetPos32() const { return m_nPos; }
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const { return m_pBuddy; }

  // The position after the user moves it by delta: kept in the range,
  // wrapping around with UDS_WRAP.
  int SteppedPos(int delta) const;

  void TakeControlState(const CSpinButtonCtrl& from);

private:
  void ShowInBuddy();

  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nPos = 0;
  CWnd* m_pBuddy = nullptr;  // not owned: a sibling control
};
