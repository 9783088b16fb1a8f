/*
 * Pins down the order in which a property sheet drives its pages. Two pages append each callback
 * to one shared list while a scripted user operates the modal sheet, and the tests compare that
 * list after DoModal returns. A page is initialised when it is first shown, switching goes through
 * kill and set, and OK visits the initialised pages in sheet order. Scripts must be queued before
 * DoModal, since they run inside it.
 */
#include "platform/afx/CPropertySheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/DDX.h"
#include "support/ScriptedUser.h"
#include "support/TestDialogIds.h"

namespace {

using Events = std::vector<std::string>;

// A page that writes down what the sheet does to it.
class CCountingPage : public CPropertyPage {
public:
  CCountingPage(UINT nIDTemplate, const char* name, Events& events)
      : CPropertyPage(nIDTemplate), m_name(name), m_events(events) {}

  // While set, OnOK skips the base call, and that is how the page refuses to close.
  bool m_veto = false;

protected:
  BOOL OnInitDialog() override {
    Log("init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    Log("set active");
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    Log("kill active");
    return CPropertyPage::OnKillActive();
  }
  void OnOK() override {
    Log(m_veto ? "ok refused" : "ok");
    if (!m_veto) CPropertyPage::OnOK();
  }
  void OnCancel() override { Log("cancel"); }
  // The base handler runs first and the entry follows. The call arrives through the message map,
  // so without the ON_WM_SHOWWINDOW entry nothing would be logged here.
  void OnShowWindow(BOOL bShow, UINT nStatus) override {
    CPropertyPage::OnShowWindow(bShow, nStatus);
    Log(bShow ? "shown" : "hidden");
  }
  void Log(const char* what) { m_events.push_back(m_name + " " + what); }

  DECLARE_MESSAGE_MAP()

private:
  std::string m_name;
  // A reference to a list shared by both pages, so the entries interleave in true call order. The
  // list has to outlive the pages.
  Events& m_events;
};

BEGIN_MESSAGE_MAP(CCountingPage, CPropertyPage)
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

class CPageA : public CCountingPage {
public:
  explicit CPageA(Events& events) : CCountingPage(IDD_TEST_PAGE_A, "A", events) {}
  int m_value = 5;
  int m_on = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_PAGE_A_VALUE, m_value);
    // The range check applies to the control exchanged just before it, so it has to stay directly
    // behind the DDX_Text for the same value.
    DDV_MinMaxInt(pDX, m_value, 0, 100);
    DDX_Check(pDX, IDC_PAGE_A_ON, m_on);
  }
};

class CPageB : public CCountingPage {
public:
  explicit CPageB(Events& events) : CCountingPage(IDD_TEST_PAGE_B, "B", events) {}
  CString m_text = L"unchanged";

protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_PAGE_B_TEXT, m_text); }
};

class PropertySheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    LoadTestDialogTemplates();
    m_sheet.AddPage(&m_a);
    m_sheet.AddPage(&m_b);
  }

  // Declared before the pages that refer to it, and the sheet comes after the pages it points to.
  // Destruction runs in reverse, so neither is left with a dangling reference.
  Events m_events;
  CPageA m_a{m_events};
  CPageB m_b{m_events};
  CPropertySheet m_sheet{L"Display Options"};
};

using D = ScriptedUser::Dialog;

}  // namespace

TEST_F(PropertySheetTest, APageNeverShownRunsNoInitialisationAndNoOK) {
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_TRUE(d.visible(IDOK));
    EXPECT_TRUE(d.visible(ID_APPLY_NOW));
    EXPECT_FALSE(d.visible(IDHELP));  // no help flag
    d.type(IDC_PAGE_A_VALUE, L"7").ok();
  });
  EXPECT_EQ(m_sheet.DoModal(), IDOK);
  // Page B has no entry at all, and its text keeps the initial value because no data exchange ran
  // for it.
  EXPECT_EQ(m_events, (Events{"A init", "A set active", "A shown", "A kill active", "A ok"}));
  EXPECT_EQ(m_a.m_value, 7);
  EXPECT_EQ(m_b.m_text, L"unchanged");
}

TEST_F(PropertySheetTest, OKRunsEveryShownPageInOrderAndShowsEachActivation) {
  m_sheet.SetActivePage(1);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    d.type(IDC_PAGE_B_TEXT, L"typed").page(0);
    EXPECT_TRUE(d.exists(IDC_PAGE_A_VALUE));
    d.page(1).ok();
  });
  EXPECT_EQ(m_sheet.DoModal(), IDOK);
  // A switch kills the old page, activates the new one, then hides and shows. OK kills just the
  // active page B and then calls OnOK in sheet order, A before B, although B was opened first. A
  // is initialised on its first visit only.
  EXPECT_EQ(m_events, (Events{"B init", "B set active", "B shown", "B kill active", "A init", "A set active",
                              "B hidden", "A shown", "A kill active", "B set active", "A hidden", "B shown",
                              "B kill active", "A ok", "B ok"}));
  EXPECT_EQ(m_b.m_text, L"typed");
}

TEST_F(PropertySheetTest, APageThatRefusesOKKeepsTheSheetOpenOnIt) {
  m_b.m_veto = true;
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [this](D& d) {
    // Visiting page 1 initialises B, so B takes part in OK although page 0 is active again.
    d.page(1).page(0).ok();
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);  // the sheet went to the refusing page
    m_b.m_veto = false;
    d.ok();
  });
  EXPECT_EQ(m_sheet.DoModal(), IDOK);
  // A has already accepted when B refuses, and it is asked again on the second OK. A page's OnOK
  // must therefore bear being run more than once.
  EXPECT_EQ(m_events, (Events{"A init", "A set active", "A shown",                                  // opened
                              "A kill active", "B init", "B set active", "A hidden", "B shown",   // page 1
                              "B kill active", "A set active", "B hidden", "A shown",             // page 0
                              "A kill active", "A ok", "B ok refused",                            // OK refused
                              "B set active", "A hidden", "B shown",                              // on B
                              "B kill active", "A ok", "B ok"}));                                 // OK again
}

TEST_F(PropertySheetTest, AFailedCheckKeepsThePageAndCancelReachesShownPagesOnly) {
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [this](D& d) {
        // 500 lies outside 0 to 100, so the message box appears, the switch is given up and the
        // focus goes back to the field.
        d.type(IDC_PAGE_A_VALUE, L"500").page(1);
        EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
        EXPECT_TRUE(d.focused(IDC_PAGE_A_VALUE));
        d.cancel();
      })
      .ExpectMessageBox(L"Please enter an integer between 0 and 100.");
  EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(m_events.back(), "A cancel");
  // The switch failed before B was created, so B is neither initialised nor cancelled.
  EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "B init"), 0);
}

TEST_F(PropertySheetTest, HelpAsksForTheActivePagesTopic) {
  // The sheet flag makes the button visible, the page flag enables it while that page is active.
  m_sheet.m_psh.dwFlags |= PSH_HASHELP;
  // The page was added in SetUp, so the sheet has to honour a flag set after AddPage.
  m_b.m_psp.dwFlags |= PSP_HASHELP;
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_TRUE(d.visible(IDHELP));
    EXPECT_FALSE(d.enabled(IDHELP));  // page A has no help
    d.page(1).help();
    d.cancel();
  });
  m_sheet.DoModal();
  // The topic asked for is the template id of the active page.
  EXPECT_EQ(user.HelpRequests(), (std::vector<UINT>{IDD_TEST_PAGE_B}));
}
