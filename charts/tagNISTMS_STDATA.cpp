/*
 * Turns a label slot's ANSI bytes into a wide string, empty for an index outside 0 .. 253.
 */
#include "charts/tagNISTMS_STDATA.h"

#include <cstring>

#include "platform/win32/CodePages.h"

CString NistLabelText(const tagNISTMS_STDATA& record, int label) {
  if (label < 0 || label >= tagNISTMS_STDATA::kMaxItems) return CString();
  const char* bytes = record.labelText[label];
  const int length = static_cast<int>(strnlen(bytes, tagNISTMS_STDATA::kLabelBytes));
  wchar_t wide[tagNISTMS_STDATA::kLabelBytes + 1] = {};
  const int n = MultiByteToWideChar(CP_ACP, 0, bytes, length, wide, tagNISTMS_STDATA::kLabelBytes);
  // n is 0 for an empty slot or a failed conversion.
  return CString(wide, n > 0 ? n : 0);
}
