/*
 * Checks how a text is broken into lines and, in formula mode, into runs of plain and small type.
 * WriteFormula lays out one line from a start coordinate and returns where it ended;
 * GetStringLength and GetLength give widths without drawing, and DisplaySplitt writes the lines
 * and returns their number. Within a test the writers share one recording, so what they draw
 * accumulates in it, and expected positions are rebuilt from separately measured run widths plus
 * gaps counted in u.
 */
#include "engine/CTextReportStringDisplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/CfontAttributes.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "support/RecordedCalls.h"

using recorded::Text;
using Texts = std::vector<Text>;

namespace {

constexpr int kX = 10, kY = 50, kStep = 20;

// A recording measured on a screen, the plain font Arial 20 selected and a
// small font Arial 12 for the styled runs.
class FormulaWriter : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dc.CreateEnhanced(&screen, nullptr, nullptr, nullptr));
    plain.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
    dc.SelectObject(&plain);
    // Measures the small font's character, as the callers do.
    dc.SelectObject(smallAttributes.Create(smallFont, &dc));
    u = smallAttributes.GetSize().cx / 2;
    // Above 1, u / 2 is at least one pixel, so half a gap can be told from no gap.
    ASSERT_GT(u, 1);
  }

  std::unique_ptr<CTextReportStringDisplay> Writer(const wchar_t* text, bool rotated = false,
                                                   bool topAligned = false, int width = 1000,
                                                   bool formula = true, bool centre = false) {
    text_ = text;
    return std::make_unique<CTextReportStringDisplay>(
        text_, separators, &dc, width, kX, kY, kStep, 1, 1, 0, 0, centre, rotated, formula,
        &smallAttributes, &smallFont, topAligned);
  }
  // Width of a run in the plain (small: the small) font.
  int Width(const wchar_t* run, bool small = false) {
    // Measures on a context of its own, so the recording gains no entries and keeps its selected
    // font.
    CRasterDC measure(10, 10);
    measure.SelectObject(small ? &smallFont : &plain);
    return measure.GetTextExtent(run, static_cast<int>(wcslen(run))).cx;
  }
  Texts Written() { return recorded::Texts(dc); }

  CRasterDC screen{10, 10};
  CMetaFileDC dc;
  CFont plain, smallFont;
  CfontAttributes smallAttributes{-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                                  L"Arial", 0};
  CString text_, separators{L" "};
  int u = 0;
};

}  // namespace

TEST_F(FormulaWriter, CountsAreSubscriptsAfterHalfAGapAndElementsFollowAFullGap) {
  // 20 / 8.5 is 2.35, cut to 2, so counts sit at y = 52 while elements stay at 50.
  const int sub = kY + static_cast<int>(kStep / 8.5);
  int x = kX;
  Texts expected;
  const struct {
    const wchar_t* run;
    bool small;
    int gapBefore;
  } runs[] = {{L"C", false, 0},  {L"12", true, u / 2}, {L"H", false, u},
              {L"22", true, u / 2}, {L"O", false, u},  {L"11", true, u / 2}};
  for (const auto& r : runs) {
    x += r.gapBefore;
    expected.push_back({x, r.small ? sub : kY, r.run});
    x += Width(r.run, r.small);
  }
  auto w = Writer(L"C12H22O11");
  EXPECT_EQ(w->WriteFormula(kX, L"C12H22O11"), x);
  EXPECT_EQ(Written(), expected);
  // Counts are in the small font, elements in the plain one.
  const auto outs = recorded::Of(dc, gdi::RecordOp::TextOut);
  EXPECT_EQ(outs[0]->state.font.lfHeight, -20);
  EXPECT_EQ(outs[1]->state.font.lfHeight, -12);
  // The last run was a small count, so the writer has to put the plain font back afterwards.
  ASSERT_NE(dc.GetCurrentFont(), nullptr);
  EXPECT_EQ(dc.GetCurrentFont()->GetSafeHandle(), plain.GetSafeHandle());
}

