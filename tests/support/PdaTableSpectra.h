// A synthetic PDA run (SyntheticChromatogram.h) held in memory as the
// spectrum source of a purity check.
#pragma once

#include <vector>

#include "platform/analysis/CSpectrumSource.h"
#include "tests/support/SyntheticChromatogram.h"

class PdaTableSpectra : public CSpectrumSource {
public:
  explicit PdaTableSpectra(const synthetic::PdaSpec& spec) : m_spec(spec), m_run(synthetic::MakePda(spec)) {}
  bool ReadSpectrum(int scan, std::vector<double>& absorbance) const override {
    if (scan < 1 || scan > m_spec.scans) return false;
    absorbance = m_run[static_cast<size_t>(scan - 1)];
    return true;
  }
  double ScanTime(int scan) const override { return m_spec.Time(scan); }

private:
  synthetic::PdaSpec m_spec;
  std::vector<std::vector<double>> m_run;
};
