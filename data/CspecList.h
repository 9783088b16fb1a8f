// The raw scans read for one spectrum: a scan range of one data stream,
// optionally only the scans that pass a scan filter, held as scans the list
// owns in ascending scan order. When the range moves, the scans already held
// are kept and only the missing ones read; the list can narrow its scans to
// those that can be averaged together, and stops reading before the process
// runs out of address space. A list is never stored.
#pragma once

#include <memory>
#include <vector>

#include "data/CDataObj.h"
#include "data/SmoothingTypes.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/ScanIndex.h"

class CProcMethod;
class CRawScan;
class CRsltFile;
class CVirtualMS;

class CspecList : public CDataObj {
public:
  // Mode bits of SetScanRange.
  enum : int {
    kSameType = 1,        // one data kind and one segment layout
    kSameFilterMasses = 2 // the filter masses of the most intense scan
  };

  // Empty, bound to no data stream.
  CspecList();
  // Empty and bound to no data stream; keeps only the source's requested
  // range and include-reference flag, so its first SetScanRange reads.
  CspecList(const CspecList& other);
  // An independent copy: data object, ranges, flags, filter and scans.
  CspecList& operator=(const CspecList& other);
  ~CspecList() override;

  // Deletes the scans and the filter; no range, nothing held.
  void Clear();
  // Clear, then the whole data object; returns its stream.
  CVirtualData* SetTheDataObjToPlot(const CDataObj& object);
  // Clear, then only the other object's raw file; returns the stream.
  CVirtualData* SwitchToANewRawfile(const CDataObj& object);
  // Clear and detach the raw file, which is returned.
  CRawfile* ReleaseTheRawfile();

  // The stream as a mass spectrometer; null without a file or for another
  // kind of stream.
  const CVirtualMS* GetVirtualMS() const;
  // The scans held, in ascending scan order (GetScansRead of them).
  const CRawScan* const* GetScans() const { return m_Scans.data(); }
  // Scan i of those held; null outside them.
  const CRawScan* operator[](int i) const;
  int GetScansRead() const { return static_cast<int>(m_Scans.size()); }
  int GetLowestScanIndexRead() const { return m_nLowestRead; }
  int GetHighestScanIndexRead() const { return m_nHighestRead; }
  int CallerForcedToSameType() const { return m_bCallerForcedSameType; }
  int AllScansAreSameType() const { return m_bAllScansSameType; }

  // Brings the list to the scans first .. last that pass `filter` (null:
  // all), with reference peaks when includeReference is 1; `mode` narrows
  // them (kSameType: with `reference`, its data kind and scan kind).
  // Returns non-zero when the set of scans changed. The fourth argument has
  // no effect.
  int SetScanRange(int first, int last, CFilter* filter, int unused, int mode, const CRawScan* reference,
                   int includeReference);

  // In-place processing of every scan held; the next SetScanRange reads the
  // range again.
  void SubtractThisScanFromList(const CRawScan* background);
  void SmoothScansInList(SmoothingTypes type, int points);
  void RefineScansInList(int windowSize, double noiseThreshold);
  // Enhances every scan by the method, around the result file's peak that
  // encloses `scan`; 0 (nothing done) when combining needs such a peak and
  // none encloses it, else 1.
  int SpecEnhanceScansInList(CRsltFile* results, CProcMethod* method, int scan);

  // The peaks of the first segment of a scan held within the requested
  // range, with their count and the scan's index record written to the
  // out-parameters that are not null; null for any other scan.
  const _vx_data_peak* GetPeaks(int scan, int* count, _vx_scan_index* index) const;

  // Copies of the source's scans and filter with its requested and read
  // ranges and its modified flag; the data object, include reference and
  // the same-type flags stay.
  void CopyData(const CspecList& source);

private:
  void Init();
  void DeleteScans();
  // Full read of first .. last; takes the filter.
  void ReadData(int first, int last, std::unique_ptr<CFilter> filter, int includeReference);
  // Keeps the scans held within first .. last and reads the others; true
  // when a scan was read or the count changed.
  bool MoveRange(int first, int last);
  // Reads scan s of the stream as a full read does: null when it fails the
  // filter or cannot be read; `stop` is set when memory is low.
  CRawScan* ReadScan(const CVirtualData& stream, int s, bool& stop) const;
  bool PassesFilter(const CVirtualMS& ms, int s) const;
  // Mode bits 2 and 1 of SetScanRange.
  bool KeepFilterMassesOfTheMostIntense();
  bool KeepOneTypeAndLayout(const CRawScan* reference);
  bool KeepTheLargestLayout();
  bool KeepTheKindOfScanOf(const CRawScan& reference);
  // Deletes scan i (compress afterwards).
  void DeleteScan(size_t i);
  void CompressScanList();
  void RemoveProfileScans();
  void RemoveCentroidScans();
  // The stored filter, copied.
  std::unique_ptr<CFilter> CopyOfFilter() const;
  // Copies of the source's scans and filter, its requested and read ranges
  // and its modified flag.
  void CopyScansAndFilter(const CspecList& source);

  int m_nFirstScan;         // requested range; -1 when none
  int m_nLastScan;
  int m_nLowestRead;        // lowest and highest scan held; -1 when not set
  int m_nHighestRead;
  int m_bIncludeReference;  // of the last read
  std::unique_ptr<CFilter> m_pFilter;  // of the last read; null: none
  // The scans held, owned by the list (deleted by Clear), never null after a
  // public operation.
  std::vector<CRawScan*> m_Scans;
  int m_bCallerForcedSameType;  // bit 1 of the last SetScanRange
  int m_bAllScansSameType;
  int m_bModifiedInPlace;
};
