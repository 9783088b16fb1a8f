/*
 * Checks the font that CfontAttributes creates on a device context, and the text size it reports
 * afterwards. Create selects the new font and returns the one before it, so a caller selects that
 * back before its CFont goes out of scope. A metafile context serves as one without an attribute
 * context, a raster one as a screen or, with its flag set, a printer.
 */
#include "engine/CfontAttributes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/afx/CDC.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"

namespace {

CfontAttributes Arial(int height, int threshold = 0) {
  return CfontAttributes(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial",
                         threshold);
}

// The face of the font `attributes` create on dc.
std::wstring FaceOn(CfontAttributes& attributes, CDC& dc) {
  CFont font;
  CFont* previous = attributes.Create(font, &dc);
  LOGFONT lf{};
  dc.GetCurrentFont()->GetLogFont(&lf);
  dc.SelectObject(previous);
  return lf.lfFaceName;
}

}  // namespace

TEST(CfontAttributes, WithoutAnAttributeContextACharacterIsHeightOver1Point4Wide) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CfontAttributes font = Arial(-13);
  EXPECT_EQ(font.GetSize(), CSize(0, 0));
  CFont gdiFont;
  CFont* previous = font.Create(gdiFont, &dc);
  ASSERT_NE(previous, nullptr);
  // 13 / 1.4 = 9.28, cut to 9, so ten characters take 90 whatever their shapes and three take 27.
  // Before Create the size is zero.
  EXPECT_EQ(font.GetSize(), CSize(9, 13));
  EXPECT_EQ(font.GetTextExtent(&dc, L"0123456789"), CSize(90, 13));
  EXPECT_EQ(font.GetTextExtent(&dc, CString(L"0123456789")), CSize(90, 13));
  EXPECT_EQ(font.GetTextExtent(&dc, L"0123456789", 3), CSize(27, 13));
  dc.SelectObject(previous);
}

TEST(CfontAttributes, WithAnAttributeContextTheLetterOIsMeasured) {
  CRasterDC dc(10, 10);
  CfontAttributes font = Arial(-20);
  CFont gdiFont;
  CFont* previous = font.Create(gdiFont, &dc);
  EXPECT_EQ(font.GetSize(), dc.GetTextExtent(L"O", 1));
  EXPECT_GT(font.GetSize().cx, 0);
  EXPECT_EQ(font.GetTextExtent(&dc, L"Hello"), dc.GetTextExtent(L"Hello", 5));
  dc.SelectObject(previous);
}

TEST(CfontAttributes, SmallFontsOnlyForSmallUprightScreenText) {
  CRasterDC screen(10, 10);
  CRasterDC printer(10, 10);
  printer.m_bPrinting = TRUE;
  // Height 8 is still within the threshold of 8, whereas height 9 below is not.
  CfontAttributes small = Arial(-8, 8);
  EXPECT_EQ(FaceOn(small, screen), L"small fonts");
  EXPECT_EQ(FaceOn(small, printer), L"Arial");
  CfontAttributes above = Arial(-9, 8);
  EXPECT_EQ(FaceOn(above, screen), L"Arial");
  CfontAttributes turned = Arial(-8, 8);
  turned.Rotate(90.0);
  EXPECT_EQ(FaceOn(turned, screen), L"Arial");
  CfontAttributes trueType = Arial(-8, 8);
  trueType.AlwaysUseTrueType(true);
  EXPECT_EQ(FaceOn(trueType, screen), L"Arial");
  // Without a device context the font is made and handed back unselected.
  CFont font;
  EXPECT_EQ(small.Create(font, nullptr), &font);
  LOGFONT lf{};
  font.GetLogFont(&lf);
  EXPECT_STREQ(lf.lfFaceName, L"Arial");
}

TEST(CfontAttributes, FaceNamesAreCutTo99Characters) {
  const std::wstring longName(120, L'x');
  CfontAttributes font;
  font.SetFont(longName.c_str());
  EXPECT_EQ(std::wstring(font.m_szFaceName), longName.substr(0, 99));
  // The constructor cuts the name just as SetFont does.
  CfontAttributes built(-10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, longName.c_str(), 0);
  EXPECT_EQ(std::wstring(built.m_szFaceName).size(), 99u);
}

TEST(CfontAttributes, RescaleRotateAndCopy) {
  CfontAttributes font = Arial(-13);
  font.Rescale(1.5);
  EXPECT_EQ(font.m_nHeight, -19);  // -19.5 truncated toward zero
  font.Rotate(90.0);
  // Angles are kept in tenths of a degree, with a half added before the cut: 90.0 gives 900.5, cut
  // to 900, and -4.5 gives -44.5, cut to -44. Together 856.
  font.Rotate(-4.5);  // -44.5 truncated toward zero
  EXPECT_EQ(font.m_nEscapement, 856);
  EXPECT_EQ(font.m_nOrientation, 856);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CFont gdiFont;
  // Selecting the returned font at once releases gdiFont; the size found by Create stays: 19 / 1.4
  // = 13.57, cut to 13.
  dc.SelectObject(font.Create(gdiFont, &dc));
  font.AlwaysUseTrueType(true);
  const CfontAttributes copy(font);
  EXPECT_EQ(copy.GetSize(), CSize(13, 19));
  EXPECT_TRUE(copy.m_bAlwaysTrueType);
  EXPECT_STREQ(copy.m_szFaceName, L"Arial");
}
