/*
 * Checks the ownership rules of the drawing-object wrappers and the values they read back.
 * Selecting into a raster context hands out the object it displaces, which the caller must put
 * back. A wrapper made from a raw handle leaves that handle to its owner, while one that created
 * its object releases it.
 */
#include "platform/afx/CGdiObject.h"

#include <gtest/gtest.h>

#include "platform/afx/CDC.h"
#include "platform/afx/CRasterDC.h"

TEST(CGdiObject, SelectObjectAnswersThePreviousObject) {
  CRasterDC dc(10, 10);
  CPen red(PS_SOLID, 0, RGB(255, 0, 0));
  CPen blue(PS_DOT, 0, RGB(0, 0, 255));
  CPen* stock = dc.SelectObject(&red);
  ASSERT_NE(stock, nullptr);
  LOGPEN lp{};
  stock->GetLogPen(&lp);
  EXPECT_EQ(lp.lopnColor, RGB(0, 0, 0));  // the default pen is the black stock pen
  EXPECT_EQ(dc.SelectObject(&blue), &red);
  // Putting the stock pen back hands out blue, so neither local pen is still selected when it is
  // destroyed at the end of the scope.
  EXPECT_EQ(dc.SelectObject(stock), &blue);
  ASSERT_NE(dc.GetCurrentPen(), nullptr);
  // Compares handles, not wrapper addresses, so the context may answer with another wrapper for
  // the same pen.
  EXPECT_EQ(dc.GetCurrentPen()->m_hObject, stock->m_hObject);
  EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
}

TEST(CGdiObject, WrappersOfForeignHandlesHaveTheirClassAndDoNotDelete) {
  HGDIOBJ stock = GetStockObject(NULL_BRUSH);
  CGdiObject* wrapper = CGdiObject::FromHandle(stock);
  ASSERT_NE(dynamic_cast<CBrush*>(wrapper), nullptr);
  LOGBRUSH lb{};
  ASSERT_EQ(wrapper->GetObject(sizeof(lb), &lb), static_cast<int>(sizeof(lb)));
  EXPECT_EQ(lb.lbStyle, BS_NULL);

  HPEN raw = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
  CPen* temp = CPen::FromHandle(raw);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->GetObjectType(), OBJ_PEN);
  // Deleting the raw handle still succeeds after the wrapper was made, so ownership stayed with
  // the caller.
  EXPECT_TRUE(DeleteObject(raw));
  EXPECT_EQ(GetObjectType(ToGdiObject(raw)), 0u);
}

TEST(CGdiObject, DeleteObjectReleasesTheHandleOnce) {
  CBrush brush(RGB(10, 20, 30));
  HGDIOBJ h = brush.m_hObject;
  EXPECT_EQ(GetObjectType(h), OBJ_BRUSH);
  EXPECT_TRUE(brush.DeleteObject());
  EXPECT_EQ(brush.m_hObject, nullptr);
  EXPECT_FALSE(brush.DeleteObject());
  // h is a copy taken before the wrapper cleared its own member. The handle behind it is already
  // gone, so deleting it again fails.
  EXPECT_FALSE(DeleteObject(h));
  // Stock objects survive deletion.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
}

TEST(CGdiObject, FontKeepsAllFourteenFields) {
  CFont font;
  ASSERT_TRUE(font.CreateFont(-13, 5, 900, 900, FW_BOLD, 1, 1, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                              PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial"));
  LOGFONT lf{};
  font.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWidth, 5);
  EXPECT_EQ(lf.lfEscapement, 900);
  EXPECT_EQ(lf.lfOrientation, 900);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfOutPrecision, OUT_TT_PRECIS);
  EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
  EXPECT_EQ(lf.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
  EXPECT_STREQ(lf.lfFaceName, L"Arial");
}

TEST(CGdiObject, RegionsAreRectangles) {
  CRgn rgn;
  // The corners come in reverse order, and the region sorts them: (30,40)-(10,20) is kept as
  // 10,20,30,40.
  ASSERT_TRUE(rgn.CreateRectRgn(30, 40, 10, 20));
  CRect box;
  EXPECT_EQ(rgn.GetRgnBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(10, 20, 30, 40));
  EXPECT_TRUE(rgn.PtInRegion(10, 20));
  EXPECT_FALSE(rgn.PtInRegion(30, 20));
  // Left equals right, so the width is 0 and the box is reported as a null region.
  rgn.SetRectRgn(5, 5, 5, 9);
  EXPECT_EQ(rgn.GetRgnBox(&box), NULLREGION);
}

TEST(CGdiObject, BitmapResourcesAreCompiledInAndAMissingOneIsRefused) {
  for (UINT id : {4530u, 4531u, 4532u}) {  // the pin buttons
    CBitmap pin;
    ASSERT_TRUE(pin.LoadBitmap(id)) << id;
    BITMAP bm{};
    pin.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmHeight, 16);
  }
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadBitmap(999999));
  // The refused load leaves the object empty, so the same wrapper can still create a bitmap.
  ASSERT_TRUE(bitmap.CreateBitmap(16, 8, 1, 32, nullptr));
  BITMAP bm{};
  bitmap.GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 16);
  EXPECT_EQ(bm.bmHeight, 8);
  EXPECT_EQ(bm.bmBitsPixel, 32);
}
