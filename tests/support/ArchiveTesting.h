// Helpers for tests of stored forms: run code against a storing or loading
// archive over memory, and catch the class library's pointer exceptions.
#pragma once

#include <functional>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/win32/wintypes.h"

using Bytes = std::vector<BYTE>;

// The bytes that `store` writes into a storing archive.
Bytes StoreToBytes(const std::function<void(CArchive&)>& store);
// Runs `load` against a loading archive over `bytes`; returns how many bytes
// were left unread afterwards.
size_t LoadFromBytes(const Bytes& bytes, const std::function<void(CArchive&)>& load);

// Runs `body`; when it raises an exception of class E (a pointer, caught as
// CException* and deleted), returns its m_cause; -1 when nothing was raised,
// -2 when the exception was of another class.
template <class E>
int CauseOf(const std::function<void()>& body) {
  try {
    body();
  } catch (CException* e) {
    const int cause = e->IsKindOf(RUNTIME_CLASS(E)) ? static_cast<E*>(e)->m_cause : -2;
    e->Delete();
    return cause;
  }
  return -1;
}

// True when `body` raises an exception of class E (which is then deleted).
template <class E>
bool Raises(const std::function<void()>& body) {
  try {
    body();
  } catch (CException* e) {
    const bool match = e->IsKindOf(RUNTIME_CLASS(E));
    e->Delete();
    return match;
  }
  return false;
}
