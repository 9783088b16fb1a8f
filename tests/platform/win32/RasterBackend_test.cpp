/*
 * Draws small figures, text and copies on a raster canvas and checks single pixels, so that edges,
 * pen widths, clipping and raster operations are fixed to the pixel. A new canvas is white with a
 * black one-pixel pen. Small results are compared as rows of characters, larger ones by the bounds
 * of what was drawn or by the whole pixel array. Pens, brushes, fonts and bitmaps are local
 * objects, so several tests select a stock or former object before these go out of scope.
 */
#include "platform/win32/gdi/RasterBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/CRasterDC.h"

namespace {

// Canvas pixels hold red in bits 16-23 and blue in the low byte, the reverse of a COLORREF: RGB(0,
// 0, 255) reads back from PixelAt as 0x000000FF, but from GetPixel as RGB(0, 0, 255).
constexpr uint32_t kWhite = 0x00FFFFFF;

// The top-left w x h pixels: '#' for black, '.' for white, 'o' for others.
std::vector<std::string> Picture(const CRasterDC& dc, int w, int h) {
  std::vector<std::string> rows;
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      const uint32_t p = dc.PixelAt(x, y);
      row += p == 0 ? '#' : p == kWhite ? '.' : 'o';
    }
    rows.push_back(row);
  }
  return rows;
}

using Rows = std::vector<std::string>;

}  // namespace

TEST(RasterBackend, LinesLeaveOutTheirEndPoint) {
  CRasterDC dc(8, 6);
  dc.MoveTo(1, 1);
  dc.LineTo(6, 1);
  dc.MoveTo(1, 2);
  dc.LineTo(1, 5);
  dc.MoveTo(3, 2);
  // Plots (3,2), (4,3) and (5,4) but not (6,5), just as the line from x = 1 to 6 fills columns 1
  // to 5.
  dc.LineTo(6, 5);
  EXPECT_EQ(Picture(dc, 8, 6), (Rows{
                                   "........",
                                   ".#####..",
                                   ".#.#....",
                                   ".#..#...",
                                   ".#...#..",
                                   "........",
                               }));
}

TEST(RasterBackend, FiguresLeaveOutTheRightAndBottomEdge) {
  CRasterDC dc(12, 7);
  CBrush grey(RGB(128, 128, 128));
  dc.SelectObject(&grey);
  // The outline runs along 1 and 5, leaving 2 to 4 for the grey brush; 6 is outside.
  dc.Rectangle(1, 1, 6, 6);
  CRect fill(7, 1, 10, 3);
  CBrush black(RGB(0, 0, 0));
  dc.FillRect(&fill, &black);
  dc.SelectStockObject(NULL_PEN);
  dc.Rectangle(7, 4, 11, 7);  // without a pen: one column and row less
  EXPECT_EQ(Picture(dc, 12, 7), (Rows{
                                    "............",
                                    ".#####.###..",
                                    ".#ooo#.###..",
                                    ".#ooo#......",
                                    ".#ooo#.ooo..",
                                    ".#####.ooo..",
                                    "............",
                                }));
}

TEST(RasterBackend, EllipseStaysInsideItsBox) {
  CRasterDC dc(12, 12);
  dc.SelectStockObject(NULL_BRUSH);
  dc.Ellipse(1, 2, 11, 10);
  // Starting bounds lie beyond the 12 x 12 canvas, so a figure that draws nothing fails the
  // checks.
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (dc.PixelAt(x, y) == 0) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  EXPECT_EQ(minX, 1);
  EXPECT_EQ(maxX, 10);
  EXPECT_EQ(minY, 2);
  EXPECT_EQ(maxY, 9);
  EXPECT_EQ(dc.PixelAt(5, 5), kWhite);  // hollow
}

