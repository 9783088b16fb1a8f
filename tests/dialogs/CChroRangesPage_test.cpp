/*
 * Plays the ranges page inside the range sheet and checks that its controls follow one another:
 * the detector decides the trace types, the type decides the operators and the edits, and the plot
 * list shows the result at once. Run builds a sheet over the fixture's display, plays the script
 * and returns the sheet's result, and the tests then read the display to see what OK stored. A
 * file manager may be passed as null, which turns off the choice of raw files.
 */
#include "dialogs/CChroRangesPage.h"

#include <vector>

#include "tests/dialogs/ChroRangeSheetFixture.h"

namespace {

const CString kCaption(L"Chromatogram Ranges");
using Items = std::vector<CString>;

class ChroRangesPage : public ChroRangeSheetTest {
protected:
  // Runs the sheet over the display; the script plays the Ranges page.
  INT_PTR Run(const ScriptedUser::Script& script, CRawFileManager* files, const std::function<void(ScriptedUser&)>& more = {}) {
    CChroRangeSheet sheet(4747, &m_display, files, 0, 1);
    ScriptedUser user;
    user.ExpectCaption(kCaption, script);
    // Further dialogs and boxes are queued after the sheet itself, because they appear only while
    // its script is running.
    if (more) more(user);
    return sheet.DoModal();
  }
  // The usual case: the sheet works with the host's open files.
  INT_PTR Run(const ScriptedUser::Script& script) { return Run(script, &m_files); }
};

}  // namespace

TEST_F(ChroRangesPage, ListsTheFilesDetectorsAndEachDetectorsTraceTypes) {
  MassPlot(0, 100.0, 200.0);
  Run([&](D& d) {
    EXPECT_EQ(d.comboItems(IDC_RANGES_DETECTOR), (Items{L"MS", L"PDA", L"UV", L"Analog", L"Analog 2"}));
    EXPECT_EQ(d.comboSelection(IDC_RANGES_DETECTOR), 0);
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_TYPE), (Items{L"Mass Range", L"TIC", L"Base Peak", L"Neutral Fragment"}));
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_OPERATION), (Items{L"", L"-", L"+"}));
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_ALGORITHM), (Items{L"Cascade", L"ZEPH", L"Sorrel"}));
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_RAW_FILE), (Items{CString(m_path.c_str())}));
    EXPECT_TRUE(d.enabled(IDC_CHRO_RANGES_SCAN_FILTER));
    EXPECT_FALSE(d.enabled(IDC_CHRO_RANGES_TYPE2)) << "no operator";
    EXPECT_EQ(d.toolTip(IDC_CHRO_RANGES_RANGE), CString(L"Range(s) for chromatograms"));

    // The detector change refills the type list and picks its first entry, and the plot list shows
    // that name at once.
    d.select(IDC_RANGES_DETECTOR, L"UV");
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_TYPE), (Items{L"UV 254 nm", L"UV 280 nm"})) << "the stream's channel names";
    EXPECT_FALSE(d.enabled(IDC_CHRO_RANGES_SCAN_FILTER));
    EXPECT_TRUE(d.enabled(IDC_CHRO_RANGES_OPERATION));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 0), CString(L"UV 254 nm"));
    d.select(IDC_RANGES_DETECTOR, L"Analog");
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_TYPE), (Items{L"Pressure"}));
    EXPECT_FALSE(d.enabled(IDC_CHRO_RANGES_OPERATION)) << "one channel allows no operation";
    d.select(IDC_RANGES_DETECTOR, L"Analog 2");
    d.ok();
  });
  EXPECT_EQ(m_display[0]->DetectorType(), ANALOG_DEVICE);
  // Analog 2 is not a device type of its own: it is stored as the analog type with index 2, and
  // its single channel as channel 1.
  EXPECT_EQ(m_display[0]->DetectorIndex(), 2);
  EXPECT_EQ(m_display[0]->GetTraceType(), ANALOG_CHANNEL_1);
}

