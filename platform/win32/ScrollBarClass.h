// The system's scroll-bar control class, "ScrollBar". A bar created with an
// alignment style (SBS_LEFTALIGN, SBS_RIGHTALIGN for a vertical bar,
// SBS_TOPALIGN, SBS_BOTTOMALIGN for a horizontal one) takes the system's
// bar width at that edge of the rectangle it was given.
#pragma once

#include "platform/win32/WindowMessages.h"

inline constexpr const wchar_t* kScrollBarClassName = L"ScrollBar";

LRESULT ScrollBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
