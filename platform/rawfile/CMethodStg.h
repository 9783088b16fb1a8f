// The storage of a raw file's instrument methods: one sub-storage per
// instrument method, named after it, holding the method's byte streams (its
// "Text" stream is the method as UTF-16LE text). Owned by the file's
// CMethodFile.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/StructuredStorage.h"

class CMethodStg {
public:
  // Takes over one reference to the root storage (not null).
  explicit CMethodStg(IStorage* root);
  // Releases the open sub-storages and the root.
  ~CMethodStg();
  CMethodStg(const CMethodStg&) = delete;
  CMethodStg& operator=(const CMethodStg&) = delete;

  IStorage* GetStorage() const { return m_root; }
  // Opens every sub-storage of the root (closing those of an earlier call
  // first) and lists their names. S_OK, or the first failure, after which
  // none is open and the list is empty.
  HRESULT OpenSubStorages();
  // Names of the open sub-storages, in stored order.
  const std::vector<CString>& SubStorageNames() const { return m_names; }
  // The open sub-storage of that name (owned by this object, valid until the
  // next OpenSubStorages); null when there is none.
  IStorage* FindSubStorageName(const CString& name) const;

private:
  void CloseSubStorages();

  IStorage* m_root;
  std::vector<CString> m_names;
  std::vector<IStorage*> m_subStorages;  // one reference each, same order as m_names
};
