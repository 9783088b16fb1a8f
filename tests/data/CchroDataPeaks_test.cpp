// Peak detection of chromatogram traces through the analysis layer:
// automatic detection with the device's default algorithm and the noise
// region, manual integration and merging, deleting and clearing peaks.
#include "data/CchroData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/CDataObj.h"
#include "engine/CtextLabel.h"
#include "platform/analysis/CPeak.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"
#include "support/ArchiveTesting.h"
#include "support/ChroDataTesting.h"
#include "support/ChroOwnerStub.h"
#include "support/ChroRuns.h"
#include "support/RegistrySandbox.h"

namespace {

// The tests never delete the peak returned here: each one is handed to a trace or to a peak
// container. Fields other than the three times keep the defaults of CPeak.
CPeak* Peak(double start, double apex, double end) {
  auto* p = new CPeak;
  p->Info().m_dStartTime = start;
  p->Info().m_dApexTime = apex;
  p->Info().m_dEndTime = end;
  return p;
}

// The detection options of a new chromatogram display.
_options DisplayOptions() {
  // Shared starting point for the detections; a test that needs other limits changes its own copy.
  _options o;
  o.m_nMaxPeakCount = 16;
  o.m_dAreaThreshold = 0.1;
  o.m_dMinimumSignalToNoise = 2.0;
  return o;
}

// Gives each test a trace that is bound to the UV device and has been read, so that detection has
// a chromatogram to work on.
class ChroPeaks : public rawfixture::UVRunTest {
protected:
  void SetUp() override {
    UVRunTest::SetUp();
    win32::RegistryStore::Instance().DisablePersistence();
    // The registry store is one instance for the whole process. It is emptied before and after
    // each test, or a device algorithm written by one test would become the default seen by the
    // next.
    win32::RegistryStore::Instance().Clear();
    trace.SetTheDataObjToPlot(CDataObj(file.get(), UV_DEVICE));
    trace.EnableTrace(1);
    trace.SetChroDisplay(&owner);
    // Reading comes after binding and enabling, since the chromatogram comes from the bound file.
    // A failure here stops the test before any peak is checked.
    ASSERT_EQ(trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0), 1);
  }
  void TearDown() override { win32::RegistryStore::Instance().Clear(); }

  // Writes the default algorithm of one device under the current user's key, where a trace set to
  // eDeviceDefault looks it up.
  void SetDeviceAlgorithm(int device, int algorithm) {
    CKRegKey key;
    ASSERT_TRUE(key.Create(HKEY_CURRENT_USER, CString(kQuarrionDevicesPath) + L"\\" + QuarrionDeviceKeyName(device)));
    ASSERT_TRUE(key.WriteDWORD(L"Peak Detection Type", static_cast<DWORD>(algorithm)));
  }
  // List2 holds the detected peaks and List1 the manual ones. The peak data is a null pointer
  // while the trace has none, so some tests assert on it before they go through these helpers.
  const CPeakList& Detected() { return trace.GetGenericPeakData()->List2(); }
  const CPeakList& Manual() { return trace.GetGenericPeakData()->List1(); }
  // A marker and a keyed label of the trace over [a, b] in the owner's lists.
  void MarkPeak(int traceNumber, double a, double b, const void* key) {
    owner.detectedMarkers.Add(CmarkerList::Line, 0, 0.0, 0.0, a, b, traceNumber, 0, 0, 0, 0, Csymbol::openSquare, 1,
                              0.0, 0.0, eFillAbove);
    owner.purityMarkers.Add(CmarkerList::Line, 0, 0.0, 0.0, a, b, traceNumber, 0, 0, 0, 0, Csymbol::openSquare, 0,
                            0.0, 0.0, eFillAbove);
    CString line = L"label";
    // The label stands midway between a and b and carries the key, an address by which Flagged can
    // later tell the labels of two traces apart.
    owner.detectedLabels.Add(&line, 1, 0, 0, 1.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignLeft, 1,
                             0, 0, (a + b) / 2, 0.0, 0, 0.0, 0.0, traceNumber, nullptr, nullptr, key);
  }

  // Declared before the trace so that it is destroyed after it: the trace keeps a pointer to its
  // display.
  ChroOwnerStub owner;
  TestChroData trace;
};

