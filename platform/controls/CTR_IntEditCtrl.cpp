/*
 * Gives NumberEditCtrl its text form for whole numbers, with limits that are exact and have no
 * rounding allowance.
 */
#include "platform/controls/CTR_IntEditCtrl.h"

#include "platform/afx/NumberText.h"

void CTR_IntEditCtrl::Initialize(int value, int minimum, int maximum, UINT width, int, int, UINT) {
  SetLimits(minimum, maximum, width);
  Show(value);
}

CString CTR_IntEditCtrl::Format(int value) const {
  CString text;
  text.Format(L"%d", value);
  return text;
}

bool CTR_IntEditCtrl::Parse(const CString& text, int& value) const {
  int v = 0;
  // Parsing goes into a local, so a refused text leaves the caller's value as it was; SpinAdjust
  // relies on this.
  if (!NumberText::ParseInt(text, v) || v < m_min || v > m_max) return false;
  value = v;
  return true;
}

CString CTR_IntEditCtrl::Warning() const {
  CString text;
  text.Format(L"Enter a whole number from %d to %d.", m_min, m_max);
  return text;
}
