/*
 * Reads and writes an up-down control's range, position and buddy in the record that UpDownOf
 * finds for its window. Without a record the getters answer with defaults and the setters change
 * nothing. SteppedPos only computes a position; SetPos is what stores one.
 */
#include "platform/afx/CSpinButtonCtrl.h"

#include <algorithm>

#include "platform/afx/ControlClasses.h"

using ControlClasses::UpDownOf;

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  ControlClasses::Register();
  return CWnd::Create(L"msctls_updown32", L"", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
  auto* u = UpDownOf(m_hWnd);
  if (!u) return;
  u->lower = nLower;
  u->upper = nUpper;
  // std::clamp needs its bounds in ascending order, so an upside-down range is sorted first: with
  // 10 .. 0, position 50 becomes 10.
  u->pos = std::clamp(u->pos, std::min(nLower, nUpper), std::max(nLower, nUpper));
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const {
  const auto* u = UpDownOf(m_hWnd);
  nLower = u ? u->lower : 0;
  nUpper = u ? u->upper : 100;
}

DWORD CSpinButtonCtrl::GetRange() const {
  int lower = 0, upper = 0;
  GetRange32(lower, upper);
  return MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower));
}

int CSpinButtonCtrl::GetPos() const {
  const auto* u = UpDownOf(m_hWnd);
  return u ? u->pos : 0;
}

int CSpinButtonCtrl::SetPos(int nPos) {
  auto* u = UpDownOf(m_hWnd);
  if (!u) return 0;
  const int old = u->pos;
  u->pos = std::clamp(nPos, std::min(u->lower, u->upper), std::max(u->lower, u->upper));
  // The buddy gets the clamped position, not the value asked for.
  if (u->buddy && (GetStyle() & UDS_SETBUDDYINT)) {
    CString text;
    text.Format(L"%d", u->pos);
    ::SetWindowText(u->buddy, text);
  }
  return old;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
  auto* u = UpDownOf(m_hWnd);
  if (!u) return nullptr;
  CWnd* old = CWnd::FromHandle(u->buddy);
  u->buddy = pWndBuddy ? pWndBuddy->GetSafeHwnd() : nullptr;
  return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  const auto* u = UpDownOf(m_hWnd);
  return u ? CWnd::FromHandle(u->buddy) : nullptr;
}

int CSpinButtonCtrl::SteppedPos(int delta) const {
  int lower = 0, upper = 0;
  GetRange32(lower, upper);
  const int lo = std::min(lower, upper);
  const int hi = std::max(lower, upper);
  // The sum is 64-bit, so a large delta cannot overflow.
  const long long next = static_cast<long long>(GetPos()) + delta;
  if (!(GetStyle() & UDS_WRAP)) return static_cast<int>(std::clamp<long long>(next, lo, hi));
  const long long span = static_cast<long long>(hi) - lo + 1;
  // Adding span makes a negative remainder positive: in 0 .. 9, a step of -1 from 0 gives -1 + 10
  // = 9.
  return static_cast<int>(lo + (((next - lo) % span) + span) % span);
}
