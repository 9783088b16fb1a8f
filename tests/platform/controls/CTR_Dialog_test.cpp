/*
 * Drives the edit controls through a real modal dialog: a scripted user types, spins and presses
 * buttons while DoModal runs, and the test then reads the dialog's members. CEditsDlg binds each
 * control to one member in DoDataExchange and sets its limits and format in OnInitDialog. Values
 * reach the members through the data exchange on OK, or through SpinAdjust when an arrow is
 * pressed. The last test uses one of the program's own dialogs for the tool tips.
 */
#include "platform/controls/CTR_Dialog.h"

#include <gtest/gtest.h>

#include "platform/controls/CTR_DoubleEditCtrl.h"
#include "platform/controls/CTR_DoubleRangeEditCtrl.h"
#include "platform/controls/CTR_IntEditCtrl.h"
#include "platform/controls/CTR_ScanFilterComboBoxCtrl.h"
#include "platform/controls/CTR_StringEditCtrl.h"
#include "platform/controls/ControlExchange.h"
#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"
#include "support/TestDialogIds.h"

namespace {

// One edit control of each kind, initialised as the option dialogs do.
class CEditsDlg : public CTR_Dialog {
public:
  CEditsDlg() : CTR_Dialog(IDD_TEST_EDITS) {
    m_mass.m_Limits = VX_Pair<double>(50.0, 2000.0);
    m_mass.m_Ranges.Add(VX_Pair<double>(100.0, 200.0));
    m_ranges.m_Ranges.Add(VX_Pair<double>(-10.0, 10.0));
    m_filters.Add(L"full ms");
    m_filters.Add(L"+ c full ms2 400.00");
    m_filter.ParseFilterStructString(L"full ms", -1);
  }

  VX_RngStruct<double> m_mass;
  VX_RngStruct<double> m_ranges;
  int m_points = 5;
  double m_tolerance = 0.123456;
  CString m_label = L"label";
  CStringArray m_filters;
  // The second number is the mass precision, here two decimals. A parse that passes -1, as the
  // constructor does, keeps it.
  CTR_FilterStruct m_filter{9, 2, 2};

  CTR_DoubleRangeEditCtrl m_massEdit;
  CTR_DoubleRangeEditCtrl m_rangesEdit;
  CTR_IntEditCtrl m_pointsEdit;
  CTR_DoubleEditCtrl m_toleranceEdit;
  CTR_StringEditCtrl m_labelEdit;
  CTR_ScanFilterComboBoxCtrl m_filterBox;

protected:
  // The base class goes first, as MFC expects before controls are used. Initialize then gives each
  // control the limits and format that later exchanges check against.
  BOOL OnInitDialog() override {
    CTR_Dialog::OnInitDialog();
    // The 2 is the number of decimals shown and the 1 after it the most ranges accepted. The edit
    // below takes 3 decimals and up to 50 ranges.
    m_massEdit.Initialize(m_mass, m_mass.m_Limits.first, m_mass.m_Limits.second, 19, 2, 1, 1, 0, 1, 1, 1, 0, 0);
    m_rangesEdit.Initialize(m_ranges, -200.0, 200.0, 15, 3, 50, 1, 0, 0, 1, 1, 0, 0);
    m_pointsEdit.Initialize(m_points, 3, 15, 2, 1, 0, 0);
    m_toleranceEdit.Initialize(m_tolerance, 0.1, 50000.0, 8, 1, 0, 0);
    m_labelEdit.Initialize(m_label, 10, 0, 0);
    m_filterBox.Initialize(m_filters, 50, 2, 0, 0);
    UpdateData(FALSE);  // shows the filter in the box now that it offers the texts
    return TRUE;
  }

