/*
 * Checks a table of text three ways: exported as one tab-separated string, drawn on a recording
 * context that counts as a printer, and scrolled on a screen context in a headless window. Columns
 * are set before rows are added, and the rectangle before drawing. Draw compares the rows with the
 * height of the rectangle, makes or removes the scroll bar and pulls the position back to the last
 * full page, so the tests look at the bar after a Draw. Between draws the paging and scroll calls
 * move the position.
 */
#include "engine/CtextReport.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/CcursorInput.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/MessageBoxRecorder.h"
#include "platform/win32/Window.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"

using gdi::RecordOp;

namespace {

// GetReportAsString allocates the text and hands it over through its argument. The caller owns it
// and must release it with delete[], after taking a copy.
std::wstring Export(const CtextReport& table) {
  wchar_t* text = nullptr;
  table.GetReportAsString(text);
  std::wstring result(text);
  delete[] text;
  return result;
}

// For tables of one column only: AddRow gets no count, so the array must have as many entries as
// SetColumns was told. The string and the array last for one pass of the loop, while the rows are
// drawn later.
void AddRows(CtextReport& table, int count) {
  for (int i = 0; i < count; ++i) {
    const std::wstring cell = L"row " + std::to_wstring(i);
    const wchar_t* cells[] = {cell.c_str()};
    table.AddRow(cells, nullptr, nullptr);
  }
}

}  // namespace

TEST(CtextReport, ExportsHeadingsAnEmptyLineAndTheRowsAsOneText) {
  CtextReport table;
  const short widths[] = {8, 12};
  table.SetColumns(2, widths);
  table.SetHeadingRows(3);  // slot 2 stays empty
  const wchar_t* h1[] = {L"Mass", L"Intensity"};
  const wchar_t* h2[] = {L"m/z", L"counts"};
  table.AddHeading(0, h1);
  table.AddHeading(1, h2);
  table.AddHeading(3, h1);  // beyond the slots: ignored
  const wchar_t* r1[] = {L"100.1", L"2000"};
  const wchar_t* r2[] = {L"200.2", nullptr};
  const wchar_t* r3[] = {L"C6H6", L"12"};
  table.AddRow(r1, nullptr, nullptr);
  table.AddRow(r2, nullptr, nullptr);
  table.AddRow(r3, nullptr, nullptr);
  // The blank line separates headings from rows and does not stand for the empty slot 2, which
  // adds nothing. A null cell keeps its tab, so "200.2" is followed by a tab and the line end.
  EXPECT_EQ(Export(table),
            L"Mass\tIntensity\r\nm/z\tcounts\r\n\r\n100.1\t2000\r\n200.2\t\r\nC6H6\t12\r\n");
  EXPECT_EQ(table.GetWidth(1), 12);
  // Column 2 is one past the last, and its width reads as 0.
  EXPECT_EQ(table.GetWidth(2), 0);

  table.Clear();
  EXPECT_EQ(Export(table), L"\r\n") << "no headings still give the empty line";
}

TEST(CtextReport, ExportKeepsPiecesLongerThanAnyBufferStepWhole) {
  CtextReport table;
  const short widths[] = {10, 10};
  table.SetColumns(2, widths);
  // The cell is also far wider than its column of 10, so the export must neither cut nor wrap it
  // to the column width.
  const std::wstring longCell(3000, L'x');
  const wchar_t* row[] = {longCell.c_str(), L"end"};
  table.AddRow(row, nullptr, nullptr);
  EXPECT_EQ(Export(table), L"\r\n" + longCell + L"\tend\r\n");
}

TEST(Crow, FormulaColumnsMakeTheRowTallerAndReduceDropsBracketsAndBlanks) {
  const wchar_t* cells[] = {L"C6 H6", L"x"};
  const short plain[] = {0, 0};
  const short formula[] = {0, Crow::kFormula};
  EXPECT_EQ(Crow(2, cells, nullptr, plain).RowHeight(14), 14);
  // The flag decides, not the text: the column marked here holds a plain "x", while "C6 H6" is
  // unmarked in both rows. One marked column is enough to raise the whole row.
  EXPECT_EQ(Crow(2, cells, nullptr, formula).RowHeight(14), 16);  // trunc(14 x 1.2)
  // Closing brackets go whether matched or not, and so do both blanks, but the opening bracket
  // stays.
  EXPECT_EQ(Crow::ReduceFormula(L"[13]C H4 ]"), CString(L"[13CH4"));
}

// A table on a recording context: characters 10 x 14, rows 14 high.
class TextTableDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(font.GetSize(), CSize(10, 14));
    table.SetFontAttributes(&font);
    table.SetColumns(2, widths);
  }
  // Must stay declared before dc, which is built from it, and before table, which keeps being used
  // with its address until the fixture ends.
  CfontAttributes font = TestFont(-14);
  RecordingWithFont dc{font};
  CtextReport table;
  const short widths[2] = {5, 5};
};

