/*
 * Keeps one position and packs the low 16 bits per axis: (-1, 2) gives 0x0002FFFF.
 */
#include "platform/win32/MessagePos.h"

namespace {
POINT g_pos{0, 0};
}

DWORD GetMessagePos() {
  return MAKELONG(static_cast<WORD>(static_cast<SHORT>(g_pos.x)), static_cast<WORD>(static_cast<SHORT>(g_pos.y)));
}

namespace win32 {
void SetMessagePos(POINT screen) { g_pos = screen; }
}  // namespace win32