TEST_F(ChroPeaks, DetectionTakesTheDevicesDefaultOnceAndTheDisplaysOptions) {
  // Has to be written before the first detection, the only one that reads it. After that the trace
  // itself holds eZEPH and no longer eDeviceDefault.
  SetDeviceAlgorithm(UV_DEVICE, eZEPH);
  ASSERT_EQ(trace.PeakDetectionAlgorithm(), eDeviceDefault);
  // Set beforehand so that the 0 checked below shows that detection clears the request.
  trace.Redetect(1);
  EXPECT_EQ(trace.AutomaticPeakDetection(DisplayOptions(), 0), 1);
  EXPECT_EQ(trace.PeakDetectionAlgorithm(), eZEPH) << "stored in the record";
  EXPECT_EQ(trace.IsPeakDetection(), 1);
  EXPECT_EQ(trace.IsRedetect(), 0);
  ASSERT_EQ(Detected().GetSize(), 3);
  const double apexes[] = {2.0, 4.5, 7.0};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Detected()[i]->Info().m_dApexTime, apexes[i], 0.02) << i;

  // The registry is not asked again: the record holds the algorithm now.
  SetDeviceAlgorithm(UV_DEVICE, eAutonomic);
  trace.AutomaticPeakDetection(DisplayOptions(), 0);
  EXPECT_EQ(trace.PeakDetectionAlgorithm(), eZEPH);
  ASSERT_NE(trace.GetGenericPeakData(), nullptr);
  EXPECT_EQ(trace.GetGenericPeakData()->GetPeakDetectionInfo().m_nAlgorithm, eZEPH);

  // The display's options reach the detection: only the largest peak.
  _options largest = DisplayOptions();
  // The flag and the count are set together. Of the three peaks the one at 2.0 is the largest, so
  // it is the one left.
  largest.m_bLimitPeakCount = 1;
  largest.m_nMaxPeakCount = 1;
  trace.AutomaticPeakDetection(largest, 0);
  ASSERT_EQ(Detected().GetSize(), 1);
  EXPECT_NEAR(Detected()[0]->Info().m_dApexTime, 2.0, 0.02);
}

TEST_F(ChroPeaks, DetectionFillsTheNoiseOfManualPeaks) {
  // Lies well away from the detected peaks at 2.0, 4.5 and 7.0, so detection leaves it in the
  // manual list and only fills in its noise.
  trace.AddPeak(Peak(8.0, 8.5, 9.0), 0);
  trace.AutomaticPeakDetection(DisplayOptions(), 0);
  ASSERT_EQ(Manual().GetSize(), 1);
  ASSERT_NE(trace.GetGenericPeakData(), nullptr);
  // Without this check the comparison below would also hold if both values were still zero.
  EXPECT_GT(trace.GetGenericPeakData()->GetNoiseValue(), 0.0);
  EXPECT_EQ(Manual()[0]->Info().m_dNoise, trace.GetGenericPeakData()->GetNoiseValue());
}

TEST_F(ChroPeaks, NoiseRegionGetsARedFilledMarkerUntilItIsCleared) {
  trace.PeakDetectionAlgorithm(eZEPH);
  EXPECT_EQ(trace.AddManualNoiseRegion(1.0, 1.5, 1), 1);
  PeakDetectionInfo info = trace.GetPeakDetectionInfo();
  EXPECT_EQ(info.m_bNoiseRegion, 1);
  EXPECT_EQ(info.m_bZephNoiseRegion, 1) << "ZEPH keeps its own flag";
  EXPECT_EQ(info.m_dNoiseRegionStart, 1.0);
  EXPECT_EQ(info.m_dNoiseRegionEnd, 1.5);

  trace.AutomaticPeakDetection(DisplayOptions(), 0);
  double high = 0.0, low = 0.0;
  trace.GetGenericPeakData()->HiLoIntensities(high, low);
  // The baseline is 100 + 20 t, which gives 130 at the end of the region and 120 at its start. The
  // tolerance of 8 leaves room for the noise on the signal.
  EXPECT_NEAR(high, 100.0 + 20.0 * 1.5, 8.0);
  EXPECT_NEAR(low, 100.0 + 20.0 * 1.0, 8.0);
  CmarkerList expected;
  // The expected marker uses the limits that the detection reported, not 120 and 130, because the
  // noise moves them and the comparison is exact.
  expected.Add(CmarkerList::Line, 0, low, high, 1.0, 1.5, -1, 0, 1, RGB(255, 0, 0), RGB(255, 0, 0), Csymbol::triangle,
               0, 0.0, 0.0, eFillAbove);
  // Two marker lists are compared by the bytes they store, so every stored property of the marker
  // has to agree, and a second marker would show as well.
  auto bytes = [](CmarkerList& list) { return StoreToBytes([&](CArchive& ar) { list.Serialize(ar); }); };
  EXPECT_EQ(bytes(trace.GetNoiseRegionMarkers()), bytes(expected));
  trace.AutomaticPeakDetection(DisplayOptions(), 0);
  EXPECT_EQ(bytes(trace.GetNoiseRegionMarkers()), bytes(expected)) << "replaced, not added again";

  // The algorithm is changed before the region is switched off: under a different one the call
  // must leave the flag kept for ZEPH at 1.
  trace.PeakDetectionAlgorithm(eCascade);
  trace.AddManualNoiseRegion(1.0, 1.5, 0);
  EXPECT_EQ(trace.GetPeakDetectionInfo().m_bZephNoiseRegion, 1) << "only set for ZEPH";
  EXPECT_EQ(bytes(trace.GetNoiseRegionMarkers()), bytes(expected)) << "takes effect at the next detection";
  trace.AutomaticPeakDetection(DisplayOptions(), 0);
  // Once the region is off, the next detection leaves a list that stores the same bytes as a new,
  // empty one.
  CmarkerList none;
  EXPECT_EQ(bytes(trace.GetNoiseRegionMarkers()), bytes(none));
}

