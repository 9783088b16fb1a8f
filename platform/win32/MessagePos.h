// The screen position of the mouse when the current message was sent: the
// window system sets it with each mouse action, handlers read it.
#pragma once

#include "platform/win32/wintypes.h"

// MAKELONG(x, y) of the position, each a signed 16-bit value.
DWORD GetMessagePos();

namespace win32 {
void SetMessagePos(POINT screen);
}  // namespace win32

// The signed coordinates packed in a position.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lp))); }
