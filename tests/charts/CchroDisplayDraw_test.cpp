// The chromatogram display's drawing road over fixture files: attaching
// files, reading only what is not valid, detecting peaks when asked, trace
// titles and descriptions, the Y-axis names and the missing-detector text.
#include "charts/CchroDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChroReportTesting.h"
#include "engine/CInfoString.h"
#include "engine/CMarker.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/rawfile/TraceTypes.h"
#include "support/ChroRuns.h"
#include "support/RecordedCalls.h"
#include "support/StandardRunTest.h"

namespace {

// The metafile is discarded, since the tests using this look at the state drawing leaves in the
// display. A failed ASSERT leaves just this helper, and the calling test goes on.
void DrawOnce(CchroDisplay& display) {
  display.SetRect(RECT{0, 0, 800, 600});
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  display.Draw(&dc);
}

// An empty list makes GotoFirstItem return false, so the loop does not start and the result is
// empty.
std::vector<std::wstring> Items(CInfoString& info) {
  std::vector<std::wstring> items;
  CString item;
  for (bool more = info.GotoFirstItem(); more && info.GetNextItem(item);) items.push_back(item.str());
  return items;
}

int Markers(const CmarkerList& list) {
  int n = 0;
  for (const CMarker* m = list.GetFirst(); m; m = m->next) ++n;
  return n;
}

class CchroDisplayDraw : public rawfixture::StandardRunTest {};

}  // namespace

TEST_F(CchroDisplayDraw, AFileGivesTheDefaultTraceOfItsCurrentController) {
  TestDisplay display;
  // Attaching the file is all it takes to enable slot 0; the other seven slots stay without a
  // file.
  display.SetDataFile(file.get());
  ASSERT_EQ(display[0]->IsTraceEnabled(), 1);
  EXPECT_EQ(display[0]->DetectorType(), MS_DEVICE);
  EXPECT_EQ(display[0]->GetTraceType(), TRACE_TIC);
  for (int k = 1; k < 8; ++k) EXPECT_EQ(display[k]->Rawfile(), nullptr) << k;
  double start = -1, end = -1;
  display.GetTimeRange(&start, &end);  // the range follows the data
  EXPECT_EQ(start, 0.0);
  EXPECT_DOUBLE_EQ(end, 1.9);

  DrawOnce(display);
  ASSERT_EQ(display.GetTraceCount(), 1);
  ASSERT_NE(display.GetTrace(0), nullptr);
  // The title is put together from the trace type, the detector and the file. It is formed while
  // drawing, so each change of an option below needs another DrawOnce before it shows.
  EXPECT_EQ(display.GetTrace(0)->GetTitle(), CString(L"TIC  MS standard"));
  EXPECT_EQ(display.GetYAxisName(0), CString(L"Relative Abundance"));
  display.SetPercentYScale(0, 0);
  DrawOnce(display);
  EXPECT_EQ(display.GetYAxisName(0), CString(L"Counts"));  // the detector's label
  display.ShowPathName(1);
  DrawOnce(display);
  EXPECT_EQ(display.GetTrace(0)->GetTitle(), L"TIC  MS " + CString(s_path.c_str()));
}

TEST_F(CchroDisplayDraw, TracesAreReadOnlyWhenTheirDataAreNotValid) {
  TestDisplay display;
  display.SetDataFile(file.get());
  DrawOnce(display);
  CRawChro* chro = display[0]->GetRawChro();
  ASSERT_NE(chro, nullptr);
  ASSERT_GT(chro->GetNumReadings(), 0);
  const double read = chro->MutableReadings()[0].intensity;
  // The planted value survives a drawing that reuses the readings and is replaced by one that
  // reads them again, which happens after DataValid(0).
  chro->MutableReadings()[0].intensity = -12345.0;  // a mark a read would overwrite
  DrawOnce(display);
  // The chromatogram is fetched again instead of using `chro`, so the check does not depend on the
  // object staying the same across a drawing.
  EXPECT_EQ(display[0]->GetRawChro()->GetReadings()[0].intensity, -12345.0);
  display[0]->DataValid(0);
  DrawOnce(display);
  EXPECT_EQ(display[0]->GetRawChro()->GetReadings()[0].intensity, read);
}

