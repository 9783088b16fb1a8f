// The chromatogram display's slots and plot settings: numbering, highlight,
// deleting, swapping and inserting traces, filters, ranges, copies and the
// exchange of settings with the host's records.
#include "charts/CchroDisplay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ChroReportTesting.h"
#include "engine/CMarker.h"
#include "platform/rawfile/CRealTimeChro.h"
#include "support/StandardRunTest.h"

namespace {

// Reads the names by plot number, where plot 0 belongs to the last shown trace.
std::vector<std::wstring> YNames(CchroDisplay& d, int plots) {
  std::vector<std::wstring> names;
  for (int p = 0; p < plots; ++p) names.push_back(d.GetYAxisName(p).str());
  return names;
}

std::vector<int> Enabled(CchroDisplay& d) {
  std::vector<int> slots;
  for (int k = 0; k < 8; ++k)
    if (d[k]->IsTraceEnabled()) slots.push_back(k);
  return slots;
}

}  // namespace

TEST(CchroDisplay, ANewDisplayOwnsEightTracesAndTheDefaultBlock) {
  CchroDisplay display;
  for (int k = 0; k < 8; ++k) {
    ASSERT_NE(display[k], nullptr);
    EXPECT_EQ(display[k]->GetChroDisplay(), &display);
  }
  // Indexes just outside 0 to 7 give null instead of reaching past the slots.
  EXPECT_EQ(display[8], nullptr);
  EXPECT_EQ(display[-1], nullptr);
  EXPECT_EQ(display.GetVirtualData(9), nullptr);
  // The variables start with values other than the expected ones, so an output that is never
  // written fails the test.
  int enabled = -1, points = -1;
  SmoothingTypes type = SMOOTHING_GAUSSIAN;
  display.GetSmoothingParameters(enabled, type, points);
  EXPECT_EQ(enabled, 0);
  EXPECT_EQ(type, SMOOTHING_BOXCAR);
  EXPECT_EQ(points, 7);
  int on = -1, order = 0, below = 0, flatten = -1, overlay = 0;
  double tolerance = 0;
  display.GetBackgroundSubtractionParameters(&on, &order, &below, &tolerance, &flatten, &overlay);
  EXPECT_EQ(std::vector<int>({on, order, below, flatten, overlay}), std::vector<int>({0, 2, 10, 0, 1}));
  EXPECT_EQ(tolerance, 0.01);
  EXPECT_EQ(display.GetOptionsInfo().m_nMaxPeakCount, 16);
  EXPECT_EQ(display.GetHighLight(), 0);
  // EnableHighlight returns the former state: 0 here, although 1 is passed in.
  EXPECT_EQ(display.EnableHighlight(1), 0);
  EXPECT_EQ(display.DisplayMainDataType(), CURSOR_TIME);
}

TEST(CchroDisplay, ShownTracesAreNumberedInSlotOrder) {
  TestDisplay display;
  for (int k : {0, 2, 5}) display.Show(k);
  display[3]->EnableTrace(1);  // a mass-range trace without ranges is not shown
  display[3]->SetTraceType(TRACE_MASS_RANGE);
  // Three of the four enabled slots count. Shown numbers 0, 1 and 2 stand for slots 0, 2 and 5.
  EXPECT_EQ(display.GetTotalShownTrace(), 3);
  int slot = -1, shown = -1;
  EXPECT_EQ(display.MapShownTraceNumToChroTraceNum(1, slot), 1);
  EXPECT_EQ(slot, 2);
  // Number 3 is one past the last shown trace, so the mapping reports failure with 0.
  EXPECT_EQ(display.MapShownTraceNumToChroTraceNum(3, slot), 0);
  EXPECT_EQ(display.ReMapChroTraceNumToShownTraceNum(5, shown), 1);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(display.ReMapChroTraceNumToShownTraceNum(3, shown), 0);
  // This count goes by enabled slots and so includes slot 3, whereas the mapping above skips it
  // and gives 2 for the same slot 5.
  EXPECT_EQ(display.GetShownTraceNumFromDataTraceNum(5), 3);  // enabled slots before it: 0, 2, 3
  // Three enabled slots come before slot 4, but it is not enabled itself and gets 0.
  EXPECT_EQ(display.GetShownTraceNumFromDataTraceNum(4), 0);
  display.SetHighLight(5);
  EXPECT_EQ(display.GetShownTrace(), 2);
  EXPECT_EQ(display.DetectorType(1), NO_DEVICE);  // no file
  EXPECT_EQ(display.DetectorType(7), NO_DEVICE);
  EXPECT_EQ(display.DetectorIndex(7), 1);
  EXPECT_EQ(display.GetDataFile(7), nullptr);

  // Two shown traces of different detectors.
  display[2]->m_DeviceType = UV_DEVICE;
  // The other shown traces still have NO_DEVICE, which counts as a detector different from
  // UV_DEVICE.
  EXPECT_EQ(display.MultipleDetectorTraces(), 1);
  display[2]->m_DeviceType = NO_DEVICE;
  EXPECT_EQ(display.MultipleDetectorTraces(), 0);
}

