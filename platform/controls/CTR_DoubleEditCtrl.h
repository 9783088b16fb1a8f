// The raw-file library's edit control for a number within limits, shown
// with a fixed number of decimals.  A typed value less than half a unit of
// the last decimal outside a limit is taken as the limit.
#pragma once

#include "platform/controls/NumberEditCtrl.h"

class CTR_DoubleEditCtrl : public NumberEditCtrl<double> {
public:
  CTR_DoubleEditCtrl() : NumberEditCtrl<double>(-1e300, 1e300) {}

  // Shows the value and keeps the limits and decimals; the width is the
  // field's width in characters.  The further arguments are kept for the
  // callers' sake and change nothing.
  void Initialize(double value, double minimum, double maximum, UINT width, UINT decimals = 0, int nReserved = 0,
                  UINT nFlags = 0);
  UINT GetDecimals() const { return m_nDecimals; }

protected:
  CString Format(double value) const override;
  bool Parse(const CString& text, double& value) const override;
  CString Warning() const override;

private:
  UINT m_nDecimals = 0;
};
