// Index records of one scan: `_vx_scan_index` for every stream (the form the
// callers read for mass spectra), `_vx_uv_scan_index` for PDA, UV, analog
// and A/D streams (wavelengths or channels in place of masses).
#pragma once

#include "platform/win32/wintypes.h"

struct _vx_scan_index {
  int32_t scanNumber;        // 1-based scan number within the run
  int32_t packetType;        // low 16 bits: PacketType
  double startTime;          // retention time, minutes
  double tic;                // total ion current (sum of all intensities)
  double basePeakIntensity;  // intensity of the most intense peak
  double basePeakMass;       // its position
  double lowMass;            // low end of the scanned range
  double highMass;           // high end of the scanned range
  int32_t numPeaks;          // peaks over all segments
  uint16_t segmentNumber;    // acquisition (tune) segment the scan belongs to
  uint16_t numSegments;      // mass segments of the scan (SIM/SRM: several)
  int32_t scanEvent;         // index of the scan event in the stream (-1: none)
  BYTE reserved[20];
};
static_assert(sizeof(_vx_scan_index) == 88);

struct _vx_uv_scan_index {
  int32_t scanNumber;           // 1-based scan number within the run
  int32_t packetType;           // low 16 bits: PacketType
  double startTime;             // retention time, minutes
  double total;                 // sum of all readings of the scan
  double lowWavelength;         // low end (nm; first channel for channel devices)
  double highWavelength;        // high end (nm; last channel)
  double basePeakIntensity;     // largest reading
  double basePeakWavelength;    // its position
  int32_t numPoints;            // readings of the scan
  int32_t numChannels;          // channel devices: channels read; else 0
  BYTE reserved[8];
};
static_assert(sizeof(_vx_uv_scan_index) == 72);
