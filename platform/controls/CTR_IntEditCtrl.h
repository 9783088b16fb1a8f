// The raw-file library's edit control for a whole number within limits.
#pragma once

#include <climits>

#include "platform/afx/CEdit.h"
#include "platform/win32/CommonControls.h"

class CDataExchange;

class CTR_IntEditCtrl : public CEdit {
public:
  CTR_IntEditCtrl() = default;

  // Shows the value and keeps the limits; the width is the field's width in
  // characters.  The further arguments are kept for the callers' sake and
  // change nothing.
  void Initialize(int value, int minimum, int maximum, UINT width, int nReserved1 = 0, int nReserved2 = 0,
                  UINT nFlags = 0);
  // Binds the control on first use and moves the value; a text that is not a
  // whole number within the limits warns and stops the exchange.
  void DataExchange(CDataExchange* pDX, UINT nID, int* value);
  // Non-zero when the text is a whole number within the limits; else warns
  // (flags 0) and answers 0.
  BOOL Validate(int nFlags = 0);
  // An up-down arrow: the value moves by step in the arrow's direction
  // (kept within the limits) and is shown; FALSE when it did not move.
  BOOL SpinAdjust(NMHDR* pNMHDR, int step, int* value);

  int GetMinimum() const { return m_nMin; }
  int GetMaximum() const { return m_nMax; }
  UINT GetWidth() const { return m_nWidth; }

private:
  bool Read(int& value) const;
  void Show(int value);

  int m_nMin = INT_MIN;
  int m_nMax = INT_MAX;
  UINT m_nWidth = 0;
};
