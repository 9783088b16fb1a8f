/*
 * Checks a frame that insets its contents, draws itself in one of several looks and can be stored.
 * SetPaint's three values decide the look: paint 0 leaves the frame out, style 0 gives the dotted
 * look, and style 1 gives plain white rings or a 3-D edge depending on the colour. The drawing
 * tests compare recorded lines and fills in the order they were made; the archive tests work on
 * exact bytes and load them back.
 */
#include "engine/Cborder.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/afx/CMetaFileDC.h"
#include "platform/win32/SysColors.h"
#include "support/ArchiveTesting.h"
#include "support/DrawProbe.h"
#include "support/RecordedCalls.h"

using gdi::RecordOp;
using recorded::Segment;

namespace {

// Four sides in drawing order, clockwise from the top left corner and closed; the comparisons
// depend on this order.
std::vector<Segment> Ring(int l, int t, int r, int b) {
  return {{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}};
}

// Draws a border of `width` round (10, 10, 50, 40) and returns the recording.
std::unique_ptr<CMetaFileDC> DrawBorder(int width, int paint, COLORREF color, int style,
                                        DrawProbe* contents = nullptr) {
  auto dc = std::make_unique<CMetaFileDC>();
  dc->Create();
  // The border is gone when this returns while callers still read the probe, so the border must
  // not delete its contents.
  Cborder border(width, contents);
  border.SetRect(RECT{10, 10, 50, 40});
  border.SetPaint(paint, color, style);
  border.Draw(dc.get(), nullptr);
  return dc;
}

}  // namespace

TEST(Cborder, ContentsAreInsetOnlyWhereThereIsRoom) {
  DrawProbe contents;
  Cborder border(3, nullptr);
  border.SetRect(RECT{0, 0, 5, 40});
  border.SetContents(&contents);
  // 5 is not more than twice 3: the full width stays; the height is inset.
  EXPECT_TRUE(SameRect(contents.GetRect(), RECT{0, 3, 5, 37}));
  // Now the height, 6, is not more than twice 3 and stays whole, while the width of 40 shrinks to
  // 3..37.
  border.SetRect(RECT{0, 0, 40, 6});
  border.Draw(nullptr);  // no frame to paint: the contents only
  EXPECT_TRUE(SameRect(contents.GetRect(), RECT{3, 0, 37, 6}));
  EXPECT_EQ(contents.draws, 1);
  // A negative width acts as 0 here: the contents fill the rectangle.
  border.SetWidth(-4);
  border.Draw(nullptr);
  EXPECT_TRUE(SameRect(contents.GetRect(), RECT{0, 0, 40, 6}));
}

TEST(Cborder, PaintZeroDrawsOnlyTheContentsWhateverTheStyle) {
  for (int style : {0, 1}) {
    DrawProbe contents;
    const auto dc = DrawBorder(2, 0, RGB(255, 0, 0), style, &contents);
    EXPECT_TRUE(dc->Records().empty());
    EXPECT_EQ(contents.draws, 1);
  }
}

TEST(Cborder, DottedLookIsWhiteRingsAndADottedFrameInside) {
  const auto dc = DrawBorder(2, 1, RGB(255, 0, 0), 0);
  std::vector<Segment> expected = Ring(10, 10, 50, 40);
  for (const Segment& s : Ring(11, 11, 49, 39)) expected.push_back(s);
  for (const Segment& s : Ring(11, 11, 49, 39)) expected.push_back(s);
  EXPECT_EQ(recorded::Segments(*dc), expected);
  const auto lines = recorded::Of(*dc, RecordOp::LineTo);
  EXPECT_EQ(lines[0]->state.pen.lopnColor, RGB(255, 255, 255));
  EXPECT_EQ(lines[0]->state.pen.lopnStyle, static_cast<UINT>(PS_SOLID));
  EXPECT_EQ(lines[8]->state.pen.lopnColor, RGB(255, 0, 0));
  EXPECT_EQ(lines[8]->state.pen.lopnStyle, static_cast<UINT>(PS_DOT));
  // Width 0: only the dotted frame, one pixel outside the rectangle.
  EXPECT_EQ(recorded::Segments(*DrawBorder(0, 1, RGB(255, 0, 0), 0)), Ring(9, 9, 51, 41));
}

