// A data object of one plot: the data stream with the plot's flags (trace in
// use, data read and current, clipping to the file's run header or to the
// configured mass limits, simulated data) and the clipping of mass, time and
// scan ranges to what the file allows. Base of the chromatogram and spectrum
// data.
#pragma once

#include "data/CDataObj.h"

class CRawDataFile : public CDataObj {
  DECLARE_SERIAL(CRawDataFile)

public:
  // A mass range, low and high.
  struct massrange {
    double low;
    double high;
  };

  CRawDataFile();
  // Copies the data object and the flags; the copy's data are not valid.
  CRawDataFile(const CRawDataFile& other);
  ~CRawDataFile() override = default;
  // The data object and all five flags, data valid included.
  CRawDataFile& operator=(const CRawDataFile& other);
  void CopyData(const CRawDataFile& other);

  const CDataObj* GetDataObj() const { return this; }
  // Assigns this data object to `out` and returns it.
  CDataObj* GetDataObj(CDataObj& out) const;

  void EnableTrace(int enable) { m_bTraceEnabled = enable; }
  int IsTraceEnabled() const { return m_bTraceEnabled; }
  // 0 makes the next drawing read the data again.
  void DataValid(int valid) { m_bDataValid = valid; }
  int IsDataValid() const { return m_bDataValid; }
  // 1: clip to the run header; 0: masses to the configured limits, times and
  // scans not at all.
  void UseLimitsFromFile(int use) { m_bUseLimitsFromFile = use; }
  int UseLimitsFromFile() const { return m_bUseLimitsFromFile; }
  // The detector's position in the range dialogs' list; kept, not interpreted.
  void DetectorCBIndex(int index) { m_nDetectorCBIndex = index; }
  int DetectorCBIndex() const { return m_nDetectorCBIndex; }
  void DataSimulated(int simulated) { m_bDataSimulated = simulated; }
  int IsDataSimulated() const { return m_bDataSimulated; }

  // Each clips a range to the limits of the object's stream; nothing changes
  // without a stream or while the trace is off. Masses use the run header
  // (or, with use-limits-from-file off, the configured limits); times
  // (minutes) and scans are clipped only with use-limits-from-file on.
  void ClipMassRangeToFiles(double& low, double& high) const;
  void ClipTimeRangeToFiles(double& start, double& end) const;
  void ClipScanRangeToFiles(int& first, int& last) const;

  // Stores the CDataObj class record (read back only from schema 2 on), the
  // data object, the detector list position and use-limits-from-file.
  void Serialize(CArchive& ar) override;

  // The configured mass limits ("Mass Range" of the mass-spectrometry
  // defaults), read once per process; 10 .. 2000 until they could be read.
  static massrange m_RegLimits;
  static int m_bInitialized;

protected:
  // Clears data valid, takes the data object over and returns its stream.
  CVirtualData* SetTheDataObjToPlot(const CDataObj& object);

private:
  // Reads the configured limits; 0 (and 10 .. 2000) when the defaults key
  // cannot be opened, so that the next object tries again.
  static int Initialize();
  // Both ends of [low, high] into [lower, upper] as masses and times clip.
  static void ClipToLimits(double& low, double& high, double lower, double upper);

  int m_bTraceEnabled = 0;
  int m_bDataValid = 0;
  int m_bUseLimitsFromFile = 1;
  int m_nDetectorCBIndex = 0;
  int m_bDataSimulated = 0;
};
