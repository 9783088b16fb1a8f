// The raw-file library's enumerations and the mass-range record shared by
// its streams, scans, filters and chromatograms.
#pragma once

#include "platform/win32/wintypes.h"

// Kind of detector behind one controller (stream) of a raw file.
enum VirtualDeviceType : int {
  NO_DEVICE = -1,        // no detector chosen
  MS_DEVICE = 0,         // mass spectrometer
  ANALOG_DEVICE = 1,     // analog input channels
  AD_CARD_DEVICE = 2,    // A/D card channels
  PDA_DEVICE = 3,        // photodiode array (absorbance spectra)
  UV_DEVICE = 4,         // UV detector channels
  STATUS_DEVICE = 5,     // status log only, no scans
};

// Kind of chromatogram trace. Channel devices number their channels from 1:
// channel k of an analog stream is ANALOG_CHANNEL_1 + k - 1, and so on.
enum ChroTraceTypes : int {
  TRACE_NONE = -1,             // no trace chosen
  TRACE_MASS_RANGE = 0,        // sum of the intensities within the mass ranges
  TRACE_TIC = 1,               // total ion current (from the scan index)
  TRACE_BASE_PEAK = 2,         // base peak (within the ranges when there are any)
  TRACE_NEUTRAL_FRAGMENT = 3,  // product at precursor minus the fragment mass
  ANALOG_CHANNEL_1 = 11,       // analog channels 1 .. 10: 11 .. 20
  TRACE_WAVELENGTH_RANGE = 21, // sum of the absorbances within the ranges
  TRACE_TOTAL_SCAN = 22,       // total absorbance of the spectrum (PDA default)
  TRACE_SPECTRUM_MAXIMUM = 23, // largest absorbance (within the ranges when given)
  UV_CHANNEL_1 = 31,           // UV channels 1 .. 10: 31 .. 40
  AD_CHANNEL_1 = 41,           // A/D channels 1 .. 6: 41 .. 46
  TRACE_LAST = 46,             // highest trace type of the library
};

inline constexpr int kAnalogChannels = 10;
inline constexpr int kUVChannels = 10;
inline constexpr int kADChannels = 6;

// Smoothing of chromatograms and scans.
enum SmootherType : int {
  SMOOTH_NONE = 0,      // leaves the data alone
  SMOOTH_BOXCAR = 1,    // moving average
  SMOOTH_GAUSSIAN = 2,  // Gaussian-weighted moving average
};

// Unit of a mass tolerance.
enum ToleranceUnit : int {
  TOLERANCE_MMU = 0,  // milli mass units: width = tolerance x 0.001
  TOLERANCE_PPM = 1,  // parts per million of the mass
  TOLERANCE_AMU = 2,  // mass units: width = tolerance
};

// Half-width of a match window at `mass` for a tolerance in `unit`
// (ToleranceUnit; any other value is read as mass units).
inline double MassToleranceWidth(double tolerance, int unit, double mass) {
  if (unit == TOLERANCE_MMU) return tolerance * 0.001;
  if (unit == TOLERANCE_PPM) return tolerance * mass * 0.000001;
  return tolerance;
}

// Low 16 bits of a scan index's packet type: how the scan's peaks were taken.
enum PacketType : int {
  PACKET_CENTROID = 0,     // centroided peaks
  PACKET_PROFILE = 1,      // profile points (also every absorbance spectrum)
  PACKET_CHANNELS = 2,     // one reading per channel (analog, A/D, UV)
  PACKET_FT_PROFILE = 21,  // Fourier-transform profile points
};

// Scan mode of a scan event and of a filter.
enum ScanMode : int {
  SCAN_MODE_ANY = -1,  // filters only: any mode
  SCAN_MODE_FULL = 0,  // full scan
  SCAN_MODE_SIM = 1,   // selected ion monitoring
  SCAN_MODE_SRM = 2,   // selected reaction monitoring
};

// Polarity of a scan event (a filter also allows "any").
enum Polarity : int {
  POLARITY_ANY = -1,      // filters only
  POLARITY_NEGATIVE = 0,
  POLARITY_POSITIVE = 1,
};

// Data kind of a scan event (a filter also allows "any").
enum DataKind : int {
  DATA_KIND_ANY = -1,  // filters only
  DATA_KIND_CENTROID = 0,
  DATA_KIND_PROFILE = 1,
};

inline constexpr int kMaxMSOrder = 10;
// Filter texts write masses with at most this many decimals.
inline constexpr int kMaxFilterMassPrecision = 12;
inline constexpr int kMaxPrecursors = kMaxMSOrder - 1;

// One mass (or wavelength) range, low and high inclusive.
struct _mass_range {
  double low;
  double high;
};
static_assert(sizeof(_mass_range) == 16);

inline bool operator==(const _mass_range& a, const _mass_range& b) {
  return a.low == b.low && a.high == b.high;
}