TEST(CchroDisplay, HighlightMovesToEnabledSlots) {
  TestDisplay display;
  // The 0 only says that the highlight did not move. The call still switches it on, as the former
  // state returned by the next line shows.
  EXPECT_EQ(display.SetHighLight(0), 0);  // already highlighted, but now enabled
  EXPECT_EQ(display.EnableHighlight(0), 1);
  EXPECT_EQ(display.SetHighLightToAdjacentTrace(0), 0);  // nothing enabled
  display.Show(3);
  display.Show(6);
  EXPECT_EQ(display.SetHighLightToAdjacentTrace(0), 1);  // only above
  EXPECT_EQ(display.GetHighLight(), 3);
  // The search takes the nearest enabled slot with a lower number and looks higher only when there
  // is none: from 7 it finds 6, not 3.
  EXPECT_EQ(display.SetHighLightToAdjacentTrace(7), 1);  // below first
  EXPECT_EQ(display.GetHighLight(), 6);
  EXPECT_EQ(display.SetHighLightToAdjacentTrace(6), 1);
  EXPECT_EQ(display.GetHighLight(), 3);
}

TEST(CchroDisplay, PlotSettingsFollowSwappedTraces) {
  TestDisplay display;
  for (int k : {0, 1, 2}) display.Show(k);  // plots 2, 1, 0
  // Plot numbers run against the slots: with three shown traces, slot k is drawn in plot 2 - k, so
  // plot 0 belongs to slot 2.
  display.SetYAxisName(0, L"of slot 2");
  display.SetYAxisName(1, L"of slot 1");
  display.SetYAxisName(2, L"of slot 0");
  // Set on the plot of slot 0 only; after the swap that trace is in slot 2, so the setting must be
  // found at plot 0.
  display.SetPercentYScale(2, 0);
  display.NameFromDetectorType(0, 0);
  display[0]->SetFilterString(L"+ ms");
  // Takes slot numbers, while SwapChroTrace below takes shown numbers. Both return 1 when they
  // have swapped.
  EXPECT_EQ(display.LocalSwapChroTrace(0, 2), 1);
  EXPECT_EQ(display[2]->GetFilterString(), CString(L"+ ms"));
  // The names travel with their traces: plots 0 and 2 exchange theirs, and plot 1 in the middle
  // keeps its own.
  EXPECT_EQ(YNames(display, 3), std::vector<std::wstring>({L"of slot 0", L"of slot 1", L"of slot 2"}));
  EXPECT_EQ(display.GetPercentYScale(0), 0);
  EXPECT_EQ(display.NameFromDetectorType(2), 0);
  EXPECT_EQ(display.NameFromDetectorType(0), 1);

  // Shown numbers: the markers and labels of the two shown traces swap too.
  display.m_DetectedMarkers.Add(CmarkerList::Line, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, Csymbol::none, 0, 0, 0, eFillAbove);
  EXPECT_EQ(display.SwapChroTrace(0, 1), 1);
  EXPECT_EQ(display.GetHighLight(), 1);
  ASSERT_NE(display.m_DetectedMarkers.GetFirst(), nullptr);
  EXPECT_EQ(display.m_DetectedMarkers.GetFirst()->traceNumber, 1);
  // The "+ ms" trace was already in slot 2 after the first swap, so slots 0 and 1 only exchange
  // empty filters here.
  EXPECT_EQ(display[0]->GetFilterString(), CString());
  EXPECT_EQ(display.SwapChroTrace(9, 2), 1);  // no slot for 9: slot 0
  // Falling back to slot 0 means that slots 0 and 2 are swapped, which takes "+ ms" out of slot 2.
  EXPECT_EQ(display[2]->GetFilterString(), CString());
  // The highlight goes to the second trace named in the call. It stood on slot 1, which this swap
  // did not touch, and still ends on 2.
  EXPECT_EQ(display.GetHighLight(), 2);
}

