/*
 * Tests the range sheet as the link between a chromatogram display and its editing pages. The
 * constructor copies the plots, the time range and the current trace out of the display, the pages
 * edit those working copies, and only OK writes them back. The display must therefore be set up
 * before the sheet is built. Some tests use the sheet without showing it, others run it with a
 * scripted user and compare the display afterwards. A recurring question is which peaks survive:
 * those of an unchanged plot stay, while a changed plot loses them.
 */
#include "dialogs/CChroRangeSheet.h"

#include "tests/dialogs/ChroRangeSheetFixture.h"

TEST_F(ChroRangeSheetTest, LoadsEachPlotTheTimeRangeAndTheCurrentTraceFromTheDisplay) {
  MassPlot(0, 100.0, 200.0);
  Plot(2, PDA_DEVICE, TRACE_TOTAL_SCAN);
  // 0.25 has an exact binary form, so it survives the way from float to the sheet's double
  // unchanged.
  m_display[2]->SetTraceDelay(0.25f);
  m_display.SetHighLight(2);
  // Highlighting is off before the sheet is built, so the last check does not pass merely because
  // of the starting state.
  m_display.EnableHighlight(0);
  m_display.SetRange(1.0, 1.5);
  m_display.SetRangeFollowsData(0, 1);
  m_display.FixScale(1);

  // Building the sheet is enough to load it; DoModal is not called, so everything below is the
  // constructor's work.
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  const CChroTraceInfo& ms = sheet.m_Plots[0];
  EXPECT_EQ(ms.m_bEnabled, 1);
  EXPECT_EQ(ms.m_TraceType, TRACE_MASS_RANGE);
  EXPECT_EQ(ms.m_DetectorType, MS_DEVICE);
  EXPECT_EQ(ms.m_sRawFile, CString(m_path.c_str()));
  ASSERT_EQ(ms.m_Range1.m_Ranges.GetSize(), 1);
  EXPECT_EQ(ms.m_Range1.m_Ranges[0].first, 100.0);
  EXPECT_GT(ms.m_ScanFilters.GetSize(), 0) << "the host's filter texts of the file";
  const CChroTraceInfo& pda = sheet.m_Plots[2];
  EXPECT_EQ(pda.m_DetectorType, PDA_DEVICE);
  EXPECT_EQ(pda.m_nDetectorListIndex, 1) << "the PDA is the file's second controller";
  EXPECT_DOUBLE_EQ(pda.m_dDelay, 0.25);
  EXPECT_EQ(sheet.m_Plots[1].m_bEnabled, 0);
  EXPECT_EQ(sheet.m_nCurrentPlot, 2);
  ASSERT_EQ(sheet.m_TimeRange.m_Ranges.GetSize(), 1);
  // The last two values of the pair match the 0 and 1 given to SetRangeFollowsData: the start is
  // fixed at 1.0 and the end follows the data.
  EXPECT_EQ(sheet.m_TimeRange.m_Ranges[0], VX_Pair<double>(1.0, 1.5, 0, 1));
  EXPECT_EQ(sheet.m_RangesPage.m_bFixedScale, 1);
  EXPECT_EQ(m_display.GetHighLight(), 2);
  EXPECT_EQ(m_display.EnableHighlight(1), 1) << "loading leaves the highlighting on";
}

TEST_F(ChroRangeSheetTest, LoadingAPlotsFileTakesItsFiltersAndLimits) {
  MassPlot(0, 100.0, 200.0);
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  // Plots are numbered 0 to 7, so 8 is out of range. The call returns before it looks at the file
  // name, which is why no message is expected.
  EXPECT_TRUE(sheet.LoadPlotFile(L"anything", 8)) << "no such plot: nothing to do";
  // The list is emptied first, so filters found afterwards can only come from the load.
  sheet.m_Plots[3].m_ScanFilters.RemoveAll();
  EXPECT_TRUE(sheet.LoadPlotFile(m_path.c_str(), 3));
  EXPECT_GT(sheet.m_Plots[3].m_ScanFilters.GetSize(), 0);
  EXPECT_EQ(sheet.m_Plots[3].m_Range1.m_Limits.second, 1000.0);
  EXPECT_EQ(sheet.m_TimeRange.m_Limits.first, 1.0);

  ScriptedUser user;
  // The path lies in the test's own directory and no file is written there, so opening it fails.
  const std::wstring missing = m_dir.File(L"missing.rawdb");
  CString message;
  message.Format(L"Cannot open raw file %s.", missing.c_str());
  user.ExpectMessageBox(message);
  EXPECT_FALSE(sheet.LoadPlotFile(missing.c_str(), 3));
  // The upper limit of 1000.0 from the successful load is still there, so a failed load does not
  // clear the plot first.
  EXPECT_EQ(sheet.m_Plots[3].m_Range1.m_Limits.second, 1000.0) << "the plot is left as it was";
}