TEST(Cborder, WhiteLookForPaletteWhite) {
  // Same style as the 3-D look; the white colour is what selects plain rings with no dotted frame.
  const auto dc = DrawBorder(2, 1, PALETTERGB(255, 255, 255), 1);
  std::vector<Segment> expected = Ring(10, 10, 50, 40);
  for (const Segment& s : Ring(11, 11, 49, 39)) expected.push_back(s);
  EXPECT_EQ(recorded::Segments(*dc), expected);
  EXPECT_EQ(recorded::Of(*dc, RecordOp::LineTo)[0]->state.pen.lopnColor,
            PALETTERGB(255, 255, 255));
}

TEST(Cborder, ThreeDLookIsButtonFaceStripsAndASunkenEdge) {
  const auto dc = DrawBorder(3, 1, RGB(0, 0, 0), 1);
  const auto fills = recorded::Of(*dc, RecordOp::FillSolidRect);
  ASSERT_EQ(fills.size(), 8u);  // four strips, then the 3-D rectangle's four edges
  const RECT strips[] = {{10, 10, 50, 13}, {10, 10, 13, 40}, {49, 10, 51, 40}, {10, 39, 50, 41}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(SameRect(fills[i]->rect, strips[i])) << i;
    EXPECT_EQ(fills[i]->args[0], GetSysColor(COLOR_BTNFACE));
  }
  // The edge runs over (12, 12, 49, 39): shadow top and left, highlight
  // bottom and right.
  EXPECT_EQ(fills[4]->rect.left, 12);
  EXPECT_EQ(fills[4]->rect.top, 12);
  EXPECT_EQ(fills[4]->args[0], GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(fills[7]->args[0], GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_TRUE(recorded::Segments(*dc).empty());
}

namespace {

Cborder Sample() {
  Cborder border(5, nullptr);
  border.SetRect(RECT{1, 2, 300, 400});
  border.SetPaint(1, PALETTERGB(0, 0, 150), 0);
  return border;
}

void ExpectSample(const Cborder& b) {
  EXPECT_TRUE(SameRect(b.GetRect(), RECT{1, 2, 300, 400}));
  int paint = 0, style = 0;
  DWORD color = 0;
  b.GetPaint(&paint, &color, &style);
  EXPECT_EQ(paint, 1);
  EXPECT_EQ(color, PALETTERGB(0, 0, 150));
  EXPECT_EQ(style, 0);
}

// Numbers are little-endian: 2C 01 is 300 and 90 01 is 400. The colour 00 00 96 02 holds blue 150
// (0x96) and the palette marker 02 of PALETTERGB.
const Bytes kFields = {
    0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x90, 0x01, 0, 0,  // rectangle
    0, 0, 0x96, 0x02,                                                  // frame colour
    0x05, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0,                          // width, paint, style
};

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(Cborder, StoredAsAnObjectWithTheDrawableBaseClassRecord) {
  const Cborder border = Sample();
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &border; });
  // Both class records consist of the tag FFFF, the schema, the name length and the name. Cborder
  // has schema 1; the base record, schema 0, follows it before the fields.
  const Bytes header = {0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'b', 'o', 'r', 'd', 'e', 'r',
                        0xFF, 0xFF, 0x00, 0x00, 0x0A, 0x00, 'C', 'd', 'r', 'a', 'w', 'n', 'R',
                        'e', 'c', 't'};
  EXPECT_EQ(bytes, Concat(header, kFields));
  Cborder* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  ExpectSample(*loaded);
  delete loaded;
}

TEST(Cborder, SchemaZeroRecordsHaveNoBaseClassRecord) {
  const Bytes header = {0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00, 'C', 'b', 'o', 'r', 'd', 'e', 'r'};
  Cborder* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(Concat(header, kFields), [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  ExpectSample(*loaded);
  delete loaded;
  // Loaded directly, with no schema at hand, it reads no class record either.
  Cborder direct;
  // Serialize alone reads no object header, so the bare fields are enough.
  EXPECT_EQ(LoadFromBytes(kFields, [&](CArchive& ar) { direct.Serialize(ar); }), 0u);
  ExpectSample(direct);
}
