/*
 * Gives NumberEditCtrl its text form for doubles: fixed decimals when writing, limits with a
 * rounding allowance when reading.
 */
#include "platform/controls/CTR_DoubleEditCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/afx/NumberText.h"

void CTR_DoubleEditCtrl::Initialize(double value, double minimum, double maximum, UINT width, UINT decimals, int,
                                    UINT) {
  // Set before Show, which formats the value with it.
  m_nDecimals = decimals;
  SetLimits(minimum, maximum, width);
  Show(value);
}

CString CTR_DoubleEditCtrl::Format(double value) const {
  return NumberText::Fixed(value, static_cast<int>(m_nDecimals));
}

bool CTR_DoubleEditCtrl::Parse(const CString& text, double& value) const {
  double v = 0.0;
  // Reversed limits are refused here because std::clamp is undefined when its low bound exceeds
  // its high one.
  if (m_min > m_max || !NumberText::ParseDouble(text, v)) return false;
  // With 2 decimals the slack is 0.005: against a maximum of 10, 10.004 is taken as 10 and 10.01
  // is refused.
  const double slack = 0.5 * std::pow(10.0, -static_cast<double>(m_nDecimals));
  if (v < m_min - slack || v > m_max + slack) return false;
  value = std::clamp(v, m_min, m_max);
  return true;
}

CString CTR_DoubleEditCtrl::Warning() const {
  return L"Enter a number from " + Format(m_min) + L" to " + Format(m_max) + L".";
}
