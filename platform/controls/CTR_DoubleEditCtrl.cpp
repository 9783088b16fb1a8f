#include "platform/controls/CTR_DoubleEditCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/afx/NumberText.h"
#include "platform/controls/ControlExchange.h"

void CTR_DoubleEditCtrl::Initialize(double value, double minimum, double maximum, UINT width, UINT decimals, int,
                                    UINT) {
  m_dMin = std::min(minimum, maximum);
  m_dMax = std::max(minimum, maximum);
  m_nWidth = width;
  m_nDecimals = decimals;
  Show(value);
}

void CTR_DoubleEditCtrl::Show(double value) {
  m_dShown = value;
  m_strShown = NumberText::Fixed(value, static_cast<int>(m_nDecimals));
  SetWindowText(m_strShown);
}

bool CTR_DoubleEditCtrl::Read(double& value) const {
  CString text;
  GetWindowText(text);
  if (text == m_strShown && m_dShown >= m_dMin && m_dShown <= m_dMax) {
    value = m_dShown;
    return true;
  }
  double v = 0.0;
  if (!NumberText::ParseDouble(text, v)) return false;
  const double slack = 0.5 * std::pow(10.0, -static_cast<double>(m_nDecimals));
  if (v < m_dMin - slack || v > m_dMax + slack) return false;
  value = std::clamp(v, m_dMin, m_dMax);
  return true;
}

void CTR_DoubleEditCtrl::DataExchange(CDataExchange* pDX, UINT nID, double* value) {
  BindForExchange(pDX, nID, *this);
  if (!pDX->m_bSaveAndValidate) {
    Show(*value);
    return;
  }
  if (!Validate(0)) pDX->Fail();
  Read(*value);
}

BOOL CTR_DoubleEditCtrl::Validate(int nFlags) {
  double value = 0.0;
  if (Read(value)) return TRUE;
  if (!(nFlags & kCheckQuietly)) {
    ShowControlWarning(L"Enter a number from " + NumberText::Fixed(m_dMin, static_cast<int>(m_nDecimals)) +
                       L" to " + NumberText::Fixed(m_dMax, static_cast<int>(m_nDecimals)) + L".");
  }
  return FALSE;
}

BOOL CTR_DoubleEditCtrl::SpinAdjust(NMHDR* pNMHDR, double step, double* value) {
  const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  if (!change || !value || change->iDelta == 0) return FALSE;
  double current = *value;
  Read(current);
  const double next = std::clamp(current + (change->iDelta > 0 ? step : -step), m_dMin, m_dMax);
  const BOOL moved = next != current;
  *value = next;
  Show(next);
  return moved;
}
