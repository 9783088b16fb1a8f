// The entry point every fuzz target defines: one input, run to the end. A
// target refuses damaged input in its own way and must never crash, leak or
// reach undefined behaviour.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/afx/CException.h"
#include "platform/win32/RegistryStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Catches the class library's pointer exceptions (deleting them); the
// standard ones go on, since no loader may raise them.
template <class F>
void RefusalsAllowed(F&& body) {
  try {
    body();
  } catch (CException* e) {
    e->Delete();
  }
}

// Keeps the registry in memory for the whole run: what the loaded objects
// write there leaves no file behind.
inline void KeepRegistryInMemory() {
  static const bool done = [] {
    win32::RegistryStore::Instance().DisablePersistence();
    return true;
  }();
  (void)done;
}
