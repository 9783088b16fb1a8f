// An open raw file (.rawdb): read-only access to its controllers (streams)
// and, through the stream made current with SetVirtualDataObject, to scans,
// filters and chromatograms. Several users of one file share the current
// stream: each selects its stream just before it reads.
//
// Opening reads the controller list and run headers only; a stream's scan
// index is read when first used, a scan's peaks only by GetScan. The file is
// opened read-only and never written. A missing, unreadable, foreign or
// damaged file leaves IsError non-zero.
//
// Threads: one CRawfile per thread. A CRawfile and its streams serve one
// thread at a time; threads that read one file at once each open their own
// CRawfile of it. One may be handed to another thread between reads. A read
// that starts while another thread reads the same CRawfile is a misuse that
// would return wrong scans: it is reported on the standard error stream and
// the program stops.
#pragma once

#include <memory>
#include <vector>

#include "platform/rawfile/CBaseIO.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/CVirtualMS.h"
#include "platform/rawfile/FileRecords.h"
#include "platform/rawfile/RunHeader.h"
#include "platform/rawfile/ScanIndex.h"
#include "platform/win32/wintypes.h"

class CRawChro;
class CRawScan;
namespace rawdb {
class RawFileStore;
}

class CRawfile : public CBaseIO {
public:
  // mode: 0, read-only (the only mode; other values are read as 0).
  explicit CRawfile(const wchar_t* path, int mode = 0);
  ~CRawfile() override;
  CRawfile(const CRawfile&) = delete;
  CRawfile& operator=(const CRawfile&) = delete;

  // File header.
  int FormatRevision() const { return m_revision; }
  FILETIME CreationDate() const { return m_created; }

  // Controllers, in the order the file lists them. Controller numbers are
  // 1-based per device type; an index is 0-based among the controllers of
  // one type.
  int NumberOfVirtualControllers() const { return static_cast<int>(m_streams.size()); }
  // Writes up to `capacity` device types; returns how many it wrote.
  int EnumerateVirtualControllers(int capacity, VirtualDeviceType* types) const;
  // Number of the index-th controller of the type; -1 when there is none.
  int ControllerIndexToNumber(VirtualDeviceType type, int index) const;
  // Index of controller `number` of the type; -1 when there is none.
  int ControllerNumberToIndex(VirtualDeviceType type, int number) const;
  // Makes the stream current and returns it. type -1 keeps (and returns) the
  // current stream. A stream the file does not have gives null, and then no
  // stream is current. After opening, the first controller is current.
  CVirtualData* SetVirtualDataObject(VirtualDeviceType type, int number = 1);
  // type -1: the current stream (null when none); otherwise as
  // SetVirtualDataObject.
  CVirtualData* GetVirtualDataObject(VirtualDeviceType type = NO_DEVICE, int number = 1);
  // The current stream when it is a mass spectrometer, else the file's first
  // mass-spectrometer stream; null when it has none. Selects nothing.
  CVirtualMS* GetVirtualMS();
  const CVirtualMS* GetVirtualMS() const;
  int IsThereMSData() const { return IsThereDataOfType(MS_DEVICE); }
  int IsThereDataOfType(VirtualDeviceType type) const;

  // The rest reads the current stream; without one: a zero run header, no
  // scans, -1 for scan numbers, null scans.
  const runheader& GetRunHeader() const;
  // 1 and the record for a scan of the run, else 0 (record untouched).
  int GetScanIndex(_vx_scan_index& record, int scan) const;
  int GetUVScanIndex(_vx_uv_scan_index& record, int scan) const;
  int NumScanIndexes() const;
  double StartTime(int scan) const;
  // The scan whose start time is nearest (ties: the earlier), clamped to the
  // run; -1 without scans.
  int FindScanPosition(double time) const;
  // Next / previous scan passing the filter (null: any); -1 when none.
  int GetNextScanIndex(int scan, const CFilter* filter) const;
  int GetNextScanIndex(int scan, const CFilter& filter) const { return GetNextScanIndex(scan, &filter); }
  int GetPrevScanIndex(int scan, const CFilter* filter) const;
  int GetPrevScanIndex(int scan, const CFilter& filter) const { return GetPrevScanIndex(scan, &filter); }
  int CountScans(const CFilter* filter, int first, int last) const;
  int CountScans(const CFilter& filter, int first, int last) const { return CountScans(&filter, first, last); }
  // A new scan (the caller deletes it), peaks sorted by position; null
  // outside the run.
  CRawScan* GetScan(int scan) const;
  // The distinct filters of scans first .. last in first-appearance order.
  std::vector<CFilter> GetFilterList(int first, int last) const;
  // The same into any array with SetSize(int) and Add(const CFilter&).
  template <class FilterArray>
  void GetFilters(FilterArray& out, int first, int last) const {
    out.SetSize(0);
    for (const CFilter& filter : GetFilterList(first, last)) out.Add(filter);
  }

  // Chromatograms of the current stream (CVirtualData::GetChro).
  int GetChro(CRawChro* const* chros, int count, int* newPoints, int replace, int first,
              int last) const;
  // Combines two chromatograms (CRawChro.h).
  int CalcChro(CRawChro* a, int op, const CRawChro* b, bool clipNegative) const;

  // File information, sequence row, error log and instrument methods
  // (CRawfileRecords.cpp); all but the methods are read when the file opens.
  const CRawfileInfo& GetRawfileInfo() const;
  const CSeqRow& GetSeqRow() const;
  int GetErrorCount() const;
  // 1 and entry `index` (0-based) of the error log, or 0 (item untouched)
  // outside it.
  int GetErrorLog(int index, CErrorLogItem& item) const;
  // The instrument methods, read when first asked (owned by the file). A
  // file of a revision before 25, or one without methods, has a method file
  // without a storage.
  CMethodFile& GetMethodFile();
  // 1 when the current stream has a status log with entries.
  int IsStatusLogExist() const;

private:
  void Open();
  // Reads what the file keeps of its records beyond the scans.
  void OpenRecords();
  CVirtualData* Find(VirtualDeviceType type, int number) const;
  // Carries a stream's read failure into the file's error text.
  void NoteReadError() const;

  std::unique_ptr<rawdb::RawFileStore> m_store;
  std::vector<std::unique_ptr<CVirtualData>> m_streams;
  CVirtualData* m_current = nullptr;
  int m_revision = 0;
  FILETIME m_created{};
  rawdb::FileRecords m_records;
};
