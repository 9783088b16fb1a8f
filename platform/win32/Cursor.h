// The mouse cursor without a display: a position the host sets and reads,
// the system cursor shapes as handle values, and the shape last set.
#pragma once

#include "platform/win32/gdihandles.h"
#include "platform/win32/wintypes.h"

// A resource given by number in place of a name.
inline LPTSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPTSTR>(static_cast<uintptr_t>(id)); }
inline bool IS_INTRESOURCE(LPCTSTR name) { return (reinterpret_cast<uintptr_t>(name) >> 16) == 0; }

// System cursor shapes.
inline LPCTSTR const IDC_ARROW = MAKEINTRESOURCE(32512);
inline LPCTSTR const IDC_IBEAM = MAKEINTRESOURCE(32513);
inline LPCTSTR const IDC_WAIT = MAKEINTRESOURCE(32514);
inline LPCTSTR const IDC_CROSS = MAKEINTRESOURCE(32515);
inline LPCTSTR const IDC_UPARROW = MAKEINTRESOURCE(32516);
inline LPCTSTR const IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline LPCTSTR const IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline LPCTSTR const IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline LPCTSTR const IDC_SIZENS = MAKEINTRESOURCE(32645);
inline LPCTSTR const IDC_SIZEALL = MAKEINTRESOURCE(32646);
inline LPCTSTR const IDC_NO = MAKEINTRESOURCE(32648);
inline LPCTSTR const IDC_HAND = MAKEINTRESOURCE(32649);
inline LPCTSTR const IDC_APPSTARTING = MAKEINTRESOURCE(32650);

// Screen coordinates; (0, 0) until the host sets a position.
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
// With a null instance, a system shape: the same handle for the same shape,
// null for an unknown one. Other instances have no cursor resources here.
HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name);
// Returns the shape set before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
