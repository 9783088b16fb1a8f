/*
 * Reads the working directory as a narrow path, widens it and copies it out with a terminator.
 */
#include "platform/win32/CurrentDirectory.h"

#include <filesystem>
#include <system_error>

#include "platform/afx/CString.h"

DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::current_path(ec);
  if (ec) return 0;
  const std::wstring text = Utf8ToWide(dir.string());
  const DWORD length = static_cast<DWORD>(text.size());
  // A size equal to the length is too small: four characters need five places, so size 4 returns
  // 5.
  if (!buffer || size <= length) return length + 1;
  text.copy(buffer, length);
  buffer[length] = L'\0';
  return length;
}

DWORD GetCurrentDirectory(DWORD size, LPTSTR buffer) { return GetCurrentDirectoryW(size, buffer); }
