/*
 * Turns control texts into numbers and numbers into texts. Scan copies the characters it accepts
 * into a narrow string and has from_chars convert it, so the decimal point is a dot in every
 * locale. ParseDouble adds blank skipping around Scan, while ParseInt adds up the digits itself.
 * The readers write to their output arguments only on success.
 */
#include "platform/afx/NumberText.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>
#include <string>

namespace NumberText {

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

size_t SkipBlanks(std::wstring_view text, size_t pos) {
  while (pos < text.size() && std::iswspace(static_cast<wint_t>(text[pos]))) ++pos;
  return pos;
}

}  // namespace

bool Scan(std::wstring_view text, size_t& pos, double& value) {
  size_t i = pos;
  std::string narrow;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) narrow += static_cast<char>(text[i++]);
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) { narrow += static_cast<char>(text[i++]); ++digits; }
  if (i < text.size() && text[i] == L'.') {
    narrow += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) { narrow += static_cast<char>(text[i++]); ++digits; }
  }
  // A lone sign or point ends here, while "5." and ".5" pass with one digit each.
  if (digits == 0) return false;
  // An e with no digits behind it is left unread: "2em" yields 2 with pos at the e, and
  // ParseDouble then refuses the text for what remains.
  if (i < text.size() && (text[i] == L'e' || text[i] == L'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == L'+' || text[j] == L'-')) exponent += static_cast<char>(text[j++]);
    size_t expDigits = 0;
    while (j < text.size() && IsDigit(text[j])) { exponent += static_cast<char>(text[j++]); ++expDigits; }
    if (expDigits > 0) {
      narrow += exponent;
      i = j;
    }
  }
  // from_chars takes a leading minus but no plus.
  const char* first = narrow.data() + (narrow[0] == '+' ? 1 : 0);
  double v = 0.0;
  const auto [end, ec] = std::from_chars(first, narrow.data() + narrow.size(), v);
  // A number too large for a double, such as 1e999, fails here.
  if (ec != std::errc() || end != narrow.data() + narrow.size() || !std::isfinite(v)) return false;
  value = v;
  pos = i;
  return true;
}

bool ParseDouble(const CString& text, double& value) {
  const std::wstring_view t(text.str());
  size_t pos = SkipBlanks(t, 0);
  double v = 0.0;
  if (!Scan(t, pos, v) || SkipBlanks(t, pos) != t.size()) return false;
  value = v;
  return true;
}

bool ParseInt(const CString& text, int& value) {
  const std::wstring_view t(text.str());
  size_t pos = SkipBlanks(t, 0);
  bool negative = false;
  if (pos < t.size() && (t[pos] == L'+' || t[pos] == L'-')) negative = t[pos++] == L'-';
  long long v = 0;
  size_t digits = 0;
  while (pos < t.size() && IsDigit(t[pos])) {
    v = v * 10 + (t[pos++] - L'0');
    // One more than the largest int is let through, since -2147483648 needs it before the sign is
    // applied. Stopping here also keeps v from overflowing on long digit strings.
    if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    ++digits;
  }
  if (digits == 0 || SkipBlanks(t, pos) != t.size()) return false;
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  value = static_cast<int>(v);
  return true;
}

CString Fixed(double value, int decimals) {
  CString s;
  s.Format(L"%.*f", decimals < 0 ? 0 : decimals, value);
  return s;
}

CString General(double value) {
  CString s;
  s.Format(L"%.15g", value);
  return s;
}

}  // namespace NumberText
