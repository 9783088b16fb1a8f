// `PeakDetectionInfo`: the 352-byte peak-detection record of one chromatogram
// trace.  It is stored raw in layouts, so every field sits at a fixed offset
// (given beside it) and the record has no implicit padding.  Defaults are
// those a new trace starts with; all other bytes are 0.
#pragma once

#include <cstddef>
#include <cstdint>

// The detection algorithms, in the order the algorithm list shows them.
enum ePeakDetectionAlgorithm : int32_t {
  eDeviceDefault = -1,  // the device's default, from the registry library
  eCascade = 0,         // "Cascade": threshold regions with drop-line valleys
  eZEPH = 1,            // "ZEPH": local-minimum baseline, valley-to-valley multiplets
  eSorrel = 2,          // "Sorrel": parameters driven by the timed (Corvid) events
  eAutonomic = 3,       // "Autonomic": every parameter measured from the data
};

struct PeakDetectionInfo {
  // Shared and Cascade parameters.
  int32_t m_bEnabled = 0;                  // 0: detection enabled
  int32_t m_nSmoothingPoints = 1;          // 4: boxcar points of the detection signal; below 3 the
                                           //    detector picks them from the peak width
  double m_dMinimumArea = 0.0;             // 8: peaks of smaller area are dropped (0: none)
  double m_dSorrelPeakWidth = 0.3;         // 16: Sorrel: expected peak width before any event, minutes
  double m_dPercentOfHighestPeak = 10.0;   // 24: "Percent of Highest Peak": smaller peaks are dropped
  double m_dSorrelThreshold = 10.0;        // 32: Sorrel: apex threshold (S/N) before any event
  int32_t m_bSorrelNegativePeaks = 0;      // 40: Sorrel: find negative peaks before any event
  int32_t m_nNoiseWindow = 15;             // 44: points per stretch of the noise estimate
  int32_t m_bValleyDetection = 0;          // 48: "Valley Detection Enabled"
  int32_t m_nReserved52 = 0;               // 52
  double m_dConstrainPeakHeight = 5.0;     // 56: "Peak Ht (%)" at which the width is constrained
  int32_t m_nBaselinePoints = 5;           // 64: points averaged outward from an edge for its base
  int32_t m_nMinimumPointsInPeak = 3;      // 68: peaks with fewer points are dropped
  int32_t m_bNoiseIsRMS = 1;               // 72: noise as RMS (1) or peak to peak (0)
  int32_t m_nReserved76 = 0;               // 76
  double m_dMinimumPeakHeightSN = 2.0;     // 80: "Minimum Peak Ht (S/N)": apex threshold
  int32_t m_bConstrainPeakWidth = 0;       // 88: "Constrain Peak Width"
  int32_t m_nReserved92 = 0;               // 92
  double m_dNoiseRejectionFactor = 5.0;    // 96: noise stretches above this many times the
                                           //     median are left out of the estimate
  double m_dTailingFactor = 1.0;           // 104: "Tailing Factor": tail limit as a multiple of
                                           //      the front width when constrained
  double m_dValleySN = 1.1;                // 112: depth (S/N) a valley needs to split two peaks
  double m_dMinimumPeakWidth = 1.0;        // 120: narrower peaks are dropped, seconds
  double m_dEdgeFlatness = 0.005;          // 128: an edge moves outward while the signal still
                                           //      falls by this fraction of the apex per point
  double m_dExpectedWidth = 0.0;           // 136: "Expected Width (sec)"; 0: measured from the data
  double m_dAutonomicMaximumWidth = 45.0;  // 144: Autonomic: widest peak it assumes, seconds
  double m_dEdgeSN = 0.5;                  // 152: "S/N Threshold" at which a peak's edges lie
  double m_dAutonomicThreshold = 0.0;      // 160: Autonomic: apex threshold (S/N); 0: 3.0
  double m_dReserved168[7] = {};           // 168
  int32_t m_nAlgorithm = eDeviceDefault;   // 224: an ePeakDetectionAlgorithm
  // ZEPH parameters.
  int32_t m_bZephConstrainPeakWidth = 0;   // 228: "Constrain Peak Width"
  int32_t m_nZephMinimumPeakWidth = 3;     // 232: narrower peaks are dropped, points
  int32_t m_nZephMultipletResolution = 10; // 236: apexes closer than this (points) are not split
  int32_t m_nZephBaselineWindow = 40;      // 240: "Baseline window": points searched for local minima
  int32_t m_nZephPeakNoiseFactor = 10;     // 244: "Peak noise factor": apex threshold in noise units
  int32_t m_nZephAreaNoiseFactor = 5;      // 248: "Area noise factor": edge threshold in noise units
  int32_t m_nZephAreaTailExtension = 5;    // 252: points added beyond each edge
  int32_t m_nZephSmoothingPoints = 0;      // 256: boxcar points of the detection signal (0, 1: none)
  int32_t m_bZephNoiseIsRMS = 0;           // 260: noise as RMS (1) or peak to peak (0)
  double m_dZephConstrainPeakHeight = 5.0; // 264: "Peak Ht (%)"
  double m_dZephTailingFactor = 1.0;       // 272: "Tailing Factor"
  // Trace settings kept in the record.
  int32_t m_nMassPrecision = 1;            // 280: decimals of masses
  int32_t m_nReserved284 = 0;              // 284
  double m_dMassTolerance = 500.0;         // 288
  int32_t m_nToleranceUnit = 0;            // 296: 0 mmu, 1 ppm
  int32_t m_bIncludeReference = 0;         // 300
  // The manual noise region.
  int32_t m_bNoiseRegion = 0;              // 304: the region is set
  int32_t m_nReserved308 = 0;              // 308
  double m_dNoiseRegionStart = 0.0;        // 312: minutes
  double m_dNoiseRegionEnd = 0.0;          // 320: minutes
  int32_t m_bZephNoiseRegion = 0;          // 328: the region is set for ZEPH
  int32_t m_nReserved332 = 0;              // 332
  double m_dReserved336[2] = {};           // 336
};
static_assert(sizeof(PeakDetectionInfo) == 352);
static_assert(offsetof(PeakDetectionInfo, m_nAlgorithm) == 224);
static_assert(offsetof(PeakDetectionInfo, m_dZephConstrainPeakHeight) == 264);
static_assert(offsetof(PeakDetectionInfo, m_nMassPrecision) == 280);
static_assert(offsetof(PeakDetectionInfo, m_dMassTolerance) == 288);
static_assert(offsetof(PeakDetectionInfo, m_bNoiseRegion) == 304);
static_assert(offsetof(PeakDetectionInfo, m_bZephNoiseRegion) == 328);
static_assert(offsetof(PeakDetectionInfo, m_dReserved336) == 336);
