// Writes a raw file (.rawdb) from tables of controllers and scans: the tests
// build their fixtures with it, the sample-run generator its runs. The file
// is written under a temporary name and put in place by Close, so a run that
// was not completed never appears under the final name.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/CInstID.h"
#include "platform/rawfile/CSeqRow.h"
#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/win32/wintypes.h"

class SqliteDatabase;

// The settings of one controller; the scan range and the run's times come
// from the scans written.
struct RawControllerSettings {
  int firstScan = 1;                    // number of the first scan written
  double lowMass = 0.0;                 // run's mass or wavelength range;
  double highMass = 0.0;                // both 0: the range of the scans
  double massTolerance = 500.0;
  ToleranceUnit toleranceUnit = TOLERANCE_MMU;
  int filterMassPrecision = 2;
  int inAcquisition = 0;
  CInstID inst;
};

// One scan to write. Channel devices (analog, A/D, UV) write one reading per
// channel, the position being the channel number.
struct RawScanData {
  struct Segment {
    double low = 0.0;   // scanned range; both 0: the range of the peaks
    double high = 0.0;
    std::vector<_vx_data_peak> peaks;  // any order; written sorted
  };
  double startTime = 0.0;          // minutes; scans come in time order
  int packetType = PACKET_CENTROID;
  int tuneSegment = 0;
  CScanEvent event;                // mass spectrometers only; its data kind
                                   // follows the packet type
  std::vector<Segment> segments;
  std::vector<LabelPeak> labels;
};

class CRawfileWriter {
public:
  explicit CRawfileWriter(const wchar_t* path);
  // Without a successful Close the partial file is removed.
  ~CRawfileWriter();
  CRawfileWriter(const CRawfileWriter&) = delete;
  CRawfileWriter& operator=(const CRawfileWriter&) = delete;

  bool IsOpen() const { return m_db != nullptr && !m_failed; }
  const CString& GetErrorText() const { return m_errorText; }

  // File header values (defaults: now, the current format revision).
  void SetCreationDate(const FILETIME& date) { m_created = date; }
  void SetRevision(int revision) { m_revision = revision; }

  // Adds a controller of the type; its number is the next of its type.
  // Returns the handle scans are added with, -1 on failure.
  int AddController(VirtualDeviceType type, const RawControllerSettings& settings);
  // Appends the next scan of the controller; false (and nothing written)
  // for a scan earlier than the one before it.
  bool AddScan(int controller, const RawScanData& scan);
  // Finishes the file and puts it in place; false on failure (nothing left).
  bool Close();

  // Records beyond the scans (CRawfileWriterRecords.cpp). Each returns false
  // and writes nothing for arguments it cannot store.
  // The labels of a controller's status log, given once before its entries.
  bool SetStatusLogHeader(int controller, const std::vector<CString>& labels);
  // Appends an entry: time in minutes, not before the previous entry's, and
  // one value per label.
  bool AddStatusLogEntry(int controller, float time, const std::vector<CString>& values);
  // Appends the next tune segment (numbered from 0) of a mass spectrometer:
  // at least one label, one value per label.
  bool AddTuneSegment(int controller, const std::vector<CString>& labels, const std::vector<CString>& values);
  // The labels of a mass spectrometer's trailer values, given once.
  bool SetTrailerExtraHeader(int controller, const std::vector<CString>& labels);
  // The trailer values of a scan already added: one value per label.
  bool AddTrailerExtra(int controller, int scan, const std::vector<CString>& values);
  // Appends an error-log entry (time in minutes).
  bool AddErrorLogEntry(float time, const CString& text);
  // The labels of the five user texts of the sequence row.
  bool SetUserLabels(const CString (&labels)[kUserTextCount]);
  bool SetSeqRow(const CSeqRow& row);
  // Appends an instrument method: a storage of that (unique, not empty) name
  // with its description and streams (unique, non-empty names).
  struct MethodStream {
    CString name;
    std::vector<BYTE> bytes;
  };
  bool AddInstrumentMethod(const CString& name, const CString& description,
                           const std::vector<MethodStream>& streams);
  // The same with one "Text" stream holding the text as UTF-16LE.
  bool AddInstrumentMethodText(const CString& name, const CString& description, const CString& text);

private:
  // The row of a controller and its type; false for an unknown handle.
  bool ControllerOf(int handle, int64_t& id, VirtualDeviceType& type) const;
  bool WriteLabels(const char* sql, int64_t controller, const std::vector<CString>& labels);
  int64_t CountRows(const char* sql, int64_t controller) const;
  struct Controller;

  bool Fail(const char* what);
  bool WriteRunHeader(const Controller& controller);
  int EventIndex(Controller& controller, const CScanEvent& event);

  CString m_path;
  std::string m_partPath;
  std::unique_ptr<SqliteDatabase> m_db;
  std::vector<std::unique_ptr<Controller>> m_controllers;
  FILETIME m_created{};
  int m_revision;
  bool m_failed = false;
  bool m_closed = false;
  CString m_errorText;
};