TEST(CchroDisplay, DeletedTracesLeaveTheirPlotsToTheOthers) {
  TestDisplay display;
  for (int k : {0, 1, 2}) display.Show(k);
  display.SetYAxisName(0, L"c");
  display.SetYAxisName(1, L"b");
  display.SetYAxisName(2, L"a");
  display.SetHighLight(1);
  // Slot 1 is drawn in plot 1, so the name "b" goes and "a" moves down from plot 2 to plot 1. The
  // slots do not close up: 0 and 2 stay where they are.
  display.DeleteTrace(1);
  EXPECT_EQ(Enabled(display), std::vector<int>({0, 2}));
  EXPECT_EQ(YNames(display, 2), std::vector<std::wstring>({L"c", L"a"}));
  // The deleted trace was highlighted, so the highlight passes to its lower neighbour.
  EXPECT_EQ(display.GetHighLight(), 0);
  display.DeleteTrace(8);  // ignored
  display.DeleteTrace(-1);
  EXPECT_EQ(Enabled(display), std::vector<int>({0, 2}));
  display.SetHighLight(2);
  // Without an argument the highlighted trace is deleted, here slot 2.
  display.DeleteTrace();
  EXPECT_EQ(Enabled(display), std::vector<int>({0}));
  // After this delete no trace is highlighted, although slot 0 is still enabled.
  EXPECT_EQ(display.GetHighLight(), -1);
  EXPECT_EQ(display.GetYAxisName(0), CString(L"a"));
}

TEST(CchroDisplay, InsertedTracesCopyTheHighlightedOne) {
  TestDisplay display;
  display.SetHighLight(-1);
  EXPECT_EQ(display.InsertTrace(), 1);  // nothing highlighted: slot 0 as a TIC
  EXPECT_EQ(display.GetHighLight(), 0);
  EXPECT_EQ(display[0]->GetTraceType(), TRACE_TIC);
  EXPECT_EQ(Enabled(display), std::vector<int>({0}));

  // Slot 3 highlighted, slot 1 free (2 and 0 shown): the copy ends in slot 2.
  TestDisplay below;
  for (int k : {0, 2, 3}) below.Show(k);
  // The reference and the former2 pointer below remember the trace objects themselves, so the test
  // can tell a moved trace from a copied one.
  CchroData& source = *below[3];
  source.SetTraceType(TRACE_BASE_PEAK);
  source.SetFilterString(L"+ c ms");
  TraceRanges ranges;
  ranges.SetLast(100.0, 200.0);
  source.SetTraceMassRange(ranges);
  source.EnablePeakDetection(1);
  source.SetGenericPeakData(new CGenericPeakData);
  CchroData* former2 = below[2];
  below.SetYAxisName(0, L"of slot 3");
  below.SetHighLight(3);
  // Slot 1 is the free one below the highlight. The trace of slot 2 moves down into it, and the
  // copy of slot 3 takes the place this leaves.
  EXPECT_EQ(below.InsertTrace(), 1);
  EXPECT_EQ(below.GetHighLight(), 2);
  EXPECT_EQ(Enabled(below), std::vector<int>({0, 1, 2, 3}));
  EXPECT_EQ(below[1], former2);  // moved down one slot
  EXPECT_EQ(below[3], &source);
  const CchroData& copy = *below[2];
  EXPECT_EQ(copy.GetTraceType(), TRACE_BASE_PEAK);
  EXPECT_EQ(copy.GetFilterString(), CString(L"+ c ms"));
  EXPECT_EQ(copy.GetTraceMassRange().Count(), 1);
  EXPECT_EQ(copy.IsPeakDetection(), 1);
  // Detected peaks are not copied. The copy starts without any and is marked for a new detection
  // instead.
  EXPECT_EQ(copy.GetGenericPeakData(), nullptr);
  EXPECT_EQ(copy.IsRedetect(), 1);
  EXPECT_NE(source.GetGenericPeakData(), nullptr);  // the original keeps its peaks
  // Slot 3 is the last shown trace before and after the insert, so it keeps plot 0 and its name.
  EXPECT_EQ(below.GetYAxisName(0), CString(L"of slot 3"));

  // Highlighted slot 0: the free slot lies above and the copy ends in 0.
  TestDisplay above;
  above.Show(0);
  above.Show(2);
  above[0]->SetFilterString(L"+ ms");
  CchroData* original = above[0];
  above.SetHighLight(0);
  // With no slot below 0, the original moves up to the free slot 1 and the copy takes slot 0, so
  // the highlight number stays the same.
  EXPECT_EQ(above.InsertTrace(), 1);
  EXPECT_EQ(above.GetHighLight(), 0);
  EXPECT_EQ(above[1], original);
  EXPECT_EQ(above[0]->GetFilterString(), CString(L"+ ms"));
  EXPECT_EQ(Enabled(above), std::vector<int>({0, 1, 2}));

  // Every slot shown: no room.
  TestDisplay full;
  for (int k = 0; k < 8; ++k) full.Show(k);
  full.SetHighLight(7);
  // The insert needs a free slot to shift traces into, and reports 0 when all eight are taken.
  EXPECT_EQ(full.InsertTrace(), 0);
}

