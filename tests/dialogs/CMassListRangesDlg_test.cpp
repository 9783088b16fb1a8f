/*
 * Drives the ranges dialog over a generated raw file and checks how the detector, the lock, the
 * decimals and the scan filter shape what the user can edit. Each dialog test scripts the user
 * first and then calls DoModal, which plays the script, so expectations inside the lambdas run
 * while the dialog is open. The last test calls the filter collection directly, without a dialog.
 */
#include "dialogs/CMassListRangesDlg.h"

#include <gtest/gtest.h>

#include <memory>

#include "module/ModuleMain.h"
#include "platform/rawfile/CRawfile.h"
#include "resources/DialogIds.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;
using Texts = std::vector<CString>;

// The dialog over the standard run (MS, PDA, UV and two analog
// controllers), filled as the mass-list display fills it for scan 5.
class MassListRangesDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    // The run is written to disk first and then opened, since the dialog reads its detectors and
    // scans from a real file. The ASSERTs stop the set-up before a failed file reaches the dialog.
    const std::wstring path = dir.File(L"standard.raw");
    ASSERT_TRUE(rawfixture::WriteStandardRun(path));
    file = std::make_unique<CRawfile>(path.c_str(), 0);
    ASSERT_FALSE(file->IsError());
    dlg.m_DetectorType = MS_DEVICE;
    dlg.m_MassRange.m_Limits = VX_Pair<double>(50.0, 1000.0);
    dlg.m_MassRange.m_Ranges.Add(VX_Pair<double>(100.0, 400.0));
    for (VX_RngStruct<double>* range : {&dlg.m_TimeRange, &dlg.m_Bkg1Range, &dlg.m_Bkg2Range}) {
      range->m_Limits = VX_Pair<double>(1.0, 1.9);
      range->m_Ranges.Add(VX_Pair<double>(1.0, 1.0));
    }
    dlg.m_nSmoothingType = 1;
    dlg.m_nSmoothingPoints = 7;
    dlg.m_nMassPrecision = 2;
    dlg.m_pRawfile = file.get();
    // First and last scan are equal, so the dialog starts on a single scan, matching the one-point
    // time ranges 1.0-1.0 above.
    dlg.m_nFirstScan = dlg.m_nLastScan = rawfixture::kFirstMSScan;
  }

  // Members are destroyed in reverse order: the dialog, which holds a raw pointer to the file,
  // goes first, then the file, and the directory that contains it last. Keep this order.
  rawfixture::TempDir dir;
  std::unique_ptr<CRawfile> file;
  CMassListRangesDlg dlg{nullptr};
};

// The controls a locked dialog must disable; the x range is left out because it stays editable.
const int kProcessing[] = {IDC_ML_RANGES_TIME,     IDC_ML_RANGES_SMOOTH_ON, IDC_ML_RANGES_REFINE_ON,
                           IDC_ML_RANGES_BKG1_ON,  IDC_ML_RANGES_BKG2_ON,   IDC_ML_RANGES_DETECTOR,
                           IDC_ML_RANGES_FILTER,   IDC_ML_RANGES_TOLERANCE};

}  // namespace

