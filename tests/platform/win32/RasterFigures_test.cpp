// Figures at their edge cases, inside-frame pens, the isotropic mapping mode
// and region combinations, on the raster device.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/afx/CRasterDC.h"

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;

int InkCount(const CRasterDC& dc) {
  int n = 0;
  for (uint32_t p : dc.Pixels()) n += p != kWhite;
  return n;
}

}  // namespace

TEST(RasterFigures, FiguresInAnEmptyBoxDrawNothing) {
  const std::function<void(CDC&)> figures[] = {
      [](CDC& dc) { dc.Ellipse(10, 5, 10, 25); },  // zero width
      [](CDC& dc) { dc.Ellipse(5, 10, 25, 10); },  // zero height
      [](CDC& dc) { dc.Ellipse(10, 10, 10, 10); },
      [](CDC& dc) { dc.Arc(10, 10, 10, 10, 0, 0, 20, 20); },
      [](CDC& dc) { dc.Arc(10, 5, 10, 25, 0, 0, 20, 20); },
      [](CDC& dc) { dc.Pie(10, 5, 10, 25, 0, 0, 20, 20); },
      [](CDC& dc) { dc.Chord(5, 10, 25, 10, 0, 0, 20, 20); },
      [](CDC& dc) { dc.RoundRect(10, 5, 10, 25, 4, 4); },
      [](CDC& dc) { dc.Rectangle(10, 5, 10, 25); },
  };
  int i = 0;
  for (const auto& draw : figures) {
    CRasterDC dc(30, 30);
    CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    draw(dc);
    EXPECT_EQ(InkCount(dc), 0) << "figure " << i++;
    dc.SelectObject(old);
  }
}

TEST(RasterFigures, InsideFramePenStaysInsideTheBox) {
  for (int width : {2, 3, 4, 5}) {
    CRasterDC dc(40, 40);
    CPen pen(PS_INSIDEFRAME, width, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(10, 10, 30, 30);
    // Nothing outside the box; across the middle of each side the frame is
    // the pen's width, from the box's edge inward (the corners follow the
    // pen's join).
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        if (!(x >= 10 && x < 30 && y >= 10 && y < 30)) {
          EXPECT_EQ(dc.PixelAt(x, y), kWhite) << x << "," << y;
        }
    // Across the middle of each side the frame is the pen's width, from the
    // box's edge inward (an even width ends one pixel short on the right and
    // bottom; the corners follow the pen's join).
    const int shortBy = width % 2 == 0 ? 1 : 0;
    for (int i = 10; i < 30; ++i) {
      const bool frame = i < 10 + width || (i >= 30 - width - shortBy && i < 30 - shortBy);
      EXPECT_EQ(dc.PixelAt(i, 20) == 0, frame) << "width " << width << " at " << i << ",20";
      EXPECT_EQ(dc.PixelAt(20, i) == 0, frame) << "width " << width << " at 20," << i;
    }
    CRasterDC round(40, 40);  // an ellipse keeps to its box too, reaching each side
    round.SelectObject(&pen);
    round.SelectStockObject(NULL_BRUSH);
    round.Ellipse(10, 10, 30, 30);
    int left = 40, top = 40, right = -1, bottom = -1;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x)
        if (round.PixelAt(x, y) == 0) left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    EXPECT_TRUE(left >= 10 && top >= 10 && right < 30 && bottom < 30) << "width " << width;
    EXPECT_TRUE(left <= 11 && top <= 11 && right >= 28 && bottom >= 28) << "width " << width;
    round.SelectStockObject(BLACK_PEN);
    dc.SelectObject(old);
  }
}

