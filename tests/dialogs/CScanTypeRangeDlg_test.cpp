/*
 * Drives the scan filter range dialog through the display's OptionsRanges call, with a scripted
 * user typing a time range in minutes. The fixture opens a small text run and puts scans 2 to 5 on
 * the display, so OK must move that range and Cancel must leave it. A last case builds the dialog
 * alone to pin its empty starting range.
 */
#include "dialogs/CScanTypeRangeDlg.h"

#include <gtest/gtest.h>

#include "lists/CScanTypeDisplay.h"
#include "resources/DialogIds.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"
#include "support/TextRun.h"

namespace {

using D = ScriptedUser::Dialog;

class ScanTypeRange : public ::testing::Test {
protected:
  void SetUp() override {
    m_file = textrun::OpenTextRun(m_dir.File(L"text.raw"));
    ASSERT_NE(m_file, nullptr);
    m_display.SetDataFile(m_file.get(), CDataObj(m_file.get(), MS_DEVICE));
    ASSERT_EQ(m_display.SetScanRange(2, 5), 1);  // 1.0 to 2.5 minutes
  }
  // Members are destroyed in reverse order, so the display goes before the file it points at, and
  // the file before its directory.
  rawfixture::TempDir m_dir;
  std::unique_ptr<CRawfile> m_file;
  CScanTypeDisplay m_display;
};

}  // namespace

TEST_F(ScanTypeRange, ShowsTheTimeRangeWithinTheFilesAndOkTakesTheRangeTyped) {
  ScriptedUser user;
  user.ExpectDialog(IDD_SCAN_FILTER_RANGE, [](D& d) {
    EXPECT_EQ(d.toolTip(IDC_SCAN_FILTER_TIME), CString(L"Show scan filter in this time range"));
    auto& dlg = d.as<CScanTypeRangeDlg>();
    EXPECT_EQ(dlg.m_Range.m_Limits.first, 0.5);
    EXPECT_EQ(dlg.m_Range.m_Limits.second, 3.0);
    EXPECT_EQ(dlg.m_Range.m_Ranges.GetSize(), 1);
    EXPECT_EQ(dlg.m_RangeEdit.GetWidth(), 13u);
    EXPECT_EQ(dlg.m_RangeEdit.GetOptions().minimum, 0.5);
    EXPECT_EQ(dlg.m_RangeEdit.GetOptions().maximum, 3.0);
    EXPECT_EQ(dlg.m_RangeEdit.GetOptions().decimals, 2);
    EXPECT_TRUE(dlg.m_RangeEdit.GetOptions().checkLimits);
    d.type(IDC_SCAN_FILTER_TIME, L"1.5-3.0").ok();
  });
  EXPECT_NE(m_display.OptionsRanges(0, nullptr, 0), 0);
  // Scans lie 0.5 minutes apart from 0.5, so 1.5 minutes is scan 3 and 3.0 is scan 6.
  EXPECT_EQ(m_display.GetFirstScan(), 3);
  EXPECT_EQ(m_display.GetLastScan(), 6);
}

TEST_F(ScanTypeRange, CancelKeepsTheScans) {
  ScriptedUser user;
  user.ExpectDialog(IDD_SCAN_FILTER_RANGE, [](D& d) { d.type(IDC_SCAN_FILTER_TIME, L"1.0").cancel(); });
  EXPECT_EQ(m_display.OptionsRanges(0, nullptr, 0), 0);
  EXPECT_EQ(m_display.GetFirstScan(), 2);
  EXPECT_EQ(m_display.GetLastScan(), 5);
}

TEST(ScanTypeRangeDlg, StartsWithAnEmptyRange) {
  CScanTypeRangeDlg dlg;
  EXPECT_EQ(dlg.m_Range.m_Limits.first, 0.0);
  EXPECT_EQ(dlg.m_Range.m_Limits.second, 0.0);
  EXPECT_EQ(dlg.m_Range.m_Ranges.GetSize(), 0);
}