TEST(CchroDisplay, FiltersAndRangesOfSlots) {
  TestDisplay display;
  const CFilter filter = rawfixture::ParseFilter(L"+ c ms");
  display[1]->DataValid(1);
  // A filter that differs from the slot's own returns 1 and marks its data as no longer valid.
  EXPECT_EQ(display.SetFilter(filter, 1), 1);
  EXPECT_EQ(display[1]->GetFilterString(), filter.GetFilterString(-1, -1, 2));
  EXPECT_EQ(display[1]->IsDataValid(), 0);
  display[1]->DataValid(1);
  // Setting the same filter again returns 0 and keeps the data valid, so nothing has to be read
  // anew.
  EXPECT_EQ(display.SetFilter(filter, 1), 0);
  EXPECT_EQ(display[1]->IsDataValid(), 1);
  display.SetHighLight(4);
  // Slot -1 stands for the highlighted one. Slot 4 was never shown, yet it is enabled afterwards.
  EXPECT_EQ(display.SetFilter(filter, -1), 1);
  EXPECT_EQ(display[4]->IsTraceEnabled(), 1);

  TraceRanges ranges;
  ranges.SetLast(1.0, 2.0);
  // A second SetLast replaces the range instead of adding one, which is why a count of 1 is
  // expected below.
  ranges.SetLast(3.0, 4.0);
  display.SetTraceMassRange(ranges, 9);  // slot 0
  TraceRanges out;
  display.GetTraceMassRange(out, 0);
  EXPECT_EQ(out.Count(), 1);
  // Two ranges are entered by hand, as SetLast does not lengthen the list.
  ranges.count = 2;
  ranges.ranges[0] = {1.0, 2.0};
  ranges.ranges[1] = {3.0, 4.0};
  display.SetTraceMassRange2(ranges, 6);
  display.GetTraceMassRange2(out, 6);
  EXPECT_EQ(out.Count(), 2);
  CArray<VX_Pair<double>> pairs;
  CchroDisplay::FillMassArray(pairs, out);
  ASSERT_EQ(pairs.GetSize(), 2);
  EXPECT_EQ(pairs[1].first, 3.0);
  EXPECT_EQ(pairs[1].second, 4.0);

  display.SetDetectionFlag(3, 1);
  EXPECT_EQ(display.GetDetectionFlag(3), 1);
  // A slot outside 0 to 7 reads as 0.
  EXPECT_EQ(display.GetDetectionFlag(8), 0);
}