TEST_F(ChroRangesPage, TicWithMinusEditsTheSubtractedRangesInOneWideEdit) {
  MassPlot(0, 100.0, 200.0);
  Run([&](D& d) {
    d.select(IDC_CHRO_RANGES_TYPE, L"TIC");
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_OPERATION), (Items{L"", L"-"})) << "a TIC adds nothing";
    EXPECT_FALSE(d.enabled(IDC_CHRO_RANGES_RANGE)) << "a TIC alone has no ranges";
    // Entry 1 is the minus. It makes the range edit usable again, now for the ranges to be
    // subtracted from the TIC.
    d.select(IDC_CHRO_RANGES_OPERATION, 1);
    EXPECT_TRUE(d.enabled(IDC_CHRO_RANGES_RANGE));
    EXPECT_FALSE(d.visible(IDC_CHRO_RANGES_RANGE2));
    EXPECT_TRUE(d.enabled(IDC_CHRO_RANGES_TYPE2));
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_TYPE2), (Items{L"Mass Range", L"Base Peak"}));
    CRect range, wide;
    // This rectangle is taken while the second range edit is hidden and the first one fills its
    // space.
    d.modal().FindUserControl(IDC_CHRO_RANGES_RANGE)->GetWindowRect(&range);
    d.select(IDC_CHRO_RANGES_TYPE, L"Mass Range");
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_OPERATION), (Items{L"", L"-", L"+"}));
    EXPECT_TRUE(d.visible(IDC_CHRO_RANGES_RANGE2));
    // Despite its name, this variable receives the narrower rectangle, measured once both range
    // edits are visible again.
    d.modal().FindUserControl(IDC_CHRO_RANGES_RANGE)->GetWindowRect(&wide);
    EXPECT_GT(range.Width(), wide.Width()) << "the first range edit widens while the second is hidden";
    // The earlier 100 to 200 was dropped with the change to TIC; going back starts from the full
    // 50 to 1000 of the file.
    EXPECT_EQ(d.text(IDC_CHRO_RANGES_RANGE), CString(L"50.0-1000.0")) << "mass range again: the file's range";
    d.ok();
  });
  // The minus chosen for the TIC is also valid for a mass range, so it survives the change of
  // type.
  EXPECT_EQ(m_display[0]->GetOperator(), 1);
  EXPECT_EQ(m_display[0]->GetTraceType(), TRACE_MASS_RANGE);
}

TEST_F(ChroRangesPage, ANeutralFragmentShowsItsMassAndTheScaleColumnFollowsFixedScale) {
  MassPlot(0, 100.0, 200.0);
  Run([&](D& d) {
    EXPECT_FALSE(d.enabled(IDC_CHRO_RANGES_SCALE));
    // A neutral fragment needs one mass and no ranges, so the fragment edit takes the place of the
    // range edit and the label changes with it.
    d.select(IDC_CHRO_RANGES_TYPE, L"Neutral Fragment");
    EXPECT_TRUE(d.visible(IDC_CHRO_RANGES_FRAGMENT));
    EXPECT_FALSE(d.visible(IDC_CHRO_RANGES_RANGE));
    EXPECT_EQ(d.text(IDC_CHRO_RANGES_RANGE_LABEL), CString(L"M&ass:"));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 1), CString(L""));
    d.type(IDC_CHRO_RANGES_FRAGMENT, L"18").leave(IDC_CHRO_RANGES_FRAGMENT);
    // Ticking the fixed scale enables the scale edit and fills the scale column, here with
    // 1000000.0 before anything is typed.
    d.click(IDC_CHRO_RANGES_FIXED_SCALE);
    EXPECT_TRUE(d.enabled(IDC_CHRO_RANGES_SCALE));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 4), CString(L"1000000.0"));
    d.type(IDC_CHRO_RANGES_SCALE, L"5000").leave(IDC_CHRO_RANGES_SCALE);
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 4), CString(L"5000.0"));
    d.ok();
  });
  EXPECT_EQ(m_display[0]->GetTraceType(), TRACE_NEUTRAL_FRAGMENT);
  EXPECT_EQ(m_display[0]->GetFragmentMass(), 18.0);
  EXPECT_EQ(m_display.FixScale(), 1);
  EXPECT_EQ(m_display[0]->GetScaleVal(), 5000.0);
}

