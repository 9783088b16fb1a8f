// "Spectrum Ranges" of the processed display: the average check over the
// scans of the chosen time range, and the distinct scan kinds it collects.
#include "dialogs/CSpecRangesDlg.h"

#include <gtest/gtest.h>

#include "data/QmatArray.h"
#include "module/ModuleMain.h"
#include "resources/DialogIds.h"
#include "support/ScanRun.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;
using rawfixture::Event;
using rawfixture::RunScan;

// Scan n lies at minute n, so the fixture's time range 1.0 to 4.0 covers all four scans and
// therefore both polarities. With averaging on, that mix is what makes OK ask for a filter; tests
// that are about something else switch m_bAverage off first.
class SpecRangesDialog : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    // Scans 1 and 3 positive, 2 and 4 negative, one minute apart.
    file = rawfixture::OpenRun(dir, L"two kinds.rawdb",
                               {RunScan(1.0, PACKET_CENTROID, {{200.0, 10.0}}),
                                RunScan(2.0, PACKET_CENTROID, {{200.0, 20.0}}, 50.0, 1000.0, Event(POLARITY_NEGATIVE, 1)),
                                RunScan(3.0, PACKET_CENTROID, {{200.0, 30.0}}),
                                RunScan(4.0, PACKET_CENTROID, {{200.0, 40.0}}, 50.0, 1000.0,
                                        Event(POLARITY_NEGATIVE, 1))});
    ASSERT_NE(file, nullptr);
    dlg.m_pRawfile = file.get();
    dlg.m_MassRange.m_Limits = VX_Pair<double>(0.0, 2000.0);
    dlg.m_MassRange.m_Ranges.Add(VX_Pair<double>(100.0, 900.0));
    for (VX_RngStruct<double>* range : {&dlg.m_TimeRange, &dlg.m_BkgRange1, &dlg.m_BkgRange2}) {
      range->m_Limits = VX_Pair<double>(0.0, 10.0);
      range->m_Ranges.Add(VX_Pair<double>(1.0, 4.0));
    }
    dlg.m_dFixedScale = 1000.0;
    dlg.m_nSmoothingPoints = 7;
    dlg.m_nSmoothingType = 0;
    dlg.m_bAverage = 1;
  }

  // Members are destroyed in reverse order: the dialog, which holds a plain pointer to the file,
  // goes first, then the file, then the directory it lives in. Keep this order.
  rawfixture::TempDir dir;
  std::unique_ptr<CRawfile> file;
  CSpecRangesDlg dlg{nullptr};
};

}  // namespace

TEST_F(SpecRangesDialog, CollectsOneFilterPerKindOfPassingScan) {
  QmatArray<CFilter> out;
  CFilter any;
  // The same output array serves every call. It drops from 2 to 1 and then to 0, which shows that
  // each call replaces the old contents instead of appending.
  CollectAverageScanEvents(1, 4, &any, file.get(), &out);
  ASSERT_EQ(out.GetSize(), 2);
  // The filter string starts with the polarity sign. The kinds come in the order they first occur:
  // scan 1 gives "+", scan 2 gives "-", and scans 3 and 4 add nothing new.
  EXPECT_EQ(out.ElementAt(0).GetFilterString(-1, -1, 2).Left(1), CString(L"+"));
  EXPECT_EQ(out.ElementAt(1).GetFilterString(-1, -1, 2).Left(1), CString(L"-"));
  CFilter negative;
  negative.SetPolarity(POLARITY_NEGATIVE);
  CollectAverageScanEvents(1, 4, &negative, file.get(), &out);
  EXPECT_EQ(out.GetSize(), 1);
  CollectAverageScanEvents(0, 4, &any, file.get(), &out);
  EXPECT_EQ(out.GetSize(), 0) << "a range outside the run";
  // Scans 2 to 4 exist and hold both kinds, yet the result is empty: a range that runs past the
  // last scan is not clipped to the run.
  CollectAverageScanEvents(2, 5, &any, file.get(), &out);
  EXPECT_EQ(out.GetSize(), 0);
  CollectAverageScanEvents(1, 2, nullptr, file.get(), &out);
  EXPECT_EQ(out.GetSize(), 2) << "no filter: every filter of the range";
}

TEST_F(SpecRangesDialog, TwoKindsOfScansAskWhichToAverage) {
  ScriptedUser user;
  user.ExpectDialog(IDD_SPEC_RANGES, [](D& d) { d.ok(); });
  // OK in the ranges dialog opens this second dialog before the first one closes, so both are
  // scripted before DoModal. Index 1 is the negative kind, and the choice must arrive in m_Filter.
  user.ExpectDialog(IDD_AVERAGE_FILTER, [](D& a) {
    const auto items = a.comboItems(IDC_AVERAGE_FILTER);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(a.comboSelection(IDC_AVERAGE_FILTER), 0);
    a.select(IDC_AVERAGE_FILTER, 1).ok();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  CFilter chosen;
  dlg.m_Filter.ToCFilter(&chosen);
  EXPECT_EQ(chosen.GetFilterString(-1, -1, 2).Left(1), CString(L"-"));
}

TEST_F(SpecRangesDialog, ACancelledChoiceKeepsTheDialogOpen) {
  ScriptedUser user;
  user.ExpectDialog(IDD_SPEC_RANGES, [](D& d) {
    d.ok();
    EXPECT_FALSE(d.ended());
    // Only scan 1 is left in the range, so this OK closes the dialog without asking again; the
    // filter dialog is scripted just once.
    d.type(IDC_SPEC_TIME, L"1-1").ok();  // one scan, one kind
  });
  user.ExpectDialog(IDD_AVERAGE_FILTER, [](D& a) { a.cancel(); });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(SpecRangesDialog, WithoutAveragingOkClosesAtOnce) {
  dlg.m_bAverage = 0;
  ScriptedUser user;
  user.ExpectDialog(IDD_SPEC_RANGES, [](D& d) {
    EXPECT_EQ(d.comboItems(IDC_SPEC_SMOOTHER), (std::vector<CString>{L"Boxcar", L"Gaussian"}));
    d.ok();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(SpecRangesDialog, SmoothingPointsOutsideThreeToFifteenAreRefused) {
  dlg.m_bSmoothing = 1;
  dlg.m_bAverage = 0;
  ScriptedUser user;
  user.ExpectDialog(IDD_SPEC_RANGES, [](D& d) {
    // 17 is refused and 15, the upper limit itself, is accepted. Averaging is off so that OK meets
    // no filter question.
    d.type(IDC_SPEC_POINTS, L"17").ok();
    EXPECT_FALSE(d.ended());
    d.type(IDC_SPEC_POINTS, L"15").ok();
  });
  user.ExpectMessageBox(L"Enter a whole number from 3 to 15.");
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nSmoothingPoints, 15);
}
