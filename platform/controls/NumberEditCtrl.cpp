/*
 * Holds the exchange, check and arrow logic for number edits, while the derived class supplies
 * Format, Parse and Warning. Show records a value with its text, and Read gives that value back as
 * long as the text still matches. Validate, saving and SpinAdjust all read through Read.
 */
#include "platform/controls/NumberEditCtrl.h"

#include <algorithm>

#include "platform/controls/ControlExchange.h"

template <class T>
void NumberEditCtrl<T>::SetLimits(T minimum, T maximum, UINT width) {
  // Kept as given: reversed limits leave no value that passes them.
  m_min = minimum;
  m_max = maximum;
  m_nWidth = width;
}

template <class T>
void NumberEditCtrl<T>::Show(T value) {
  m_shown = value;
  m_strShown = Format(value);
  SetWindowText(m_strShown);
}

template <class T>
bool NumberEditCtrl<T>::Read(T& value) const {
  CString text;
  GetWindowText(text);
  // 1.23456 shown as 1.23 reads back as 1.23456. The limits are tested too because Show takes any
  // value; one outside them falls through to Parse.
  if (text == m_strShown && m_shown >= m_min && m_shown <= m_max) {
    value = m_shown;
    return true;
  }
  return Parse(text, value);
}

template <class T>
void NumberEditCtrl<T>::DataExchange(CDataExchange* pDX, UINT nID, T* value) {
  BindForExchange(pDX, nID, *this);
  if (!pDX->m_bSaveAndValidate) {
    Show(*value);
    return;
  }
  if (!Validate(0)) pDX->Fail();
  Read(*value);
}

template <class T>
BOOL NumberEditCtrl<T>::Validate(int nFlags) {
  T value{};
  if (Read(value)) return TRUE;
  if (!(nFlags & kCheckQuietly)) ShowControlWarning(Warning());
  return FALSE;
}

template <class T>
BOOL NumberEditCtrl<T>::SpinAdjust(NMHDR* pNMHDR, T step, T* value) {
  const auto* change = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  if (!change || !value || change->iDelta == 0 || m_min > m_max) return FALSE;
  T current = *value;
  // The result is ignored on purpose: when the text does not read, current stays at *value and the
  // step starts from there.
  Read(current);
  // Stepped in a wider type, so that a step past the int range stops at the limit.
  const double next = static_cast<double>(current) + (change->iDelta > 0 ? 1.0 : -1.0) * static_cast<double>(step);
  // The reversed-limits test above keeps this clamp defined. With a maximum of 100 and a step of
  // 5, 98 goes to 100, and the next step up answers FALSE.
  const T stepped = static_cast<T>(std::clamp(next, static_cast<double>(m_min), static_cast<double>(m_max)));
  *value = stepped;
  Show(stepped);
  return stepped != current;
}

// The template bodies are in this file, so a further value type needs its own line here and a
// matching extern line in the header.
template class NumberEditCtrl<int>;
template class NumberEditCtrl<double>;