TEST(RasterFigures, IsotropicModeKeepsTheAxesEqual) {
  struct Case {
    CSize window, viewport, expected;
  };
  const Case cases[] = {
      {{100, 100}, {200, 100}, {100, 100}},
      {{100, 100}, {100, -300}, {100, -100}},
      {{50, 100}, {400, 400}, {200, 400}},
      {{100, 100}, {-80, 120}, {-80, 80}},
  };
  for (const Case& c : cases) {
    CRasterDC dc(10, 10);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(c.window.cx, c.window.cy);
    dc.SetViewportExt(c.viewport.cx, c.viewport.cy);
    EXPECT_EQ(dc.GetViewportExt(), c.expected);
    CPoint p(c.window.cx, c.window.cy);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(c.expected.cx, c.expected.cy));
  }
  CRasterDC dc(10, 10);  // the anisotropic mode keeps what it is given
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(200, 100);
  EXPECT_EQ(dc.GetViewportExt(), CSize(200, 100));
}

// Regions are rectangles here: a combination is made when its result is one
// rectangle (or empty) and refused otherwise, and a clip made of the result
// lets exactly its pixels through.
TEST(RasterFigures, RegionCombinationsAndTheirClip) {
  struct Case {
    CRect a, b;
    int mode;
    int kind;  // what CombineRgn answers
    CRect result;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, RGN_AND, SIMPLEREGION, {5, 5, 10, 10}},
      {{0, 0, 10, 10}, {20, 20, 30, 30}, RGN_AND, NULLREGION, {0, 0, 0, 0}},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, RGN_OR, SIMPLEREGION, {0, 0, 20, 10}},
      {{0, 0, 20, 20}, {5, 5, 10, 10}, RGN_OR, SIMPLEREGION, {0, 0, 20, 20}},
      {{0, 0, 10, 10}, {5, 5, 15, 15}, RGN_OR, RGN_ERROR, {}},
      {{0, 0, 10, 10}, {0, 10, 10, 20}, RGN_XOR, SIMPLEREGION, {0, 0, 10, 20}},
      {{0, 0, 10, 10}, {0, 0, 10, 10}, RGN_XOR, NULLREGION, {0, 0, 0, 0}},
      {{0, 0, 10, 10}, {0, 0, 10, 5}, RGN_XOR, SIMPLEREGION, {0, 5, 10, 10}},
      {{0, 0, 10, 10}, {5, 5, 15, 15}, RGN_XOR, RGN_ERROR, {}},
      {{0, 0, 10, 10}, {5, -5, 15, 15}, RGN_DIFF, SIMPLEREGION, {0, 0, 5, 10}},
      {{0, 0, 10, 10}, {-5, -5, 15, 15}, RGN_DIFF, NULLREGION, {0, 0, 0, 0}},
      {{0, 0, 10, 10}, {20, 20, 30, 30}, RGN_DIFF, SIMPLEREGION, {0, 0, 10, 10}},
      {{0, 0, 10, 10}, {3, 3, 6, 6}, RGN_DIFF, RGN_ERROR, {}},
  };
  for (const Case& c : cases) {
    CRgn a, b, dest;
    a.CreateRectRgnIndirect(&c.a);
    b.CreateRectRgnIndirect(&c.b);
    dest.CreateRectRgn(1, 2, 3, 4);
    EXPECT_EQ(dest.CombineRgn(&a, &b, c.mode), c.kind) << c.mode;
    CRect box;
    dest.GetRgnBox(&box);
    EXPECT_EQ(box, c.kind == RGN_ERROR ? CRect(1, 2, 3, 4) : c.result) << c.mode;  // a refusal leaves it as it was
    if (c.kind == RGN_ERROR) continue;
    CRasterDC dc(40, 40);
    dc.SetViewportOrg(10, 10);
    CRgn clip;
    clip.CreateRectRgn(box.left + 10, box.top + 10, box.right + 10, box.bottom + 10);
    dc.SelectClipRgn(&clip);
    dc.FillSolidRect(-10, -10, 40, 40, RGB(0, 0, 0));
    for (int y = -10; y < 30; ++y)
      for (int x = -10; x < 30; ++x)
        EXPECT_EQ(dc.PixelAt(x + 10, y + 10) == 0, box.PtInRect(CPoint(x, y))) << c.mode << " at " << x << "," << y;
  }
}
