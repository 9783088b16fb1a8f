// The title column of Cgraph: its width, its scale and the blocks it writes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/CbaseFormat.h"
#include "engine/CcursorInput.h"
#include "engine/Cgraph.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"
#include "support/TestTraces.h"

namespace {

// Titled stub traces in a 400 x 300 graph whose font measures 7 x 10, with
// y axes only.
class TitleColumn : public ::testing::Test {
protected:
  void Use(std::vector<const wchar_t*> titles, Cgraph::RightOfTrace mode, double titleWidth) {
    const int count = static_cast<int>(titles.size());
    for (int i = 0; i < count; ++i) {
      traces[static_cast<size_t>(i)].SetTitle(titles[static_cast<size_t>(i)], false);
      pointers[static_cast<size_t>(i)] = &traces[static_cast<size_t>(i)];
    }
    graph.SetTrace(pointers.data(), count);
    graph.SetFontAttributes(&font);
    graph.SetRect(RECT{0, 0, 400, 300});
    graph.SetXRange(0.0, 10.0, 0.0, 0.0);
    graph.SetRightOfTrace(mode, titleWidth, 0.0, nullptr, CURSOR_MASS, 0);
    graph.SetAxes(0, 1);  // no x labels under the column
  }
  // The text records in drawing order, with the font height they were written in.
  struct Written {
    int x, y, height;
    std::wstring text;
  };
  std::vector<Written> Texts() const {
    std::vector<Written> out;
    for (const gdi::Record* r : recorded::Of(dc, gdi::RecordOp::TextOut))
      if (r->points[0].x >= titleX) out.push_back({r->points[0].x, r->points[0].y, r->state.font.lfHeight, r->text});
    return out;
  }
  int Top(int i) const { return traces[static_cast<size_t>(i)].GetLabelRect().top; }

  CfontAttributes font = TestFont(-10);
  RecordingWithFont dc{font};
  std::array<StubTrace, 4> traces;
  std::array<Ctrace*, 4> pointers{};
  Cgraph graph;
  int titleX = 0;  // texts left of it are the axes'
};

}  // namespace

TEST_F(TitleColumn, TitlesStandAtTheTopOfTheirStripsInTheGraphFont) {
  Use({L"Alpha", L"Beta"}, Cgraph::RightTitle, 10.0);
  titleX = 400 - 70;
  graph.Draw(&dc);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"Beta");  // the highest trace first
  EXPECT_EQ(texts[0].x, titleX);
  EXPECT_EQ(texts[0].y, Top(1));
  EXPECT_EQ(texts[1].text, L"Alpha");
  EXPECT_EQ(texts[1].y, Top(0));
  EXPECT_EQ(texts[1].height, -10);
}

TEST_F(TitleColumn, ANarrowColumnPutsTheLevelOnALineOfItsOwn) {
  Use({L"Alpha"}, Cgraph::RightLevelTitle, 8.0);
  traces[0].SetData(2500.0, 0.0);
  titleX = 400 - 56;
  graph.Draw(&dc);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, L"NL:");
  EXPECT_EQ(texts[1].text, CbaseFormat(2500.0).Value());
  EXPECT_EQ(texts[1].y, texts[0].y + 10);
  EXPECT_EQ(texts[2].text, L"Alpha");
  EXPECT_EQ(texts[2].y, texts[1].y + 12);  // 1.2 lines after the level
}

TEST_F(TitleColumn, AWideColumnWritesTheLevelBesideItsLabel) {
  Use({L"Alpha"}, Cgraph::RightLevelTitle, 12.0);
  traces[0].SetData(2500.0, 0.0);
  titleX = 400 - 84;
  graph.Draw(&dc);
  const auto texts = Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, std::wstring(L"NL: ") + CbaseFormat(2500.0).Value());
}

TEST_F(TitleColumn, ScanNumbersHeadTheirBlocks) {
  Use({L"Alpha"}, Cgraph::RightScanTitle, 10.0);
  traces[0].scan = 42;
  titleX = 400 - 70;
  graph.Draw(&dc);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"Scan: 42");
}

