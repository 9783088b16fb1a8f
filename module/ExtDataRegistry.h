// ExtDataRegistry: the process-wide side table that holds each map display's
// extra data block (its bin step), keyed by the display's address, and the
// critical section that guards it, the library's only lock.  Both exist from
// load to unload.  The blocks belong to the map displays: each stores its own
// when it is built and takes it out (and deletes it) when it is destroyed.
#pragma once

#include <cstddef>
#include <map>

#include "platform/win32/CriticalSection.h"

// A map display's extra data (the display calls it CmapDisplay::ExtData_t).
struct MapDisplayExtData {
  double m_dBinStep = 1.0;
};

class ExtDataRegistry {
public:
  // The one table of the library.
  static ExtDataRegistry& Instance();

  ExtDataRegistry();
  ~ExtDataRegistry();
  ExtDataRegistry(const ExtDataRegistry&) = delete;
  ExtDataRegistry& operator=(const ExtDataRegistry&) = delete;

  // Stores the block under the display (replacing what was stored there).
  void Store(const void* display, MapDisplayExtData* block);
  // The block stored under the display, or null.
  MapDisplayExtData* Find(const void* display);
  // Removes the display's entry and returns its block (null when there was
  // none) for the caller to delete outside the lock.
  MapDisplayExtData* Remove(const void* display);
  std::size_t Size();

private:
  // Holds the critical section for one table operation.
  class Lock {
  public:
    explicit Lock(CRITICAL_SECTION& section) : m_section(section) {
      EnterCriticalSection(&m_section);
    }
    ~Lock() { LeaveCriticalSection(&m_section); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    CRITICAL_SECTION& m_section;
  };

  std::map<const void*, MapDisplayExtData*> m_Table;  // blocks not owned
  CRITICAL_SECTION m_Section;
};
