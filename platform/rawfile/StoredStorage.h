// The contents of a tree of storages as read from a raw file: each storage
// has a name, sub-storages and named byte streams. ReadOnlyStorage serves
// them through the structured-storage interface.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

struct StoredStream {
  CString name;
  std::shared_ptr<const std::vector<BYTE>> bytes;  // never null
  bool sound = true;  // false: the stored bytes do not match their stored size
};

struct StoredStorage {
  CString name;
  std::vector<StoredStorage> storages;
  std::vector<StoredStream> streams;

  const StoredStorage* FindStorage(const wchar_t* name) const;
  const StoredStream* FindStream(const wchar_t* name) const;
};
