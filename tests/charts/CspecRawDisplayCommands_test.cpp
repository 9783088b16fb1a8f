// The raw spectrum display's commands on three traces of the standard run
// (mass-spectrometer scans 5 .. 14 at 1.0 .. 1.9 minutes, masses 50 .. 1000).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "charts/CspecRawDisplay.h"
#include "engine/CInfoString.h"
#include "platform/afx/MainWnd.h"
#include "platform/rawfile/CRawScan.h"
#include "support/StandardRunTest.h"
#include "support/TestProcessing.h"

namespace {

// Sent to the main window when the highlight moves, with the trace number in wParam.
constexpr UINT kHighlightMessage = 0x40AE;

class RawSpecCommands : public rawfixture::StandardRunTest {
protected:
  void SetUp() override {
    StandardRunTest::SetUp();
    // The recorder outlives a single test, so it is emptied before and after each one; otherwise
    // the message counts would include those of earlier tests.
    AfxGetMainWndRecorder().ClearMessages();
    // The traces are enabled before the call with -1 binds them to the file. A trace enabled later
    // has no file until the data object is set again, which the cases with eight traces do.
    for (int i = 0; i < 3; ++i) d.EnableTrace(i, 1);
    d.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), -1, 1);
    // The starting point of the pan and expand cases: a range 100 wide, well inside the file's 50
    // .. 1000.
    d.SetMassRange(100.0, 200.0);
  }
  void TearDown() override { AfxGetMainWndRecorder().ClearMessages(); }

  void MassRange(double& low, double& high) { d.GetMassRange(&low, &high); }
  // Lists a trace's description items in order. Empty items are kept, so an index means the same
  // item for a trace with a file and for one without.
  std::vector<CString> Items(int trace) {
    CInfoString info;
    EXPECT_EQ(d.GetTraceDescription(trace, info), 1);
    std::vector<CString> items;
    CString item;
    // GetNextItem moves on from the current position, so the list is rewound before the loop.
    info.GotoFirstItem();
    while (info.GetNextItem(item)) items.push_back(item);
    return items;
  }

  CspecRawDisplay d;
};

// One command: what it does before (setup), the command and its answer, and
// the mass range or the highlighted trace's state afterwards.
struct CommandCase {
  const char* name;
  std::function<void(CspecRawDisplay&)> setup;
  std::function<int(CspecRawDisplay&)> command;
  // In these cases 1 means the command was carried out, 0 that there was nothing to change.
  int answer;
  std::function<void(CspecRawDisplay&)> check;
};

// Besides the two ends, this checks that neither follows the data any longer: a range set by a
// command stays fixed.
void ExpectMass(CspecRawDisplay& d, double low, double high) {
  double l = 0.0, h = 0.0;
  d.GetMassRange(&l, &h);
  EXPECT_DOUBLE_EQ(l, low);
  EXPECT_DOUBLE_EQ(h, high);
  EXPECT_EQ(d.GetSettings().lowFollowsData + d.GetSettings().highFollowsData, 0);
}

