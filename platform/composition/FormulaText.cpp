/*
 * Converts between formula text and lists of isotope counts. Writing and reading both pass through
 * SortFormulaTerms, so equal compositions end up with the same terms in the same order however
 * they were given. The parser is a single left-to-right scan that looks up each group in the
 * isotope table and stops at the first thing it cannot read. After a failure the output list may
 * still hold groups already read.
 */
#include "platform/composition/FormulaText.h"

#include <algorithm>
#include <cwctype>
#include <limits>
#include <string>
#include <tuple>

namespace {

// The largest count a formula's element group may have, also after repeated
// groups of one isotope are merged, so that every formula read writes a text
// that reads back.
constexpr long long kMaxCount = 1000000;

bool HasCarbon(const std::vector<FormulaTerm>& terms) {
  return std::any_of(terms.begin(), terms.end(), [](const FormulaTerm& t) {
    return std::wstring_view(t.isotope->symbol) == L"C";
  });
}

// Sort key of a term: element rank, symbol, rarer isotopes first.
auto OrderKey(const FormulaTerm& t, bool carbon) {
  std::wstring_view symbol = t.isotope->symbol;
  int rank = 2;
  if (carbon && symbol == L"C") rank = 0;
  if (carbon && symbol == L"H") rank = 1;
  // False sorts before true, so rarer isotopes precede the common one: [13]C comes before C.
  return std::make_tuple(rank, symbol, IsCommonIsotope(*t.isotope), t.isotope->massNumber);
}

// Reads an unsigned decimal number at text[pos]; -1 when there is none or it
// does not fit.
long long ReadNumber(std::wstring_view text, size_t& pos) {
  size_t start = pos;
  long long value = 0;
  while (pos < text.size() && std::iswdigit(text[pos])) {
    value = value * 10 + (text[pos] - L'0');
    // Checked after every digit, so value never passes 10,000,009 and cannot overflow on a long
    // digit string.
    if (value > kMaxCount) return -1;
    ++pos;
  }
  return pos > start ? value : -1;
}

}  // namespace

void SortFormulaTerms(std::vector<FormulaTerm>& terms) {
  // Runs first because the steps below dereference isotope, and so that a zero count of carbon
  // does not switch on the carbon-first order.
  std::erase_if(terms, [](const FormulaTerm& t) { return t.count == 0 || !t.isotope; });
  bool carbon = HasCarbon(terms);
  std::sort(terms.begin(), terms.end(), [carbon](const FormulaTerm& a, const FormulaTerm& b) {
    return OrderKey(a, carbon) < OrderKey(b, carbon);
  });
  std::vector<FormulaTerm> merged;
  for (const FormulaTerm& t : terms) {
    // Sorting put equal isotopes side by side, so comparing with the last merged term is enough.
    if (!merged.empty() && merged.back().isotope == t.isotope)
      merged.back().count = static_cast<int>(
          std::min<long long>(1LL * merged.back().count + t.count, std::numeric_limits<int>::max()));
    else
      merged.push_back(t);
  }
  terms = std::move(merged);
}

CString FormatFormulaText(std::vector<FormulaTerm> terms) {
  SortFormulaTerms(terms);
  CString text;
  for (const FormulaTerm& t : terms) {
    if (!text.IsEmpty()) text += L' ';
    if (!IsCommonIsotope(*t.isotope)) text.AppendFormat(L"[%d]", t.isotope->massNumber);
    text.AppendFormat(L"%s%d", t.isotope->symbol, t.count);
  }
  return text;
}

bool ParseFormulaText(std::wstring_view text, std::vector<FormulaTerm>& terms) {
  terms.clear();
  size_t pos = 0;
  while (pos < text.size()) {
    wchar_t ch = text[pos];
    if (ch == L' ' || ch == L'.' || ch == L'\t') {
      ++pos;
      continue;
    }
    long long massNumber = 0;
    if (ch == L'[') {
      ++pos;
      massNumber = ReadNumber(text, pos);
      // A mass number of 0 is refused in brackets, since 0 is what a group without brackets passes
      // to FindIsotope.
      if (massNumber <= 0 || pos >= text.size() || text[pos] != L']') return false;
      ++pos;
    }
    if (pos >= text.size() || !std::iswupper(text[pos])) return false;
    std::wstring symbol(1, text[pos++]);
    if (pos < text.size() && std::iswlower(text[pos])) symbol += text[pos++];
    long long count = 1;
    if (pos < text.size() && std::iswdigit(text[pos])) count = ReadNumber(text, pos);
    if (count < 0) return false;
    const IsotopeData* isotope = FindIsotope(symbol, static_cast<int>(massNumber));
    if (!isotope) return false;
    terms.push_back({isotope, static_cast<int>(count)});
  }
  SortFormulaTerms(terms);
  // Tested after merging: "C600000 C600000" passes group by group but adds up to 1200000 and
  // fails.
  return std::all_of(terms.begin(), terms.end(), [](const FormulaTerm& t) { return t.count <= kMaxCount; });
}
