/*
 * Lowercases each wide character separately with towlower, so the length stays the same and the
 * mapping follows the C locale.
 */
#include "platform/win32/FoldCase.h"

#include <cwctype>

namespace win32 {

std::wstring FoldCase(std::wstring_view name) {
  std::wstring folded(name);
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return folded;
}

}  // namespace win32
