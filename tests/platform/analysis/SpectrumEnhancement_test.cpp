// Refining and enhancing spectra read from a raw file.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/analysis/CPeak.h"
#include "platform/analysis/CProcMethod.h"
#include "platform/analysis/CQuarrionQualitativeAnalysis.h"
#include "platform/analysis/CRefine.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

namespace {

using rawfixture::Peak;

// Intensity of the peak at x in the first segment (0 when absent).
double At(const CRawScan& scan, double x) {
  const _vx_data_peak* p = scan.GetPeaks(0);
  for (int i = 0; i < scan.GetNumPeaks(0); ++i) {
    if (std::abs(p[i].position - x) < 1e-6) return p[i].intensity;
  }
  return 0.0;
}

// Nine centroid scans, one every 0.1 minute: noise peaks of 100 at 20
// masses, a persistent peak at 500 that rises to 1000 at scan 5 (500 at 4
// and 6, 100 elsewhere), a constant peak of 50 at 300.5, and a spike of 5000
// at 700 in scan 5 alone.
class EnhancementRun : public ::testing::Test {
protected:
  void SetUp() override {
    path = dir.File(L"ms.rawdb");
    CRawfileWriter writer(path.c_str());
    const int ms = writer.AddController(MS_DEVICE, RawControllerSettings());
    for (int s = 1; s <= 9; ++s) {
      std::vector<Peak> peaks;
      for (int k = 0; k < 20; ++k) peaks.push_back({100.0 + 17.0 * k + 0.01 * s, 100.0});
      peaks.push_back({300.5, 50.0});
      peaks.push_back({500.0, s == 5 ? 1000.0 : (s == 4 || s == 6) ? 500.0 : 100.0});
      if (s == 5) peaks.push_back({700.0, 5000.0});
      ASSERT_TRUE(writer.AddScan(ms, rawfixture::Scan(0.1 * s, PACKET_CENTROID, {rawfixture::Segment(peaks)},
                                                      rawfixture::Event(1, 1))));
    }
    ASSERT_TRUE(writer.Close());
    file = std::make_unique<CRawfile>(path.c_str(), 0);
    ASSERT_FALSE(file->IsError());
    ASSERT_NE(file->SetVirtualDataObject(MS_DEVICE, 1), nullptr);
  }

  std::unique_ptr<CRawScan> Scan(int number) { return std::unique_ptr<CRawScan>(file->GetScan(number)); }

  rawfixture::TempDir dir;
  std::wstring path;
  std::unique_ptr<CRawfile> file;
};

}  // namespace

TEST_F(EnhancementRun, RefineRemovesIsolatedNoiseAndKeepsPersistentPeaks) {
  auto scan = Scan(5);
  ASSERT_TRUE(scan);
  EXPECT_EQ(CRefine(3, 6.0).RefineScan(*scan, *file), 1);
  EXPECT_EQ(At(*scan, 500.0), 1000.0);  // persists in scans 4 and 6
  EXPECT_EQ(At(*scan, 700.0), 0.0);     // scan 5 alone
  EXPECT_EQ(At(*scan, 100.05), 0.0);    // below 6 x the noise level
  EXPECT_EQ(scan->GetNumPeaks(0), 1);

  // Without neighbours only the noise test applies: the spike stays.
  auto alone = Scan(5);
  EXPECT_EQ(CRefine(3, 6.0).RefineScan(*alone, std::vector<const CRawScan*>()), 1);
  EXPECT_EQ(At(*alone, 700.0), 5000.0);
  EXPECT_EQ(alone->GetNumPeaks(0), 2);
  // A clean scan is left alone.
  EXPECT_EQ(CRefine(3, 6.0).RefineScan(*alone, std::vector<const CRawScan*>()), 0);
  EXPECT_EQ(CRefine(3, 6.0).RefineScan(static_cast<CRawScan*>(nullptr), file.get()), 0);
}

TEST_F(EnhancementRun, EnhancementModes) {
  CProcMethod method;
  CString log;
  CQuarrionQualitativeAnalysis enhancer;
  enhancer.Use(nullptr, &method, &log);
  CPeak peak;
  peak.Info().m_dApexTime = 0.51;  // nearest scan 5

  auto scan = Scan(5);
  EXPECT_EQ(enhancer.SpectrumEnhance(scan.get(), file.get(), &peak), 0) << "enhancement off";
  method.m_bSpectrumEnhancement = true;

  method.m_nEnhanceMode = CProcMethod::eCombine;
  EXPECT_EQ(enhancer.SpectrumEnhance(scan.get(), file.get(), nullptr), 0) << "combine needs a peak";
  ASSERT_EQ(enhancer.SpectrumEnhance(scan.get(), file.get(), &peak), 1);
  // Average of scans 4..6 at 500: 2000 / 3; backgrounds 2..4 and 6..8: 700 / 3 each.
  EXPECT_NEAR(At(*scan, 500.0), (2000.0 - 700.0) / 3.0, 1e-6);
  EXPECT_EQ(At(*scan, 300.5), 0.0) << "the constant peak is background";

  method.m_nEnhanceMode = CProcMethod::eThreshold;
  method.m_dThreshold = 10.0;
  scan = Scan(5);
  ASSERT_EQ(enhancer.SpectrumEnhance(scan.get(), file.get(), nullptr), 1);
  EXPECT_EQ(scan->GetNumPeaks(0), 2);  // 1000 and 5000 reach 10 % of 5000

  method.m_nEnhanceMode = CProcMethod::eRefine;
  scan = Scan(5);
  ASSERT_EQ(enhancer.SpectrumEnhance(scan.get(), file.get(), nullptr), 1);
  EXPECT_EQ(At(*scan, 700.0), 0.0);
  EXPECT_FALSE(log.IsEmpty());
  EXPECT_EQ(enhancer.SpectrumEnhance(nullptr, file.get(), nullptr), 0);
}
