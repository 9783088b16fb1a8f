// Windows without a display: each window is a record of its class, procedure,
// parent and children, id, styles, text, rectangle and flags. Messages go
// straight to the window's procedure; posted messages wait in a queue until
// the host dispatches them.
#pragma once

#include <functional>

#include "platform/win32/WindowMessages.h"

// Creates a window of a registered class. Its procedure receives
// WM_NCCREATE, then WM_CREATE, each with the CREATESTRUCT in lParam; FALSE
// from the first or -1 from the second destroys the window again and
// returns null. For a child (WS_CHILD) `menuOrId` is its control id and the
// position is relative to the parent's client area; otherwise it is in
// screen coordinates.
HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
// Sends WM_DESTROY to the window and then to its children, destroys the
// children, then sends WM_NCDESTROY to the window and forgets it.
BOOL DestroyWindow(HWND hwnd);
// Non-zero for a window that exists; any handle may be asked.
BOOL IsWindow(HWND hwnd);

// Calls the window's procedure; 0 for a handle that is not a window.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message; FALSE for a handle that is not a window.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The platform's handling: WM_NCCREATE answers TRUE; the text, font and
// painting messages act on the record; WM_CLOSE destroys the window.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Window fields.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;
// Returns the previous value; 0 for an unknown index or handle.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);

HWND GetParent(HWND hwnd);
// The direct child with that control id.
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
// The children in creation order: the first, then each one's next.
HWND GetFirstChild(HWND hwnd);
HWND GetNextSibling(HWND hwnd);
int GetClassName(HWND hwnd, LPTSTR buffer, int size);

// Text, through WM_SETTEXT and WM_GETTEXT.
BOOL SetWindowText(HWND hwnd, LPCTSTR text);
int GetWindowText(HWND hwnd, LPTSTR buffer, int size);
int GetWindowTextLength(HWND hwnd);

// Enabled and visible flags. Both return the previous state: EnableWindow
// non-zero when the window was disabled, ShowWindow when it was visible.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
// The window and all its ancestors carry WS_VISIBLE.
BOOL IsWindowVisible(HWND hwnd);

namespace win32 {
// Delivers the queued posted messages to their windows (those still alive),
// including messages posted meanwhile; returns how many were delivered.
int DispatchPostedMessages();
// Drops the queue without delivering it.
void DiscardPostedMessages();
// Called with each new window before it receives WM_NCCREATE; the class
// library uses it to attach its window object during creation.
using WindowCreateHook = std::function<void(HWND)>;
void SetWindowCreateHook(WindowCreateHook hook);
// Called with each window just before it is forgotten, after WM_NCDESTROY.
using WindowDestroyHook = void (*)(HWND);
void SetWindowDestroyHook(WindowDestroyHook hook);
}  // namespace win32
