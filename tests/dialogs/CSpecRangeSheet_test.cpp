// The "Spectrum Ranges" sheet over a raw spectrum display of the standard
// run: loading, OK and Cancel through the scripted user, the messages of
// files without spectra, simulated plots and the processing page.
#include "dialogs/CSpecRangeSheet.h"

#include <gtest/gtest.h>

#include <string>

#include "charts/CspecRawDisplay.h"
#include "data/CRawFileManager.h"
#include "module/ModuleMain.h"
#include "platform/afx/MainWnd.h"
#include "platform/controls/CResizableSheet.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CRawfileWriter.h"
#include "resources/DialogIds.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"

namespace {

using D = ScriptedUser::Dialog;
// The scripted user recognises the sheet by this title, so it has to match the sheet's real
// caption.
const CString kCaption(L"Spectrum Ranges");

// Gives each test a display with three enabled plots over one standard run. Plot 0 shows scans 5
// to 6 and plot 1 shows scan 9 with a background at 1.3 minutes; plots 3 and up are left unused,
// which the list shows as dashes.
class SpecRangeSheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ModuleAttach());
    ASSERT_TRUE(rawfixture::WriteStandardRun(m_path));
    m_file = m_files.Open(m_path.c_str());
    ASSERT_NE(m_file, nullptr);
    for (int i = 0; i < 3; ++i) m_display.EnableTrace(i, 1);
    m_display.SetTheDataObjToPlot(CDataObj(m_file, MS_DEVICE), -1, 1);
    m_display[0]->SetScanRange(5, 6, 0, 0);
    m_display[1]->SetScanRange(9, 9, 0, 0);
    // Region 1 of plot 1 only. The sheet loads it as the first background, so the list shows
    // "1.30" for plot 1 and a dash for plot 0.
    m_display[1]->SubtractReg(1, 1.3, 1.3);
    m_display.SetMassRange(100.0, 400.0);
    // The recorder is shared by the whole program, so messages caused by the setup are dropped
    // before a test starts counting its own.
    AfxGetMainWndRecorder().ClearMessages();
  }
  void TearDown() override { AfxGetMainWndRecorder().ClearMessages(); }

  // A run whose only controller is a UV detector: no spectra.
  std::wstring WriteUVRun() {
    const std::wstring path = m_dir.File(L"uv.rawdb");
    CRawfileWriter writer(path.c_str());
    RawControllerSettings uv;
    const int u = writer.AddController(UV_DEVICE, uv);
    // Writes two scans, at 1.0 and 2.0 minutes. The checks are EXPECT and not ASSERT because a
    // fatal assertion returns without a value and so cannot be used in a function that returns a
    // string.
    for (int s = 0; s < 2; ++s)
      EXPECT_TRUE(writer.AddScan(u, rawfixture::Scan(1.0 + s, PACKET_CHANNELS, {rawfixture::Segment({{1.0, 5.0}})})));
    // Closed before the path is handed out, so that callers can open the finished file.
    EXPECT_TRUE(writer.Close());
    return path;
  }

  // The order of the members matters: m_path is initialised from m_dir, and the display is
  // destroyed before m_files, whose file it plots.
  rawfixture::TempDir m_dir;
  std::wstring m_path = m_dir.File(L"run.rawdb");
  CRawFileManager m_files;  // the host's
  CRawfile* m_file = nullptr;
  CspecRawDisplay m_display;
};

