/*
 * Cuts the folders off first, so a dot in a folder name cannot count.
 */
#include "charts/RawFileTitle.h"

#include "platform/utility/FileNames.h"

CString RawFileTitle(const CString& path) {
  CString name;
  GetFileName(path, name);
  const int dot = name.ReverseFind(L'.');
  if (dot >= 0 && dot + 1 < name.GetLength()) name = name.Left(dot);
  return name;
}