  // MFC calls this in both directions: UpdateData(FALSE) fills the controls from the members, and
  // OK reads the controls back. A control that refuses its text stops the exchange, which keeps
  // the dialog open.
  void DoDataExchange(CDataExchange* pDX) override {
    CTR_Dialog::DoDataExchange(pDX);
    m_massEdit.DataExchange(pDX, IDC_TEST_MASS, &m_mass);
    m_rangesEdit.DataExchange(pDX, IDC_TEST_RANGES, &m_ranges);
    m_pointsEdit.DataExchange(pDX, IDC_TEST_POINTS, &m_points);
    m_toleranceEdit.DataExchange(pDX, IDC_TEST_TOLERANCE, &m_tolerance);
    m_labelEdit.DataExchange(pDX, IDC_TEST_LABEL, &m_label);
    m_filterBox.DataExchange(pDX, IDC_TEST_SCAN_FILTER, &m_filter);
  }

  void OnDeltaPoints(NMHDR* header, LRESULT* result) {
    // The direction comes from the notification and the step size from the second argument; the
    // result stays within 3 to 15.
    m_pointsEdit.SpinAdjust(header, 1, &m_points);
    *result = 1;  // the edit moved; the spin itself stays
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEditsDlg, CTR_Dialog)
  ON_NOTIFY(UDN_DELTAPOS, IDC_TEST_POINTS_SPIN, &CEditsDlg::OnDeltaPoints)
END_MESSAGE_MAP()

class ControlLibraryTest : public ::testing::Test {
protected:
  // The dialogs are created from templates by id, so the templates have to be loaded before a test
  // opens one.
  void SetUp() override { LoadTestDialogTemplates(); }
};

using D = ScriptedUser::Dialog;

// Goes through CFilter to get a text with two decimals, so that filters can be compared as
// readable strings.
CString FilterText(const CTR_FilterStruct& filter) {
  CFilter f;
  filter.ToCFilter(&f);
  return f.GetFilterString(2, -1, 2);
}

}  // namespace

TEST_F(ControlLibraryTest, EditsShowTheirValuesAndReadThemBack) {
  CEditsDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_EDITS, [](D& d) {
    EXPECT_EQ(d.text(IDC_TEST_MASS), L"100.00-200.00");
    EXPECT_EQ(d.text(IDC_TEST_RANGES), L"-10.000-10.000");
    EXPECT_EQ(d.text(IDC_TEST_POINTS), L"5");
    EXPECT_EQ(d.text(IDC_TEST_TOLERANCE), L"0.1");
    EXPECT_EQ(d.text(IDC_TEST_LABEL), L"label");
    EXPECT_EQ(d.comboItems(IDC_TEST_SCAN_FILTER), (std::vector<CString>{L"full ms", L"+ c full ms2 400.00"}));
    // Entry 0 is selected because the constructor parsed the same text, \"full ms\", into the
    // filter.
    EXPECT_EQ(d.comboSelection(IDC_TEST_SCAN_FILTER), 0);
    d.type(IDC_TEST_MASS, L"*-500").type(IDC_TEST_RANGES, L"1-2, 3-4").type(IDC_TEST_LABEL, L"one\ntwo words");
    d.select(IDC_TEST_SCAN_FILTER, 1).ok();
  });
  // The script above runs inside this call. The members are checked after it returns, when OK has
  // moved the typed values into them.
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(dlg.m_mass.m_Ranges.GetSize(), 1);
  EXPECT_EQ(dlg.m_mass.m_Ranges[0], VX_Pair<double>(50.0, 500.0, 1, 0));  // open low end
  EXPECT_EQ(dlg.m_mass.m_Limits, VX_Pair<double>(50.0, 2000.0));        // limits left alone
  ASSERT_EQ(dlg.m_ranges.m_Ranges.GetSize(), 2);
  EXPECT_EQ(dlg.m_ranges.m_Ranges[1], VX_Pair<double>(3.0, 4.0));
  EXPECT_DOUBLE_EQ(dlg.m_tolerance, 0.123456);  // the shown text was not changed
  // The line break counts as two characters: 3 for \"one\", 2 for CR LF and 5 for \"two w\" make
  // 10.
  EXPECT_EQ(dlg.m_label, L"one\r\ntwo w");      // CR LF, at most 10 characters
  EXPECT_EQ(FilterText(dlg.m_filter), L"+ c full ms2 400.00");
}

