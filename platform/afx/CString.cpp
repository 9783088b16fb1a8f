/*
 * Implements the string over one std::wstring, with a wide printf of its own and the UTF-8 and
 * UTF-16 conversions. The Format variants meet in FormatV, where FormatWindows walks the format,
 * ReadConversion parses one conversion at a time and an Append helper takes its argument and
 * writes the result. The list of arguments is shared by reference along that path, so each
 * conversion must take exactly the argument type the caller passed, or later ones are misread.
 * Search and slicing methods mostly clamp or reject bad positions, while GetAt and SetAt throw.
 */
#include "platform/afx/CString.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "platform/afx/CSimpleException.h"
#include "platform/afx/StringTable.h"
#include "platform/win32/CodePages.h"

namespace {

bool IsSpace(wchar_t ch) { return std::iswspace(static_cast<wint_t>(ch)) != 0; }

// wcschr also finds the terminator, so without the test for 0 an embedded NUL would belong to each
// set. A null set holds nothing.
bool InSet(wchar_t ch, const wchar_t* set) { return set && std::wcschr(set, ch) != nullptr && ch != 0; }

enum class LengthModifier { kNone, kHalf, kLong, kLongLong, kLongDouble, kPointerSize };

// Reads a Windows length modifier at p and moves past it.
LengthModifier ReadLengthModifier(const wchar_t*& p) {
  // The longer prefixes are tested before the single letters: otherwise "I64" would be read as a
  // lone 'I' and "ll" as a single 'l'.
  if (std::wcsncmp(p, L"I64", 3) == 0) {
    p += 3;
    return LengthModifier::kLongLong;
  }
  if (std::wcsncmp(p, L"I32", 3) == 0) {
    p += 3;
    // A 32-bit integer is the default size, so I32 needs no modifier of its own.
    return LengthModifier::kNone;
  }
  if (std::wcsncmp(p, L"ll", 2) == 0) {
    p += 2;
    return LengthModifier::kLongLong;
  }
  switch (*p) {
    case L'I': ++p; return LengthModifier::kPointerSize;
    case L'h': ++p; return LengthModifier::kHalf;
    case L'l':
    case L'w': ++p; return LengthModifier::kLong;
    case L'L': ++p; return LengthModifier::kLongDouble;
    default: return LengthModifier::kNone;
  }
}

// One conversion of a format: its flags, its width and precision (read from
// the arguments when given as '*'), its length modifier and its letter.
struct Conversion {
  std::wstring flags;
  // -1 stands for "not given", which differs from an explicit 0: "%.0f" prints no decimals, "%f"
  // prints six.
  int width = -1;
  int precision = -1;
  LengthModifier length = LengthModifier::kNone;
  wchar_t letter = 0;
};

// Reads a width or precision written as digits or '*'; false when absent.
bool ReadCount(const wchar_t*& p, va_list& args, int& n) {
  if (*p == L'*') {
    ++p;
    n = va_arg(args, int);
    return true;
  }
  if (!std::iswdigit(static_cast<wint_t>(*p))) return false;
  // The cap of 1 << 20 applies after each digit, so a long run of digits can neither overflow the
  // int nor ask for a huge buffer.
  n = 0;
  while (std::iswdigit(static_cast<wint_t>(*p))) n = std::min(n * 10 + (*p++ - L'0'), 1 << 20);
  return true;
}

// Parses the conversion that starts after a '%' and moves past it; false
// when the text there starts no conversion.
bool ReadConversion(const wchar_t*& p, va_list& args, Conversion& c) {
  while (*p && std::wcschr(L"-+ #0", *p)) c.flags += *p++;
  // Flags, width, precision, length and letter are read in the order a format writes them. This
  // also fixes the order of arguments: a '*' width is taken first, then a '*' precision, then the
  // value itself.
  int n = 0;
  if (ReadCount(p, args, n)) {
    if (n < 0) c.flags += L'-';  // a negative '*' width left-aligns
    c.width = std::min(std::abs(n), 1 << 20);
  }
  if (*p == L'.') {
    ++p;
    // A '.' with no digits after it means precision 0.
    c.precision = 0;
    if (ReadCount(p, args, n)) c.precision = n < 0 ? -1 : std::min(n, 1 << 20);  // a negative '*' is none
  }
  c.length = ReadLengthModifier(p);
  // wcschr would match the terminator, so the end of the format is tested separately.
  if (!*p || !std::wcschr(L"sScCdiuxXofFeEgGaApn", *p)) return false;
  c.letter = *p++;
  return true;
}

// In a wide format %s and %c take wide arguments, %S and %C narrow ones;
// h forces narrow, l and w wide.
bool IsNarrow(const Conversion& c) {
  // The lower-case letters are wide unless h is given; for %S and %C below it is the other way
  // round, narrow unless l or w is given.
  if (c.letter == L's' || c.letter == L'c') return c.length == LengthModifier::kHalf;
  return c.length != LengthModifier::kLong;
}

// Narrow text is in the ANSI code page, as the platform's printf reads it.
std::wstring FromNarrow(const char* text, int bytes) {
  // The first call only measures and the second fills the buffer. Because the byte count is
  // passed, no terminator is converted or counted.
  const int n = MultiByteToWideChar(CP_ACP, 0, text, bytes, nullptr, 0);
  std::wstring out(static_cast<size_t>(std::max(0, n)), L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text, bytes, out.data(), n);
  return out;
}

// Pads text to the conversion's width, on the left unless '-' is given.
void AppendPadded(std::wstring& out, std::wstring_view text, const Conversion& c) {
  // Text as long as the width or longer gets no padding and is not cut. The missing width of -1
  // also ends up here as 0.
  const size_t pad = c.width > static_cast<int>(text.size()) ? static_cast<size_t>(c.width) - text.size() : 0;
  const bool left = c.flags.find(L'-') != std::wstring::npos;
  if (!left) out.append(pad, L' ');
  out += text;
  if (left) out.append(pad, L' ');
}

// Precision cuts the text before the width pads it: "%-5.2s" with "abc" gives "ab" and three
// spaces.
void AppendText(std::wstring& out, const Conversion& c, va_list& args) {
  std::wstring text;
  if (IsNarrow(c)) {
    const char* s = va_arg(args, const char*);
    if (!s) s = "(null)";
    size_t bytes = std::strlen(s);
    // For narrow text the precision counts bytes before conversion, for wide text characters.
    if (c.precision >= 0) bytes = std::min(bytes, static_cast<size_t>(c.precision));
    text = FromNarrow(s, static_cast<int>(bytes));
  } else {
    const wchar_t* s = va_arg(args, const wchar_t*);
    text = s ? s : L"(null)";
    if (c.precision >= 0 && text.size() > static_cast<size_t>(c.precision)) text.resize(static_cast<size_t>(c.precision));
  }
  AppendPadded(out, text, c);
}

void AppendCharacter(std::wstring& out, const Conversion& c, va_list& args) {
  // A character arrives as an int, since C promotes small integer types in a variable argument
  // list.
  const int value = va_arg(args, int);
  std::wstring text;
  if (IsNarrow(c)) {
    const char byte = static_cast<char>(value);
    text = FromNarrow(&byte, 1);
  } else {
    text.assign(1, static_cast<wchar_t>(value));
  }
  AppendPadded(out, text, c);
}

// Numbers are written by the C library, one conversion at a time, in the
// form glibc reads (Windows long is 32 bits: %ld reads an int).
void AppendNumber(std::wstring& out, const Conversion& c, va_list& args) {
  // The conversion is rebuilt from its parsed parts, so a '*' has already become a number and the
  // Windows length modifier is replaced by the one the C library knows. For example, "%I64d"
  // becomes "%lld" and "%ld" becomes "%d".
  std::wstring spec = L"%" + c.flags;
  if (c.width >= 0) spec += std::to_wstring(c.width);
  if (c.precision >= 0) spec += L"." + std::to_wstring(c.precision);
  // The extra 400 leaves room for sign, prefix and digits beyond width and precision; the largest
  // double alone has 309 digits before its point.
  std::vector<wchar_t> buffer(static_cast<size_t>(std::max(c.width, 0) + std::max(c.precision, 0)) + 400);
  // Stays negative when swprintf fails, and then nothing is appended.
  int n = -1;
  // The value keeps its own type through auto, so what is passed on matches the length modifier
  // put into the format.
  auto print = [&](const wchar_t* length, auto value) {
    const std::wstring f = spec + length + c.letter;
    n = std::swprintf(buffer.data(), buffer.size(), f.c_str(), value);
  };
  switch (c.letter) {
    case L'd': case L'i':
      if (c.length == LengthModifier::kLongLong) print(L"ll", va_arg(args, long long));
      else if (c.length == LengthModifier::kPointerSize) print(L"z", va_arg(args, ptrdiff_t));
      else if (c.length == LengthModifier::kHalf) print(L"h", va_arg(args, int));
      else print(L"", va_arg(args, int));
      break;
    case L'u': case L'x': case L'X': case L'o':
      if (c.length == LengthModifier::kLongLong) print(L"ll", va_arg(args, unsigned long long));
      else if (c.length == LengthModifier::kPointerSize) print(L"z", va_arg(args, size_t));
      else if (c.length == LengthModifier::kHalf) print(L"h", va_arg(args, unsigned));
      else print(L"", va_arg(args, unsigned));
      break;
    case L'p':
      print(L"", va_arg(args, void*));
      break;
    default:  // floating point
      if (c.length == LengthModifier::kLongDouble) print(L"L", va_arg(args, long double));
      else print(L"", va_arg(args, double));
      break;
  }
  if (n > 0) out.append(buffer.data(), static_cast<size_t>(n));
}

// Formats with the Windows wide-printf conventions, one conversion at a
// time, so that no single argument can spoil the rest.
std::wstring FormatWindows(const wchar_t* format, va_list& args) {
  std::wstring out;
  const wchar_t* p = format;
  while (*p) {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    if (p[1] == L'%') {
      out += L'%';
      p += 2;
      continue;
    }
    // Remembers the place just after the '%', to which a failed parse returns. In "%y" the '%' is
    // written as text and the 'y' follows as an ordinary character.
    const wchar_t* spec = ++p;
    Conversion c;
    if (!ReadConversion(p, args, c)) {
      out += L'%';  // a '%' that starts no conversion is text
      p = spec;
      continue;
    }
    switch (c.letter) {
      case L's': case L'S': AppendText(out, c, args); break;
      case L'c': case L'C': AppendCharacter(out, c, args); break;
      // %n would write through its argument: it prints nothing and its
      // argument is consumed unread.
      case L'n': (void)va_arg(args, void*); break;
      default: AppendNumber(out, c, args); break;
    }
  }
  return out;
}

}  // namespace