TEST_F(ChroRangeSheetTest, APlotChangesWithAnySettingThatInvalidatesItsPeaks) {
  MassPlot(0, 100.0, 200.0);
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  CchroData& trace = *m_display[0];
  // An untouched copy must compare as equal, or each edit below would seem to be detected.
  EXPECT_FALSE(sheet.PlotChanged(sheet.m_Plots[0], trace));
  // Each entry makes one change to a mass range plot, so an entry that goes unnoticed points to a
  // single setting missing from the comparison.
  const std::function<void(CChroTraceInfo&)> edits[] = {
      [](CChroTraceInfo& b) { b.m_bEnabled = 0; },
      [](CChroTraceInfo& b) { b.m_TraceType = TRACE_TIC; },
      [](CChroTraceInfo& b) { b.m_nOperator = 1; },
      [](CChroTraceInfo& b) { b.m_dDelay = 0.1; },
      [](CChroTraceInfo& b) { b.m_dFragmentMass = 18.0; },
      [](CChroTraceInfo& b) { b.m_dScale = 5.0; },
      [](CChroTraceInfo& b) { b.m_DetectorType = PDA_DEVICE; },
      [](CChroTraceInfo& b) { b.m_nControllerNumber = 2; },
      [](CChroTraceInfo& b) { b.m_Range2.m_Ranges.Add(VX_Pair<double>(1.0, 2.0)); },
      [](CChroTraceInfo& b) { b.m_Algorithm = eAutonomic; },
      [](CChroTraceInfo& b) { b.m_nMassPrecision = 4; },
      [](CChroTraceInfo& b) { b.m_Range1.m_Ranges[0].second = 200.5; },
      [](CChroTraceInfo& b) { b.m_Filter.ParseFilterStructString(L"- c Full ms", -1); },
  };
  for (size_t k = 0; k < std::size(edits); ++k) {
    // A fresh copy for each round keeps the edits from adding up; every one of them has to be
    // enough by itself.
    CChroTraceInfo block = sheet.m_Plots[0];
    edits[k](block);
    EXPECT_TRUE(sheet.PlotChanged(block, trace)) << "edit " << k;
  }
  CChroTraceInfo block = sheet.m_Plots[0];
  // Plot 0 has no operator, so its second trace type has no effect on the data and changing it
  // must not cost the peaks.
  block.m_TraceType2 = TRACE_TIC;
  EXPECT_FALSE(sheet.PlotChanged(block, trace)) << "the second type counts only with an operator";
}

namespace {
const CString kCaption(L"Chromatogram Ranges");
}  // namespace