TEST_F(ChroPeaks, ManualIntegrationReplacesOverlappingDetectedPeaks) {
  trace.AutomaticPeakDetection(DisplayOptions(), 0);
  ASSERT_EQ(Detected().GetSize(), 3);
  int k0 = 0, k1 = 0;
  // Both traces get marks over the same times, so only the trace number can decide which of them
  // are removed.
  MarkPeak(0, 1.9, 2.1, &k0);
  MarkPeak(1, 1.9, 2.1, &k1);

  // The two levels lie on the baseline 100 + 20 t: 136 at 1.8 and 144 at 2.2. With that line taken
  // off, the area is that of the peak alone, which is what it is compared with.
  EXPECT_EQ(trace.AddPeak(1.8, 2.2, 136.0, 144.0, 0.0, 0.0, DisplayOptions(), 0, 0), 1);
  ASSERT_EQ(Manual().GetSize(), 1);
  const _peak_info& manual = Manual()[0]->Info();
  EXPECT_EQ(manual.m_dStartTime, 1.8);
  EXPECT_EQ(manual.m_dEndTime, 2.2);
  const synthetic::Gaussian first{2.0, 1000.0, 0.04};
  EXPECT_NEAR(manual.m_dArea, first.Area(), 5.0);
  EXPECT_EQ(Detected().GetSize(), 2) << "the detected peak at 2.0 merged away";
  EXPECT_EQ(trace.IsPeakDetection(), 1);
  // Remove returns the number of markers it took out, so it serves as a query here: 0 means that
  // the marker was already gone. It also changes the list, so each marker can be asked for only
  // once.
  EXPECT_EQ(owner.detectedMarkers.Remove(1.8, 2.2, 0), 0) << "trace 0's marker went with its peak";
  EXPECT_EQ(owner.detectedMarkers.Remove(1.8, 2.2, 1), 1) << "trace 1's stays";
  EXPECT_FALSE(owner.detectedLabels.Flagged(&k0));
  EXPECT_TRUE(owner.detectedLabels.Flagged(&k1));

  // Replacing deletes what lies in the range first, which switches
  // automatic detection off.
  EXPECT_EQ(trace.AddPeak(1.7, 2.3, 134.0, 146.0, 0.0, 0.0, DisplayOptions(), 0, 1), 1);
  ASSERT_EQ(Manual().GetSize(), 1);
  EXPECT_EQ(Manual()[0]->Info().m_dStartTime, 1.7);
  EXPECT_EQ(trace.IsPeakDetection(), 0);
}

TEST_F(ChroPeaks, WithoutAChromatogramThePeaksStayAsTheyAre) {
  // This trace is never bound or read, unlike the one in the fixture.
  TestChroData unread;
  unread.AddAutoPeak(Peak(1.0, 1.2, 1.4), 0);
  EXPECT_EQ(unread.AutomaticPeakDetection(DisplayOptions(), 0), 1);
  // The result is 1 although nothing was done, so it does not prove that a peak was added. Even
  // the request to replace leaves the detected peak at 1.0 .. 1.4 alone, though it lies within 1.0
  // .. 2.0.
  EXPECT_EQ(unread.AddPeak(1.0, 2.0, 0.0, 0.0, 0.0, 0.0, DisplayOptions(), 0, 1), 1);
  EXPECT_EQ(unread.AutoDetectCorvidInitialValues(DisplayOptions(), 0), 1);
  ASSERT_NE(unread.GetGenericPeakData(), nullptr);
  EXPECT_EQ(unread.GetGenericPeakData()->List2().GetSize(), 1);
  EXPECT_EQ(unread.GetGenericPeakData()->List1().GetSize(), 0);
}

