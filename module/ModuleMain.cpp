#include "module/ModuleMain.h"

#include "module/PreviewWindowClasses.h"

namespace {

// Its address is the library's instance handle.
const char g_moduleMarker = 0;

AFX_EXTENSION_MODULE g_extensionModule = {};
bool g_attached = false;

// Runs the detach step at unload when the host has not.  Built by the first
// ModuleAttach, after the window-class table, so it goes before that table.
struct DetachAtUnload {
  ~DetachAtUnload() { ModuleDetach(); }
};

}  // namespace

HINSTANCE KstrlModuleInstance() {
  return reinterpret_cast<HINSTANCE>(const_cast<char*>(&g_moduleMarker));
}

AFX_EXTENSION_MODULE& KstrlExtensionModule() { return g_extensionModule; }

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    RegisterPreviewWindowClasses(instance);
    if (!AfxInitExtensionModule(g_extensionModule, instance)) return 0;
    new CDynLinkLibrary(g_extensionModule, FALSE);  // the chain owns it
  } else if (reason == DLL_PROCESS_DETACH) {
    UnregisterPreviewWindowClasses(instance);
    AfxTermExtensionModule(g_extensionModule, FALSE);
  }
  return 1;
}

BOOL ModuleAttach() {
  if (g_attached) return 1;
  const BOOL result = DllMain(KstrlModuleInstance(), DLL_PROCESS_ATTACH, nullptr);
  g_attached = result != 0;
  static DetachAtUnload detachAtUnload;
  return result;
}

void ModuleDetach() {
  if (!g_attached) return;
  DllMain(KstrlModuleInstance(), DLL_PROCESS_DETACH, nullptr);
  g_attached = false;
}

extern "C" int KS_Init() {
  new CDynLinkLibrary(g_extensionModule, FALSE);  // the chain owns it
  return 1;
}
