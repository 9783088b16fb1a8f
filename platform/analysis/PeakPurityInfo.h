// `PeakPurityInfo`: the peak-purity settings of one PDA chromatogram trace.
#pragma once

#include <cstdint>

struct PeakPurityInfo {
  int32_t m_bEnabled = 0;
  int32_t m_nScanThreshold = 3000;      // scans whose largest absorbance is lower (uAU) are skipped
  double m_dPeakCoverage = 95.0;        // percent of the peak compared: scans below
                                        // (100 - coverage) % of the apex are skipped
  int32_t m_bLimitScanWavelength = 0;   // edited by the settings dialog only
  int32_t m_nReserved20 = 0;
  double m_dWavelengthLow = 190.0;      // nm, edited by the settings dialog only
  double m_dWavelengthHigh = 800.0;     // nm
};
static_assert(sizeof(PeakPurityInfo) == 40);
