/*
 * Ties window objects to handles through m_hWnd and the maps in WndMap: a permanent entry for an
 * attached object, a temporary one for a handle that was only looked up. Messages enter at
 * AfxWndProc, which finds the permanent object and calls its WindowProc; the default handlers pass
 * them through Default and DefWindowProc to the procedure the window had before subclassing.
 * CreateEx attaches from a hook that runs inside window creation, and a destroy hook cuts the
 * links when a window goes. Device contexts come from functions the host can replace.
 */
#include "platform/afx/CWnd.h"

#include <utility>

#include "platform/afx/CScrollBar.h"
#include "platform/afx/WndMap.h"
#include "platform/win32/Window.h"

namespace {

WndDCProvider& Provider() {
  static WndDCProvider provider;
  return provider;
}

WndDCRelease& Release() {
  static WndDCRelease release;
  return release;
}

// A window is going away: no object may keep its handle.
void ForgetWindow(HWND hwnd) {
  WndMap& map = WndMap::Instance();
  if (const auto it = map.permanent.find(hwnd); it != map.permanent.end()) {
    it->second->m_hWnd = nullptr;
    map.permanent.erase(it);
  }
  // The handle is cleared before the erase: erasing deletes the temporary object, and its
  // destructor returns at once when m_hWnd is null.
  if (const auto it = map.temporary.find(hwnd); it != map.temporary.end()) {
    it->second->m_hWnd = nullptr;
    map.temporary.erase(it);
  }
  if (const auto it = map.temporaryBars.find(hwnd); it != map.temporaryBars.end()) {
    it->second->m_hWnd = nullptr;
    map.temporaryBars.erase(it);
  }
}

// The comma expression installs the hook as a side effect of initializing this constant.
const bool g_destroyHookInstalled = (win32::SetWindowDestroyHook(&ForgetWindow), true);

}  // namespace

WndMap& WndMap::Instance() {
  static WndMap map;
  return map;
}

CWnd::CWnd() {
  // Built before the first window object, so it outlives every static one.
  (void)WndMap::Instance();
  (void)g_destroyHookInstalled;
}

CWnd::~CWnd() {
  if (!m_hWnd) return;
  // Only an object in the permanent map destroys its window. A temporary one just lets go of the
  // handle, so the window lives on.
  const bool attached = FromHandlePermanent(m_hWnd) == this;
  HWND hwnd = attached ? UnsubclassWindow() : Detach();
  if (attached) ::DestroyWindow(hwnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  const auto& permanent = WndMap::Instance().permanent;
  const auto it = permanent.find(hwnd);
  return it == permanent.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd || !IsWindow(hwnd)) return nullptr;
  if (CWnd* wnd = FromHandlePermanent(hwnd)) return wnd;
  // The lookup leaves an empty slot on the first call for a handle, which is filled below. Later
  // calls find it filled and return the same object.
  auto& temp = WndMap::Instance().temporary[hwnd];
  if (!temp) {
    temp = std::make_unique<CWnd>();
    temp->m_hWnd = hwnd;
  }
  return temp.get();
}

BOOL CWnd::Attach(HWND hwnd) {
  // Keeps the link one to one: an object that already has a window, or a window that already has
  // an object, is refused.
  if (!IsWindow(hwnd) || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
  m_hWnd = hwnd;
  WndMap::Instance().permanent[hwnd] = this;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = std::exchange(m_hWnd, nullptr);
  auto& permanent = WndMap::Instance().permanent;
  // The entry is erased only if it names this object, so detaching a temporary object does not
  // unhook the one attached to the same window.
  if (const auto it = permanent.find(hwnd); it != permanent.end() && it->second == this) permanent.erase(it);
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  // If the window already used AfxWndProc, storing it would make DefWindowProc call back into
  // WindowProc without end. Null sends unhandled messages to the platform's procedure instead.
  m_pfnSuper = previous == &AfxWndProc ? nullptr : previous;
  return TRUE;
}

HWND CWnd::UnsubclassWindow() {
  // This needs m_hWnd, so it comes before Detach clears it. With no saved procedure AfxWndProc
  // stays in place and, finding no object, falls back to the platform's handling.
  if (m_pfnSuper) SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*) {
  return CreateEx(0, className, windowName, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
  if (m_hWnd) return FALSE;
  if ((style & WS_CHILD) && (!parent || !parent->m_hWnd)) return FALSE;
  // Attaching from the hook lets this object receive messages sent during creation, before
  // CreateWindowEx returns. If the hook runs again for another window, Attach refuses it because
  // m_hWnd is set by then.
  win32::SetWindowCreateHook([this](HWND hwnd) { SubclassWindow(hwnd); });
  const HWND hwnd =
      ::CreateWindowEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                       rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                       reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, param);
  // The hook captures this object, so it is removed before a later window creation could call it.
  win32::SetWindowCreateHook({});
  return hwnd != nullptr;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (!wnd) return ::DefWindowProc(hwnd, message, wParam, lParam);
  return wnd->WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A handler may send this window another message and re-enter here. Saving the outer message and
  // restoring it afterwards lets Default still pass on the right one. The object must therefore
  // outlive the handler, except for WM_NCDESTROY, which returns without touching members.
  const Message saved = std::exchange(m_current, Message{message, wParam, lParam});
  LRESULT result = 0;
  switch (message) {
    case WM_CREATE: result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); break;
    case WM_PAINT: OnPaint(); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_NCDESTROY: OnNcDestroy(); return 0;  // the object may be gone now
    // The client size is packed into lParam, width in the low word and height in the high word:
    // 0x00C80140 gives cx 320 and cy 200.
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
      break;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      CScrollBar* bar = CScrollBar::FromHandle(reinterpret_cast<HWND>(lParam));
      // The position has only 16 bits here, so it cannot carry a value above 65535.
      const UINT code = LOWORD(wParam), pos = HIWORD(wParam);
      if (message == WM_HSCROLL)
        OnHScroll(code, pos, bar);
      else
        OnVScroll(code, pos, bar);
      break;
    }
    default: result = DefWindowProc(message, wParam, lParam); break;
  }
  m_current = saved;
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Resends the message as it arrived, so changes a handler makes to its own arguments have no
// effect. It is meaningful only while WindowProc is dispatching.
LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }

