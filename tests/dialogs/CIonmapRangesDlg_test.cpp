/*
 * Drives the ion map ranges dialog through a scripted user and checks which limits it applies to
 * typed ranges. The fixture fills the dialog's fields, the script is queued, and DoModal then
 * plays it. The MS order parsed from the filter selects the limits, so changing the filter changes
 * what the parent and product edits accept.
 */
#include "dialogs/CIonmapRangesDlg.h"

#include <gtest/gtest.h>

#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

// Order 2 spans precursors 300 .. 500 over products 50 .. 510; the other
// orders have no scans (zeroed, as the display gives them).
class IonmapRangesDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    dlg.m_Limits[0] = {300.0, 500.0, 50.0, 510.0};
    dlg.m_ParentRange.m_Limits = VX_Pair<double>(300.0, 500.0);
    dlg.m_ParentRange.m_Ranges.Add(VX_Pair<double>(350.0, 400.0));
    dlg.m_ProductRange.m_Limits = VX_Pair<double>(50.0, 510.0);
    dlg.m_ProductRange.m_Ranges.Add(VX_Pair<double>(100.0, 200.0));
    // The list entry, the shown text and the parsed filter are separate fields, and all three name
    // ms2 so that the dialog opens on order 2.
    dlg.m_FilterList.Add(L"ms2");
    dlg.m_sFilterText = L"ms2";
    dlg.m_Filter.ParseFilterStructString(L"ms2", -1);
  }

  CIonmapRangesDlg dlg{nullptr};
};

}  // namespace

TEST_F(IonmapRangesDialog, TheLimitsFollowTheFiltersMsOrder) {
  ScriptedUser user;
  user.ExpectDialog(IDD_IONMAP_RANGES, [&](D& d) {
    EXPECT_EQ(d.text(IDC_IONMAP_PARENT), CString(L"350.00-400.00"));
    EXPECT_EQ(d.toolTip(IDC_IONMAP_FILTER), CString(L"Filter for Ion Map, MS Order controls Parent,Product MS Orders"));
    // The click writes the range to the dialog's field at once, before OK: 100 to 200 becomes the
    // full 50 to 510.
    d.click(IDC_IONMAP_PRODUCT_FULL);
    EXPECT_EQ(dlg.m_ProductRange.m_Ranges[0], VX_Pair<double>(50.0, 510.0));
    EXPECT_EQ(d.text(IDC_IONMAP_PRODUCT), CString(L"50.00-510.00"));

    d.typeCombo(IDC_IONMAP_FILTER, L"ms5");
    EXPECT_EQ(dlg.m_Filter.Filter().GetMSOrder(), 5);
    d.typeCombo(IDC_IONMAP_FILTER, L"ms").leave(IDC_IONMAP_FILTER);
    d.type(IDC_IONMAP_PARENT, L"350-401").ok();
    EXPECT_FALSE(d.ended()) << "order 1: both ranges limited to 0 .. 0";
    d.select(IDC_IONMAP_FILTER, 0);
    EXPECT_EQ(d.messages().size(), 1u) << "the new filter's limits are set without a word";
    // 250 lies below the lower limit 300, so the entry is refused although 320 would fit.
    d.type(IDC_IONMAP_PARENT, L"250-320").ok();
    EXPECT_FALSE(d.ended()) << "order 2: parents from 300 to 500";
    d.type(IDC_IONMAP_PARENT, L"320-480").ok();
  });
  // The boxes are listed in the order the script provokes them, first for order 1 and then for
  // order 2.
  user.ExpectMessageBox(L"Enter values from 0.00 to 0.00.");
  user.ExpectMessageBox(L"Enter values from 300.00 to 500.00.");
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_ParentRange.m_Ranges[0].first, 320.0);
  EXPECT_EQ(dlg.m_Filter.Filter().GetMSOrder(), 2);
}

TEST_F(IonmapRangesDialog, FullRangeOfAnOrderWithoutScansKeepsTheRange) {
  // Low above high describes an empty range, here for an order without scans. The button must not
  // copy 1e100 into the range.
  dlg.m_Limits[0] = {1e100, 0.0, 1e100, 0.0};
  ScriptedUser user;
  user.ExpectDialog(IDD_IONMAP_RANGES, [&](D& d) {
    d.click(IDC_IONMAP_PARENT_FULL);
    EXPECT_EQ(dlg.m_ParentRange.m_Ranges[0], VX_Pair<double>(350.0, 400.0));
    EXPECT_EQ(dlg.m_ParentRange.m_Limits, VX_Pair<double>(300.0, 500.0));
    d.type(IDC_IONMAP_PARENT, L"350-401").ok();
    EXPECT_FALSE(d.ended()) << "the edit's limits are 0 .. 0";
    d.cancel();
  });
  user.ExpectMessageBox(L"Enter values from 0.00 to 0.00.");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