TEST_F(CchroDisplayDraw, TitlesNameChannelsDevicesControllersAndFiles) {
  struct Case {
    VirtualDeviceType device;
    int type;
    int controller;
    std::wstring title;
  };
  // The UV channels are named by wavelength. The controller number appears for the second analog
  // controller, "Analog 2", but not where the controller is 1. The total scan has no channel name
  // and uses the general name of its trace type.
  const Case cases[] = {
      {UV_DEVICE, 31, 1, L"UV 254 nm  UV standard"},
      {UV_DEVICE, 32, 1, L"UV 280 nm  UV standard"},
      {ANALOG_DEVICE, 11, 2, L"Pressure  Analog 2 standard"},
      {PDA_DEVICE, TRACE_TOTAL_SCAN, 1, TranslateTraceTypeToString(TRACE_TOTAL_SCAN).str() + L"  PDA standard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TestDisplay display;
    display[0]->EnableTrace(1);
    CDataObj object(file.get(), c.device, static_cast<ChroTraceTypes>(c.type), c.controller);
    display.SetTheDataObjToPlot(object, 0);
    // Makes sure that the slot kept the requested trace, because a trace whose detector the file
    // lacks is replaced and the title would then belong to something else.
    ASSERT_EQ(display[0]->GetTraceType(), c.type);
    DrawOnce(display);
    ASSERT_EQ(display.GetTraceCount(), 1);
    ASSERT_NE(display.GetTrace(0), nullptr);
    EXPECT_EQ(display.GetTrace(0)->GetTitle().str(), c.title);
  }
}

TEST_F(CchroDisplayDraw, ATraceWhoseFileLacksItsDetectorIsReplaced) {
  TestDisplay display;
  display[2]->EnableTrace(1);
  display[2]->SetTraceType(TRACE_TIC);
  CDataObj noSuchDetector(file.get(), AD_CARD_DEVICE, static_cast<ChroTraceTypes>(41));
  // The slot argument is -1 here, so the object is not aimed at one slot; slot 2, the enabled one,
  // takes it and is then cleared.
  display.SetTheDataObjToPlot(noSuchDetector, -1);
  EXPECT_EQ(display[2]->IsTraceEnabled(), 0);
  EXPECT_EQ(display[2]->Rawfile(), nullptr);
  // No slot is left: slot 0 shows the file's current controller.
  EXPECT_EQ(display[0]->IsTraceEnabled(), 1);
  EXPECT_EQ(display[0]->GetTraceType(), TRACE_TIC);

  // Releasing with -1 clears the slot and the display's own file together.
  display.ReleaseTheRawfile(-1);
  EXPECT_EQ(display[0]->Rawfile(), nullptr);
  EXPECT_EQ(display.GetDataFile(), nullptr);
}

TEST_F(CchroDisplayDraw, TraceDescriptions) {
  TestDisplay display;
  CInfoString info;
  // Slot 3 has no file, and its description is still given: blanks stand where file details would
  // be, followed by the filter and the delay that were set.
  display[3]->SetFilterString(L"+ ms");
  display[3]->SetTraceDelay(1.5f);
  EXPECT_EQ(display.GetTraceDescription(3, info), 1);
  EXPECT_EQ(Items(info), std::vector<std::wstring>({L" ", L" ", L"+ ms", L"", L"1.5"}));

  display.SetDataFile(file.get());
  // The fixed scale is switched on before drawing; the description then lists the scale limits
  // 1000000.0 and 0.0.
  display.FixScale(1);
  DrawOnce(display);
  EXPECT_EQ(display.GetTraceDescription(0, info), 1);
  EXPECT_EQ(Items(info), std::vector<std::wstring>({L"standard", s_path, L"", L"1000000.0", L"0.0", L"m/z= "}));
  // Valid slots end at 7.
  EXPECT_EQ(display.GetTraceDescription(8, info), 0);
}

TEST_F(CchroDisplayDraw, AMissingDetectorReplacesTheDrawing) {
  TestDisplay display;
  display.SetDataFile(file.get());
  // The same fixture file does contain UV channels, as the title test shows, so the message
  // follows from this flag and not from a look into the file.
  display.SetDetectorOk(0, UV_DEVICE);
  display.SetRect(RECT{5, 7, 800, 600});
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  display.Draw(&dc);
  const std::vector<recorded::Text> texts = recorded::Texts(dc);
  ASSERT_EQ(texts.size(), 1u);
  // The text starts 10 to the right of and 10 below the corner of the rectangle: (5, 7) gives (15,
  // 17).
  EXPECT_EQ(texts[0], (recorded::Text{15, 17, L"The data file does not contain any UV information."}));
  EXPECT_EQ(display[0]->IsDataValid(), 0);  // nothing was read
  EXPECT_TRUE(recorded::Of(dc, gdi::RecordOp::LineTo).empty());
}

class CchroDisplayPeaks : public rawfixture::UVRunTest {};

TEST_F(CchroDisplayPeaks, PeaksAreDetectedWhenRedetectIsSet) {
  TestDisplay display;
  display[0]->EnableTrace(1);
  CDataObj object(file.get(), UV_DEVICE, static_cast<ChroTraceTypes>(31));
  display.SetTheDataObjToPlot(object, 0);
  display[0]->EnablePeakDetection(1);
  display.SetDetectedPeakLabelling(1, 0, 0);
  // The detection runs as part of this drawing, after the readings are in, and it clears the
  // redetect flag so that later drawings keep the peaks.
  DrawOnce(display);
  const CGenericPeakData* peaks = display[0]->GetGenericPeakData();
  ASSERT_NE(peaks, nullptr);
  EXPECT_EQ(peaks->List2().GetSize(), 3);
  EXPECT_EQ(display[0]->IsRedetect(), 0);
  // Each of the three peaks gets one marker and one label.
  EXPECT_EQ(Markers(display.m_DetectedMarkers), 3);
  EXPECT_EQ(display.m_PeakLabels.Labels().size(), 3u);
  // Found peaks only: the title names the algorithm.
  ASSERT_NE(display.GetTrace(0), nullptr);
  EXPECT_NE(display.GetTrace(0)->GetTitle().Find(PeakDetectionString(display[0]->PeakDetectionAlgorithm())), -1);

  // Without redetect the peaks stay; a deleted one stays deleted.
  display[0]->GetGenericPeakData()->List2().RemoveAt(0);
  DrawOnce(display);
  EXPECT_EQ(display[0]->GetGenericPeakData()->List2().GetSize(), 2);
  // The markers are built anew from the peak list with each drawing, so removing a peak takes its
  // marker away.
  EXPECT_EQ(Markers(display.m_DetectedMarkers), 2);
  display[0]->Redetect(1);
  DrawOnce(display);
  // Setting the flag again replaces the edited list, so the deleted peak is back.
  EXPECT_EQ(display[0]->GetGenericPeakData()->List2().GetSize(), 3);
}

TEST_F(CchroDisplayDraw, RealTimeDrawingAppendsTheScansThatArrived) {
  TestDisplay display;
  display.SetDataFile(file.get());
  // Real-time mode is switched on before the first reading, so that this reading already goes
  // through the appending path.
  display.RTDisplayActive(1);
  EXPECT_EQ(display.ReadDataSetupDraw(), 1);
  ASSERT_EQ(display.GetTraceCount(), 1);
  int points = 0;
  display.GetTrace(0)->GetPeaks(&points);
  // Both end scans are included, hence the + 1.
  EXPECT_EQ(points, rawfixture::kLastMSScan - rawfixture::kFirstMSScan + 1);
  EXPECT_EQ(display[0]->IsDataValid(), 1);
  // Nothing new arrived: the whole trace is drawn again.
  EXPECT_EQ(display.ReadDataSetupDraw(), 1);
  display.GetTrace(0)->GetPeaks(&points);
  // The same count shows that the second pass did not append the scans a second time.
  EXPECT_EQ(points, rawfixture::kLastMSScan - rawfixture::kFirstMSScan + 1);
}
