/*
 * Offers scan filter texts in a combo box and checks which filter the dialog hands back in
 * m_Filter. The fixture parses each sample text and prints it again, and the printed form goes
 * both to the dialog and to m_texts, so later comparisons do not depend on how the samples were
 * written. OK takes the text in the box and closes the dialog only if it is a filter.
 */
#include "dialogs/CAverageFilterDlg.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

class AverageFilterDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    // As the range dialogs do: each filter's text, and the chosen filter
    // preset from the first.
    for (const wchar_t* text : kFilters) {
      CTR_FilterStruct parsed;
      ASSERT_TRUE(parsed.ParseFilterStructString(text, -1)) << text;
      m_texts.push_back(TextOf(parsed));
      // Added in the same order as to m_texts, so an index in the combo box is also an index in
      // m_texts.
      m_dlg.m_FilterTexts.Add(m_texts.back());
    }
    m_dlg.m_Filter.ParseFilterStructString(m_texts[0], -1);
  }

  static CString TextOf(const CTR_FilterStruct& filter) {
    CFilter f;
    filter.ToCFilter(&f);
    return f.GetFilterString(-1, -1, 2);
  }
  // Filters are compared by their printed text, made with the same settings as the entries of
  // m_texts.
  CString Chosen() const { return TextOf(m_dlg.m_Filter); }

  static constexpr const wchar_t* kFilters[] = {L"+ c Full ms [100.00-1000.00]",
                                                L"+ c Full ms2 400.00 [105.00-500.00]",
                                                L"- c Full ms [100.00-1000.00]"};
  std::vector<CString> m_texts;
  // Built together with the fixture, before SetUp attaches the module; the window itself is
  // created only by DoModal.
  CAverageFilterDlg m_dlg{nullptr};
};

}  // namespace

TEST_F(AverageFilterDialog, OffersEveryTextWithTheFirstChosenAndOkReturnsIt) {
  ScriptedUser user;
  user.ExpectDialog(IDD_AVERAGE_FILTER, [this](D& d) {
    EXPECT_EQ(d.comboItems(IDC_AVERAGE_FILTER), m_texts);
    EXPECT_EQ(d.comboSelection(IDC_AVERAGE_FILTER), 0);
    EXPECT_EQ(d.toolTip(IDC_AVERAGE_FILTER), CString(L"Average scans matching this scan filter"));
    d.ok();
  });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  EXPECT_EQ(Chosen(), m_texts[0]);
}

TEST_F(AverageFilterDialog, TakesTheFilterShownInTheBox) {
  ScriptedUser user;
  user.ExpectDialog(IDD_AVERAGE_FILTER, [](D& d) {
    d.select(IDC_AVERAGE_FILTER, 2);
    d.ok();
  });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  EXPECT_EQ(Chosen(), m_texts[2]);
}

TEST_F(AverageFilterDialog, ATextThatIsNoFilterKeepsTheDialogOpen) {
  ScriptedUser user;
  user.ExpectDialog(IDD_AVERAGE_FILTER, [](D& d) {
    d.typeCombo(IDC_AVERAGE_FILTER, L"no such filter ((");
    d.ok();
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.messages().size(), 1u);
    // The refused OK left the dialog running, so the script has to end it for DoModal to return.
    d.cancel();
  });
  user.ExpectMessageBox(L"\"no such filter ((\" is not a scan filter.");
  EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
}
