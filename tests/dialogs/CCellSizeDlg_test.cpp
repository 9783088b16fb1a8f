/*
 * Scrolls the two bars of the cell size dialog and checks when the preview is repainted and when
 * the caller's grid changes. The dialog works on its own copy of the grid, which OK writes back
 * and cancel drops. Painting goes to a metafile instead of the screen, so the tests can count what
 * each paint drew.
 */
#include "dialogs/CCellSizeDlg.h"

#include <gtest/gtest.h>

#include "engine/Cgrid.h"
#include "module/ModuleMain.h"
#include "platform/afx/CMetaFileDC.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

// Every paint of the preview, as the records it drew.
class CellSizeDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    AfxSetWndDCProvider(
        [](CWnd*) -> CDC* {
          // The device context belongs to the provider pair: it is created here and deleted by the
          // release function below, once its records have been counted.
          auto* dc = new CMetaFileDC;
          dc->Create();
          return dc;
        },
        [this](CWnd*, CDC* dc) {
          auto* metafile = static_cast<CMetaFileDC*>(dc);
          m_paints.push_back(metafile->Records().size());
          delete metafile;
        });
  }
  // The release function captures the fixture, so it must be removed before the fixture is
  // destroyed.
  void TearDown() override { AfxSetWndDCProvider({}, {}); }
  std::vector<size_t> m_paints;  // records drawn per paint
};

using D = ScriptedUser::Dialog;

}  // namespace

TEST_F(CellSizeDialog, ScrollingSizesTheCopyAndOkTakesItIntoTheGrid) {
  Cgrid grid(2, 2);
  // Height 0.5 and width 1.0 appear on the bars as 50 and 100 percent.
  grid.SetCellSize(0, 0, 0.5, 1.0);
  ScriptedUser user;
  user.ExpectDialog(IDD_CELL_SIZE, [&](D& d) {
    EXPECT_EQ(d.scrollPos(IDC_CELL_WIDTH_BAR), 100);
    EXPECT_EQ(d.scrollPos(IDC_CELL_HEIGHT_BAR), 50);
    EXPECT_EQ(d.text(IDC_CELL_WIDTH_TEXT), CString(L"100%"));
    EXPECT_EQ(d.toolTip(IDC_CELL_PREVIEW), CString(L"Preview of changes to grid"));
    const int shown = d.paintCount(IDC_CELL_PREVIEW);
    EXPECT_EQ(shown, 1);
    d.scroll(IDC_CELL_WIDTH_BAR, SB_THUMBTRACK, 297).scroll(IDC_CELL_WIDTH_BAR, SB_THUMBTRACK, 298);
    EXPECT_EQ(d.paintCount(IDC_CELL_PREVIEW), shown + 2) << "every new position is drawn";
    // A page to the right of 298 would pass the end, so the bar stops at 300; that is still a move
    // and gives the third repaint.
    d.scroll(IDC_CELL_WIDTH_BAR, SB_PAGERIGHT);
    EXPECT_EQ(d.scrollPos(IDC_CELL_WIDTH_BAR), 300);
    d.scroll(IDC_CELL_WIDTH_BAR, SB_LINERIGHT).scroll(IDC_CELL_WIDTH_BAR, SB_THUMBTRACK, 300);
    EXPECT_EQ(d.paintCount(IDC_CELL_PREVIEW), shown + 3) << "nothing changed at the end of the range";
    // A page to the left of 7 stops at 5, the lower end of the range.
    d.scroll(IDC_CELL_HEIGHT_BAR, SB_THUMBPOSITION, 7).scroll(IDC_CELL_HEIGHT_BAR, SB_PAGELEFT);
    EXPECT_EQ(d.scrollPos(IDC_CELL_HEIGHT_BAR), 5);
    EXPECT_EQ(d.text(IDC_CELL_HEIGHT_TEXT), CString(L"  5%"));
    d.scroll(IDC_CELL_HEIGHT_BAR, SB_LINELEFT);
    EXPECT_EQ(d.scrollPos(IDC_CELL_HEIGHT_BAR), 5);
    // One line up from 5 makes 6 percent, the row height of 0.06 checked after OK.
    d.scroll(IDC_CELL_HEIGHT_BAR, SB_LINERIGHT);
    d.ok();
  });
  EXPECT_EQ(grid.OptionsCellSize(), 1);
  EXPECT_DOUBLE_EQ(grid.GetColumnWidth(), 3.0);
  EXPECT_DOUBLE_EQ(grid.GetRowHeight(), 0.06);
  ASSERT_FALSE(m_paints.empty());
  EXPECT_GT(m_paints.back(), 0u) << "the preview drew the grid";
}

TEST_F(CellSizeDialog, DefaultWidthRedrawsAndCancelLeavesTheGrid) {
  Cgrid grid(1, 2);
  // Reduces the width to 0.4 and leaves the height at 1.0, without marking the cell size as set by
  // the user.
  grid.ReduceCell(0.4);
  ScriptedUser user;
  user.ExpectDialog(IDD_CELL_SIZE, [&](D& d) {
    EXPECT_EQ(d.text(IDC_CELL_WIDTH_TEXT), CString(L" 40%"));
    // Moves the bar off its starting position first, so that the button has a scrolled value to
    // reset.
    d.scroll(IDC_CELL_WIDTH_BAR, SB_PAGELEFT);
    const int before = d.paintCount(IDC_CELL_PREVIEW);
    d.click(IDC_CELL_DEFAULT_WIDTH);
    EXPECT_EQ(d.scrollPos(IDC_CELL_WIDTH_BAR), 100);
    EXPECT_EQ(d.text(IDC_CELL_WIDTH_TEXT), CString(L"100%"));
    EXPECT_EQ(d.paintCount(IDC_CELL_PREVIEW), before + 1);
    auto& dlg = d.as<CCellSizeDlg>();
    // The caller's grid still has width 0.4 at this point and keeps it after cancel.
    EXPECT_DOUBLE_EQ(dlg.m_pGrid->GetColumnWidth(), 1.0) << "the copy shows the default width";
    d.click(IDC_CELL_DEFAULT_HEIGHT);
    d.cancel();
  });
  EXPECT_EQ(grid.OptionsCellSize(), 0);
  EXPECT_DOUBLE_EQ(grid.GetColumnWidth(), 0.4);
  EXPECT_DOUBLE_EQ(grid.GetRowHeight(), 1.0);
}
