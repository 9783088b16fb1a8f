/*
 * Checks the wide string class: Windows style formatting, editing, searching and conversion
 * between encodings. Most cases sit in tables that pair an expected text with a result or with a
 * function that builds one. Bad input has set outcomes: some positions are clipped, an invalid
 * character index raises an exception, and malformed UTF-8 turns into the replacement character.
 */
#include "platform/afx/CString.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>

#include "platform/afx/CSimpleException.h"
#include "support/ArchiveTesting.h"

TEST(CStringFormat, WindowsWideConventions) {
  struct Case {
    const wchar_t* expected;
    CString actual;
  };
  // Forwards its arguments to the variadic Format, so each one must have the type its conversion
  // expects.
  auto fmt = [](const wchar_t* f, auto... args) {
    CString s;
    s.Format(f, args...);
    return s;
  };
  // In a wide format %s takes wide text and %S narrow text, while %ls and %hs fix the width
  // explicitly. In the octal case 15 is 17, padded to 017.
  const Case cases[] = {
      {L"name: abc", fmt(L"name: %s", L"abc")},
      {L" 3.14", fmt(L"%5.2f", 3.14159)},
      {L"42      |", fmt(L"%-8d|", 42)},
      {L"100%", fmt(L"%d%%", 100)},
      {L"x", fmt(L"%c", L'x')},
      {L"   7", fmt(L"%*d", 4, 7)},
      {L"-5", fmt(L"%ld", -5)},
      {L"[  ab]", fmt(L"[%4s]", L"ab")},
      {L"wide narrow", fmt(L"%ls %hs", L"wide", "narrow")},
      {L"narrow", fmt(L"%S", "narrow")},
      {L"\u00e9", fmt(L"%c", L'\u00e9')},
      {L"+3 ff 0X1F 017", fmt(L"%+d %x %#X %03o", 3, 255u, 31u, 15u)},
      {L"1.23E+04", fmt(L"%.2E", 12345.0)},
      {L"0.5 2.25", fmt(L"%g %.*f", 0.5, 2, 2.25)},
      {L"1.5", fmt(L"%.1lf", 1.5)},
      {L"-9000000000", fmt(L"%I64d", static_cast<LONGLONG>(-9000000000))},
      {L"50% done", fmt(L"%d%% done", 50)},
      {L"100%", fmt(L"100%")},      // a '%' that starts no conversion is text
      {L"ab", fmt(L"a%nb", nullptr)},  // %n writes nothing
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(CStringFormat, LongResultsAndBadArguments) {
  CString s;
  // The temporary wide string lives until the end of this statement, long enough for the pointer.
  // The length is 1000 + 1 + 1 = 1002.
  s.Format(L"%s|%d", std::wstring(1000, L'x').c_str(), 7);
  EXPECT_EQ(s.GetLength(), 1002);
  EXPECT_EQ(s.Right(2), L"|7");
  // Narrow text is read in the ANSI code page, and only that argument is
  // converted: the rest of the text stays.
  s.Format(L"%d %hs %S|%-6hs|%.2hs %d", 1, "caf\xe9", "\xfc", "ab", "xyz", 2);
  // Byte e9 becomes U+00E9 and fc becomes U+00FC. The width 6 pads "ab" with four blanks, and the
  // precision 2 cuts "xyz" to "xy".
  EXPECT_EQ(s, L"1 caf\u00e9 \u00fc|ab    |xy 2");
  s.Format(L"%hc%C", 'a', static_cast<char>(0xe9));
  EXPECT_EQ(s, L"a\u00e9");
  // A width of -4 means left-aligned in 4 columns. A negative precision counts as not given, so
  // the default of six decimals applies.
  s.Format(L"[%*d] [%-*d] [%.*f]", -4, 7, 3, 8, -1, 0.5);  // negative '*' widths left-align
  EXPECT_EQ(s, L"[7   ] [8  ] [0.500000]");
  // The cast selects the overload that takes the format from the string table by its id.
  s.Format(UINT(4749), L"run.raw");  // the string table's "Cannot open raw file %s."
  EXPECT_EQ(s, L"Cannot open raw file run.raw.");
}

TEST(CString, EditingMembers) {
  struct Case {
    const wchar_t* expected;
    // A function and not a finished string, so the edits and the checks inside them run in the
    // loop below.
    std::function<CString()> make;
  };
  // Positions beyond the end are clipped: inserting at 99 appends, and deleting 10 characters from
  // index 1 stops at the end. A length of -1 gives an empty string.
  const Case cases[] = {
      {L"a-b-c", [] { CString s(L"a b c"); EXPECT_EQ(s.Replace(L' ', L'-'), 2); return s; }},
      {L"xyxy", [] { CString s(L"abab"); EXPECT_EQ(s.Replace(L"ab", L"xy"), 2); return s; }},
      {L"bb", [] { CString s(L"abab"); EXPECT_EQ(s.Remove(L'a'), 2); return s; }},
      {L"abXc", [] { CString s(L"abc"); s.Insert(2, L'X'); return s; }},
      {L"abc!!", [] { CString s(L"abc"); s.Insert(99, L"!!"); return s; }},
      {L"ac", [] { CString s(L"abc"); s.Delete(1); return s; }},
      {L"a", [] { CString s(L"abc"); s.Delete(1, 10); return s; }},
      {L"ABC", [] { CString s(L"aBc"); return s.MakeUpper(); }},
      {L"abc", [] { CString s(L"aBc"); return s.MakeLower(); }},
      {L"xx", [] { CString s(L"--xx--"); return s.Trim(L'-'); }},
      {L"12", [] { return CString(L"12ab").SpanIncluding(L"0123456789"); }},
      {L"ab", [] { CString s; wchar_t* p = s.GetBuffer(10); wcscpy(p, L"ab"); s.ReleaseBuffer(); return s; }},
      {L"abcd", [] { return CString(L"ab") + L"c" + CString(L'd'); }},
      {L"", [] { return CString(L"abc", -1); }},
  };
  for (const auto& c : cases) EXPECT_EQ(c.make(), c.expected);
  EXPECT_EQ(CString(L"abc").Compare(L"abd"), -1);
  EXPECT_EQ(CString(L"ABC").CompareNoCase(L"abc"), 0);
  EXPECT_LT(CString(L"a"), CString(L"b"));
  CString s(L"ab");
  // Valid indexes are 0 and 1; the length itself is already out of range.
  EXPECT_TRUE(Raises<CInvalidArgException>([&] { s.GetAt(2); }));
  EXPECT_TRUE(Raises<CInvalidArgException>([&] { s.SetAt(-1, L'x'); }));
}

TEST(CString, SearchAndSlice) {
  CString s(L"  Hello, World  ");
  s.Trim();
  EXPECT_EQ(s, L"Hello, World");
  EXPECT_EQ(s.Find(L','), 5);
  // Positions count from the trimmed text: the W is at 7, so the last o is at 8.
  EXPECT_EQ(s.ReverseFind(L'o'), 8);
  EXPECT_EQ(s.Left(5), L"Hello");
  EXPECT_EQ(s.Mid(7), L"World");
  EXPECT_EQ(s.Right(3), L"rld");
  EXPECT_EQ(s.Mid(20), L"");
  // Tokenize both reads and advances this position. Adjacent separators yield no empty token, so b
  // follows a directly; when nothing is left, the result is empty and the position becomes -1.
  int pos = 0;
  CString csv(L"a,,b");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"a");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"b");
  EXPECT_EQ(csv.Tokenize(L",", pos), L"");
  EXPECT_EQ(pos, -1);
}