TEST_F(ChroPeaks, CorvidInitialValuesBecomeTheEventList) {
  trace.Redetect(1);
  EXPECT_EQ(trace.AutoDetectCorvidInitialValues(DisplayOptions(), 0), 1);
  EXPECT_FALSE(trace.EventList().IsEmpty());
  ASSERT_NE(trace.GetGenericPeakData(), nullptr);
  // The trace keeps its own copy of the event text in the record, and it has to match the list
  // that the peak data holds.
  EXPECT_EQ(trace.EventList(), trace.GetGenericPeakData()->GetEventList());
  // Like a normal detection, this clears the request to detect again and switches detection on.
  EXPECT_EQ(trace.IsRedetect(), 0);
  EXPECT_EQ(trace.IsPeakDetection(), 1);
}

// Peaks of every list: manual A and detected B, C; purity results P, Q.
class ChroDeletePeaks : public ::testing::Test {
protected:
  // Also called by hand between the cases of a test, so it has to rebuild everything a deletion
  // changes: both peak containers and the detection flag.
  void SetUp() override {
    trace.SetChroDisplay(&owner);
    trace.EnablePeakDetection(1);
    auto* peaks = new CGenericPeakData;
    peaks->AddManualPeak(Peak(1.0, 1.2, 1.4));  // A
    peaks->AddAutoPeak(Peak(1.3, 1.45, 1.6));   // B
    peaks->AddAutoPeak(Peak(3.0, 3.2, 3.4));    // C
    // From here on the trace holds the container; the test does not delete it.
    trace.SetGenericPeakData(peaks);
    auto* purity = new CGenericPeakData;
    CPeak* p = Peak(4.9, 5.0, 5.05);  // P: compared 4.5 .. 5.5
    // The compared extent comes from the widths around the apex, 5.0 - 0.5 to 5.0 + 0.5, and not
    // from the start 4.9 and end 5.05.
    p->Info().m_dLeftWidth = 0.5;
    p->Info().m_dRightWidth = 0.5;
    purity->AddAutoPeak(p);
    purity->AddManualPeak(Peak(6.0, 6.2, 6.4));  // Q
    trace.SetPurityEnvelopeData(purity);
  }
  // Adds up all four lists, which is five peaks after SetUp. Both containers must exist, so this
  // cannot be used after ClearAll, which leaves them null.
  int Count() const {
    return trace.GetGenericPeakData()->List1().GetSize() + trace.GetGenericPeakData()->List2().GetSize() +
           trace.GetPurityEnvelopeData()->List1().GetSize() + trace.GetPurityEnvelopeData()->List2().GetSize();
  }
  ChroOwnerStub owner;
  TestChroData trace;
};