TEST_F(ChroRangeSheetTest, OkAppliesThePlotsAndAnUntickedPlotLosesOnlyItsFile) {
  MassPlot(0, 100.0, 200.0);
  Plot(1, PDA_DEVICE, TRACE_TOTAL_SCAN);
  // Plot 1 is made current because it is the one to be unticked, which forces the sheet to find
  // another current trace.
  m_display.SetHighLight(1);
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    EXPECT_FALSE(d.visible(ID_APPLY_NOW));
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 0));
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 1));
    EXPECT_FALSE(d.listChecked(IDC_RANGES_PLOTS, 2));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 0), CString(L"Mass Range"));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 1), CString(L"100.0-200.0"));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 4), CString(L"-")) << "no fixed scale";
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 0, 5), CString(m_path.c_str()));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 1, 0), CString(L"Total Scan"));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 1, 2), CString(L"-")) << "no scan filter for a PDA";
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 2, 0), CString(L"-"));
    EXPECT_EQ(d.listSelection(IDC_RANGES_PLOTS), 1) << "the display's current trace";
    // Plot 1 is already selected, and this click clears its tick. Plot 0 is still ticked, so this
    // is allowed.
    d.listClick(IDC_RANGES_PLOTS, 1, true);
    EXPECT_FALSE(d.listChecked(IDC_RANGES_PLOTS, 1));
    d.ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  CchroData& pda = *m_display[1];
  EXPECT_EQ(pda.IsTraceEnabled(), 0);
  // The trace gives up its raw file but keeps its type, so the plot can be ticked again with its
  // old settings.
  EXPECT_EQ(pda.Rawfile(), nullptr);
  EXPECT_EQ(pda.GetTraceType(), TRACE_TOTAL_SCAN) << "its other settings stay";
  EXPECT_EQ(m_display.GetHighLight(), 0) << "the current trace moves to a neighbour";
  EXPECT_EQ(m_display[0]->Rawfile(), m_file);
  // OK marks the data of the remaining plot as invalid and asks for new peak detection, even
  // though nothing was changed on it.
  EXPECT_EQ(m_display[0]->IsDataValid(), 0);
  EXPECT_EQ(m_display[0]->IsRedetect(), 1);
}

TEST_F(ChroRangeSheetTest, TheLastTickedPlotCannotBeUnticked) {
  MassPlot(0, 100.0, 200.0);
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    // Plot 0 is the only ticked plot, so the click is refused without a message and the display
    // always keeps one trace.
    d.listClick(IDC_RANGES_PLOTS, 0, true);
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 0));
    d.ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_display[0]->IsTraceEnabled(), 1);
}

TEST_F(ChroRangeSheetTest, AnUnchangedPlotKeepsItsPeaksAndAnEmptiedMassRangeTakesTheFilesRange) {
  MassPlot(0, 100.0, 200.0);
  MassPlot(1, 300.0, 400.0);
  // Both plots get peak data, so that after OK the one left alone can be compared with the one
  // edited.
  m_display[0]->SetGenericPeakData(new CGenericPeakData);
  m_display[1]->SetGenericPeakData(new CGenericPeakData);
  // Makes plot 1 the one whose range the page shows; the emptied text therefore applies to it and
  // not to plot 0.
  m_display.SetHighLight(1);
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    EXPECT_EQ(d.text(IDC_CHRO_RANGES_RANGE), CString(L"300.0-400.0"));
    d.type(IDC_CHRO_RANGES_RANGE, L"").ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_NE(m_display[0]->GetGenericPeakData(), nullptr) << "nothing changed: the peaks stay";
  EXPECT_EQ(m_display[0]->IsRedetect(), 1) << "but detection runs again";
  EXPECT_EQ(m_display[1]->GetGenericPeakData(), nullptr);
  const TraceRanges ranges = m_display[1]->GetTraceMassRange();
  ASSERT_EQ(ranges.Count(), 1);
  // An empty mass range does not mean no range: the limits of the file, 50 to 1000, take its place
  // and count as a change from 300 to 400.
  EXPECT_EQ(ranges.ranges[0].low, 50.0);
  EXPECT_EQ(ranges.ranges[0].high, 1000.0);
}

TEST_F(ChroRangeSheetTest, EachPlotKeepsTheOperatorItsOwnDetectorAllows) {
  // An MS "TIC - base peak" plot and a one-channel analog plot, current,
  // that was given an operator: only the analog plot loses it, with the
  // peaks detected for the difference.
  Plot(0, MS_DEVICE, TRACE_TIC);
  // The operator and second type of this plot are valid for MS. They must survive although the
  // page shows the analog plot, whose single channel allows no operator.
  m_display[0]->SetOperator(CchroData::OperatorMinus);
  m_display[0]->SetTraceType2(TRACE_BASE_PEAK);
  m_display[0]->SetGenericPeakData(new CGenericPeakData);
  Plot(1, ANALOG_DEVICE, ANALOG_CHANNEL_1);
  m_display[1]->SetOperator(CchroData::OperatorMinus);
  m_display[1]->SetGenericPeakData(new CGenericPeakData);
  m_display.SetHighLight(1);
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    EXPECT_EQ(d.listSelection(IDC_RANGES_PLOTS), 1) << "the analog plot is current";
    d.ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_display[0]->GetOperator(), CchroData::OperatorMinus);
  EXPECT_EQ(m_display[0]->GetTraceType2(), TRACE_BASE_PEAK);
  EXPECT_NE(m_display[0]->GetGenericPeakData(), nullptr) << "unchanged: its peaks stay";
  EXPECT_EQ(m_display[1]->GetOperator(), CchroData::OperatorNone);
  EXPECT_EQ(m_display[1]->GetGenericPeakData(), nullptr) << "its operator changed: the old peaks go";
}