TEST_F(RawSpecCommands, EveryCommandAnswersAndActsAsItShould) {
  auto none = [](CspecRawDisplay&) {};
  auto mass = [](double low, double high) {
    // The ends are captured by value because the returned function runs long after mass() has
    // ended.
    return [low, high](CspecRawDisplay& d) { d.SetMassRange(low, high); };
  };
  // Pans move by a tenth of the width and keep the width at a limit: 100 .. 995 would move by
  // 89.5, but only 5 are left below 1000, so it becomes 105 .. 1000. Likewise 55 .. 155 moves down
  // by 5 instead of 10. RangeExpand adds half the width on each side, so 100 .. 200 becomes 50 ..
  // 250.
  const CommandCase cases[] = {
      {"PanHigher moves a tenth", none, [](CspecRawDisplay& d) { return d.PanHigher(); }, 1,
       [](CspecRawDisplay& d) { ExpectMass(d, 110.0, 210.0); }},
      {"PanHigher stops at the highest mass", mass(100.0, 995.0), [](CspecRawDisplay& d) { return d.PanHigher(); },
       1, [](CspecRawDisplay& d) { ExpectMass(d, 105.0, 1000.0); }},
      {"PanHigher at the highest mass", mass(900.0, 1000.0), [](CspecRawDisplay& d) { return d.PanHigher(); }, 0,
       none},
      {"PanLower moves a tenth", none, [](CspecRawDisplay& d) { return d.PanLower(); }, 1,
       [](CspecRawDisplay& d) { ExpectMass(d, 90.0, 190.0); }},
      {"PanLower stops at the lowest mass", mass(55.0, 155.0), [](CspecRawDisplay& d) { return d.PanLower(); }, 1,
       [](CspecRawDisplay& d) { ExpectMass(d, 50.0, 150.0); }},
      {"PanLower at the lowest mass", mass(50.0, 150.0), [](CspecRawDisplay& d) { return d.PanLower(); }, 0, none},
      {"RangeExpand doubles", none, [](CspecRawDisplay& d) { return d.RangeExpand(); }, 1,
       [](CspecRawDisplay& d) { ExpectMass(d, 50.0, 250.0); }},
      {"RangeExpand at the data limits", mass(50.0, 1000.0), [](CspecRawDisplay& d) { return d.RangeExpand(); }, 0,
       none},
      {"SetMassRange: a trace without a file keeps the request", none,
       [](CspecRawDisplay& d) { return d.SetMassRange(40.0, 700.0); }, 1,
       [](CspecRawDisplay& d) { ExpectMass(d, 40.0, 700.0); }},
      {"SetMassRange clips to the files of all eight traces",
       [](CspecRawDisplay& d) {
         // With every trace bound to the file, nothing keeps the request as it is, and 40 is
         // raised to the file's lowest mass, 50. In the case before, traces without a file let 40
         // stand.
         for (int i = 0; i < 8; ++i) d.EnableTrace(i, 1);
         d.SetTheDataObjToPlot(*d[0]->GetDataObj(), -1, 1);
       },
       [](CspecRawDisplay& d) { return d.SetMassRange(40.0, 700.0); }, 1,
       [](CspecRawDisplay& d) { ExpectMass(d, 50.0, 700.0); }},
      {"SetMassRange wholly below the files shows their masses",
       [](CspecRawDisplay& d) {
         // 20 .. 40 does not touch 50 .. 1000, so clipping would leave no range at all; the whole
         // mass range is shown instead.
         for (int i = 0; i < 8; ++i) d.EnableTrace(i, 1);
         d.SetTheDataObjToPlot(*d[0]->GetDataObj(), -1, 1);
       },
       [](CspecRawDisplay& d) { return d.SetMassRange(20.0, 40.0); }, 1,
       [](CspecRawDisplay& d) { ExpectMass(d, 50.0, 1000.0); }},
      {"SetTimeRange sets the highlighted trace", none,
       [](CspecRawDisplay& d) { return d.SetTimeRange(1.2, 1.4); }, 1,
       [](CspecRawDisplay& d) {
         // The scans are 0.1 minutes apart from scan 5 at 1.0, so 1.2 .. 1.4 is scans 7 .. 9.
         int first = 0, last = 0;
         d.GetScanRange(first, last);
         EXPECT_EQ(first, 7);
         EXPECT_EQ(last, 9);
         double start = 0.0, end = 0.0;
         d.GetTimeRange(&start, &end);
         EXPECT_DOUBLE_EQ(start, 1.2);
         EXPECT_DOUBLE_EQ(end, 1.4);
         d[1]->GetScanRange(first, last);
         EXPECT_NE(first, 7);  // only the highlighted trace
       }},
      {"SetTimeRange with an offset", none, [](CspecRawDisplay& d) { return d.SetTimeRange(1.5, 1.7, 0.3); }, 1,
       [](CspecRawDisplay& d) {
         // The offset is taken off both times: 1.5 - 0.3 and 1.7 - 0.3 give 1.2 and 1.4, the same
         // scans as in the case before.
         int first = 0, last = 0;
         d.GetScanRange(first, last);
         EXPECT_EQ(first, 7);
         EXPECT_EQ(last, 9);
       }},
      {"SetScanRange", none, [](CspecRawDisplay& d) { return d.SetScanRange(6, 8); }, 1,
       [](CspecRawDisplay& d) {
         int first = 0, last = 0;
         d.GetScanRange(first, last);
         EXPECT_EQ(first, 6);
         EXPECT_EQ(last, 8);
       }},
      {"PanAbove moves the scans on", [](CspecRawDisplay& d) { d.SetScanRange(5, 6); },
       [](CspecRawDisplay& d) { return d.PanAbove(); }, 1,
       [](CspecRawDisplay& d) {
         // The window keeps its two scans and moves on by one, from 5 .. 6 to 6 .. 7.
         int first = 0, last = 0;
         d.GetScanRange(first, last);
         EXPECT_EQ(first, 6);
         EXPECT_EQ(last, 7);
       }},
      {"PanBelow at the first scan", [](CspecRawDisplay& d) { d.SetScanRange(5, 6); },
       [](CspecRawDisplay& d) { return d.PanBelow(); }, 0, none},
      {"SubtractReg uses region 1", none, [](CspecRawDisplay& d) { return d.SubtractReg(1, 1.3, 1.4); }, 1,
       [](CspecRawDisplay& d) {
         CrawDisplay::SubtractSettings s;
         EXPECT_NE(d.GetSubtractSettings(&s), 0);
         EXPECT_EQ(s.useRegion1, 1);
         EXPECT_EQ(s.useRegion2, 0);
         EXPECT_DOUBLE_EQ(s.region1Start, 1.3);
         EXPECT_DOUBLE_EQ(s.region1End, 1.4);
         // The call must stay on the left of &&, since it fills s before useRegion1 is read. Trace
         // 1 passes if it has no subtraction or does not use region 1.
         EXPECT_EQ(d[1]->GetSubtractSettings(&s) && s.useRegion1, 0);
       }},
      {"ClearSubtract of a region in use", [](CspecRawDisplay& d) { d.SubtractReg(2, 1.3, 1.3); },
       [](CspecRawDisplay& d) { return d.ClearSubtract(2); }, 1, none},
      {"ClearSubtract of a region not in use", none, [](CspecRawDisplay& d) { return d.ClearSubtract(1); }, 0, none},
      {"SetHighLight to another trace", none, [](CspecRawDisplay& d) { return d.SetHighLight(2); }, 1,
       [](CspecRawDisplay& d) {
         // The highlight and the shown trace move together.
         EXPECT_EQ(d.GetHighLight(), 2);
         EXPECT_EQ(d.GetShownTrace(), 2);
       }},
      {"SetHighLight to the highlighted trace", none, [](CspecRawDisplay& d) { return d.SetHighLight(0); }, 0,
       none},
      {"SetFilter of the highlighted trace", none,
       [](CspecRawDisplay& d) {
         // This filter is gone by the time the check runs, so the display must have kept its value
         // and not the pointer.
         const CFilter filter = rawfixture::ParseFilter(L"+ c Full ms");
         return d.SetFilter(&filter);
       },
       1, [](CspecRawDisplay& d) { EXPECT_EQ(d.GetFilter(), rawfixture::ParseFilter(L"+ c Full ms")); }},
      {"SetDelay", none, [](CspecRawDisplay& d) { return d.SetDelay(0.5); }, 1, none},
  };
  // Each case gets a new display prepared as in SetUp, so no case depends on the one before. The
  // case's own setup runs last and can replace the range 100 .. 200.
  for (const CommandCase& c : cases) {
    // Names the case in a failure message; the line number alone is the same for all of them.
    SCOPED_TRACE(c.name);
    CspecRawDisplay display;
    for (int i = 0; i < 3; ++i) display.EnableTrace(i, 1);
    display.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), -1, 1);
    display.SetMassRange(100.0, 200.0);
    c.setup(display);
    EXPECT_EQ(c.command(display), c.answer);
    c.check(display);
  }
}

