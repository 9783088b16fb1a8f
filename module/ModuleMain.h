// The library as a loaded module: its entry point, its instance handle, its
// extension-module state, and KS_Init, which links it into a caller's chain.
//
// On Linux the host starts the library by calling ModuleAttach() once, at
// start-up, before it creates option dialogs or loads layouts: that runs the
// entry point's attach step (the preview window classes, the extension module
// and its link in the chain).  The detach step runs at ModuleDetach() or, when
// the host does not call it, as the library is unloaded.  The static objects
// (class records, label strings, the side table) are built before main runs,
// so before the attach step, and destroyed after the detach step.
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
// Always 1 otherwise.
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

// Runs the attach step once; while attached a further call does nothing.
// Returns what the attach step returned (1 when already attached).
BOOL ModuleAttach();
// Runs the detach step when attached.
void ModuleDetach();

// The handle the library registers its window classes under.
HINSTANCE KstrlModuleInstance();
// The library's extension-module state.
AFX_EXTENSION_MODULE& KstrlExtensionModule();

// Adds one more link of the library to the chain of the calling module;
// always 1.  The chain owns the link.
extern "C" int KS_Init();