TEST(CString, Utf16RoundTrip) {
  // The last character lies above U+FFFF, so it needs a surrogate pair in UTF-16 and four bytes in
  // UTF-8.
  const std::wstring text = L"m/z \u00b5 \U0001F600";
  EXPECT_EQ(Utf16ToWide(WideToUtf16(text)), text);
  EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
}

TEST(CString, MalformedUtf8ReadsAsReplacementAndWritesBackAsRead) {
  struct Case {
    const char* name;
    std::string bytes;
    std::wstring decoded;
  };
  // Each broken sequence here gives one replacement character, whatever its number of bytes. The
  // first literal is split so that the b is not read as another hex digit. The last two rows are
  // valid limits that must pass unchanged.
  const Case cases[] = {
      {"overlong NUL", "a\xC0\x80" "b", L"a\uFFFDb"},
      {"overlong slash", "\xE0\x80\xAF", L"\uFFFD"},
      {"overlong four-byte", "\xF0\x82\x82\xAC", L"\uFFFD"},
      {"encoded high surrogate", "\xED\xA0\x80", L"\uFFFD"},
      {"encoded low surrogate", "x\xED\xBF\xBFy", L"x\uFFFDy"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD"},
      {"lead F7", "\xF7\xBF\xBF\xBF", L"\uFFFD"},
      {"cut short", "\xE2\x82", L"\uFFFD"},
      {"stray continuation", "\x80", L"\uFFFD"},
      {"largest scalar", "\xF4\x8F\xBF\xBF", L"\U0010FFFF"},
      {"last before the surrogates", "\xED\x9F\xBF", L"\uD7FF"},
  };
  for (const Case& c : cases) {
    const std::wstring read = Utf8ToWide(c.bytes);
    EXPECT_EQ(read, c.decoded) << c.name;
    // The original bytes do not come back. The replacement character is itself valid, though, so a
    // second trip changes nothing more.
    EXPECT_EQ(Utf8ToWide(WideToUtf8(read)), read) << c.name << ": what is read is what is written back";
  }
}
