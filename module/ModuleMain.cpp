#include "module/ModuleMain.h"

#include "module/PreviewWindowClasses.h"

namespace {

// Its address is the library's instance handle.
const char g_moduleMarker = 0;

AFX_EXTENSION_MODULE g_extensionModule = {};

// Runs the entry point's attach step when the library is loaded and its
// detach step when it is unloaded.
class ModuleLoader {
public:
  ModuleLoader() { DllMain(KstrlModuleInstance(), DLL_PROCESS_ATTACH, nullptr); }
  ~ModuleLoader() { DllMain(KstrlModuleInstance(), DLL_PROCESS_DETACH, nullptr); }
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;
};

const ModuleLoader g_loader;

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

extern "C" int KS_Init() {
  new CDynLinkLibrary(g_extensionModule, FALSE);  // the chain owns it
  return 1;
}
