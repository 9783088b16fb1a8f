// The mass-list display's "Display Options" sheet and "Spectrum List
// Ranges" dialog, played by a scripted user: what OK writes back, what
// Cancel leaves alone, and which changes ask for new data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lists/CmassListDisplay.h"
#include "module/ModuleMain.h"
#include "platform/rawfile/CRawfile.h"
#include "resources/DialogIds.h"
#include "support/MassListDisplayProbe.h"
#include "support/MassListTesting.h"
#include "support/RegistrySandbox.h"
#include "support/ScriptedUser.h"

using namespace masslist;
using Cells = std::vector<std::wstring>;

namespace {

using D = ScriptedUser::Dialog;

// Each test starts with a display that has already read scan 3 of a five-scan run and listed its
// rows, so DataValid begins at 1 and a change to 0 can be put down to the dialog.
class MassListDisplayOptions : public RegistrySandbox {
protected:
  void SetUp() override {
    // The registry sandbox comes up before the module attaches, so that settings touched from then
    // on stay inside it. A failed ASSERT here keeps the test body from running.
    RegistrySandbox::SetUp();
    ASSERT_TRUE(ModuleAttach());
    file = rawfixture::OpenRun(dir, L"Run.raw", RunScans(5));
    ASSERT_NE(file, nullptr);
    CDataObj object(file.get(), MS_DEVICE);
    display.SetTheDataObj(object);
    display.SetScanRange(3, 3);
    // Update reads the data and Create then builds the rows from it, so the order matters.
    display.Update(display);
    display.Create();
  }
  Cells Listed() { return Column(ReadTable(display), 0); }

  // Members are destroyed in reverse order: the display goes before the file it reads, and the
  // file before the directory that holds it.
  rawfixture::TempDir dir;
  std::unique_ptr<CRawfile> file;
  ProbeDisplay display;
};

}  // namespace

TEST_F(MassListDisplayOptions, CancelStillRebuildsTheRowsAndChangesNothing) {
  ScriptedUser user;
  // The click is made and then cancelled, so any trace of it would show in the rows or in
  // DataValid.
  user.ExpectCaption(L"Display Options", [](D& d) { d.click(IDC_ML_ALL_PEAKS).cancel(); });
  EXPECT_EQ(display.Options(), IDCANCEL);
  EXPECT_EQ(Listed(), (Cells{L"100.0", L"200.0", L"300.0"})) << "the display's own scan, listed again";
  EXPECT_EQ(display.DataValid(), 1);
}

TEST_F(MassListDisplayOptions, OkWritesEachPageBack) {
  struct Case {
    const char* what;
    int page;
    std::function<void(D&)> act;
    Cells listed;
  };
  // The cases share one display, and each builds on the settings left by the one before. All peaks
  // has to undo the top count of 1, and the last case still lists by falling intensity: 300.0 and
  // 200.0 remain, while 100.0 lies below the 40 percent limit.
  const Case cases[] = {
      {"top", 0, [](D& d) { d.type(IDC_ML_TOP, L"1"); }, {L"300.0"}},
      {"all peaks", 0, [](D& d) { d.click(IDC_ML_ALL_PEAKS); }, {L"100.0", L"200.0", L"300.0"}},
      {"by intensity", 0, [](D& d) { d.click(IDC_ML_ORDER_INTENSITY); }, {L"300.0", L"200.0", L"100.0"}},
      {"window", 1, [](D& d) { d.type(IDC_ML_INTENSITY_RANGE, L"40-100"); }, {L"300.0", L"200.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedUser user;
    user.ExpectCaption(L"Display Options", [&](D& d) {
      d.page(c.page);
      c.act(d);
      d.ok();
    });
    EXPECT_EQ(display.Options(), IDOK);
    EXPECT_EQ(Listed(), c.listed);
  }
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    d.page(2).click(IDC_COMP_ELEMENTAL).click(IDC_COMP_DELTA).click(IDC_COMP_AMU).ok();
  });
  EXPECT_EQ(display.Options(), IDOK);
  EXPECT_EQ(display.IsElemCompLabellingEnabled(), 1);
  EXPECT_EQ(display.GetShowMassDeviation(), 1);
  // The upper 16 bits of the style hold the unit of the deviation, which is 0 after the click on
  // AMU.
  EXPECT_EQ(display.GetShowMassDeviationStyle() >> 16, 0);
}

