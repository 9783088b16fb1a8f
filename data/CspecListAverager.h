// Averages the scans gathered from one or more scan lists into one scan:
// Fourier-transform profile scans through the raw-file library's FT
// averager (unless the machine-wide "WithNewAveraging" switch is 0),
// centroid scans merged outward from the most intense one where they can be
// merged, profile scans summed; then divided by the number taken.
#pragma once

#include <memory>

#include "platform/afx/CArray.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"

class CRawScan;
class CspecList;

class CspecListAverager {
public:
  CspecListAverager();
  // Starts empty: nothing is copied.
  CspecListAverager(const CspecListAverager& other);
  CspecListAverager& operator=(const CspecListAverager&) = delete;
  ~CspecListAverager();

  // Forgets the scans to average (the scans stay their lists').
  void ClearScanArray();
  // Lends the list's scans, in order; they must not change until the
  // averaging. The first list also binds the average scan to its stream.
  // Null deletes the average scan.
  void AddScansToArray(const CspecList* list);
  // Averages the scans added into the average scan; `count` receives how
  // many went into it (0, and the average unchanged, without scans).
  void AverageScansEx(int useUserResolution, double resolution, ToleranceUnit unit, int& count);
  void AverageScans(int useUserResolution, double resolution, ToleranceUnit unit);

  // The result, replaced in place by every averaging; may be null.
  const CRawScan* GetAverageScan() const { return m_pAverageScan.get(); }
  // Peaks of a segment of the average scan; null (0) without one.
  const _vx_data_peak* GetAverageData(int segment) const;
  int GetNumDataPoints(int segment) const;
  int GetNumSegments() const;

private:
  // Reads "WithNewAveraging": 0 only for a value that truncates to 0.
  static int UseFTAveraging();
  int AverageFT(int n);
  int AverageCentroids(int n, int useUserResolution, double resolution, ToleranceUnit unit);
  int SumProfiles(int n, int useUserResolution, double resolution, ToleranceUnit unit);
  void TakeSettings(int useUserResolution, double resolution, ToleranceUnit unit);

  std::unique_ptr<CRawScan> m_pAverageScan;
  CArray<const CRawScan*, const CRawScan*> m_Scans;  // lent by the lists
};
