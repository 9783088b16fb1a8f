/*
 * Checks how window objects and window handles are tied together, from creation through messages
 * to destruction. An object can be attached by its own Create, or be built by a class procedure
 * and then take over the handle's messages. Painting borrows a context from the installed
 * provider, scroll bars add range and position rules, and the main window falls back to a
 * recorder. The fixture registers the classes and opens a parent dialog before each test.
 */
#include "platform/afx/CWnd.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/CScrollBar.h"
#include "platform/afx/MainWnd.h"
#include "platform/win32/Window.h"

namespace {

// A preview control as the dialogs use one: its class procedure builds the
// object on WM_NCCREATE and the object paints and deletes itself.
class CTestPreview : public CWnd {
public:
  // The records are static because the object deletes itself before the test has finished reading
  // them.
  static inline std::vector<UINT> s_seen;
  static inline int s_paints = 0;
  static inline int s_deleted = 0;
  static inline CDC* s_paintDC = nullptr;

  // Serves the window until an object has taken over. Subclassing redirects later messages to
  // WindowProc, so WM_NCCREATE itself is missing from s_seen.
  static LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* preview = new CTestPreview;  // owns itself: deleted in PostNcDestroy
      // If attaching fails, no PostNcDestroy will come for this object, so it is deleted here.
      if (!preview->SubclassWindow(hwnd)) delete preview;
      return TRUE;
    }
    return ::DefWindowProc(hwnd, message, wParam, lParam);
  }

  ~CTestPreview() override { ++s_deleted; }

protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    s_seen.push_back(message);
    return CWnd::WindowProc(message, wParam, lParam);
  }
  void OnPaint() override {
    PAINTSTRUCT ps;
    s_paintDC = BeginPaint(&ps);
    ++s_paints;
    EndPaint(&ps);
  }
  // Runs after the window is gone, and nothing may touch the object afterwards. Such an object
  // must come from new.
  void PostNcDestroy() override { delete this; }
};

class CWndTest : public ::testing::Test {
protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = CTestPreview::WndProc;
    wc.lpszClassName = L"CGridPreview";
    ASSERT_TRUE(AfxRegisterClass(&wc));
    ASSERT_TRUE(AfxRegisterClass(&wc)) << "registered already counts as success";
    WNDCLASS dialog{};
    dialog.lpfnWndProc = ::DefWindowProc;
    dialog.lpszClassName = L"TestDialog";
    ASSERT_TRUE(AfxRegisterClass(&dialog));
    ASSERT_TRUE(m_dialog.CreateEx(0, L"TestDialog", L"Cell Size", WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300},
                                  nullptr, 0));
    // The statics outlive a single test, so each one starts from cleared values.
    CTestPreview::s_seen.clear();
    CTestPreview::s_paints = 0;
    CTestPreview::s_deleted = 0;
  }
  void TearDown() override {
    // The window goes first, because a class cannot be unregistered while a window of it exists.
    m_dialog.DestroyWindow();
    UnregisterClass(L"CGridPreview", nullptr);
    UnregisterClass(L"TestDialog", nullptr);
    AfxSetWndDCProvider({});
  }
  CWnd m_dialog;  // the dialog that holds the controls
};

