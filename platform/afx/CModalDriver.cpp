/*
 * Holds one process-wide driver pointer that is never deleted here; whoever installs a driver
 * keeps it alive and can later restore the returned one.
 */
#include "platform/afx/CModalDriver.h"

#include <cstdio>

namespace {
CModalDriver* g_driver = nullptr;
}

CModalDriver* AfxSetModalDriver(CModalDriver* driver) {
  CModalDriver* previous = g_driver;
  g_driver = driver;
  return previous;
}

CModalDriver* AfxGetModalDriver() { return g_driver; }

void AfxDialogFault(const CString& what) {
  if (g_driver) {
    g_driver->Fault(what);
    return;
  }
  std::fprintf(stderr, "dialog fault: %s\n", what.ToUtf8().c_str());
}
