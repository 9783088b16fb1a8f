/*
 * Opens the scan header range dialog through the display that owns the scan, and checks that a
 * typed time is turned into a scan on OK and dropped on Cancel. The scripted user looks into the
 * live dialog for its limits and edit options.
 */
#include "dialogs/CScanHeaderRangeDlg.h"

#include <gtest/gtest.h>

#include "lists/CScanHeaderDisplay.h"
#include "resources/DialogIds.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"
#include "support/TextRun.h"

namespace {

using D = ScriptedUser::Dialog;

class ScanHeaderRange : public ::testing::Test {
protected:
  void SetUp() override {
    m_file = textrun::OpenTextRun(m_dir.File(L"text.raw"));
    ASSERT_NE(m_file, nullptr);
    m_display.SetDataFile(m_file.get(), CDataObj(m_file.get(), MS_DEVICE));
    ASSERT_EQ(m_display.SetScanRange(5, 5), 1);  // 2.5 minutes
  }
  // Destruction runs from the last member to the first, so the display goes before the file it
  // points to, and the file before its directory.
  rawfixture::TempDir m_dir;
  std::unique_ptr<CRawfile> m_file;
  CScanHeaderDisplay m_display;
};

}  // namespace

TEST_F(ScanHeaderRange, ShowsTheScansTimeWithinTheFilesAndOkMovesToTheScanTyped) {
  ScriptedUser user;
  user.ExpectDialog(IDD_SCAN_HEADER_RANGE, [](D& d) {
    EXPECT_EQ(d.toolTip(IDC_SCAN_HEADER_TIME), CString(L"Show scan header at this time"));
    auto& dlg = d.as<CScanHeaderRangeDlg>();
    // The limits are the file's first and last times, not those of the current scan at 2.5
    // minutes.
    EXPECT_EQ(dlg.m_Range.m_Limits.first, 0.5);
    EXPECT_EQ(dlg.m_Range.m_Limits.second, 3.0);
    EXPECT_EQ(dlg.m_Range.m_Ranges.GetSize(), 1);
    EXPECT_EQ(dlg.m_RangeEdit.GetWidth(), 13u);
    EXPECT_EQ(dlg.m_RangeEdit.GetOptions().minimum, 0.5);
    EXPECT_EQ(dlg.m_RangeEdit.GetOptions().maximum, 3.0);
    EXPECT_EQ(dlg.m_RangeEdit.GetOptions().decimals, 2);
    EXPECT_TRUE(dlg.m_RangeEdit.GetOptions().checkLimits);
    d.type(IDC_SCAN_HEADER_TIME, L"1.0").ok();
  });
  // A nonzero result reports a change. Scans are half a minute apart from 0.5, so 1.0 minutes is
  // scan 2.
  EXPECT_NE(m_display.OptionsRanges(0, nullptr, 0), 0);
  EXPECT_EQ(m_display.GetFirstScan(), 2);
}

TEST_F(ScanHeaderRange, CancelKeepsTheScan) {
  ScriptedUser user;
  user.ExpectDialog(IDD_SCAN_HEADER_RANGE, [](D& d) { d.type(IDC_SCAN_HEADER_TIME, L"1.0").cancel(); });
  EXPECT_EQ(m_display.OptionsRanges(0, nullptr, 0), 0);
  EXPECT_EQ(m_display.GetFirstScan(), 5);
}

TEST(ScanHeaderRangeDlg, StartsWithAnEmptyRange) {
  CScanHeaderRangeDlg dlg;
  EXPECT_EQ(dlg.m_Range.m_Limits.first, 0.0);
  EXPECT_EQ(dlg.m_Range.m_Limits.second, 0.0);
  EXPECT_EQ(dlg.m_Range.m_Ranges.GetSize(), 0);
}