TEST_F(ChroRangeSheetTest, CancelAppliesNothing) {
  MassPlot(0, 100.0, 200.0);
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    // Leaving the edit is what moves 120-130 into the sheet's copy; the display still holds 100 to
    // 200.
    d.type(IDC_CHRO_RANGES_RANGE, L"120-130").leave(IDC_CHRO_RANGES_RANGE);
    d.click(IDC_CHRO_RANGES_FIXED_SCALE);
    d.cancel();
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(sheet.m_Plots[0].m_Range1.m_Ranges[0].first, 120.0) << "the working copy took it";
  EXPECT_EQ(m_display[0]->GetTraceMassRange().ranges[0].low, 100.0);
  // The fixed scale was ticked as well, and Cancel keeps that from the display too.
  EXPECT_EQ(m_display.FixScale(), 0);
}

TEST_F(ChroRangeSheetTest, TickingAPlotOfAnotherDetectorMakesSeparateLabels) {
  MassPlot(0, 100.0, 200.0);
  CChroRangeSheet sheet(4747, &m_display, &m_files, 0, 1);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [&](D& d) {
    // Clicking an unticked plot both ticks and selects it, and it starts as a copy of the plot
    // shown before.
    d.listClick(IDC_RANGES_PLOTS, 1);
    EXPECT_TRUE(d.listChecked(IDC_RANGES_PLOTS, 1));
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 1, 0), CString(L"Mass Range")) << "it takes the settings shown";
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 1, 1), CString(L"100.0-200.0"));
    // The copied mass range type does not exist for a PDA, so the type changes to entry 1, Total
    // Scan.
    d.select(IDC_RANGES_DETECTOR, L"PDA");
    EXPECT_EQ(d.comboSelection(IDC_CHRO_RANGES_TYPE), 1);
    EXPECT_EQ(d.listCell(IDC_RANGES_PLOTS, 1, 0), CString(L"Total Scan"));
    d.ok();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_display[1]->IsTraceEnabled(), 1);
  EXPECT_EQ(m_display[1]->DetectorType(), PDA_DEVICE);
  EXPECT_EQ(m_display[1]->GetTraceType(), TRACE_TOTAL_SCAN);
  // An MS and a PDA plot are now shown together, so one common y-axis label no longer fits and the
  // global label is turned off.
  EXPECT_EQ(m_display.MultipleDetectorTraces(), 1);
  EXPECT_EQ(m_display.GetGlobalYAxisLabel(), 0);
}

TEST_F(ChroRangeSheetTest, TheDisplaysRangeOptionsRunTheSheet) {
  MassPlot(0, 100.0, 200.0);
  {
    // The inner block ends this scripted user before the next one is set up for the second run.
    ScriptedUser user;
    user.ExpectCaption(kCaption, [](D& d) {
      EXPECT_EQ(d.toolTip(IDC_CHRO_RANGES_FIXED_SCALE), CString(L"Enable fixed y-axis intensity scaling for all plots."));
      d.type(IDC_CHRO_RANGES_RANGE, L"150-160").ok();
    });
    // The result is 1 when the sheet ends with OK and 0 when it is cancelled, as the second run
    // shows.
    EXPECT_EQ(m_display.OptionsRanges(0, &m_files, 0), 1);
  }
  EXPECT_EQ(m_display[0]->GetTraceMassRange().ranges[0].low, 150.0);
  ScriptedUser user;
  user.ExpectCaption(kCaption, [](D& d) { d.cancel(); });
  EXPECT_EQ(m_display.OptionsRanges(0, &m_files, 0), 0);
}