TEST(CchroDisplay, CopiesTakeTheBlockAndTheTraces) {
  TestDisplay display;
  display.Show(2);
  display[2]->SetFilterString(L"+ ms");
  display.SetNumSmoothingPoints(11);
  display.GetBlock().m_Reserved176[0] = 7;  // the reserved tail is never copied
  // This switch belongs to one display only: it is set here so that the copies can be seen to lack
  // it.
  display.RangesDlgHidesNonRTctls();
  display.SetHighLight(2);
  CchroDisplay copy(display);
  EXPECT_EQ(copy.GetBlock().m_nSmoothingPoints, 11);
  EXPECT_EQ(copy.GetBlock().m_Reserved176[0], 0);
  EXPECT_EQ(copy[2]->GetFilterString(), CString(L"+ ms"));
  // Each display has trace objects of its own, and each of them must point back to its new owner.
  EXPECT_NE(copy[2], display[2]);
  EXPECT_EQ(copy[2]->GetChroDisplay(), &copy);
  EXPECT_EQ(copy.GetHighLight(), 2);
  EXPECT_EQ(copy.GetRangesDlgHidesNonRTctls(), 0);

  CchroDisplay target;
  // Set on the target as well, so the 0 at the end shows that CopyData clears the switch and does
  // not merely skip it.
  target.RangesDlgHidesNonRTctls();
  target.CopyData(display);
  EXPECT_EQ(target.GetBlock().m_nSmoothingPoints, 11);
  EXPECT_EQ(target[2]->GetFilterString(), CString(L"+ ms"));
  EXPECT_EQ(target[2]->GetChroDisplay(), &target);
  EXPECT_EQ(target.GetHighLight(), 2);
  EXPECT_EQ(target.GetRangesDlgHidesNonRTctls(), 0);
}

TEST(CchroDisplay, DisplayOptionsRoundTrip) {
  TestDisplay display;
  CchroDisplay::ChroDisplayOptions options;
  // Filling the record from the display first means that fields the test does not touch go back
  // unchanged.
  display.GetDisplayOptions(&options);
  EXPECT_EQ(options.normalisation, CchroReport::NormSelectedRange);
  EXPECT_EQ(options.autoRange, 0);
  options.overlay = 1;
  options.elevation = 45.0;
  options.plotColours[7] = RGB(9, 8, 7);
  options.labelComponentName = 1;
  options.labelThreshold = 12.5;
  options.normalisationLow = 5.0;
  options.normalisationHigh = 50.0;
  options.autoRange = 1;
  options.style = CchroReport::Stick;
  options.xAxisName = L"Minutes";
  options.yAxisName = L"Counts";
  options.yAxisNamed = CgraphReport::NeverNamed;
  options.xAxisOffset = 1;
  options.splitTimeRange = 1;
  options.divisions = 3;
  options.retentionTimeDecimals = 4;
  display.SetDisplayOptions(&options);
  CchroDisplay::ChroDisplayOptions back;
  display.GetDisplayOptions(&back);
  EXPECT_EQ(back.overlay, 1);
  EXPECT_EQ(back.elevation, 45.0);
  EXPECT_EQ(back.plotColours[7], RGB(9, 8, 7));
  EXPECT_EQ(back.labelComponentName, 1);
  EXPECT_EQ(back.labelThreshold, 12.5);
  EXPECT_EQ(back.normalisationHigh, 50.0);
  EXPECT_EQ(back.autoRange, 1);
  EXPECT_EQ(back.style, CchroReport::Stick);
  EXPECT_EQ(back.xAxisName, CString(L"Minutes"));
  EXPECT_EQ(back.yAxisName, CString(L"Counts"));
  EXPECT_EQ(back.yAxisNamed, CgraphReport::NeverNamed);
  EXPECT_EQ(back.xAxisOffset, 1);
  EXPECT_EQ(back.divisions, 3);
  EXPECT_EQ(back.retentionTimeDecimals, 4);
  // A zero auto range leaves the normal mode as it was.
  options.autoRange = 0;
  display.SetDisplayOptions(&options);
  EXPECT_EQ(display.GetNormMode(), Ctrace::AutoRange);
}

