/*
 * Checks that paint and client contexts borrow the context the host supplies for a window and
 * return it when they go out of scope. The fixture installs a provider that lends one raster
 * context and counts its returns. Drawing through a borrowed context therefore shows up in that
 * raster's pixels.
 */
#include "platform/afx/CPaintDC.h"

#include <gtest/gtest.h>

#include "platform/afx/CClientDC.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/win32/Window.h"

namespace {

class CPaintDCTest : public ::testing::Test {
protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.lpszClassName = L"PaintTestWindow";
    ASSERT_TRUE(AfxRegisterClass(&wc));
    ASSERT_TRUE(m_wnd.CreateEx(0, L"PaintTestWindow", L"", WS_POPUP | WS_VISIBLE, RECT{0, 0, 40, 30}, nullptr, 0));
    // Both callbacks capture the fixture, so they must be removed before it is destroyed. A return
    // counts only if it is the lent context itself.
    AfxSetWndDCProvider([this](CWnd*) { return &m_screen; }, [this](CWnd*, CDC* dc) { m_released += dc == &m_screen; });
  }
  void TearDown() override {
    AfxSetWndDCProvider({});
    m_wnd.DestroyWindow();
    UnregisterClass(L"PaintTestWindow", nullptr);
  }
  CRasterDC m_screen{40, 30};
  CWnd m_wnd;
  int m_released = 0;
};

}  // namespace

TEST_F(CPaintDCTest, PaintsIntoTheHostsContextAndGivesItBack) {
  {
    CPaintDC dc(&m_wnd);
    EXPECT_EQ(dc.m_hDC, m_screen.m_hDC);
    EXPECT_EQ(dc.m_ps.hdc, m_screen.m_hDC);
    dc.FillSolidRect(0, 0, 5, 5, RGB(0, 0, 0));
  }
  // The count is read after the inner scope because the destructor is what gives the context back.
  EXPECT_EQ(m_released, 1);
  EXPECT_EQ(m_screen.PixelAt(4, 4), 0u);
  {
    CClientDC dc(&m_wnd);
    dc.SetPixelV(10, 10, RGB(255, 0, 0));
  }
  EXPECT_EQ(m_released, 2);
  EXPECT_EQ(m_screen.GetPixel(10, 10), RGB(255, 0, 0));
  // The host's context outlives both.
  EXPECT_EQ(m_screen.GetDeviceCaps(HORZRES), 40);
}

TEST(CPaintDC, ContextsTellTheirKind) {
  CMetaFileDC mf;
  CRasterDC screen(4, 4);
  CDC* dc = &mf;
  EXPECT_TRUE(dc->IsKindOf(RUNTIME_CLASS(CMetaFileDC)));
  EXPECT_TRUE(dc->IsKindOf(RUNTIME_CLASS(CDC)));
  dc = &screen;
  EXPECT_FALSE(dc->IsKindOf(RUNTIME_CLASS(CMetaFileDC)));
  CPen pen(PS_SOLID, 0, 0);
  EXPECT_TRUE(pen.IsKindOf(RUNTIME_CLASS(CGdiObject)));
}