TEST_F(ChroRangesPage, AnotherDetectorResetsTheTypeAndTheAlgorithm) {
  MassPlot(0, 100.0, 200.0);
  // Entry 2 is a choice other than the default, so the later 0 proves a reset.
  m_display[0]->PeakDetectionAlgorithm(eSorrel);
  Run([&](D& d) {
    EXPECT_EQ(d.comboSelection(IDC_CHRO_RANGES_ALGORITHM), 2);
    d.select(IDC_RANGES_DETECTOR, L"PDA");
    EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_TYPE), (Items{L"Wavelength Range", L"Total Scan", L"Spectrum Maximum"}));
    // Entry 1 is Total Scan. The first entry of the PDA list, Wavelength Range, is not the one
    // chosen on a change from MS.
    EXPECT_EQ(d.comboSelection(IDC_CHRO_RANGES_TYPE), 1);
    EXPECT_EQ(d.comboSelection(IDC_CHRO_RANGES_ALGORITHM), 0) << "the data system's default";
    d.select(IDC_CHRO_RANGES_ALGORITHM, 1);
    // Selecting the detector that is already set still runs the handler: the algorithm goes from 1
    // back to 0, but the type is left alone because it is still valid.
    d.select(IDC_RANGES_DETECTOR, L"PDA");
    EXPECT_EQ(d.comboSelection(IDC_CHRO_RANGES_ALGORITHM), 0) << "the same detector again resets it too";
    EXPECT_EQ(d.comboSelection(IDC_CHRO_RANGES_TYPE), 1) << "but keeps the type";
    d.ok();
  });
  EXPECT_EQ(m_display[0]->DetectorType(), PDA_DEVICE);
  EXPECT_EQ(m_display[0]->GetTraceType(), TRACE_TOTAL_SCAN);
  EXPECT_EQ(m_display[0]->PeakDetectionAlgorithm(), 0);
}

TEST_F(ChroRangesPage, ABrowsedFileIsOpenedForTheSheetAndInTheHostsListOnOk) {
  MassPlot(0, 100.0, 200.0);
  const std::wstring other = m_dir.File(L"other.rawdb");
  // The browsed file is really opened, so a complete run has to exist at that path.
  ASSERT_TRUE(rawfixture::WriteStandardRun(other));
  Run([&](D& d) {
        // The queued file dialog answers this click. The new file is shown for the plot and joins
        // the first one in the file list.
        d.click(IDC_RANGES_BROWSE);
        EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 5), CString(other.c_str()));
        EXPECT_EQ(d.comboItems(IDC_CHRO_RANGES_RAW_FILE).size(), 2u);
        EXPECT_EQ(m_files.GetOpenFile(other.c_str()), nullptr) << "not in the host's list while the sheet runs";
        d.ok();
      },
      &m_files,
      [&](ScriptedUser& user) {
        user.ExpectKind(CDialog::ModalKind::FileDialog, [&](D& f) { f.chooseFile(other.c_str()).ok(); });
      });
  // After OK the host's manager holds the file, and the trace must use that same object and not a
  // separate one.
  CRawfile* opened = m_files.GetOpenFile(other.c_str());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(m_display[0]->Rawfile(), opened);
}

TEST_F(ChroRangesPage, WithoutTheHostsFilesNoFileCanBeChosen) {
  MassPlot(0, 100.0, 200.0);
  const INT_PTR result = Run(
      [&](D& d) {
        EXPECT_FALSE(d.enabled(IDC_CHRO_RANGES_RAW_FILE));
        EXPECT_FALSE(d.enabled(IDC_RANGES_BROWSE));
        EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 5), CString(m_path.c_str()));
        // The delay is changed so that OK has something to apply even though the file cannot be
        // chosen.
        d.type(IDC_CHRO_RANGES_DELAY, L"1.5").ok();
      },
      nullptr);
  EXPECT_EQ(result, IDOK);
  // Without a manager there is nowhere to get a file from, so applying the plot must leave its
  // existing file pointer alone.
  EXPECT_EQ(m_display[0]->Rawfile(), m_file) << "the trace keeps its data object";
  EXPECT_FLOAT_EQ(m_display[0]->GetTraceDelay(), 1.5f);
}

TEST_F(ChroRangesPage, AnInvalidEditKeepsThePlotAndThePage) {
  MassPlot(0, 100.0, 200.0);
  MassPlot(1, 300.0, 400.0);
  Run([&](D& d) {
        // 9 is above the limit of 5.00, but it is checked only when the edit is left.
        d.type(IDC_CHRO_RANGES_DELAY, L"9");
        d.listClick(IDC_RANGES_PLOTS, 1);
        EXPECT_EQ(d.listSelection(IDC_RANGES_PLOTS), 0) << "the plot does not change";
        d.ok();
        EXPECT_FALSE(d.ended());
        // -5 is the lower limit itself and is accepted, so the same click now changes the plot.
        // The list shows the stored delay with two decimals.
        d.type(IDC_CHRO_RANGES_DELAY, L"-5").listClick(IDC_RANGES_PLOTS, 1);
        EXPECT_EQ(d.text(IDC_CHRO_RANGES_RANGE), CString(L"300.0-400.0"));
        EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 3), CString(L"-5.00"));
        d.cancel();
      },
      &m_files,
      [](ScriptedUser& user) {
        // Leaving the edit for the list, the click on it, and OK each check it.
        for (int i = 0; i < 3; ++i) user.ExpectMessageBox(L"Enter a number from -5.00 to 5.00.");
      });
}
