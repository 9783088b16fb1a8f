/*
 * Runs a callback against an archive over a CMemFile and hands back the stored bytes, or the count
 * of bytes left unread.
 */
#include "support/ArchiveTesting.h"

#include <cstdlib>

#include "platform/afx/CMemFile.h"

Bytes StoreToBytes(const std::function<void(CArchive&)>& store) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
  }
  const auto size = static_cast<size_t>(file.GetLength());
  // Detach passes the buffer to this function, which must free it once copied.
  BYTE* data = file.Detach();
  Bytes out(data, data + size);
  std::free(data);
  return out;
}

size_t LoadFromBytes(const Bytes& bytes, const std::function<void(CArchive&)>& load) {
  Bytes copy = bytes;  // the file reads from a buffer of its own
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  CArchive ar(&file, CArchive::load);
  load(ar);
  return static_cast<size_t>(ar.GetBytesLeft());
}
