// The chromatogram display's option sheets and its peak-purity settings,
// played by a scripted user: what the pages show, what OK takes over and
// what Cancel leaves alone.
#include "charts/CchroDisplay.h"

#include <gtest/gtest.h>

#include "ChroReportTesting.h"
#include "support/ChroRuns.h"
#include "support/RawFixture.h"
#include "data/CRawFileManager.h"
#include "platform/rawfile/CRawfile.h"
#include "tests/dialogs/ChroOptionPages.h"

namespace {

class CchroDisplayOptions : public ChroOptionPages {
protected:
  // GoogleTest builds a new fixture object for each test, so every test starts from a fresh
  // display and no setting leaks into the next one.
  TestDisplay display;
};

}  // namespace

// Changes the plot style on the page before cancelling, so the test fails if a page writes to the
// display before OK.
TEST_F(CchroDisplayOptions, CancelChangesNothing) {
  ScriptedUser user;
  // The script has to be registered before Options() is called, because the dialog is opened and
  // answered inside that call.
  user.ExpectCaption(L"Display Options", [](D& d) { d.click(IDC_CHRO_STICK).cancel(); });
  EXPECT_EQ(display.Options(), 0);
  EXPECT_EQ(display.GetChroSettings().style, CchroReport::PointToPoint);
}

TEST_F(CchroDisplayOptions, OkTakesEveryPageOver) {
  display.Show(0);
  // Gives the label page something to show: the 1 and the 3 come back on page 2 as the ticked time
  // box and the text "3".
  display.SetLabelling(1, 3, 0, 0, 0, 0, 1, 3.5, 0, 0.0, 0);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_EQ(d.checked(IDC_CHRO_POINT_TO_POINT), 1);
    d.click(IDC_CHRO_STICK);
    d.page(2);
    EXPECT_EQ(d.checked(IDC_CHRO_LABEL_TIME), 1);
    EXPECT_EQ(d.text(IDC_CHRO_LABEL_DECIMALS), CString(L"3"));
    // The box was ticked, so this click clears it, and labelRetentionTime is expected to go from 1
    // to 0.
    d.click(IDC_CHRO_LABEL_TIME);
    d.page(4);
    EXPECT_EQ(d.checked(IDC_NORM_INTENSITY), 1);
    d.click(IDC_NORM_AUTO);
    d.ok();
  });
  // Options() tells the two ways out apart: 1 after OK, 0 after Cancel.
  EXPECT_EQ(display.Options(), 1);
  EXPECT_EQ(display.GetChroSettings().style, CchroReport::Stick);
  EXPECT_EQ(display.GetChroSettings().labelRetentionTime, 0);
  EXPECT_EQ(display.GetNormMode(), Ctrace::AutoRange);
}

TEST_F(CchroDisplayOptions, TheLabelSheetShowsOnlyTheLabels) {
  ScriptedUser user;
  // This sheet has the same caption as the full one, but its label controls are reached without a
  // page() call.
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_EQ(d.checked(IDC_CHRO_LABEL_AREA), 0);
    d.click(IDC_CHRO_LABEL_AREA).ok();
  });
  EXPECT_EQ(display.LabelOptions(), 1);
  EXPECT_EQ(display.GetChroSettings().labelArea, 1);
}

TEST_F(CchroDisplayOptions, PuritySettingsForEveryTrace) {
  display.Show(0);
  display.Show(4);
  display.SetHighLight(0);
  {
    ScriptedUser user;
    user.ExpectDialog(IDD_PEAK_PURITY, [](D& d) { d.cancel(); });
    // The result is 0 after Cancel and also after the OK below, so only the purity state of the
    // slots shows which of them took effect.
    EXPECT_EQ(display.ActionsPeakPuritySettings(), 0);
  }
  for (int k = 0; k < 8; ++k) EXPECT_EQ(display.IsPurityEnabled(k), 0);
  {
    ScriptedUser user;
    user.ExpectDialog(IDD_PEAK_PURITY, [](D& d) {
      EXPECT_EQ(d.text(IDC_PURITY_COVERAGE), CString(L"95"));
      d.click(IDC_PURITY_ENABLE).click(IDC_PURITY_APPLY_ALL).type(IDC_PURITY_COVERAGE, L"80").ok();
    });
    EXPECT_EQ(display.ActionsPeakPuritySettings(), 0);  // no wavelength trace to check
  }
  // Only slots 0 and 4 are shown, yet apply-all has to reach all eight, including the hidden ones.
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(display.IsPurityEnabled(k), 1);
    EXPECT_EQ(display[k]->GetPeakPurityInfo().m_bEnabled, 1);
    EXPECT_EQ(display[k]->GetPeakPurityInfo().m_dPeakCoverage, 80.0);
  }
  ScriptedUser again;
  again.ExpectDialog(IDD_PEAK_PURITY, [](D& d) {
    EXPECT_EQ(d.checked(IDC_PURITY_APPLY_ALL), 1);  // remembered
    d.cancel();
  });
  display.ActionsPeakPuritySettings();
}

TEST_F(CchroDisplayOptions, EachTracesAxisNameStaysItsOwnThroughTheAxisPage) {
  // An MS trace and a PDA trace below it, absolute and named from their
  // detectors: the MS trace owns the upper y-axis slot (1).
  rawfixture::TempDir dir;
  const std::wstring path = dir.File(L"run.rawdb");
  ASSERT_TRUE(rawfixture::WriteStandardRun(path));
  CRawFileManager files;
  CRawfile* file = files.Open(path.c_str());
  ASSERT_NE(file, nullptr);
  const VirtualDeviceType devices[2] = {MS_DEVICE, PDA_DEVICE};
  const ChroTraceTypes types[2] = {TRACE_TIC, TRACE_TOTAL_SCAN};
  for (int i = 0; i < 2; ++i) {
    display.Show(i);
    CDataObj object(file, devices[i], types[i], 1);
    display.SetTheDataObjToPlot(object, i);
    display[i]->SetTraceType(types[i]);
    // This call and the next take plot numbers, which run opposite to the trace slots. The loop
    // covers both 0 and 1, so the order makes no difference here.
    display.SetPercentYScale(i, 0);
    display.NameFromDetectorType(i, 1);
  }
  display.SetGlobalYAxisLabel(0);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    d.page(3);
    // The page counts plots from 1 at the top, while the display counts from 0 at the bottom: with
    // two plots, page number 1 is slot 1 and page number 2 is slot 0.
    EXPECT_EQ(d.text(IDC_CHRO_AXIS_PLOT), CString(L"1")) << "the top plot, the MS trace";
    d.click(IDC_CHRO_AXIS_CUSTOM);
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"Counts"));
    // A spin of -1 moves down the page, which raises the shown plot number from 1 to 2. The choice
    // made for the first plot must survive this move.
    d.spin(IDC_CHRO_AXIS_PLOT_SPIN, -1);
    EXPECT_EQ(d.text(IDC_CHRO_AXIS_PLOT), CString(L"2"));
    d.click(IDC_CHRO_AXIS_CUSTOM);
    EXPECT_EQ(d.text(IDC_AXIS_Y_NAME), CString(L"mAU"));
    d.ok();
  });
  EXPECT_EQ(display.Options(), 1);
  // Choosing a custom name switches off naming from the detector, which the loop above had turned
  // on.
  EXPECT_EQ(display.NameFromDetectorType(1), 0);
  EXPECT_EQ(display.GetYAxisName(1), CString(L"Counts")) << "the MS trace's slot";
  EXPECT_EQ(display.GetYAxisName(0), CString(L"mAU")) << "the PDA trace's slot";
}
