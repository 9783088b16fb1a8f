#include "platform/win32/Window.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

#include "platform/win32/WinError.h"
#include "platform/win32/WindowClass.h"
#include "platform/win32/WindowGeometry.h"
#include "platform/win32/WindowPaint.h"
#include "platform/win32/WindowRecord.h"

namespace win32 {

WindowTable& WindowTable::Instance() {
  static WindowTable table;
  return table;
}

bool WindowTable::Contains(HWND hwnd) const {
  std::lock_guard lock(m_mutex);
  return hwnd && m_windows.count(hwnd) != 0;
}

HWND WindowTable::Add(std::unique_ptr<HWND__> record) {
  std::lock_guard lock(m_mutex);
  HWND hwnd = record.get();
  m_windows.emplace(hwnd, std::move(record));
  return hwnd;
}

void WindowTable::Remove(HWND hwnd) {
  std::unique_ptr<HWND__> record;
  {
    std::lock_guard lock(m_mutex);
    const auto it = m_windows.find(hwnd);
    if (it == m_windows.end()) return;
    record = std::move(it->second);
    m_windows.erase(it);
  }
}

}  // namespace win32

namespace {

using win32::Live;

struct PostedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

std::deque<PostedMessage>& PostedQueue() {
  static std::deque<PostedMessage> queue;
  return queue;
}

win32::WindowCreateHook& CreateHook() {
  static win32::WindowCreateHook hook;
  return hook;
}

win32::WindowDestroyHook g_destroyHook = nullptr;

// Removes the window from its parent's list and from the table.
void Forget(HWND hwnd) {
  if (HWND__* parent = Live(hwnd->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  }
  if (g_destroyHook) g_destroyHook(hwnd);
  win32::WindowTable::Instance().Remove(hwnd);
}

void DestroyTree(HWND hwnd) {
  hwnd->destroying = true;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  if (!Live(hwnd)) return;
  const std::vector<HWND> children = hwnd->children;
  for (HWND child : children)
    if (Live(child) && !child->destroying) DestroyTree(child);
  if (!Live(hwnd)) return;
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  if (Live(hwnd)) Forget(hwnd);
}

int CopyText(const std::wstring& text, LPTSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const int n = std::min(static_cast<int>(text.size()), size - 1);
  std::wmemcpy(buffer, text.c_str(), static_cast<size_t>(n));
  buffer[n] = L'\0';
  return n;
}

}  // namespace

namespace win32 {

int DispatchPostedMessages() {
  int delivered = 0;
  auto& queue = PostedQueue();
  while (!queue.empty()) {
    const PostedMessage m = queue.front();
    queue.pop_front();
    if (!Live(m.hwnd)) continue;
    SendMessage(m.hwnd, m.message, m.wParam, m.lParam);
    ++delivered;
  }
  return delivered;
}

void DiscardPostedMessages() { PostedQueue().clear(); }

void SetWindowCreateHook(WindowCreateHook hook) { CreateHook() = std::move(hook); }

void SetWindowDestroyHook(WindowDestroyHook hook) { g_destroyHook = hook; }

}  // namespace win32

HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  WNDCLASS wndClass{};
  if (!GetClassInfo(instance, className, &wndClass)) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  if (parent && !Live(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  auto record = std::make_unique<HWND__>();
  record->className = wndClass.lpszClassName;
  record->proc = wndClass.lpfnWndProc;
  record->instance = instance;
  record->parent = parent;
  record->id = (style & WS_CHILD) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(menuOrId)) : 0;
  record->style = style;
  record->exStyle = exStyle;
  record->text = windowName ? windowName : L"";
  record->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // A window's own bars start with the range 0 to 100, a bar control empty.
  record->scroll[SB_HORZ].nMax = 100;
  record->scroll[SB_VERT].nMax = 100;
  HWND hwnd = win32::WindowTable::Instance().Add(std::move(record));
  if (HWND__* p = Live(parent)) p->children.push_back(hwnd);

  CREATESTRUCT cs{param, instance, menuOrId, parent, height, width, y, x, static_cast<LONG>(style), windowName,
                  className, exStyle};
  // The hook serves one creation: windows made while handling this one's
  // messages do not see it.
  if (const auto hook = std::exchange(CreateHook(), {})) hook(hwnd);
  if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    if (Live(hwnd)) {
      SendMessage(hwnd, WM_NCDESTROY, 0, 0);
      if (Live(hwnd)) Forget(hwnd);
    }
    return nullptr;
  }
  if (!Live(hwnd)) return nullptr;
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  return Live(hwnd);
}

