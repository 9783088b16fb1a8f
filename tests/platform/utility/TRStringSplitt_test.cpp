/*
 * Checks how a text is broken into display lines, using a subclass with a fixed character width
 * that collects each line passed to Display. Split runs one text and also checks that the returned
 * row count, Rows() and the lines collected agree.
 */
#include "platform/utility/TRStringSplitt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Measures 10 pixels a character and keeps the lines it is given.
class Collector : public TRStringSplitt {
public:
  Collector(const wchar_t* text, const wchar_t* separators, int width)
      : TRStringSplitt(text, separators, width) {}
  void Display(CString& line) override { lines.push_back(line); }
  std::vector<CString> lines;

protected:
  int SplittWidth(const CString& text) override { return 10 * text.GetLength(); }
};

std::vector<CString> Split(const wchar_t* text, const wchar_t* separators, int width) {
  Collector c(text, separators, width);
  const int rows = c.DisplaySplitt();
  EXPECT_EQ(rows, c.Rows());
  EXPECT_EQ(rows, static_cast<int>(c.lines.size()));
  return c.lines;
}

using Lines = std::vector<CString>;

}  // namespace

TEST(TRStringSplitt, BreaksAfterTheLastSeparatorThatFits) {
  // A width of 110 holds 11 characters, just "alpha beta " with its space. The space at the break
  // is dropped, whereas the comma in the next case stays at the end of its line.
  EXPECT_EQ(Split(L"alpha beta gamma", L" ", 110), (Lines{L"alpha beta", L"gamma"}));
  EXPECT_EQ(Split(L"a,b,c,d", L",", 40), (Lines{L"a,b,", L"c,d"}));
  // A text that fits stays one line.
  EXPECT_EQ(Split(L"short", L" ", 50), (Lines{L"short"}));
  EXPECT_EQ(Split(L"", L" ", 50), (Lines{L""}));
}

TEST(TRStringSplitt, CutsWordsLongerThanTheWidthAndKeepsOneCharacterALine) {
  EXPECT_EQ(Split(L"abcdefgh", L" ", 30), (Lines{L"abc", L"def", L"gh"}));
  // Not even one character fits in 5 pixels, yet each line still takes one; otherwise the
  // splitting would never advance.
  EXPECT_EQ(Split(L"abc", L" ", 5), (Lines{L"a", L"b", L"c"}));
}

TEST(TRStringSplitt, LineBreaksAlwaysEndALineAndNoWidthWrapsNothing) {
  // A width of 0 turns wrapping off, and "\r\n" counts as one break, with no empty line between.
  EXPECT_EQ(Split(L"first\r\nsecond line", L" ", 0), (Lines{L"first", L"second line"}));
  EXPECT_EQ(Split(L"one\ntwo three", L" ", 70), (Lines{L"one", L"two", L"three"}));
}