TEST_F(MassListRangesDialog, DetectorsOfOneTypeAreNumbered) {
  ScriptedUser user;
  user.ExpectDialog(IDD_MASSLIST_RANGES, [&](D& d) {
    // The first detector of a type has no number and the second gets 2, so two analog controllers
    // read "Analog" and "Analog 2".
    EXPECT_EQ(d.comboItems(IDC_ML_RANGES_DETECTOR), (Texts{L"MS", L"PDA", L"UV", L"Analog", L"Analog 2"}));
    EXPECT_EQ(d.comboSelection(IDC_ML_RANGES_DETECTOR), 0);
    EXPECT_EQ(d.comboItems(IDC_ML_RANGES_SMOOTH_TYPE), (Texts{L"Boxcar", L"Gaussian"}));
    EXPECT_EQ(d.toolTip(IDC_ML_RANGES_MASS), CString(L"Range of x-axis values to list"));
    EXPECT_FALSE(d.enabled(IDC_ML_RANGES_POINTS)) << "smoothing is off";
    d.click(IDC_ML_RANGES_SMOOTH_ON);
    EXPECT_TRUE(d.enabled(IDC_ML_RANGES_POINTS));

    // The choice reaches the dialog's members at once, before OK, which is why they can be checked
    // inside the script.
    d.select(IDC_ML_RANGES_DETECTOR, 1);
    EXPECT_EQ(dlg.m_DetectorType, PDA_DEVICE);
    EXPECT_TRUE(d.visible(IDC_ML_RANGES_WAVELENGTH_LABEL));
    EXPECT_FALSE(d.visible(IDC_ML_RANGES_MASS_LABEL));
    EXPECT_TRUE(d.enabled(IDC_ML_RANGES_MASS));
    EXPECT_TRUE(d.enabled(IDC_ML_RANGES_TIME));
    EXPECT_FALSE(d.enabled(IDC_ML_RANGES_FILTER));

    // Entry 4 is the second analog controller. Controller numbers count from 1 within a type, so
    // the combo position 4 becomes number 2.
    d.select(IDC_ML_RANGES_DETECTOR, 4);
    EXPECT_EQ(dlg.m_DetectorType, ANALOG_DEVICE);
    EXPECT_EQ(dlg.m_nControllerNumber, 2);
    EXPECT_FALSE(d.enabled(IDC_ML_RANGES_MASS));
    EXPECT_FALSE(d.enabled(IDC_ML_RANGES_TIME));
    d.cancel();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(MassListRangesDialog, ASimulatedScanLeavesOnlyTheXRange) {
  dlg.m_bLocked = 1;
  ScriptedUser user;
  user.ExpectDialog(IDD_MASSLIST_RANGES, [](D& d) {
    for (int id : kProcessing) EXPECT_FALSE(d.enabled(id)) << id;
    EXPECT_TRUE(d.enabled(IDC_ML_RANGES_MASS));
    EXPECT_TRUE(d.visible(IDC_ML_RANGES_MASS_LABEL));
    EXPECT_FALSE(d.visible(IDC_ML_RANGES_WAVELENGTH_LABEL));
    d.ok();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(MassListRangesDialog, NewDecimalsRedisplayTheXRange) {
  ScriptedUser user;
  user.ExpectDialog(IDD_MASSLIST_RANGES, [](D& d) {
    EXPECT_EQ(d.text(IDC_ML_RANGES_MASS), CString(L"100.00-400.00"));
    // The x range is reformatted when the decimals edit is left, not when the dialog closes.
    d.type(IDC_ML_RANGES_DECIMALS, L"4").leave(IDC_ML_RANGES_DECIMALS);
    EXPECT_EQ(d.text(IDC_ML_RANGES_MASS), CString(L"100.0000-400.0000"));
    d.ok();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nMassPrecision, 4);
}

// Scans 6, 12 and 13 (precursors 300, 500.004 and 499.996, three kinds at
// the run's filter mass precision) pass "ms2": OK asks which to average.
TEST_F(MassListRangesDialog, OkAsksWhichOfSeveralScanKindsToAverage) {
  ScriptedUser user;
  user.ExpectDialog(IDD_MASSLIST_RANGES, [](D& d) {
    d.typeCombo(IDC_ML_RANGES_FILTER, L"ms2").type(IDC_ML_RANGES_TIME, L"1.1-1.8").ok();
    EXPECT_FALSE(d.ended()) << "the choice was cancelled";
    d.ok();
  });
  Texts offered;
  user.ExpectDialog(IDD_AVERAGE_FILTER, [&](D& d) {
    offered = d.comboItems(IDC_AVERAGE_FILTER);
    d.cancel();
  });
  // The scripts answer two choices in order: the first OK of the ranges dialog meets the cancelled
  // one and leaves that dialog open, the second OK meets this one and closes it. Item 1 is picked
  // so that the result can be compared with offered[1].
  user.ExpectDialog(IDD_AVERAGE_FILTER, [](D& d) { d.select(IDC_AVERAGE_FILTER, 1).ok(); });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(offered.size(), 3u);
  for (const CString& text : offered) EXPECT_GT(text.Find(L"ms2 "), 0) << text.ToUtf8();
  CFilter chosen;
  dlg.m_Filter.ToCFilter(&chosen);
  EXPECT_EQ(chosen.GetFilterString(-1, -1, 2), offered[1]);
}

TEST_F(MassListRangesDialog, AverageFiltersOfAScanRange) {
  QmatArray<CFilter> out;
  // Scan numbers belong to a controller, so the MS one is selected before scans are looked up.
  file->SetVirtualDataObject(MS_DEVICE, 1);
  CFilter ms2;
  CTR_FilterStruct parsed;
  parsed.ParseFilterStructString(L"ms2", -1);
  parsed.ToCFilter(&ms2);
  CollectAverageFilters(6, 13, &ms2, file.get(), &out);
  EXPECT_EQ(out.GetSize(), 3) << "one per kind of passing scan";
  // The same array is reused; a count of 1 after 3 shows that a call replaces the earlier
  // contents.
  CollectAverageFilters(12, 12, &ms2, file.get(), &out);
  EXPECT_EQ(out.GetSize(), 1);
  CollectAverageFilters(5, 8, nullptr, file.get(), &out);
  EXPECT_EQ(out.GetSize(), 4) << "no filter: the file's filters of the scans";
  // Scan 6 lies in this range and passes the filter, yet a range starting before the first scan,
  // 5, yields nothing at all.
  CollectAverageFilters(4, 8, &ms2, file.get(), &out);
  EXPECT_EQ(out.GetSize(), 0) << "before the run";
}
