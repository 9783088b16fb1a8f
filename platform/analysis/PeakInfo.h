// `_peak_info`: the record of one integrated chromatogram peak, as the
// detectors fill it and the chromatogram report reads it (times in minutes,
// heights and bases in the chromatogram's intensity unit).
#pragma once

#include <cstddef>
#include <cstdint>

// Which side of its baseline a peak lies on.
enum eFillDirection : int16_t {
  eFillAbove = 0,  // an ordinary peak above its baseline
  eFillBelow = 1,  // a negative peak below its baseline
};

// Bits of `_peak_info::m_nFlags`.
enum : int16_t {
  kPeakInfoManual = 0x01,       // integrated by hand
  kPeakInfoValleyStart = 0x02,  // starts at a valley shared with the peak before
  kPeakInfoValleyEnd = 0x04,    // ends at a valley shared with the peak after
  kPeakInfoConstrained = 0x08,  // its width was constrained
};

// Each point (start, apex, end) has a height and a base: the base is the
// baseline under the point, the height the intensity above that base, so the
// curve passes through base + height.  The baseline of a peak is the straight
// line from the start base to the end base.
struct _peak_info {
  double m_dStartTime = 0.0;        // 0
  double m_dStartHeight = 0.0;      // 8
  double m_dStartBase = 0.0;        // 16
  double m_dApexTime = 0.0;         // 24
  double m_dApexHeight = 0.0;       // 32
  double m_dApexBase = 0.0;         // 40
  double m_dEndTime = 0.0;          // 48
  double m_dEndHeight = 0.0;        // 56
  double m_dEndBase = 0.0;          // 64
  double m_dArea = 0.0;             // 72: above the baseline, intensity x minutes
  double m_dBasePeakMass = 0.0;     // 80: base-peak mass of the apex point
  int32_t m_nStartScan = 0;         // 88: scan numbers of the start, end and
  int32_t m_nEndScan = 0;           // 92  apex points
  double m_dNoise = 0.0;            // 96: noise of the detection, -1.0 when not available
  int32_t m_nApexScan = 0;          // 104
  int32_t m_nReserved108 = 0;       // 108
  double m_dHalfHeightWidth = 0.0;  // 112: full width at half height, minutes
  double m_dPurity = 0.0;           // 120: spectral purity as a fraction (0..1)
  double m_dLowestSimilarity = 0.0; // 128: purity: the least similar scan compared
  double m_dReserved136[2] = {};    // 136
  // Extent around the apex (minutes): for detected peaks the half-height
  // crossings on each side; for purity results the part of the peak compared.
  double m_dLeftWidth = 0.0;        // 152
  double m_dRightWidth = 0.0;       // 160
  double m_dReserved168[9] = {};    // 168
  int32_t m_nPurityScans = 0;       // 240: number of scans the purity compared
  int16_t m_nFlags = 0;             // 244: kPeakInfo... bits
  int16_t m_nFillDirection = eFillAbove;  // 246: an eFillDirection
  int32_t m_bNoiseIsRMS = 0;        // 248: noise is RMS (1) or peak to peak (0)
  int32_t m_nReserved252 = 0;       // 252
};
static_assert(sizeof(_peak_info) == 256);
static_assert(offsetof(_peak_info, m_dArea) == 72);
static_assert(offsetof(_peak_info, m_dNoise) == 96);
static_assert(offsetof(_peak_info, m_dPurity) == 120);
static_assert(offsetof(_peak_info, m_dLeftWidth) == 152);
static_assert(offsetof(_peak_info, m_dRightWidth) == 160);
static_assert(offsetof(_peak_info, m_nFillDirection) == 246);
static_assert(offsetof(_peak_info, m_bNoiseIsRMS) == 248);