TEST_F(MassListDisplayOptions, ASimulatedCompositionOffersNoNormalization) {
  display.ElemCompSimulated(1);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_FALSE(d.exists(IDC_ML_NORM_RANGE));
    // With the normalization page gone, the composition page moves up from index 2 to 1.
    d.page(1);
    EXPECT_FALSE(d.enabled(IDC_COMP_ELEMENTAL));
    d.ok();
  });
  EXPECT_EQ(display.Options(), IDOK);
}

TEST_F(MassListDisplayOptions, TheRangesDialogWritesTheReadingSettingsBack) {
  {
    // The block ends the first script before the second begins. Cancelling must leave both the
    // setting and the valid data alone.
    ScriptedUser user;
    user.ExpectDialog(IDD_MASSLIST_RANGES, [](D& d) { d.click(IDC_ML_RANGES_REFINE_ON).cancel(); });
    EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 0);
  }
  EXPECT_EQ(display.GetRefine(), 0);
  EXPECT_EQ(display.DataValid(), 1);
  ScriptedUser user;
  user.ExpectDialog(IDD_MASSLIST_RANGES, [](D& d) {
    EXPECT_EQ(d.text(IDC_ML_RANGES_TIME), CString(L"3.00-3.00"));
    EXPECT_EQ(d.text(IDC_ML_RANGES_POINTS), CString(L"7"));
    // An even count is typed on purpose: 6 has to come back as 7.
    d.click(IDC_ML_RANGES_SMOOTH_ON).type(IDC_ML_RANGES_POINTS, L"6");
    d.click(IDC_ML_RANGES_REFINE_ON).type(IDC_ML_RANGES_NOISE, L"4");
    d.click(IDC_ML_RANGES_USER_TOLERANCE).click(IDC_ML_RANGES_PPM).type(IDC_ML_RANGES_TOLERANCE, L"5");
    d.type(IDC_ML_RANGES_DECIMALS, L"3").type(IDC_ML_RANGES_TIME, L"2-4");
    d.ok();
  });
  EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 1);
  EXPECT_EQ(display.GetSmoothingEnabled(), 1);
  EXPECT_EQ(display.GetSmoothingPoints(), 7) << "an even count is raised by one";
  EXPECT_EQ(display.GetRefine(), 1);
  EXPECT_EQ(display.GetRefNoise(), 4);
  EXPECT_EQ(display.UseUserDefined(), 1);
  EXPECT_EQ(display.MassUnit(), TOLERANCE_PPM);
  EXPECT_EQ(display.MassTolerance(), 5.0);
  // The one decimals field sets both the precision of the masses and the decimals of the list.
  EXPECT_EQ(display.MassPrecision(), 3);
  EXPECT_EQ(display.MassListDecimals(), 3);
  // Scans of this run are one minute apart, so the typed times 2-4 become scans 2 to 4. The new
  // settings need new data, hence DataValid 0 at the end.
  EXPECT_EQ(display.First(), 2);
  EXPECT_EQ(display.Last(), 4);
  EXPECT_EQ(display.DataValid(), 0);
}

TEST_F(MassListDisplayOptions, ASimulatedListLocksTheRangesDialog) {
  display.SimulatedScan(1);
  ScriptedUser user;
  user.ExpectDialog(IDD_MASSLIST_RANGES, [](D& d) {
    // A simulated list has no scans to choose from, so detector and time are locked, while the
    // mass range can still be changed and is written back.
    EXPECT_FALSE(d.enabled(IDC_ML_RANGES_DETECTOR));
    EXPECT_FALSE(d.enabled(IDC_ML_RANGES_TIME));
    EXPECT_TRUE(d.enabled(IDC_ML_RANGES_MASS));
    d.type(IDC_ML_RANGES_MASS, L"150-250").ok();
  });
  EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 1);
  double low, high;
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 150.0);
  EXPECT_EQ(high, 250.0);
}
