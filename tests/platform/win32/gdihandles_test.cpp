#include "platform/win32/gdihandles.h"

#include <gtest/gtest.h>

#include <type_traits>

// Handles of different kinds are distinct types: a brush is not a pen.
TEST(GdiHandles, KindsAreDistinctTypes) {
  EXPECT_FALSE((std::is_convertible_v<HBRUSH, HPEN>));
  EXPECT_FALSE((std::is_convertible_v<HWND, HDC>));
  EXPECT_TRUE((std::is_same_v<HMODULE, HINSTANCE>));
}
