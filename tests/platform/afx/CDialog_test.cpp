/*
 * Runs modal dialogs without a person at the screen and checks how the dialog layer exchanges data
 * and routes notifications. A test sets the members of a sample dialog, queues scripts on a
 * ScriptedUser and calls DoModal, which runs the script that matches the window. The script reads
 * and works the controls while the dialog is open, and the test checks the members and the event
 * log afterwards. The ScriptedUser must exist before DoModal, and its expectations are met in the
 * order they were queued. The last tests provoke faults on purpose and check the failures they
 * report.
 */
#include "platform/afx/CDialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/CButton.h"
#include "platform/afx/CColorDialog.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CSpinButtonCtrl.h"
#include "platform/afx/DDX.h"
#include "support/ScriptedUser.h"
#include "support/TestDialogIds.h"

namespace {

// One control of every kind, every data-exchange kind, and a handler for
// each notification the layer routes.
class CSampleDlg : public CDialog {
public:
  CSampleDlg() : CDialog(IDD_TEST_SAMPLE) {}

  int m_boxed = 0;
  // -1 means that no button of the group is checked; other values count from the group's first
  // button, starting at 0.
  int m_position = -1;
  int m_direction = -1;
  CString m_name;
  int m_count = 1;
  double m_factor = 1.0;
  int m_kind = -1;
  CString m_filter;
  int m_width = 5;
  CListCtrl m_plots;
  COLORREF m_color = RGB(1, 2, 3);
  bool m_refuseUncheck = false;
  LRESULT m_suppressSpin = 0;
  int m_inits = 0;
  std::vector<std::string> m_events;

protected:
  // The base call runs the first data exchange, which binds m_plots to its window, so the list can
  // be filled only after it.
  BOOL OnInitDialog() override {
    ++m_inits;
    CDialog::OnInitDialog();
    m_plots.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    m_plots.InsertColumn(0, L"Time", LVCFMT_LEFT, 100);
    m_plots.InsertColumn(1, L"Raw File", LVCFMT_LEFT, 180);
    for (int i = 0; i < 3; ++i) m_plots.InsertItem(i, L"-");
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TEST_STEPS_SPIN));
    spin->SetRange(0, 20);
    spin->SetPos(3);
    return TRUE;
  }

  // Fills the controls when the dialog opens and reads them back on OK. A failed check ends the
  // function at that point: members above it already hold the new values, those below keep the old
  // ones. The tests depend on this order, with the name before the count and the factor after it.
  void DoDataExchange(CDataExchange* pDX) override {
    // The range has to be in place before DDX_Scroll sets a position such as 42 in it.
    static_cast<CScrollBar*>(GetDlgItem(IDC_TEST_WIDTH))->SetScrollRange(5, 300, TRUE);
    DDX_Control(pDX, IDC_TEST_PLOTS, m_plots);
    DDX_Check(pDX, IDC_TEST_BOXED, m_boxed);
    DDX_Radio(pDX, IDC_TEST_LEFT, m_position);
    DDX_Radio(pDX, IDC_TEST_UP, m_direction);
    DDX_Text(pDX, IDC_TEST_NAME, m_name);
    DDX_Text(pDX, IDC_TEST_COUNT, m_count);
    // Directly follows the DDX_Text of its control, since a failed check puts the focus on the
    // control exchanged last.
    DDV_MinMaxInt(pDX, m_count, 1, 10);
    DDX_Text(pDX, IDC_TEST_FACTOR, m_factor);
    DDV_MinMaxDouble(pDX, m_factor, 0.5, 2.0);
    DDX_CBIndex(pDX, IDC_TEST_KIND, m_kind);
    DDX_CBString(pDX, IDC_TEST_FILTER, m_filter);
    DDX_Scroll(pDX, IDC_TEST_WIDTH, m_width);
  }

  // The bar does not move by itself: the handler has to store the new position, which DDX_Scroll
  // reads on OK. A null bar means the window's own scroll bar.
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override {
    if (!bar || bar->GetDlgCtrlID() != static_cast<int>(IDC_TEST_WIDTH)) return;
    if (code == SB_LINERIGHT) bar->SetScrollPos(bar->GetScrollPos() + 1);
    if (code == SB_THUMBPOSITION) bar->SetScrollPos(static_cast<int>(pos));
    m_events.push_back("scrolled to " + std::to_string(bar->GetScrollPos()));
  }

  void OnBoxed() {
    const int check = static_cast<CButton*>(GetDlgItem(IDC_TEST_BOXED))->GetCheck();
    m_events.push_back("boxed clicked, check " + std::to_string(check));
  }

  void OnKillFocusName() { m_events.push_back("name lost the focus"); }

  void OnMore() {
    CColorDialog dlg(m_color);
    // The colour is stored here and not through the data exchange, so cancelling the outer dialog
    // does not take it back.
    if (dlg.DoModal() == IDOK) m_color = dlg.GetColor();
    m_events.push_back("more done");
  }

  // Runs before the list toggles the check box, so the logged state is the old one. An answer of 1
  // stops the toggle and 0 lets it go on.
  void OnClickPlots(NMHDR* header, LRESULT* result) {
    const auto* click = reinterpret_cast<NMITEMACTIVATE*>(header);
    const bool checked = m_plots.GetCheck(click->iItem);
    m_events.push_back("row " + std::to_string(click->iItem) + (checked ? " checked" : " unchecked"));
    *result = m_refuseUncheck && checked ? 1 : 0;
  }

  void OnDeltaSteps(NMHDR*, LRESULT* result) { *result = m_suppressSpin; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSampleDlg, CDialog)
  ON_BN_CLICKED(IDC_TEST_BOXED, &CSampleDlg::OnBoxed)
  ON_EN_KILLFOCUS(IDC_TEST_NAME, &CSampleDlg::OnKillFocusName)
  ON_BN_CLICKED(IDC_TEST_MORE, &CSampleDlg::OnMore)
  ON_NOTIFY(NM_CLICK, IDC_TEST_PLOTS, &CSampleDlg::OnClickPlots)
  ON_NOTIFY(UDN_DELTAPOS, IDC_TEST_STEPS_SPIN, &CSampleDlg::OnDeltaSteps)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

