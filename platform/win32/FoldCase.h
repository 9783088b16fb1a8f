// Case folding for the names Windows compares without regard to case
// (registry keys and values, window classes).
#pragma once

#include <string>
#include <string_view>

namespace win32 {
std::wstring FoldCase(std::wstring_view name);
}  // namespace win32
