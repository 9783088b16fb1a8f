// What a window handle points to, and the table of live windows. Internal
// to the window stand-ins of this folder.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win32/ScrollInfo.h"
#include "platform/win32/WindowMessages.h"

struct HWND__ {
  std::wstring className;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HWND parent = nullptr;
  std::vector<HWND> children;  // in creation order
  UINT id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::wstring text;
  RECT rect{};  // relative to the parent's client area for a child, else the screen
  LONG_PTR userData = 0;
  HFONT font = nullptr;
  // The part of the client area waiting to be painted.
  bool updatePending = false;
  bool updateErase = false;
  RECT updateRect{};
  // Scroll bars: SB_HORZ, SB_VERT, SB_CTL; disabled arrows of each.
  std::array<SCROLLINFO, 3> scroll{};
  std::array<UINT, 3> scrollDisabled{};
  bool destroying = false;
};

namespace win32 {

// Every window that exists, owning its record. A handle is only ever
// followed after it has been found here, so a stale handle is refused
// instead of read.
class WindowTable {
public:
  static WindowTable& Instance();
  bool Contains(HWND hwnd) const;
  HWND Add(std::unique_ptr<HWND__> record);
  // Deletes the record.
  void Remove(HWND hwnd);

private:
  mutable std::mutex m_mutex;
  std::unordered_map<HWND, std::unique_ptr<HWND__>> m_windows;
};

// The record of a live window, or null.
inline HWND__* Live(HWND hwnd) { return WindowTable::Instance().Contains(hwnd) ? hwnd : nullptr; }

// Insets of the non-client area (borders, caption, window scroll bars)
// that the style gives.
RECT NonClientInsets(DWORD style, DWORD exStyle);

}  // namespace win32
