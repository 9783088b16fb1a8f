#include "engine/CtextBlock.h"

#include <gtest/gtest.h>

#include "engine/CfontAttributes.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/win32/SysColors.h"
#include "support/RecordedCalls.h"

using gdi::RecordOp;
using recorded::Text;
using Texts = std::vector<Text>;

namespace {

// PALETTERGB sets a flag in the high byte, so this value is not equal to RGB(0, 0, 150) when
// recorded colours are compared.
constexpr COLORREF kBlue = PALETTERGB(0, 0, 150);

// A block of 200 x 42 pixels on a metafile without an attribute context,
// in a font of height 14: characters are 10 x 14.
class TextBlock : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dc.Create());
    // Create leaves the new font selected and returns the one it replaced; SelectObject puts that
    // one back, so only the measured size is kept.
    dc.SelectObject(font.Create(gdiFont, &dc));  // measures 10 x 14
    ASSERT_EQ(font.GetSize(), CSize(10, 14));
    // An unusual colour, so that a test can tell whether Draw put the context's own colour back.
    dc.SetTextColor(RGB(1, 2, 3));
    // The right and bottom edges belong to the block: 0..199 by 0..41 is room for exactly three
    // lines of 14.
    block.SetRect(RECT{0, 0, 199, 41});
  }
  Texts Draw() {
    block.Draw(&dc, nullptr);
    return recorded::Texts(dc);
  }
  CMetaFileDC dc;
  CfontAttributes font{-14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial", 0};
  CFont gdiFont;
  CtextBlock block{20.0, 3.0, &font};
};

}  // namespace

TEST_F(TextBlock, ColumnsLinesAndContinuedMessages) {
  block.Add(L"abc", 5.0, 1.0, kBlue, false);   // (50, 14); the run ends at 80
  block.Append(L"de", 1.0, kBlue, false);       // 10 after it; the run ends at 110
  block.Append(L"f", 0.0, kBlue, false);
  EXPECT_EQ(Draw(), (Texts{{50, 14, L"abc"}, {90, 14, L"de"}, {110, 14, L"f"}}));
}

TEST_F(TextBlock, AppendToAnEmptyBlockStartsAtTheOriginAndKeepsItsGapAfterIt) {
  block.Append(L"ab", 1.0, kBlue, false);  // the run ends at 20 + 10
  block.Append(L"cd", 2.0, kBlue, false);  // 20 further on
  EXPECT_EQ(Draw(), (Texts{{0, 0, L"ab"}, {50, 0, L"cd"}}));
}

TEST_F(TextBlock, RightAlignedAndCentredLeaveTheRunWhereItWas) {
  block.Add(L"ab", 2.0, 0.0, kBlue, false);       // run ends at 40
  block.Add(L"xyz", -1001.0, 0.0, kBlue, false);  // 199 - 30
  block.Add(L"wxyz", -1.0, 1.0, kBlue, false);    // (199 - 40) / 2
  // Column -2 continues at the end of the run. The result of 40 shows that the run still ends
  // after "ab", although two aligned messages came in between.
  block.Add(L"c", -2.0, 2.0, kBlue, false);
  EXPECT_EQ(Draw(), (Texts{{20, 0, L"ab"}, {169, 0, L"xyz"}, {79, 14, L"wxyz"}, {40, 28, L"c"}}));
}

TEST_F(TextBlock, LineBreaksSplitIntoPiecesSideBySideOnOneLine) {
  block.Add(L"ab\r\ncd\r\nef", 5.0, 1.0, kBlue, false);
  block.Add(L"\r\n\r\ng\r\n", 0.0, 2.0, kBlue, false);  // two empty pieces, nothing after the last
  EXPECT_EQ(Draw(), (Texts{{50, 14, L"ab"}, {70, 14, L"cd"}, {90, 14, L"ef"},
                           {0, 28, L""}, {0, 28, L""}, {0, 28, L"g"}}));
}

