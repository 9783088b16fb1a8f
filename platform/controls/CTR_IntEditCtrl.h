// The raw-file library's edit control for a whole number within limits.
#pragma once

#include <climits>

#include "platform/controls/NumberEditCtrl.h"

class CTR_IntEditCtrl : public NumberEditCtrl<int> {
public:
  CTR_IntEditCtrl() : NumberEditCtrl<int>(INT_MIN, INT_MAX) {}

  // Shows the value and keeps the limits; the width is the field's width in
  // characters.  The further arguments are kept for the callers' sake and
  // change nothing.
  void Initialize(int value, int minimum, int maximum, UINT width, int nReserved1 = 0, int nReserved2 = 0,
                  UINT nFlags = 0);

protected:
  CString Format(int value) const override;
  bool Parse(const CString& text, int& value) const override;
  CString Warning() const override;
};
