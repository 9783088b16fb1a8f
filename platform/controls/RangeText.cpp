/*
 * Turns lists of low-high pairs into text and back. Parse walks the text with one position that
 * ReadPair and ReadEnd move forward, and CheckAndPlace fills in open ends and applies the limits
 * to each pair before it is stored. The first fault stops the walk. Count and sorting are dealt
 * with once the whole text has been read.
 */
#include "platform/controls/RangeText.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string_view>

#include "platform/afx/NumberText.h"

namespace RangeText {

namespace {

size_t SkipBlanks(std::wstring_view t, size_t pos) {
  while (pos < t.size() && std::iswspace(static_cast<wint_t>(t[pos]))) ++pos;
  return pos;
}

// One end of a pair: a number, or "*" when open ends are allowed.
bool ReadEnd(std::wstring_view t, size_t& pos, const Options& o, double& value, int& open) {
  // Blanks are skipped before each end, so "100 - 200" reads like "100-200".
  pos = SkipBlanks(t, pos);
  if (o.openEnds && pos < t.size() && t[pos] == L'*') {
    ++pos;
    open = 1;
    return true;
  }
  open = 0;
  return NumberText::Scan(t, pos, value);
}

// One pair: "end", "end-end"; false when the text does not read.
bool ReadPair(std::wstring_view t, size_t& pos, const Options& o, Pair& p) {
  if (!ReadEnd(t, pos, o, p.low, p.lowOpen)) return false;
  pos = SkipBlanks(t, pos);
  if (pos < t.size() && t[pos] == L'-') {
    ++pos;
    return ReadEnd(t, pos, o, p.high, p.highOpen);
  }
  // A lone 500 becomes the pair 500-500, and a lone "*" becomes a pair open at both ends.
  if (!o.singleValue) return false;
  p.high = p.low;
  p.highOpen = p.lowOpen;
  return true;
}

// Half a unit of the last shown decimal: how far outside a limit a typed
// value may lie and still be taken as the limit.
double Slack(const Options& o) { return 0.5 * std::pow(10.0, -std::max(0, o.decimals)); }

// Open ends get the limits as their values but keep their flags, so Format still writes them as
// "*".
Fault CheckAndPlace(Pair& p, const Options& o) {
  if (p.lowOpen) p.low = o.minimum;
  if (p.highOpen) p.high = o.maximum;
  // Pairs with an open end are exempt, since that end's value comes from the limits and not from
  // the user. The swap therefore needs to exchange only the values: both flags are 0 here.
  if (p.low > p.high && !p.lowOpen && !p.highOpen) {
    if (!o.swapReversed) return Fault::Reversed;
    std::swap(p.low, p.high);
  }
  if (o.checkLimits) {
    const double slack = Slack(o);
    for (double* v : {&p.low, &p.high}) {
      // With limits 0 to 2000 and 1 decimal the slack is 0.05: 2000.04 becomes 2000 and 2000.1 is
      // refused.
      if (*v < o.minimum - slack || *v > o.maximum + slack) return Fault::OutOfLimits;
      *v = std::clamp(*v, std::min(o.minimum, o.maximum), std::max(o.minimum, o.maximum));
    }
  }
  return Fault::None;
}

}  // namespace

// With 2 decimals, the pair 100 to 200 and a pair from 300 with an open high end give
// "100.00-200.00, 300.00-*".
CString Format(const std::vector<Pair>& pairs, const Options& options) {
  CString text;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    if (i > 0) text += L", ";
    text += p.lowOpen ? CString(L"*") : NumberText::Fixed(p.low, options.decimals);
    text += L'-';
    text += p.highOpen ? CString(L"*") : NumberText::Fixed(p.high, options.decimals);
  }
  return text;
}

ParseResult Parse(const CString& text, const Options& options) {
  ParseResult result;
  const std::wstring_view t(text.str());
  size_t pos = SkipBlanks(t, 0);
  if (pos == t.size()) {
    // When empty text is allowed, the result is no pairs and no fault.
    if (!options.allowEmpty) result.fault = Fault::Empty;
    return result;
  }
  while (true) {
    Pair p;
    if (!ReadPair(t, pos, options, p)) {
      result.fault = Fault::NotARange;
      break;
    }
    if (const Fault f = CheckAndPlace(p, options); f != Fault::None) {
      result.fault = f;
      break;
    }
    result.pairs.push_back(p);
    pos = SkipBlanks(t, pos);
    if (pos == t.size()) break;
    // A comma or a semicolon separates pairs, and after either one the loop demands another pair.
    if (t[pos] != L',' && t[pos] != L';') {
      result.fault = Fault::NotARange;
      break;
    }
    ++pos;
  }
  // Counted after the loop, so a malformed or out-of-limits pair is reported ahead of too many
  // pairs. A mostRanges below 1 still admits one pair.
  if (result.fault == Fault::None && static_cast<int>(result.pairs.size()) > std::max(1, options.mostRanges))
    result.fault = Fault::TooMany;
  if (result.fault != Fault::None) {
    // Drops the pairs read before the fault, so a caller never gets a partial list.
    result.pairs.clear();
    return result;
  }
  // Open low ends sort by the minimum they were given, and pairs with equal low ends keep their
  // typed order.
  if (options.sortPairs)
    std::stable_sort(result.pairs.begin(), result.pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.low < b.low; });
  return result;
}

}  // namespace RangeText