TEST_F(SpecRangeSheetTest, LoadsThePlotsTheMassRangeAndTheProcessing) {
  m_display.SetHighLight(1);
  m_display.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  m_display.SetNumSmoothingPoints(9);
  m_display.SetRefineUsage(1, 4, 7.5);
  // The constructor already loads everything from the display, so the display has to be set up
  // before this line, and the results can be read without showing the sheet.
  CSpecRangeSheet sheet(4748, &m_display, &m_files, -1, 0, 1);
  EXPECT_EQ(sheet.m_nFirstPlot, 1) << "-1: the display's highlighted plot";
  const SpecPlotSettings& plot = sheet.m_Plots[1];
  EXPECT_EQ(plot.m_bEnabled, 1);
  EXPECT_EQ(plot.m_DetectorType, MS_DEVICE);
  EXPECT_EQ(plot.m_sRawFile, CString(m_path.c_str()));
  ASSERT_EQ(plot.m_TimeRange.m_Ranges.GetSize(), 1);
  // Scan 9 was put on plot 1, and the sheet turns it into its time, 1.4 minutes.
  EXPECT_DOUBLE_EQ(plot.m_TimeRange.m_Ranges[0].first, 1.4);
  EXPECT_DOUBLE_EQ(plot.m_TimeRange.m_Limits.second, 1.9);
  EXPECT_EQ(plot.m_bBackground1, 1);
  EXPECT_DOUBLE_EQ(plot.m_Background1.m_Ranges[0].first, 1.3);
  EXPECT_GT(plot.m_ScanFilters.GetSize(), 0);
  EXPECT_EQ(sheet.m_Plots[3].m_bEnabled, 0);
  ASSERT_EQ(sheet.m_MassRange.m_Ranges.GetSize(), 1);
  EXPECT_EQ(sheet.m_MassRange.m_Ranges[0], VX_Pair<double>(100.0, 400.0, 0, 0));
  // The limits are those of the data, 50 to 1000, while the range is what the display currently
  // shows, 100 to 400.
  EXPECT_EQ(sheet.m_MassRange.m_Limits, VX_Pair<double>(50.0, 1000.0));
  EXPECT_EQ(sheet.m_ProcessPage.m_bSmoothingEnabled, 1);
  // Gaussian is 1, matching its place after Boxcar in the smoother box of the processing page.
  EXPECT_EQ(sheet.m_ProcessPage.m_nSmoothingType, 1);
  EXPECT_EQ(sheet.m_ProcessPage.m_nSmoothingPoints, 9);
  EXPECT_EQ(sheet.m_ProcessPage.m_nNoiseThreshold, 4);
  // The plots are numbered 0 to 7. An index of 8 is still answered with true, even with a name
  // like this.
  EXPECT_TRUE(sheet.LoadPlotFile(L"anything", 8));
}

TEST_F(SpecRangeSheetTest, OkAppliesAPlotsFilterRangesAndSubtraction) {
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 0));
    EXPECT_FALSE(d.listChecked(IDC_RANGES_PLOTS, 3));
    // Columns of the list: 1 holds the filter, 2 the file or formula, 3 and 4 the two background
    // ranges. A dash marks an empty cell.
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 3, 0), CString(L"-"));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 1, 2), CString(m_path.c_str()));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 1, 3), CString(L"1.30"));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 3), CString(L"-"));
    EXPECT_EQ(d.comboItems(IDC_RANGES_DETECTOR), (std::vector<CString>{L"MS", L"PDA"}));
    EXPECT_TRUE(d.visible(IDC_SPEC_RANGES_RAW_FILE));
    EXPECT_FALSE(d.visible(IDC_SPEC_RANGES_FORMULA));
    EXPECT_FALSE(d.enabled(IDC_SPEC_RANGES_BACKGROUND_RANGE_1));
    d.type(IDC_SPEC_RANGES_MASS, L"150.0-300.0").leave(IDC_SPEC_RANGES_MASS);
    d.type(IDC_SPEC_TIME, L"1.60-1.90").leave(IDC_SPEC_TIME);
    // The range field is disabled until its background box is ticked, so the click has to come
    // before the typing.
    d.click(IDC_SPEC_RANGES_BACKGROUND_2);
    EXPECT_TRUE(d.enabled(IDC_SPEC_RANGES_BACKGROUND_RANGE_2));
    d.type(IDC_SPEC_RANGES_BACKGROUND_RANGE_2, L"1.00-1.10").leave(IDC_SPEC_RANGES_BACKGROUND_RANGE_2);
    d.typeCombo(IDC_SPEC_RANGES_SCAN_FILTER, L"+ c Full ms");
    d.leave(IDC_SPEC_RANGES_SCAN_FILTER);
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 3), CString(L"-"));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 4), CString(L"1.00-1.10"));
    d.ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  double low = 0.0, high = 0.0;
  // The mass range belongs to the display as a whole; the time range, filter and backgrounds below
  // were typed for the selected plot 0 and are read back from it.
  m_display.GetMassRange(&low, &high);
  EXPECT_DOUBLE_EQ(low, 150.0);
  EXPECT_DOUBLE_EQ(high, 300.0);
  double start = 0.0, end = 0.0;
  m_display[0]->GetTimeRange(&start, &end, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(start, 1.6);
  CrawDisplay::SubtractSettings s;
  m_display[0]->GetSubtractSettings(&s);
  // Only the second region was ticked, so the first must stay off. The two are stored apart and
  // one does not stand in for the other.
  EXPECT_EQ(s.useRegion1, 0);
  EXPECT_EQ(s.useRegion2, 1);
  EXPECT_DOUBLE_EQ(s.region2Start, 1.0);
  // The filter is compared in the form the display writes it, so the typed "Full" comes back as
  // "full".
  EXPECT_EQ(m_display[0]->GetFilter().GetFilterString(2, -1, 2), CString(L"+ c full ms"));
  EXPECT_EQ(m_display[1]->IsTraceEnabled(), 1);
}

