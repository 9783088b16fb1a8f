/*
 * Serves a stored tree through reference-counted storage objects, one per opened node. An open
 * checks its arguments, finds the child in the node, refuses a name already open, records it in
 * m_open and hands back an object that keeps this one alive. When that child's last reference
 * goes, its destructor calls ElementClosed, which makes the name available again.
 */
#include "platform/rawfile/ReadOnlyStorage.h"

#include <algorithm>

#include "platform/rawfile/ReadOnlyStream.h"

ReadOnlyStorage* ReadOnlyStorage::Create(std::shared_ptr<const StoredStorage> node, ReadOnlyStorage* parent) {
  if (!node) return nullptr;
  return new ReadOnlyStorage(std::move(node), parent);
}

ReadOnlyStorage::ReadOnlyStorage(std::shared_ptr<const StoredStorage> node, ReadOnlyStorage* parent)
    : m_node(std::move(node)), m_parent(parent) {
  if (m_parent) m_parent->AddRef();
}

ReadOnlyStorage::~ReadOnlyStorage() {
  if (!m_parent) return;
  // The name must be struck off before the reference is given up, since Release may delete the
  // parent.
  m_parent->ElementClosed(STGTY_STORAGE, m_node->name);
  m_parent->Release();
}

ULONG ReadOnlyStorage::AddRef() { return ++m_refs; }

ULONG ReadOnlyStorage::Release() {
  const ULONG left = --m_refs;
  if (left == 0) delete this;
  return left;
}

// Bits 0 and 1 of the mode carry the access and bits 4 to 6 the sharing. Mode 0x10 (read,
// exclusive) passes, 0x12 (read and write) is denied, and 0 fails as an invalid flag because it
// names no exclusive sharing.
HRESULT ReadOnlyStorage::CheckOpen(const wchar_t* name, DWORD mode, bool reservedClear) {
  if (!name || !*name) return STG_E_INVALIDNAME;
  if (!reservedClear) return STG_E_INVALIDPARAMETER;
  if ((mode & 0x3) != STGM_READ) return STG_E_ACCESSDENIED;
  if ((mode & 0x70) != STGM_SHARE_EXCLUSIVE) return STG_E_INVALIDFLAG;
  return S_OK;
}

bool ReadOnlyStorage::IsOpen(DWORD type, const wchar_t* name) const {
  // Type and name are compared together, so a stream and a storage of the same name do not block
  // each other.
  return std::any_of(m_open.begin(), m_open.end(),
                     [&](const auto& open) { return open.first == type && open.second == name; });
}

void ReadOnlyStorage::ElementClosed(DWORD type, const CString& name) {
  auto it = std::find(m_open.begin(), m_open.end(), std::make_pair(type, name.str()));
  if (it != m_open.end()) m_open.erase(it);
}

HRESULT ReadOnlyStorage::OpenStream(const wchar_t* name, void* reserved1, DWORD mode, DWORD reserved2,
                                    IStream** stream) {
  if (!stream) return STG_E_INVALIDPOINTER;
  *stream = nullptr;
  const HRESULT check = CheckOpen(name, mode, reserved1 == nullptr && reserved2 == 0);
  if (FAILED(check)) return check;
  const StoredStream* found = m_node->FindStream(name);
  if (!found) return STG_E_FILENOTFOUND;
  // Tested before the name is recorded, so a damaged stream never leaves an entry in m_open that
  // no destructor would remove.
  if (!found->sound) return STG_E_DOCFILECORRUPT;
  if (IsOpen(STGTY_STREAM, name)) return STG_E_ACCESSDENIED;
  m_open.emplace_back(STGTY_STREAM, name);
  *stream = ReadOnlyStream::Create(*found, this);
  return S_OK;
}

HRESULT ReadOnlyStorage::OpenStorage(const wchar_t* name, IStorage* priority, DWORD mode, wchar_t** exclude,
                                     DWORD reserved, IStorage** storage) {
  if (!storage) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  const HRESULT check = CheckOpen(name, mode, priority == nullptr && exclude == nullptr && reserved == 0);
  if (FAILED(check)) return check;
  const StoredStorage* found = m_node->FindStorage(name);
  if (!found) return STG_E_FILENOTFOUND;
  if (IsOpen(STGTY_STORAGE, name)) return STG_E_ACCESSDENIED;
  // Recorded under the requested name; the entry stays until the child's destructor reports its
  // closing.
  m_open.emplace_back(STGTY_STORAGE, name);
  // The child shares ownership of the whole tree through this node.
  *storage = Create(std::shared_ptr<const StoredStorage>(m_node, found), this);
  return S_OK;
}

HRESULT ReadOnlyStorage::EnumElementNames(DWORD type, std::vector<CString>& names) {
  names.clear();
  if (type == STGTY_STORAGE) {
    for (const StoredStorage& storage : m_node->storages) names.push_back(storage.name);
    return S_OK;
  }
  if (type == STGTY_STREAM) {
    for (const StoredStream& stream : m_node->streams) names.push_back(stream.name);
    return S_OK;
  }
  return STG_E_INVALIDPARAMETER;
}

HRESULT ReadOnlyStorage::Stat(STATSTG* stat, DWORD flags) {
  if (!stat) return STG_E_INVALIDPOINTER;
  *stat = STATSTG{};
  if (!(flags & STATFLAG_NONAME)) stat->name = m_node->name;
  stat->type = STGTY_STORAGE;
  stat->grfMode = STGM_READ | STGM_SHARE_EXCLUSIVE;
  return S_OK;
}