TEST(RasterBackend, DottedPenAlternatesPixels) {
  CRasterDC dc(10, 3);
  CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
  dc.SelectObject(&dotted);
  dc.SetBkColor(RGB(0, 0, 255));
  dc.MoveTo(0, 0);
  // The line covers columns 0 to 8 with the even ones on; column 9 is its end point and stays
  // white.
  dc.LineTo(9, 0);  // opaque: the gaps take the background colour
  dc.SetBkMode(TRANSPARENT);
  dc.MoveTo(0, 2);
  dc.LineTo(9, 2);
  EXPECT_EQ(Picture(dc, 10, 3), (Rows{
                                    "#o#o#o#o#.",
                                    "..........",
                                    "#.#.#.#.#.",
                                }));
  // In the picture 'o' means neither black nor white, so the blue itself is checked here.
  EXPECT_EQ(dc.PixelAt(1, 0), 0x000000FFu);
}

TEST(RasterBackend, WidePenIsCentredOnTheLine) {
  CRasterDC dc(40, 20);
  CPen wide(PS_SOLID, 5, RGB(0, 0, 0));
  dc.SelectObject(&wide);
  dc.MoveTo(10, 10);
  dc.LineTo(30, 10);
  // Five rows about row 10: two above, two below.
  for (int y = 0; y < 20; ++y) EXPECT_EQ(dc.PixelAt(20, y) == 0, y >= 8 && y <= 12) << y;
  // Round ends reach half the width past the ends.
  EXPECT_EQ(dc.PixelAt(8, 10), 0u);
  EXPECT_EQ(dc.PixelAt(32, 10), 0u);
  EXPECT_EQ(dc.PixelAt(33, 10), kWhite);
}

TEST(RasterBackend, XorAndNotFiguresDrawnTwiceRestoreEveryPixel) {
  CRasterDC dc(120, 90);
  // A background with colour in it.
  for (int i = 0; i < 12; ++i) dc.FillSolidRect(i * 10, 0, 10, 90, RGB(i * 20, 255 - i * 20, (i * 77) % 256));
  dc.SetTextColor(RGB(10, 10, 10));
  dc.TextOut(5, 5, L"background");
  const std::vector<uint32_t> before = dc.Pixels();

  auto figures = [&dc] {
    dc.MoveTo(3, 80);
    dc.LineTo(117, 7);
    dc.Rectangle(10, 10, 70, 60);
    dc.Ellipse(40, 20, 110, 85);
    const POINT tri[] = {{5, 85}, {60, 30}, {100, 88}};
    dc.Polygon(tri, 3);
    const POINT zig[] = {{0, 50}, {30, 20}, {30, 70}, {90, 40}};
    dc.Polyline(zig, 4);
  };
  for (int rop : {R2_XORPEN, R2_NOT, R2_NOTXORPEN}) {
    // Width 0 and width 3 let both thin and wide outlines be drawn twice.
    CPen pen(PS_SOLID, rop == R2_NOT ? 0 : 3, RGB(0, 255, 255));
    CBrush brush(RGB(200, 100, 50));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // These three operations undo themselves: (d ^ p) ^ p == d, and likewise for inverting d or
    // the result of the xor. Figures that overlap still cancel, since the order of such steps does
    // not matter.
    dc.SetROP2(rop);
    figures();
    // Without this check, figures that drew nothing would pass as restored.
    EXPECT_NE(dc.Pixels(), before) << rop;
    figures();
    EXPECT_EQ(dc.Pixels(), before) << rop;
    // Back to the plain operation and stock objects before pen and brush are destroyed at the end
    // of this round.
    dc.SetROP2(R2_COPYPEN);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
  }
}

