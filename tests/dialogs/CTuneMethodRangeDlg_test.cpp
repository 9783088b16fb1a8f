/*
 * Drives the tune method range dialog through the display's OptionsRanges on a run of three
 * segments. Both tests start at segment 2 and type 3; they differ in how the dialog is left, and
 * check the return value together with the segment the display then holds.
 */
#include "dialogs/CTuneMethodRangeDlg.h"

#include <gtest/gtest.h>

#include "lists/CTuneMethodDisplay.h"
#include "resources/DialogIds.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"
#include "support/TextRun.h"

namespace {

using D = ScriptedUser::Dialog;

class TuneMethodRange : public ::testing::Test {
protected:
  void SetUp() override {
    m_file = textrun::OpenTextRun(m_dir.File(L"text.raw"));  // three segments
    ASSERT_NE(m_file, nullptr);
    m_display.SetDataFile(m_file.get());
    // The choice counts from 1 while GetSegment counts from 0: choosing 2 here reads back as 1,
    // and typing 3 in the dialog reads back as 2.
    ASSERT_EQ(m_display.ApplySegmentChoice(2), 1);
  }
  rawfixture::TempDir m_dir;
  std::unique_ptr<CRawfile> m_file;
  CTuneMethodDisplay m_display;
};

}  // namespace

TEST_F(TuneMethodRange, ShowsTheSegmentWithinOneToTheCountAndOkTakesTheOneTyped) {
  ScriptedUser user;
  user.ExpectDialog(IDD_TUNE_METHOD_RANGE, [](D& d) {
    EXPECT_EQ(d.text(IDC_TUNE_SEGMENT), CString(L"2"));
    EXPECT_EQ(d.toolTip(IDC_TUNE_SEGMENT), CString(L"Show tune method in this segment"));
    auto& dlg = d.as<CTuneMethodRangeDlg>();
    EXPECT_EQ(dlg.m_SegmentEdit.GetMinimum(), 1);
    EXPECT_EQ(dlg.m_SegmentEdit.GetMaximum(), 3);
    EXPECT_EQ(dlg.m_SegmentEdit.GetWidth(), 2u);
    d.type(IDC_TUNE_SEGMENT, L"3").ok();
  });
  EXPECT_NE(m_display.OptionsRanges(0, nullptr, 0), 0);
  EXPECT_EQ(m_display.GetSegment(), 2);
}

TEST_F(TuneMethodRange, CancelKeepsTheSegment) {
  ScriptedUser user;
  user.ExpectDialog(IDD_TUNE_METHOD_RANGE, [](D& d) { d.type(IDC_TUNE_SEGMENT, L"3").cancel(); });
  // A cancelled dialog returns 0, which tells the caller that nothing changed.
  EXPECT_EQ(m_display.OptionsRanges(0, nullptr, 0), 0);
  EXPECT_EQ(m_display.GetSegment(), 1);
}
