// The spectrum displays' option sheets and the processed display's ranges
// dialog, played by a scripted user: what the pages show, what OK takes
// over and what Cancel leaves alone.
#include <gtest/gtest.h>

#include "charts/CspecProcDisplay.h"
#include "charts/CspecRawDisplay.h"
#include "dialogs/CSpecLabelDlg.h"
#include "dialogs/CSpecNormDlg.h"
#include "dialogs/CSpecStyleDlg.h"
#include "platform/controls/CResizableSheet.h"
#include "platform/win32/RegistryStore.h"
#include "support/ScanRun.h"
#include "support/TestProcessing.h"
#include "tests/dialogs/SpecOptionPages.h"

namespace {

// Empties the registry store before and after each test, so options stored by one test cannot
// become the starting values of another. The store is cleared after the base SetUp and before the
// base TearDown.
class SpecDisplayOptions : public SpecOptionPages {
protected:
  void SetUp() override {
    SpecOptionPages::SetUp();
    win32::RegistryStore::Instance().DisablePersistence();
    win32::RegistryStore::Instance().Clear();
  }
  void TearDown() override {
    win32::RegistryStore::Instance().Clear();
    SpecOptionPages::TearDown();
  }
};

// The cast is unchecked, so this may only be called from a script whose running dialog is a
// property sheet.
int PageCount(ScriptedUser::Dialog& d) { return static_cast<int>(static_cast<CPropertySheet&>(d.modal()).GetPageCount()); }

}  // namespace

TEST_F(SpecDisplayOptions, CancelChangesNothing) {
  CspecDisplay display;
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_EQ(PageCount(d), 5) << "no Composition page without an isotope list";
    // One change is made on the first page and one on the last, so Cancel has to discard edits on
    // more than the visible page.
    d.click(IDC_SPEC_STYLE_SHADE).page(4).click(IDC_NORM_AUTO).cancel();
  });
  EXPECT_EQ(display.Options(), 0);
  EXPECT_EQ(display.GetSpecSettings().style, CspecReport::Automatic);
  EXPECT_EQ(display.GetNormMode(), Ctrace::PercentOfBase);
}

TEST_F(SpecDisplayOptions, OkTakesEveryPageOver) {
  CspecDisplay display;
  // Must come before Options, because the label page shows its extra controls only for a request
  // that is already pending.
  display.OptionsDlgShowExtraLabelling();
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_EQ(d.checked(IDC_SPEC_STYLE_AUTOMATIC), 1);
    d.click(IDC_SPEC_STYLE_STICK);
    // This click opens the colour dialog inside the running script. It is answered by the second
    // expectation below.
    d.page(1).click(IDC_SPEC_COLOR_SATURATED);
    d.page(2);
    EXPECT_TRUE(d.visible(IDC_SPEC_LABEL_EXTRA));
    d.click(IDC_SPEC_LABEL_BOXED).type(IDC_SPEC_LABEL_DECIMALS, L"3");
    // Leaving the field after typing gives the page its focus-lost event, as when a person tabs
    // on.
    d.page(3).type(IDC_AXIS_X_NAME, L"m/z").leave(IDC_AXIS_X_NAME);
    // The two clicks set separate things: the first gives the display's mode AutoRange, the second
    // the LargestInScan setting.
    d.page(4).click(IDC_NORM_AUTO).click(IDC_SPEC_NORM_SCAN);
    d.ok();
  });
  // Registered before Options is called, since the colour dialog appears while the sheet is still
  // open.
  user.ExpectKind(CDialog::ModalKind::ColorDialog, [](D& c) { c.chooseColor(RGB(5, 6, 7)).ok(); });
  EXPECT_EQ(display.Options(), 1);
  const CspecReport::SpecSettings& s = display.GetSpecSettings();
  EXPECT_EQ(s.style, CspecReport::Stick);
  EXPECT_EQ(s.centroidSaturated, RGB(5, 6, 7));
  EXPECT_EQ(s.boxed, 1);
  EXPECT_EQ(s.decimals, 3);
  EXPECT_EQ(display.MassPrecision(), 3) << "follows the label decimals";
  EXPECT_EQ(display.GetXAxisName(), CString(L"m/z"));
  EXPECT_EQ(display.GetNormMode(), Ctrace::AutoRange);
  EXPECT_EQ(s.normMode, CspecReport::LargestInScan);
  EXPECT_EQ(display.IsShowExtraLabellingRequested(), 0) << "the request is used up";
}

