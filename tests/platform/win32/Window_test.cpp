/*
 * Exercises the emulated window layer: class registration, creation and destruction, geometry,
 * painting, posted messages, scroll bars and the system-wide settings. Windows of a test class
 * send their messages to one procedure, which records them in a global log and answers the
 * creation messages from globals that a test can change. Tests clear the log just before the call
 * of interest and compare what arrived, so the order of clearing and calling matters. The scroll
 * bar and system tests at the end use no fixture and check returned state instead.
 */
#include "platform/win32/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Cursor.h"
#include "platform/win32/MessageBeep.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/win32/ScrollInfo.h"
#include "platform/win32/SysColors.h"
#include "platform/win32/SystemMetrics.h"
#include "platform/win32/WindowClass.h"
#include "platform/win32/WindowGeometry.h"
#include "platform/win32/WindowPaint.h"

namespace {

struct Delivered {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// What the test window procedure received, and how it answers creation.
std::vector<Delivered> g_log;
LRESULT g_ncCreateAnswer = TRUE;
LRESULT g_createAnswer = 0;
// Holds its own copy, since the create struct is meant for use during the message.
std::wstring g_createName;

// Logs first, so refused creations are recorded too. The creation messages are answered here; the
// rest go on to DefWindowProc, which the paint test relies on to validate the window. The window
// name must not be null, as it is assigned to a string; Make passes a fixed one.
LRESULT TestProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  g_log.push_back({hwnd, message, wParam, lParam});
  if (message == WM_NCCREATE) {
    g_createName = reinterpret_cast<LPCREATESTRUCT>(lParam)->lpszName;
    return g_ncCreateAnswer;
  }
  if (message == WM_CREATE) return g_createAnswer;
  return DefWindowProc(hwnd, message, wParam, lParam);
}

std::vector<UINT> Messages() {
  std::vector<UINT> m;
  for (const Delivered& d : g_log) m.push_back(d.message);
  return m;
}

// The log and the answers are globals, so each test starts by resetting them and registering the
// class afresh.
class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    wc.lpfnWndProc = TestProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // Win32 stores a system colour in a class brush as its index plus one, which keeps index 0
    // distinct from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1));
    wc.lpszClassName = L"CRectPreview";
    ASSERT_NE(RegisterClass(&wc), 0);
    g_log.clear();
    g_ncCreateAnswer = TRUE;
    g_createAnswer = 0;
    win32::ClearPaintLog();
  }
  void TearDown() override {
    // The result is ignored because a test may have unregistered the class already. Discarding
    // posted messages keeps them from reaching a later test.
    UnregisterClass(L"CRectPreview", nullptr);
    win32::DiscardPostedMessages();
  }
  // For a child window the menu argument carries the control id, hence the cast.
  static HWND Make(DWORD style, int x, int y, int w, int h, HWND parent = nullptr, int id = 0, DWORD ex = 0) {
    return CreateWindowEx(ex, L"CRectPreview", L"preview", style, x, y, w, h, parent,
                          reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
  }
};

TEST_F(WindowTest, CreationSendsNcCreateThenCreateWithTheCreateStruct) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 50, 40);
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
  EXPECT_EQ(g_createName, L"preview");
  wchar_t name[32];
  EXPECT_EQ(GetClassName(hwnd, name, 32), 12);
  EXPECT_STREQ(name, L"CRectPreview");
  DestroyWindow(hwnd);
}

TEST_F(WindowTest, RegisteredAttributesAreKeptAndUnregisterEndsCreation) {
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(nullptr, L"crectpreview", &wc));
  // CS_VREDRAW (1), CS_HREDRAW (2) and CS_GLOBALCLASS (0x4000) add up to 0x4003.
  EXPECT_EQ(wc.style, 0x4003u);
  EXPECT_EQ(win32::SysColorBrushColor(wc.hbrBackground), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(wc.hCursor, LoadCursor(nullptr, IDC_ARROW));
  EXPECT_EQ(RegisterClass(&wc), 0) << "a name is registered once";
  ASSERT_TRUE(UnregisterClass(L"CRectPreview", nullptr));
  EXPECT_FALSE(UnregisterClass(L"CRectPreview", nullptr));
  EXPECT_EQ(Make(WS_POPUP, 0, 0, 1, 1), nullptr);
  EXPECT_TRUE(g_log.empty());
}

