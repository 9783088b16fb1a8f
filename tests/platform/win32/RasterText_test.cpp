// Text on the raster device: hinted glyphs by font quality, and what is
// measured is what is drawn.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/afx/CRasterDC.h"

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;

// Draws text in black on white at the top left and answers the pixels.
std::vector<uint32_t> Draw(const wchar_t* face, int height, BYTE quality, const wchar_t* text) {
  CRasterDC dc(60, 30);
  CFont font;
  font.CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, quality, 0, face);
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(2, 2, text);
  dc.SelectObject(old);
  return dc.Pixels();
}

// The leftmost and rightmost columns holding ink in rows [top, bottom).
std::pair<int, int> InkColumns(const CRasterDC& dc, int left, int right, int top, int bottom) {
  int first = -1, last = -1;
  for (int x = left; x < right; ++x)
    for (int y = top; y < bottom; ++y)
      if (dc.PixelAt(x, y) != kWhite) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

}  // namespace

// Letter pairs that run together when small text loses its hinting.
TEST(RasterText, SmallTextKeepsLookAlikePairsApart) {
  const std::pair<const wchar_t*, const wchar_t*> pairs[] = {{L"ff", L"ll"}, {L"rn", L"m"}, {L"cl", L"d"}};
  for (const wchar_t* face : {L"Small Fonts", L"Arial"})
    for (int height : {6, 7, 8, 9, 10})
      for (const auto& [a, b] : pairs)
        for (BYTE quality : {BYTE(DEFAULT_QUALITY), BYTE(NONANTIALIASED_QUALITY)})
          EXPECT_NE(Draw(face, height, quality, a), Draw(face, height, quality, b))
              << face << " " << height << " px: " << a << " against " << b << ", quality " << int(quality);
}

TEST(RasterText, QualityChoosesTwoColourOrGreyscaleGlyphs) {
  struct Case {
    BYTE quality;
    bool greys;  // coverage between the text and background colours
  };
  const Case cases[] = {{DEFAULT_QUALITY, true},       {DRAFT_QUALITY, true},       {PROOF_QUALITY, true},
                        {NONANTIALIASED_QUALITY, false}, {ANTIALIASED_QUALITY, true}, {CLEARTYPE_QUALITY, true}};
  for (const Case& c : cases) {
    std::set<uint32_t> colours;
    for (uint32_t p : Draw(L"Arial", 12, c.quality, L"Quality 0.5 mmu")) colours.insert(p);
    if (c.greys)
      EXPECT_GT(colours.size(), 2u) << int(c.quality);
    else
      EXPECT_EQ(colours, (std::set<uint32_t>{0u, kWhite})) << int(c.quality);
  }
}

// A string is placed where its measured extent says: a bar drawn after it in
// the same call lands exactly where a bar drawn alone at the extent does.
TEST(RasterText, MeasuredExtentIsTheDrawnAdvance) {
  const wchar_t* texts[] = {L"m/z", L"Intensities", L"181.0707", L"C6 H13 O6", L"RT: 0.00 - 20.00", L"ffi WAVE"};
  for (const wchar_t* face : {L"Arial", L"Courier New", L"Small Fonts"})
    for (int height : {7, 9, 12, 16})
      for (const wchar_t* text : texts) {
        CRasterDC together(260, 30), alone(260, 30);
        CFont font;
        font.CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0, face);
        together.SelectObject(&font);
        alone.SelectObject(&font);
        together.SetBkMode(TRANSPARENT);
        alone.SetBkMode(TRANSPARENT);
        const std::wstring withBar = std::wstring(text) + L"|";
        together.TextOut(4, 4, withBar.c_str());
        const int width = alone.GetTextExtent(text, static_cast<int>(wcslen(text))).cx;
        ASSERT_EQ(together.GetTextExtent(withBar.c_str(), static_cast<int>(withBar.size())).cx,
                  width + alone.GetTextExtent(L"|", 1).cx);
        alone.TextOut(4 + width, 4, L"|");
        const auto bar = InkColumns(alone, 0, 260, 0, 30);
        const auto last = InkColumns(together, 4 + width, 260, 0, 30);
        EXPECT_EQ(last, bar) << face << " " << height << " px: " << text;
        together.SelectStockObject(SYSTEM_FONT);
        alone.SelectStockObject(SYSTEM_FONT);
      }
}

TEST(RasterText, TextFaceIsTheFaceDrawn) {
  CRasterDC dc(10, 10);
  CFont font;
  font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
  CFont* old = dc.SelectObject(&font);
  CString face;
  EXPECT_GT(dc.GetTextFace(face), 0);
  EXPECT_EQ(face, L"Liberation Sans");
  dc.SelectObject(old);
}
