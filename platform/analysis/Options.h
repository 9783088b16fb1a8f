// `_options`: the 104-byte peak-selection options that a chromatogram display
// keeps and hands to every detection.  They choose which of the detected
// peaks are reported, whatever the algorithm.  A new record is all zero,
// which keeps every peak; displays set the three fields noted.
#pragma once

#include <cstddef>
#include <cstdint>

struct _options {
  int32_t m_bLimitPeakCount = 0;        // 0: keep only the m_nMaxPeakCount largest peaks
  int32_t m_bRankByHeight = 0;          // 4: "largest" by height (1) or area (0)
  double m_dStartTime = 0.0;            // 8: peaks whose apex lies outside start..end are
  double m_dEndTime = 0.0;              // 16 dropped; end <= start: the whole run
  double m_dReserved24[3] = {};         // 24
  int32_t m_nMaxPeakCount = 0;          // 48: displays set 16
  int32_t m_nReserved52 = 0;            // 52
  double m_dReserved56 = 0.0;           // 56
  double m_dAreaThreshold = 0.0;        // 64: percent of the largest area below which a peak is
                                        //     dropped; displays set 0.1
  double m_dReserved72 = 0.0;           // 72
  double m_dMinimumSignalToNoise = 0.0; // 80: apex height over noise below which a peak is
                                        //     dropped; displays set 2.0
  double m_dReserved88[2] = {};         // 88
};
static_assert(sizeof(_options) == 104);
static_assert(offsetof(_options, m_nMaxPeakCount) == 48);
static_assert(offsetof(_options, m_dAreaThreshold) == 64);
static_assert(offsetof(_options, m_dMinimumSignalToNoise) == 80);
