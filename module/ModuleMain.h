// The library as a loaded module: its entry point, its instance handle, its
// extension-module state, and KS_Init, which links it into a caller's chain.
//
// On Linux the entry point's attach step runs when the shared library is
// loaded, from a static object of ModuleMain.cpp, and its detach step when
// the library is unloaded.  module/ is linked last, so every other static
// object of the library (the class records, the label strings, the side
// table) is built before the attach step and destroyed after the detach step.
// Tests call DllMain to detach and attach again.
#pragma once

#include "platform/afx/ExtensionModule.h"
#include "platform/win32/gdihandles.h"
#include "platform/win32/wintypes.h"

// Reasons the entry point is called for.
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

// Attach: registers the six preview window classes, initialises the
// extension module (0 when that fails) and joins the chain.  Detach:
// unregisters the classes and leaves the chain.  Other reasons: nothing.
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

// The handle the library registers its window classes under.
HINSTANCE KstrlModuleInstance();
// The library's extension-module state.
AFX_EXTENSION_MODULE& KstrlExtensionModule();

// Adds one more link of the library to the chain of the calling module;
// always 1.  The chain owns the link.
extern "C" int KS_Init();
