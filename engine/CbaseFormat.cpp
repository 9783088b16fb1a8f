#include "engine/CbaseFormat.h"

#include <cwchar>

namespace {

// Appends ch while room is left for the terminator.
void Put(wchar_t* text, int& n, int size, wchar_t ch) {
  if (n < size - 1) text[n++] = ch;
}

}  // namespace

CbaseFormat::CbaseFormat(double v) {
  int n = 0;
  if (v == 0.0) {
    Put(m_text, n, kSize, L'0');
    m_text[n] = L'\0';
    return;
  }
  wchar_t raw[64];
  std::swprintf(raw, 64, L"%9.2E", v);
  const wchar_t* p = raw;
  while (*p == L' ') ++p;
  // The mantissa as it stands.
  while (*p != L'\0' && *p != L'E') Put(m_text, n, kSize, *p++);
  if (*p == L'E') {
    ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-') negative = (*p++ == L'-');
    while (*p == L'0') ++p;
    // A zero exponent leaves the mantissa alone.
    if (*p != L'\0') {
      Put(m_text, n, kSize, L'E');
      if (negative) Put(m_text, n, kSize, L'-');
      while (*p != L'\0') Put(m_text, n, kSize, *p++);
    }
  }
  m_text[n] = L'\0';
}