TEST(RasterBackend, RotatedTextExtendsUpward) {
  CRasterDC dc(80, 120);
  CFont up;
  // Angles are in tenths of a degree, so 900 is a quarter turn counterclockwise. The negative
  // height asks for a character height of 16 pixels, without the internal leading.
  up.CreateFont(-16, 0, 900, 900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
  dc.SelectObject(&up);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(TA_LEFT | TA_BASELINE);
  dc.TextOut(40, 110, L"Intensity");
  // The extent is measured along the text, rotated or not, so it is compared with the height of
  // the drawn pixels below.
  const int width = dc.GetTextExtent(L"Intensity", 9).cx;
  int minX = 999, maxX = -1, minY = 999, maxY = -1;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 80; ++x)
      if (dc.PixelAt(x, y) != kWhite) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  EXPECT_LE(maxY, 110);
  EXPECT_NEAR(110 - minY, width, 3);  // the text runs up from the reference point
  TEXTMETRIC tm{};
  dc.GetTextMetrics(&tm);
  EXPECT_LE(maxX, 40 + tm.tmDescent);  // only the descender of "y" lies right of the baseline
  EXPECT_LT(minX, 40 - 8);             // the letters stand to its left
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(RasterBackend, OpaqueTextFillsItsCellWithTheBackground) {
  CRasterDC dc(100, 40);
  CFont font;
  font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Courier New");
  dc.SelectObject(&font);
  dc.SetBkColor(RGB(255, 0, 0));
  dc.SetTextAlign(TA_RIGHT | TA_TOP);
  dc.TextOut(90, 10, L"mz");
  // With right and top alignment the cell spans columns 90 - cx to 89 and rows 10 to 10 + cy - 1.
  // Two opposite corners must be red, and the first pixel past the right and bottom edges white.
  const CSize size = dc.GetTextExtent(L"mz", 2);
  EXPECT_EQ(dc.PixelAt(90 - size.cx, 10), 0x00FF0000u);
  EXPECT_EQ(dc.PixelAt(89, 10 + size.cy - 1), 0x00FF0000u);
  EXPECT_EQ(dc.PixelAt(90, 10), kWhite);
  EXPECT_EQ(dc.PixelAt(89, 10 + size.cy), kWhite);
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(RasterBackend, PaletteRelativeColoursDrawAsTheirRgb) {
  CRasterDC dc(4, 4);
  // PALETTERGB sets a flag in the top byte of the colour, which must not reach the pixels.
  // FillSolidRect also makes its colour the background colour, which is why GetBkColor is checked
  // after it.
  dc.FillSolidRect(0, 0, 2, 2, PALETTERGB(10, 20, 30));
  EXPECT_EQ(dc.GetPixel(1, 1), RGB(10, 20, 30));
  EXPECT_EQ(dc.GetBkColor(), PALETTERGB(10, 20, 30));  // the flag stays on the colour itself
  CPen pen(PS_SOLID, 0, PALETTERGB(200, 0, 0));
  dc.SelectObject(&pen);
  dc.MoveTo(0, 3);
  // Ends at 4 because the end point is left out; ending at 3 would leave the pixel checked below
  // white.
  dc.LineTo(4, 3);
  EXPECT_EQ(dc.GetPixel(3, 3), RGB(200, 0, 0));
  dc.SelectStockObject(BLACK_PEN);
}

TEST(RasterBackend, ClipStopsDrawing) {
  CRasterDC dc(20, 20);
  dc.IntersectClipRect(5, 5, 10, 10);
  // Covers the whole canvas, but only columns and rows 5 to 9 may change, as the clip's right and
  // bottom edges are outside it.
  dc.FillSolidRect(0, 0, 20, 20, RGB(0, 0, 0));
  EXPECT_EQ(dc.PixelAt(4, 5), kWhite);
  EXPECT_EQ(dc.PixelAt(5, 5), 0u);
  EXPECT_EQ(dc.PixelAt(9, 9), 0u);
  EXPECT_EQ(dc.PixelAt(10, 9), kWhite);
}

TEST(RasterBackend, BitBltCopiesFromAMemoryContext) {
  CRasterDC screen(20, 20);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 4, 4));
  // The former bitmap is kept so that it can go back in before `bitmap` is destroyed.
  CBitmap* old = memory.SelectObject(&bitmap);
  memory.FillSolidRect(0, 0, 4, 4, RGB(0, 255, 0));
  memory.SetPixel(0, 0, RGB(0, 0, 0));
  ASSERT_TRUE(screen.BitBlt(10, 10, 4, 4, &memory, 0, 0, SRCCOPY));
  EXPECT_EQ(screen.PixelAt(10, 10), 0u);
  // Four pixels from 10 end at 13, so 14 is still white.
  EXPECT_EQ(screen.PixelAt(13, 13), 0x0000FF00u);
  EXPECT_EQ(screen.PixelAt(14, 13), kWhite);
  EXPECT_EQ(screen.GetPixel(13, 13), RGB(0, 255, 0));
  memory.SelectObject(old);
}

