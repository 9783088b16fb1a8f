#include "platform/win32/SplitPath.h"

#include <string_view>

namespace {

struct Part {
  std::wstring_view text;
  wchar_t* buffer;
  size_t size;
};

bool Fits(const Part& part) { return !part.buffer || part.text.size() < part.size; }

void Write(const Part& part) {
  if (!part.buffer) return;
  part.text.copy(part.buffer, part.text.size());
  part.buffer[part.text.size()] = L'\0';
}

void Clear(const Part& part) {
  if (part.buffer && part.size > 0) part.buffer[0] = L'\0';
}

}  // namespace

int _wsplitpath_s(const wchar_t* path, wchar_t* drive, size_t driveSize, wchar_t* dir, size_t dirSize,
                  wchar_t* fname, size_t fnameSize, wchar_t* ext, size_t extSize) {
  const bool badBuffer = (!drive && driveSize) || (!dir && dirSize) || (!fname && fnameSize) || (!ext && extSize);
  if (!path || badBuffer) return EINVAL;
  std::wstring_view rest(path);
  std::wstring_view driveText;
  if (rest.size() >= 2 && rest[1] == L':' &&
      ((rest[0] >= L'A' && rest[0] <= L'Z') || (rest[0] >= L'a' && rest[0] <= L'z'))) {
    driveText = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  const size_t slash = rest.find_last_of(L"/\\");
  const size_t nameStart = slash == std::wstring_view::npos ? 0 : slash + 1;
  const std::wstring_view dirText = rest.substr(0, nameStart);
  const std::wstring_view name = rest.substr(nameStart);
  const size_t dot = name.rfind(L'.');
  const std::wstring_view fnameText = dot == std::wstring_view::npos ? name : name.substr(0, dot);
  const std::wstring_view extText = dot == std::wstring_view::npos ? std::wstring_view() : name.substr(dot);

  const Part parts[] = {{driveText, drive, driveSize}, {dirText, dir, dirSize},
                        {fnameText, fname, fnameSize}, {extText, ext, extSize}};
  for (const Part& part : parts) {
    if (Fits(part)) continue;
    for (const Part& other : parts) Clear(other);
    return ERANGE;
  }
  for (const Part& part : parts) Write(part);
  return 0;
}
