// Numbers read from and written into control texts, independent of the C
// locale: an optional sign, digits with an optional decimal point and an
// optional exponent.  Infinity, NaN and hexadecimal forms are not numbers here.
#pragma once

#include <string_view>

#include "platform/afx/CString.h"

namespace NumberText {

// Reads a number at text[pos] and moves pos past it; false (pos unchanged)
// when no number starts there.
bool Scan(std::wstring_view text, size_t& pos, double& value);

// The whole text is one number, blanks around it allowed.
bool ParseDouble(const CString& text, double& value);

// The whole text is one whole number within the int range, blanks allowed.
bool ParseInt(const CString& text, int& value);

// The value with a fixed number of decimals ("%.*f").
CString Fixed(double value, int decimals);

// The value as the class library's data exchange writes doubles ("%.15g").
CString General(double value);

}  // namespace NumberText
