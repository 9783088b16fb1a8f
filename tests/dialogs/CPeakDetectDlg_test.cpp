/*
 * Exercises the peak detection dialog: its exchange with the parameter record, the switches that
 * enable controls, the limits on numbers, and the defaults kept in the registry. A test fills the
 * record or the registry, scripts the user, and then runs DoModal, during which the script plays.
 * Results are read from the dialog's members or from the defaults key afterwards.
 */
#include "dialogs/CPeakDetectDlg.h"

#include <gtest/gtest.h>

#include "dialogs/PeakDetectionDialogs.h"
#include "module/ModuleMain.h"
#include "platform/registry/CKRegKey.h"
#include "resources/DialogIds.h"
#include "support/RegistrySandbox.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

class PeakDetectDialog : public RegistrySandbox {
protected:
  void SetUp() override {
    // The test framework calls just the most derived SetUp, so the base one has to be called here,
    // and it comes first so that the sandbox is set up before the module attaches.
    RegistrySandbox::SetUp();
    ASSERT_TRUE(ModuleAttach());
  }
  // Opens the key the dialog saves to and loads from, so a test can both inspect saved values and
  // plant its own.
  static CKRegKey DefaultsKey() { return CKRegKey(HKEY_CURRENT_USER, kPeakDetectionDefaultsKey, 0, 0); }

  CPeakDetectDlg m_dlg{nullptr};
};

}  // namespace

TEST_F(PeakDetectDialog, ShowsTheRecordAndTakesTheEditedParametersOnOk) {
  // A reference into the dialog's own record, so the checks after DoModal see what OK stored.
  PeakDetectionInfo& p = m_dlg.m_PeakDetection.m_Info;
  p.m_dPercentOfHighestPeak = 12.5;
  p.m_dMinimumPeakHeightSN = 3.0;
  p.m_dEdgeSN = 0.5;
  p.m_dExpectedWidth = 4.0;
  p.m_bConstrainPeakWidth = 1;
  p.m_dTailingFactor = 1.5;
  ScriptedUser user;
  user.ExpectDialog(IDD_PEAK_DETECT, [](D& d) {
    EXPECT_EQ(d.text(IDC_PEAK_PERCENT), CString(L"12.5"));
    EXPECT_EQ(d.text(IDC_PEAK_MIN_HEIGHT), CString(L"3.0"));
    EXPECT_EQ(d.text(IDC_PEAK_EDGE_THRESHOLD), CString(L"0.5"));
    EXPECT_EQ(d.text(IDC_PEAK_WIDTH), CString(L"4.0"));
    // The test sets no height, so 5.0 is the value the record starts with.
    EXPECT_EQ(d.text(IDC_PEAK_HEIGHT), CString(L"5.0"));
    EXPECT_EQ(d.text(IDC_PEAK_TAILING), CString(L"1.5"));
    EXPECT_EQ(d.checked(IDC_PEAK_CONSTRAIN), 1);
    EXPECT_EQ(d.toolTip(IDC_PEAK_APPLY_ALL), CString(L"Apply settings to all plots"));
    // 9.0 is the upper limit for tailing and is accepted, so the limits are inclusive.
    d.type(IDC_PEAK_PERCENT, L"20").type(IDC_PEAK_MIN_HEIGHT, L"999").type(IDC_PEAK_TAILING, L"9.0");
    // Valley detection is clicked before the width is typed because it enables the width edit.
    d.click(IDC_PEAK_VALLEY).type(IDC_PEAK_WIDTH, L"7.5").click(IDC_PEAK_APPLY_ALL);
    d.ok();
  });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(p.m_dPercentOfHighestPeak, 20.0);
  EXPECT_DOUBLE_EQ(p.m_dMinimumPeakHeightSN, 999.0);
  EXPECT_DOUBLE_EQ(p.m_dTailingFactor, 9.0);
  EXPECT_DOUBLE_EQ(p.m_dExpectedWidth, 7.5);
  EXPECT_EQ(p.m_bValleyDetection, 1);
  EXPECT_EQ(m_dlg.m_bApplyToAll, 1);
}