TEST_F(SpecDisplayOptions, TheCompositionPageNeedsAnIsotopeListOfTheHighlightedSlot) {
  CspecDisplay display;
  // The list goes to slot 3 while slot 0 is the highlighted one, so the sheet keeps its five
  // pages.
  display.SetIsotopeListClass(new CIsotopeList, 3, 1);
  {
    ScriptedUser user;
    user.ExpectCaption(L"Display Options", [](D& d) {
      EXPECT_EQ(PageCount(d), 5);
      d.cancel();
    });
    display.Options();
  }
  display.SetIsotopeListClass(new CIsotopeList, 0, 0);
  // Labelling is switched off first, so the 1 read after OK can only come from the click on the
  // page.
  display.EnableElemCompLabelling(0);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    // A fatal assertion in a lambda returns from the lambda alone. It keeps the script from
    // turning to page index 5 when that page does not exist.
    ASSERT_EQ(PageCount(d), 6);
    d.page(5);
    EXPECT_EQ(d.text(IDC_COMP_FORMULAE), CString(L"1")) << "an empty list shows at least one formula";
    d.click(IDC_COMP_ELEMENTAL).click(IDC_COMP_DELTA).click(IDC_COMP_MMU).ok();
  });
  EXPECT_EQ(display.Options(), 1);
  EXPECT_EQ(display.IsElemCompLabellingEnabled(), 1);
  EXPECT_EQ(display.GetShowMassDeviation(), 1);
  EXPECT_EQ(display.GetDialogMassDeviationStyle(), 1);
}

// With a host sheet set, Options fills that sheet and returns 0 at once. No dialog runs, so no
// scripted user is needed and there is no OK whose values could be taken over.
TEST_F(SpecDisplayOptions, AHostSheetGetsFivePagesAndNothingIsReadBack) {
  CspecDisplay display;
  CResizableSheet host(4444);
  CSpecLabelDlg hostPage;
  // The host begins with one page in group 7. Afterwards there are five pages and index 0 is in
  // group 0, so the old page has been replaced, not added to.
  host.AddPage(&hostPage, 7);
  display.SetInfoSheet(&host);
  display.OptionsDlgShowExtraLabelling();
  EXPECT_EQ(display.Options(), 0);
  ASSERT_EQ(host.GetPageCount(), 5);
  const int groups[] = {0, 1, 2, 2, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(host.GetPageGroup(i), groups[i]) << i;
  ASSERT_NE(host.GetPage(0), nullptr);
  EXPECT_TRUE(host.GetPage(0)->IsKindOf(RUNTIME_CLASS(CSpecStyleDlg)));
  ASSERT_NE(host.GetPage(4), nullptr);
  EXPECT_TRUE(host.GetPage(4)->IsKindOf(RUNTIME_CLASS(CSpecNormDlg)));
  // Filling a host sheet uses up the request just as a modal sheet does.
  EXPECT_EQ(display.IsShowExtraLabellingRequested(), 0);
  // Comparing the page pointer shows that the second call keeps the existing pages and does not
  // rebuild an equal set.
  CPropertyPage* first = host.GetPage(0);
  EXPECT_EQ(display.Options(), 0) << "a sheet with five pages gets nothing";
  EXPECT_EQ(host.GetPageCount(), 5);
  EXPECT_EQ(host.GetPage(0), first);
  // The host is declared after the display and so is destroyed before it. Clearing the pointer
  // keeps the display from holding the address of a dead sheet.
  display.SetInfoSheet(nullptr);
}

TEST_F(SpecDisplayOptions, TheProcessedDisplaysSheetHasFivePagesAndMassLabels) {
  CspecProcDisplay display;
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    EXPECT_EQ(PageCount(d), 5);
    d.page(2);
    EXPECT_EQ(d.text(IDC_SPEC_LABEL_MASS), CString(L"&Mass"));
    d.click(IDC_SPEC_LABEL_ROTATED).ok();
  });
  EXPECT_EQ(display.Options(), 1);
  EXPECT_EQ(display.GetSpecSettings().rotated, 1);
  // Read after the sheet has closed, so the scan must have outlived the preview that used it.
  EXPECT_EQ(display.GetProcessedNumDataPoints(0), 100) << "slot 0's scan stays the store's";
  ScriptedUser again;
  // The click would switch rotation off again, but Cancel keeps the 1 accepted by the first sheet.
  again.ExpectCaption(L"Display Options", [](D& d) { d.page(2).click(IDC_SPEC_LABEL_ROTATED).cancel(); });
  EXPECT_EQ(display.Options(), 0);
  EXPECT_EQ(display.GetSpecSettings().rotated, 1);
}

