// The chromatogram display's commands: pans, ranges, zoom, vertical scaling,
// annotations, markers, amplifiers and peak actions, with their results and
// refusals.
#include "charts/CchroDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChroReportTesting.h"
#include "dialogs/CPeakDetectDlg.h"
#include "engine/CMarker.h"
#include "platform/win32/MessageBeep.h"
#include "resources/DialogIds.h"
#include "support/ChroRuns.h"
#include "support/RawFixture.h"
#include "support/ScriptedUser.h"

namespace {

// A UV run with one reading a minute from 0 to `end` minutes.
class TimedRun {
public:
  // The loop includes `end`, so the run holds end + 1 readings, and scan t + 1 lies at t minutes.
  explicit TimedRun(int end) {
    std::vector<_vx_data_peak> points;
    for (int t = 0; t <= end; ++t) points.push_back(_vx_data_peak{100.0 + t, double(t), 0.0f, t + 1, 0, {}});
    EXPECT_TRUE(rawfixture::WriteUVRun(m_path, points));
    file = std::make_unique<CRawfile>(m_path.c_str(), 0);
  }
  // m_path is initialised from m_dir, so the directory must be declared first. Members are
  // destroyed in reverse, so the CRawfile goes before the directory that holds its file.
  rawfixture::TempDir m_dir;
  std::wstring m_path = m_dir.File(L"timed.rawdb");
  std::unique_ptr<CRawfile> file;
};

// A display over the run with its range set.
void Attach(TestDisplay& display, CRawfile* file, double low, double high) {
  // Attaching a file to a new display sets the range to that of the data, so the wanted range has
  // to be set afterwards. A null file gives a display without data.
  display.SetDataFile(file);
  display.SetRange(low, high);
}

std::pair<double, double> Range(CchroDisplay& d) {
  double low = 0, high = 0;
  d.GetTimeRange(&low, &high);
  return {low, high};
}

// Follows the next pointers from the first marker; an empty list gives null at once and counts 0.
int Count(const CmarkerList& list) {
  int n = 0;
  for (const CMarker* m = list.GetFirst(); m; m = m->next) ++n;
  return n;
}

}  // namespace

