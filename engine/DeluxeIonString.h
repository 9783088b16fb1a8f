// The formula text of the composition engine ("[13]C1 C5 H12 O6") rewritten
// as labels and lists show it: element tokens separated by single spaces, a
// count of 1 left out, and isotope prefixes kept only where the isotope is
// not the element's common one ("[13]C C5 H12 O6 ").  The result ends with
// one space.
#pragma once

#include "platform/afx/CString.h"

CString ParseDeluxeIonString(const CString& formula);
