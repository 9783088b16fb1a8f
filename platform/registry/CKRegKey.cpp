/*
 * Owns at most one registry handle and does the opening, reading and writing through it. Open and
 * Create give up the held handle before trying the new path, so a failure leaves the object
 * without a key, and reads and writes then return FALSE. Numbers are read through ReadFixed, which
 * checks type and size; strings are measured by a first query and fetched by a second.
 */
#include "platform/registry/CKRegKey.h"

#include <cstring>
#include <utility>
#include <vector>

#include "platform/win32/WinError.h"

CKRegKey::CKRegKey(HKEY key) : m_hKey(key) {}

CKRegKey::CKRegKey(HKEY root, LPCTSTR path, int, int) { Create(root, path); }

CKRegKey::CKRegKey(const CKRegKey& other) : m_hKey(other.Duplicate()) {}

CKRegKey& CKRegKey::operator=(const CKRegKey& other) {
  if (this != &other) {
    HKEY copy = other.Duplicate();
    Close();
    // If the duplicate could not be opened, this object ends up without a key; it does not keep
    // its old one.
    m_hKey = copy;
  }
  return *this;
}

// The source is left with null, so its destructor does not close the handle that moved here.
CKRegKey::CKRegKey(CKRegKey&& other) noexcept : m_hKey(std::exchange(other.m_hKey, nullptr)) {}

CKRegKey& CKRegKey::operator=(CKRegKey&& other) noexcept {
  if (this != &other) {
    Close();
    m_hKey = std::exchange(other.m_hKey, nullptr);
  }
  return *this;
}

CKRegKey::~CKRegKey() { Close(); }

HKEY CKRegKey::Duplicate() const {
  HKEY copy = nullptr;
  // The null path opens the same key again under a new handle, which lets both objects close their
  // own.
  if (m_hKey && RegOpenKeyEx(m_hKey, nullptr, 0, KEY_ALL_ACCESS, &copy) != ERROR_SUCCESS) copy = nullptr;
  return copy;
}

BOOL CKRegKey::Open(HKEY root, LPCTSTR path) {
  // This comes before `root` is used, so `root` must not be the handle this object itself holds.
  Close();
  HKEY key = nullptr;
  if (RegOpenKeyEx(root, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return FALSE;
  m_hKey = key;
  return TRUE;
}

BOOL CKRegKey::Create(HKEY root, LPCTSTR path) {
  Close();
  HKEY key = nullptr;
  // A key made in memory whose file could not be written is still open;
  // the failure shows again at the next write.
  RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  // `key` is still null if nothing was opened, so the handle decides success, not the return code.
  m_hKey = key;
  return IsValid();
}

void CKRegKey::Close() {
  if (m_hKey) RegCloseKey(m_hKey);
  // Clearing the handle lets Close run again, as it does in the destructor, without closing the
  // key twice.
  m_hKey = nullptr;
}

BOOL CKRegKey::ReadFixed(LPCTSTR name, DWORD type, void* out, DWORD size) const {
  if (!m_hKey) return FALSE;
  DWORD actualType = REG_NONE;
  DWORD got = size;
  // Eight bytes fit the largest type read here, a double. The value reaches `out` only after the
  // type and size checks, which keeps the caller's variable unchanged on a mismatch.
  BYTE buffer[sizeof(double)];
  if (size > sizeof buffer) return FALSE;
  if (RegQueryValueEx(m_hKey, name, nullptr, &actualType, buffer, &got) != ERROR_SUCCESS) return FALSE;
  if (actualType != type || got != size) return FALSE;
  std::memcpy(out, buffer, size);
  return TRUE;
}

BOOL CKRegKey::ReadStr(LPCTSTR name, CString& value) const {
  if (!m_hKey) return FALSE;
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueEx(m_hKey, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
    return FALSE;
  std::vector<BYTE> bytes(size);
  if (RegQueryValueEx(m_hKey, name, nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS) return FALSE;
  // The stored bytes need not end in a null, but the wstring supplies its own, so wcslen stays in
  // bounds and cuts at the first null. With two-byte characters, 8 bytes holding "abc" and a null
  // give 4 characters, then 3.
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  text.resize(std::wcslen(text.c_str()));
  value = CString(std::move(text));
  return TRUE;
}

BOOL CKRegKey::ReadDouble(LPCTSTR name, double& value) const {
  return ReadFixed(name, REG_DOUBLE, &value, sizeof value);
}

BOOL CKRegKey::ReadDWORD(LPCTSTR name, DWORD& value) const {
  return ReadFixed(name, REG_DWORD, &value, sizeof value);
}

BOOL CKRegKey::WriteStr(LPCTSTR name, LPCTSTR value) {
  if (!m_hKey) return FALSE;
  const wchar_t* text = value ? value : L"";
  // The size is in bytes and includes the terminating null, so "ab" is stored as 3 characters.
  const DWORD size = static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t));
  return RegSetValueEx(m_hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), size) == ERROR_SUCCESS;
}

BOOL CKRegKey::WriteDouble(LPCTSTR name, double value) {
  if (!m_hKey) return FALSE;
  return RegSetValueEx(m_hKey, name, 0, REG_DOUBLE, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
         ERROR_SUCCESS;
}

BOOL CKRegKey::WriteDWORD(LPCTSTR name, DWORD value) {
  if (!m_hKey) return FALSE;
  return RegSetValueEx(m_hKey, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
         ERROR_SUCCESS;
}
