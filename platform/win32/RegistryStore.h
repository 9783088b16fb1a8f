// The process's registry: the current user's and the local machine's trees of
// keys holding string, DWORD, double and binary values. It lives in memory;
// when the host enables a file, every change is written to it at once.
// Tests use the same object to inject values, remove keys and make a key
// refuse to open.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/win32/wintypes.h"

namespace win32 {

// The two trees a key can live in.
enum class RegRoot {
  CurrentUser,   // HKEY_CURRENT_USER
  LocalMachine,  // HKEY_LOCAL_MACHINE
};

// One stored value: text, a 32-bit number, a double or raw bytes.
using RegValue = std::variant<std::wstring, DWORD, double, std::vector<BYTE>>;

struct RegNode;

class RegistryStore {
public:
  // The one registry of the process.
  static RegistryStore& Instance();

  // Key paths are backslash-separated and, as in Windows, compared without
  // regard to case; empty components are ignored. Results are ERROR_* codes.
  // Opens an existing key: ERROR_FILE_NOT_FOUND when it is missing,
  // ERROR_ACCESS_DENIED when it was made to fail.
  LONG OpenKey(RegRoot root, std::wstring_view path) const;
  // Opens the key, creating it and any missing parents; `created` (optional)
  // tells whether it was new. ERROR_INVALID_PARAMETER for a name holding a
  // control character.
  LONG CreateKey(RegRoot root, std::wstring_view path, bool* created = nullptr);
  // Removes the key with all its values and sub-keys.
  LONG DeleteKey(RegRoot root, std::wstring_view path);
  bool HasSubKeys(RegRoot root, std::wstring_view path) const;

  std::optional<RegValue> GetValue(RegRoot root, std::wstring_view path, std::wstring_view name) const;
  // Stores the value, creating the key path when needed (so a test injects
  // values with it). ERROR_WRITE_FAULT when the file could not be written;
  // the value is then held in memory only.
  LONG SetValue(RegRoot root, std::wstring_view path, std::wstring_view name, RegValue value);

  // Test hook: opening or creating exactly this key fails with
  // ERROR_ACCESS_DENIED while `fail` is set.
  void SetOpenFailure(RegRoot root, std::wstring_view path, bool fail);
  // Empties both trees and forgets every open failure; the file, when one
  // is enabled, is left as it is until the next change.
  void Clear();

  // The file under the user's configuration directory:
  // $XDG_CONFIG_HOME/kstrl/registry.txt, or ~/.config/kstrl/registry.txt.
  static std::filesystem::path DefaultFilePath();
  // Replaces the trees with the file's contents (empty when it does not
  // exist) and writes every later change to it. False, with persistence left
  // off and the trees unchanged, when the file exists but cannot be read.
  bool EnablePersistence(const std::filesystem::path& file = DefaultFilePath());
  void DisablePersistence();

private:
  RegistryStore();
  ~RegistryStore();

  RegNode& Root(RegRoot root) const;
  RegNode* Find(RegRoot root, std::wstring_view path) const;
  bool IsFailing(RegRoot root, std::wstring_view path) const;
  LONG Persist() const;

  mutable std::mutex m_mutex;
  std::unique_ptr<RegNode> m_currentUser;
  std::unique_ptr<RegNode> m_localMachine;
  std::set<std::pair<RegRoot, std::wstring>> m_failing;
  std::optional<std::filesystem::path> m_file;
};

// Splits a backslash-separated key path into its non-empty components.
std::vector<std::wstring> SplitRegPath(std::wstring_view path);

}  // namespace win32
