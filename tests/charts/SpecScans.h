// Scans built in memory for the spectrum report tests: numbered, centroid or
// profile, of one or more segments with their mass ranges and peaks.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "charts/CspecReport.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/RawTypes.h"

namespace specscans {

struct Segment {
  double low, high;
  std::vector<std::pair<double, double>> peaks;  // mass, intensity
};

inline std::unique_ptr<CRawScan> Scan(int number, int packetType, const std::vector<Segment>& segments) {
  auto scan = std::make_unique<CRawScan>(static_cast<int>(segments.size()), nullptr);
  for (size_t j = 0; j < segments.size(); ++j) {
    std::vector<_vx_data_peak> peaks;
    for (auto [mass, intensity] : segments[j].peaks) peaks.push_back(_vx_data_peak{intensity, mass, 0.0f, number, 0, {}});
    scan->SetReadings(peaks.data(), static_cast<int>(peaks.size()), static_cast<int>(j));
    scan->SetSegmentMassRange(segments[j].low, segments[j].high, static_cast<int>(j));
  }
  _vx_scan_index index{};
  index.scanNumber = number;
  index.packetType = packetType;
  index.numSegments = static_cast<uint16_t>(segments.size());
  scan->SetScanIndex(index);
  return scan;
}

inline std::unique_ptr<CRawScan> Centroids(int number, double low, double high,
                                           std::vector<std::pair<double, double>> peaks) {
  return Scan(number, PACKET_CENTROID, {{low, high, std::move(peaks)}});
}

inline std::unique_ptr<CRawScan> Profile(int number, double low, double high,
                                         std::vector<std::pair<double, double>> peaks) {
  return Scan(number, PACKET_PROFILE, {{low, high, std::move(peaks)}});
}

// Owned scans and the pointer array SetScans takes.
struct ScanSet {
  std::vector<std::unique_ptr<CRawScan>> owned;
  std::vector<const CRawScan*> pointers;
  void Add(std::unique_ptr<CRawScan> scan) {
    pointers.push_back(scan.get());
    owned.push_back(std::move(scan));
  }
  void AddEmptySlot() { pointers.push_back(nullptr); }
  int Count() const { return static_cast<int>(pointers.size()); }
  const CRawScan* const* Array() const { return pointers.data(); }
};

// Hands the scans to the report with no processed-spectrum or label data.
inline void Show(CspecReport& report, const ScanSet& scans, int scanStack = 1, int highlight = -1,
                 const CString* filter = nullptr) {
  report.SetScans(scans.Count(), 1, scans.Count(), scans.Array(), scanStack, highlight, filter, nullptr, nullptr, 0,
                  nullptr, nullptr, nullptr);
}

}  // namespace specscans