TEST_F(TextBlock, TooWideMessagesAreDroppedOrShortened) {
  const wchar_t* alphabet = L"abcdefghijklmnopqrstuvwxyz";  // 260 pixels
  block.Add(alphabet, 0.0, 0.0, kBlue, false);
  block.Add(L"z", -2.0, 0.0, kBlue, false);  // continues at 260: no room
  // Shortened to fit left of the 16-pixel pin button: 14 characters and " ...".
  block.Add(alphabet, 0.0, 1.0, kBlue, true);
  // Right-aligned, it starts left of the block but fits across.
  block.Add(alphabet, -1001.0, 2.0, kBlue, false);
  // Below the block nothing is drawn, shortened or not.
  block.Add(alphabet, 0.0, 3.0, kBlue, true);
  block.Add(L"a", 0.0, 3.0, kBlue, false);
  // The shortened text has 18 characters, 180 pixels; a 19th would need 190, and at most 184 are
  // left of the button. The right-aligned one starts at 199 - 260 = -61.
  EXPECT_EQ(Draw(), (Texts{{0, 14, L"abcdefghijklmn ..."}, {-61, 28, alphabet}}));
}

TEST_F(TextBlock, ShortTextsShortenToTheEllipsisAlone) {
  block.SetRect(RECT{0, 0, 29, 41});
  // The ellipsis alone takes 40 pixels and the block has 30, so neither text can be made to fit;
  // five characters leave nothing in front of it, six leave one.
  block.Add(L"abcde", 0.0, 0.0, kBlue, true);
  block.Add(L"abcdef", 0.0, 1.0, kBlue, true);  // one character whatever the room
  EXPECT_EQ(Draw(), (Texts{{0, 0, L" ..."}, {0, 14, L"a ..."}}));
}

TEST_F(TextBlock, ColoursFillAndUnderline) {
  block.SetDisplayMode(1);
  EXPECT_EQ(block.UnderLine(1), 0);
  block.Add(L"ab", 0.0, 0.0, kBlue, false);
  EXPECT_EQ(Draw(), (Texts{{0, 0, L"ab"}}));
  const auto fill = recorded::Of(dc, RecordOp::Rectangle);
  ASSERT_EQ(fill.size(), 1u);
  // Rectangle leaves out its right and bottom edges, so 200 and 42 are needed to cover pixels 199
  // and 41.
  EXPECT_EQ(fill[0]->rect.right, 200);
  EXPECT_EQ(fill[0]->rect.bottom, 42);
  EXPECT_EQ(fill[0]->state.brush.lbColor, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(fill[0]->state.pen.lopnColor, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(recorded::Of(dc, RecordOp::TextOut)[0]->state.textColor, kBlue);
  EXPECT_EQ(recorded::Segments(dc), (std::vector<recorded::Segment>{{0, 41, 199, 41}}));
  EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
}

TEST_F(TextBlock, SuppressedPrintingStillFillsAndSetsColoursButWritesNothing) {
  block.SetDisplayMode(1);
  block.UnderLine(1);
  block.SuppressPrint(1);
  block.Add(L"ab", 0.0, 0.0, kBlue, false);
  block.Add(L"abcdefghijklmnopqrstuvwxyz", 0.0, 1.0, kBlue, true);
  // This is the only Draw of the test; the checks below read the records it leaves.
  EXPECT_TRUE(Draw().empty());
  EXPECT_TRUE(recorded::Segments(dc).empty());
  EXPECT_EQ(recorded::Of(dc, RecordOp::Rectangle).size(), 1u);
  std::vector<COLORREF> colours;
  for (const auto* r : recorded::Of(dc, RecordOp::SetTextColor)) colours.push_back(r->args[0]);
  // The first entry comes from SetUp and the last from Draw restoring it; between them are the
  // block's grey and one kBlue for each message, the shortened one included.
  EXPECT_EQ(colours, (std::vector<COLORREF>{RGB(1, 2, 3), PALETTERGB(100, 100, 100), kBlue,
                                            kBlue, RGB(1, 2, 3)}));
}

TEST_F(TextBlock, SetSizeAndClearMessagesEmptyTheBlock) {
  block.Add(L"ab", 0.0, 0.0, kBlue, false);
  block.SetSize(30.0, 2.0);
  double width = 0, height = 0;
  block.GetSize(&width, &height);
  EXPECT_EQ(width, 30.0);
  EXPECT_EQ(height, 2.0);
  block.Append(L"cd", 0.0, kBlue, false);
  block.ClearMessages();
  EXPECT_TRUE(Draw().empty());
}

TEST(CtextBlock, ABlockWithoutFontAttributesDrawsNothing) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CtextBlock block;
  block.SetRect(RECT{0, 0, 100, 20});
  // The line would need no font, so with underlining on the empty record list proves more than the
  // missing text.
  block.UnderLine(1);
  block.Add(L"ab", 0.0, 0.0, kBlue, false);
  block.Draw(&dc, nullptr);
  EXPECT_TRUE(dc.Records().empty());
}