void CWnd::OnNcDestroy() {
  // The order matters: the previous procedure gets this last message while the handle and
  // m_pfnSuper are still set, then the links are cut, and PostNcDestroy comes last because it may
  // delete the object.
  Default();
  UnsubclassWindow();
  PostNcDestroy();
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(SetWindowLongPtr(m_hWnd, GWLP_ID, id)); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(GetWindowLongPtr(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
  const DWORD style = GetStyle();
  // Bits are removed before others are added, so a bit in both masks ends up set. Style 0x6 with
  // remove 0x2 and add 0x1 becomes 0x5.
  const DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  SetWindowLongPtr(m_hWnd, GWL_STYLE, changed);
  return TRUE;
}

CString CWnd::GetClassName() const {
  wchar_t name[256];
  const int n = ::GetClassName(m_hWnd, name, 256);
  return CString(name, n);
}

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }
int CWnd::GetWindowText(LPTSTR buffer, int size) const { return ::GetWindowText(m_hWnd, buffer, size); }

void CWnd::GetWindowText(CString& text) const {
  const int length = GetWindowTextLength();
  // One extra character holds the terminator, and the resize below trims to what was copied: a
  // text of 5 characters uses a buffer of 6 and ends with length 5.
  std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
  const int n = ::GetWindowText(m_hWnd, buffer.data(), length + 1);
  buffer.resize(static_cast<size_t>(n));
  text = CString(std::move(buffer));
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  // Turns edges into a size: left 10, top 20, right 110, bottom 70 gives width 100 and height 50.
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

// A RECT is laid out as two POINTs, left with top and right with bottom, so each corner is
// converted in place.
void CWnd::ScreenToClient(LPRECT rect) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ClientToScreen(LPRECT rect) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

CDC* CWnd::GetDC() { return Provider() ? Provider()(this) : nullptr; }

int CWnd::ReleaseDC(CDC* dc) {
  if (!dc) return 0;
  if (Release()) Release()(this, dc);
  // A non-null context counts as released even when the host gave no release function.
  return 1;
}

CDC* CWnd::BeginPaint(LPPAINTSTRUCT paint) {
  ::BeginPaint(m_hWnd, paint);
  // Kept so that EndPaint can hand back the same context; finish one paint before beginning the
  // next.
  m_pPaintDC = GetDC();
  return m_pPaintDC;
}

void CWnd::EndPaint(const PAINTSTRUCT* paint) {
  ::EndPaint(m_hWnd, paint);
  ReleaseDC(std::exchange(m_pPaintDC, nullptr));
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  m_pFont = font;
  if (redraw) Invalidate();
}

BOOL AfxRegisterClass(WNDCLASS* wndClass) {
  if (!wndClass) return FALSE;
  WNDCLASS existing{};
  // A class already registered under this name is kept as it is, even if the new record differs.
  if (GetClassInfo(wndClass->hInstance, wndClass->lpszClassName, &existing)) return TRUE;
  return RegisterClass(wndClass) != 0;
}

void AfxSetWndDCProvider(WndDCProvider provider, WndDCRelease release) {
  // Both functions are replaced together. A context still out goes back through the new release
  // function, so switch only when none is in use.
  Provider() = std::move(provider);
  Release() = std::move(release);
}
