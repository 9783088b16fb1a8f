// What the raw-file library's number edits share: a value of type T within
// limits, shown in the edit, read back and checked, moved by up-down arrows.
// A text the user has not changed keeps the exact value it shows.  Limits
// are kept as given: an edit whose minimum lies above its maximum accepts no
// value and its arrows do not move it.  The derived edit says how its
// numbers are written and read.
#pragma once

#include "platform/afx/CEdit.h"
#include "platform/win32/CommonControls.h"

class CDataExchange;

template <class T>
class NumberEditCtrl : public CEdit {
public:
  // Binds the control on first use and moves the value; a text that is not a
  // number within the limits warns and stops the exchange.
  void DataExchange(CDataExchange* pDX, UINT nID, T* value);
  // Non-zero when the text is a number within the limits; else warns
  // (flags 0) and answers 0.
  BOOL Validate(int nFlags = 0);
  // An up-down arrow: the value moves by step in the arrow's direction
  // (kept within the limits) and is shown; FALSE when it did not move.
  BOOL SpinAdjust(NMHDR* pNMHDR, T step, T* value);

  T GetMinimum() const { return m_min; }
  T GetMaximum() const { return m_max; }
  // The field's width in characters.
  UINT GetWidth() const { return m_nWidth; }

protected:
  NumberEditCtrl(T minimum, T maximum) : m_min(minimum), m_max(maximum) {}
  void SetLimits(T minimum, T maximum, UINT width);
  void Show(T value);
  bool Read(T& value) const;

  // The text of a value, and the value of a text (false when it is not a
  // number the limits allow); the warning for a text that is not.
  virtual CString Format(T value) const = 0;
  virtual bool Parse(const CString& text, T& value) const = 0;
  virtual CString Warning() const = 0;

  T m_min;
  T m_max;

private:
  UINT m_nWidth = 0;
  CString m_strShown;  // the text last shown for a value
  T m_shown{};         // that value
};

extern template class NumberEditCtrl<int>;
extern template class NumberEditCtrl<double>;
