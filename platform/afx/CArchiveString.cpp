// The archive's string form: a length prefix and UTF-16LE text (or, from
// older writers, ANSI bytes).
#include <algorithm>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/win32/CodePages.h"

namespace {

// Each escape is the largest value of its width and announces that a wider length follows, so a
// length equal to an escape must itself use the wider form.
constexpr BYTE kLengthEscape8 = 0xFF;
constexpr WORD kUnicodeMarker = 0xFFFE;
constexpr WORD kLengthEscape16 = 0xFFFF;
constexpr DWORD kLengthEscape32 = 0xFFFFFFFFu;

// ANSI bytes to wide text, in slices the code-page converter takes.
std::wstring AnsiToWide(const std::string& bytes) {
  // Slicing keeps each byte count within the int that MultiByteToWideChar takes.
  std::wstring out;
  constexpr size_t kSlice = 1u << 20;
  for (size_t at = 0; at < bytes.size(); at += kSlice) {
    const int n = static_cast<int>(std::min(kSlice, bytes.size() - at));
    // One wide character per byte is enough room, since an ANSI byte yields at most one UTF-16
    // unit; the surplus is trimmed below.
    std::wstring part(static_cast<size_t>(n), L'\0');
    const int written = MultiByteToWideChar(CP_ACP, 0, bytes.data() + at, n, part.data(), n);
    // A failed conversion returns 0, so that slice adds nothing to the text.
    part.resize(static_cast<size_t>(written > 0 ? written : 0));
    out += part;
  }
  return out;
}

// Block transfers in slices that fit a UINT byte count.
constexpr size_t kSlice = 1u << 30;

// A size of 0 makes no Read call at all.
void ReadSlices(CArchive& ar, void* out, size_t size) {
  auto* bytes = static_cast<BYTE*>(out);
  for (size_t at = 0; at < size; at += kSlice) ar.Read(bytes + at, static_cast<UINT>(std::min(kSlice, size - at)));
}

}  // namespace

// Writes the Unicode marker first, then the shortest form that fits. Length 5 gives 0xFF, 0xFFFE,
// 5; length 300 gives 0xFF, 0xFFFE, 0xFF, 300; length 65534 gives 0xFF, 0xFFFE, 0xFF, 0xFFFF and
// then 65534 as a DWORD.
void CArchive::WriteStringLength(ULONGLONG nLength) {
  *this << kLengthEscape8 << kUnicodeMarker;
  if (nLength < kLengthEscape8) {
    *this << static_cast<BYTE>(nLength);
    return;
  }
  *this << kLengthEscape8;
  // 0xFFFE would read as the Unicode marker, so it takes the next form.
  if (nLength < kUnicodeMarker) {
    *this << static_cast<WORD>(nLength);
    return;
  }
  *this << kLengthEscape16;
  if (nLength < kLengthEscape32) {
    *this << static_cast<DWORD>(nLength);
    return;
  }
  *this << kLengthEscape32 << nLength;
}

// Mirrors WriteStringLength, but also takes lengths without the marker, which leave unicode false:
// 0xFF followed by the word 300 is an ANSI string of 300 bytes.
ULONGLONG CArchive::ReadStringLength(bool& unicode) {
  unicode = false;
  BYTE b = 0;
  *this >> b;
  if (b < kLengthEscape8) return b;
  WORD w = 0;
  *this >> w;
  if (w == kUnicodeMarker) {
    // After the marker the length starts over at its one-byte form.
    unicode = true;
    *this >> b;
    if (b < kLengthEscape8) return b;
    *this >> w;
  }
  // Only the first word is compared with the marker, so 0xFFFE at this point after a marker is a
  // plain length.
  if (w < kLengthEscape16) return w;
  DWORD d = 0;
  *this >> d;
  if (d < kLengthEscape32) return d;
  ULONGLONG q = 0;
  *this >> q;
  return q;
}

CArchive& CArchive::operator<<(const CString& s) {
  // The length counts UTF-16 units, not characters: one outside the basic plane counts as 2.
  const std::u16string units = WideToUtf16(s.str());
  WriteStringLength(units.size());
  // An empty string is stored as its length prefix alone.
  if (units.empty()) return *this;
  const auto* bytes = reinterpret_cast<const BYTE*>(units.data());
  const size_t size = units.size() * sizeof(char16_t);
  for (size_t at = 0; at < size; at += kSlice) Write(bytes + at, static_cast<UINT>(std::min(kSlice, size - at)));
  return *this;
}

CArchive& CArchive::operator>>(CString& s) {
  bool unicode = false;
  const ULONGLONG length = ReadStringLength(unicode);
  // Dividing the bytes left by the unit size avoids multiplying length by 2, which could wrap for
  // a huge 64-bit value.
  const ULONGLONG unitSize = unicode ? 2 : 1;
  // Refuse a forged length before allocating for it.
  if (length > GetBytesLeft() / unitSize) Throw(CArchiveException::endOfFile);
  const auto n = static_cast<size_t>(length);
  if (unicode) {
    std::u16string units(n, u'\0');
    ReadSlices(*this, units.data(), n * sizeof(char16_t));
    // Assigned only once all the text has been read, so an exception on the way leaves s as it
    // was.
    s = CString(Utf16ToWide(units));
  } else {
    std::string bytes(n, '\0');
    ReadSlices(*this, bytes.data(), n);
    s = CString(AnsiToWide(bytes));
  }
  return *this;
}