CString::CString(const char* s) : m_str(s ? Utf8ToWide(s) : std::wstring()) {}

std::string CString::ToUtf8() const { return WideToUtf8(m_str); }

wchar_t CString::GetAt(int i) const {
  // An index equal to the length is refused too, so the terminator cannot be read this way.
  if (i < 0 || i >= GetLength()) AfxThrowInvalidArgException();
  return m_str[static_cast<size_t>(i)];
}

void CString::SetAt(int i, wchar_t ch) {
  if (i < 0 || i >= GetLength()) AfxThrowInvalidArgException();
  m_str[static_cast<size_t>(i)] = ch;
}

int CString::Compare(const wchar_t* s) const {
  // wcscmp stops at the first NUL, whereas operator== compares the whole stored text. The result
  // is reduced to -1, 0 or 1.
  const int r = std::wcscmp(m_str.c_str(), s ? s : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* s) const {
  const wchar_t* a = m_str.c_str();
  const wchar_t* b = s ? s : L"";
  for (;; ++a, ++b) {
    // Both sides are folded to lower case one character at a time. The terminator takes part as 0,
    // so a shorter text sorts first: "ab" against "ABC" compares 0 with 'c' and gives -1.
    const wint_t ca = std::towlower(static_cast<wint_t>(*a));
    const wint_t cb = std::towlower(static_cast<wint_t>(*b));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (!ca) return 0;
  }
}

void CString::FormatV(const wchar_t* format, va_list args) {
  if (!format) {
    m_str.clear();
    return;
  }
  va_list copy;
  // FormatWindows advances the list it is given, so it works on a copy. The copy is also needed
  // because a va_list parameter may have decayed to a pointer, which would not bind to a va_list
  // reference.
  va_copy(copy, args);
  // The new text is complete before it replaces the old, so an argument may point into this very
  // string: formatting "%s!" with its own text "ab" gives "ab!".
  m_str = FormatWindows(format, copy);
  va_end(copy);
}

void CString::FormatUnchecked(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::FormatIdUnchecked(UINT nFormatID, ...) {
  CString format;
  // A missing entry leaves the format empty, and so the result.
  format.LoadString(nFormatID);
  va_list args;
  va_start(args, nFormatID);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormatUnchecked(const wchar_t* format, ...) {
  // Formatting into a separate string keeps the present text intact while the arguments are read,
  // as they may point into it.
  CString tail;
  va_list args;
  va_start(args, format);
  tail.FormatV(format, args);
  va_end(args);
  m_str += tail.m_str;
}

bool CString::LoadString(UINT id) {
  const wchar_t* text = AfxFindStringResource(id);
  if (!text) {
    m_str.clear();
    return false;
  }
  m_str = text;
  return true;
}

int CString::Find(wchar_t ch, int start) const {
  // A start equal to the length is allowed: a character is not found there, but an empty substring
  // is.
  if (start < 0 || start > GetLength()) return -1;
  const size_t pos = m_str.find(ch, static_cast<size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  const size_t pos = m_str.find(sub, static_cast<size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const {
  const size_t pos = m_str.rfind(ch);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* chars) const {
  if (!chars) return -1;
  const size_t pos = m_str.find_first_of(chars);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_str.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_str.substr(m_str.size() - static_cast<size_t>(count)));
}

// The full length is more than enough as a count; the two-argument form cuts it to what remains.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  // Limited after first is settled, so the two never reach past the end: Mid(3, 10) of "hello"
  // gives "lo".
  count = std::clamp(count, 0, GetLength() - first);
  return CString(m_str.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* chars) const {
  size_t n = 0;
  while (n < m_str.size() && InSet(m_str[n], chars)) ++n;
  return CString(m_str.substr(0, n));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  size_t n = 0;
  while (n < m_str.size() && !InSet(m_str[n], chars)) ++n;
  return CString(m_str.substr(0, n));
}

// Call it with start at 0 and repeat until start is -1. Runs of delimiters count as one, so no
// empty token comes out: "a,,b" with "," gives "a" and start 2, then "b" and start 4, then an
// empty text and start -1.
CString CString::Tokenize(const wchar_t* tokens, int& start) const {
  if (start < 0) return CString();
  size_t pos = static_cast<size_t>(start);
  // With no delimiters the rest of the text is a single token, and the next call ends the loop.
  if (!tokens || !*tokens) {
    if (pos < m_str.size()) {
      start = GetLength();
      return CString(m_str.substr(pos));
    }
    start = -1;
    return CString();
  }
  while (pos < m_str.size() && InSet(m_str[pos], tokens)) ++pos;
  if (pos >= m_str.size()) {
    start = -1;
    return CString();
  }
  size_t end = pos;
  while (end < m_str.size() && !InSet(m_str[end], tokens)) ++end;
  // Steps over the delimiter that ended the token; at the end of the text, start stays equal to
  // the length, and the next call reports the end.
  start = static_cast<int>(end < m_str.size() ? end + 1 : end);
  return CString(m_str.substr(pos, end - pos));
}

CString& CString::TrimLeft() {
  size_t n = 0;
  while (n < m_str.size() && IsSpace(m_str[n])) ++n;
  m_str.erase(0, n);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = m_str.size();
  while (n > 0 && IsSpace(m_str[n - 1])) --n;
  m_str.erase(n);
  return *this;
}

// Trimming the end first leaves fewer characters to move when the front is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(wchar_t ch) {
  // A one-character set for the general form; for a ch of 0 the set is empty and nothing is
  // trimmed.
  const wchar_t set[2] = {ch, 0};
  return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch) {
  const wchar_t set[2] = {ch, 0};
  return TrimRight(set);
}

CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }

CString& CString::TrimLeft(const wchar_t* chars) {
  size_t n = 0;
  while (n < m_str.size() && InSet(m_str[n], chars)) ++n;
  m_str.erase(0, n);
  return *this;
}

CString& CString::TrimRight(const wchar_t* chars) {
  size_t n = m_str.size();
  while (n > 0 && InSet(m_str[n - 1], chars)) --n;
  m_str.erase(n);
  return *this;
}

CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::MakeUpper() {
  // The mapping is one character to one, so the length never changes.
  for (auto& ch : m_str) ch = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
  return *this;
}

CString& CString::MakeLower() {
  for (auto& ch : m_str) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_str.begin(), m_str.end());
  return *this;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
  int count = 0;
  for (auto& ch : m_str) {
    if (ch == oldCh) {
      ch = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
  // An empty search text would match at every position without moving forward, and the loop below
  // would not end.
  if (!oldText || !*oldText) return 0;
  const std::wstring from(oldText);
  const std::wstring to(newText ? newText : L"");
  int count = 0;
  std::wstring out;
  size_t pos = 0;
  for (;;) {
    const size_t hit = m_str.find(from, pos);
    if (hit == std::wstring::npos) break;
    out.append(m_str, pos, hit - pos);
    out += to;
    // The search goes on in the old text after the match, so inserted text is never searched
    // again: replacing "aa" by "a" in "aaa" makes one replacement and gives "aa".
    pos = hit + from.size();
    ++count;
  }
  // Without a match the string is left as it was, with no copying.
  if (count) {
    out.append(m_str, pos, std::wstring::npos);
    m_str.swap(out);
  }
  return count;
}

int CString::Remove(wchar_t ch) {
  const size_t before = m_str.size();
  // std::remove only moves the kept characters to the front; erase then cuts off the leftover
  // tail.
  m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
  return static_cast<int>(before - m_str.size());
}

int CString::Insert(int index, wchar_t ch) {
  // A position outside the text becomes its start or end, so inserting past the end appends.
  index = std::clamp(index, 0, GetLength());
  m_str.insert(static_cast<size_t>(index), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* s) {
  index = std::clamp(index, 0, GetLength());
  if (s) m_str.insert(static_cast<size_t>(index), s);
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  // A count that runs past the end is cut by erase; an index at or past the end deletes nothing.
  if (count > 0 && index < GetLength()) {
    m_str.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  }
  return GetLength();
}

wchar_t* CString::GetBuffer(int minLength) {
  // Only grows the text, filling it with NULs that count towards the length until ReleaseBuffer
  // cuts them: "ab" with minLength 10 has length 10. The pointer holds only until the string is
  // next resized or reassigned.
  if (minLength > GetLength()) m_str.resize(static_cast<size_t>(minLength), L'\0');
  return m_str.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  m_str.resize(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  return m_str.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    const size_t nul = m_str.find(L'\0');
    if (nul != std::wstring::npos) m_str.resize(nul);
  } else {
    // A given length can shorten the text but not extend it.
    m_str.resize(static_cast<size_t>(std::min(newLength, GetLength())));
  }
}

void CString::Truncate(int length) {
  // A negative length, or one not below the present length, changes nothing.
  if (length >= 0 && length < GetLength()) m_str.resize(static_cast<size_t>(length));
}

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    uint32_t c = static_cast<uint32_t>(wc);
    // Surrogates and values past U+10FFFF have no valid UTF-8 form, so each becomes U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    // A byte that can start no sequence keeps this value with extra 0, and is replaced by U+FFFD
    // on its own.
    uint32_t c = 0xFFFD;
    size_t extra = 0;
    if (b0 < 0x80) {
      c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      c = b0 & 0x1F;
      extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
      c = b0 & 0x0F;
      extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
      c = b0 & 0x07;
      extra = 3;
    }
    size_t j = 1;
    for (; j <= extra && i + j < text.size(); ++j) {
      const auto b = static_cast<unsigned char>(text[i + j]);
      // The byte that breaks a sequence is not consumed, so it is read afresh as a start: E2 41
      // gives U+FFFD and then 'A'.
      if ((b & 0xC0) != 0x80) break;
      c = (c << 6) | (b & 0x3F);
    }
    // Incomplete, overlong (a value a shorter form holds), an encoded
    // surrogate or beyond U+10FFFF: the sequence reads as U+FFFD, so that
    // what is read is what is written back.
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // j passes extra only when all the following bytes were present. The least value catches
    // overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (j <= extra || c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    out += static_cast<wchar_t>(c);
    i += j;
  }
  return out;
}

std::u16string WideToUtf16(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    uint32_t c = static_cast<uint32_t>(wc);
    if (c >= 0x10000 && c <= 0x10FFFF) {
      // The 20 bits left after the subtraction are split into two halves of ten: U+1F600 leaves
      // F600 and becomes D83D DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c);
    }
  }
  return out;
}

std::wstring Utf16ToWide(std::u16string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const uint32_t c = text[i];
    // Only a high surrogate directly followed by a low one is joined, and the length is tested
    // before the next unit is read. An unpaired surrogate passes through unchanged, as it does in
    // WideToUtf16.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out += static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      // The low half has been used up, so it is skipped.
      ++i;
    } else {
      out += static_cast<wchar_t>(c);
    }
  }
  return out;
}