TEST_F(ChroDeletePeaks, PicksAndRanges) {
  struct Case {
    const char* name;
    double t0, t1;
    // deleted is the result of the call, 1 or 0, and not a number of peaks: the first case takes
    // two peaks and still returns 1. left is the total that remains of the five.
    int deleted, left;
  } cases[] = {
      {"a pick inside A takes A and B, which overlaps A", 1.2, 1.2, 1, 3},
      {"a pick between peaks", 2.0, 2.0, 0, 5},
      {"a pick on A's start matches it", 1.0, 1.0, 1, 3},
      {"a pick on C's start does not", 3.0, 3.0, 0, 5},
      {"a range around C's apex", 2.9, 3.3, 1, 4},
      {"a range inside P's compared extent", 5.1, 5.3, 1, 4},
      {"a pick inside Q", 6.1, 6.1, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the full set again. This also switches detection back on, without
    // which the last check would pass from the second case on for no reason.
    SetUp();
    EXPECT_EQ(trace.DeletePeak(c.t0, c.t1, 0), c.deleted);
    EXPECT_EQ(Count(), c.left);
    // Holds even when the pick hit nothing: the attempt alone switches automatic detection off.
    EXPECT_EQ(trace.IsPeakDetection(), 0) << "the deletion must stay";
  }
}

TEST_F(ChroDeletePeaks, MarkersAndLabelsOfTheTraceGoWithThePeaks) {
  int k0 = 0, k1 = 0;
  owner.detectedMarkers.Add(CmarkerList::Line, 0, 0.0, 0.0, 1.1, 1.3, 0, 0, 0, 0, 0, Csymbol::openSquare, 1, 0.0,
                            0.0, eFillAbove);
  owner.detectedMarkers.Add(CmarkerList::Line, 0, 0.0, 0.0, 1.1, 1.3, 1, 0, 0, 0, 0, Csymbol::openSquare, 1, 0.0,
                            0.0, eFillAbove);
  // Lies within the compared extent of P. The pick at 1.2 is far from it, so this marker must stay
  // although it belongs to the same trace.
  owner.purityMarkers.Add(CmarkerList::Line, 0, 0.0, 0.0, 5.15, 5.25, 0, 0, 0, 0, 0, Csymbol::none, 0, 0.0, 0.0,
                          eFillAbove);
  CString line = L"1.20";
  owner.detectedLabels.Add(&line, 1, 0, 0, 1.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignLeft, 1, 0,
                           0, 1.2, 0.0, 0, 0.0, 0.0, 0, nullptr, nullptr, &k0);
  owner.detectedLabels.Add(&line, 1, 0, 0, 1.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignLeft, 1, 0,
                           0, 1.2, 0.0, 0, 0.0, 0.0, 1, nullptr, nullptr, &k1);
  // A single time inside A, which covers 1.0 .. 1.4 and so includes the markers at 1.1 .. 1.3 and
  // the labels at 1.2.
  trace.DeletePeak(1.2, 1.2, 0);
  EXPECT_EQ(owner.detectedMarkers.Remove(1.0, 1.4, 0), 0);
  EXPECT_EQ(owner.detectedMarkers.Remove(1.0, 1.4, 1), 1);
  EXPECT_FALSE(owner.detectedLabels.Flagged(&k0));
  EXPECT_TRUE(owner.detectedLabels.Flagged(&k1));
  EXPECT_EQ(owner.purityMarkers.Remove(5.1, 5.3, 0), 1) << "no purity result was deleted";
}

TEST_F(ChroDeletePeaks, ClearAllAndAnyPeaksDetected) {
  trace.SetTraceType(TRACE_TIC);
  // The argument asks to count only a trace that is shown. This fixture has not enabled its trace
  // yet, so the same peaks give 0 here and 1 when the argument is 0.
  EXPECT_EQ(trace.AnyPeaksDetected(1), 0) << "a hidden trace shows no peaks";
  EXPECT_EQ(trace.AnyPeaksDetected(0), 1);
  trace.EnableTrace(1);
  EXPECT_EQ(trace.AnyPeaksDetected(1), 1);

  owner.detectedMarkers.Add(CmarkerList::Line, 0, 0.0, 0.0, 1.0, 1.4, 0, 0, 0, 0, 0, Csymbol::openSquare, 1, 0.0,
                            0.0, eFillAbove);
  owner.purityMarkers.Add(CmarkerList::Line, 0, 0.0, 0.0, 4.5, 5.5, 0, 0, 0, 0, 0, Csymbol::openSquare, 0, 0.0, 0.0,
                          eFillAbove);
  EXPECT_EQ(trace.ClearAll(0), 1);
  // The containers themselves are gone, not just emptied, so callers have to check for null after
  // a clear.
  EXPECT_EQ(trace.GetGenericPeakData(), nullptr);
  EXPECT_EQ(trace.GetPurityEnvelopeData(), nullptr);
  EXPECT_EQ(trace.IsPeakDetection(), 0);
  EXPECT_EQ(trace.AnyPeaksDetected(0), 0);
  // Removing by symbol would find a marker at any time, so 0 shows that no open square is left in
  // the list.
  EXPECT_EQ(owner.detectedMarkers.Remove(Csymbol::openSquare), 0);
  EXPECT_EQ(owner.purityMarkers.Remove(Csymbol::openSquare), 0);

  trace.EnablePeakDetection(1);
  // The result covers only the containers. Detection, switched on just before, is switched off
  // even when there was nothing to clear.
  EXPECT_EQ(trace.ClearAll(0), 0) << "nothing to clear";
  EXPECT_EQ(trace.IsPeakDetection(), 0);
  trace.SetGenericPeakData(new CGenericPeakData);
  EXPECT_EQ(trace.ClearAll(0), 1) << "an empty container still counts";
}

}  // namespace