// Binds a check box that its template has as a static text.
class CBrokenDlg : public CDialog {
public:
  CBrokenDlg() : CDialog(IDD_TEST_BROKEN) {}
  int m_boxed = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_TEST_BOXED, m_boxed); }
};

class DialogTest : public ::testing::Test {
protected:
  void SetUp() override { LoadTestDialogTemplates(); }
};

using Events = std::vector<std::string>;
using D = ScriptedUser::Dialog;

}  // namespace

// No ScriptedUser is alive here, so DoModal gives its answer without reaching OnInitDialog, and
// the count of inits stays 0.
TEST_F(DialogTest, WithoutAScriptDoModalAnswersCancel) {
  CSampleDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_inits, 0);
}

TEST_F(DialogTest, EveryDataExchangeKindBothWays) {
  CSampleDlg dlg;
  dlg.m_boxed = 1;
  dlg.m_position = 2;
  dlg.m_name = L"abc";
  dlg.m_count = 7;
  dlg.m_factor = 0.75;
  dlg.m_kind = 1;
  dlg.m_filter = L"FULL MS2";  // selects the first string it begins
  dlg.m_width = 42;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) {
    EXPECT_EQ(d.checked(IDC_TEST_BOXED), BST_CHECKED);
    EXPECT_EQ(d.checked(IDC_TEST_LEFT), BST_UNCHECKED);
    EXPECT_EQ(d.checked(IDC_TEST_RIGHT), BST_CHECKED);  // index 2 by tab order
    EXPECT_EQ(d.checked(IDC_TEST_UP), BST_UNCHECKED);   // -1: none of the group
    EXPECT_EQ(d.checked(IDC_TEST_DOWN), BST_UNCHECKED);
    EXPECT_EQ(d.text(IDC_TEST_NAME), L"abc");
    EXPECT_EQ(d.text(IDC_TEST_COUNT), L"7");
    EXPECT_EQ(d.text(IDC_TEST_FACTOR), L"0.75");
    EXPECT_EQ(d.comboSelection(IDC_TEST_KIND), 1);
    EXPECT_EQ(d.text(IDC_TEST_KIND), L"Gaussian");
    // The search ignores case and wants all of "FULL MS2" at the start of an entry, so "Full ms"
    // is passed over and index 1 is selected.
    EXPECT_EQ(d.comboItems(IDC_TEST_FILTER), (std::vector<CString>{L"Full ms", L"full ms2 400.00", L"ms2"}));
    EXPECT_EQ(d.text(IDC_TEST_FILTER), L"full ms2 400.00");
    EXPECT_EQ(d.scrollPos(IDC_TEST_WIDTH), 42);
    d.click(IDC_TEST_BOXED).click(IDC_TEST_CENTER).click(IDC_TEST_DOWN);
    EXPECT_EQ(d.checked(IDC_TEST_RIGHT), BST_UNCHECKED);
    // Blanks around an integer and an exponent in a floating-point number are accepted: the
    // members come back as 3 and 1.25.
    d.type(IDC_TEST_NAME, L"new").type(IDC_TEST_COUNT, L" 3 ").type(IDC_TEST_FACTOR, L"1.25e0");
    d.select(IDC_TEST_KIND, L"Boxcar").typeCombo(IDC_TEST_FILTER, L"ms9");
    d.scroll(IDC_TEST_WIDTH, SB_THUMBPOSITION, 100).scroll(IDC_TEST_WIDTH, SB_LINERIGHT);
    d.ok();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_boxed, 0);
  EXPECT_EQ(dlg.m_position, 1);
  EXPECT_EQ(dlg.m_direction, 1);
  EXPECT_EQ(dlg.m_name, L"new");
  EXPECT_EQ(dlg.m_count, 3);
  EXPECT_DOUBLE_EQ(dlg.m_factor, 1.25);
  EXPECT_EQ(dlg.m_kind, 0);
  EXPECT_EQ(dlg.m_filter, L"ms9");
  EXPECT_EQ(dlg.m_width, 101);
  EXPECT_EQ(dlg.m_plots.GetSafeHwnd(), nullptr);  // unbound with its window
}