// Without the host's list of files a plot keeps its own file, and what the
// user typed for it is applied (OK answers for it).
TEST_F(SpecRangeSheetTest, WithoutTheHostsFilesAPlotKeepsItsOwnFileAndTakesTheRanges) {
  CSpecRangeSheet sheet(4748, &m_display, nullptr, 0, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    d.type(IDC_SPEC_TIME, L"1.60-1.90").leave(IDC_SPEC_TIME);
    d.click(IDC_SPEC_RANGES_BACKGROUND_2);
    d.type(IDC_SPEC_RANGES_BACKGROUND_RANGE_2, L"1.00-1.10").leave(IDC_SPEC_RANGES_BACKGROUND_RANGE_2);
    d.ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // The pointers are compared, which shows that the plot still uses the very same open file and
  // not a second copy of it.
  EXPECT_EQ(m_display[0]->Rawfile(), m_file);
  double start = 0.0, end = 0.0;
  m_display[0]->GetTimeRange(&start, &end, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(start, 1.6);
  CrawDisplay::SubtractSettings s;
  m_display[0]->GetSubtractSettings(&s);
  EXPECT_EQ(s.useRegion2, 1);
  EXPECT_DOUBLE_EQ(s.region2Start, 1.0);
}

TEST_F(SpecRangeSheetTest, CancelChangesNothing) {
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    d.type(IDC_SPEC_RANGES_MASS, L"150.0-300.0").leave(IDC_SPEC_RANGES_MASS);
    // With true the click changes the tick, here unticking plot 2. After Cancel the display must
    // still have it enabled.
    d.listClick(IDC_RANGES_PLOTS, 2, true);
    d.cancel();
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  double low = 0.0, high = 0.0;
  m_display.GetMassRange(&low, &high);
  EXPECT_DOUBLE_EQ(low, 100.0);
  EXPECT_EQ(m_display.IsTraceEnabled(2), 1);
}

TEST_F(SpecRangeSheetTest, UntickingAPlotAndTheLastTickedOne) {
  // The highlight sits on a plot that is about to be unticked, so OK has to find it a new place.
  m_display.SetHighLight(2);
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    d.listClick(IDC_RANGES_PLOTS, 1, true);
    d.listClick(IDC_RANGES_PLOTS, 2, true);
    EXPECT_FALSE(d.listChecked(IDC_RANGES_PLOTS, 2));
    // Plots 1 and 2 are already unticked, so this would leave none. The page keeps the tick, and
    // the display ends up with plot 0 enabled and highlighted.
    d.listClick(IDC_RANGES_PLOTS, 0, true);
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 0)) << "the last ticked plot stays";
    d.ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_display.IsTraceEnabled(1), 0);
  EXPECT_EQ(m_display.IsTraceEnabled(2), 0);
  EXPECT_EQ(m_display.GetHighLight(), 0) << "moved off the unticked plot";
}

