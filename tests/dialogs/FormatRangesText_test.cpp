/*
 * Runs FormatRangesText over a table of range lists and decimals and compares the text.
 */
#include "dialogs/FormatRangesText.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ScriptedUser.h"

TEST(FormatRangesText, WritesEachPairAsTheSheetsListShowIt) {
  struct Case {
    std::vector<VX_Pair<double>> pairs;
    int decimals;
    const wchar_t* text;
  };
  // The third and fourth values of a pair mark an open low or high end, written "*". Equal ends
  // shrink to one number, but not when one is open: 7 to 7 with an open low end gives "*-7".
  const Case cases[] = {
      {{}, 2, L""},
      {{{100.0, 200.0}, {300.0, 300.0}}, 2, L"100.00-200.00, 300.00"},
      {{{0.0, 5.0, 1, 0}}, 2, L"*-5.00"},
      {{{3.0, 9.0, 0, 1}}, 1, L"3.0-*"},
      {{{0.0, 0.0, 1, 1}}, 2, L"*"},
      {{{7.0, 7.0, 1, 0}}, 0, L"*-7"},
      {{{1.25, 2.75}}, 0, L"1-3"},
      {{{1.5, 2.5}, {4.0, 6.0}, {8.0, 8.0}}, 3, L"1.500-2.500, 4.000-6.000, 8.000"},
  };
  for (const Case& c : cases) {
    VX_RngStruct<double> range(0.0, 1000.0);
    for (const auto& pair : c.pairs) range.m_Ranges.Add(pair);
    EXPECT_EQ(FormatRangesText(range, c.decimals), CString(c.text));
  }
}