TEST_F(RawSpecCommands, LimitsComeFromTheTracesOrTheFallback) {
  double low = 0.0, high = 0.0;
  d.GetMassLimits(&low, &high);
  EXPECT_DOUBLE_EQ(low, 50.0);
  EXPECT_DOUBLE_EQ(high, 1000.0);
  d.GetTimeLimits(&low, &high);
  EXPECT_DOUBLE_EQ(low, 1.0);
  EXPECT_DOUBLE_EQ(high, 1.9);

  // Without a file both kinds of limits fall back to 0 .. 200, and the range commands change
  // nothing.
  CspecRawDisplay unbound;
  unbound.GetMassLimits(&low, &high);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, 200.0);
  unbound.GetTimeLimits(&low, &high);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, 200.0);
  EXPECT_EQ(unbound.PanHigher(), 0);
  EXPECT_EQ(unbound.RangeExpand(), 0);
}

TEST_F(RawSpecCommands, HighlightRulesAndTheMainWindowMessage) {
  EXPECT_EQ(d.SetHighLight(1), 1);
  EXPECT_EQ(d.SetHighLight(1), 0);
  // The traces are numbered 0 .. 7, so 8 is one past the last.
  EXPECT_EQ(d.SetHighLight(8), 0);
  // The answer is the state before the call, which is why switching highlighting off returns 1.
  EXPECT_EQ(d.EnableHighlight(0), 1);  // SetHighLight switched highlighting on
  // A reference to the recorder's own list, so the count at the end of the test also sees later
  // messages. Of the three SetHighLight calls above, only the one that moved the highlight sent a
  // message.
  const auto& messages = AfxGetMainWndRecorder().Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, kHighlightMessage);
  EXPECT_EQ(messages[0].wParam, 1u);
  EXPECT_EQ(messages[0].lParam, 0);

  // With averaging off, SetHighLight answers 1 even for trace 0, but the highlight reads 0 and no
  // further message is sent.
  d.SetAveragingUsage(0);
  EXPECT_EQ(d.SetHighLight(2), 1);
  EXPECT_EQ(d.GetHighLight(), 0);
  EXPECT_EQ(d.SetHighLight(0), 1);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(RawSpecCommands, SettingTheTimeRangeEndsTheUseOfMSnData) {
  auto* msn = new TestProcessing;
  d.SetMSnFunctionClassPointer(msn);
  d.SetUseMSnDataFlag(1);
  CString filter(L"ms2 300");
  d.SetMSnProcessingFilter(&filter);
  // Shows that the filter reached the processing object; without this the empty filter expected at
  // the end would prove nothing.
  EXPECT_FALSE(msn->msnFilter.IsEmpty());
  d.AnnotateAtMass(CrawDisplay::Annotation{}, 150.0, 1.0, 150.0, 1.0, 0);
  // A new time range clears both sides: the display's flag and the filter held by the processing
  // object.
  EXPECT_EQ(d.SetTimeRange(1.2, 1.3), 1);
  EXPECT_EQ(d.UseMSnData(), 0);
  EXPECT_TRUE(msn->msnFilter.IsEmpty());
}

