// The sample run: a realistic LC-MS acquisition written as a raw file, the
// same for a given seed. A mass spectrometer takes profile MS1 scans
// (100-1500 m/z) of compounds eluting as Gaussian peaks with their isotope
// patterns, each followed by data-dependent MS2 centroid scans of the most
// intense precursors; a PDA records spectra (190-800 nm), a UV detector one
// channel and the pump its pressure. The file also holds status logs, tune
// segments, an error log, two instrument methods and a sequence row. The
// demo shows it; the tests write small versions.
#pragma once

#include <cstdint>
#include <string>

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

struct SampleRunSettings {
  uint64_t seed = 20240611;
  double durationMinutes = 20.0;
  double ms1PerSecond = 2.0;      // MS1 scans per second
  int compoundCount = 12;         // at most SampleCompoundCount()
  int topN = 2;                   // MS2 scans after each MS1 at most
  double exclusionSeconds = 6.0;  // a precursor is not chosen again for this long
  double resolution = 30000.0;    // m / FWHM of the MS1 profile peaks
  double pdaPerSecond = 1.0;      // PDA spectra per second
  double pdaStepNm = 2.0;         // wavelength step of the PDA spectra
  double uvPerSecond = 2.0;       // UV channel readings per second
  double pressurePerSecond = 1.0; // pressure readings per second
  double statusLogSeconds = 10.0; // interval of the status-log entries
  int tuneSegments = 3;           // the run is split evenly into these
  FILETIME created{};             // file date; all zero: 2024-06-11 09:30 UTC
};

// A small run for the tests: 3 minutes, 4 compounds, 1 MS1 scan per second,
// coarse PDA spectra.
SampleRunSettings SmallSampleRunSettings();

// Writes the run to `path`; false (with the reason in `error` when given)
// when it cannot be written.
bool WriteSampleRun(const std::wstring& path, const SampleRunSettings& settings, CString* error = nullptr);