// How far creation got decides the cleanup messages: a refusal at WM_NCCREATE is followed by
// WM_NCDESTROY alone, while -1 from WM_CREATE brings WM_DESTROY as well. The handle is taken from
// the log because the failed call returns null.
TEST_F(WindowTest, RefusedCreationLeavesNoWindow) {
  g_ncCreateAnswer = FALSE;
  EXPECT_EQ(Make(WS_POPUP, 0, 0, 1, 1), nullptr);
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_NCCREATE, WM_NCDESTROY}));
  const HWND first = g_log.front().hwnd;
  EXPECT_FALSE(IsWindow(first));
  g_log.clear();
  g_ncCreateAnswer = TRUE;
  g_createAnswer = -1;
  EXPECT_EQ(Make(WS_POPUP, 0, 0, 1, 1), nullptr);
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(WindowTest, DestroyReachesChildrenAndInvalidatesHandles) {
  HWND parent = Make(WS_POPUP, 0, 0, 100, 100);
  HWND child = Make(WS_CHILD, 0, 0, 10, 10, parent, 4192);
  EXPECT_EQ(GetDlgItem(parent, 4192), child);
  EXPECT_EQ(GetParent(child), parent);
  g_log.clear();
  ASSERT_TRUE(DestroyWindow(parent));
  // The parent hears WM_DESTROY before its child and WM_NCDESTROY after it, so the child is
  // completely gone while the parent still receives messages.
  ASSERT_EQ(g_log.size(), 4u);
  EXPECT_EQ(g_log[0].hwnd, parent);
  EXPECT_EQ(g_log[0].message, WM_DESTROY);
  EXPECT_EQ(g_log[1].hwnd, child);
  EXPECT_EQ(g_log[1].message, WM_DESTROY);
  EXPECT_EQ(g_log[2].hwnd, child);
  EXPECT_EQ(g_log[2].message, WM_NCDESTROY);
  EXPECT_EQ(g_log[3].hwnd, parent);
  EXPECT_EQ(g_log[3].message, WM_NCDESTROY);
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(SendMessage(parent, WM_USER, 0, 0), 0);
  EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(WindowTest, ScreenToClientForANestedChild) {
  HWND top = Make(WS_POPUP | WS_BORDER, 100, 50, 300, 200);
  HWND child = Make(WS_CHILD, 10, 20, 80, 60, top, 1, WS_EX_CLIENTEDGE);
  POINT p{200, 150};
  ASSERT_TRUE(ScreenToClient(child, &p));
  // Each level adds its position and its frame: 100 + 1 for the top window's border, 10 + 2 for
  // the child's client edge, so x is 200 - 113 = 87. Likewise y is 150 - 73 = 77.
  EXPECT_EQ(p.x, 200 - (100 + 1 + 10 + 2));
  EXPECT_EQ(p.y, 150 - (50 + 1 + 20 + 2));
  ASSERT_TRUE(ClientToScreen(child, &p));
  EXPECT_EQ(p.x, 200);
  EXPECT_EQ(p.y, 150);
  RECT r{};
  GetWindowRect(child, &r);
  // The window rectangle includes the child's own edge, so its left is 100 + 1 + 10 = 111 and its
  // right 111 + 80 = 191. The client area loses 2 pixels on each side: 80 - 4 = 76 and 60 - 4 =
  // 56.
  EXPECT_EQ(r.left, 111);
  EXPECT_EQ(r.top, 71);
  EXPECT_EQ(r.right, 191);
  GetClientRect(child, &r);
  EXPECT_EQ(r.right, 76);
  EXPECT_EQ(r.bottom, 56);
  // Three pixels less an edge of 2 on both sides would be -1.
  MoveWindow(child, 0, 0, 3, 3, FALSE);
  GetClientRect(child, &r);
  EXPECT_EQ(r.right, 0) << "never negative";
  DestroyWindow(top);
}

TEST_F(WindowTest, InvalidationsAreLoggedAndUpdatePaintsVisibleWindowsOnly) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 40, 30);
  const RECT part{1, 2, 3, 4};
  InvalidateRect(hwnd, &part, FALSE);
  InvalidateRect(hwnd, nullptr, TRUE);
  ASSERT_EQ(win32::PaintLog().size(), 2u);
  EXPECT_EQ(win32::PaintLog()[0].rect.right, 3);
  EXPECT_EQ(win32::PaintLog()[1].rect.right, 40) << "null means the client area";
  g_log.clear();
  UpdateWindow(hwnd);
  EXPECT_TRUE(g_log.empty()) << "hidden";
  ShowWindow(hwnd, SW_SHOW);
  // Cleared again after ShowWindow, so that messages from showing the window are not counted as
  // painting.
  g_log.clear();
  UpdateWindow(hwnd);
  EXPECT_EQ(Messages(), (std::vector<UINT>{WM_PAINT}));
  EXPECT_EQ(win32::PaintLog().back().kind, win32::PaintEvent::Kind::Update);
  g_log.clear();
  UpdateWindow(hwnd);
  EXPECT_TRUE(g_log.empty()) << "WM_PAINT through DefWindowProc validated the window";
  DestroyWindow(hwnd);
}