// Each failing OK reports one fault and leaves the dialog open, so the script corrects one field
// and breaks the next. Four failing presses match the four expected messages, and the fifth press
// closes the dialog.
TEST_F(ControlLibraryTest, InvalidTextsWarnAndKeepTheDialogOpen) {
  CEditsDlg dlg;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_EDITS, [](D& d) {
        d.type(IDC_TEST_POINTS, L"16").ok();
        EXPECT_FALSE(d.ended());
        EXPECT_TRUE(d.focused(IDC_TEST_POINTS));
        d.type(IDC_TEST_POINTS, L"7").type(IDC_TEST_MASS, L"100-200, 300-400").ok();
        // With one decimal the slack at a limit is 0.05. So 0.04 is refused against the minimum
        // 0.1, while 0.06, typed next, is taken and stored as 0.1.
        d.type(IDC_TEST_MASS, L"300").type(IDC_TEST_TOLERANCE, L"0.04").ok();
        d.type(IDC_TEST_TOLERANCE, L"0.06").typeCombo(IDC_TEST_SCAN_FILTER, L"bogus").ok();
        EXPECT_FALSE(d.as<CEditsDlg>().m_filterBox.Validate(kCheckQuietly));  // no box when quiet
        d.typeCombo(IDC_TEST_SCAN_FILTER, L"ms2").ok();
      })
      .ExpectMessageBox(L"Enter a whole number from 3 to 15.")
      .ExpectMessageBox(L"Enter at most 1 range.")
      .ExpectMessageBox(L"Enter a number from 0.1 to 50000.0.")
      .ExpectMessageBox(L"\"bogus\" is not a scan filter.");
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_points, 7);
  // A single number is read as a range whose two ends are equal.
  EXPECT_EQ(dlg.m_mass.m_Ranges[0], VX_Pair<double>(300.0, 300.0));
  EXPECT_DOUBLE_EQ(dlg.m_tolerance, 0.1);  // within half a unit of the limit: the limit
  EXPECT_EQ(FilterText(dlg.m_filter), L"ms2");
}

TEST_F(ControlLibraryTest, SpinAdjustStepsTheEditWithinItsLimits) {
  CEditsDlg dlg;
  // Starting one below the maximum lets the first step reach 15 and leaves the second nowhere to
  // go.
  dlg.m_points = 14;
  ScriptedUser user;
  user.ExpectDialog(IDD_TEST_EDITS, [](D& d) {
    d.spin(IDC_TEST_POINTS_SPIN, 1);
    EXPECT_EQ(d.text(IDC_TEST_POINTS), L"15");
    d.spin(IDC_TEST_POINTS_SPIN, 1);
    EXPECT_EQ(d.text(IDC_TEST_POINTS), L"15");
    d.spin(IDC_TEST_POINTS_SPIN, -1);
    EXPECT_EQ(d.text(IDC_TEST_POINTS), L"14");
    EXPECT_EQ(d.spinPos(IDC_TEST_POINTS_SPIN), 0);  // the answer 1 kept the spin itself still
    d.cancel();
  });
  dlg.DoModal();
  EXPECT_EQ(dlg.m_points, 14);
}

TEST_F(ControlLibraryTest, ToolTipsAreTheStringsWithTheControlIds) {
  CTR_Dialog dlg(IDD_ADD_TEXT);
  ScriptedUser user;
  user.ExpectCaption(L"Add Text", [](D& d) {
    EXPECT_EQ(d.toolTip(IDC_ANNOT_BOXED), L"Place box around text");
    EXPECT_EQ(d.toolTip(IDC_ANNOT_X_RIGHT), L"Point selected on graph will be to the right of the text");
    // IDOK has the value 1, and a control whose id has no string gets an empty tip rather than an
    // error.
    EXPECT_EQ(d.toolTip(IDOK), L"");  // no string 1
    d.cancel();
  });
  dlg.DoModal();
}
