/*
 * Finds direct children of one storage by exact, case-sensitive name; the returned pointers refer
 * into its vectors, so changing those can invalidate them.
 */
#include "platform/rawfile/StoredStorage.h"

#include <cwchar>

const StoredStorage* StoredStorage::FindStorage(const wchar_t* wanted) const {
  for (const StoredStorage& storage : storages)
    if (std::wcscmp(storage.name.GetString(), wanted) == 0) return &storage;
  return nullptr;
}

const StoredStream* StoredStorage::FindStream(const wchar_t* wanted) const {
  for (const StoredStream& stream : streams)
    if (std::wcscmp(stream.name.GetString(), wanted) == 0) return &stream;
  return nullptr;
}