TEST_F(RawSpecCommands, TraceDescriptionsOfABoundAndAnUnboundTrace) {
  d[1]->SetScanRange(6, 8, 0, 0);
  // The subtraction and scale commands below act on the highlighted trace, so the highlight has to
  // be on trace 1 before they run.
  d.SetHighLight(1);
  d.SubtractReg(1, 1.3, 1.3);
  d.SetBkgRgn2Usage(1);
  d.SetBkgRgn2TimeRange(1.5, 1.6);
  d.FixScaleValue(2500.0, 1);
  auto items = Items(1);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0], CString(L"standard"));
  EXPECT_EQ(items[1], CString(s_path.c_str()));
  // Scans 6 .. 8 are shown by their times, 1.10 to 1.30.
  EXPECT_EQ(items[2], CString(L"1.10-1.30"));
  EXPECT_EQ(items[4], CString(L"2500.0"));
  // A region whose start and end are equal is shown as a single time, and the two regions are
  // joined by a comma.
  EXPECT_EQ(items[5], CString(L"1.30, 1.50-1.60"));

  // Switching the fixed scale off is what empties item 4 below.
  d.FixScaleValue(2500.0, 0);
  d.SwitchToANewRawfile(CDataObj(), 4);  // trace 4 is disabled: it only loses its file
  items = Items(4);
  ASSERT_EQ(items.size(), 6u);
  // Without a file these two items hold a single space, not an empty string, and the list still
  // has six items.
  EXPECT_EQ(items[0], CString(L" "));
  EXPECT_EQ(items[1], CString(L" "));
  EXPECT_TRUE(items[4].IsEmpty());
  EXPECT_TRUE(items[5].IsEmpty());
}

