// The chromatogram display's option sheets and its peak-purity settings,
// played by a scripted user: what the pages show, what OK takes over and
// what Cancel leaves alone.
#include "charts/CchroDisplay.h"

#include <gtest/gtest.h>

#include "ChroReportTesting.h"
#include "support/ChroRuns.h"
#include "tests/dialogs/ChroOptionPages.h"

namespace {

class CchroDisplayOptions : public ChroOptionPages {
protected:
  TestDisplay display;
};

}  // namespace

TEST_F(CchroDisplayOptions, CancelChangesNothing) {
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) { d.click(IDC_CHRO_STICK).cancel(); });
  EXPECT_EQ(display.Options(), 0);
  EXPECT_EQ(display.GetChroSettings().style, CchroReport::PointToPoint);
}

TEST_F(CchroDisplayOptions, OkTakesEveryPageOver) {
  display.Show(0);
  display.SetLabelling(1, 3, 0, 0, 0, 0, 1, 3.5, 0, 0.0, 0);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_EQ(d.checked(IDC_CHRO_POINT_TO_POINT), 1);
    d.click(IDC_CHRO_STICK);
    d.page(2);
    EXPECT_EQ(d.checked(IDC_CHRO_LABEL_TIME), 1);
    EXPECT_EQ(d.text(IDC_CHRO_LABEL_DECIMALS), CString(L"3"));
    d.click(IDC_CHRO_LABEL_TIME);
    d.page(4);
    EXPECT_EQ(d.checked(IDC_NORM_INTENSITY), 1);
    d.click(IDC_NORM_AUTO);
    d.ok();
  });
  EXPECT_EQ(display.Options(), 1);
  EXPECT_EQ(display.GetChroSettings().style, CchroReport::Stick);
  EXPECT_EQ(display.GetChroSettings().labelRetentionTime, 0);
  EXPECT_EQ(display.GetNormMode(), Ctrace::AutoRange);
}

TEST_F(CchroDisplayOptions, TheLabelSheetShowsOnlyTheLabels) {
  ScriptedUser user;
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