TEST_F(TitleColumn, ATooWideTitleIsCutAfterItsFirstSplitCharacter) {
  Use({L"Sample A+B"}, Cgraph::RightTitle, 8.0);  // 56 pixels: 8 characters
  graph.SetRightTitleSplit(L" +-", 1);
  titleX = 400 - 56;
  graph.Draw(&dc);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, L"Sample ");
  EXPECT_EQ(texts[1].text, L"A+B");
  EXPECT_EQ(texts[1].y, texts[0].y + 10);
}

TEST_F(TitleColumn, BlocksThatNeedMoreRowsThanTheStripsShrinkTheFont) {
  // Four traces of 299 / 4 pixels: about 7.5 rows each, for 10-row titles.
  Use({L"A", L"B", L"C", L"D"}, Cgraph::RightTitle, 10.0);
  graph.SetRightTitleSplit(L" ", 10);
  titleX = 400 - 70;
  graph.Draw(&dc);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  // The search stops at 0.8, but the rows per block allow only 0.7475.
  EXPECT_EQ(texts[0].height, -7);
}

TEST_F(TitleColumn, ALineBreakTurnsTheScaleSearchOffAndWrapsTheTitle) {
  Use({L"12\r\n34", L"5", L"6", L"7"}, Cgraph::RightTitle, 0.0);
  titleX = 300;
  graph.Draw(&dc);
  std::vector<Written> texts = Texts();
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0].height, -10);  // no smaller font despite the crowded strips
  std::vector<std::wstring> lines;
  for (const Written& t : texts) lines.push_back(t.text);
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"7", L"6", L"5", L"12", L"34"}));
  EXPECT_EQ(texts[4].y, texts[3].y + 10);
}

TEST(CgraphTitleWidth, ComputedFromTheLongestTitleAndTheRowsAvailable) {
  // 4 rows per title and a longest title of 20 characters: 4.75, raised to 7.
  CfontAttributes font = TestFont(-10);
  RecordingWithFont dc(font);
  StubTrace trace;
  trace.SetTitle(L"twenty characters...", false);
  Ctrace* one[] = {&trace};
  Cgraph graph(one, 1);
  graph.SetFontAttributes(&font);
  graph.SetRect(RECT{0, 0, 400, 70});  // 7 rows: trunc(7 - 3 - 0.25 + 0.3) = 4
  graph.SetRightOfTrace(Cgraph::RightTitle, 0.0, 0.0, nullptr, CURSOR_MASS, 0);
  graph.SetXRange(0.0, 1.0, 0.0, 0.0);
  graph.Draw(&dc);
  EXPECT_EQ(graph.GetTitleRows(), 4);
  EXPECT_DOUBLE_EQ(graph.GetTitleWidth(), 7.0);
}

TEST(CgraphTitleWidth, TooFewRowsDropTheColumn) {
  // (rows - 3) / traces below 1.95 with levels: no column, the traces take the width.
  CfontAttributes font = TestFont(-10);
  RecordingWithFont dc(font);
  StubTrace a, b;
  Ctrace* two[] = {&a, &b};
  Cgraph graph(two, 2);
  graph.SetFontAttributes(&font);
  graph.SetRect(RECT{0, 0, 400, 65});  // 6.5 rows: 1.75 per trace
  graph.SetRightOfTrace(Cgraph::RightLevelTitle, 0.0, 0.0, nullptr, CURSOR_MASS, 0);
  graph.SetXRange(0.0, 1.0, 0.0, 0.0);
  graph.Draw(&dc);
  EXPECT_EQ(a.drawnRect.right, 400);
  for (const recorded::Text& t : recorded::Texts(dc)) EXPECT_NE(t.text, L"NL:");
}

TEST_F(TitleColumn, OverlaidTitlesAreCursorRegionsOfTheirTraces) {
  CcursorInput cursor;
  graph.SetCursorInput(&cursor);
  Use({L"Alpha", L"Beta"}, Cgraph::RightTitle, 10.0);
  graph.SetOverlay(1, 30.0, 0.0);
  titleX = 330;
  graph.Draw(&dc);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  const CcursorRegion* region = cursor.Find(titleX + 5, texts[1].y + 2, static_cast<DWORD>(-1));
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(region->GetTraceIndex(), 0);
  EXPECT_EQ(region->Style() & (CcursorRegion::HAS_X | CcursorRegion::HAS_Y), 0u);
}