TEST_F(RawSpecCommands, InsertCopiesTheHighlightedTraceNextToIt) {
  // Traces 0 .. 2 on, 2 highlighted: nothing free below, trace 3 takes a copy.
  d.SetHighLight(2);
  // Scans 9 .. 10 mark this trace, so its copy can be recognised in another position.
  d[2]->SetScanRange(9, 10, 0, 0);
  EXPECT_EQ(d.InsertTrace(), 1);
  EXPECT_EQ(d.GetHighLight(), 2);
  EXPECT_EQ(d.IsTraceEnabled(3), 1);
  int first = 0, last = 0;
  d[3]->GetScanRange(first, last);
  EXPECT_EQ(first, 9);
  EXPECT_EQ(d[3]->Rawfile(), file.get());

  // A free trace below: the traces move down and the highlight with them.
  d.DeleteTrace(0);
  EXPECT_EQ(d.GetHighLight(), 2);
  TestProcessing processing;
  // Set in the highlighted trace's slot, to show that slots move together with their traces.
  d.SetProcessingFunctionClassPointer(&processing, 2);
  // The highlighted trace goes from 2 to 1 and trace 0 is filled again. Its scan range, its
  // processing object and the highlight all have to arrive at 1.
  EXPECT_EQ(d.InsertTrace(), 1);
  EXPECT_EQ(d.GetHighLight(), 1);
  EXPECT_EQ(d.IsTraceEnabled(0), 1);
  EXPECT_EQ(d.GetProcessingFunctionClassPointer(1), &processing);
  d[1]->GetScanRange(first, last);
  EXPECT_EQ(first, 9);

  // All eight traces are on now, and with no room for a copy InsertTrace answers 0.
  for (int i = 4; i < 8; ++i) d.EnableTrace(i, 1);
  EXPECT_EQ(d.InsertTrace(), 0);
}

