// Peak purity of PDA chromatogram traces on synthetic PDA runs: one pure
// component, and two that co-elute.
#include "data/CchroData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/CDataObj.h"
#include "platform/analysis/CPeak.h"
#include "support/ChroDataTesting.h"
#include "support/ChroOwnerStub.h"
#include "support/ChroRuns.h"

namespace {

using synthetic::Component;

const Component kA{{1.0, 50000.0, 0.05}, 250.0, 15.0};
const Component kB{{1.08, 40000.0, 0.05}, 310.0, 15.0};

class ChroPurity : public ::testing::Test {
protected:
  // Opens a run of the components and points the trace at its PDA stream.
  void Open(std::vector<Component> components) {
    synthetic::PdaSpec spec;
    spec.components = std::move(components);
    const std::wstring path = dir.File(spec.components.size() == 1 ? L"pure.rawdb" : L"pair.rawdb");
    ASSERT_TRUE(rawfixture::WritePdaRun(path, spec));
    file = std::make_unique<CRawfile>(path.c_str(), 0);
    ASSERT_FALSE(file->IsError());
    trace.DeleteRawChro();
    trace.SetTheDataObjToPlot(CDataObj(file.get(), PDA_DEVICE));
    trace.EnableTrace(1);
    trace.SetChroDisplay(&owner);
    trace.SetPurityDetection(1);
  }
  const CPeakList& Envelope() { return trace.GetPurityEnvelopeData()->List2(); }
  double PurityOfFirstDetected() { return trace.GetGenericPeakData()->List2()[0]->Info().m_dPurity; }

  rawfixture::TempDir dir;
  std::unique_ptr<CRawfile> file;
  ChroOwnerStub owner;
  TestChroData trace;
};

// A peak over scans 80 .. 125, apex at 100, as a detector would give it.
CPeak PeakAroundTheApex() {
  CPeak p;
  p.Info().m_dStartTime = 0.8;
  p.Info().m_dApexTime = 1.0;
  p.Info().m_dEndTime = 1.25;
  p.Info().m_nStartScan = 80;
  p.Info().m_nApexScan = 100;
  p.Info().m_nEndScan = 125;
  return p;
}

TEST_F(ChroPurity, PureAndCoelutingPeaksAfterDetection) {
  struct Case {
    const char* name;
    std::vector<Component> components;
    bool pure;
  } cases[] = {{"pure", {kA}, true}, {"co-eluting", {kA, kB}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.DeleteGenericPeakData();
    Open(c.components);
    trace.Redetect(1);
    // Not read yet: the trace reads its chromatogram itself, and detects
    // because it has no peaks.
    EXPECT_EQ(trace.AutomaticPeakPurity(_options{}, 0), 1);
    ASSERT_NE(trace.GetRawChro(), nullptr);
    EXPECT_EQ(trace.IsDataValid(), 0) << "read for purity, not for drawing";
    ASSERT_NE(trace.GetGenericPeakData(), nullptr);
    ASSERT_GE(trace.GetGenericPeakData()->List2().GetSize(), 1);
    EXPECT_EQ(trace.IsPeakDetection(), 1);
    EXPECT_EQ(trace.IsRedetect(), 0);
    ASSERT_GE(Envelope().GetSize(), 1);
    if (c.pure)
      EXPECT_GT(PurityOfFirstDetected(), 0.99);
    else
      EXPECT_LT(PurityOfFirstDetected(), 0.9);
    // Again: the results are replaced, not added to.
    const int results = Envelope().GetSize();
    trace.AutomaticPeakPurity(_options{}, 0);
    EXPECT_EQ(Envelope().GetSize(), results);
  }
}

TEST_F(ChroPurity, OnlyForPdaTracesWithPurityOn) {
  Open({kA});
  trace.SetPurityDetection(0);
  trace.AutomaticPeakPurity(_options{}, 0);
  EXPECT_EQ(trace.GetGenericPeakData(), nullptr);
  const CPeak peak = PeakAroundTheApex();
  EXPECT_EQ(trace.ManualPeakPurity(&peak, 0), 1);
  EXPECT_EQ(trace.GetGenericPeakData(), nullptr);

  TestChroData none;
  none.SetPurityDetection(1);
  none.EnableTrace(1);
  EXPECT_EQ(none.AutomaticPeakPurity(_options{}, 0), 1);
  EXPECT_EQ(none.GetGenericPeakData(), nullptr) << "no device: nothing is detected";
}

TEST_F(ChroPurity, DetectionOffKeepsThePeaksAndChecksThem) {
  Open({kA});
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  auto* peaks = new CGenericPeakData;
  peaks->AddManualPeak(new CPeak(PeakAroundTheApex()));
  trace.SetGenericPeakData(peaks);
  ASSERT_EQ(trace.IsPeakDetection(), 0);
  trace.AutomaticPeakPurity(_options{}, 0);
  ASSERT_EQ(trace.GetGenericPeakData()->List1().GetSize(), 1);
  ASSERT_NE(trace.GetGenericPeakData(), nullptr);
  EXPECT_EQ(trace.GetGenericPeakData()->List2().GetSize(), 0) << "no detection while it is off";
  EXPECT_GT(trace.GetGenericPeakData()->List1()[0]->Info().m_dPurity, 0.99);
  EXPECT_EQ(Envelope().GetSize(), 1);
}

TEST_F(ChroPurity, AddedPeaksAreCopiesAndTheirPurityIsComputed) {
  Open({kA});
  trace.ReadTrace(0, SMOOTHING_BOXCAR, 7, 0);
  const CPeak peak = PeakAroundTheApex();

  // No container yet: the peak's copy becomes the one automatic peak.
  EXPECT_EQ(trace.AutomaticPeakPurity(&peak, 0), 1);
  ASSERT_EQ(trace.GetGenericPeakData()->List2().GetSize(), 1);
  ASSERT_NE(trace.GetGenericPeakData(), nullptr);
  EXPECT_NE(trace.GetGenericPeakData()->List2()[0], &peak);
  EXPECT_GT(PurityOfFirstDetected(), 0.99);
  EXPECT_EQ(peak.Info().m_dPurity, 0.0) << "the caller's peak is untouched";
  EXPECT_EQ(Envelope().GetSize(), 1);

  // Detection off and peaks present: the peak is not added, the existing
  // ones are checked again.
  EXPECT_EQ(trace.ManualPeakPurity(&peak, 0), 1);
  EXPECT_EQ(trace.GetGenericPeakData()->List1().GetSize(), 0);
  EXPECT_EQ(trace.GetGenericPeakData()->List2().GetSize(), 1);
  EXPECT_EQ(Envelope().GetSize(), 1);

  // Detection on: the automatic peaks give way to the manual one.
  trace.EnablePeakDetection(1);
  EXPECT_EQ(trace.ManualPeakPurity(&peak, 0), 1);
  ASSERT_NE(trace.GetGenericPeakData(), nullptr);
  EXPECT_EQ(trace.GetGenericPeakData()->List1().GetSize(), 1);
  EXPECT_EQ(trace.GetGenericPeakData()->List2().GetSize(), 0);
  EXPECT_GT(trace.GetGenericPeakData()->List1()[0]->Info().m_dPurity, 0.99);
  EXPECT_EQ(Envelope().GetSize(), 1);
  ASSERT_NE(trace.GetPurityEnvelopeData(), nullptr);
  EXPECT_EQ(trace.GetPurityEnvelopeData()->List1().GetSize(), 0);
}

}  // namespace
