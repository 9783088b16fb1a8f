/*
 * Sends each row's text through RangeText::Parse and the resulting pairs through Format, and
 * compares the fault, the pairs and the text written back. Two helpers give the basic options, and
 * rows that need another rule use a copy with one flag changed. A row with a fault expects no
 * pairs and therefore an empty text.
 */
#include "platform/controls/RangeText.h"

#include <gtest/gtest.h>

using RangeText::Fault;
using RangeText::Options;
using RangeText::Pair;

namespace {

Options Mass() {  // one pair within 50 .. 2000, two decimals, open ends allowed
  // The decimals and the most ranges keep their defaults, which the rows show to be 2 and 1.
  Options o;
  o.minimum = 50.0;
  o.maximum = 2000.0;
  o.openEnds = true;
  return o;
}

Options Ranges() {  // up to 50 pairs within -200 .. 200, three decimals
  Options o;
  // Negative limits make the parser tell a sign from the range dash: \"-50--20\" runs from -50 to
  // -20.
  o.minimum = -200.0;
  o.maximum = 200.0;
  o.decimals = 3;
  o.mostRanges = 50;
  return o;
}

}  // namespace

// One table: what a range edit reads from a text and what it writes back.
TEST(RangeText, ParsedAndFormatted) {
  struct Case {
    const char* name;
    Options options;
    const wchar_t* text;
    Fault fault;
    // The third and fourth values of a pair mark an open low and high end. An open end takes the
    // limit as its number, so \"*-500\" gives 50 to 500, yet it is written back as a star.
    std::vector<Pair> pairs;
    const wchar_t* shown;  // Format of the pairs read
  };
  Options noSingle = Mass();
  noSingle.singleValue = false;
  // Without this flag a reversed pair is a fault; with it \"20-10\" becomes 10 to 20.
  Options swap = Ranges();
  swap.swapReversed = true;
  Options sorted = Ranges();
  sorted.sortPairs = true;
  Options required = Mass();
  required.allowEmpty = false;
  Options closed = Mass();
  closed.openEnds = false;
  // A number may pass a limit by less than half a unit of the last decimal and is then set to the
  // limit. With two decimals 49.996 becomes 50 and 2000.004 becomes 2000, but 2000.01 is out of
  // limits.
  const Case cases[] = {
      {"pair", Mass(), L"100-200", Fault::None, {{100, 200}}, L"100.00-200.00"},
      {"blanks and decimals", Mass(), L"  100.5 - 200.25 ", Fault::None, {{100.5, 200.25}}, L"100.50-200.25"},
      {"single value", Mass(), L"300", Fault::None, {{300, 300}}, L"300.00-300.00"},
      {"single value refused", noSingle, L"300", Fault::NotARange, {}, L""},
      {"negative ends", Ranges(), L"-50--20", Fault::None, {{-50, -20}}, L"-50.000--20.000"},
      {"exponent", Ranges(), L"1e1-1.5E2", Fault::None, {{10, 150}}, L"10.000-150.000"},
      {"list", Ranges(), L"1-2, 3-4;5", Fault::None, {{1, 2}, {3, 4}, {5, 5}}, L"1.000-2.000, 3.000-4.000, 5.000-5.000"},
      {"sorted list", sorted, L"3-4, 1-2", Fault::None, {{1, 2}, {3, 4}}, L"1.000-2.000, 3.000-4.000"},
      {"open low", Mass(), L"*-500", Fault::None, {{50, 500, 1, 0}}, L"*-500.00"},
      {"open both", Mass(), L"*", Fault::None, {{50, 2000, 1, 1}}, L"*-*"},
      {"open refused", closed, L"*-500", Fault::NotARange, {}, L""},
      {"reversed", Mass(), L"200-100", Fault::Reversed, {}, L""},
      {"reversed swapped", swap, L"20-10", Fault::None, {{10, 20}}, L"10.000-20.000"},
      {"below limit", Mass(), L"10-100", Fault::OutOfLimits, {}, L""},
      {"above limit", Mass(), L"100-2000.01", Fault::OutOfLimits, {}, L""},
      {"rounded limit reads back", Mass(), L"49.996-2000.004", Fault::None, {{50, 2000}}, L"50.00-2000.00"},
      {"too many", Mass(), L"100-200, 300-400", Fault::TooMany, {}, L""},
      {"empty allowed", Mass(), L"  ", Fault::None, {}, L""},
      {"empty refused", required, L"", Fault::Empty, {}, L""},
      {"text", Mass(), L"abc", Fault::NotARange, {}, L""},
      {"trailing junk", Mass(), L"100-200x", Fault::NotARange, {}, L""},
      {"missing high", Mass(), L"100-", Fault::NotARange, {}, L""},
      {"no infinity", Ranges(), L"inf", Fault::NotARange, {}, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = RangeText::Parse(c.text, c.options);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_EQ(result.pairs, c.pairs);
    // The pairs are formatted, not the typed text, so \"1e1-1.5E2\" comes back as
    // \"10.000-150.000\".
    EXPECT_EQ(RangeText::Format(result.pairs, c.options), c.shown);
  }
}
