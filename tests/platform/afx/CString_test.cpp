#include "platform/afx/CString.h"

#include <gtest/gtest.h>

TEST(CStringFormat, WindowsWideConventions) {
  struct Case {
    const wchar_t* expected;
    CString actual;
  };
  auto fmt = [](const wchar_t* f, auto... args) {
    CString s;
    s.Format(f, args...);
    return s;
  };
  const Case cases[] = {
      {L"name: abc", fmt(L"name: %s", L"abc")},
      {L" 3.14", fmt(L"%5.2f", 3.14159)},
      {L"42      |", fmt(L"%-8d|", 42)},
      {L"100%", fmt(L"%d%%", 100)},
      {L"x", fmt(L"%c", L'x')},
      {L"   7", fmt(L"%*d", 4, 7)},
      {L"-5", fmt(L"%ld", -5)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(CString, SearchAndSlice) {
  CString s(L"  Hello, World  ");
  s.Trim();
  EXPECT_EQ(s, L"Hello, World");
  EXPECT_EQ(s.Find(L','), 5);
  EXPECT_EQ(s.ReverseFind(L'o'), 8);
  EXPECT_EQ(s.Left(5), L"Hello");
  EXPECT_EQ(s.Mid(7), L"World");
  EXPECT_EQ(s.Right(3), L"rld");
  EXPECT_EQ(s.Mid(20), L"");
  int pos = 0;
  CString csv(L"a,,b");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"a");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"b");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"");
  EXPECT_EQ(pos, -1);
}

TEST(CString, Utf16RoundTrip) {
  const std::wstring text = L"m/z \u00b5 \U0001F600";
  EXPECT_EQ(Utf16ToWide(WideToUtf16(text)), text);
  EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
}
