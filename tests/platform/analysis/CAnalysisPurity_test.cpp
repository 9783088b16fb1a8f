/*
 * Checks that peak purity tells a single spectrum from two overlapping ones, and which peaks it
 * declines to assess. PurityOf renders a table of spectra from eluting components, assesses one
 * hand-made peak over it and hands back the score, or -1 when nothing was assessed. The last test
 * writes such a table to a raw file and reads it back as a stream, so that both sources of spectra
 * go through the same calculation.
 */
#include "platform/analysis/CAnalysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/rawfile/CRawfile.h"
#include "support/PdaTableSpectra.h"
#include "support/RawFixture.h"
#include "support/SyntheticChromatogram.h"

namespace {

using synthetic::Component;
using synthetic::PdaSpec;

const Component kA{{1.0, 50000.0, 0.05}, 250.0, 15.0};
const Component kB{{1.08, 40000.0, 0.05}, 310.0, 15.0};

// A detected peak over scans 80 .. 125 with its apex at `apexScan`.
CPeak* DetectedPeak(int apexScan) {
  auto* p = new CPeak;
  p->Info().m_dStartTime = 0.8;
  p->Info().m_dEndTime = 1.25;
  p->Info().m_dApexTime = apexScan * 0.01;
  p->Info().m_nStartScan = 80;
  p->Info().m_nApexScan = apexScan;
  p->Info().m_nEndScan = 125;
  return p;
}

double PurityOf(const std::vector<Component>& components, int apexScan, double threshold, double coverage,
                CPeakList* envelopeOut = nullptr) {
  PdaSpec spec;
  spec.components = components;
  CPeakList peaks, envelope;
  peaks.Add(DetectedPeak(apexScan));
  CAnalysis analysis;
  if (analysis.PeakPurity(peaks, envelope, PdaTableSpectra(spec), threshold, coverage) == 0) return -1.0;
  EXPECT_EQ(envelope.GetSize(), 1);
  if (envelope.GetAt(0) == nullptr || peaks.GetAt(0) == nullptr) {
    ADD_FAILURE() << "no peak in the list or its envelope";
    return -1.0;
  }
  // The score is stored on the peak and on its envelope peak, and the two must agree exactly.
  EXPECT_EQ(envelope.GetAt(0)->Info().m_dPurity, peaks.GetAt(0)->Info().m_dPurity);
  if (envelopeOut) *envelopeOut = envelope;
  return peaks.GetAt(0)->Info().m_dPurity;
}

}  // namespace

TEST(PeakPurity, PureScoresHighAndCoelutingLow) {
  EXPECT_GT(PurityOf({kA}, 100, 3000.0, 95.0), 0.99);
  // Scan 104 is 1.04 min, 0.8 sigma from either apex, where each component still has exp(-0.32) =
  // 0.73 of its height, so the spectrum there is a real mixture.
  EXPECT_LT(PurityOf({kA, kB}, 104, 3000.0, 95.0), 0.9);
  // The same spectrum at another amount is still pure.
  Component twice = kA;
  twice.elution.height *= 2.0;
  EXPECT_GT(PurityOf({twice}, 100, 3000.0, 95.0), 0.99);
}

TEST(PeakPurity, ThresholdAndCoverageChooseTheScans) {
  CPeakList wide, narrow;
  // PurityOf leaves the list empty when it returns -1, so these asserts have to pass before
  // GetAt(0) is dereferenced below.
  ASSERT_GT(PurityOf({kA}, 100, 3000.0, 95.0, &wide), 0.0);
  ASSERT_GT(PurityOf({kA}, 100, 3000.0, 50.0, &narrow), 0.0);
  const _peak_info& w = wide.GetAt(0)->Info();
  const _peak_info& n = narrow.GetAt(0)->Info();
  EXPECT_GT(w.m_nPurityScans, n.m_nPurityScans);
  // Half the apex is reached 1.18 sigma from it.
  EXPECT_NEAR(n.m_dLeftWidth, 1.1774 * 0.05, 0.011);
  EXPECT_NEAR(n.m_dRightWidth, 1.1774 * 0.05, 0.011);
  EXPECT_GT(w.m_dLeftWidth, n.m_dLeftWidth);
  // An apex below the threshold is not assessed: no purity, no envelope peak.
  EXPECT_EQ(PurityOf({kA}, 100, 60000.0, 95.0), -1.0);
}

TEST(PeakPurity, UnreadablePeaksAreSkipped) {
  PdaSpec spec;
  spec.components = {kA};
  CPeakList peaks, envelope;
  // The times of both peaks are ordinary; their scan numbers alone make them unreadable.
  CPeak* outside = DetectedPeak(100);
  outside->Info().m_nStartScan = 500;  // beyond the run
  outside->Info().m_nEndScan = 600;
  peaks.Add(outside);
  CPeak* backwards = DetectedPeak(100);
  backwards->Info().m_nStartScan = 120;
  backwards->Info().m_nEndScan = 80;
  peaks.Add(backwards);
  EXPECT_EQ(CAnalysis().PeakPurity(peaks, envelope, PdaTableSpectra(spec), 3000.0, 95.0), 0);
  EXPECT_TRUE(envelope.IsEmpty());
  EXPECT_EQ(CAnalysis().PeakPurity(peaks, envelope, static_cast<const CVirtualData*>(nullptr), 3000.0, 95.0), 0);
}

TEST(PeakPurity, ReadsThePdaStreamOfARawFile) {
  PdaSpec spec;
  spec.scans = 60;
  spec.wavelengths = 26;
  spec.components = {Component{{0.3, 50000.0, 0.05}, 250.0, 15.0}};
  const auto run = synthetic::MakePda(spec);
  rawfixture::TempDir dir;
  const std::wstring path = dir.File(L"pda.rawdb");
  {
    CRawfileWriter writer(path.c_str());
    const int pda = writer.AddController(PDA_DEVICE, RawControllerSettings());
    // Scans count from 1 but the rows of the table from 0, hence s - 1 below.
    for (int s = 1; s <= spec.scans; ++s) {
      std::vector<rawfixture::Peak> points;
      for (int w = 0; w < spec.wavelengths; ++w) {
        points.push_back({spec.firstWavelength + w * spec.wavelengthStep, run[static_cast<size_t>(s - 1)][static_cast<size_t>(w)]});
      }
      ASSERT_TRUE(writer.AddScan(pda, rawfixture::Scan(spec.Time(s), PACKET_PROFILE, {rawfixture::Segment(points)})));
    }
    ASSERT_TRUE(writer.Close());
  }
  CRawfile file(path.c_str(), 0);
  ASSERT_FALSE(file.IsError());
  const CVirtualData* stream = file.SetVirtualDataObject(PDA_DEVICE, 1);
  ASSERT_NE(stream, nullptr);
  CPeakList peaks, envelope;
  CPeak* peak = DetectedPeak(30);
  // DetectedPeak gives scans 80 to 125, past the 60 of this run, so they become 15 to 45, which is
  // 0.15 min or three sigma either side of the apex at scan 30. The times stay at 0.8 and 1.25, so
  // the peak is found only if the scan numbers decide.
  peak->Info().m_nStartScan = 15;
  peak->Info().m_nEndScan = 45;
  peaks.Add(peak);
  ASSERT_EQ(CAnalysis().PeakPurity(peaks, envelope, stream, 3000.0, 95.0), 1);
  ASSERT_NE(peaks.GetAt(0), nullptr);
  EXPECT_GT(peaks.GetAt(0)->Info().m_dPurity, 0.99);
}