TEST_F(SpecRangeSheetTest, AFileWithoutSpectraIsRefusedForThePlot) {
  const std::wstring uv = WriteUVRun();
  // Opened in the host's list first, so that the sheet can offer it in its file box.
  ASSERT_NE(m_files.Open(uv.c_str()), nullptr);
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    // The name is given in lower case, the way the file box holds it. The refused file leaves plot
    // 0 unticked and without a file name.
    d.select(IDC_SPEC_RANGES_RAW_FILE, CString(uv.c_str()).MakeLower());
    EXPECT_FALSE(d.listChecked(IDC_RANGES_PLOTS, 0));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 2), CString(L"-"));
    d.cancel();
  });
  // Queued after the sheet's script although the message appears while that script is running.
  // What counts is that both are queued before DoModal, which blocks until the sheet is closed.
  user.ExpectMessageBox(L"The specified data file does not contain spectral data.");
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(SpecRangeSheetTest, LoadingKeepsOnlyThePlotsOfOneDetector) {
  const std::wstring uv = WriteUVRun();
  CRawfile* other = m_files.Open(uv.c_str());
  ASSERT_NE(other, nullptr);
  // Plot 0 now holds UV data while the others hold MS data. Being passed as the first plot does
  // not save it: it is loaded as disabled and its file name is emptied.
  m_display[0]->SetTheDataObjToPlot(CDataObj(other, UV_DEVICE));
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  EXPECT_EQ(sheet.m_Plots[0].m_bEnabled, 0);
  EXPECT_TRUE(sheet.m_Plots[0].m_sRawFile.IsEmpty());
  EXPECT_EQ(sheet.m_Plots[1].m_bEnabled, 1);
}

TEST_F(SpecRangeSheetTest, ASimulatedPlotWithAFormulaIsAnnouncedAndOneWithoutIsSwitchedOff) {
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  sheet.m_Plots[1].m_bSimulated = 1;
  sheet.m_Plots[1].m_sFormula = L"C6H12O6";
  // Plot 2 is simulated but gets no formula, so applying the sheet has to switch it off and
  // announce plot 1 alone.
  sheet.m_Plots[2].m_bSimulated = 1;
  CString formula;
  AfxGetMainWndRecorder().SetHandler([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
    // The text is copied inside the handler because lParam is a bare pointer, and the characters
    // behind it need not exist once the call is over.
    if (message == CSpecRangeSheet::kSimulatedPlotMessage) formula = reinterpret_cast<const wchar_t*>(lParam);
    return 0;
  });
  sheet.ApplyToDisplay(0);
  // The handler refers to the local formula string, so it is removed before that string goes out
  // of scope.
  AfxGetMainWndRecorder().SetHandler({});
  const auto& messages = AfxGetMainWndRecorder().Messages();
  ASSERT_EQ(messages.size(), 1u);
  // Written as a plain number so that a changed constant is noticed here; the receiver knows the
  // message by this value. wParam carries the plot's index.
  EXPECT_EQ(messages[0].message, 0x40ADu);
  EXPECT_EQ(messages[0].wParam, 1u);
  EXPECT_EQ(formula, CString(L"C6H12O6"));
  EXPECT_EQ(m_display[1]->IsDataSimulated(), 1);
  EXPECT_EQ(m_display[1]->SimFormula(), CString(L"C6H12O6"));
  EXPECT_EQ(m_display.IsTraceEnabled(1), 1);
  EXPECT_EQ(m_display.IsTraceEnabled(2), 0);
}

