/*
 * Converts filters to text and back. FormatFilterText writes the tokens in a fixed order, and
 * Parse accepts them in that same order, each one optional, through a Reader that moves on only
 * when a token matches. ParseFilterText wraps this so that a failure leaves an empty filter.
 */
#include "platform/rawfile/FilterText.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "platform/rawfile/CFilter.h"

CString FormatFilterNumber(double value, int decimals) {
  CString text;
  text.Format(L"%.*f", decimals, value);
  return text;
}

namespace {

CString Number(double value, int decimals) { return FormatFilterNumber(value, decimals); }

// Puts a space between tokens but none before the first.
void AppendToken(CString& text, const CString& token) {
  if (!text.IsEmpty()) text += L' ';
  text += token;
}

// A cursor over the text being read.
class Reader {
public:
  // A null text is read as an empty one.
  explicit Reader(const wchar_t* text) : m_text(text ? text : L"") {}

  void SkipSpaces() {
    while (m_pos < m_text.size() && std::iswspace(m_text[m_pos])) ++m_pos;
  }
  bool AtEnd() {
    SkipSpaces();
    return m_pos >= m_text.size();
  }
  wchar_t Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : L'\0'; }
  // On a mismatch only spaces are consumed, so the caller can try another token at the same place.
  bool Take(wchar_t ch) {
    SkipSpaces();
    if (Peek() != ch) return false;
    ++m_pos;
    return true;
  }
  // The next word: letters and digits up to a space, '[' or the end.
  std::wstring PeekWord() {
    SkipSpaces();
    size_t end = m_pos;
    while (end < m_text.size() && std::iswalnum(m_text[end])) ++end;
    std::wstring word = m_text.substr(m_pos, end - m_pos);
    for (auto& ch : word) ch = static_cast<wchar_t>(std::towlower(ch));
    return word;
  }
  void Skip(size_t count) { m_pos += count; }
  // A word must end at a space, '[' or the end of the text.
  bool WordEndsAt(size_t length) const {
    // Measured from the current position, so call it after PeekWord, which has skipped the leading
    // spaces.
    const size_t end = m_pos + length;
    return end >= m_text.size() || std::iswspace(m_text[end]) || m_text[end] == L'[';
  }
  // digits ["." digits] or "." digits, no sign, no exponent.
  bool Number(double& value) {
    SkipSpaces();
    size_t end = m_pos;
    size_t digits = 0;
    while (end < m_text.size() && std::iswdigit(m_text[end])) ++end, ++digits;
    if (end < m_text.size() && m_text[end] == L'.') {
      ++end;
      while (end < m_text.size() && std::iswdigit(m_text[end])) ++end, ++digits;
    }
    // A lone "." has no digits and is refused without moving past it.
    if (digits == 0) return false;
    const std::wstring number = m_text.substr(m_pos, end - m_pos);
    value = std::wcstod(number.c_str(), nullptr);
    // Stops at the first character that does not fit: for "100.5-200" the value is 100.5 and the
    // "-" is left for TakeRanges.
    m_pos = end;
    // A run of digits too long for a double becomes infinite and is refused.
    return std::isfinite(value);
  }
  bool NumberAhead() {
    SkipSpaces();
    const wchar_t ch = Peek();
    return std::iswdigit(ch) || ch == L'.';
  }

private:
  std::wstring m_text;
  size_t m_pos = 0;
};

// Matches whole words regardless of case, since PeekWord lowers them: "Full" is taken as "full",
// but "profile" is not taken as "p".
bool TakeKeyword(Reader& in, const wchar_t* keyword) {
  const std::wstring word = in.PeekWord();
  if (word != keyword || !in.WordEndsAt(word.size())) return false;
  in.Skip(word.size());
  return true;
}

// "ms" gives 1, "ms2" .. "ms10" their order; 0 when the next word is no order.
int TakeOrder(Reader& in) {
  const std::wstring word = in.PeekWord();
  if (word.size() < 2 || word.compare(0, 2, L"ms") != 0 || !in.WordEndsAt(word.size())) return 0;
  int order = 1;
  if (word.size() > 2) {
    const std::wstring digits = word.substr(2);
    // At most two digits, so stoi cannot overflow; a leading zero as in "ms02" is refused.
    if (digits.size() > 2 || digits[0] == L'0') return 0;
    for (wchar_t ch : digits)
      if (!std::iswdigit(ch)) return 0;
    order = std::stoi(digits);
    // "ms1" is refused here, because order 1 is written as plain "ms".
    if (order < 2 || order > kMaxMSOrder) return 0;
  }
  in.Skip(word.size());
  return order;
}

