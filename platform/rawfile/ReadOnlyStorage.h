// A read-only storage over a stored storage tree: opens its sub-storages and
// streams (each at most once at a time: elements are opened exclusively) and
// lists their names. Created with one reference; freed by the last Release.
// Every open element holds a reference to its parent, so a storage lives as
// long as anything opened from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rawfile/StoredStorage.h"
#include "platform/rawfile/StructuredStorage.h"

class ReadOnlyStorage final : public IStorage {
public:
  // A new storage over `node` with one reference. `parent` (may be null) is
  // the storage it was opened from; it is told when this one is freed.
  static ReadOnlyStorage* Create(std::shared_ptr<const StoredStorage> node, ReadOnlyStorage* parent = nullptr);

  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT OpenStream(const wchar_t* name, void* reserved1, DWORD mode, DWORD reserved2,
                     IStream** stream) override;
  HRESULT OpenStorage(const wchar_t* name, IStorage* priority, DWORD mode, wchar_t** exclude,
                      DWORD reserved, IStorage** storage) override;
  HRESULT EnumElementNames(DWORD type, std::vector<CString>& names) override;
  HRESULT Stat(STATSTG* stat, DWORD flags) override;

  // An element opened from this storage was freed.
  void ElementClosed(DWORD type, const CString& name);

private:
  ReadOnlyStorage(std::shared_ptr<const StoredStorage> node, ReadOnlyStorage* parent);
  ~ReadOnlyStorage() override;
  // Checks the arguments common to both opens; S_OK when they are usable.
  static HRESULT CheckOpen(const wchar_t* name, DWORD mode, bool reservedClear);
  bool IsOpen(DWORD type, const wchar_t* name) const;

  ULONG m_refs = 1;
  std::shared_ptr<const StoredStorage> m_node;
  ReadOnlyStorage* m_parent;  // holds one reference while this one lives
  std::vector<std::pair<DWORD, std::wstring>> m_open;  // elements open now
};
