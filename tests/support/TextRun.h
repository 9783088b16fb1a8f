// The run the text displays' tests read: a mass spectrometer with six scans
// in three tune segments, trailer values and a status log; a PDA, a UV
// detector and a status-only device; an error log, three instrument methods
// (the last without a "Text" stream) and a sequence row.
#pragma once

#include <memory>
#include <string>

#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/RawSchema.h"

namespace textrun {

// What may be left out of the run.
struct Options {
  int revision = rawdb::kFormatRevision;
  bool withMS = true;          // the mass spectrometer (its scans, logs, tune data)
  bool withStatusLog = true;   // the mass spectrometer's status log
  bool withTuneData = true;
  bool withTrailer = true;
  bool withErrors = true;
  bool withMethods = true;
  CString instName = L"Orbit 9";
};

inline constexpr int kMSScans = 6;          // scans 1 .. 6 at 0.5 .. 3.0 minutes
inline constexpr int kPDAScans = 3;         // scans 1 .. 3 at 0.5 .. 1.5 minutes
inline constexpr int kStatusOnlyEntries = 7;  // at 0.2, 0.4 .. 1.4 minutes

// Writes the run to `path`; false when writing failed.
bool WriteTextRun(const std::wstring& path, const Options& options = Options());

// Writes the run to `path` and opens it; null when that failed.
std::unique_ptr<CRawfile> OpenTextRun(const std::wstring& path, const Options& options = Options());

}  // namespace textrun