// "[100-200,300-400]" gives two ranges, kept in the order written. A missing list is accepted, but
// "[]" and a reversed range such as 200-100 are refused; equal ends are allowed.
bool TakeRanges(Reader& in, std::vector<_mass_range>& ranges) {
  if (!in.Take(L'[')) return true;
  do {
    _mass_range range{};
    if (!in.Number(range.low) || !in.Take(L'-') || !in.Number(range.high)) return false;
    if (range.high < range.low) return false;
    ranges.push_back(range);
  } while (in.Take(L','));
  return in.Take(L']');
}

// Reads polarity, data kind, scan mode, order with masses, then ranges. An example is "+ c full
// ms2 500.00 [100.00-600.00]". An absent token leaves its field unset and the reader where it was.
bool Parse(Reader& in, int maxMasses, CFilter& out) {
  if (in.Take(L'+')) out.SetPolarity(POLARITY_POSITIVE);
  else if (in.Take(L'-')) out.SetPolarity(POLARITY_NEGATIVE);
  if (TakeKeyword(in, L"c")) out.SetDataKind(DATA_KIND_CENTROID);
  else if (TakeKeyword(in, L"p")) out.SetDataKind(DATA_KIND_PROFILE);
  if (TakeKeyword(in, L"full")) out.SetScanMode(SCAN_MODE_FULL);
  else if (TakeKeyword(in, L"sim")) out.SetScanMode(SCAN_MODE_SIM);
  else if (TakeKeyword(in, L"srm")) out.SetScanMode(SCAN_MODE_SRM);
  if (const int order = TakeOrder(in)) {
    out.SetMSOrder(order);
    double mass = 0.0;
    // Masses are accepted only after an order token; a number without one is left over and fails
    // the final test.
    while (in.NumberAhead()) {
      if (!in.Number(mass) || out.NumMasses() >= maxMasses || !out.AddMass(mass)) return false;
    }
  }
  std::vector<_mass_range> ranges;
  if (!TakeRanges(in, ranges)) return false;
  out.SetMassRanges(std::move(ranges));
  // Text left over, such as an unknown word or a token out of order, makes the whole filter
  // invalid.
  return in.AtEnd();
}

}  // namespace

// A property with none of the values tested here writes no token, so an empty filter gives an
// empty text. Masses and range ends have separate precisions: with 2 and 1, a mass of 500 is
// written "500.00" and a range "[100.0-600.0]".
CString FormatFilterText(const CFilter& filter, int massPrecision, int rangePrecision) {
  CString text;
  if (filter.GetPolarity() == POLARITY_POSITIVE) AppendToken(text, L"+");
  if (filter.GetPolarity() == POLARITY_NEGATIVE) AppendToken(text, L"-");
  if (filter.GetDataKind() == DATA_KIND_CENTROID) AppendToken(text, L"c");
  if (filter.GetDataKind() == DATA_KIND_PROFILE) AppendToken(text, L"p");
  if (filter.GetScanMode() == SCAN_MODE_FULL) AppendToken(text, L"full");
  if (filter.GetScanMode() == SCAN_MODE_SIM) AppendToken(text, L"sim");
  if (filter.GetScanMode() == SCAN_MODE_SRM) AppendToken(text, L"srm");
  if (filter.GetMSOrder() == 1) AppendToken(text, L"ms");
  if (filter.GetMSOrder() > 1) {
    CString order;
    order.Format(L"ms%d", filter.GetMSOrder());
    AppendToken(text, order);
  }
  for (int i = 0; i < filter.NumMasses(); ++i) AppendToken(text, Number(filter[i], massPrecision));
  if (filter.NumMassRanges() > 0) {
    CString ranges(L"[");
    for (int i = 0; i < filter.NumMassRanges(); ++i) {
      if (i > 0) ranges += L',';
      ranges += Number(filter.Range(i).low, rangePrecision) + L"-" +
                Number(filter.Range(i).high, rangePrecision);
    }
    AppendToken(text, ranges + L"]");
  }
  return text;
}

// An empty text parses successfully to an empty filter, since each token is optional.
bool ParseFilterText(const wchar_t* text, int maxMasses, CFilter& out) {
  // Saved because assigning a new CFilter would lose the caller's precision, which is put back on
  // success and failure alike.
  const int precision = out.FilterMassPrecision();
  out = CFilter();
  out.FilterMassPrecision(precision);
  Reader in(text);
  if (Parse(in, maxMasses, out)) return true;
  // Parse fills out as it goes, so a failure must clear the fields set before the bad token.
  out = CFilter();
  out.FilterMassPrecision(precision);
  return false;
}
