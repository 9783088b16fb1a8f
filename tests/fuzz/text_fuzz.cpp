// Fuzz target: the text parsers. The first byte picks the parser, the rest
// is its text (UTF-8). Texts that read back must write what they read.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "platform/afx/CString.h"
#include "platform/afx/DialogTemplateParser.h"
#include "platform/afx/NumberText.h"
#include "platform/composition/FormulaText.h"
#include "platform/controls/RangeText.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/FilterText.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void Filter(const std::wstring& text, int precision) {
  CFilter filter;
  filter.FilterMassPrecision(precision);
  if (!ParseFilterText(text.c_str(), kMaxPrecursors, filter)) return;
  // What the text reads as writes a text that reads as the same filter,
  // for masses a double holds to more decimals than the text writes.
  for (int i = 0; i < filter.NumMasses(); ++i)
    if (filter[i] >= 1e6) return;
  for (int i = 0; i < filter.NumMassRanges(); ++i)
    if (filter.Range(i).high >= 1e6) return;
  CFilter again;
  again.FilterMassPrecision(precision);
  Require(ParseFilterText(filter.GetFilterString().GetString(), kMaxPrecursors, again));
  Require(again == filter);
  Require(again.GetFilterString() == filter.GetFilterString());
}

void Numbers(const std::wstring& text) {
  double value = 0.0;
  int whole = 0;
  NumberText::ParseDouble(CString(text.c_str()), value);
  NumberText::ParseInt(CString(text.c_str()), whole);
  size_t pos = 0;
  while (pos < text.size()) {
    if (!NumberText::Scan(text, pos, value)) ++pos;
  }
}

void Ranges(const std::wstring& text, uint8_t switches) {
  RangeText::Options options;
  options.minimum = 0.0;
  options.maximum = 5000.0;
  options.mostRanges = 1 + (switches & 7);
  options.singleValue = (switches & 8) != 0;
  options.swapReversed = (switches & 16) != 0;
  options.openEnds = (switches & 32) != 0;
  options.checkLimits = (switches & 64) != 0;
  options.sortPairs = (switches & 128) != 0;
  const RangeText::ParseResult read = RangeText::Parse(CString(text.c_str()), options);
  if (read.fault == RangeText::Fault::None) RangeText::Format(read.pairs, options);
}

void Formula(const std::wstring& text) {
  std::vector<FormulaTerm> terms;
  if (!ParseFormulaText(text, terms)) return;
  // What the text reads as writes a text that reads as the same terms.
  std::vector<FormulaTerm> again;
  Require(ParseFormulaText(FormatFormulaText(terms).GetString(), again));
  Require(again == terms);
}

void Dialogs(std::string_view text) {
  std::vector<std::string> errors;
  const size_t split = text.find("\n%%\n");
  const std::map<std::string, int> ids =
      ParseDialogIdHeader(split == std::string_view::npos ? std::string_view() : text.substr(0, split), errors);
  ParseDialogTemplates(split == std::string_view::npos ? text : text.substr(split + 4), ids);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view narrow(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::wstring text = Utf8ToWide(narrow);
  RefusalsAllowed([&] {
    switch (data[0] % 5) {
      case 0: Filter(text, data[1] % 9); break;
      case 1: Numbers(text); break;
      case 2: Ranges(text, data[1]); break;
      case 3: Formula(text); break;
      default: Dialogs(narrow); break;
    }
  });
  return 0;
}