BOOL DestroyWindow(HWND hwnd) {
  HWND__* w = Live(hwnd);
  if (!w || w->destroying) return FALSE;
  DestroyTree(w);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Live(hwnd) ? TRUE : FALSE; }

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* w = Live(hwnd);
  if (!w) return 0;
  // The procedure may destroy the window: nothing of the record is read after.
  const WNDPROC proc = w->proc;
  return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Live(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  PostedQueue().push_back({hwnd, message, wParam, lParam});
  return TRUE;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* w = Live(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : L"";
      return TRUE;
    case WM_GETTEXT: return CopyText(w->text, reinterpret_cast<LPTSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(static_cast<DWORD_PTR>(lParam))) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_PAINT: ValidateRect(hwnd, nullptr); return 0;
    case WM_ERASEBKGND: return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    default: return 0;
  }
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  const HWND__* w = Live(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent);
    case GWLP_ID: return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    default: return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  HWND__* w = Live(hwnd);
  if (!w) return 0;
  const LONG_PTR previous = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_ID: w->id = static_cast<UINT>(value); break;
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    default: return 0;
  }
  return previous;
}

HWND GetParent(HWND hwnd) {
  const HWND__* w = Live(hwnd);
  return w ? Live(w->parent) : nullptr;
}

HWND GetDlgItem(HWND parent, int id) {
  const HWND__* p = Live(parent);
  if (!p) return nullptr;
  for (HWND child : p->children)
    if (static_cast<int>(child->id) == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  const HWND__* w = Live(hwnd);
  return w ? static_cast<int>(w->id) : 0;
}

HWND GetFirstChild(HWND hwnd) {
  const HWND__* w = Live(hwnd);
  return w && !w->children.empty() ? w->children.front() : nullptr;
}

HWND GetNextSibling(HWND hwnd) {
  const HWND__* w = Live(hwnd);
  const HWND__* p = w ? Live(w->parent) : nullptr;
  if (!p) return nullptr;
  const auto it = std::find(p->children.begin(), p->children.end(), hwnd);
  return it != p->children.end() && it + 1 != p->children.end() ? *(it + 1) : nullptr;
}

int GetClassName(HWND hwnd, LPTSTR buffer, int size) {
  const HWND__* w = Live(hwnd);
  return w ? CopyText(w->className, buffer, size) : 0;
}

BOOL SetWindowText(HWND hwnd, LPCTSTR text) {
  if (!Live(hwnd)) return FALSE;
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPTSTR buffer, int size) {
  if (!Live(hwnd) || !buffer || size <= 0) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  HWND__* w = Live(hwnd);
  if (!w) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (static_cast<bool>(enable) == static_cast<bool>(wasDisabled)) {
    if (enable)
      w->style &= ~WS_DISABLED;
    else
      w->style |= WS_DISABLED;
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  }
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  const HWND__* w = Live(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int command) {
  HWND__* w = Live(hwnd);
  if (!w) return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool show = command != SW_HIDE;
  if (show != wasVisible) {
    if (show)
      w->style |= WS_VISIBLE;
    else
      w->style &= ~WS_VISIBLE;
    SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (show) InvalidateRect(hwnd, nullptr, TRUE);
  }
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  for (const HWND__* w = Live(hwnd); w; w = Live(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return FALSE;
    if (!(w->style & WS_CHILD)) return TRUE;
  }
  return hwnd && Live(hwnd) ? TRUE : FALSE;
}