TEST_F(TextTableDrawing, RowsStackByTheirHeightAndTheLastColumnTakesTheRest) {
  table.SetRect(RECT{0, 0, 400, 200});
  const wchar_t* a[] = {L"ab", L"a long last cell"};
  const wchar_t* b[] = {L"cd", L"H2O"};
  const short formula[] = {0, Crow::kFormula};
  table.AddRow(a, nullptr, nullptr);
  table.AddRow(b, nullptr, formula);
  table.AddRow(a, nullptr, nullptr);
  table.Draw(&dc);
  // Printing context: no margins; body from trunc(14 x 0.2) = 2; the gap is
  // trunc(10 x 0.5) = 5, so column 1 starts at 55.
  const std::vector<recorded::Text> texts = recorded::Texts(dc);
  // A formula cell can be written in several calls, so the number of texts is not fixed. The first
  // rows are read by index and the third row from the back.
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0], (recorded::Text{0, 2, L"ab"}));
  EXPECT_EQ(texts[1], (recorded::Text{55, 2, L"a long last cell"})) << "50 pixels would wrap it";
  EXPECT_EQ(texts[2], (recorded::Text{0, 16, L"cd"}));
  EXPECT_EQ(texts.back().y, 16 + 16) << "the formula row is 1.2 lines high";
}

TEST_F(TextTableDrawing, SuppressedPrintingWritesNothingAndRegistersNoRows) {
  CcursorInput input;
  CFilter filter;
  table.SetCursorInput(&input);
  table.SetRect(RECT{0, 0, 400, 200});
  const wchar_t* a[] = {L"ab", L"cd"};
  // The row carries a filter, which makes it a source for dragging once Draw registers its region.
  table.AddRow(a, &filter, nullptr);
  table.SuppressPrint(1);
  table.Draw(&dc);
  EXPECT_TRUE(recorded::Texts(dc).empty());
  EXPECT_EQ(input.Find(10, 5, CcursorRegion::DRAG_SOURCE), nullptr);

  // Drawing the same table again unsuppressed finds a region at the same point, so its absence
  // above was due to the suppression.
  table.SuppressPrint(0);
  table.Draw(&dc);
  const CcursorRegion* row = input.Find(10, 5, CcursorRegion::DRAG_SOURCE);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetFilter(nullptr), static_cast<DWORD>(CcursorRegion::HAS_FILTER));
}

// A table of one-line rows on the screen, in a headless window that takes
// the scroll bar.  The rectangle holds exactly ten body lines.
class ScrolledTable : public ::testing::Test {
protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.lpszClassName = L"TextTableHost";
    ASSERT_TRUE(AfxRegisterClass(&wc));
    ASSERT_TRUE(window.CreateEx(0, L"TextTableHost", L"", WS_POPUP | WS_VISIBLE, RECT{0, 0, 600, 400}, nullptr, 0));
    // Unlike in the recording fixtures, the font stays selected while the tests draw; the one it
    // replaced is kept for TearDown.
    previousFont = font.Create(screenFont, &screen);
    lh = font.GetSize().cy;
    table.SetFontAttributes(&font);
    const short widths[] = {20};
    table.SetColumns(1, widths);
    table.SetScrollWindow(&window, 77);
    // Built from the measured line height instead of an assumed 14. With a line of 14 the bottom
    // is 10 + 4 + 2 + 140 = 156.
    table.SetRect(RECT{10, 10, 300, 10 + 4 + static_cast<int>(lh * 0.2) + 10 * lh});
  }
  // The order matters. The font is deselected first, as screenFont is destroyed before screen; the
  // bar is removed while its parent window still exists; and a window class can be unregistered
  // only when no window of it is left.
  void TearDown() override {
    screen.SelectObject(previousFont);
    table.RemoveScrollbar();
    window.DestroyWindow();
    UnregisterClass(L"TextTableHost", nullptr);
  }
  // Returns the highest position the bar allows. It needs a bar, so a Draw with too many rows must
  // come first; the -1 shows up if the call sets nothing.
  int Range() {
    int low = -1, high = -1;
    table.GetScrollbar()->GetScrollRange(&low, &high);
    EXPECT_EQ(low, 0);
    return high;
  }
  CWnd window;
  CRasterDC screen{600, 400};
  CfontAttributes font = TestFont(-14);
  CFont screenFont;
  CFont* previousFont = nullptr;
  int lh = 0;
  CtextReport table;
};