TEST_F(SpecRangeSheetTest, TheProcessPageRaisesEvenPointsAndOkStoresIt) {
  m_display.SetNumSmoothingPoints(7);
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    d.page(1);
    // Smoothing is off on this display although it has 7 points set, so the points field stays
    // disabled until the box is clicked. The tolerance field depends on its own box in the same
    // way.
    EXPECT_FALSE(d.enabled(IDC_SPEC_POINTS));
    d.click(IDC_SPEC_SMOOTHING);
    EXPECT_TRUE(d.enabled(IDC_SPEC_POINTS));
    EXPECT_EQ(d.comboItems(IDC_SPEC_SMOOTHER), (std::vector<CString>{L"Boxcar", L"Gaussian"}));
    EXPECT_FALSE(d.enabled(IDC_PROCESS_TOLERANCE));
    d.click(IDC_PROCESS_USER_TOLERANCE);
    EXPECT_TRUE(d.enabled(IDC_PROCESS_TOLERANCE));
    // An even count is raised by one when the field is left: 4 becomes 5, after the message queued
    // below. The display takes the 5 in place of its 7 on OK.
    d.type(IDC_SPEC_POINTS, L"4").leave(IDC_SPEC_POINTS);
    EXPECT_EQ(d.text(IDC_SPEC_POINTS), CString(L"5"));
    d.type(IDC_PROCESS_DECIMALS, L"3").leave(IDC_PROCESS_DECIMALS);
    EXPECT_EQ(m_display.GetLabelDecimals(), 3) << "given to the report at once";
    d.ok();
  });
  user.ExpectMessageBox(L"Smoothing cannot be even. Incrementing to an odd value.");
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_display.GetSmoothingEnabled(), 1);
  EXPECT_EQ(m_display.GetSmoothingPoints(), 5);
  EXPECT_EQ(m_display.UseUserDefined(), 1);
  EXPECT_EQ(m_display.MassPrecision(), 3);
}

TEST_F(SpecRangeSheetTest, OptionsRangesRunsTheSheetOrFillsTheHostsSheet) {
  {
    // Each round has its own scripted user in its own block, so one round's script is finished
    // before the next is queued. Cancel gives 0 and OK gives 1.
    ScriptedUser user;
    user.ExpectCaption(kCaption, [&](D& d) { d.cancel(); });
    EXPECT_EQ(m_display.OptionsRanges(0, &m_files, 0), 0);
  }
  {
    ScriptedUser user;
    user.ExpectCaption(kCaption, [&](D& d) { d.ok(); });
    EXPECT_EQ(m_display.OptionsRanges(0, &m_files, 0), 1);
  }
  CResizableSheet host(L"Info");
  m_display.SetInfoSheet(&host);
  // No user is queued here, because with an info sheet set the call adds its two pages to that
  // sheet and returns 1 without running a dialog.
  EXPECT_EQ(m_display.OptionsRanges(0, &m_files, 0), 1);
  EXPECT_EQ(host.GetPageCount(), 2);
  // The display belongs to the fixture and outlives the local sheet, so the pointer is cleared
  // before the sheet is destroyed.
  m_display.SetInfoSheet(nullptr);
}

}  // namespace

namespace {

class SpecRangesPageTest : public SpecRangeSheetTest {
protected:
  // Builds the sheet, plays one script and returns how it ended. The sheet loads in its
  // constructor, so the display must be prepared before Run. Tests that change the sheet's plots
  // or expect further dialogs build their own.
  INT_PTR Run(const ScriptedUser::Script& script, int processingFilterMode = 0) {
    CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, processingFilterMode, 1);
    ScriptedUser user;
    user.ExpectCaption(kCaption, script);
    return sheet.DoModal();
  }
};

