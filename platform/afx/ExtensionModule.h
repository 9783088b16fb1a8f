// The module chain of the class library: a module that brings run-time
// classes and resources of its own initialises an AFX_EXTENSION_MODULE once
// and joins the chain with CDynLinkLibrary links. Class look-up by name
// (CRuntimeClass::FromName) walks the process-wide registry; each link names
// the classes of its module.
#pragma once

#include <vector>

#include "platform/afx/CObject.h"
#include "platform/win32/gdihandles.h"
#include "platform/win32/wintypes.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
  // The module's classes: the registry from pFirstSharedClass up to, not
  // including, pStopClass (the classes of the modules initialised earlier).
  CRuntimeClass* pFirstSharedClass;
  CRuntimeClass* pStopClass;
};

// Takes the classes registered since the previous module was initialised as
// this module's own (the first call only; later calls change nothing) and
// records the module handle. Returns TRUE.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Removes and deletes the chain's links of this module. bAll: also links
// made on behalf of other callers (KS_Init); here all links of the module go
// either way, since there is one module state.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// One link of the chain. Create it with new; constructing it inserts it at
// the head of the chain, which owns it from then on: AfxTermExtensionModule
// deletes it (deleting it directly also takes it out of the chain).
class CDynLinkLibrary : public CObject {
  DECLARE_DYNAMIC(CDynLinkLibrary)

public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  ~CDynLinkLibrary() override;
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  std::vector<CRuntimeClass*> m_classList;  // the module's classes
  BOOL m_bSystem;
  CDynLinkLibrary* m_pNextDLL = nullptr;    // next link, toward the oldest
};

// The newest link of the chain, or null; the others follow through m_pNextDLL.
CDynLinkLibrary* AfxGetFirstDynLinkLibrary();
