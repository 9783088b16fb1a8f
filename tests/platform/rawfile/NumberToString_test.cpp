/*
 * Runs a table of numbers through VX_STRING_FORMAT_NumberToString and checks both the text and the
 * returned length, covering fixed, exponent and significant-digit forms, padding on either side,
 * and widths and precisions out of range.
 */
#include "platform/rawfile/NumberToString.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberToString, FormsWidthsAndAlignment) {
  struct Case {
    double value;
    int width;
    int precision;
    UINT flags;
    const wchar_t* text;
  };
  const Case cases[] = {
      {2.5, 12, 2, 0x10002, L"        2.50"},  // the error-log time column
      {12.345, 12, 2, 0x10002, L"       12.35"},
      {-0.004, 12, 2, 0x10002, L"       -0.00"},
      {1234567890123.5, 12, 2, 0x10002, L"1234567890123.50"},  // never cut
      {2.5, 8, 2, VX_FORMAT_FIXED, L"2.50    "},                  // left-aligned
      {2.5, 0, 2, VX_FORMAT_FIXED, L"2.50"},
      {12345.678, 0, 3, VX_FORMAT_EXPONENT, L"1.235e+04"},
      {12345.678, 0, 3, 0, L"1.23e+04"},                           // significant digits
      {0.5, 0, 4, 0, L"0.5"},
      {3.0, 6, -5, 0x10002, L"     3"},                            // precision taken as 0
      {3.0, 1000, 0, VX_FORMAT_FIXED | VX_FORMAT_RIGHT, nullptr},  // width taken as 255
  };
  for (const Case& c : cases) {
    // The string starts with old content, so a call that appended to it or left it alone would
    // fail the comparison.
    CString text = L"old";
    const int length = VX_STRING_FORMAT_NumberToString(c.value, text, c.width, c.precision, c.flags, 0);
    EXPECT_EQ(length, text.GetLength());
    // A null text marks the row checked by length alone.
    if (c.text) EXPECT_EQ(text, c.text) << c.value;
    else EXPECT_EQ(length, 255);
  }
}

}  // namespace
