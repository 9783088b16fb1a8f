#include "engine/DeluxeIonString.h"

#include <cwchar>
#include <cwctype>
#include <string>

namespace {

// Whether an isotope prefix [N] names the element's common isotope and is
// dropped.  rest: the text from the prefix on, for the one case that depends
// on the element (nitrogen 14 goes, carbon 14 stays).
bool DropsPrefix(const std::wstring& token, int n, const std::wstring& rest) {
  if (token.size() == 2) return n == 1;
  if (token.size() != 3) return false;
  if (n == 12 || n == 16 || n == 19 || n == 31) return true;
  return n == 14 && rest.size() > 4 && rest[4] != L'C' && rest[4] != L'c';
}

}  // namespace

CString ParseDeluxeIonString(const CString& formula) {
  std::wstring t = formula.str();
  std::wstring result;
  std::wstring prefix;
  bool drop = false;
  while (!t.empty()) {
    std::wstring token = t.substr(0, t.find_first_of(L"]."));
    if (token.size() >= 2 && token.size() <= 4 && token[0] == L'[') {
      wchar_t bracket = 0;
      int n = 0;
      if (std::swscanf(token.c_str(), L"%lc%d", &bracket, &n) < 2) n = 0;
      prefix = token + L"]";
      drop = DropsPrefix(token, n, t);
    }
    if (!token.empty() && std::iswalpha(static_cast<wint_t>(token[0]))) {
      if (!drop) {
        result += prefix;
        prefix.clear();
      }
      token = token.substr(0, token.find(L'['));
      token = token.substr(0, token.find(L' '));
      while (!token.empty() && std::iswspace(static_cast<wint_t>(token.back()))) token.pop_back();
      const size_t k = token.size();
      if (k >= 2 && token[k - 1] == L'1' && std::iswalpha(static_cast<wint_t>(token[k - 2]))) token.pop_back();
      result += token;
      result += L' ';
      t.erase(0, k);
    } else {
      t.erase(0, 1);
    }
  }
  return CString(std::move(result));
}