TEST_F(DialogTest, ARangeCheckKeepsTheDialogOpenAndStopsTheRestOfTheExchange) {
  CSampleDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) {
        d.type(IDC_TEST_NAME, L"taken").type(IDC_TEST_COUNT, L"42").type(IDC_TEST_FACTOR, L"1.5").ok();
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.as<CSampleDlg>().m_name, L"taken");    // exchanged before the check
        EXPECT_DOUBLE_EQ(d.as<CSampleDlg>().m_factor, 1.0);  // not reached
        EXPECT_TRUE(d.focused(IDC_TEST_COUNT));
        // Text that is no number fails in DDX_Text itself, before the range check, hence the
        // different second message. The 10 typed next passes because the limits are inclusive.
        d.type(IDC_TEST_COUNT, L"x").ok();
        EXPECT_FALSE(d.ended());
        d.type(IDC_TEST_COUNT, L"10").ok();
      })
      .ExpectMessageBox(L"Please enter an integer between 1 and 10.")
      .ExpectMessageBox(L"Please enter an integer.");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_count, 10);
  EXPECT_DOUBLE_EQ(dlg.m_factor, 1.5);
  ASSERT_EQ(user.MessageBoxes().size(), 2u);
  EXPECT_EQ(user.MessageBoxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(DialogTest, KillFocusComesBeforeAClickAndBeforeOK) {
  CSampleDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) {
    // Typing puts the focus on the name, so the click first takes it away and then runs OnBoxed.
    // OK takes it away in the same manner, which gives the third event.
    d.type(IDC_TEST_NAME, L"a").click(IDC_TEST_BOXED);  // the check box toggles before its handler
    d.type(IDC_TEST_NAME, L"b").ok();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_events, (Events{"name lost the focus", "boxed clicked, check 1", "name lost the focus"}));
  EXPECT_EQ(dlg.m_name, L"b");
}

TEST_F(DialogTest, ANestedModalFromAHandler) {
  CSampleDlg dlg;
  ScriptedUser user;
  // Each click on the button opens one colour dialog from within OnMore, and click returns only
  // when that dialog has ended, so the colour can be checked on the next line.
  user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) {
        d.click(IDC_TEST_MORE);
        EXPECT_EQ(d.as<CSampleDlg>().m_color, RGB(10, 20, 30));
        d.click(IDC_TEST_MORE);  // cancelled: the colour stays
        d.cancel();
      })
      .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& d) { d.chooseColor(RGB(10, 20, 30)).ok(); })
      .ExpectKind(CDialog::ModalKind::ColorDialog, [](D& d) { d.chooseColor(RGB(99, 99, 99)).cancel(); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_color, RGB(10, 20, 30));
  EXPECT_EQ(dlg.m_events, (Events{"more done", "more done"}));
}

TEST_F(DialogTest, ListCheckTogglesAfterTheClickHandlerOnlyWhenItAnswersZero) {
  CSampleDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) {
    d.listClick(IDC_TEST_PLOTS, 1, true);
    EXPECT_TRUE(d.listChecked(IDC_TEST_PLOTS, 1));
    EXPECT_EQ(d.listSelection(IDC_TEST_PLOTS), -1);  // the check box does not select
    d.as<CSampleDlg>().m_refuseUncheck = true;
    // The row is checked and the handler now answers 1, so the box stays checked, though the click
    // is still logged as "row 1 checked".
    d.listClick(IDC_TEST_PLOTS, 1, true);
    EXPECT_TRUE(d.listChecked(IDC_TEST_PLOTS, 1));
    d.listClick(IDC_TEST_PLOTS, 2);
    EXPECT_EQ(d.listSelection(IDC_TEST_PLOTS), 2);
    EXPECT_FALSE(d.listChecked(IDC_TEST_PLOTS, 2));
    d.cancel();
  });
  dlg.DoModal();
  EXPECT_EQ(dlg.m_events, (Events{"row 1 unchecked", "row 1 checked", "row 2 unchecked"}));
}

