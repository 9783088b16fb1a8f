/*
 * Opens the sub-storages of a method storage and finds them by name. Lookups answer null until
 * OpenSubStorages has succeeded, and the destructor releases the sub-storages before the root.
 */
#include "platform/rawfile/CMethodStg.h"

CMethodStg::CMethodStg(IStorage* root) : m_root(root) {}

CMethodStg::~CMethodStg() {
  CloseSubStorages();
  if (m_root) m_root->Release();
}

void CMethodStg::CloseSubStorages() {
  for (IStorage* storage : m_subStorages) storage->Release();
  m_subStorages.clear();
  m_names.clear();
}

HRESULT CMethodStg::OpenSubStorages() {
  CloseSubStorages();
  if (!m_root) return STG_E_INVALIDPOINTER;
  std::vector<CString> names;
  HRESULT hr = m_root->EnumElementNames(STGTY_STORAGE, names);
  if (FAILED(hr)) return hr;
  for (const CString& name : names) {
    IStorage* storage = nullptr;
    hr = m_root->OpenStorage(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, &storage);
    if (FAILED(hr)) {
      CloseSubStorages();
      return hr;
    }
    // Both lists grow together and only after a successful open, so one index means the same
    // method in each.
    m_subStorages.push_back(storage);
    m_names.push_back(name);
  }
  return S_OK;
}

IStorage* CMethodStg::FindSubStorageName(const CString& name) const {
  for (size_t i = 0; i < m_names.size(); ++i)
    if (m_names[i] == name) return m_subStorages[i];
  return nullptr;
}