TEST_F(FormulaWriter, IsotopesAreSuperscriptsBeforeTheirElement) {
  auto w = Writer(L"[13]C");
  const int end = w->WriteFormula(kX, L"[13]C");
  // No gap lies between an isotope and its element; the number is raised by 20 / 4 = 5 pixels to y
  // = 45.
  const int c = kX + Width(L"13", true);
  EXPECT_EQ(Written(), (Texts{{kX, kY - kStep / 4, L"13"}, {c, kY, L"C"}}));
  EXPECT_EQ(end, c + Width(L"C"));
  // Top-aligned lines shift subscripts and marked passages instead.
  auto top = Writer(L"C2<x>", false, true);
  top->WriteFormula(kX, L"C2<x>");
  const Texts all = Written();
  ASSERT_EQ(all.size(), 5u);
  // Items 0 and 1 come from the first writer. Here both shifts come to 4 pixels (20 / 4.5 = 4.44,
  // cut, and 20 / 5), so count and marked passage both sit at 54.
  EXPECT_EQ(all[2].text, L"C");
  EXPECT_EQ(all[3].y, kY + static_cast<int>(kStep / 4.5));
  EXPECT_EQ(all[4].y, kY + kStep / 5);
}

TEST_F(FormulaWriter, BlanksSeparateGroupsAndArePlacedAsGaps) {
  auto w = Writer(L"");
  w->WriteFormula(kX, L"Na Cl");
  const int cl = kX + Width(L"Na") + u;
  EXPECT_EQ(Written(), (Texts{{kX, kY, L"Na"}, {cl, kY, L"Cl"}}));
}

TEST_F(FormulaWriter, EqualsSignsGetAGapBeforeAndKeepTheirBlank) {
  auto w = Writer(L"");
  w->WriteFormula(kX, L"  a = b");
  // The leading blanks are dropped and the one before the sign becomes a gap of u. The blank after
  // it is written as part of "= ", so b follows with no further gap.
  const int eq = kX + Width(L"a") + u;
  EXPECT_EQ(Written(), (Texts{{kX, kY, L"a"}, {eq, kY, L"= "}, {eq + Width(L"= "), kY, L"b"}}));
}

TEST_F(FormulaWriter, MarkedPassagesKeepInnerMarks) {
  auto w = Writer(L"");
  w->WriteFormula(kX, L"<x<y>z>");
  // The outer pair of marks is removed and the nested pair is written as text.
  EXPECT_EQ(Written(), (Texts{{kX, kY, L"x<y>z"}}));
  EXPECT_EQ(recorded::Of(dc, gdi::RecordOp::TextOut)[0]->state.font.lfHeight, -12);
}

TEST_F(FormulaWriter, AClosingBracketBeforeADigitStartsACount) {
  auto w = Writer(L"");
  w->WriteFormula(kX, L"(SO4)2");
  const Texts all = Written();
  // The runs are "(SO", "4", ")" and "2": the bracket gets a run of its own because a digit
  // follows it.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].text, L"(SO");
  EXPECT_EQ(all[2].text, L")");
  EXPECT_EQ(all[3].text, L"2");
  EXPECT_EQ(all[3].x, all[2].x + Width(L")") + u / 2);
}

TEST_F(FormulaWriter, NullAndEmptyTextsWriteNothing) {
  auto w = Writer(L"");
  EXPECT_EQ(w->WriteFormula(kX, nullptr), kX);
  EXPECT_EQ(w->WriteFormula(kX, L""), kX);
  EXPECT_TRUE(Written().empty());
}

TEST_F(FormulaWriter, MeasuringWritesNothingAndRotatedTextRunsUpwards) {
  auto w = Writer(L"C12H22O11");
  CString text(L"C12H22O11");
  const int length = w->GetStringLength(text);
  EXPECT_TRUE(Written().empty());
  const int drawnEnd = Writer(L"")->WriteFormula(kX, L"C12H22O11");
  EXPECT_EQ(length, drawnEnd - kX);

  auto up = Writer(L"Na Cl", true);
  CString naCl(L"Na Cl");
  EXPECT_EQ(up->GetStringLength(naCl), Width(L"Na") + u + Width(L"Cl"));
  // Rotated, the start is a y coordinate and the end is smaller, since the text runs towards the
  // top while x stays fixed.
  const int top = up->WriteFormula(200, L"Na Cl");
  EXPECT_EQ(top, 200 - Width(L"Na") - u - Width(L"Cl"));
  const Texts all = Written();
  ASSERT_GE(all.size(), 2u);
  const Text na = all[all.size() - 2], cl = all.back();
  EXPECT_EQ(na.x, kX);
  EXPECT_EQ(na.y, 200);
  EXPECT_EQ(cl.y, 200 - Width(L"Na") - u);
}

