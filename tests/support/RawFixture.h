// Raw files built in code for the tests: a temporary folder, helpers that
// make scans, and the standard fixture run that several test folders share.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/rawfile/CRawfileWriter.h"

namespace rawfixture {

// A fresh folder under the system's temporary folder, removed with its
// contents on destruction.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // Path of a file in the folder.
  std::wstring File(const wchar_t* name) const;
  const std::filesystem::path& Path() const { return m_path; }

private:
  std::filesystem::path m_path;
};

// (position, intensity[, flags]) of one peak.
struct Peak {
  double position;
  double intensity;
  BYTE flags = 0;
};

CScanEvent Event(BYTE polarity, int order, std::vector<double> precursors = {},
                 ScanMode mode = SCAN_MODE_FULL, std::vector<_mass_range> ranges = {});
// One segment over [low, high] (0, 0: the range of the peaks).
RawScanData::Segment Segment(std::vector<Peak> peaks, double low = 0.0, double high = 0.0);
RawScanData Scan(double time, int packetType, std::vector<RawScanData::Segment> segments,
                 const CScanEvent& event = CScanEvent());

// The standard run. Controllers in file order:
//   MS 1      scans 5 .. 14 (see kMSScans in RawFixture.cpp and the tests)
//   PDA 1     scans 1 .. 3, spectra 200 .. 210 nm in 2 nm steps
//   UV 1      scans 1 .. 4, two channels
//   Analog 1  scans 1 .. 3, one channel
//   Analog 2  scans 1 .. 2, one channel
// Writes it to `path`; false when writing failed.
bool WriteStandardRun(const std::wstring& path);

inline constexpr int kFirstMSScan = 5;
inline constexpr int kLastMSScan = 14;

}  // namespace rawfixture
