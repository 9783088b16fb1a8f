// ScanTextDisplay: what the scan header and scan types displays share: the
// data object naming the detector stream, the file, the scan range shown
// (with its reserved stored bytes) and the report-built flag, attaching a
// file, the time command (the scans at both times), the ranges taken from
// the file's run header and the stored scan block.
#pragma once

#include "data/CDataObj.h"
#include "lists/TextDisplay.h"

class CArchive;
class CRawfile;

class ScanTextDisplay : public TextDisplay {
public:
  using TextDisplay::TextDisplay;

  // The data object becomes a copy of `object`, the file `file` (not owned;
  // null detaches); the table is rebuilt at the next drawing. With a file,
  // the scan range is clipped into the file's.
  void SetDataFile(CRawfile* file, const CDataObj& object);
  // The data object and its file; the report-built flag keeps its value.
  void SetTheDataObj(const CDataObj& object);
  void GetTheDataObj(CDataObj& object) const { object.Copy(m_DataObj); }
  VirtualDeviceType DetectorType() const { return m_DataObj.DetectorType(); }
  CRawfile* GetDataFile() const override { return m_pRawfile; }
  int GetFirstScan() const { return m_nFirstScan; }
  int GetLastScan() const { return m_nLastScan; }

  int IsPanScan() override { return 1; }
  int IsRange() override { return 1; }
  // The scans at both times through SetScanRange; 0 without a file.
  int SetTimeRange(double start, double end) override;
  // Both scans one up, unless the last is the run's last; 0 without a file.
  int PanAbove() override;
  void GetTimeLimits(double* start, double* end) override { FileTimeRange(StreamFile(), start, end); }
  void GetMassRange(double* low, double* high) override { FileMassRange(StreamFile(), low, high); }
  void GetMassLimits(double* low, double* high) override { FileMassRange(StreamFile(), low, high); }
  CursorInputType DisplayMainDataType() override { return CURSOR_MASS; }

protected:
  // The file with the data object's stream (controller 1) made current, as
  // drawing selects it: the users of a file share its current stream, so a
  // command selects it again before it reads. Null without a file.
  CRawfile* StreamFile() const;
  // Selects the stream; false without a file or when it has no scans.
  bool SelectStreamWithScans() const;
  // The first and last scan and the 8 reserved bytes; loading clears the
  // report-built flag.
  void SerializeScanBlock(CArchive& ar);
  // The persistent fields of another display (scan range, reserved bytes).
  void CopyScanRange(const ScanTextDisplay& source);

  CRawfile* m_pRawfile = nullptr;  // not owned
  CDataObj m_DataObj;              // the detector stream shown
  int m_bReportBuilt = 0;
  int32_t m_nFirstScan = 0;        // the scan shown first
  int32_t m_nLastScan = 0;
  BYTE m_Reserved[8] = {};         // stored as read
};
