/*
 * Moves the display's processing settings between memory, other blocks and the archive as raw
 * bytes. Store and Load always transfer the full 280 bytes, while only the first 176 carry
 * settings. This relies on the member offsets asserted in the header, so moving a member changes
 * the archive format. Load then repairs what the raw copy brought in: it caps counts, fills in
 * fields that older schemas lack and sets the fixed detection options again.
 */
#include "charts/ChroDisplayBlock.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/afx/CArchive.h"

// The block is copied to and from the archive as it lies in memory.
static_assert(std::endian::native == std::endian::little);

ChroDisplayBlock::ChroDisplayBlock() { SetFixedDetectionOptions(); }

int ChroDisplayBlock::FixScale(int on) {
  m_bFixScale = on;
  return m_bFixScale;
}

void ChroDisplayBlock::SetSmoothingUsage(int enabled, SmoothingTypes type) {
  m_bSmoothingEnabled = enabled;
  m_nSmoothingType = type;
}

void ChroDisplayBlock::SetNumSmoothingPoints(int points) { m_nSmoothingPoints = points; }

void ChroDisplayBlock::GetSmoothingParameters(int& enabled, SmoothingTypes& type, int& points) const {
  enabled = m_bSmoothingEnabled;
  type = static_cast<SmoothingTypes>(m_nSmoothingType);
  points = m_nSmoothingPoints;
}

// Writes through all six pointers unchecked, so each must point to a variable.
void ChroDisplayBlock::GetBackgroundSubtractionParameters(int* enabled, int* order, int* belowCurve,
                                                          double* tolerance, int* flattenEdges,
                                                          int* overlay) const {
  *enabled = m_bBaselineSubtraction;
  *order = m_nPolynomialOrder;
  *belowCurve = m_nBelowCurve;
  *tolerance = m_dBaselineTolerance;
  *flattenEdges = m_bFlattenEdges;
  *overlay = m_bOverlayPolynomial;
}

void ChroDisplayBlock::CopySettings(const ChroDisplayBlock& other) {
  // memcpy must not be given overlapping memory, which a self-copy would do.
  if (&other == this) return;
  std::memcpy(static_cast<void*>(this), &other, kCopiedSize);
}

void ChroDisplayBlock::SetFixedDetectionOptions() {
  m_Options.m_nMaxPeakCount = 16;
  m_Options.m_dAreaThreshold = 0.1;
  m_Options.m_dMinimumSignalToNoise = 2.0;
}

void ChroDisplayBlock::Store(CArchive& ar) const {
  // Starts zeroed, so the 104 bytes after the copied 176 are stored as zeros.
  BYTE block[kStoredSize] = {};
  std::memcpy(block, this, kCopiedSize);
  // Reserved words are written as 0, whatever a loaded block held there.
  std::memset(block + offsetof(ChroDisplayBlock, m_nReserved132), 0, sizeof m_nReserved132);
  std::memset(block + offsetof(ChroDisplayBlock, m_nReserved156), 0, sizeof m_nReserved156);
  ar.Write(block, kStoredSize);
}

void ChroDisplayBlock::Load(CArchive& ar, UINT schema) {
  if (schema >= 2) {
    BYTE block[kStoredSize];
    // Reads the whole 280 bytes although fewer are used, leaving the archive at the data that
    // follows the block.
    ar.Read(block, kStoredSize);
    std::memcpy(static_cast<void*>(this), block, kCopiedSize);
    // Counts beyond what the processing offers only cost time (or overflow
    // the fit's coefficient count): they load as the largest offered.
    m_nSmoothingPoints = std::min(m_nSmoothingPoints, kMaxSmoothingPoints);
    // Only the upper end is capped: a stored order of 250 loads as 99.
    m_nPolynomialOrder = std::min(m_nPolynomialOrder, kMaxPolynomialOrder);
    // Has to follow the copy, which has just overwritten these fields with whatever the older
    // block held in those bytes.
    if (schema <= 3) {
      m_bUserDefinedTolerance = 0;
      m_dMassTolerance = 500.0;
      m_nToleranceUnit = 0;
      m_bIncludeRefPeaks = 0;
    }
  }
  // Runs last because the copy also replaces m_Options.
  SetFixedDetectionOptions();
}
