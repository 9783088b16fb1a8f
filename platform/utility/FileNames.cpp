/*
 * Cuts paths down for display by working on plain wide strings. GetDisplayName first makes the
 * path relative to a folder, if one applies, and only then shortens the result, so the length
 * limit is spent on the part that is left. FolderLength supplies the split between folders and
 * name for both public functions.
 */
#include "platform/utility/FileNames.h"

#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kEllipsis[] = L"...";
constexpr int kEllipsisLength = 3;

bool IsSeparator(wchar_t ch) { return ch == L'/' || ch == L'\\'; }

bool SameCharacter(wchar_t a, wchar_t b) { return a == b || (IsSeparator(a) && IsSeparator(b)); }

// Length of the folder part of `path` (up to and including its last
// separator); 0 when it has none.
size_t FolderLength(const std::wstring& path) {
  for (size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1])) return i;
  return 0;
}

// `path` relative to `folder` when it lies inside it; otherwise unchanged.
std::wstring RelativeTo(const std::wstring& path, std::wstring folder) {
  while (!folder.empty() && IsSeparator(folder.back())) folder.pop_back();
  const bool root = folder.empty();
  // At least one character must follow the separator, so the folder itself is returned unchanged.
  // The test also keeps the indexing below within the path.
  if (path.size() <= folder.size() + 1) return path;
  for (size_t i = 0; i < folder.size(); ++i)
    if (!SameCharacter(path[i], folder[i])) return path;
  if (!IsSeparator(path[folder.size()])) return path;
  if (root && IsSeparator(path[1])) return path;  // "//host/..." stays whole
  return path.substr(folder.size() + 1);
}

// Needs a text of at least maxLength characters, which Shorten ensures. "/data/runs/run" at 8
// gives "...s/run"; at 3 or less there is no room for dots and it gives "run".
std::wstring KeepEnd(const std::wstring& text, size_t maxLength) {
  if (maxLength <= static_cast<size_t>(kEllipsisLength)) return text.substr(text.size() - maxLength);
  return kEllipsis + text.substr(text.size() - (maxLength - kEllipsisLength));
}

std::wstring Shorten(const std::wstring& text, size_t maxLength, bool keepName) {
  if (text.size() <= maxLength) return text;
  const size_t folder = FolderLength(text);
  const size_t name = text.size() - folder;
  // The start of the folders, "...", the last separator and the name.
  if (keepName && folder > 0 && name + 1 + kEllipsisLength < maxLength) {
    // For "/data/runs/a.raw" at 12, the name takes 5, so start is 12 - 9 = 3 and the result is
    // "/da.../a.raw". The strict comparison above keeps start at 1 or more.
    const size_t start = maxLength - (name + 1 + kEllipsisLength);
    return text.substr(0, start) + kEllipsis + text.substr(folder - 1);
  }
  return KeepEnd(text, maxLength);
}

}  // namespace

void GetFileName(const CString& path, CString& name) {
  const std::wstring& text = path.str();
  name = CString(text.substr(FolderLength(text)));
}

int GetDisplayName(CString& result, const CString& path, int maxLength, const wchar_t* directory,
                   int directoryLength, int fullPath, int keepName) {
  std::wstring text = path.str();
  if (!fullPath && directory && directoryLength > 0) {
    const size_t length = std::wcslen(directory);
    // The count is capped at the terminator, so a directoryLength larger than the string reads
    // nothing past its end.
    const size_t used = static_cast<size_t>(directoryLength) < length ? static_cast<size_t>(directoryLength) : length;
    text = RelativeTo(text, std::wstring(directory, used));
  }
  if (maxLength > 0) text = Shorten(text, static_cast<size_t>(maxLength), keepName != 0);
  result = CString(std::move(text));
  return result.GetLength();
}