TEST_F(SpecRangesPageTest, ASimulatedPlotShowsItsFormulaInPlaceOfTheFile) {
  m_display[1]->DataSimulated(1);
  m_display[1]->SimFormula(L"C6H12O6");
  m_display.SetHighLight(1);
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 1, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    EXPECT_EQ(d.listSelection(IDC_RANGES_PLOTS), 1);
    EXPECT_TRUE(d.visible(IDC_SPEC_RANGES_FORMULA));
    EXPECT_FALSE(d.visible(IDC_SPEC_RANGES_RAW_FILE));
    // A formula replaces the file, so the controls that only make sense for a file go with it:
    // browsing is hidden, while the detector and the background box are disabled.
    EXPECT_FALSE(d.visible(IDC_RANGES_BROWSE));
    EXPECT_FALSE(d.enabled(IDC_RANGES_DETECTOR));
    EXPECT_FALSE(d.enabled(IDC_SPEC_RANGES_BACKGROUND_1));
    EXPECT_EQ(d.text(IDC_SPEC_RANGES_FORMULA), CString(L"C6H12O6"));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 1, 2), CString(L"C6H12O6"));
    // Without true the click on a ticked row just selects it. Plot 0 has a file, so the file box
    // returns and the formula field is hidden.
    d.listClick(IDC_RANGES_PLOTS, 0);
    EXPECT_TRUE(d.visible(IDC_SPEC_RANGES_RAW_FILE));
    EXPECT_FALSE(d.visible(IDC_SPEC_RANGES_FORMULA));
    d.cancel();
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(SpecRangesPageTest, AveragingOffDisablesThePlotListAndAverageReturnsToPlotZero) {
  // Without averaging the list of plots is disabled. Turning averaging on again starts from plot
  // 0, selected and ticked.
  m_display.SetAveragingUsage(0);
  Run([&](D& d) {
    EXPECT_FALSE(d.enabled(IDC_RANGES_PLOTS));
    d.click(IDC_SPEC_RANGES_AVERAGE);
    EXPECT_TRUE(d.enabled(IDC_RANGES_PLOTS));
    EXPECT_EQ(d.listSelection(IDC_RANGES_PLOTS), 0);
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 0));
    d.ok();
  });
  EXPECT_EQ(m_display.GetAverage(), 1);
}

TEST_F(SpecRangesPageTest, ProcessingFiltersReplaceTheScanFilters) {
  CStringArray filters;
  filters.Add(L"MSn 300.00");
  filters.Add(L"MSn 500.00");
  m_display.SetProcessingFilters(&filters);
  m_display.SetProcessingFiltersFlag(1);
  m_display.GetProcessingFilterCopy().Copy(filters);
  Run(
      [&](D& d) {
        // Filters on the display and mode 1 are not enough to show this box; it appears when the
        // processing choice is clicked, takes the place of the scan filter box and disables
        // averaging.
        EXPECT_FALSE(d.visible(IDC_SPEC_RANGES_PROCESS_FILTER));
        d.click(IDC_SPEC_RANGES_PROCESS);
        EXPECT_TRUE(d.visible(IDC_SPEC_RANGES_PROCESS_FILTER));
        EXPECT_FALSE(d.visible(IDC_SPEC_RANGES_SCAN_FILTER));
        EXPECT_FALSE(d.enabled(IDC_SPEC_RANGES_AVERAGE));
        d.select(IDC_SPEC_RANGES_PROCESS_FILTER, L"MSn 500.00");
        EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 1), CString(L"MSn 500.00"));
        d.ok();
      },
      1);
  EXPECT_EQ(m_display.UseMSnData(), 1);
  // Fatal, because the next line dereferences the pointer.
  ASSERT_NE(m_display[0]->GetProcessingFilter(), nullptr);
  EXPECT_EQ(*m_display[0]->GetProcessingFilter(), CString(L"MSn 500.00"));
}

TEST_F(SpecRangesPageTest, TickingAnEmptyRowCopiesTheCurrentPlotIntoIt) {
  Run([&](D& d) {
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 4, 2), CString(L"-"));
    // Row 4 is empty, so a plain click both ticks and selects it, and it takes over the file of
    // plot 0, the plot selected until then.
    d.listClick(IDC_RANGES_PLOTS, 4);
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 4));
    EXPECT_EQ(d.listSelection(IDC_RANGES_PLOTS), 4);
    // The copied name is in lower case, while the rows loaded from the display show the path as it
    // was given.
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 4, 2), CString(m_path.c_str()).MakeLower());
    d.ok();
  });
  EXPECT_EQ(m_display.IsTraceEnabled(4), 1);
  EXPECT_EQ(m_display[4]->Rawfile(), m_file);
}

TEST_F(SpecRangesPageTest, ChoosingAPlotWhoseFileLacksTheDetectorSwitchesItOff) {
  const std::wstring uv = WriteUVRun();
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  // Plot 3 is filled in by hand after loading, as loading from the display would not give a plot a
  // file without the detector it names. The mismatch goes unnoticed until the row is clicked.
  sheet.m_Plots[3].m_bEnabled = 1;
  sheet.m_Plots[3].m_sRawFile = uv.c_str();
  sheet.m_Plots[3].m_DetectorType = MS_DEVICE;
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 3));
    d.listClick(IDC_RANGES_PLOTS, 3);
    EXPECT_FALSE(d.listChecked(IDC_RANGES_PLOTS, 3));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 3, 2), CString(L"-"));
    d.ok();
  });
  user.ExpectMessageBox(L"This data file contains no MS data");
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_display.IsTraceEnabled(3), 0);
}