TEST_F(SpecDisplayOptions, RangesDialogOfTheProcessedDisplay) {
  CspecProcDisplay display;
  display.SetMassRange(120.0, 180.0);
  // Smoothing is off but already has a type, so the dialog must grey the point count according to
  // the switch and not the type.
  display.SetSmoothingUsage(0, SMOOTHING_BOXCAR);
  {
    ScriptedUser user;
    user.ExpectDialog(IDD_SPEC_RANGES, [](D& d) {
      EXPECT_EQ(d.text(IDC_SPEC_MASS), CString(L"120.00-180.00"));
      EXPECT_TRUE(d.enabled(IDC_SPEC_AVERAGE));
      EXPECT_FALSE(d.enabled(IDC_SPEC_POINTS)) << "smoothing off";
      EXPECT_FALSE(d.enabled(IDC_SPEC_SCALE)) << "fixed scale off";
      // The scale field follows its check box while the dialog is open, without waiting for OK.
      d.click(IDC_SPEC_FIX_SCALE);
      EXPECT_TRUE(d.enabled(IDC_SPEC_SCALE));
      d.click(IDC_SPEC_SMOOTHING);
      EXPECT_EQ(d.checked(IDC_SPEC_SMOOTHING), 1);
      EXPECT_TRUE(d.enabled(IDC_SPEC_SMOOTHER));
      EXPECT_TRUE(d.enabled(IDC_SPEC_POINTS));
      EXPECT_TRUE(d.enabled(IDC_SPEC_POINTS_LABEL));
      // Entry 1 of the list is the Gaussian smoother. The typed 6 comes back as 7.
      d.select(IDC_SPEC_SMOOTHER, 1).type(IDC_SPEC_POINTS, L"6");
      d.type(IDC_SPEC_MASS, L"130-170").type(IDC_SPEC_TIME, L"1-2").type(IDC_SPEC_SCALE, L"5000");
      d.ok();
    });
    EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 1);
  }
  double low = 0.0, high = 0.0;
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 130.0);
  EXPECT_EQ(high, 170.0);
  EXPECT_EQ(display.GetSmoothingPoints(), 7) << "six points become seven";
  EXPECT_EQ(display.GetSmoothingType(), SMOOTHING_GAUSSIAN);
  EXPECT_EQ(display.GetSmoothingEnabled(), 1);
  EXPECT_EQ(display.GetSpecSettings().fixedScaleOn, 1);
  EXPECT_EQ(display.GetScaleValue(), 5000.0);
  // The script typed 1-2 as the time range, yet the upper time is still 200 after OK.
  display.GetTimeRange(&low, &high);
  EXPECT_EQ(high, 200.0) << "a time range changes nothing";

  // Locked: the processing controls are disabled and OK keeps them.
  display.RangesDlgHidesNonRTctls();
  {
    ScriptedUser user;
    user.ExpectDialog(IDD_SPEC_RANGES, [](D& d) {
      // Smoothing was switched on by the first dialog, so its fields are disabled here by the lock
      // and not by their own check box.
      for (int id : {IDC_SPEC_AVERAGE, IDC_SPEC_BACKGROUND_1, IDC_SPEC_BACKGROUND_2, IDC_SPEC_BACKGROUND_RANGE_1,
                     IDC_SPEC_BACKGROUND_RANGE_2, IDC_SPEC_SMOOTHING, IDC_SPEC_SMOOTHER, IDC_SPEC_POINTS,
                     IDC_SPEC_POINTS_LABEL})
        EXPECT_FALSE(d.enabled(id)) << id;
      // The scale field is enabled because the fixed scale was accepted earlier.
      for (int id : {IDC_SPEC_MASS, IDC_SPEC_TIME, IDC_SPEC_FILTER, IDC_SPEC_FIX_SCALE, IDC_SPEC_SCALE})
        EXPECT_TRUE(d.enabled(id)) << id;
      d.ok();
    });
    EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 1);
  }
  EXPECT_EQ(display.GetSmoothingPoints(), 7);
  EXPECT_EQ(display.GetAverage(), 1);
  EXPECT_EQ(display.GetRangesDlgHidesNonRTctls(), 0) << "the flag is used up";

  // The lock lasts for one dialog, so it has to be requested again. Cancel uses it up as well.
  display.RangesDlgHidesNonRTctls();
  ScriptedUser user;
  user.ExpectDialog(IDD_SPEC_RANGES, [](D& d) { d.type(IDC_SPEC_MASS, L"140-150").cancel(); });
  EXPECT_EQ(display.OptionsRanges(1, nullptr, 0), 0);
  EXPECT_EQ(display.GetRangesDlgHidesNonRTctls(), 0);
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 130.0);
}

