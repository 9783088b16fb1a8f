// The peak-detection record of a chromatogram trace as the trace keeps it:
// the defaults of a new trace (the mass precision and tolerance from the
// registry library) and the raw stored form, whose length grew with the
// trace's schemas; fields an older layout does not hold get fixed values.
#pragma once

#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/win32/wintypes.h"

class CArchive;

// The tolerance settings a new trace takes from the registry library.
struct ChroToleranceDefaults {
  int massPrecision = 1;
  int userDefinedTolerance = 0;
  double massTolerance = 500.0;  // read only when userDefinedTolerance is set
  int toleranceUnit = 0;         // 0 mmu, 1 ppm
};
ChroToleranceDefaults ReadChroToleranceDefaults();

// A new trace's record: the record's own defaults with the tolerance fields
// of `defaults`.
PeakDetectionInfo NewChroPeakDetectionInfo(const ChroToleranceDefaults& defaults);

// Bytes of the record a trace of that schema holds: 352 from schema 8 on,
// 336 for 7, 304 for 5 and 6, 280 for 3 and 4, 224 for 1 and 2.
UINT StoredPeakDetectionInfoSize(UINT schema);

// The whole record as raw bytes.
void StorePeakDetectionInfo(CArchive& ar, const PeakDetectionInfo& info);
// Reads the bytes a trace of that schema holds into the front of `info`;
// the rest keeps its values, except the fields older schemas lack, which
// take fixed values (ZEPH parameters before schema 3, the tolerance fields
// before schema 5).
void LoadPeakDetectionInfo(CArchive& ar, PeakDetectionInfo& info, UINT schema);
