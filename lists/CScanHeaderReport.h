// CScanHeaderReport: the header of one scan as a two-column table: for a
// mass-spectrometer scan its totals, ranges, time, number, base peak, scan
// filters and the instrument's per-scan trailer values; for a PDA scan its
// total, wavelength range, time and number.
#pragma once

#include "data/QmatArray.h"
#include "engine/ClistReport.h"
#include "module/LabelStrings.h"
#include "platform/afx/CStringArray.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/ScanIndex.h"

class CScanHeaderReport : public ClistReport, public CScanHeaderReportLabels {
  DECLARE_SERIAL(CScanHeaderReport)

public:
  // The first one in the process loads the class-wide labels ("#", "RT:").
  CScanHeaderReport();
  // The font and tile of the source; an empty table, heading and copies.
  CScanHeaderReport(const CScanHeaderReport& source);

  // The table for the device type: 0 mass spectrometer, 3 PDA; 1, 2 and 4
  // only empty it; other types leave it as it is.
  void Create(VirtualDeviceType type);
  // Fills the heading for a scan number; the display does it.
  virtual void Heading(int) {}

  // The scan's start time, minutes.
  double GetStartTime() const { return m_dStartTime; }

  // The report part shared by the text reports.
  void Serialize(CArchive& ar) override;

protected:
  void CreateMSReport();
  void CreatePDAReport();
  // One row per filter, each labelled "Scan Mode:".
  void AddFilterRows();
  // An empty row, then one row per trailer label and value (each cut to 79
  // characters); nothing when there are no labels.
  void AddTrailerRows();

  _vx_scan_index m_ScanIndex{};      // mass-spectrometer scans
  _vx_uv_scan_index m_UVScanIndex{};  // PDA scans
  double m_dStartTime = 0.0;          // minutes
  QmatArray<CFilter> m_Filters;       // the scan's filters
  CStringArray m_TrailerLabels;       // same length as m_TrailerValues
  CStringArray m_TrailerValues;
};
