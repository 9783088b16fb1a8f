/*
 * Fills the tolerance fields of a new trace's peak-detection record from registry values, and
 * moves records to and from an archive as raw bytes. Writing sends the structure as it lies in
 * memory, so its layout is the file format and fields must not be moved or resized. Reading picks
 * the byte count from the schema, copies that many bytes and then overwrites the fields an old
 * layout lacks.
 */
#include "data/ChroPeakDetectionRecord.h"

#include <cstring>

#include "platform/afx/CArchive.h"
#include "platform/registry/QuarrionDefaults.h"

ChroToleranceDefaults ReadChroToleranceDefaults() {
  ChroToleranceDefaults d;
  GetQuarrionMassPrecision(d.massPrecision);
  GetQuarrionUseUserMassResolution(d.userDefinedTolerance);
  // Without the user flag the two reads are skipped and the tolerance stays 500.0 with unit 0.
  if (d.userDefinedTolerance) {
    GetQuarrionMassResolution(d.massTolerance);
    GetQuarrionMassResolutionUnit(d.toleranceUnit);
  }
  return d;
}

PeakDetectionInfo NewChroPeakDetectionInfo(const ChroToleranceDefaults& defaults) {
  PeakDetectionInfo info;
  info.m_nMassPrecision = defaults.massPrecision;
  info.m_dMassTolerance = defaults.massTolerance;
  info.m_nToleranceUnit = defaults.toleranceUnit;
  return info;
}

UINT StoredPeakDetectionInfoSize(UINT schema) {
  if (schema >= 8) return 352;
  if (schema == 7) return 336;
  if (schema >= 5) return 304;
  if (schema >= 3) return 280;
  return 224;
}

void StorePeakDetectionInfo(CArchive& ar, const PeakDetectionInfo& info) { ar.Write(&info, sizeof info); }

namespace {

// The ZEPH parameters that schemas 1 and 2 do not hold.
void ZephDefaultsOfOldLayouts(PeakDetectionInfo& info) {
  info.m_dZephConstrainPeakHeight = 5.0;
  info.m_dZephTailingFactor = 1.0;
  info.m_nAlgorithm = 0;
  info.m_bZephConstrainPeakWidth = 0;
  info.m_nZephMinimumPeakWidth = 3;
  info.m_nZephMultipletResolution = 10;
  info.m_nZephBaselineWindow = 40;
  info.m_nZephPeakNoiseFactor = 10;
  info.m_nZephAreaNoiseFactor = 5;
  info.m_nZephAreaTailExtension = 5;
  info.m_nZephSmoothingPoints = 0;
  info.m_bZephNoiseIsRMS = 0;
}

// The tolerance fields that schemas 1 to 4 do not hold.
void ToleranceDefaultsOfOldLayouts(PeakDetectionInfo& info) {
  info.m_nToleranceUnit = 0;
  info.m_bIncludeReference = 0;
  info.m_nMassPrecision = 1;
  info.m_dMassTolerance = 500.0;
}

}  // namespace

void LoadPeakDetectionInfo(CArchive& ar, PeakDetectionInfo& info, UINT schema) {
  BYTE bytes[sizeof(PeakDetectionInfo)];
  const UINT size = StoredPeakDetectionInfoSize(schema);
  ar.Read(bytes, size);
  std::memcpy(&info, bytes, size);
  // The fills follow the copy, which would otherwise overwrite them wherever the stored bytes
  // reach. Schema 2 gets both, schema 4 the tolerance fill alone, schema 5 neither.
  if (schema <= 2) ZephDefaultsOfOldLayouts(info);
  if (schema <= 4) ToleranceDefaultsOfOldLayouts(info);
}
