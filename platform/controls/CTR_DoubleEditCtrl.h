// The raw-file library's edit control for a number within limits, shown
// with a fixed number of decimals.  A text the user has not changed keeps the
// exact value it shows; a typed value less than half a unit of the last
// decimal outside a limit is taken as the limit.
#pragma once

#include "platform/afx/CEdit.h"
#include "platform/win32/CommonControls.h"

class CDataExchange;

class CTR_DoubleEditCtrl : public CEdit {
public:
  CTR_DoubleEditCtrl() = default;

  // Shows the value and keeps the limits and decimals; the width is the
  // field's width in characters.  The further arguments are kept for the
  // callers' sake and change nothing.
  void Initialize(double value, double minimum, double maximum, UINT width, UINT decimals = 0, int nReserved = 0,
                  UINT nFlags = 0);
  // Binds the control on first use and moves the value; a text that is not a
  // number within the limits warns and stops the exchange.
  void DataExchange(CDataExchange* pDX, UINT nID, double* value);
  // Non-zero when the text is a number within the limits; else warns
  // (flags 0) and answers 0.
  BOOL Validate(int nFlags = 0);
  // An up-down arrow: the value moves by step in the arrow's direction
  // (kept within the limits) and is shown; FALSE when it did not move.
  BOOL SpinAdjust(NMHDR* pNMHDR, double step, double* value);

  double GetMinimum() const { return m_dMin; }
  double GetMaximum() const { return m_dMax; }
  UINT GetDecimals() const { return m_nDecimals; }

private:
  bool Read(double& value) const;
  void Show(double value);

  double m_dMin = -1e300;
  double m_dMax = 1e300;
  UINT m_nWidth = 0;
  UINT m_nDecimals = 0;
  CString m_strShown;    // the text last shown for a value
  double m_dShown = 0.0; // that value
};
