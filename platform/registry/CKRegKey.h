// A key of the registry as the data system's registry library offers it:
// opened on a root and a path, it reads and writes named string, double and
// DWORD values, and closes itself when destroyed.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/Registry.h"
#include "platform/win32/wintypes.h"

class CKRegKey {
public:
  // Takes over an open key, or none (callers pass 0) to be opened later.
  explicit CKRegKey(HKEY key = nullptr);
  // Opens the key `path` below `root`, creating it when it is missing. The
  // two ints are part of the library's calling form; they do not change how
  // the key opens here.
  CKRegKey(HKEY root, LPCTSTR path, int option1, int option2);
  // A copy opens the same key again; it does not share the handle.
  CKRegKey(const CKRegKey& other);
  CKRegKey& operator=(const CKRegKey& other);
  CKRegKey(CKRegKey&& other) noexcept;
  CKRegKey& operator=(CKRegKey&& other) noexcept;
  virtual ~CKRegKey();

  // Opens an existing key (closing any key held before); non-zero on success.
  BOOL Open(HKEY root, LPCTSTR path);
  // Opens the key, creating it when missing; non-zero on success.
  BOOL Create(HKEY root, LPCTSTR path);
  void Close();
  // Non-zero while a key is open.
  BOOL IsValid() const { return m_hKey != nullptr; }
  HKEY GetKey() const { return m_hKey; }

  // Each Read returns non-zero when the value exists with that type and was
  // read; the out-parameter is left unchanged otherwise.
  BOOL ReadStr(LPCTSTR name, CString& value) const;
  BOOL ReadDouble(LPCTSTR name, double& value) const;
  BOOL ReadDWORD(LPCTSTR name, DWORD& value) const;
  // Each Write returns non-zero when the value was stored.
  BOOL WriteStr(LPCTSTR name, LPCTSTR value);
  BOOL WriteDouble(LPCTSTR name, double value);
  BOOL WriteDWORD(LPCTSTR name, DWORD value);

private:
  // Reads a value of a fixed size and type into `out`.
  BOOL ReadFixed(LPCTSTR name, DWORD type, void* out, DWORD size) const;
  HKEY Duplicate() const;

  HKEY m_hKey = nullptr;
};
