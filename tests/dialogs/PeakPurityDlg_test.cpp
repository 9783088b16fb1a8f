/*
 * Exercises the peak purity dialog by running it modally against a scripted user. Apart from the
 * check of the defaults, each test fills the dialog's public members through Fill, queues its
 * expectations on a ScriptedUser, and then calls DoModal. The script therefore has to be queued
 * first, since its body runs while DoModal is in progress. What the script sees proves how members
 * reach the controls, and the members read afterwards prove what OK or Cancel left in them.
 */
#include "dialogs/PeakPurityDlg.h"

#include <gtest/gtest.h>

#include "resources/DialogIds.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;

// A dialog filled as the chromatogram display fills it for a PDA trace.
void Fill(PeakPurityDlg& dlg, int enable, int limit) {
  dlg.m_nPercentOfPeak = 95;
  dlg.m_dScanThreshold = 2.5;
  dlg.m_bEnable = enable;
  dlg.m_bLimitScanWavelength = limit;
  dlg.m_WavelengthRange.m_Limits = VX_Pair<double>(190.0, 800.0);
  dlg.m_WavelengthRange.m_Ranges.Add(VX_Pair<double>(220.0, 400.0));
}

// These follow the enable box alone. The wavelength field and its label are left out because they
// also need the limit box on, so the tests check them separately.
const int kEnabledByEnable[] = {IDC_PURITY_THRESHOLD_LABEL, IDC_PURITY_THRESHOLD, IDC_PURITY_COVERAGE_LABEL,
                                IDC_PURITY_COVERAGE, IDC_PURITY_LIMIT, IDC_PURITY_APPLY_ALL};

}  // namespace

TEST(PeakPurityDialog, StartsFromItsDefaults) {
  PeakPurityDlg dlg(nullptr);
  EXPECT_EQ(dlg.GetTemplateId(), 4913u);
  EXPECT_EQ(dlg.m_nPercentOfPeak, 0);
  EXPECT_EQ(dlg.m_dScanThreshold, 0.0);
  EXPECT_EQ(dlg.m_bApplyToAllTraces + dlg.m_bEnable + dlg.m_bLimitScanWavelength, 0);
  EXPECT_EQ(dlg.m_WavelengthRange.m_Limits.first, 0.0);
  EXPECT_EQ(dlg.m_WavelengthRange.m_Limits.second, 1000.0);
  EXPECT_EQ(dlg.m_WavelengthRange.m_Ranges.GetSize(), 0);
}

