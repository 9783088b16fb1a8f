#include "platform/afx/CSpinButtonCtrl.h"

#include <algorithm>

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"msctls_updown32", L"", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
  m_nLower = nLower;
  m_nUpper = nUpper;
  m_nPos = std::clamp(m_nPos, std::min(nLower, nUpper), std::max(nLower, nUpper));
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const {
  nLower = m_nLower;
  nUpper = m_nUpper;
}

DWORD CSpinButtonCtrl::GetRange() const {
  return MAKELONG(static_cast<WORD>(m_nUpper), static_cast<WORD>(m_nLower));
}

int CSpinButtonCtrl::SetPos(int nPos) {
  const int old = m_nPos;
  m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
  ShowInBuddy();
  return old;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
  CWnd* old = m_pBuddy;
  m_pBuddy = pWndBuddy;
  return old;
}

int CSpinButtonCtrl::SteppedPos(int delta) const {
  const int lo = std::min(m_nLower, m_nUpper);
  const int hi = std::max(m_nLower, m_nUpper);
  const long long next = static_cast<long long>(m_nPos) + delta;
  if (!(GetStyle() & UDS_WRAP)) return static_cast<int>(std::clamp<long long>(next, lo, hi));
  const long long span = static_cast<long long>(hi) - lo + 1;
  return static_cast<int>(lo + (((next - lo) % span) + span) % span);
}

void CSpinButtonCtrl::ShowInBuddy() {
  if (!m_pBuddy || !(GetStyle() & UDS_SETBUDDYINT)) return;
  CString text;
  text.Format(L"%d", m_nPos);
  m_pBuddy->SetWindowText(text);
}

void CSpinButtonCtrl::TakeControlState(const CSpinButtonCtrl& from) {
  m_nLower = from.m_nLower;
  m_nUpper = from.m_nUpper;
  m_nPos = from.m_nPos;
  m_pBuddy = from.m_pBuddy;
}