TEST(RasterBackend, CopiesReadTheSourceUpToItsEdgeAndNoFurther) {
  CRasterDC screen(20, 20);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 4, 4));
  CBitmap* old = memory.SelectObject(&bitmap);
  memory.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 0));
  // Source columns and rows 2 and 3 are the last two of the bitmap: a copy
  // of two reaches its edge exactly, a copy of three runs one past it and
  // leaves the destination there as it was.
  ASSERT_TRUE(screen.BitBlt(0, 0, 2, 2, &memory, 2, 2, SRCCOPY));
  ASSERT_TRUE(screen.BitBlt(10, 10, 3, 3, &memory, 2, 2, SRCCOPY));
  EXPECT_EQ(Picture(screen, 4, 4), (Rows{"##..", "##..", "....", "...."}));
  const Rows past = {"##.", "##.", "..."};
  Rows copied;
  // Read pixel by pixel because Picture starts at the top-left corner of the canvas.
  for (int y = 10; y < 13; ++y) {
    std::string row;
    for (int x = 10; x < 13; ++x) row += screen.PixelAt(x, y) == 0 ? '#' : '.';
    copied.push_back(row);
  }
  EXPECT_EQ(copied, past);
  memory.SelectObject(old);
}

TEST(RasterBackend, SinglePixelsAtEachClipEdge) {
  const struct {
    int x, y;
    bool drawn;
  } cases[] = {
      {5, 7, true},  {4, 7, false}, {9, 7, true},  {10, 7, false},  // left and right edges
      {7, 5, true},  {7, 4, false}, {7, 9, true},  {7, 10, false},  // top and bottom edges
      {5, 5, true},  {9, 9, true},  {10, 10, false}, {4, 4, false}, // corners
  };
  for (const auto& c : cases) {
    // A canvas for each case, so a pixel drawn by an earlier one cannot stand in for it.
    CRasterDC dc(20, 20);
    dc.IntersectClipRect(5, 5, 10, 10);
    dc.SetPixel(c.x, c.y, RGB(0, 0, 0));
    EXPECT_EQ(dc.PixelAt(c.x, c.y), c.drawn ? 0u : kWhite) << c.x << "," << c.y;
  }
}

TEST(RasterBackend, RestoreDCDrawsIntoTheBitmapSelectedAtTheSave) {
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  CBitmap first, second;
  first.CreateBitmap(2, 2, 1, 32, nullptr);
  second.CreateBitmap(3, 3, 1, 32, nullptr);
  CBitmap* original = memory.SelectObject(&first);
  const int saved = memory.SaveDC();
  memory.SelectObject(&second);
  // A memory context reports the width of its selected bitmap, so 3 and later 2 tell which one it
  // draws into.
  EXPECT_EQ(memory.GetDeviceCaps(HORZRES), 3);
  memory.RestoreDC(saved);
  // The same CBitmap object must come back, not just an equal size.
  EXPECT_EQ(memory.GetCurrentBitmap(), &first);
  EXPECT_EQ(memory.GetDeviceCaps(HORZRES), 2);
  memory.SelectObject(original);
  // A screen context takes no bitmap.
  CRasterDC screen(5, 5);
  // Refused with null, and the canvas keeps its own width of 5 rather than the bitmap's 3.
  EXPECT_EQ(screen.SelectObject(&second), nullptr);
  EXPECT_EQ(screen.Width(), 5);
}