TEST(PeakPurityDialog, ShowsTheFieldsAndOkTakesTheEditedValues) {
  PeakPurityDlg dlg(nullptr);
  Fill(dlg, 1, 1);
  ScriptedUser user;
  user.ExpectCaption(L"Peak Purity Settings", [](D& d) {
    EXPECT_EQ(d.text(IDC_PURITY_COVERAGE), CString(L"95"));
    EXPECT_EQ(d.text(IDC_PURITY_THRESHOLD), CString(L"2.5"));
    EXPECT_EQ(d.text(IDC_PURITY_WAVELENGTHS), CString(L"220.00-400.00"));
    EXPECT_EQ(d.checked(IDC_PURITY_ENABLE), 1);
    EXPECT_EQ(d.checked(IDC_PURITY_LIMIT), 1);
    EXPECT_EQ(d.toolTip(IDC_PURITY_WAVELENGTHS), CString(L"The wavelength range over which to calculate peak purity"));
    EXPECT_EQ(d.toolTip(IDC_PURITY_COVERAGE),
              CString(L"Only compute peak purity for this percentage of the detected peak"));
    // Both values are the upper ends of the ranges named in the warnings of the refusal test, so
    // this shows that the bounds themselves are accepted.
    d.type(IDC_PURITY_COVERAGE, L"100").type(IDC_PURITY_THRESHOLD, L"100000");
    d.type(IDC_PURITY_WAVELENGTHS, L"250-300").click(IDC_PURITY_APPLY_ALL);
    d.ok();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nPercentOfPeak, 100);
  EXPECT_EQ(dlg.m_dScanThreshold, 100000.0);
  EXPECT_EQ(dlg.m_bApplyToAllTraces, 1);
  // The typed range replaces the 220 to 400 one from Fill instead of joining it. The assertion
  // also stops the test before an empty array could be indexed.
  ASSERT_EQ(dlg.m_WavelengthRange.m_Ranges.GetSize(), 1);
  EXPECT_EQ(dlg.m_WavelengthRange.m_Ranges[0].first, 250.0);
  EXPECT_EQ(dlg.m_WavelengthRange.m_Ranges[0].second, 300.0);
  EXPECT_EQ(dlg.m_WavelengthRange.m_Limits.second, 800.0) << "the limits stay the caller's";
}

TEST(PeakPurityDialog, EnableAndLimitGovernTheControls) {
  PeakPurityDlg dlg(nullptr);
  // Enable is off but limit is on, so a single click on the enable box must bring back the
  // wavelength controls too.
  Fill(dlg, 0, 1);
  ScriptedUser user;
  user.ExpectDialog(IDD_PEAK_PURITY, [](D& d) {
    for (int id : kEnabledByEnable) EXPECT_FALSE(d.enabled(id)) << id;
    EXPECT_FALSE(d.enabled(IDC_PURITY_WAVELENGTHS));
    EXPECT_FALSE(d.enabled(IDC_PURITY_WAVELENGTHS_LABEL));
    EXPECT_TRUE(d.enabled(IDC_PURITY_ENABLE));
    EXPECT_TRUE(d.enabled(IDOK));
    d.click(IDC_PURITY_ENABLE);
    for (int id : kEnabledByEnable) EXPECT_TRUE(d.enabled(id)) << id;
    EXPECT_TRUE(d.enabled(IDC_PURITY_WAVELENGTHS)) << "the limit box was on";
    d.click(IDC_PURITY_LIMIT);
    EXPECT_FALSE(d.enabled(IDC_PURITY_WAVELENGTHS));
    EXPECT_FALSE(d.enabled(IDC_PURITY_WAVELENGTHS_LABEL));
    EXPECT_EQ(d.text(IDC_PURITY_WAVELENGTHS), CString(L"220.00-400.00")) << "disabled, not cleared";
    // Turning the limit on again is what makes the flag read 1 after OK.
    d.click(IDC_PURITY_LIMIT);
    EXPECT_TRUE(d.enabled(IDC_PURITY_WAVELENGTHS));
    d.ok();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_bEnable, 1);
  EXPECT_EQ(dlg.m_bLimitScanWavelength, 1);
  EXPECT_EQ(dlg.m_WavelengthRange.m_Ranges[0].first, 220.0);
}

TEST(PeakPurityDialog, RefusesCoverageOutsideOneToAHundredAndWavelengthsOutsideTheLimits) {
  struct Case {
    int id;
    const wchar_t* bad;
    const wchar_t* warning;
  };
  // In the last case only the lower end, 100, breaks the limits of 190 to 800 set by Fill; 300
  // lies inside them.
  const Case cases[] = {
      {IDC_PURITY_COVERAGE, L"0", L"Enter a whole number from 1 to 100."},
      {IDC_PURITY_COVERAGE, L"101", L"Enter a whole number from 1 to 100."},
      {IDC_PURITY_THRESHOLD, L"-1", L"Enter a number from 0.0 to 100000.0."},
      {IDC_PURITY_WAVELENGTHS, L"100-300", L"Enter values from 190.00 to 800.00."},
  };
  for (const Case& c : cases) {
    PeakPurityDlg dlg(nullptr);
    Fill(dlg, 1, 1);
    ScriptedUser user;
    // The dialog is expected before the message box because the box comes up from within the
    // script, at ok(). Capturing the case by reference works since DoModal runs the script within
    // the same loop pass.
    user.ExpectDialog(IDD_PEAK_PURITY, [&](D& d) {
          d.type(c.id, c.bad).ok();
          EXPECT_FALSE(d.ended()) << "the dialog stays open";
          // A refused OK leaves the modal loop running, so the script must cancel for DoModal to
          // return.
          d.cancel();
        })
        .ExpectMessageBox(c.warning);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // For the two coverage cases this shows that the refused 0 or 101 never reached the member.
    EXPECT_EQ(dlg.m_nPercentOfPeak, 95);
  }
}
