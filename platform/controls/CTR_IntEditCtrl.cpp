#include "platform/controls/CTR_IntEditCtrl.h"

#include <algorithm>

#include "platform/afx/NumberText.h"
#include "platform/controls/ControlExchange.h"

void CTR_IntEditCtrl::Initialize(int value, int minimum, int maximum, UINT width, int, int, UINT) {
  m_nMin = std::min(minimum, maximum);
  m_nMax = std::max(minimum, maximum);
  m_nWidth = width;
  Show(value);
}

void CTR_IntEditCtrl::Show(int value) {
  CString text;
  text.Format(L"%d", value);
  SetWindowText(text);
}

bool CTR_IntEditCtrl::Read(int& value) const {
  CString text;
  GetWindowText(text);
  int v = 0;
  if (!NumberText::ParseInt(text, v) || v < m_nMin || v > m_nMax) return false;
  value = v;
  return true;
}

void CTR_IntEditCtrl::DataExchange(CDataExchange* pDX, UINT nID, int* value) {
  BindForExchange(pDX, nID, *this);
  if (!pDX->m_bSaveAndValidate) {
    Show(*value);
    return;
  }
  if (!Validate(0)) pDX->Fail();
  Read(*value);
}

BOOL CTR_IntEditCtrl::Validate(int nFlags) {
  int value = 0;
  if (Read(value)) return TRUE;
  if (!(nFlags & kCheckQuietly)) {
    CString text;
    text.Format(L"Enter a whole number from %d to %d.", m_nMin, m_nMax);
    ShowControlWarning(text);
  }
  return FALSE;
}

BOOL CTR_IntEditCtrl::SpinAdjust(NMHDR* pNMHDR, int step, int* value) {
  const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  if (!change || !value || change->iDelta == 0) return FALSE;
  int current = *value;
  Read(current);
  const long long next = static_cast<long long>(current) + (change->iDelta > 0 ? step : -step);
  const int clamped = static_cast<int>(std::clamp<long long>(next, m_nMin, m_nMax));
  const BOOL moved = clamped != current;
  *value = clamped;
  Show(clamped);
  return moved;
}
