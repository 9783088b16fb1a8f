/*
 * Checks the base rectangle for drawn items: hit tests, repair of damaged areas, highlight,
 * erasing, storage and creation by class name. A small derived class, the colour square, is drawn
 * at the end. Drawing goes to a metile-style recorder, so each test reads back the calls together
 * with the pen and brush in force at the time. Here edges are closed, so rectangles that only
 * touch do intersect, and damage that reaches an edge causes a redraw.
 */
#include "engine/CdrawnRect.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/CColorSquare.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/ArchiveTesting.h"
#include "support/DrawProbe.h"
#include "support/RecordedCalls.h"

using gdi::RecordOp;

namespace {

CdrawnRect Drawn(int l, int t, int r, int b) {
  CdrawnRect d;
  d.SetRect(RECT{l, t, r, b});
  return d;
}

}  // namespace

TEST(CdrawnRect, EveryEdgeAndCornerBelongsToTheRectangle) {
  const CdrawnRect d = Drawn(10, 20, 30, 40);
  struct Case {
    int x, y, within;
  };
  const Case cases[] = {{10, 20, 1}, {30, 40, 1}, {10, 40, 1}, {30, 20, 1}, {20, 30, 1},
                        {9, 30, 0},  {31, 30, 0}, {20, 19, 0}, {20, 41, 0}};
  for (const auto& c : cases) EXPECT_EQ(d.Within(CPoint(c.x, c.y)), c.within) << c.x << "," << c.y;
}

TEST(CdrawnRect, RectanglesThatOnlyTouchIntersect) {
  CdrawnRect d = Drawn(10, 20, 30, 40);
  struct Case {
    RECT other;
    int intersects;
  };
  const Case cases[] = {
      {{30, 20, 50, 40}, 1},  // shares the right edge
      {{0, 0, 10, 20}, 1},    // shares only the top-left corner
      {{30, 40, 35, 45}, 1},  // shares only the bottom-right corner
      {{15, 25, 20, 30}, 1},  // inside
      {{31, 20, 50, 40}, 0},  // one pixel to the right
      {{10, 41, 30, 60}, 0},  // one pixel below
      {{0, 0, 9, 50}, 0},     // left of it
      {{10, 0, 30, 19}, 0},   // above it
  };
  // The message prints only the left coordinate, which is enough to tell most rows apart but is
  // shared by some.
  for (const auto& c : cases) EXPECT_EQ(d.Intersects(c.other), c.intersects) << c.other.left;
  CdrawnRect touching = Drawn(30, 40, 31, 41);
  EXPECT_EQ(d.Intersects(&touching), 1);
}

TEST(CdrawnRect, RepairDrawsWhenTheDamageTouchesIt) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  // The probe counts its draws and keeps the last clip pointer, which shows whether Repair called
  // Draw and with what.
  DrawProbe probe;
  probe.SetRect(RECT{10, 10, 20, 20});
  const RECT outside{30, 30, 40, 40};
  probe.Repair(&dc, &outside);
  EXPECT_EQ(probe.draws, 0);
  const RECT inside{12, 12, 14, 14};
  probe.Repair(&dc, &inside);
  EXPECT_EQ(probe.draws, 1);
  // Compared by address: Repair hands on the caller's own rectangle, not a copy or the
  // intersection.
  EXPECT_EQ(probe.lastClip, &inside);
  // Null damage means no limit, so the item is drawn without an intersection test and the null is
  // passed on.
  probe.Repair(&dc, nullptr);
  EXPECT_EQ(probe.draws, 2);
  EXPECT_EQ(probe.lastClip, nullptr);
}

