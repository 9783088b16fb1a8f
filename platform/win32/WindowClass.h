// Window classes: a table from class name to window procedure and class
// attributes, filled by RegisterClass and emptied by UnregisterClass.
#pragma once

#include <optional>

#include "platform/win32/WindowMessages.h"

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_GLOBALCLASS = 0x4000;

struct WNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;  // a brush, or a system colour index + 1
  LPCTSTR lpszMenuName;
  LPCTSTR lpszClassName;
};
using LPWNDCLASS = WNDCLASS*;

using ATOM = WORD;

// Names compare without regard to case. Returns 0 (ERROR_CLASS_ALREADY_EXISTS)
// for a name already registered, or a class without a name or procedure.
ATOM RegisterClass(const WNDCLASS* wndClass);
// FALSE (ERROR_CLASS_DOES_NOT_EXIST) for a name not registered. Windows of
// the class that still exist keep their procedure.
BOOL UnregisterClass(LPCTSTR className, HINSTANCE instance);
// Fills `wndClass` (its name pointing at the stored name) when registered.
BOOL GetClassInfo(HINSTANCE instance, LPCTSTR className, WNDCLASS* wndClass);
