/*
 * Turns handle-based registry calls into path-based calls on RegistryStore. A handle resolves
 * through one process-wide HandleTable to a root and a path, a sub-key name is joined to that
 * path, and the store then does the lookup or change. Encode and Decode convert between the
 * store's typed values and the type code plus bytes that callers pass. Handles come from opening
 * or creating a key and stay in the table until RegCloseKey.
 */
#include "platform/win32/Registry.h"

#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/win32/RegistryStore.h"
#include "platform/win32/WinError.h"

namespace {

using win32::RegRoot;
using win32::RegistryStore;
using win32::RegValue;

// What an open handle names: a root and a path below it. Operations look the
// key up again each time, so a handle on a removed key fails cleanly.
struct OpenKey {
  RegRoot root;
  std::wstring path;
};

class HandleTable {
public:
  static HandleTable& Instance() {
    static HandleTable table;
    return table;
  }

  // The predefined roots resolve without the table, to an empty path. The result is a copy, so it
  // stays usable after the lock is released.
  std::optional<OpenKey> Resolve(HKEY key) const {
    if (key == HKEY_CURRENT_USER) return OpenKey{RegRoot::CurrentUser, {}};
    if (key == HKEY_LOCAL_MACHINE) return OpenKey{RegRoot::LocalMachine, {}};
    std::lock_guard lock(m_mutex);
    const auto it = m_keys.find(reinterpret_cast<uintptr_t>(key));
    if (it == m_keys.end()) return std::nullopt;
    return it->second;
  }

  HKEY Add(OpenKey key) {
    std::lock_guard lock(m_mutex);
    // The count only goes up, so a new key does not take over the number of a closed one; the
    // first handle is 0x1004.
    m_next += 4;
    m_keys.emplace(m_next, std::move(key));
    return reinterpret_cast<HKEY>(m_next);
  }

