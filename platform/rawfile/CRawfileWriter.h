// Writes a raw file (.rawdb) from tables of controllers and scans: the tests
// build their fixtures with it, the sample-run generator its runs. The file
// is written under a temporary name and put in place by Close, so a run that
// was not completed never appears under the final name.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/CInstID.h"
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

private:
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
