#include "module/ExtDataRegistry.h"

namespace {

// Built when the library is loaded, destroyed when it is unloaded.
ExtDataRegistry g_ExtDataRegistry;

}  // namespace

ExtDataRegistry& ExtDataRegistry::Instance() { return g_ExtDataRegistry; }

ExtDataRegistry::ExtDataRegistry() { InitializeCriticalSection(&m_Section); }

// The section goes first; the table's nodes are freed after it, the blocks
// they point to are left to their displays.
ExtDataRegistry::~ExtDataRegistry() { DeleteCriticalSection(&m_Section); }

void ExtDataRegistry::Store(const void* display, MapDisplayExtData* block) {
  Lock lock(m_Section);
  m_Table[display] = block;
}

MapDisplayExtData* ExtDataRegistry::Find(const void* display) {
  Lock lock(m_Section);
  const auto it = m_Table.find(display);
  return it == m_Table.end() ? nullptr : it->second;
}

MapDisplayExtData* ExtDataRegistry::Remove(const void* display) {
  Lock lock(m_Section);
  const auto it = m_Table.find(display);
  if (it == m_Table.end()) return nullptr;
  MapDisplayExtData* block = it->second;
  m_Table.erase(it);
  return block;
}

std::size_t ExtDataRegistry::Size() {
  Lock lock(m_Section);
  return m_Table.size();
}
