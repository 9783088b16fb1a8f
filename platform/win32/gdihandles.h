// Opaque handle types of the Windows graphics and windowing layers. Each is a
// pointer to a distinct incomplete struct, so handles of different kinds do not
// convert into one another; the owning subsystem gives them meaning.
#pragma once

#define KSTRL_DECLARE_HANDLE(name) \
  struct name##__;                 \
  using name = name##__*

KSTRL_DECLARE_HANDLE(HGDIOBJ);
KSTRL_DECLARE_HANDLE(HBRUSH);
KSTRL_DECLARE_HANDLE(HPEN);
KSTRL_DECLARE_HANDLE(HFONT);
KSTRL_DECLARE_HANDLE(HBITMAP);
KSTRL_DECLARE_HANDLE(HDC);
KSTRL_DECLARE_HANDLE(HRGN);
KSTRL_DECLARE_HANDLE(HPALETTE);
KSTRL_DECLARE_HANDLE(HMETAFILE);
KSTRL_DECLARE_HANDLE(HENHMETAFILE);
KSTRL_DECLARE_HANDLE(HINSTANCE);
KSTRL_DECLARE_HANDLE(HWND);
KSTRL_DECLARE_HANDLE(HMENU);
KSTRL_DECLARE_HANDLE(HCURSOR);
KSTRL_DECLARE_HANDLE(HICON);

#undef KSTRL_DECLARE_HANDLE

// A module handle is an instance handle.
using HMODULE = HINSTANCE;
