// The raw-file library's number formatting for list texts: a value with a
// given number of decimals, in fixed-point or exponent form, optionally
// right-aligned in a field.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

// Flags of VX_STRING_FORMAT_NumberToString.
enum : UINT {
  VX_FORMAT_EXPONENT = 0x0001,  // d.ddde+xx with `precision` decimals
  VX_FORMAT_FIXED = 0x0002,     // fixed point with `precision` decimals
  VX_FORMAT_RIGHT = 0x10000,    // right-aligned in `width` characters (else left-aligned)
};

// Writes `value` into `result` and returns its length. Without FIXED or
// EXPONENT the value gets the shorter form with `precision` significant
// digits. The text is padded with spaces to `width` characters (on the left
// with VX_FORMAT_RIGHT, else on the right) and never cut. precision is taken
// within 0 .. 17 and width within 0 .. 255; `reserved` must be 0.
// (value, result, 12, 2, 0x10002, 0) gives 2.5 as "        2.50".
int VX_STRING_FORMAT_NumberToString(double value, CString& result, int width, int precision, UINT flags,
                                    int reserved);