TEST(CchroDisplay, RealTimeRecordRoundTrip) {
  TestDisplay display;
  // The values from here to the filter are chosen to differ from those of the second display, so
  // that only the record can have brought them over.
  display.SetStyles(CchroReport::Stick, 1, 20.0, 5.0, 0);
  display.SetColors(1, 2, 3, 4, 5, 6, 7, 8, 9);
  display.SetLabelling(0, 3, 1, 1, 1, 1, 0, 2.5, 2, 15.0, 1);
  display.SetDetectedPeakLabelling(1, 0, 1);
  // Names the base class to call its version of the function.
  display.CchroReport::SetNormalization(CchroReport::NormAllTimes, 10.0, 90.0, 0);
  display.FixScale(1);
  display.SetRange(2.0, 8.0);
  display.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  display.SetNumSmoothingPoints(9);
  display.SetSplits(1, 4);
  display.SetXAxisName(L"Minutes");
  display.SetYAxisName(0, L"Counts");
  display.SetAxisOffsets(1, 0.5, 0, 2.0);
  display.Show(1);
  display[1]->SetFilterString(L"+ c ms");
  CRealTimeChro record;
  display.GetAllChroDispParms(&record);
  EXPECT_EQ(record.m_Style.style, 1);
  EXPECT_EQ(record.m_Labels.retentionTimeDecimals, 3);
  EXPECT_EQ(record.m_Other.m_dTimeRangeEnd, 8.0);
  EXPECT_EQ(record.m_XAxis.Label(), CString(L"Minutes"));
  EXPECT_EQ(record[1].IsEnabled(), 1);
  // The first colour is not a trace's. Slot k gets argument k + 2, so slot 1 has 3 and slot 7 has
  // 9.
  EXPECT_EQ(record[1].GetColor(), 3u);  // plot colour of slot 1
  EXPECT_EQ(record[7].GetColor(), 9u);

  TestDisplay other;
  // Apart from the switch that the record lacks, these labels are deliberately unlike the first
  // display's and have to be overwritten.
  other.SetLabelling(1, 2, 0, 0, 0, 0, 1, 3.5, 0, 0.0, 1);  // the record holds no component-name switch
  other.SetColors(0, 2, 3, 4, 5, 6, 7, 8, 9);                // nor plot colours
  other.SetSplits(0, 2);
  other.SetAllChroDispParms(record, MS_DEVICE);
  // The record carries the fixed range 2.0 to 8.0, so neither end may follow the data any longer.
  EXPECT_EQ(other.m_Settings.lowFollowsData, 0);
  EXPECT_EQ(other.m_Settings.highFollowsData, 0);
  // Compares the whole settings block at once. This works only because the parts missing from the
  // record were set alike on both displays beforehand.
  EXPECT_EQ(std::memcmp(&other.GetChroSettings(), &display.GetChroSettings(), sizeof(CchroReport::ChroSettings)), 0);
  EXPECT_EQ(other.FixScale(), 1);
  EXPECT_EQ(other.m_Settings.rangeLow, 2.0);
  EXPECT_EQ(other.m_Settings.normalHigh, 90.0);
  // The record must replace the 2 splits set above with 4.
  EXPECT_EQ(other.m_Settings.splitCount, 4);
  EXPECT_EQ(other.m_Settings.xOffset, 0.5);
  EXPECT_EQ(other.GetYAxisName(0), CString(L"Counts"));
  int smoothing = 0, points = 0;
  SmoothingTypes type = SMOOTHING_BOXCAR;
  other.GetSmoothingParameters(smoothing, type, points);
  EXPECT_EQ(smoothing, 1);
  EXPECT_EQ(type, SMOOTHING_GAUSSIAN);
  EXPECT_EQ(points, 9);
  EXPECT_EQ(other[1]->IsTraceEnabled(), 1);
  EXPECT_EQ(other[1]->GetFilterString(), display[1]->GetFilterString());
}