TEST_F(PeakDetectDialog, ValleyDetectionAndConstrainedWidthEnableTheirControls) {
  ScriptedUser user;
  user.ExpectDialog(IDD_PEAK_DETECT, [](D& d) {
    const int constrained[] = {IDC_PEAK_HEIGHT_LABEL, IDC_PEAK_HEIGHT, IDC_PEAK_TAILING_LABEL, IDC_PEAK_TAILING};
    EXPECT_FALSE(d.enabled(IDC_PEAK_WIDTH_LABEL));
    EXPECT_FALSE(d.enabled(IDC_PEAK_WIDTH));
    for (int id : constrained) EXPECT_FALSE(d.enabled(id)) << id;
    d.click(IDC_PEAK_VALLEY);
    EXPECT_TRUE(d.enabled(IDC_PEAK_WIDTH_LABEL));
    EXPECT_TRUE(d.enabled(IDC_PEAK_WIDTH));
    // The two switches work independently: valley detection frees the width controls and leaves
    // the height and tailing ones disabled.
    for (int id : constrained) EXPECT_FALSE(d.enabled(id)) << id;
    d.click(IDC_PEAK_CONSTRAIN);
    for (int id : constrained) EXPECT_TRUE(d.enabled(id)) << id;
    // Switching both off again must disable what they had enabled, not just leave it as it was.
    d.click(IDC_PEAK_VALLEY).click(IDC_PEAK_CONSTRAIN);
    EXPECT_FALSE(d.enabled(IDC_PEAK_WIDTH));
    for (int id : constrained) EXPECT_FALSE(d.enabled(id)) << id;
    d.ok();
  });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  EXPECT_EQ(m_dlg.m_PeakDetection.m_Info.m_bValleyDetection, 0);
  EXPECT_EQ(m_dlg.m_bApplyToAll, 0);
}

TEST_F(PeakDetectDialog, ANumberOutsideItsLimitsKeepsTheDialogOpen) {
  // Enables the tailing edit from the start, so the script can type into it.
  m_dlg.m_PeakDetection.m_Info.m_bConstrainPeakWidth = 1;
  ScriptedUser user;
  user.ExpectDialog(IDD_PEAK_DETECT, [](D& d) {
    // 9.5 is above 9.0 and 0.4 below 0.5. Each OK raises one message box and leaves the dialog
    // open.
    d.type(IDC_PEAK_TAILING, L"9.5");
    d.ok();
    EXPECT_FALSE(d.ended());
    d.type(IDC_PEAK_TAILING, L"0.4");
    d.ok();
    EXPECT_FALSE(d.ended());
    d.cancel();
  });
  // Both boxes must be scripted before DoModal, since they appear while the dialog runs.
  user.ExpectMessageBox(L"Enter a number from 0.5 to 9.0.").ExpectMessageBox(L"Enter a number from 0.5 to 9.0.");
  EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
  // Neither refused number reached the record, which still holds its initial 1.0.
  EXPECT_DOUBLE_EQ(m_dlg.m_PeakDetection.m_Info.m_dTailingFactor, 1.0);
}

