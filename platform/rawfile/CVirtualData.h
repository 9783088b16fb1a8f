// One stream (controller) of a raw file: its run header, instrument
// identification and, read once when first used, its scan index; scans,
// filters and chromatograms of the stream. The raw file owns its streams;
// a stream must not be used after its file is deleted. A stream serves one
// thread at a time, as its file does (CRawfile.h).
#pragma once

#include <string>
#include <vector>

#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CInstID.h"
#include "platform/rawfile/RunHeader.h"
#include "platform/rawfile/ScanIndex.h"
#include "platform/rawfile/StreamRecords.h"

class CRawChro;
class CRawScan;
class CScanEvent;
namespace rawdb {
class RawFileStore;
struct IndexRow;
}

class CVirtualData : public CRunHeader {
public:
  // store: the open file (not owned); id: the controller's row.
  CVirtualData(const rawdb::RawFileStore* store, int64_t id, const runheader& header, CInstID inst);
  ~CVirtualData() override;
  CVirtualData(const CVirtualData&) = delete;
  CVirtualData& operator=(const CVirtualData&) = delete;

  VirtualDeviceType DeviceType() const { return static_cast<VirtualDeviceType>(m_header.deviceType); }
  int ControllerNumber() const { return m_header.controllerNumber; }
  const CInstID& GetInstID() const { return m_inst; }

  // Include reference: when 0 (the default), peaks flagged R (reference) or
  // L (lock mass) are left out of the scans read. A read option of the
  // stream, which every user of the file shares; set it before each read.
  void SetIncludeReference(int include) const { m_includeReference = include; }
  int IncludeReference() const { return m_includeReference; }

  // Scan index (read from the file the first time one of these is called).
  int NumScanIndexes() const;
  // True when the run header lists scans but the stored index breaks its
  // rules (or the scans' segments cannot be read): the stream then has no
  // scans and ReadError says which scan and rule.
  bool IsIndexRefused() const;
  // The index record of a scan (for PDA, UV, analog and A/D streams built
  // from the UV form: wavelengths or channels in place of masses); null for
  // a scan outside the run.
  const _vx_scan_index* GetScanIndex(int scan) const;
  // The UV form; null for mass-spectrometer streams and scans outside the run.
  const _vx_uv_scan_index* GetUVScanIndex(int scan) const;
  // The scan event of a scan (null for streams without events).
  virtual const CScanEvent* GetScanEvent(const _vx_scan_index& index) const;
  int GetScanEvent(CScanEvent& event, const _vx_scan_index& index) const;
  // Retention time of a scan in minutes; 0.0 outside the run.
  double StartTime(int scan) const;
  // The scan whose start time is nearest to `time` (minutes); on a tie the
  // earlier scan; a time before the first or after the last scan gives the
  // first or last scan; -1 for a stream without scans.
  int FindScanPosition(double time) const;
  // The next scan after `scan` (the previous before it) that passes the
  // filter (null or empty: every scan); -1 when there is none.
  int GetNextScanIndex(int scan, const CFilter* filter) const;
  int GetPrevScanIndex(int scan, const CFilter* filter) const;
  // Scans of first .. last (clipped to the run) that pass the filter.
  int CountScans(const CFilter* filter, int first, int last) const;
  // Whether a scan of the run passes the filter (always for streams other
  // than mass spectrometers, which carry no filter information).
  bool ScanPasses(int scan, const CFilter* filter) const;

  // A new scan with its peaks (the caller deletes it); null outside the run.
  // A scan whose stored peaks are damaged comes back without peaks and the
  // file's error text says why.
  CRawScan* GetScan(int scan) const;
  // The distinct filters of scans first .. last (clipped to the run) in the
  // order they first appear; one empty filter for a stream without filter
  // information; none for an empty range.
  std::vector<CFilter> GetFilterList(int first, int last) const;

  // Reads chromatograms (CRawChro.h). replace non-zero: each chromatogram is
  // emptied and read from first; 0: the points of first .. last are appended.
  // first and last -1 mean the run's first and last scan; both are clipped
  // to the run. newPoints (may be null) receives the number of points added
  // to the first chromatogram. Returns 1, or 0 when a chromatogram's trace
  // type does not belong to this stream or the stream's index was refused.
  int GetChro(CRawChro* const* chros, int count, int* newPoints, int replace, int first,
              int last) const;

  // Status log, tune data and trailer values (CVirtualDataRecords.cpp). The
  // status log is read when the file opens, the rest when first asked;
  // damaged records read as none, with the reason in ReadError.
  // 1 when the stream has a status log with at least one entry.
  int IsStatusLogExist() const;
  int StatusLogEntryCount() const;
  // Time of a status-log entry (0-based), minutes; -1.0f outside the log.
  float GetStatusLogTime(int entry) const;
  const CStatusLog& GetStatusLog() const;
  // Tune segments of the stream (mass spectrometers; 0 for the others).
  int TuneSegmentCount() const;
  const CTuneData& GetTuneData() const;
  // The trailer values of a scan; false (out emptied) for a scan outside the
  // run or one without trailer values.
  bool GetTrailerExtra(int scan, RawLabelValues& out) const;
  // Reads the status log and counts its entries in the run header; the file
  // calls it once when it opens.
  void ReadStatusLog();

  // The latest read failure of this stream ("" when none).
  const std::string& ReadError() const { return m_readError; }

protected:
  void EnsureIndex() const;
  // Further per-stream data read with the index; false when it is damaged.
  virtual bool LoadExtras(std::string& error) const;
  const rawdb::RawFileStore* Store() const { return m_store; }
  int64_t Id() const { return m_id; }
  void SetReadError(const std::string& error) const { m_readError = error; }
  bool InRun(int scan) const;

private:
  bool BuildIndex(const std::vector<rawdb::IndexRow>& rows, std::string& error) const;

  const rawdb::RawFileStore* m_store;
  int64_t m_id;
  CInstID m_inst;
  mutable int m_includeReference = 0;
  mutable bool m_indexLoaded = false;
  mutable bool m_indexRefused = false;
  mutable std::vector<_vx_scan_index> m_index;
  mutable std::vector<_vx_uv_scan_index> m_uvIndex;
  mutable std::string m_readError;
  mutable rawdb::StreamRecords m_records;
};