TEST_F(CWndTest, PreviewBuiltByItsClassProcedurePaintsIntoTheHostsContextAndDeletesItself) {
  int hostSurface = 0;
  // This is merely the address of an int. The test compares the pointer and must not call anything
  // through it.
  CDC* hostDC = reinterpret_cast<CDC*>(&hostSurface);
  int released = 0;
  AfxSetWndDCProvider([&](CWnd*) { return hostDC; }, [&](CWnd*, CDC* dc) { released += dc == hostDC; });

  HWND hwnd = ::CreateWindowEx(0, L"CGridPreview", nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 120, 80, m_dialog.m_hWnd,
                               reinterpret_cast<HMENU>(4192), nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  CWnd* preview = CWnd::FromHandlePermanent(hwnd);
  ASSERT_NE(dynamic_cast<CTestPreview*>(preview), nullptr);
  EXPECT_EQ(m_dialog.GetDlgItem(4192), preview);
  EXPECT_EQ(CTestPreview::s_seen, (std::vector<UINT>{WM_CREATE})) << "the object takes over after WM_NCCREATE";

  preview->Invalidate();
  // Delivers the pending paint at once, so the counters can be read on the next line.
  preview->UpdateWindow();
  EXPECT_EQ(CTestPreview::s_paints, 1);
  EXPECT_EQ(CTestPreview::s_paintDC, hostDC);
  EXPECT_EQ(released, 1);

  ::DestroyWindow(hwnd);
  // Reads the static counter, since preview now points to a deleted object.
  EXPECT_EQ(CTestPreview::s_deleted, 1);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST_F(CWndTest, CreateAttachesTheObjectBeforeNcCreate) {
  // Unlike the preview, this object exists before its window, so it sees WM_NCCREATE as its first
  // message.
  struct CRecorder : CWnd {
    std::vector<UINT> seen;
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
      seen.push_back(m);
      return CWnd::WindowProc(m, w, l);
    }
  } child;
  ASSERT_TRUE(child.Create(L"TestDialog", L"x", WS_CHILD, RECT{0, 0, 10, 10}, &m_dialog, 7));
  ASSERT_GE(child.seen.size(), 2u);
  EXPECT_EQ(child.seen[0], static_cast<UINT>(WM_NCCREATE));
  EXPECT_EQ(child.seen[1], static_cast<UINT>(WM_CREATE));
  EXPECT_EQ(child.GetParent(), &m_dialog);
  EXPECT_EQ(child.GetDlgCtrlID(), 7);
  EXPECT_EQ(child.GetClassName(), L"TestDialog");
  CString text;
  child.SetWindowText(L"Default &width");
  child.GetWindowText(text);
  EXPECT_EQ(text, L"Default &width");
  // The child was created without WS_VISIBLE.
  EXPECT_FALSE(child.IsWindowVisible());
  child.ShowWindow(SW_SHOW);
  EXPECT_TRUE(child.IsWindowVisible());
  m_dialog.ShowWindow(SW_HIDE);
  EXPECT_FALSE(child.IsWindowVisible()) << "a hidden parent hides its children";
  // Kept aside because DestroyWindow clears the member, and the old handle is still needed for the
  // check.
  HWND hwnd = child.m_hWnd;
  child.DestroyWindow();
  EXPECT_EQ(child.m_hWnd, nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(CWndTest, ObjectDestroyedFirstTakesItsWindowWithIt) {
  HWND hwnd = nullptr;
  {
    CWnd child;
    ASSERT_TRUE(child.Create(L"TestDialog", nullptr, WS_CHILD, RECT{0, 0, 5, 5}, &m_dialog, 3));
    hwnd = child.m_hWnd;
  }
  // The destructor destroyed the window, so the parent no longer finds the control id either.
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(m_dialog.GetDlgItem(3), nullptr);
}

TEST_F(CWndTest, ScrollBarIsARightAlignedChildWithItsOwnRange) {
  CScrollBar bar;
  ASSERT_TRUE(bar.Create(0x50000005, RECT{0, 20, 200, 100}, &m_dialog, 4188));
  EXPECT_EQ(m_dialog.GetDlgItem(4188), &bar);
  RECT r{};
  bar.GetWindowRect(&r);
  // GetWindowRect answers in screen coordinates and the dialog sits at (100,100), so the result is
  // converted before comparing.
  m_dialog.ScreenToClient(&r);
  // Of the 200 wide rectangle the bar keeps the rightmost 16, from 184 to 200.
  EXPECT_EQ(r.left, 200 - 16);
  EXPECT_EQ(r.right, 200);
  EXPECT_EQ(r.top, 20);

  bar.SetScrollRange(0, 40, FALSE);
  // Answers the previous position, 0, and not the new one.
  EXPECT_EQ(bar.SetScrollPos(50), 0);
  EXPECT_EQ(bar.GetScrollPos(), 40) << "kept within the range";
  int lo = -1, hi = -1;
  bar.GetScrollRange(&lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 40);
  // The mask names only the page size, so the zeros in the other fields leave the range 0 to 40
  // alone.
  SCROLLINFO info{sizeof info, SIF_PAGE, 0, 0, 10, 0, 0};
  bar.SetScrollInfo(&info);
  // The last reachable position leaves one full page: 40 - (10 - 1) = 31. The position was 40 and
  // is pulled back to it.
  EXPECT_EQ(bar.GetScrollLimit(), 31);
  EXPECT_EQ(bar.GetScrollPos(), 31);
  bar.ShowScrollBar(FALSE);
  EXPECT_FALSE(bar.IsWindowVisible());
  EXPECT_TRUE(bar.DestroyWindow());
  EXPECT_EQ(m_dialog.GetDlgItem(4188), nullptr);

  CWnd noWindow;
  CScrollBar orphan;
  // Creation is refused both for a parent object that has no window and for no parent at all.
  EXPECT_FALSE(orphan.Create(0x50000005, RECT{0, 0, 10, 10}, &noWindow, 1));
  EXPECT_FALSE(orphan.Create(0x50000005, RECT{0, 0, 10, 10}, nullptr, 1));
}

TEST_F(CWndTest, ScrollMessagesReachTheHandlerWithTheBar) {
  struct CParent : CWnd {
    // 99 is neither of the codes sent below, so a handler that was not called would be noticed.
    UINT code = 99, pos = 0;
    CScrollBar* bar = nullptr;
    void OnHScroll(UINT c, UINT p, CScrollBar* b) override { code = c, pos = p, bar = b; }
  } parent;
  ASSERT_TRUE(parent.CreateEx(0, L"TestDialog", nullptr, WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
  CScrollBar bar;
  ASSERT_TRUE(bar.Create(SBS_HORZ | WS_VISIBLE, RECT{0, 0, 100, 16}, &parent, 4189));
  // The low word carries the scroll code, the high word the position. The bar's handle in the last
  // parameter is turned back into its object.
  parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 120), reinterpret_cast<LPARAM>(bar.m_hWnd));
  EXPECT_EQ(parent.code, SB_THUMBTRACK);
  EXPECT_EQ(parent.pos, 120u);
  EXPECT_EQ(parent.bar, &bar);
  // A bar without an object of its own gets a temporary one.
  HWND raw = ::CreateWindowEx(0, L"ScrollBar", nullptr, WS_CHILD, 0, 0, 5, 5, parent.m_hWnd, nullptr, nullptr,
                              nullptr);
  parent.SendMessage(WM_HSCROLL, SB_LINELEFT, reinterpret_cast<LPARAM>(raw));
  ASSERT_NE(parent.bar, nullptr);
  EXPECT_EQ(parent.bar->m_hWnd, raw);
  EXPECT_EQ(CWnd::FromHandle(raw)->m_hWnd, raw);
}

TEST(MainWnd, RecorderKeepsMessagesSentAndPostedToTheMainWindow) {
  CMainWndRecorder& recorder = AfxGetMainWndRecorder();
  // The recorder is shared, so messages from earlier tests are dropped first.
  recorder.ClearMessages();
  AfxGetMainWnd()->SendMessage(0x40AE, 3, 0);
  AfxGetMainWnd()->PostMessage(0x40AD, 1, 77);
  // The sent message is there at once; the posted one waits until the queue is dispatched.
  ASSERT_EQ(recorder.Messages().size(), 1u);
  win32::DispatchPostedMessages();
  ASSERT_EQ(recorder.Messages().size(), 2u);
  EXPECT_EQ(recorder.Messages()[0].message, 0x40AEu);
  EXPECT_EQ(recorder.Messages()[0].wParam, 3u);
  EXPECT_EQ(recorder.Messages()[1].message, 0x40ADu);
  EXPECT_EQ(recorder.Messages()[1].lParam, 77);

  CString formula;
  recorder.SetHandler([&](UINT, WPARAM, LPARAM l) {
    formula = reinterpret_cast<const wchar_t*>(l);
    return LRESULT{1};
  });
  const CString text(L"C6H12O6");
  // The handler's result comes back through SendMessage. Passing a pointer works because the call
  // returns only after the handler has copied the text.
  EXPECT_EQ(AfxGetMainWnd()->SendMessage(0x40AD, 1, reinterpret_cast<LPARAM>(text.GetString())), 1);
  EXPECT_EQ(formula, L"C6H12O6");
  // The handler refers to the local formula, so it is removed before that goes out of scope.
  recorder.SetHandler({});

  CWnd host;
  AfxSetMainWnd(&host);
  EXPECT_EQ(AfxGetMainWnd(), &host);
  // Null brings the recorder back. This has to happen before host is destroyed, or the main window
  // would point to a dead object.
  AfxSetMainWnd(nullptr);
  EXPECT_EQ(AfxGetMainWnd(), &recorder);
}

}  // namespace
