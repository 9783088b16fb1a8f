// A read-only stream over stored bytes, opened from a ReadOnlyStorage: reads
// are bounded by the stream's size, seeks by its start. Created with one
// reference; freed by the last Release, which tells its storage.
#pragma once

#include <memory>
#include <vector>

#include "platform/rawfile/StoredStorage.h"
#include "platform/rawfile/StructuredStorage.h"

class ReadOnlyStorage;

class ReadOnlyStream final : public IStream {
public:
  // A new stream with one reference; it holds one reference to `parent`.
  static ReadOnlyStream* Create(const StoredStream& stream, ReadOnlyStorage* parent);

  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT Read(void* buffer, ULONG count, ULONG* read) override;
  HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override;
  HRESULT Stat(STATSTG* stat, DWORD flags) override;

private:
  ReadOnlyStream(const StoredStream& stream, ReadOnlyStorage* parent);
  ~ReadOnlyStream() override;

  ULONG m_refs = 1;
  CString m_name;
  std::shared_ptr<const std::vector<BYTE>> m_bytes;
  ULONGLONG m_position = 0;
  ReadOnlyStorage* m_parent;
};