TEST_F(DialogTest, ANonZeroDeltaAnswerKeepsTheSpinWhereItIs) {
  CSampleDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) {
    // The position starts at 3 from OnInitDialog: one step gives 4, the refused step leaves 4, and
    // 100 more would be 104, which is held at 20.
    d.spin(IDC_TEST_STEPS_SPIN, 1);
    EXPECT_EQ(d.spinPos(IDC_TEST_STEPS_SPIN), 4);
    EXPECT_EQ(d.text(IDC_TEST_STEPS), L"4");  // the buddy shows it
    d.as<CSampleDlg>().m_suppressSpin = 1;
    d.spin(IDC_TEST_STEPS_SPIN, 1);
    EXPECT_EQ(d.spinPos(IDC_TEST_STEPS_SPIN), 4);
    d.as<CSampleDlg>().m_suppressSpin = 0;
    d.spin(IDC_TEST_STEPS_SPIN, 100);
    EXPECT_EQ(d.spinPos(IDC_TEST_STEPS_SPIN), 20);  // kept in its range
    d.cancel();
  });
  dlg.DoModal();
}

TEST_F(DialogTest, ComboBoxSearchesAndSelectsByPrefix) {
  CSampleDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) {
    auto* combo = static_cast<CComboBox*>(d.modal().GetDlgItem(IDC_TEST_FILTER));
    // The search starts after the given index, so -1 covers the list from the top, while 0 skips
    // "Full ms" and finds index 1.
    EXPECT_EQ(combo->FindString(-1, L"FULL"), 0);
    EXPECT_EQ(combo->FindString(0, L"full"), 1);
    EXPECT_EQ(combo->FindStringExact(-1, L"MS2"), 2);
    EXPECT_EQ(combo->SelectString(-1, L"ms"), 2);
    EXPECT_EQ(combo->SelectString(-1, L"zz"), CB_ERR);
    EXPECT_EQ(combo->GetCurSel(), 2);  // a failed search keeps the selection
    EXPECT_EQ(d.text(IDC_TEST_FILTER), L"ms2");
    d.cancel();
  });
  dlg.DoModal();
}

TEST_F(DialogTest, TheUserCannotReachHiddenOrDisabledControls) {
  CSampleDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) {
    // The macro expects exactly one failure with this text and absorbs it, so the script goes on
    // and the test still passes.
    EXPECT_NONFATAL_FAILURE(d.click(IDC_TEST_HIDDEN), "is hidden");
    d.modal().GetDlgItem(IDC_TEST_NAME)->EnableWindow(FALSE);
    EXPECT_NONFATAL_FAILURE(d.type(IDC_TEST_NAME, L"x"), "is disabled");
    EXPECT_NONFATAL_FAILURE(d.click(IDC_TEST_COUNT), "is not a button");
    d.cancel();
  });
  dlg.DoModal();
}

TEST_F(DialogTest, ScriptFaultsFailTheTest) {
  {
    CSampleDlg dlg;
    ScriptedUser user;
    // A ScriptedUser with nothing queued turns any window into a failure, unlike the case with no
    // ScriptedUser at all, where DoModal quietly answers cancel.
    EXPECT_NONFATAL_FAILURE(dlg.DoModal(), "unexpected modal window: dialog 30001 \"Sample\"");
  }
  {
    CSampleDlg dlg;
    ScriptedUser user;
    user.ExpectDialog(IDD_TEST_SAMPLE, [](D& d) { d.type(IDC_TEST_NAME, L"x"); });
    // The inner comparison checks that the abandoned dialog ends as cancelled; another answer
    // would add a second failure, and the outer macro accepts just one.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dlg.DoModal(), IDCANCEL), "was left open by its script");
  }
  {
    ScriptedUser user;
    user.ExpectMessageBox(L"never");
    EXPECT_NONFATAL_FAILURE(user.VerifyDone(), "the message box \"never\", which never came");
  }
  {
    CBrokenDlg dlg;
    ScriptedUser user;
    user.ExpectDialog(IDD_TEST_BROKEN, [](D& d) { d.cancel(); });
    EXPECT_NONFATAL_FAILURE(dlg.DoModal(), "control 30101 is not a check box");
  }
}
