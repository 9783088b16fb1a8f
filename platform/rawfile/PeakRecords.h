// The raw-file library's point and label records: `_vx_data_peak` is one
// point of a chromatogram or scan segment; `LabelPeak` one record of a scan's
// label stream or of a centroid list (26 bytes, packed).
#pragma once

#include "platform/win32/wintypes.h"

// Flag bits of `_vx_data_peak::flags`.
enum : BYTE {
  kPeakSaturated = 0x01,   // S
  kPeakFragmented = 0x02,  // F
  kPeakMerged = 0x04,      // M
  kPeakException = 0x08,   // E
  kPeakReference = 0x10,   // R
  kPeakModified = 0x20,    // #
  kPeakLockMass = 0x40,    // L
};
// Peaks left out of scans and chromatograms unless reference peaks are asked for.
inline constexpr BYTE kPeakReferenceOrLockMass = kPeakReference | kPeakLockMass;

struct _vx_data_peak {
  double intensity;  // y value of the point
  double position;   // x value (time in minutes or mass); arrays are sorted by it
  float basePeak;    // base-peak mass of a chromatogram point
  int32_t scanNumber;  // scan the point came from
  BYTE flags;        // kPeak... bits
  BYTE reserved[7];
};
static_assert(sizeof(_vx_data_peak) == 32);

// Flag bits of `LabelPeak::flags`.
enum : BYTE {
  kLabelFragmented = 0x01,  // F
  kLabelMerged = 0x02,      // M
  kLabelReference = 0x04,   // R
  kLabelException = 0x08,   // E
  kLabelModified = 0x10,    // #
  kLabelSaturated = 0x20,   // S
};

#pragma pack(push, 1)
struct LabelPeak {
  double mass;       // x value
  float intensity;
  float resolution;
  float baseline;
  float noise;
  signed char charge;
  BYTE flags;        // kLabel... bits
};
#pragma pack(pop)
static_assert(sizeof(LabelPeak) == 26);
