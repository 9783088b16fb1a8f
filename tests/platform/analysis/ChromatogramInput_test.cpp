// The analysis calls on a chromatogram of the raw-file layer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/analysis/CAdjBaseline.h"
#include "platform/analysis/CGenericPeakData.h"
#include "platform/rawfile/CRawChro.h"
#include "support/SyntheticChromatogram.h"

// Runs detection, integration by hand and baseline correction on one chromatogram. The correction
// comes last because it replaces the readings the other calls work on.
TEST(ChromatogramInput, DetectIntegrateAndCorrectAChromatogram) {
  const synthetic::ChroSpec spec = synthetic::ThreePeaks();
  CRawChro chro;
  for (const auto& p : synthetic::Make(spec)) chro.AppendReading(p);

  CGenericPeakData data;
  EXPECT_EQ(data.DetectPeaks(&chro, eCascade), 3);
  EXPECT_EQ(data.List2().GetSize(), 3);
  // The cast gives the null its type, so that the call means the CRawChro form.
  EXPECT_EQ(data.DetectPeaks(static_cast<const CRawChro*>(nullptr), eCascade), 0);
  EXPECT_EQ(data.AutoDetectCorvidInitialValues(&chro), 1);

  // Detected peaks are read from List2, the one integrated by hand from List1.
  auto* peak = new CPeak;
  peak->Info().m_dStartTime = 1.8;
  peak->Info().m_dEndTime = 2.2;
  EXPECT_EQ(data.ManualIntegrate(&chro, peak, 1), 1);
  ASSERT_NE(data.List1().GetAt(0), nullptr);
  EXPECT_NEAR(data.List1().GetAt(0)->Info().m_dArea, spec.peaks[0].Area(), 0.03 * spec.peaks[0].Area());
  EXPECT_EQ(data.ManualIntegrate(static_cast<const CRawChro*>(nullptr), new CPeak, 0), 0);

  // The caller supplies the baseline array, with one entry for each reading.
  std::vector<_vx_data_peak> baseline(static_cast<size_t>(chro.GetNumReadings()));
  auto corrected = CAdjBaseline::AdjustBaseline(&chro, baseline.data(), 2, 0.1f, 0.01f);
  ASSERT_TRUE(corrected);
  // The count is taken before the swap, while the chromatogram still holds its old readings.
  const int n = chro.GetNumReadings();
  chro.SetDataPeakPtr(corrected.release(), n);  // the chromatogram takes the array
  EXPECT_NEAR(chro.GetReadings()[0].intensity, 0.0, 8.0);
  EXPECT_FALSE(CAdjBaseline::AdjustBaseline(static_cast<const CRawChro*>(nullptr), baseline.data(), 2, 0.1f, 0.01f));
}
