/*
 * Runs formula texts through the rewriter and compares the results: a count of 1 is dropped, a
 * common isotope loses its mass prefix, each element written is followed by a space, and empty
 * text stays empty.
 */
#include "engine/DeluxeIonString.h"

#include <gtest/gtest.h>

TEST(DeluxeIonString, RewritesTheEngineFormulaText) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  const Case cases[] = {
      {L"C6 H12 N1 O6", L"C6 H12 N O6 "},
      {L"[13]C1 C5 H12 O6", L"[13]C C5 H12 O6 "},
      {L"[12]C6 H12 O6", L"C6 H12 O6 "},  // the common isotope's prefix goes
      {L"[14]N1 H3", L"N H3 "},           // nitrogen 14 is common
      {L"[14]C1 C5", L"[14]C C5 "},       // carbon 14 is not
      {L"[2]H2 O1", L"[2]H2 O "},
      {L"[1]H2 O1", L"H2 O "},
      {L"C11 H1", L"C11 H "},
      {L"", L""},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDeluxeIonString(c.in), CString(c.out)) << CString(c.in).ToUtf8();
}
