/*
 * Exercises the list view's row model without a window: cell texts, check marks, selection and hit
 * testing. Plots builds the shared starting state of two columns and eight rows. Hit testing works
 * from fixed header and row heights, the column widths and a list width passed in.
 */
#include "platform/afx/ListViewRows.h"

#include <gtest/gtest.h>

namespace {

ListViewRows Plots() {
  ListViewRows rows;
  rows.SetSingleSelection(true);
  rows.SetCheckBoxes(true);
  rows.InsertColumn(0, {L"Time", LVCFMT_LEFT, 100});
  rows.InsertColumn(1, {L"Raw File", LVCFMT_LEFT, 180});
  for (int i = 0; i < 8; ++i) rows.InsertItem(i, L"-");
  return rows;
}

}  // namespace

TEST(ListViewRows, CellsChecksAndSingleSelection) {
  ListViewRows rows = Plots();
  EXPECT_TRUE(rows.SetItemText(3, 1, L"run.rawdb"));
  EXPECT_FALSE(rows.SetItemText(3, 2, L"no such column"));
  EXPECT_EQ(rows.GetItemText(3, 1), L"run.rawdb");
  EXPECT_EQ(rows.GetItemText(4, 1), L"");
  EXPECT_TRUE(rows.SetCheck(2, true));
  EXPECT_TRUE(rows.GetCheck(2));
  rows.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  // With single selection on, selecting row 5 must clear row 1.
  rows.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(rows.GetSelectedCount(), 1);
  EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), 5);
  EXPECT_EQ(rows.GetNextItem(5, LVNI_SELECTED), -1);
}

TEST(ListViewRows, HitTestUsesTheFixedGeometry) {
  const ListViewRows rows = Plots();
  struct Case {
    POINT pt;
    int item;
    UINT flags;
    int subItem;
  };
  // With a header of 20 and rows of 16, row 2 starts at 20 + 2 * 16 = 52; the 3 moves the point
  // inside it, to 55.
  const int row2 = ListViewRows::kHeaderHeight + 2 * ListViewRows::kRowHeight + 3;
  const Case cases[] = {
      {{5, row2}, 2, LVHT_ONITEMSTATEICON, 0},
      {{40, row2}, 2, LVHT_ONITEMLABEL, 0},
      {{150, row2}, 2, LVHT_ONITEMLABEL, 1},
      {{40, 10}, -1, LVHT_NOWHERE, 0},  // on the header
      {{40, ListViewRows::kHeaderHeight + 8 * ListViewRows::kRowHeight}, -1, LVHT_NOWHERE, 0},  // below the rows
      {{400, row2}, -1, LVHT_NOWHERE, 0},  // right of the list
  };
  for (const auto& c : cases) {
    LVHITTESTINFO info{c.pt, 0, 0, 0};
    EXPECT_EQ(rows.HitTest(info, 300), c.item);
    EXPECT_EQ(info.flags, c.flags);
    EXPECT_EQ(info.iSubItem, c.subItem);
  }
  EXPECT_EQ(rows.RowRect(2, 300), CRect(0, 52, 300, 68));
}
