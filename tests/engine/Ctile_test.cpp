/*
 * Checks how a cell of a page is shared out between a heading, a footer, blocks at the sides and a
 * drawing. The tile first derives a font height from the cell, the wanted columns and lines and
 * the bounds in inches. The blocks are then measured in characters of that font, so the font has
 * to come before the layout, and the drawing gets what they leave. Underlined blocks and a
 * counting probe show which parts were drawn.
 */
#include "engine/Ctile.h"

#include <gtest/gtest.h>

#include "engine/CfontAttributes.h"
#include "engine/CtextBlock.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "support/DrawProbe.h"
#include "support/RecordedCalls.h"

namespace {

// The height of -10 is only a starting value; CreateFontAttributes writes the one it works out
// into the same object.
CfontAttributes Arial() {
  return CfontAttributes(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial", 0);
}

}  // namespace

TEST(Ctile, FontHeightFromTheCellAndTheScreenResolution) {
  CRasterDC screen(700, 600);
  CfontAttributes font = Arial();
  Ctile tile(60, 20, 10, 10, 0.111, 0.167, &font, nullptr, nullptr, nullptr);
  tile.SetRect(RECT{0, 0, 600, 500});
  CFont* before = screen.GetCurrentFont();
  tile.CreateFontAttributes(&screen);
  // A negative height asks GDI for the height of the characters instead of the whole line cell.
  EXPECT_EQ(font.m_nHeight, -13);
  EXPECT_GT(font.GetSize().cy, 0);
  ASSERT_NE(screen.GetCurrentFont(), nullptr);
  // The font made for measuring must not stay selected, so the context has to hold the same handle
  // as before the call.
  EXPECT_EQ(screen.GetCurrentFont()->GetSafeHandle(), before->GetSafeHandle());
}

TEST(Ctile, SizesAndFontBoundsAreRaisedToTheirMinimums) {
  // Without an attribute context the bounds are 1 and 1000 pixels.
  CMetaFileDC metafile;
  ASSERT_TRUE(metafile.Create());
  CfontAttributes font = Arial();
  Ctile tile;
  tile.SetFontAttributes(&font);
  tile.SetSize(0, -5);  // 1 column, 1 line
  tile.SetRect(RECT{0, 0, 200, 100});
  tile.CreateFontAttributes(&metafile);
  // One line in a cell 100 pixels high gives 100, well inside the bound of 1000.
  EXPECT_EQ(font.m_nHeight, -100);
  EXPECT_EQ(font.GetSize(), CSize(71, 100));
  // On a 600 dpi printer both bounds become 0.01 inch = 6 pixels.
  CDC printer;
  ASSERT_TRUE(printer.CreateDC(L"PDF", nullptr, nullptr, nullptr));
  ASSERT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
  // Once both bounds are 6 pixels, the size of the cell no longer has a say in the height.
  tile.SetFontSizes(0.0, 0.005);
  tile.CreateFontAttributes(&printer);
  EXPECT_EQ(font.m_nHeight, -6);
}

TEST(Ctile, WithoutFontAttributesNothingIsDrawn) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  DrawProbe drawing;
  Ctile tile(80, 25, 10, 10, 0.084, 0.167, nullptr, nullptr, &drawing, nullptr);
  tile.SetRect(RECT{0, 0, 400, 300});
  tile.Draw(&dc, nullptr);
  EXPECT_EQ(drawing.draws, 0);
  EXPECT_TRUE(dc.Records().empty());
}

// A cell of 400 x 200 laid out for 30 columns and 14 lines gets a font of
// height 14 without an attribute context: characters 10 x 14.
class TileLayout : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dc.Create());
    tile.SetRect(RECT{0, 0, 400, 200});
    // The blocks hold no messages, so the underline is what shows in the records that one was
    // drawn.
    heading.UnderLine(1);
    footer.UnderLine(1);
  }
  CMetaFileDC dc;
  CfontAttributes font = Arial();
  DrawProbe drawing;
  CtextBlock heading{60.0, 2.0, &font};
  CtextBlock footer{60.0, 3.0, &font};
  Ctile tile{30, 14, 10, 10, 0.084, 0.167, &font, &heading, &drawing, nullptr};
};

TEST_F(TileLayout, AHeadingThatLeavesTheMinimumLinesIsDrawn) {
  tile.Draw(&dc, nullptr);
  EXPECT_EQ(font.GetSize(), CSize(10, 14));
  // Two lines of 14 take rows 0 to 27 and the drawing starts at 28. It keeps 172 pixels, more than
  // the 140 that ten lines need.
  EXPECT_TRUE(SameRect(heading.GetRect(), RECT{0, 0, 400, 27}));
  EXPECT_TRUE(SameRect(drawing.GetRect(), RECT{0, 28, 400, 200}));
  EXPECT_EQ(drawing.draws, 1);
  EXPECT_EQ(recorded::Segments(dc), (std::vector<recorded::Segment>{{0, 27, 400, 27}}));
  // The font the tile made is gone again and the context's own is back.
  EXPECT_EQ(dc.Records().back().op, gdi::RecordOp::SelectFont);
  EXPECT_NE(dc.Records().back().state.font.lfHeight, -14);
}

TEST_F(TileLayout, HeadingAndFooterThatCrowdTheDrawingAreBothLeftOut) {
  // 28 + 42 pixels of heading and footer leave 130 < 10 lines of 14.
  tile.SetFooter(&footer);
  tile.Draw(&dc, nullptr);
  // Either block alone would leave enough, 172 or 158 pixels, yet both give way together.
  EXPECT_TRUE(SameRect(drawing.GetRect(), RECT{0, 0, 400, 200}));
  EXPECT_EQ(drawing.draws, 1);
  EXPECT_TRUE(recorded::Segments(dc).empty());
}

TEST_F(TileLayout, SideBlocksSpanTheHeadingOrFooterAsTold) {
  CtextBlock left(5.0, 1.0, &font), right(8.0, 1.0, &font);
  // The first flag lets a side block run up beside the heading. The left one does, so the heading
  // starts at 49; the right one does not, so it begins at 27 and the heading reaches 400.
  tile.SetLeft(&left, 1, 0);
  tile.SetRight(&right, 0, 1);
  tile.SetFooter(nullptr);
  tile.Draw(&dc, nullptr);
  EXPECT_TRUE(SameRect(heading.GetRect(), RECT{49, 0, 400, 27}));
  EXPECT_TRUE(SameRect(left.GetRect(), RECT{0, 0, 49, 201}));
  EXPECT_TRUE(SameRect(right.GetRect(), RECT{321, 27, 400, 200}));
  // Side blocks of 5 and 8 characters take 50 and 80 pixels, which leaves 50 to 320 across.
  EXPECT_TRUE(SameRect(drawing.GetRect(), RECT{50, 28, 320, 200}));
}

TEST_F(TileLayout, PartsOutsideTheClipAreSkipped) {
  const RECT clip{0, 100, 50, 150};  // below the heading
  tile.Draw(&dc, &clip);
  // The clip's rows 100 to 150 lie within the drawing, which starts at 28.
  EXPECT_EQ(drawing.draws, 1);
  EXPECT_TRUE(recorded::Segments(dc).empty());
}
