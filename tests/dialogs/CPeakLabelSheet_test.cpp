/*
 * Checks the sheet that holds the chromatogram option pages. The first test measures the button
 * places of a plain sheet and expects the same places, shifted by one button, in the sheet under
 * test. The second runs five pages over one preview report and shows that only pages the user has
 * opened write to it.
 */
#include "dialogs/CPeakLabelSheet.h"

#include <gtest/gtest.h>

#include "dialogs/CChroAxisDlg.h"
#include "dialogs/CChroColorDlg.h"
#include "dialogs/CChroLabelDlg.h"
#include "dialogs/CChroNormDlg.h"
#include "dialogs/CChroStyleDlg.h"
#include "platform/controls/CTR_PropPage.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"
#include "support/TestDialogIds.h"
#include "tests/dialogs/ChroOptionPages.h"

namespace {

using D = ScriptedUser::Dialog;

class PeakLabelSheet : public ::testing::Test {
protected:
  void SetUp() override { LoadTestDialogTemplates(); }
};

// Client coordinates make buttons of two sheets comparable wherever each window stands on the
// screen.
CRect RectOf(CDialog& sheet, int id) {
  CRect rect;
  sheet.GetDlgItem(id)->GetWindowRect(&rect);
  sheet.ScreenToClient(&rect);
  return rect;
}

// Where the class library's sheet puts its buttons, with the help button.
struct PlainButtons {
  CRect cancel, apply;
};

PlainButtons PlainSheetButtons(CPropertyPage& page) {
  PlainButtons where;
  CTR_PropSheet plain(4444);
  // The help button takes part in the button row, so both sheets set this flag before their places
  // are compared.
  plain.m_psh.dwFlags |= PSH_HASHELP;
  plain.AddPage(&page);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [&](D& d) {
    where.cancel = RectOf(d.modal(), IDCANCEL);
    where.apply = RectOf(d.modal(), ID_APPLY_NOW);
    d.cancel();
  });
  // The script fills `where` during this call, so it must finish before the return.
  plain.DoModal();
  return where;
}

}  // namespace

TEST_F(PeakLabelSheet, ShowsOkAndCancelWhereCancelAndApplyWouldBeAndNoApply) {
  CTR_PropPage page(IDD_TEST_PAGE_A);
  const PlainButtons plain = PlainSheetButtons(page);
  // An empty rectangle would make the comparison below meaningless.
  ASSERT_FALSE(plain.apply.IsRectEmpty());

  CPeakLabelSheet sheet(4444, nullptr, 0);
  sheet.m_psh.dwFlags |= PSH_HASHELP;
  sheet.AddPage(&page);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [&](D& d) {
    EXPECT_FALSE(d.visible(ID_APPLY_NOW));
    EXPECT_EQ(d.text(ID_APPLY_NOW), CString(L"Apply"));
    EXPECT_EQ(d.text(IDHELP), CString(L"&Help"));
    EXPECT_EQ(RectOf(d.modal(), IDOK), plain.cancel);
    EXPECT_EQ(RectOf(d.modal(), IDCANCEL), plain.apply);
    d.ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
}

namespace {
// Adds nothing to its base; it gives these tests a suite name of their own.
class ChromatogramOptionsSheet : public ChroOptionPages {};
}  // namespace

TEST_F(ChromatogramOptionsSheet, OkRunsOnlyTheShownPagesAndTheirPreviewsShareOneReport) {
  CChroStyleDlg style;
  CChroColorDlg color;
  CChroLabelDlg labels;
  CChroAxisDlg axis;
  CChroNormDlg norm;
  style.m_nElevation = 20;
  style.m_nArrangement = 1;
  style.m_nPlottingStyle = 0;
  style.m_bDrawBackdrop = 1;
  labels.m_nRetentionTimeDecimals = 9;  // never shown: never checked
  axis.m_nDivisions = 7;
  norm.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(5.0, 50.0));
  style.m_pPreviewReport = color.m_pPreviewReport = labels.m_pPreviewReport = axis.m_pPreviewReport = norm.m_pPreviewReport = &m_preview;
  // Taken after the pages are filled and before the sheet runs, so any later difference comes from
  // a page writing to the report.
  const CgraphReport::Settings before = m_preview.GetSettings();

  const INT_PTR result = RunSheet({&style, &color, &labels, &axis, &norm}, [&](D& d) {
    // One line to the left lowers the elevation from 20 to 19, which is later found both in the
    // page and in the report.
    d.scroll(IDC_STYLE_ELEVATION, SB_LINELEFT);
    d.page(1);
    EXPECT_GE(d.paintCount(IDC_CHRO_PREVIEW), 1) << "the colour page's preview draws the same report";
    EXPECT_TRUE(d.enabled(IDC_COLOR_BACKDROP)) << "the style page made it an overlay with a backdrop";
    d.ok();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(style.m_nElevation, 19);
  EXPECT_EQ(labels.m_nRetentionTimeDecimals, 9);
  EXPECT_EQ(axis.m_nDivisions, 7);
  EXPECT_EQ(m_preview.GetSettings().splitCount, before.splitCount) << "pages never shown wrote nothing";
  EXPECT_EQ(m_preview.GetSettings().normalLow, before.normalLow);
  EXPECT_EQ(m_preview.GetChroSettings().elevation, 19.0);

  // Reuses pages that have already been through a sheet, and checks that cancelling gives
  // IDCANCEL.
  EXPECT_EQ(RunSheet({&style, &color}, [](D& d) { d.cancel(); }), IDCANCEL);
}
