/*
 * Holds an optional method storage beside a list of descriptions searched by name.
 */
#include "platform/rawfile/CMethodFile.h"

#include "platform/rawfile/ReadOnlyStorage.h"

CMethodFile::CMethodFile(std::shared_ptr<const StoredStorage> root,
                         std::vector<std::pair<CString, CString>> descriptions)
    : m_descriptions(std::move(descriptions)) {
  if (root) m_storage = std::make_unique<CMethodStg>(ReadOnlyStorage::Create(std::move(root)));
}

bool CMethodFile::FindDescription(const CString& name, CString& description) const {
  // An entry with empty text is passed over, so a later one of the same name can still match.
  for (const auto& [method, text] : m_descriptions)
    if (method == name && !text.IsEmpty()) {
      description = text;
      return true;
    }
  return false;
}