TEST_F(ScrolledTable, PagesAndTheBarsPageDownStopAtTheLastFullPage) {
  AddRows(table, 25);
  table.Draw(&screen);
  CScrollBar* bar = table.GetScrollbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetDlgCtrlID(), 77);
  EXPECT_EQ(bar->GetParent(), &window);
  // 25 rows less the 10 that fit leave 15 as the last position with a full page.
  EXPECT_EQ(Range(), 15);
  EXPECT_EQ(screen.GetPixel(10, 20), RGB(0, 0, 0)) << "the body is framed on screen";

  // Throughout this test the moving calls return 1 when the position changed and 0 when it stayed.
  EXPECT_EQ(table.PosNextPage(), 1);
  EXPECT_EQ(table.GetPos(), 10);
  int out = -1;
  // A whole page would lead from 10 to 20, past the last full page, so it stops at 15.
  EXPECT_EQ(table.VScroll(SB_PAGEDOWN, 0, bar, &out), 1);
  EXPECT_EQ(table.GetPos(), 15) << "the last page is placed at the end";
  EXPECT_EQ(out, 0);
  EXPECT_EQ(table.PosNextPage(), 0) << "no full page remains";
  EXPECT_EQ(table.GetPos(), 15);
  EXPECT_EQ(table.VScroll(SB_LINEDOWN, 0, bar, nullptr), 0);
  EXPECT_EQ(table.VScroll(SB_LINEUP, 0, bar, nullptr), 1);
  EXPECT_EQ(table.GetPos(), 14);
  EXPECT_EQ(table.VScroll(SB_THUMBTRACK, 3, bar, nullptr), 1);
  EXPECT_EQ(table.GetPos(), 3);
  EXPECT_EQ(table.VScroll(SB_BOTTOM, 0, bar, nullptr), 0);
  EXPECT_EQ(table.VScroll(SB_LINEUP, 0, nullptr, nullptr), 0) << "another bar";
  // From 3 a page back would be -7; it stops at 0 and still counts as a move.
  EXPECT_EQ(table.PosPrevPage(), 1);
  EXPECT_EQ(table.GetPos(), 0);
  EXPECT_EQ(table.PosPrevPage(), 0);
  // PosAtLine limits 99 to the last row, 24, not to the last full page; that correction waits for
  // the next Draw.
  EXPECT_EQ(table.PosAtLine(99), 1);
  EXPECT_EQ(table.GetPos(), 24);
  table.Draw(&screen);
  EXPECT_EQ(table.GetPos(), 15) << "drawing steps back to the last page";
  EXPECT_EQ(bar->GetScrollPos(), 15);
  EXPECT_EQ(table.VScroll(SB_TOP, 0, bar, nullptr), 1);
  EXPECT_EQ(table.PosStart(), 0);

  // The last argument carries a second answer beside the return value and may be null. It was 0
  // after the page down, and is 1 here for the end of a scroll with columns that are not of fixed
  // width.
  table.FixedWidthColumns(0);
  table.VScroll(SB_ENDSCROLL, 0, bar, &out);
  EXPECT_EQ(out, 1);
}

TEST_F(ScrolledTable, AShortTableHasNoBarAndPrintingMakesNoneAndNoFrame) {
  // The limit itself: ten rows fill the ten body lines exactly, so one more would need a bar.
  AddRows(table, 10);
  table.Draw(&screen);
  EXPECT_EQ(table.GetScrollbar(), nullptr) << "ten lines fit";
  EXPECT_EQ(table.PosNextPage(), 0);

  table.Clear();
  const short widths[] = {20};
  table.SetColumns(1, widths);
  AddRows(table, 30);
  RecordingWithFont printer(font);
  table.Draw(&printer);
  EXPECT_EQ(table.GetScrollbar(), nullptr);
  EXPECT_TRUE(recorded::Of(printer, RecordOp::FillRect).empty()) << "no frame";
  const std::vector<recorded::Text> texts = recorded::Texts(printer);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].x, 10) << "no margin when printing";

  // The same 30 rows do get a bar on the screen, which shows that printing held it back and gives
  // the next step a bar to remove.
  table.Draw(&screen);
  ASSERT_NE(table.GetScrollbar(), nullptr);
  table.Clear();
  table.SetColumns(1, widths);
  AddRows(table, 3);
  table.Draw(&screen);
  EXPECT_EQ(table.GetScrollbar(), nullptr) << "a bar no longer needed is removed";
}

TEST_F(ScrolledTable, ABarThatCannotBeMadeIsReportedAndDrawingGoesOn) {
  CWnd noWindow;  // has no window: the bar cannot be its child
  table.SetScrollWindow(&noWindow, 5);
  AddRows(table, 25);
  // Has to exist before Draw, so that the message box is recorded.
  CMessageBoxRecorder boxes;
  table.Draw(&screen);
  EXPECT_EQ(table.GetScrollbar(), nullptr);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, CString(L"Cannot make scroll bar!"));
}
