// ChroDisplayBlock: the chromatogram display's processing settings, kept as
// one fixed 280-byte block: intensity scale fixing, smoothing, the analysis
// library's peak-selection options, baseline subtraction and the
// user-defined mass tolerance.  The display stores it raw in its layout
// archive and copies it whole; its chromatogram traces read their smoothing,
// baseline and detection settings from it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/SmoothingTypes.h"
#include "platform/analysis/Options.h"
#include "platform/win32/wintypes.h"

class CArchive;

struct ChroDisplayBlock {
  static constexpr UINT kStoredSize = 280;  // bytes in the archive
  static constexpr UINT kCopiedSize = 176;  // bytes taken by copies and loads; the tail is reserved
  static constexpr int kMaxPolynomialOrder = 99;  // the highest baseline order the processing page offers

  int32_t m_bFixScale = 0;
  int32_t m_bSmoothingEnabled = 0;
  int32_t m_nSmoothingType = SMOOTHING_BOXCAR;  // SmoothingTypes
  int32_t m_nSmoothingPoints = 7;
  _options m_Options;                   // handed to every detection, purity check and integration
  int32_t m_bBaselineSubtraction = 0;   // subtract a fitted polynomial baseline
  int32_t m_nPolynomialOrder = 2;      // at most kMaxPolynomialOrder once loaded
  int32_t m_nBelowCurve = 10;           // percent of the points that lie below the fitted curve
  int32_t m_nReserved132 = 0;
  double m_dBaselineTolerance = 0.01;
  int32_t m_bFlattenEdges = 0;
  int32_t m_bOverlayPolynomial = 1;     // draw the fitted polynomial over the trace
  int32_t m_bUserDefinedTolerance = 0;  // widen single masses by the tolerance below
  int32_t m_nReserved156 = 0;
  double m_dMassTolerance = 500.0;
  int32_t m_nToleranceUnit = 0;         // 0 mmu, 1 ppm
  int32_t m_bIncludeRefPeaks = 0;       // include reference and exception peaks
  BYTE m_Reserved176[kStoredSize - kCopiedSize] = {};  // always zero

  // The defaults, with the three fixed detection options set.
  ChroDisplayBlock();

  // Stores and returns the fix-scale flag.
  int FixScale(int on);
  int FixScale() const { return m_bFixScale; }
  void SetSmoothingUsage(int enabled, SmoothingTypes type);
  void SetNumSmoothingPoints(int points);
  void GetSmoothingParameters(int& enabled, SmoothingTypes& type, int& points) const;
  void GetBackgroundSubtractionParameters(int* enabled, int* order, int* belowCurve, double* tolerance,
                                          int* flattenEdges, int* overlay) const;
  _options& GetOptionsInfo() { return m_Options; }
  const _options& GetOptionsInfo() const { return m_Options; }
  void SetOptionsInfo(_options options) { m_Options = options; }

  // Takes the first 176 bytes of the other block; the reserved tail stays zero.
  void CopySettings(const ChroDisplayBlock& other);
  // The three detection options every display uses: at most 16 peaks, an
  // area threshold of 0.1 % and a signal-to-noise minimum of 2.0.  Set at
  // construction and after every load.
  void SetFixedDetectionOptions();

  // The block as 280 bytes, its reserved tail zero.
  void Store(CArchive& ar) const;
  // Reads the block for display schema `schema`: schemas 0 and 1 hold none
  // and keep the current values; schemas 2 and 3 predate the mass-tolerance
  // fields, which get their defaults.  The fixed detection options are set
  // again in every case.
  void Load(CArchive& ar, UINT schema);
};
static_assert(sizeof(ChroDisplayBlock) == ChroDisplayBlock::kStoredSize);
static_assert(offsetof(ChroDisplayBlock, m_Options) == 16 &&
              offsetof(ChroDisplayBlock, m_bBaselineSubtraction) == 120 &&
              offsetof(ChroDisplayBlock, m_dBaselineTolerance) == 136 &&
              offsetof(ChroDisplayBlock, m_bUserDefinedTolerance) == 152 &&
              offsetof(ChroDisplayBlock, m_dMassTolerance) == 160 &&
              offsetof(ChroDisplayBlock, m_nToleranceUnit) == 168 &&
              offsetof(ChroDisplayBlock, m_bIncludeRefPeaks) == 172 &&
              offsetof(ChroDisplayBlock, m_Reserved176) == ChroDisplayBlock::kCopiedSize);
