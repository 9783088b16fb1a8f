#include "dialogs/CPeakLabelSheet.h"

#include <gtest/gtest.h>

#include "platform/controls/CTR_PropPage.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"
#include "support/TestDialogIds.h"

namespace {

using D = ScriptedUser::Dialog;

class PeakLabelSheet : public ::testing::Test {
protected:
  void SetUp() override { LoadTestDialogTemplates(); }
};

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
  plain.m_psh.dwFlags |= PSH_HASHELP;
  plain.AddPage(&page);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [&](D& d) {
    where.cancel = RectOf(d.modal(), IDCANCEL);
    where.apply = RectOf(d.modal(), ID_APPLY_NOW);
    d.cancel();
  });
  plain.DoModal();
  return where;
}

}  // namespace

TEST_F(PeakLabelSheet, ShowsOkAndCancelWhereCancelAndApplyWouldBeAndNoApply) {
  CTR_PropPage page(IDD_TEST_PAGE_A);
  const PlainButtons plain = PlainSheetButtons(page);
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