TEST(CchroDisplayCommands, PansZoomsAndRanges) {
  // The ends of 21 and 22 minutes are picked so that one pan from 10 .. 20 reaches the limit
  // exactly and an expansion from 10 .. 20 overshoots it.
  TimedRun run21(21), run22(22);
  enum Op { Higher, Lower, Zoom, Expand, Full };
  struct Case {
    const char* what;
    CRawfile* file;
    double low, high;
    Op op;
    int result;
    double newLow, newHigh;
  };
  // A pan moves the 10 minute windows by 1 minute, or by what room is left: 0.5 .. 10.5 goes down
  // by 0.5 and keeps its width. Zoom keeps the middle half, 10 .. 20 becoming 12.5 .. 17.5. Expand
  // doubles the width to 5 .. 25 and cuts it at the end of the data, 22. Without a file there are
  // no limits to pan or expand within, but zoom needs none and still works.
  const Case cases[] = {
      {"pan higher", run21.file.get(), 10.0, 20.0, Higher, 1, 11.0, 21.0},
      {"pan higher at the end", run21.file.get(), 11.0, 21.0, Higher, 0, 11.0, 21.0},
      {"pan lower to the start", run21.file.get(), 0.5, 10.5, Lower, 1, 0.0, 10.0},
      {"pan lower at the start", run21.file.get(), 0.0, 10.0, Lower, 0, 0.0, 10.0},
      {"zoom", run21.file.get(), 10.0, 20.0, Zoom, 1, 12.5, 17.5},
      {"expand", run22.file.get(), 10.0, 20.0, Expand, 1, 5.0, 22.0},
      {"expand at the limits", run22.file.get(), 0.0, 22.0, Expand, 0, 0.0, 22.0},
      {"full", run21.file.get(), 3.0, 4.0, Full, 1, 0.0, 21.0},
      {"no file: pan", nullptr, 3.0, 4.0, Higher, 0, 3.0, 4.0},
      {"no file: expand", nullptr, 3.0, 4.0, Expand, 0, 3.0, 4.0},
      {"no file: full", nullptr, 3.0, 4.0, Full, 0, 3.0, 4.0},
      {"no file: zoom", nullptr, 3.0, 5.0, Zoom, 1, 3.5, 4.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDisplay display;
    Attach(display, c.file, c.low, c.high);
    // Both flags start at 1 so that a command clearing them can be seen.
    display.m_Settings.lowFollowsData = display.m_Settings.highFollowsData = 1;
    int result = 0;
    switch (c.op) {
      case Higher: result = display.PanHigher(); break;
      case Lower: result = display.PanLower(); break;
      case Zoom: result = display.RangeZoom(); break;
      case Expand: result = display.RangeExpand(); break;
      case Full: result = display.RangeFull(); break;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_DOUBLE_EQ(Range(display).first, c.newLow);
    EXPECT_DOUBLE_EQ(Range(display).second, c.newHigh);
    // Every change but the full range stops the range following the data.
    if (result && c.op != Full) EXPECT_EQ(display.m_Settings.lowFollowsData + display.m_Settings.highFollowsData, 0);
  }
  TestDisplay display;
  Attach(display, run21.file.get(), 3.0, 4.0);
  EXPECT_EQ(display.RangeFull(), 1);
  // The range is already full, so the second call reports no change; the low end still follows the
  // data.
  EXPECT_EQ(display.RangeFull(), 0);
  EXPECT_EQ(display.m_Settings.lowFollowsData, 1);
}

TEST(CchroDisplayCommands, TimeScanAndMassRanges) {
  TimedRun run(21);
  TestDisplay display;
  Attach(display, run.file.get(), 2.0, 5.0);
  // The flags are cleared because an equal range counts as unchanged just when the range no longer
  // follows the data.
  display.m_Settings.lowFollowsData = display.m_Settings.highFollowsData = 0;
  EXPECT_EQ(display.SetTimeRange(2.0, 5.0), 0);  // unchanged
  EXPECT_EQ(display.SetTimeRange(3.0, 8.0), 1);
  EXPECT_EQ(Range(display), std::make_pair(3.0, 8.0));
  display.m_Settings.lowFollowsData = 1;  // following the data, the same range is a change
  EXPECT_EQ(display.SetTimeRange(3.0, 8.0), 1);
  EXPECT_EQ(display.m_Settings.lowFollowsData, 0);
  EXPECT_EQ(display.SetScanRange(5, 11), 1);  // scans 5 and 11 lie at 4 and 10 minutes
  EXPECT_EQ(Range(display), std::make_pair(4.0, 10.0));
  // The scan range was accepted a moment ago; with no trace highlighted it is refused. The mass
  // range is refused as well, since the horizontal axis here is time.
  display.SetHighLight(-1);
  EXPECT_EQ(display.SetScanRange(1, 2), 0);
  EXPECT_EQ(display.SetMassRange(1.0, 2.0), 0);

  double low = -1, high = -1;
  display.GetMassRange(&low, &high);  // nothing highlighted
  EXPECT_EQ(std::make_pair(low, high), std::make_pair(0.0, 200.0));
  display.GetTimeLimits(&low, &high);
  EXPECT_EQ(std::make_pair(low, high), std::make_pair(0.0, 21.0));
  // Without a file the time limits fall back to 0 .. 200, the same pair the mass limits give.
  TestDisplay empty;
  empty.GetTimeLimits(&low, &high);
  EXPECT_EQ(std::make_pair(low, high), std::make_pair(0.0, 200.0));
  empty.GetMassLimits(&low, &high);
  EXPECT_EQ(std::make_pair(low, high), std::make_pair(0.0, 200.0));
}

TEST(CchroDisplayCommands, VerticalScaling) {
  TestDisplay display;
  // The beep counter is shared outside the display, so it is reset to let the 1 below stand for
  // the refused contraction alone.
  win32::ResetMessageBeeps();
  EXPECT_EQ(display.ContractVertical(), 0);  // already 0 .. 100 %
  EXPECT_EQ(win32::MessageBeepCount(), 1);
  EXPECT_EQ(display.ExpandVertical(), 1);
  EXPECT_EQ(display.IsPercent0To100(), 0);
  // An absolute intensity range switches the scaling to FixedRange, and ResetVertical brings back
  // both the percent mode and the full window. Setting the same range again returns 0.
  EXPECT_EQ(display.SetIntensityRange(0.0, 1000.0), 1);
  EXPECT_EQ(display.SetIntensityRange(0.0, 1000.0), 0);
  EXPECT_EQ(display.GetNormMode(), Ctrace::FixedRange);
  double low = 0, high = 0;
  display.GetIntensityRange(&low, &high);
  EXPECT_EQ(high, 1000.0);
  EXPECT_EQ(display.ResetVertical(), 1);
  EXPECT_EQ(display.GetNormMode(), Ctrace::PercentOfBase);
  EXPECT_EQ(display.IsPercent0To100(), 1);

  struct Window {
    double low, high;
    int percent;
  };
  // The comparison allows for a small tolerance: 0.0005 off at both ends still counts as 0 .. 100,
  // while 0.001 off at either end does not.
  for (const Window& w : {Window{0.0005, 99.9995, 1}, Window{0.001, 100.0, 0}, Window{0.0, 100.001, 0}}) {
    // The qualified name calls the CgraphReport version directly, past any version the derived
    // classes have.
    display.CgraphReport::SetNormalization(Ctrace::PercentOfBase, w.low, w.high);
    EXPECT_EQ(display.IsPercent0To100(), w.percent) << w.low << " " << w.high;
  }
}

TEST(CchroDisplayCommands, AnnotationsMarkersAndAmplifiersOnTheTimeAxis) {
  TestDisplay display;
  CrawDisplay::Annotation note;
  note.text = L"first\r\nsecond";
  // A position given as a mass has no place on a time axis, so this call adds nothing; the mass
  // versions of the marker and amplifier commands are ignored in the same way.
  display.AnnotateAtMass(note, 1.0, 2.0, 1.0, 2.0, 0);
  EXPECT_TRUE(display.m_Annotations.IsEmpty());
  // The last argument is the trace. One note on trace 2 and one on trace 3 let the deletion below
  // show that it tells them apart.
  display.AnnotateAtTime(note, 15.0, 2.0, 15.0, 2.0, 2);
  display.AnnotateAtTime(note, 15.0, 2.0, 15.0, 2.0, 3);
  ASSERT_EQ(display.m_Annotations.Labels().size(), 2u);
  // The line break splits the text into two stored lines.
  EXPECT_EQ(display.m_Annotations.Labels()[0].lines.size(), 2u);

  CrawDisplay::Marker line;
  EXPECT_EQ(display.MarkerMassIntensity(line, 1, 1, 2, 2, 0), 0);
  EXPECT_EQ(Count(display.m_Markers), 0);
  EXPECT_EQ(display.MarkerTimeIntensity(line, 12.0, 1.0, 13.0, 1.0, 2), 1);
  EXPECT_EQ(display.MarkerTimeIntensity(line, 12.0, 1.0, 13.0, 1.0, 3), 1);
  EXPECT_EQ(Count(display.m_Markers), 2);
  CMarker found;
  CmarkerList::Edge edge = CmarkerList::FirstPoint;
  // With null in place of the pointers, both hit tests report a miss even though two markers
  // exist.
  EXPECT_EQ(display.HitTestMarker(nullptr, CPoint(0, 0), nullptr, &found, &edge), 0);
  EXPECT_EQ(display.HitTestDetectedMarker(nullptr, CPoint(0, 0), nullptr, &found, &edge, 0), 0);

  // The range covers the notes at 15 and the markers from 12 to 13 on both traces, so the trace
  // number alone decides what goes, and one of each stays.
  display.DeleteAnnotsInRange(10.0, 20.0, 2);  // only trace 2
  EXPECT_EQ(display.m_Annotations.Labels().size(), 1u);
  EXPECT_EQ(Count(display.m_Markers), 1);

  display.AmplifyMassRange(1.0, 2.0, 5.0);
  EXPECT_EQ(display.m_Amplifiers.Filled(), 0);
  display.AmplifyTimeRange(1.0, 2.0, 5.0);
  EXPECT_EQ(display.m_Amplifiers.Factor(1.5), 5.0);
  // The amplifier covers 1 .. 2, inside the range given here, yet the mass command leaves it in
  // place.
  display.ClearMassAmplifiers(0.0, 10.0);
  EXPECT_EQ(display.m_Amplifiers.Filled(), 1);
  display.ClearTimeAmplifiers(0.0, 10.0);
  EXPECT_EQ(display.m_Amplifiers.Filled(), 0);
  display.AmplifyTimeRange(1.0, 2.0, 5.0);
  display.ClearAmplifiers();
  EXPECT_EQ(display.m_Amplifiers.Filled(), 0);

  CString line1(L"kept");
  // Peak labels are held apart from the annotations, so clearing the annotations and markers must
  // leave this one standing.
  display.m_PeakLabels.Add(&line1, 1, 0, 0, 0.0, CtextLabel::xLeft, CtextLabel::yTop, CtextLabel::alignLeft, 0, 0, 0,
                           1.0, 1.0, 0, 0, 0, 0, nullptr, nullptr, nullptr);
  display.ClearAnnotations();
  EXPECT_TRUE(display.m_Annotations.IsEmpty());
  EXPECT_EQ(Count(display.m_Markers), 0);
  EXPECT_FALSE(display.m_PeakLabels.IsEmpty());
}

// Prepares a display with two traces read and ready for peak detection: slot 0, filled by
// attaching the file, and slot 2, enabled and given a UV channel by hand. No peaks are detected
// yet.
class CchroDisplayPeakActions : public rawfixture::UVRunTest {
protected:
  void SetUp() override {
    // The base class provides the file, so its SetUp has to run first.
    rawfixture::UVRunTest::SetUp();
    display.SetDataFile(file.get());
    display[2]->EnableTrace(1);
    CDataObj object(file.get(), UV_DEVICE, static_cast<ChroTraceTypes>(31));
    display.SetTheDataObjToPlot(object, 2);
    display.SetRect(RECT{0, 0, 800, 600});
    // Reads the traces now, after both slots and the rectangle are set, so that the detection
    // commands have readings to work on.
    display.ReadDataSetupDraw();
  }
  TestDisplay display;
};

TEST_F(CchroDisplayPeakActions, DetectionOnOneOrEverySlot) {
  EXPECT_EQ(display.AllDetected(), 0);
  EXPECT_EQ(display.SomePeaksDetected(), 0);
  // Set to true so that the two commands can be told apart: detection on a single slot clears it,
  // and detection on all traces keeps it.
  display.ComponentNamesAllowed(true);
  EXPECT_EQ(display.ActionsAutomaticPeakDetection(0), 1);
  EXPECT_FALSE(display.ComponentNamesAllowed());
  EXPECT_EQ(display.AnyPeaksDetected(0), 1);
  EXPECT_EQ(display.AnyPeaksDetected(2), 0);
  // One of two traces has peaks, which is not enough for AllDetected.
  EXPECT_EQ(display.AllDetected(), 0);
  display.ComponentNamesAllowed(true);
  EXPECT_EQ(display.ActionsDetectAllTraces(), 1);
  EXPECT_TRUE(display.ComponentNamesAllowed());
  EXPECT_EQ(display.AllDetected(), 1);
  EXPECT_EQ(display.AnyPeaksDetected(2), 1);
  EXPECT_EQ(display.SomePeaksDetected(), 1);
  EXPECT_EQ(display.ActionsDeleteAllTraces(), 1);
  EXPECT_EQ(display.AnyPeaksDetected(0), 0);
  // The slots run from 0 to 7, so slot 8 is refused.
  EXPECT_EQ(display.ActionsAutomaticPeakDetection(8), 0);

  display.SetPeakDetectionAlgorithmAllTraces(eZEPH);
  // Slot 5 shows no trace, yet it takes the algorithm too, so a trace put there later finds it
  // set.
  EXPECT_EQ(display.GetPeakDetectionAlgorithmThisTrace(5), eZEPH);
  display.SetPeakDetectionAlgorithmThisTrace(2, eCascade);
  display.SetHighLight(2);
  EXPECT_EQ(display.GetPeakDetectionAlgorithmForCurrentTrace(), eCascade);
  display.SetHighLight(-1);
  // With nothing highlighted there is no current trace to ask, and the answer is the device
  // default.
  EXPECT_EQ(display.GetPeakDetectionAlgorithmForCurrentTrace(), eDeviceDefault);
  EXPECT_EQ(display.ActionsPeakDetectionSettings(0, eCascade), 0);  // nothing highlighted
}

TEST_F(CchroDisplayPeakActions, SettingsDialogsApplyToTheHighlightedOrEverySlot) {
  display.SetHighLight(2);
  // A copy taken before the dialog, to compare with the slot's events after cancelling.
  CCorvidEventList events = display[2]->EventList();
  {
    ScriptedUser user;
    // The algorithm passed in decides which dialog opens: eSorrel brings up the timed events and
    // eCascade the peak detection options. Cancelling must leave both the events and the algorithm
    // of the slot alone.
    user.ExpectDialog(IDD_TIMED_EVENTS, [](ScriptedUser::Dialog& d) { d.cancel(); });
    EXPECT_EQ(display.ActionsPeakDetectionSettings(0, eSorrel), 0);
  }
  EXPECT_EQ(display[2]->EventList().GetSize(), events.GetSize());
  EXPECT_NE(display[2]->PeakDetectionAlgorithm(), eSorrel);

  PeakDetectionInfo info = display[0]->GetPeakDetectionInfo();
  info.m_nMassPrecision = 4;  // a trace setting the dialog must not touch
  display[0]->SetPeakDetectionInfo(info);
  {
    ScriptedUser user;
    user.ExpectDialog(IDD_PEAK_DETECT, [](ScriptedUser::Dialog& d) {
      EXPECT_EQ(d.as<CPeakDetectDlg>().m_Options.m_Options.m_nMaxPeakCount, 16);
      EXPECT_EQ(d.text(IDC_PEAK_PERCENT), CString(L"10.0"));
      // Apply-all has to be clicked before OK, as OK ends the dialog; it spreads the typed
      // percentage beyond the highlighted slot 2.
      d.type(IDC_PEAK_PERCENT, L"33.0").click(IDC_PEAK_APPLY_ALL).ok();
    });
    EXPECT_EQ(display.ActionsPeakDetectionSettings(0, eCascade), 1);
  }
  EXPECT_EQ(display.GetOptionsInfo().m_nMaxPeakCount, 16);
  // Slots 0 and 2 show traces and slot 7 does not, so the settings reach unused slots as well.
  for (int k : {0, 2, 7}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(display[k]->PeakDetectionAlgorithm(), eCascade);
    EXPECT_EQ(display[k]->GetPeakDetectionInfo().m_dPercentOfHighestPeak, 33.0);
  }
  // The mass precision sits in the same structure as the peak options, so copying that structure
  // whole from one slot to all others would lose the 4.
  EXPECT_EQ(display[0]->MassPrecision(), 4);
  // Slot 0 had no peaks after SetUp, so accepting the dialog also ran the detection, and not just
  // on the highlighted slot.
  EXPECT_EQ(display.AnyPeaksDetected(0), 1);
  EXPECT_EQ(display.ActionsPeakPuritySettings(), 0);
}
