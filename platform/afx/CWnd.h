// The class library's window object without a display. It wraps a window
// handle, receives the window's messages through its virtual WindowProc and
// offers the window operations. Painting goes to a device context that the
// host supplies (AfxSetWndDCProvider).
#pragma once

#include <functional>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/win32/WindowClass.h"
#include "platform/win32/WindowGeometry.h"
#include "platform/win32/WindowMessages.h"
#include "platform/win32/WindowPaint.h"

class CDC;
class CFont;
class CScrollBar;

class CWnd : public CObject {
  DECLARE_DYNAMIC(CWnd)

public:
  CWnd();
  // A window still attached is detached first, so that none of its
  // messages reach this half-destroyed object, and then destroyed.
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The object attached to the window, or a temporary one that lives until
  // the window is destroyed; null for a null handle.
  static CWnd* FromHandle(HWND hwnd);
  // The object attached to the window, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);

  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Attaches to the window and routes its messages to this object; the
  // window's own procedure becomes the one DefWindowProc calls.
  BOOL SubclassWindow(HWND hwnd);
  HWND UnsubclassWindow();

  // Creates a child (WS_CHILD) of `parent` with control id `id`, or a
  // top-level window, of a registered class; the object is attached before
  // the window receives WM_NCCREATE. The rectangle is in the parent's client
  // coordinates for a child.
  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      void* context = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, LPVOID param = nullptr);
  virtual BOOL DestroyWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // Dispatches the message to the handlers below; others go to DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The subclassed window's own procedure, or the platform's.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  CWnd* GetParent() const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add);
  CString GetClassName() const;

  void SetWindowText(LPCTSTR text);
  int GetWindowText(LPTSTR buffer, int size) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;

  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;

  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  // The keyboard focus (platform/win32/Focus.h): gives it to this window and
  // returns the window that had it; GetFocus answers the window that has it.
  CWnd* SetFocus();
  static CWnd* GetFocus();

  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void ValidateRect(LPCRECT rect);
  void UpdateWindow();
  // The host's device context for this window (null when the host gives
  // none); hand it back with ReleaseDC.
  CDC* GetDC();
  int ReleaseDC(CDC* dc);
  // GetDC for painting: fills the paint record and validates the window.
  CDC* BeginPaint(LPPAINTSTRUCT paint);
  void EndPaint(const PAINTSTRUCT* paint);

  // The font is kept by pointer; the caller owns it.
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const { return m_pFont; }

protected:
  // Handlers; each default passes the message on to DefWindowProc.
  virtual int OnCreate(LPCREATESTRUCT create);
  virtual void OnPaint();
  virtual void OnDestroy();
  // Detaches the object, then calls PostNcDestroy.
  virtual void OnNcDestroy();
  // The last call an object gets from its window; a window object that owns
  // itself deletes itself here.
  virtual void PostNcDestroy() {}
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnShowWindow(BOOL show, UINT status);
  virtual void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  virtual void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
  // The message being handled, passed on to DefWindowProc.
  LRESULT Default();

  WNDPROC m_pfnSuper = nullptr;

private:
  friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);
  struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  Message m_current{};
  CFont* m_pFont = nullptr;
  CDC* m_pPaintDC = nullptr;
};

// The class library's window procedure: hands each message to the object
// attached to the window.
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// TRUE when the class is registered now, or was already.
BOOL AfxRegisterClass(WNDCLASS* wndClass);

// Host hook: where a window's device context comes from, and where it goes
// back to. Without a provider GetDC gives null.
using WndDCProvider = std::function<CDC*(CWnd*)>;
using WndDCRelease = std::function<void(CWnd*, CDC*)>;
void AfxSetWndDCProvider(WndDCProvider provider, WndDCRelease release = {});
