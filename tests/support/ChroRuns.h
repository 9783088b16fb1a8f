// Raw files of one detector built from synthetic data (SyntheticChromatogram.h)
// for the chromatogram tests: a one-channel UV run whose readings follow a
// chromatogram, and a PDA run of absorbance spectra.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

#include "platform/rawfile/PeakRecords.h"
#include "support/SyntheticChromatogram.h"

namespace rawfixture {

// One UV scan per point: channel 1 reads the point's intensity at its time.
bool WriteUVRun(const std::wstring& path, const std::vector<_vx_data_peak>& points);
// One PDA scan per scan of the run, at spec.Time(scan).
bool WritePdaRun(const std::wstring& path, const synthetic::PdaSpec& spec);

// A fixture whose test owns an open UV run of the three-peak chromatogram
// (synthetic::ThreePeaks: apexes at 2.0, 4.5 and 7.0 min on 100 + 20 t).
class UVRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(WriteUVRun(m_path, synthetic::Make(synthetic::ThreePeaks())));
    file = std::make_unique<CRawfile>(m_path.c_str(), 0);
    ASSERT_FALSE(file->IsError());
  }
  TempDir m_dir;
  std::wstring m_path = m_dir.File(L"uv.rawdb");
  std::unique_ptr<CRawfile> file;
};

}  // namespace rawfixture