TEST_F(WindowTest, TextFlagsAndPostedMessages) {
  HWND hwnd = Make(WS_POPUP, 0, 0, 1, 1);
  // The percent signs must be stored as they stand, not treated as a format: the text is 5
  // characters long. With room for 3 the terminator takes one, leaving 2.
  SetWindowText(hwnd, L"%3d%%");
  wchar_t text[8];
  EXPECT_EQ(GetWindowText(hwnd, text, 8), 5);
  EXPECT_STREQ(text, L"%3d%%");
  EXPECT_EQ(GetWindowText(hwnd, text, 3), 2) << "cut to the buffer";
  // The return value tells whether the window was disabled before the call, not whether the call
  // worked.
  EXPECT_FALSE(EnableWindow(hwnd, FALSE));
  EXPECT_FALSE(IsWindowEnabled(hwnd));
  EXPECT_TRUE(EnableWindow(hwnd, TRUE)) << "was disabled";
  g_log.clear();
  ASSERT_TRUE(PostMessage(hwnd, WM_USER + 0xAE, 3, 0));
  // Posting delivers nothing by itself; the message waits for DispatchPostedMessages, which
  // returns how many it delivered.
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(win32::DispatchPostedMessages(), 1);
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0].wParam, 3u);
  PostMessage(hwnd, WM_USER, 0, 0);
  DestroyWindow(hwnd);
  EXPECT_EQ(win32::DispatchPostedMessages(), 0) << "the window is gone";
}

TEST(ScrollInfo, RangePageAndPositionAreKeptConsistent) {
  HWND bar = CreateWindowEx(0, L"ScrollBar", nullptr, SBS_VERT, 0, 0, 16, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(bar, nullptr);
  struct Case {
    UINT mask;
    int min, max;
    UINT page;
    int pos;
    int wantPos;
    UINT wantPage;
  } cases[] = {
      {SIF_RANGE | SIF_POS, 5, 300, 0, 100, 100, 0},
      {SIF_POS, 0, 0, 0, 400, 300, 0},
      {SIF_POS, 0, 0, 0, -1, 5, 0},
      {SIF_PAGE | SIF_POS, 0, 0, 5, 300, 296, 5},
      {SIF_RANGE, 0, 10, 0, 0, 10 - 4, 5},
      {SIF_PAGE, 0, 0, 50, 0, 0, 11},
  };
  // The cases share one bar and run in order, each building on the state before it; the mask picks
  // the fields that count. The highest position is max - (page - 1) once a page is set: 300 - 4 =
  // 296, then 10 - 4 = 6 after the range shrinks. A page of 50 is cut to the 11 positions of 0 to
  // 10, leaving 0 as the sole position.
  for (const Case& c : cases) {
    SCROLLINFO in{sizeof(SCROLLINFO), c.mask, c.min, c.max, c.page, c.pos, 0};
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &in, FALSE), c.wantPos);
    SCROLLINFO out{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &out));
    EXPECT_EQ(out.nPage, c.wantPage);
    EXPECT_EQ(out.nPos, c.wantPos);
  }
  EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_LTUP));
  // Repeating the same setting returns false because nothing changed.
  EXPECT_FALSE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_LTUP));
  EXPECT_EQ(win32::GetScrollBarArrowsDisabled(bar, SB_CTL), ESB_DISABLE_LTUP);
  DestroyWindow(bar);
}

TEST(User, SystemColoursMetricsBeepsAndCursor) {
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
  // Asking twice for one colour gives the same brush handle, so handles can be compared. An index
  // without a colour gives null, and a handle that is not a system brush has no colour to report.
  EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_BTNFACE));
  EXPECT_NE(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_WINDOW));
  EXPECT_EQ(win32::SysColorBrushColor(GetSysColorBrush(COLOR_BTNSHADOW)), RGB(128, 128, 128));
  EXPECT_EQ(GetSysColorBrush(25), nullptr);
  EXPECT_FALSE(win32::SysColorBrushColor(reinterpret_cast<HBRUSH>(0x1000)));

  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  // Overrides last until the reset, which brings back the default width of 1024; leaving one set
  // would affect later tests in the process.
  win32::SetSystemMetric(SM_CXSCREEN, 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  win32::ResetSystemMetrics();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(-1), 0);

  // The beep record is shared by the process, so it is emptied before counting and again
  // afterwards.
  win32::ResetMessageBeeps();
  MessageBeep(MB_OK);
  MessageBeep(0xFFFFFFFF);
  EXPECT_EQ(win32::MessageBeepCount(), 2);
  EXPECT_EQ(win32::MessageBeeps().back(), 0xFFFFFFFFu);
  win32::ResetMessageBeeps();
  EXPECT_EQ(win32::MessageBeepCount(), 0);

  SetCursorPos(40, 25);
  POINT p{};
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 40);
  EXPECT_EQ(p.y, 25);
  EXPECT_NE(LoadCursor(nullptr, IDC_ARROW), nullptr);
  EXPECT_NE(LoadCursor(nullptr, IDC_ARROW), LoadCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1)), nullptr);
}

}  // namespace