TEST_F(FormulaWriter, LinesAreWrittenOneStepApartAndMeasuredWithoutDrawing) {
  auto w = Writer(L"C6H12O6\r\nNaCl");
  CString first(L"C6H12O6"), second(L"NaCl");
  const int widest = std::max(w->GetStringLength(first), w->GetStringLength(second));
  EXPECT_EQ(w->GetLength(), widest);
  EXPECT_TRUE(Written().empty());
  EXPECT_EQ(w->DisplaySplitt(), 2);
  EXPECT_EQ(w->Rows(), 2);
  const Texts all = Written();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().y, kY);
  EXPECT_EQ(all.back().y, kY + kStep);
  EXPECT_EQ(all.back().text, L"NaCl");
}

TEST_F(FormulaWriter, PlainLinesAreCentredInTheWidth) {
  auto w = Writer(L"abc", false, false, 300, false, true);
  w->DisplaySplitt();
  EXPECT_EQ(Written(), (Texts{{kX + (300 - Width(L"abc")) / 2, kY, L"abc"}}));
}

TEST_F(FormulaWriter, EarlierLinesAreOnlyCountedAndClippedLinesSkipped) {
  text_ = L"one\ntwo\nthree";
  // The second line lands on y = 50; the third would need 70, past the limit of 50 + 20 - 1 = 69,
  // yet it still counts in the result.
  CTextReportStringDisplay fromSecond(text_, separators, &dc, 1000, kX, kY, kStep, 2, 1, 1,
                                      kY + kStep - 1, false, false, false, nullptr, nullptr, false);
  EXPECT_EQ(fromSecond.DisplaySplitt(), 3);
  // "one" is only counted, "two" is written at the first y, "three" lies
  // beyond the lowest y.
  EXPECT_EQ(Written(), (Texts{{kX, kY, L"two"}}));
  // The 0 after the first line number turns writing off; the lines are still counted and the
  // recording keeps its one text.
  CTextReportStringDisplay counting(text_, separators, &dc, 1000, kX, kY, kStep, 1, 0, 0, 0,
                                    false, false, false, nullptr, nullptr, false);
  EXPECT_EQ(counting.DisplaySplitt(), 3);
  EXPECT_EQ(Written().size(), 1u);
}

TEST(FormulaWriterOnAMetafile, RunsAreMeasuredAsHeightOver1Point4WithoutAnAttributeContext) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  CFont plain, smallFont;
  plain.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial");
  dc.SelectObject(&plain);
  CfontAttributes small(-7, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, L"Arial", 0);
  dc.SelectObject(small.Create(smallFont, &dc));  // a character of 5 x 7: u = 2
  CString text(L"H2O"), separators(L" ");
  CTextReportStringDisplay w(text, separators, &dc, 1000, 0, 20, 14, 1, 1, 0, 0, false, false,
                             true, &small, &smallFont, false);
  // H is 10 wide, then half a gap; 2 is 5 wide, then a full gap.
  EXPECT_EQ(w.WriteFormula(0, L"H2O"), 10 + 1 + 5 + 2 + 10);
  // 14 / 1.4 gives 10 pixels per plain character and 7 / 1.4 gives 5 per small one. So 2 starts at
  // 10 + 1 = 11 and O at 11 + 5 + 2 = 18; the count drops by 14 / 8.5, cut to 1.
  EXPECT_EQ(recorded::Texts(dc), (Texts{{0, 20, L"H"}, {11, 21, L"2"}, {18, 20, L"O"}}));
}
