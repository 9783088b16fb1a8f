/*
 * Checks that a number becomes a text with two decimals and an exponent, and that assignment
 * carries the text over.
 */
#include "engine/CbaseFormat.h"

#include <gtest/gtest.h>

#include <string>

TEST(CbaseFormat, ExponentTexts) {
  struct Case {
    double value;
    const wchar_t* text;
  };
  // Both zeros give a bare 0 and a zero exponent is left out; 9.999 rounds to 10.00, which carries
  // into the exponent as 1.00E1.
  const Case cases[] = {
      {0.0, L"0"},          {-0.0, L"0"},         {1.0, L"1.00"},           {123.45, L"1.23E2"},
      {0.5, L"5.00E-1"},    {-0.00012, L"-1.20E-4"}, {1e100, L"1.00E100"},   {2.5e-7, L"2.50E-7"},
      {-1.0, L"-1.00"},     {9.999, L"1.00E1"},   {1.5e10, L"1.50E10"},     {-3.25e-300, L"-3.25E-300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::wstring(CbaseFormat(c.value).Value()), c.text) << c.value;
}

TEST(CbaseFormat, AssignmentCopiesTheText) {
  CbaseFormat a(1.0), b(123.45);
  a = b;
  EXPECT_EQ(std::wstring(a.Value()), L"1.23E2");
}