TEST(CdrawnRect, HighlightPanelColoursFollowTheBackground) {
  struct Case {
    COLORREF background, fill, outline;
  };
  // The panel moves away from the background towards grey, and the outline moves further than the
  // fill: white drops by 13 and 74, black rises by 12 and 72. This keeps both visible on light and
  // dark backgrounds.
  const Case cases[] = {
      {RGB(255, 255, 255), RGB(242, 242, 242), PALETTERGB(181, 181, 181)},
      {RGB(0, 0, 0), RGB(12, 12, 12), PALETTERGB(72, 72, 72)},
  };
  for (const auto& c : cases) {
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    // The highlight takes its colours from the device context, so the background must be set
    // before the call.
    dc.SetBkColor(c.background);
    CdrawnRect d = Drawn(10, 10, 50, 30);
    d.DrawHighlight(&dc);
    const auto panels = recorded::Of(dc, RecordOp::RoundRect);
    ASSERT_EQ(panels.size(), 1u);
    const gdi::Record& panel = *panels[0];
    // The left and top edges move in by one pixel while right and bottom stay, so 10, 10, 50, 30
    // becomes 11, 11, 50, 30.
    EXPECT_EQ(panel.rect.left, 11);
    EXPECT_EQ(panel.rect.top, 11);
    EXPECT_EQ(panel.rect.right, 50);
    EXPECT_EQ(panel.rect.bottom, 30);
    EXPECT_EQ(panel.points[0].x, 6);
    EXPECT_EQ(panel.points[0].y, 6);
    EXPECT_EQ(panel.state.brush.lbColor, c.fill);
    EXPECT_EQ(panel.state.pen.lopnColor, c.outline);
    EXPECT_EQ(panel.state.pen.lopnWidth.x, 1);
    // The previous pen and brush are selected again.
    EXPECT_EQ(dc.Records().back().state.brush.lbColor, RGB(255, 255, 255));
  }
}

TEST(CdrawnRect, NoHighlightOnARectangleOnePixelWideOrHigh) {
  // Moving the left or top edge in by one would leave 11 to 11, an empty panel. Nothing at all is
  // recorded, not even a pen or brush change.
  for (const RECT r : {RECT{10, 10, 11, 50}, RECT{10, 10, 50, 11}}) {
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    CdrawnRect d;
    d.SetRect(r);
    d.DrawHighlight(&dc);
    EXPECT_TRUE(dc.Records().empty());
  }
}

TEST(CdrawnRect, EraseFillsWithWhite) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CdrawnRect d = Drawn(1, 2, 3, 4);
  d.Erase(&dc);
  const auto fills = recorded::Of(dc, RecordOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0]->rect.right, 3);
  EXPECT_EQ(fills[0]->args[0], RGB(255, 255, 255));
}

TEST(CdrawnRect, StoredAsSixteenRawBytes) {
  CdrawnRect d = Drawn(-5, 6, 70000, -8);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { d.Serialize(ar); });
  // Left, top, right and bottom follow each other as 32-bit little-endian integers with no header.
  // Negative values use two's complement, so -5 is FB FF FF FF, and 70000 is hex 11170, stored as
  // 70 11 01 00. Stored data depends on this layout.
  const Bytes expected = {0xFB, 0xFF, 0xFF, 0xFF, 0x06, 0x00, 0x00, 0x00,
                          0x70, 0x11, 0x01, 0x00, 0xF8, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(bytes, expected);
  CdrawnRect loaded;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
  EXPECT_EQ(std::memcmp(loaded.GetRectPtr(), d.GetRectPtr(), sizeof(RECT)), 0);
}

TEST(CdrawnRect, CreatableByName) {
  // Creation by name needs the class registered under exactly this string; the caller owns the new
  // object.
  CObject* made = CRuntimeClass::CreateObject("CdrawnRect");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CdrawnRect)));
  delete made;
}

TEST(CColorSquare, FillsWithItsColourInsideAOnePixelBlackOutline) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CColorSquare square;
  square.SetRect(RECT{0, 0, 16, 12});
  square.SetColor(RGB(10, 200, 30));
  square.Draw(&dc, nullptr);
  const auto rects = recorded::Of(dc, RecordOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->rect.right, 16);
  EXPECT_EQ(rects[0]->state.brush.lbColor, RGB(10, 200, 30));
  EXPECT_EQ(rects[0]->state.pen.lopnColor, RGB(0, 0, 0));
  // A pen of width 0 is drawn by GDI as one pixel at any scale.
  EXPECT_EQ(rects[0]->state.pen.lopnWidth.x, 0);
  // The square has no runtime class of its own, so type checks at run time see it as its base.
  EXPECT_EQ(square.GetRuntimeClass(), RUNTIME_CLASS(CdrawnRect));
}
