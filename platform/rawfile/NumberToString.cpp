/*
 * Formats a number with a printf pattern and pads the text by hand with spaces up to the field
 * width.
 */
#include "platform/rawfile/NumberToString.h"

#include <algorithm>

int VX_STRING_FORMAT_NumberToString(double value, CString& result, int width, int precision, UINT flags,
                                    int) {
  precision = std::clamp(precision, 0, 17);
  width = std::clamp(width, 0, 255);
  // Fixed wins when both form bits are set; with neither, %g counts significant digits.
  const wchar_t* form = (flags & VX_FORMAT_FIXED) ? L"%.*f" : (flags & VX_FORMAT_EXPONENT) ? L"%.*e" : L"%.*g";
  result.Format(form, precision, value);
  const int padding = width - result.GetLength();
  if (padding > 0) {
    const CString spaces(L' ', padding);
    result = (flags & VX_FORMAT_RIGHT) ? spaces + result : result + spaces;
  }
  return result.GetLength();
}
