/*
 * Each beep appends its type to one process-wide list, which the win32 functions expose by
 * reference, count and clear.
 */
#include "platform/win32/MessageBeep.h"

namespace {
std::vector<UINT>& Beeps() {
  static std::vector<UINT> beeps;
  return beeps;
}
}  // namespace

BOOL MessageBeep(UINT type) {
  Beeps().push_back(type);
  return TRUE;
}

namespace win32 {
const std::vector<UINT>& MessageBeeps() { return Beeps(); }
int MessageBeepCount() { return static_cast<int>(Beeps().size()); }
void ResetMessageBeeps() { Beeps().clear(); }
}  // namespace win32
