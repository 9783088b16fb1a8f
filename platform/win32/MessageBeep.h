// The default beep. Without a speaker each beep is recorded, so a test can
// count the refusals that sound it.
#pragma once

#include <vector>

#include "platform/win32/wintypes.h"

// `type` is a message-box icon style (MB_OK, MB_ICONHAND, ...) or 0xFFFFFFFF
// for the simple beep.
BOOL MessageBeep(UINT type);

namespace win32 {
// The beeps since the last reset, in order, by type.
const std::vector<UINT>& MessageBeeps();
int MessageBeepCount();
void ResetMessageBeeps();
}  // namespace win32
