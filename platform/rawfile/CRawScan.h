// One scan of a stream: its index record, its peaks (`_vx_data_peak`, sorted
// by position) in one or more mass segments, its scan event and label peaks,
// and the arithmetic that sums, merges, subtracts and divides scans.
//
// A scan may point to the stream it came from (not owned); it must not be
// used after its raw file is deleted.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/rawfile/CExtraScanInfo.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/ScanIndex.h"

class CVirtualData;
class CVirtualMS;

class CRawScan {
public:
  CRawScan();
  // An empty scan bound to a stream (null: none), for instance as the object
  // TestScan is called on.
  explicit CRawScan(const CVirtualData* controller);
  // An empty scan of `segments` empty segments.
  CRawScan(int segments, const CVirtualData* controller);
  CRawScan(const CRawScan& other);
  CRawScan& operator=(const CRawScan& other);
  virtual ~CRawScan();

  // The stream the scan belongs to (null: none) and the same as a mass
  // spectrometer (null for other streams).
  const CVirtualData* GetVirtualData() const { return m_controller; }
  const CVirtualMS* GetVirtualMS() const;

  // Segments.
  int GetNumSegments() const { return static_cast<int>(m_segments.size()); }
  // Peaks of a segment, sorted by position; null when it has none.
  const _vx_data_peak* GetPeaks(int segment) const;
  _vx_data_peak* GetPeaks(int segment);
  int GetNumPeaks(int segment) const;
  // Number of peaks over all segments.
  int GetTotalPeaks() const;
  // Replaces the peaks of a segment (created when missing) with a copy of
  // `count` peaks, sorted by position (stable; positions that are not a
  // number go last).
  void SetReadings(const _vx_data_peak* peaks, int count, int segment = 0);
  void SetNumSegments(int segments);
  // Mass range of a segment; 0, 0 for a segment the scan does not have.
  void GetSegmentMassRange(double& low, double& high, int segment) const;
  void SetSegmentMassRange(double low, double high, int segment);
  // First peak of the segment at or above x; null when there is none.
  const _vx_data_peak* FindPeakPosition(double x, int segment) const;

  // The index record (null until one is set).
  const _vx_scan_index* GetScanIndex() const { return m_hasIndex ? &m_index : nullptr; }
  void SetScanIndex(const _vx_scan_index& index);
  // The scan event the scan was acquired with (null for other streams).
  const CScanEvent* GetScanEvent() const { return m_event ? &*m_event : nullptr; }
  void SetScanEvent(const CScanEvent& event) { m_event = event; }
  bool IsProfile() const;

  // The scan's filter: from the given index and controller, or (null) from
  // the scan's own; the empty filter when there is no event to build it from.
  CFilter GetFilter(const _vx_scan_index* index = nullptr, const CVirtualMS* controller = nullptr) const;

  // Label peaks and other extras (null when the scan has none).
  const CExtraScanInfo* GetExtraScanInfo() const { return m_extra.get(); }
  void SetExtraScanInfo(std::unique_ptr<CExtraScanInfo> extra) { m_extra = std::move(extra); }

  // Settings of the scan arithmetic: peaks of two scans match within the
  // mass resolution in the tolerance unit (500 mmu at first). With the user
  // flag clear, a scan bound to a stream takes its run header's tolerance.
  void SetMassResolution(double resolution) { m_massResolution = resolution; }
  double GetMassResolution() const { return m_massResolution; }
  void SetToleranceUnit(ToleranceUnit unit) { m_toleranceUnit = unit; }
  ToleranceUnit GetToleranceUnit() const { return m_toleranceUnit; }
  void SetUseUserResolution(int use) { m_useUserResolution = use; }
  int GetUseUserResolution() const { return m_useUserResolution; }
  // Half-width of the match window at a mass.
  double MatchWidth(double mass) const;

  // Adds a scan: profile points at the same position are summed, centroid
  // peaks within the match width merged (intensities summed, position
  // weighted by intensity, flag M), others inserted. Segment i adds to
  // segment i. The index's summary values are brought up to date.
  CRawScan& operator+=(const CRawScan& other);
  // Subtracts a background: each peak loses the intensity of the nearest
  // background peak of its segment within the match width, down to 0;
  // centroid peaks that reach 0 are removed.
  CRawScan& operator-=(const CRawScan& background);
  // A copy with every intensity divided by `divisor` (unchanged for 0).
  CRawScan operator/(double divisor) const;
  // Whether `other` can be merged into this scan: the same data kind and the
  // same segment layout (count and mass ranges within the match width). The
  // optional outputs tell which test failed (1 failed, 0 passed).
  int CanMergeScan(const CRawScan& other, int* kindDiffers = nullptr,
                   int* layoutDiffers = nullptr) const;

  // Non-zero when the scan described by index and event passes the filter,
  // precursor masses within the filter's mass tolerance. controller gives the
  // filter mass precision (null: this scan's stream, else 2).
  int TestScan(const CFilter& filter, const _vx_scan_index& index, const CVirtualMS* controller,
               const CScanEvent& event) const;

  // Recomputes total, base peak, peak and segment counts and the mass range
  // of the index record from the peaks.
  void UpdateIndexFromPeaks();

private:
  struct Segment {
    double low = 0.0;
    double high = 0.0;
    std::vector<_vx_data_peak> peaks;
  };

  const Segment* SegmentAt(int segment) const;

  const CVirtualData* m_controller = nullptr;
  std::vector<Segment> m_segments;
  _vx_scan_index m_index{};
  bool m_hasIndex = false;
  std::optional<CScanEvent> m_event;
  std::unique_ptr<CExtraScanInfo> m_extra;
  double m_massResolution = 500.0;
  ToleranceUnit m_toleranceUnit = TOLERANCE_MMU;
  int m_useUserResolution = 0;
};
