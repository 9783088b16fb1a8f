/*
 * Holds the two registry trees in memory and, while a file is attached, rewrites it after a change
 * made through CreateKey, DeleteKey or SetValue. These and the other operations on the store's
 * state hold m_mutex while they work and do not call one another; Root, Find, IsFailing and
 * Persist take no lock and rely on their caller's. Keys are found by walking the path part by part
 * with folded names, while nodes keep the spelling they were created with.
 */
#include "platform/win32/RegistryStore.h"

#include <cstdlib>
#include <system_error>

#include "platform/win32/FoldCase.h"
#include "platform/win32/RegNode.h"
#include "platform/win32/RegistryFile.h"
#include "platform/win32/WinError.h"

namespace win32 {

std::vector<std::wstring> SplitRegPath(std::wstring_view path) {
  std::vector<std::wstring> parts;
  // Empty parts are dropped, so leading, doubled and trailing separators do not count: "\A\\B\"
  // gives A and B. An empty path gives no parts, which stands for the root.
  while (!path.empty()) {
    const size_t sep = path.find(L'\\');
    const std::wstring_view part = path.substr(0, sep);
    if (!part.empty()) parts.emplace_back(part);
    if (sep == std::wstring_view::npos) break;
    path.remove_prefix(sep + 1);
  }
  return parts;
}

namespace {

// Gives one form to all spellings that fold alike, so a mark in m_failing matches whatever the
// case or stray separators.
std::wstring FoldedPath(std::wstring_view path) {
  std::wstring joined;
  for (const std::wstring& part : SplitRegPath(path)) {
    if (!joined.empty()) joined += L'\\';
    joined += FoldCase(part);
  }
  return joined;
}

// Section headers hold key paths unescaped, so a line break in a key name would split the header.
// Value names are escaped in the file and are not checked.
bool HasControlCharacter(std::wstring_view text) {
  for (wchar_t c : text)
    if (static_cast<uint32_t>(c) < 0x20) return true;
  return false;
}

}  // namespace

RegistryStore::RegistryStore()
    : m_currentUser(std::make_unique<RegNode>()), m_localMachine(std::make_unique<RegNode>()) {}

// Defined where RegNode is complete, as destroying the unique_ptr members requires.
RegistryStore::~RegistryStore() = default;

RegistryStore& RegistryStore::Instance() {
  static RegistryStore store;
  return store;
}

RegNode& RegistryStore::Root(RegRoot root) const {
  return root == RegRoot::CurrentUser ? *m_currentUser : *m_localMachine;
}

// The node belongs to the tree and can be freed by a later DeleteKey, so use the pointer only
// under the lock.
RegNode* RegistryStore::Find(RegRoot root, std::wstring_view path) const {
  RegNode* node = &Root(root);
  for (const std::wstring& part : SplitRegPath(path)) {
    const auto it = node->keys.find(FoldCase(part));
    if (it == node->keys.end()) return nullptr;
    node = it->second.get();
  }
  return node;
}

bool RegistryStore::IsFailing(RegRoot root, std::wstring_view path) const {
  return m_failing.count({root, FoldedPath(path)}) != 0;
}

LONG RegistryStore::Persist() const {
  if (!m_file) return ERROR_SUCCESS;
  // Both trees are saved in full. A failed write does not undo the change in memory.
  return SaveRegistryFile(*m_file, *m_currentUser, *m_localMachine) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegistryStore::OpenKey(RegRoot root, std::wstring_view path) const {
  std::lock_guard lock(m_mutex);
  if (IsFailing(root, path)) return ERROR_ACCESS_DENIED;
  return Find(root, path) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG RegistryStore::CreateKey(RegRoot root, std::wstring_view path, bool* created) {
  std::lock_guard lock(m_mutex);
  if (created) *created = false;
  if (IsFailing(root, path)) return ERROR_ACCESS_DENIED;
  if (HasControlCharacter(path)) return ERROR_INVALID_PARAMETER;
  RegNode* node = &Root(root);
  bool made = false;
  for (const std::wstring& part : SplitRegPath(path)) {
    // An unknown part gets an empty slot, filled at once. With A present, creating "A\B" makes
    // only B, reports it as created and saves once.
    auto& child = node->keys[FoldCase(part)];
    if (!child) {
      child = std::make_unique<RegNode>();
      child->name = part;
      made = true;
    }
    node = child.get();
  }
  if (created) *created = made;
  return made ? Persist() : ERROR_SUCCESS;
}

LONG RegistryStore::DeleteKey(RegRoot root, std::wstring_view path) {
  std::lock_guard lock(m_mutex);
  std::vector<std::wstring> parts = SplitRegPath(path);
  if (parts.empty()) return ERROR_ACCESS_DENIED;  // a root cannot be removed
  const std::wstring last = FoldCase(parts.back());
  parts.pop_back();
  RegNode* parent = &Root(root);
  for (const std::wstring& part : parts) {
    const auto it = parent->keys.find(FoldCase(part));
    if (it == parent->keys.end()) return ERROR_FILE_NOT_FOUND;
    parent = it->second.get();
  }
  // Frees the key with everything below it; RegDeleteKey therefore asks HasSubKeys first.
  if (parent->keys.erase(last) == 0) return ERROR_FILE_NOT_FOUND;
  return Persist();
}

bool RegistryStore::HasSubKeys(RegRoot root, std::wstring_view path) const {
  std::lock_guard lock(m_mutex);
  const RegNode* node = Find(root, path);
  return node && !node->keys.empty();
}

std::optional<RegValue> RegistryStore::GetValue(RegRoot root, std::wstring_view path, std::wstring_view name) const {
  std::lock_guard lock(m_mutex);
  const RegNode* node = Find(root, path);
  if (!node) return std::nullopt;
  const auto it = node->values.find(FoldCase(name));
  if (it == node->values.end()) return std::nullopt;
  return it->second.second;
}

LONG RegistryStore::SetValue(RegRoot root, std::wstring_view path, std::wstring_view name, RegValue value) {
  std::lock_guard lock(m_mutex);
  if (HasControlCharacter(path)) return ERROR_INVALID_PARAMETER;
  RegNode* node = &Root(root);
  for (const std::wstring& part : SplitRegPath(path)) {
    auto& child = node->keys[FoldCase(part)];
    if (!child) {
      child = std::make_unique<RegNode>();
      child->name = part;
    }
    node = child.get();
  }
  auto& slot = node->values[FoldCase(name)];
  // The first spelling of a name stays when later writes use another case.
  if (slot.first.empty()) slot.first = name;
  slot.second = std::move(value);
  return Persist();
}

void RegistryStore::SetOpenFailure(RegRoot root, std::wstring_view path, bool fail) {
  std::lock_guard lock(m_mutex);
  if (fail)
    m_failing.insert({root, FoldedPath(path)});
  else
    m_failing.erase({root, FoldedPath(path)});
}

// The file stays attached and is not rewritten here; the next saved change writes the trees as
// they are then.
void RegistryStore::Clear() {
  std::lock_guard lock(m_mutex);
  m_currentUser = std::make_unique<RegNode>();
  m_localMachine = std::make_unique<RegNode>();
  m_failing.clear();
}

std::filesystem::path RegistryStore::DefaultFilePath() {
  std::filesystem::path base;
  // A relative XDG_CONFIG_HOME is ignored. With /cfg the result is /cfg/kstrl/registry.txt.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = std::filesystem::current_path() / ".config";
  }
  return base / "kstrl" / "registry.txt";
}

bool RegistryStore::EnablePersistence(const std::filesystem::path& file) {
  std::lock_guard lock(m_mutex);
  auto currentUser = std::make_unique<RegNode>();
  auto localMachine = std::make_unique<RegNode>();
  const RegFileLoad result = LoadRegistryFile(file, *currentUser, *localMachine);
  if (result == RegFileLoad::Failed) {
    // With the file detached, later changes do not overwrite contents that could not be read; the
    // trees in memory stay.
    m_file.reset();
    return false;
  }
  if (result == RegFileLoad::Malformed) {
    // Keep the lines we could not read: the next change rewrites the file
    // without them.
    std::error_code ignored;
    std::filesystem::copy_file(file, std::filesystem::path(file).concat(".bad"),
                               std::filesystem::copy_options::overwrite_existing, ignored);
  }
  // What was in memory before is replaced, not merged. For a missing file the new trees are empty,
  // and the first saved change creates it.
  m_currentUser = std::move(currentUser);
  m_localMachine = std::move(localMachine);
  m_file = file;
  return true;
}

void RegistryStore::DisablePersistence() {
  std::lock_guard lock(m_mutex);
  m_file.reset();
}

}  // namespace win32
