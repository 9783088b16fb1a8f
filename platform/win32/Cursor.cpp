/*
 * Keeps one cursor position and one current shape for the whole process, with no locking, and
 * gives out addresses in a static byte array as shape handles.
 */
#include "platform/win32/Cursor.h"

#include <iterator>

namespace {

POINT g_position{0, 0};
HCURSOR g_current = nullptr;

constexpr WORD kShapes[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                            32644, 32645, 32646, 32648, 32649, 32650};
// The handles are the addresses of these bytes.
unsigned char g_handles[std::size(kShapes)];

}  // namespace

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = g_position;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  g_position = POINT{x, y};
  return TRUE;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name) {
  if (instance || !IS_INTRESOURCE(name)) return nullptr;
  const auto id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
  // The index in kShapes picks the byte, so a number gives the same handle on every call: 32513 at
  // index 1 gives &g_handles[1].
  for (size_t i = 0; i < std::size(kShapes); ++i)
    if (kShapes[i] == id) return reinterpret_cast<HCURSOR>(&g_handles[i]);
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = g_current;
  g_current = cursor;
  return previous;
}

HCURSOR GetCursor() { return g_current; }