TEST_F(RawSpecCommands, DeletingMovesTheHighlightAndTakesTheWholeMixture) {
  d.SetHighLight(1);
  // Drops the message of the SetHighLight call above, so the one counted below can only come from
  // a deletion.
  AfxGetMainWndRecorder().ClearMessages();
  d.DeleteTrace(2);
  EXPECT_EQ(d.GetHighLight(), 1);  // not the highlight: it stays
  // Without an argument the highlighted trace is deleted, here trace 1.
  d.DeleteTrace();
  EXPECT_EQ(d.IsTraceEnabled(1), 0);
  EXPECT_EQ(d.GetHighLight(), 0);
  ASSERT_EQ(AfxGetMainWndRecorder().Messages().size(), 1u);  // moved through SetHighLight
  EXPECT_EQ(AfxGetMainWndRecorder().Messages()[0].wParam, 0u);

  // Traces 0 .. 4 are on now: 1 and 2 form mixture A, 3 is the parent of B, and 0 and 4 belong to
  // none.
  for (int i = 1; i < 5; ++i) d.EnableTrace(i, 1);
  d.SetMixtureTraceStatus(1, MIXTURE_PARENT, L"A");
  d.SetMixtureTraceStatus(2, MIXTURE_CHILD, L"A");
  d.SetMixtureTraceStatus(3, MIXTURE_PARENT, L"B");
  EXPECT_EQ(d.GetMixtureTrace(L"B"), 3);
  // An empty name finds the first mixture trace. Other names must match in case as well, so "a"
  // finds nothing and gives -1.
  EXPECT_EQ(d.GetMixtureTrace(L""), 1);
  EXPECT_EQ(d.GetMixtureTrace(L"a"), -1);
  d.DeleteTrace(2);  // a child takes its parent and siblings with it
  EXPECT_EQ(d.IsTraceEnabled(1), 0);
  EXPECT_EQ(d.IsTraceEnabled(2), 0);
  EXPECT_EQ(d.IsTraceEnabled(3), 1);
  EXPECT_EQ(d.IsTraceEnabled(4), 1);
  EXPECT_EQ(d.GetHighLight(), 0);
  d.DeleteTrace(9);  // no such trace
  // Traces 0, 3 and 4 are left; the number out of range changed nothing.
  EXPECT_EQ(d.GetTotalShownTrace(), 3);
}

TEST_F(RawSpecCommands, SwapExchangesTracesAndSlotsAndHighlightsTheSecond) {
  // The single scans 5 and 9 tell the two traces apart after the swap.
  d[0]->SetScanRange(5, 5, 0, 0);
  d[2]->SetScanRange(9, 9, 0, 0);
  TestProcessing processing;
  d.SetProcessingFunctionClassPointer(&processing, 0);
  EXPECT_EQ(d.SwapSpecTrace(0, 2), 1);
  int first = 0, last = 0;
  d[0]->GetScanRange(first, last);
  EXPECT_EQ(first, 9);
  d[2]->GetScanRange(first, last);
  EXPECT_EQ(first, 5);
  // The processing object goes with its trace, and slot 0 takes over the empty slot of trace 2.
  EXPECT_EQ(d.GetProcessingFunctionClassPointer(2), &processing);
  EXPECT_EQ(d.GetProcessingFunctionClassPointer(0), nullptr);
  EXPECT_EQ(d.GetHighLight(), 2);
  EXPECT_EQ(d.SwapSpecTrace(-1, 0), 0);
}

TEST_F(RawSpecCommands, BackgroundSubtractionTakesTheRegionsSpectrumOff) {
  CspecRawDisplay single;
  single.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), 0, 1);
  // Scan 14 is the last of the run, so it differs from scan 5, which is subtracted below.
  single.SetScanRange(14, 14);
  // Reads the current spectrum as intensity by mass. The scan from UpdateData belongs to the
  // caller, so its peaks are copied out before it is deleted.
  auto intensities = [&single]() {
    CRawScan* scan = nullptr;
    EXPECT_EQ(single.UpdateData(&scan, 1, 1, single), 1);
    std::map<double, double> byMass;
    // The test for a null scan matters because a failed EXPECT_EQ above does not stop the
    // function.
    for (int i = 0; scan && i < scan->GetNumPeaks(0); ++i)
      byMass[scan->GetPeaks(0)[i].position] = scan->GetPeaks(0)[i].intensity;
    delete scan;
    return byMass;
  };
  const auto plain = intensities();
  EXPECT_DOUBLE_EQ(plain.at(100.0), 12.0);
  EXPECT_DOUBLE_EQ(plain.at(200.0), 22.0);
  EXPECT_EQ(single.SubtractReg(1, 1.0, 1.0), 1);  // scan 5: 10 at 100, 20 at 200, 30 at 300
  const auto subtracted = intensities();
  // 12 - 10 at mass 100 and 22 - 20 at mass 200 both leave 2.
  EXPECT_DOUBLE_EQ(subtracted.at(100.0), 2.0);
  EXPECT_DOUBLE_EQ(subtracted.at(200.0), 2.0);
  EXPECT_EQ(single.ConstructBKGSBString().IsEmpty(), false);
  EXPECT_EQ(single.ClearSubtract(1), 1);
  // The full 12 returns once the region is cleared, so the subtraction did not alter the data it
  // was made from.
  EXPECT_DOUBLE_EQ(intensities().at(100.0), 12.0);
}

