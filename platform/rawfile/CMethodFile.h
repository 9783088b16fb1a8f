// The instrument methods a raw file carries: the method storage and the
// description stored with each method. Owned by the raw file
// (CRawfile::GetMethodFile); a file without methods has a method file
// without a storage.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/CMethodStg.h"
#include "platform/rawfile/StoredStorage.h"

class CMethodFile {
public:
  // No methods.
  CMethodFile() = default;
  // The methods of a stored tree (its sub-storages) with their descriptions,
  // as (method name, description) pairs. A null tree means no methods.
  CMethodFile(std::shared_ptr<const StoredStorage> root, std::vector<std::pair<CString, CString>> descriptions);

  // The method storage; null when the file carries no instrument methods.
  CMethodStg* GetMethodStg() { return m_storage.get(); }
  // The description stored with the method of that name: true and the
  // description, or false (description untouched) when it has none.
  bool FindDescription(const CString& name, CString& description) const;

private:
  std::unique_ptr<CMethodStg> m_storage;
  std::vector<std::pair<CString, CString>> m_descriptions;
};