TEST_F(SpecRangesPageTest, AnotherDetectorSwitchesOffThePlotsWhoseFilesLackIt) {
  const std::wstring msOnly = m_dir.File(L"ms-only.rawdb");
  {
    CRawfileWriter writer(msOnly.c_str());
    RawControllerSettings ms;
    ms.lowMass = 50.0;
    ms.highMass = 1000.0;
    const int m = writer.AddController(MS_DEVICE, ms);
    ASSERT_TRUE(writer.AddScan(m, rawfixture::Scan(1.0, PACKET_CENTROID, {rawfixture::Segment({{100.0, 5.0}})})));
    ASSERT_TRUE(writer.Close());
  }
  CRawfile* second = m_files.Open(msOnly.c_str());
  ASSERT_NE(second, nullptr);
  m_display.SetTheDataObjToPlot(CDataObj(second, MS_DEVICE), 2, 1);
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 2));
    // The standard run has PDA data as well as MS data, so plots 0 and 1 survive the change, while
    // plot 2 with the MS-only file is switched off and announced in a message.
    d.select(IDC_RANGES_DETECTOR, L"PDA");
    EXPECT_FALSE(d.listChecked(IDC_RANGES_PLOTS, 2));
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 1));
    EXPECT_TRUE(d.visible(IDC_SPEC_RANGES_WAVELENGTH_LABEL));
    EXPECT_FALSE(d.visible(IDC_SPEC_RANGES_MASS_LABEL));
    d.ok();
  });
  user.ExpectMessageBox(
      L"Some plots have been disabled\nSpectral plots must all use the same detector type. Data for the detector\n"
      L"type specified was not available for some of the existing plots in the list.");
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_display.IsTraceEnabled(2), 0);
  // The detector chosen once in the sheet has become that of plot 0, though its data was set up as
  // MS.
  EXPECT_EQ(m_display[0]->CDataObj::DetectorType(), PDA_DEVICE);
}

TEST_F(SpecRangesPageTest, ABrowsedFileBecomesThePlotsFile) {
  const std::wstring other = m_dir.File(L"other.rawdb");
  ASSERT_TRUE(rawfixture::WriteStandardRun(other));
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    // The click opens the file dialog, which is answered by the entry queued after this script.
    d.click(IDC_RANGES_BROWSE);
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 2), CString(other.c_str()));
    // The run of the fixture and the browsed file make two entries.
    EXPECT_EQ(d.comboItems(IDC_SPEC_RANGES_RAW_FILE).size(), 2u);
    EXPECT_EQ(m_files.GetOpenFile(other.c_str()), nullptr) << "opened in the sheet's own list";
    d.ok();
  });
  user.ExpectKind(CDialog::ModalKind::FileDialog, [&](D& f) { f.chooseFile(other.c_str()).ok(); });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  CRawfile* opened = m_files.GetOpenFile(other.c_str());
  ASSERT_NE(opened, nullptr) << "OK opens it in the host's list";
  // The plot must use the host's own object, since the one opened while browsing belongs to the
  // sheet's list and not to the host.
  EXPECT_EQ(m_display[0]->Rawfile(), opened);
}

TEST_F(SpecRangesPageTest, UncheckingEveryPlotIsRefusedAndTheHighlightStays) {
  m_display.SetHighLight(2);
  CSpecRangeSheet sheet(4748, &m_display, &m_files, 0, 0, 1);
  // The flags are cleared directly because the page itself keeps the last ticked plot. With no
  // plot left to move to, applying the sheet has to leave the highlight on 2.
  for (int i = 0; i < 8; ++i) sheet.m_Plots[i].m_bEnabled = 0;
  sheet.ApplyToDisplay(0);
  EXPECT_EQ(m_display.GetHighLight(), 2);
}

}  // namespace