  bool Remove(HKEY key) {
    std::lock_guard lock(m_mutex);
    return m_keys.erase(reinterpret_cast<uintptr_t>(key)) != 0;
  }

private:
  mutable std::mutex m_mutex;
  std::map<uintptr_t, OpenKey> m_keys;
  uintptr_t m_next = 0x1000;
};

// A null or empty sub-key means the key itself. Directly below a root no separator is added: ""
// and "A" give "A", while "A" and "B" give "A\B".
std::wstring Join(const std::wstring& path, LPCTSTR subKey) {
  if (!subKey || !*subKey) return path;
  return path.empty() ? std::wstring(subKey) : path + L'\\' + subKey;
}

template <typename T>
std::vector<BYTE> BytesOf(const T& value) {
  std::vector<BYTE> bytes(sizeof(T));
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

// The Win32 type and byte image of a stored value.
std::pair<DWORD, std::vector<BYTE>> Encode(const RegValue& value) {
  if (const auto* text = std::get_if<std::wstring>(&value)) {
    // The extra zeroed element is the terminator and counts in the size: "Hi" takes 3 *
    // sizeof(wchar_t) bytes.
    std::vector<BYTE> bytes((text->size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(bytes.data(), text->c_str(), text->size() * sizeof(wchar_t));
    return {REG_SZ, std::move(bytes)};
  }
  if (const auto* dword = std::get_if<DWORD>(&value)) return {REG_DWORD, BytesOf(*dword)};
  if (const auto* number = std::get_if<double>(&value)) return {REG_DOUBLE, BytesOf(*number)};
  return {REG_BINARY, std::get<std::vector<BYTE>>(value)};
}

std::optional<RegValue> Decode(DWORD type, const BYTE* data, DWORD size) {
  switch (type) {
    case REG_SZ: {
      // Bytes short of a whole wchar_t are dropped, and the text ends at the first null. Data
      // without a terminator is accepted, as the string supplies its own.
      std::wstring text(size / sizeof(wchar_t), L'\0');
      if (!text.empty()) std::memcpy(text.data(), data, text.size() * sizeof(wchar_t));
      text.resize(std::wcslen(text.c_str()));
      return RegValue(std::move(text));
    }
    case REG_DWORD: {
      if (size != sizeof(DWORD)) return std::nullopt;
      DWORD v;
      std::memcpy(&v, data, sizeof v);
      return RegValue(v);
    }
    case REG_DOUBLE: {
      if (size != sizeof(double)) return std::nullopt;
      double v;
      std::memcpy(&v, data, sizeof v);
      return RegValue(v);
    }
    case REG_BINARY: return RegValue(std::vector<BYTE>(data, data + size));
    default: return std::nullopt;
  }
}

LSTATUS OpenOrCreate(HKEY key, LPCTSTR subKey, PHKEY result, bool create, LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  const auto parent = HandleTable::Instance().Resolve(key);
  if (!parent) return ERROR_INVALID_HANDLE;
  OpenKey target{parent->root, Join(parent->path, subKey)};
  RegistryStore& store = RegistryStore::Instance();
  bool created = false;
  const LONG status = create ? store.CreateKey(target.root, target.path, &created)
                             : store.OpenKey(target.root, target.path);
  // A key created in memory stays usable when only writing the file failed.
  if (status != ERROR_SUCCESS && status != ERROR_WRITE_FAULT) return status;
  *result = HandleTable::Instance().Add(std::move(target));
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  // This can be ERROR_WRITE_FAULT together with a usable handle, which still has to be closed.
  return status;
}

}  // namespace

LSTATUS RegOpenKeyEx(HKEY key, LPCTSTR subKey, DWORD, REGSAM, PHKEY result) {
  return OpenOrCreate(key, subKey, result, false, nullptr);
}

LSTATUS RegCreateKeyEx(HKEY key, LPCTSTR subKey, DWORD, LPTSTR, DWORD, REGSAM, void*, PHKEY result,
                       LPDWORD disposition) {
  return OpenOrCreate(key, subKey, result, true, disposition);
}

LSTATUS RegQueryValueEx(HKEY key, LPCTSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size) {
  const auto open = HandleTable::Instance().Resolve(key);
  if (!open) return ERROR_INVALID_HANDLE;
  if (data && !size) return ERROR_INVALID_PARAMETER;
  RegistryStore& store = RegistryStore::Instance();
  // Only a missing key counts here; another status, such as ERROR_ACCESS_DENIED, does not stop a
  // read through an open handle.
  if (store.OpenKey(open->root, open->path) == ERROR_FILE_NOT_FOUND) return ERROR_KEY_DELETED;
  const auto value = store.GetValue(open->root, open->path, name ? name : L"");
  if (!value) return ERROR_FILE_NOT_FOUND;
  const auto [valueType, bytes] = Encode(*value);
  if (type) *type = valueType;
  const DWORD needed = static_cast<DWORD>(bytes.size());
  if (data) {
    const DWORD room = *size;
    *size = needed;
    // The buffer is untouched and the type already reported; with 4 bytes of room for a double,
    // *size comes back as 8.
    if (room < needed) return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), needed);
  } else if (size) {
    *size = needed;
  }
  return ERROR_SUCCESS;
}

LSTATUS RegSetValueEx(HKEY key, LPCTSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  const auto open = HandleTable::Instance().Resolve(key);
  if (!open) return ERROR_INVALID_HANDLE;
  if (!data && size) return ERROR_INVALID_PARAMETER;
  // Gives Decode a non-null pointer when null data comes with size 0. That stores an empty text or
  // binary; the number types fail their size check.
  static const BYTE none = 0;
  auto value = Decode(type, data ? data : &none, size);
  if (!value) return ERROR_INVALID_PARAMETER;
  RegistryStore& store = RegistryStore::Instance();
  // SetValue creates missing keys, so without this check a write through an old handle would bring
  // a deleted key back.
  if (store.OpenKey(open->root, open->path) == ERROR_FILE_NOT_FOUND) return ERROR_KEY_DELETED;
  return store.SetValue(open->root, open->path, name ? name : L"", std::move(*value));
}

LSTATUS RegDeleteKey(HKEY key, LPCTSTR subKey) {
  const auto open = HandleTable::Instance().Resolve(key);
  if (!open) return ERROR_INVALID_HANDLE;
  if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
  const std::wstring path = Join(open->path, subKey);
  RegistryStore& store = RegistryStore::Instance();
  // The store's DeleteKey removes a whole subtree, so the refusal has to come first. A missing key
  // passes this test and gets ERROR_FILE_NOT_FOUND from DeleteKey.
  if (store.HasSubKeys(open->root, path)) return ERROR_ACCESS_DENIED;
  return store.DeleteKey(open->root, path);
}

LSTATUS RegCloseKey(HKEY key) {
  // The predefined roots are not in the table; closing them succeeds and they stay usable.
  if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  return HandleTable::Instance().Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
