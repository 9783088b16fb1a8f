/*
 * Serves string-table texts by number from one UTF-8 text linked into the program. The first
 * look-up splits it into lines of id, blanks and escaped string, and keeps the results in a static
 * map. That map is not changed afterwards, so the pointers handed out stay valid until static
 * objects are destroyed.
 */
#include "platform/afx/StringTable.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/afx/CString.h"

extern const char kstrlStringTableText[];

namespace {

std::wstring Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[++i];
      switch (next) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        // Any other escaped character stands for itself, so a double backslash gives one.
        default: out += next; break;
      }
    } else {
      out += text[i];
    }
  }
  return Utf8ToWide(out);
}

// Parsed once, at the first look-up.
const std::unordered_map<UINT, std::wstring>& Table() {
  static const std::unordered_map<UINT, std::wstring> table = [] {
    std::unordered_map<UINT, std::wstring> t;
    std::string_view all(kstrlStringTableText);
    while (!all.empty()) {
      const size_t eol = all.find('\n');
      std::string_view line = all.substr(0, eol);
      all = eol == std::string_view::npos ? std::string_view() : all.substr(eol + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty() || line[0] == '#') continue;
      size_t i = 0;
      while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
      if (i == 0) continue;
      const UINT id = static_cast<UINT>(std::strtoul(std::string(line.substr(0, i)).c_str(), nullptr, 10));
      size_t j = i;
      while (j < line.size() && (line[j] == ' ' || line[j] == '\t')) ++j;
      // Digits need a blank behind them: "12" and "12abc" are both skipped.
      if (j == i) continue;
      // A later line with the same id replaces the earlier text.
      t[id] = Unescape(line.substr(j));
    }
    return t;
  }();
  return table;
}

}  // namespace

const wchar_t* AfxFindStringResource(UINT id) {
  const auto& table = Table();
  const auto it = table.find(id);
  return it == table.end() ? nullptr : it->second.c_str();
}
