/*
 * Converts text in two steps: each entry point checks its arguments and builds the whole converted
 * string in memory, then Deliver reports its size, refuses it or copies it out. UTF-8 goes through
 * WideToUtf8 and Utf8ToWide, while the ANSI code pages go one character at a time through a table
 * for bytes 0x80 to 0x9F. Failures return 0 and set the last error. Since the size is checked
 * last, asking for the size costs a full conversion.
 */
#include "platform/win32/CodePages.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/afx/CString.h"
#include "platform/win32/WinError.h"

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr wchar_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool IsAnsi(UINT codePage) { return codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_1252; }

// The 1252 byte of a character, or -1 when the code page lacks it.
int AnsiByte(wchar_t c) {
  const auto code = static_cast<uint32_t>(c);
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  // The five unassigned bytes stand for the C1 controls of the same value.
  if (code >= 0x80 && code <= 0x9F && kCp1252High[code - 0x80] == 0) return static_cast<int>(code);
  // The table index gives the byte: U+20AC at index 0 becomes 0x80, U+2122 at index 25 becomes
  // 0x99.
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && static_cast<uint32_t>(kCp1252High[i]) == code) return 0x80 + i;
  return -1;
}

// Unassigned bytes map to the C1 control of the same value, as Windows does.
wchar_t AnsiChar(unsigned char b) {
  if (b < 0x80 || b >= 0xA0) return static_cast<wchar_t>(b);
  const wchar_t c = kCp1252High[b - 0x80];
  return c ? c : static_cast<wchar_t>(b);
}

bool IsValidUtf8(std::string_view text) {
  // A bad sequence turns into U+FFFD, which encodes back to different bytes, so the comparison
  // fails. A U+FFFD properly encoded in the input survives the round trip.
  return WideToUtf8(Utf8ToWide(text)) == text;
}

bool HasLoneSurrogateOrOutOfRange(std::wstring_view text) {
  for (wchar_t c : text) {
    const auto code = static_cast<uint32_t>(c);
    // Each element counts as a whole code point, so both halves of a surrogate pair are refused as
    // well.
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return true;
  }
  return false;
}

template <typename Char>
int Deliver(const std::basic_string<Char>& converted, Char* out, int outSize) {
  const int needed = static_cast<int>(converted.size());
  // A size query is answered before `out` is looked at, so `out` may be null here.
  if (outSize == 0) return needed;
  if (!out || outSize < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::copy(converted.begin(), converted.end(), out);
  return needed;
}

}  // namespace

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, BOOL* usedDefault) {
  if (!text || length < -1 || length == 0 || outSize < 0 || (!IsAnsi(codePage) && codePage != CP_UTF8)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With -1 the terminator is converted too: L"ab" gives three characters. With an explicit length
  // no terminator is added to the output.
  const std::wstring_view wide(text, length == -1 ? std::wcslen(text) + 1 : static_cast<size_t>(length));
  // Cleared before any conversion, so it stays FALSE for UTF-8, which never uses the substitute.
  if (usedDefault) *usedDefault = FALSE;
  std::string converted;
  if (codePage == CP_UTF8) {
    if ((flags & WC_ERR_INVALID_CHARS) && HasLoneSurrogateOrOutOfRange(wide)) {
      SetLastError(ERROR_NO_UNICODE_TRANSLATION);
      return 0;
    }
    converted = WideToUtf8(wide);
  } else {
    const char substitute = defaultChar ? *defaultChar : '?';
    for (wchar_t c : wide) {
      const int b = AnsiByte(c);
      if (b < 0 && usedDefault) *usedDefault = TRUE;
      converted += b < 0 ? substitute : static_cast<char>(b);
    }
  }
  return Deliver(converted, out, outSize);
}

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR out, int outSize) {
  if (!text || length < -1 || length == 0 || outSize < 0 || (!IsAnsi(codePage) && codePage != CP_UTF8)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::string_view bytes(text, length == -1 ? std::strlen(text) + 1 : static_cast<size_t>(length));
  std::wstring converted;
  if (codePage == CP_UTF8) {
    if ((flags & MB_ERR_INVALID_CHARS) && !IsValidUtf8(bytes)) {
      SetLastError(ERROR_NO_UNICODE_TRANSLATION);
      return 0;
    }
    converted = Utf8ToWide(bytes);
  } else {
    for (char b : bytes) converted += AnsiChar(static_cast<unsigned char>(b));
  }
  return Deliver(converted, out, outSize);
}
