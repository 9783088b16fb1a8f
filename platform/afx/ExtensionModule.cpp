#include "platform/afx/ExtensionModule.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

namespace {

// Both are written only on the thread that loads and unloads modules.
CDynLinkLibrary* g_firstLink = nullptr;
CRuntimeClass* g_claimedClasses = nullptr;  // newest class owned by a module

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
  if (state.bInitialized) return TRUE;
  state.bInitialized = TRUE;
  state.hModule = hModule;
  state.hResource = hModule;
  state.pFirstSharedClass = AfxGetFirstRuntimeClass();
  state.pStopClass = g_claimedClasses;
  g_claimedClasses = state.pFirstSharedClass;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
  // The module's classes are no longer its own once it is gone; when it was
  // the last to claim classes, the next module to start claims them again.
  if (state.bInitialized && g_claimedClasses == state.pFirstSharedClass) {
    g_claimedClasses = state.pStopClass;
    state.bInitialized = FALSE;
  }
  CDynLinkLibrary** link = &g_firstLink;
  while (*link) {
    CDynLinkLibrary* current = *link;
    if (current->m_hModule == state.hModule) {
      delete current;  // unlinks itself; *link is now the next one
    } else {
      link = &current->m_pNextDLL;
    }
  }
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
  for (CRuntimeClass* c = state.pFirstSharedClass; c && c != state.pStopClass; c = c->m_pNextClass) {
    m_classList.push_back(c);
  }
  m_pNextDLL = g_firstLink;
  g_firstLink = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
  for (CDynLinkLibrary** link = &g_firstLink; *link; link = &(*link)->m_pNextDLL) {
    if (*link == this) {
      *link = m_pNextDLL;
      break;
    }
  }
}

CDynLinkLibrary* AfxGetFirstDynLinkLibrary() { return g_firstLink; }
