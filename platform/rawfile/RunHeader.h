// The run header of one controller: the scan range, the mass (or wavelength)
// and time ranges of the run, and the controller's mass tolerance settings.
#pragma once

#include "platform/rawfile/RawTypes.h"
#include "platform/win32/wintypes.h"

struct runheader {
  int32_t deviceType;           // VirtualDeviceType of the controller
  int32_t controllerNumber;     // 1-based number among controllers of that type
  int32_t firstScan;            // first scan number (0 with lastScan 0: no scans)
  int32_t lastScan;             // last scan number
  double lowMass;               // low mass (m/z) or wavelength (nm) of the run
  double highMass;              // high mass or wavelength
  double startTime;             // retention time of the first scan, minutes
  double endTime;               // retention time of the last scan, minutes
  double massTolerance;         // the instrument's mass tolerance
  int32_t toleranceUnit;        // ToleranceUnit of massTolerance
  int32_t filterMassPrecision;  // decimals of masses in filter texts
  int32_t inAcquisition;        // non-zero while the run is still acquired:
                                // filter lists taken from it go stale
  int32_t statusLogCount;       // entries of the status log (0: none)
};
static_assert(sizeof(runheader) == 72);

// Holder of a stream's run header; every stream is one.
class CRunHeader {
public:
  CRunHeader() : m_header{} {}
  explicit CRunHeader(const runheader& header) : m_header(header) {}
  virtual ~CRunHeader() = default;

  const runheader& RunHeader() const { return m_header; }

protected:
  runheader m_header;
};