TEST_F(SpecDisplayOptions, TheRawDisplaysPreviewReadsItsSpectraAndReleasesThem) {
  rawfixture::TempDir dir;
  // Two scans with partly different masses give the display a range to combine: 200 occurs in
  // both, 300 and 310 in one each.
  auto file = rawfixture::OpenRun(dir, L"run.rawdb",
                                  {rawfixture::RunScan(1.0, PACKET_CENTROID, {{200.0, 10.0}, {300.0, 50.0}}),
                                   rawfixture::RunScan(2.0, PACKET_CENTROID, {{200.0, 20.0}, {310.0, 40.0}})});
  ASSERT_NE(file, nullptr);
  CspecRawDisplay display;
  display.SetDataFile(file.get());
  display[0]->SetScanRange(1, 2, 0, 0);
  display.SetRect(RECT{0, 0, 400, 300});
  // A metafile context accepts drawing without a window on screen.
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  // Must run before Options, as the sheet's preview works with the spectrum shown here.
  display.Draw(&dc);  // labels the shown spectrum
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) {
    d.page(2);
    EXPECT_FALSE(d.comboItems(IDC_SPEC_LABEL_RELATIVE).empty());
    d.page(0).click(IDC_SPEC_STYLE_POINT_TO_POINT).ok();
  });
  EXPECT_EQ(display.Options(), 1);
  EXPECT_EQ(display.GetSpecSettings().style, CspecReport::PointToPoint);
}

// A processing slot whose scan is empty is not simulated, yet its scan is the
// store's: the preview hands it back without deleting it, however often the
// sheet is opened (the sanitizer reports a second release).
TEST_F(SpecDisplayOptions, ThePreviewLeavesAnEmptyScanOfAProcessingSlotToTheStore) {
  rawfixture::TempDir dir;
  auto file = rawfixture::OpenRun(dir, L"run.rawdb", {rawfixture::RunScan(1.0, PACKET_CENTROID, {{200.0, 10.0}})});
  ASSERT_NE(file, nullptr);
  CspecRawDisplay display;
  display.SetDataFile(file.get());
  TestProcessing processing;
  display.SetProcessingFunctionClassPointer(&processing, 0);
  // The test never deletes this scan, because the store owns it once it has been handed over.
  auto* empty = new CRawScan();
  display.SetDataArray(empty, 0);
  // Confirms the case under test: the slot has a processing object but does not count as
  // simulated.
  ASSERT_EQ(display.IsTraceSimulated(0), 0);
  // The second round would use a deleted scan if the first had released it.
  for (int round = 0; round < 2; ++round) {
    ScriptedUser user;
    user.ExpectCaption(L"Display Options", [](D& d) { d.cancel(); });
    EXPECT_EQ(display.Options(), 0);
  }
  EXPECT_EQ(display.GetProcessedStore().GetProcessedScan(0), empty);
}

// The Normalization page shows a fixed intensity range as a range: OK
// without a change keeps it fixed (not read again as percent of the base).
TEST_F(SpecDisplayOptions, AFixedIntensityRangeStaysFixed) {
  CspecDisplay display;
  // Setting the range also puts the display into fixed-range mode, which is the state the page has
  // to show and hand back.
  display.SetIntensityRange(10.0, 50.0);
  ScriptedUser user;
  user.ExpectCaption(L"Display Options", [](D& d) { d.ok(); });
  EXPECT_EQ(display.Options(), 1);
  EXPECT_EQ(display.GetNormMode(), Ctrace::FixedRange);
  double low = 0.0, high = 0.0;
  display.GetIntensityRange(&low, &high);
  EXPECT_EQ(low, 10.0);
  EXPECT_EQ(high, 50.0);
}