TEST_F(PeakDetectDialog, SavedDefaultsComeBackInTheNextDialog) {
  ScriptedUser user;
  user.ExpectDialog(IDD_PEAK_DETECT, [](D& d) {
    d.type(IDC_PEAK_PERCENT, L"33.3").click(IDC_PEAK_CONSTRAIN).type(IDC_PEAK_HEIGHT, L"40");
    // Saving takes the values as typed, without OK, so they outlive the cancel that follows.
    d.click(IDC_PEAK_SAVE_DEFAULT);
    EXPECT_FALSE(d.ended()) << "saving does not close the dialog";
    d.cancel();
  });
  EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
  double saved = 0.0;
  EXPECT_TRUE(DefaultsKey().ReadDouble(L"Percent Of Highest Peak", saved));
  EXPECT_DOUBLE_EQ(saved, 33.3);

  CPeakDetectDlg next(nullptr);
  user.ExpectDialog(IDD_PEAK_DETECT, [](D& d) {
    // A new dialog starts from the factory value 10.0; the saved 33.3 appears only once the load
    // button is clicked.
    EXPECT_EQ(d.text(IDC_PEAK_PERCENT), CString(L"10.0"));
    d.click(IDC_PEAK_LOAD_DEFAULT);
    EXPECT_EQ(d.text(IDC_PEAK_PERCENT), CString(L"33.3"));
    EXPECT_EQ(d.text(IDC_PEAK_HEIGHT), CString(L"40.0"));
    EXPECT_EQ(d.checked(IDC_PEAK_CONSTRAIN), 1);
    EXPECT_TRUE(d.enabled(IDC_PEAK_HEIGHT)) << "the loaded flag enables its controls";
    d.ok();
  });
  ASSERT_EQ(next.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(next.m_PeakDetection.m_Info.m_dConstrainPeakHeight, 40.0);
}

TEST_F(PeakDetectDialog, LoadingReplacesEveryShownValueWithTheInjectedDefaults) {
  {
    // The values differ from the ones a new dialog shows, so a field that loading skipped would be
    // noticed. The inner block ends the key's life before the dialog runs.
    CKRegKey key = DefaultsKey();
    key.WriteDouble(L"Percent Of Highest Peak", 1.5);
    key.WriteDouble(L"Minimum Peak Height SN", 4.0);
    key.WriteDouble(L"Edge SN", 2.5);
    key.WriteDouble(L"Expected Width", 12.0);
    key.WriteDWORD(L"Valley Detection", 1);
    key.WriteDWORD(L"Constrain Peak Width", 1);
    key.WriteDouble(L"Constrain Peak Height", 25.0);
    key.WriteDouble(L"Tailing Factor", 50.0);  // outside the limits: the factory value
  }
  PeakDetectionInfo& p = m_dlg.m_PeakDetection.m_Info;
  // Differs from both the stored 50.0 and the factory 1.0, so a displayed 1.0 proves that loading
  // replaced the value rather than kept it.
  p.m_dTailingFactor = 3.0;
  ScriptedUser user;
  user.ExpectDialog(IDD_PEAK_DETECT, [](D& d) {
    d.click(IDC_PEAK_LOAD_DEFAULT);
    EXPECT_EQ(d.text(IDC_PEAK_PERCENT), CString(L"1.5"));
    EXPECT_EQ(d.text(IDC_PEAK_MIN_HEIGHT), CString(L"4.0"));
    EXPECT_EQ(d.text(IDC_PEAK_EDGE_THRESHOLD), CString(L"2.5"));
    EXPECT_EQ(d.text(IDC_PEAK_WIDTH), CString(L"12.0"));
    EXPECT_EQ(d.checked(IDC_PEAK_VALLEY), 1);
    EXPECT_TRUE(d.enabled(IDC_PEAK_WIDTH));
    EXPECT_EQ(d.text(IDC_PEAK_HEIGHT), CString(L"25.0"));
    EXPECT_EQ(d.text(IDC_PEAK_TAILING), CString(L"1.0"));
    d.cancel();
  });
  EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
}

TEST_F(PeakDetectDialog, AdvancedEditsTheOptionsWithoutTouchingTheShownValues) {
  m_dlg.m_Options.m_Options.m_nMaxPeakCount = 16;
  ScriptedUser user;
  user.ExpectDialog(IDD_PEAK_DETECT, [](D& d) {
        d.type(IDC_PEAK_PERCENT, L"50");
        d.click(IDC_PEAK_ADVANCED);
        // The text is still "50" and not "50.0", so the advanced dialog caused no redisplay of the
        // edits.
        EXPECT_EQ(d.text(IDC_PEAK_PERCENT), CString(L"50")) << "the typed value stays";
        d.ok();
      })
      .ExpectDialog(IDD_CHROM_ADVANCED, [](D& d) {
        EXPECT_EQ(d.text(IDC_ADV_MAX_PEAKS), CString(L"16"));
        d.type(IDC_ADV_MAX_PEAKS, L"40").type(IDC_ADV_BASELINE_POINTS, L"9");
        d.ok();
      });
  ASSERT_EQ(m_dlg.DoModal(), IDOK);
  // The advanced dialog's values land in two places: the peak count in the options, the baseline
  // points in the detection record.
  EXPECT_EQ(m_dlg.m_Options.m_Options.m_nMaxPeakCount, 40);
  EXPECT_EQ(m_dlg.m_PeakDetection.m_Info.m_nBaselinePoints, 9);
  EXPECT_DOUBLE_EQ(m_dlg.m_PeakDetection.m_Info.m_dPercentOfHighestPeak, 50.0);
}

TEST_F(PeakDetectDialog, NothingIsSavedWhileAValueIsRefused) {
  ScriptedUser user;
  user.ExpectDialog(IDD_PEAK_DETECT, [](D& d) {
    // 101 is above the limit of 100, so the save stops at the message box and the later read finds
    // no value.
    d.type(IDC_PEAK_PERCENT, L"101").click(IDC_PEAK_SAVE_DEFAULT);
    d.cancel();
  });
  user.ExpectMessageBox(L"Enter a number from 0.0 to 100.0.");
  EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
  double saved = 0.0;
  EXPECT_FALSE(DefaultsKey().ReadDouble(L"Percent Of Highest Peak", saved));
}