TEST_F(RawSpecCommands, BindingQueriesAndForcingOneDetector) {
  EXPECT_EQ(d.GetDataFile(2), file.get());
  EXPECT_EQ(d.DetectorType(1), MS_DEVICE);
  EXPECT_EQ(d.DetectorIndex(1), 1);
  EXPECT_EQ(d.AreDetectorTypesTheSame(MS_DEVICE), 1);
  EXPECT_EQ(d.AreDetectorTypesTheSame(PDA_DEVICE), 0);
  // 7 is a marker: with averaging on the argument is left alone, with averaging off it is set to
  // 0.
  int averaged = 7;
  EXPECT_EQ(d.IsAveraged(&averaged), 1);
  EXPECT_EQ(averaged, 7);
  d.SetAveragingUsage(0);
  EXPECT_EQ(d.IsAveraged(&averaged), 0);
  EXPECT_EQ(averaged, 0);
  d.SetAveragingUsage(1);

  // Changes the highlighted trace 0, so the traces no longer agree when ForceAllDetectorsAlike is
  // called.
  d.SetDetector(PDA_DEVICE);
  EXPECT_EQ(d[0]->CDataObj::DetectorType(), PDA_DEVICE);
  d.ForceAllDetectorsAlike(MS_DEVICE);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d.IsTraceEnabled(i), 1);
    EXPECT_EQ(d[i]->CDataObj::DetectorType(), MS_DEVICE);
    // The traces stay on, but the data they held is no longer valid after the change of detector.
    EXPECT_EQ(d[i]->IsDataValid(), 0);
  }
  d.SimulatedTrace(5, 1);  // no file but simulated: it keeps what it shows
  d.ForceAllDetectorsAlike(UV_DEVICE);
  EXPECT_EQ(d.IsTraceEnabled(0), 1);  // the run has a UV controller
  // An empty data object given to all traces leaves none of them shown.
  d.SwitchToANewRawfile(CDataObj(), -1);
  EXPECT_EQ(d.GetTotalShownTrace(), 0);
  EXPECT_EQ(d.GetDataFile(), nullptr);
  // No trace left: trace 0 takes the file's first controller with scans.
  d.SetTheDataObjToPlot(CDataObj(file.get(), PDA_DEVICE), 0, 1);
  EXPECT_EQ(d.IsTraceEnabled(0), 1);
  EXPECT_EQ(d[0]->CDataObj::DetectorType(), MS_DEVICE);
}

TEST_F(RawSpecCommands, CopyDataTakesTracesHighlightAndSlots) {
  // The highlight, the scans and the slot are all set away from a new display's state, so the copy
  // can't match by chance.
  d.SetHighLight(2);
  d[2]->SetScanRange(8, 9, 0, 0);
  TestProcessing processing;
  d.SetProcessingFunctionClassPointer(&processing, 1);
  CspecRawDisplay copy;
  copy.CopyData(d);
  EXPECT_EQ(copy.GetHighLight(), 2);
  EXPECT_EQ(copy.GetTotalShownTrace(), 3);
  EXPECT_EQ(copy[2]->Rawfile(), file.get());
  int first = 0, last = 0;
  copy[2]->GetScanRange(first, last);
  EXPECT_EQ(first, 8);
  EXPECT_EQ(last, 9);
  // The copy holds the same pointer: both displays now use one processing object.
  EXPECT_EQ(copy.GetProcessingFunctionClassPointer(1), &processing);
}

}  // namespace
