// One plot of the chromatogram range sheet: the working copy of what a
// chromatogram trace reads from its raw file (file, detector, trace types and
// operator, ranges, scan filter, delay, scale, peak-detection algorithm),
// which the sheet's pages edit and the sheet writes into the trace on OK.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"
#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/VX_RngStruct.h"

class CChroTraceInfo {
public:
  CChroTraceInfo();
  ~CChroTraceInfo();

  int m_bEnabled = 0;
  ChroTraceTypes m_TraceType = TRACE_NONE;
  ChroTraceTypes m_TraceType2 = TRACE_NONE;  // combined with the first by the operator
  int m_nOperator = 0;                       // 0 none, 1 minus, 2 plus
  CString m_sRawFile;                        // full path; empty without a file
  double m_dDelay = 0.0;                     // minutes
  double m_dScale = 0.0;                     // the fixed-scale value
  double m_dFragmentMass = 0.0;              // of a neutral-fragment trace
  // Outer pair: the plot's mass (or wavelength) limits; list: the ranges of
  // the first (second) trace.
  VX_RngStruct<double> m_Range1;
  VX_RngStruct<double> m_Range2;
  CStringArray m_ScanFilters;  // the filter texts of the plot's raw file
  CTR_FilterStruct m_Filter{9, 2, 2};
  VirtualDeviceType m_DetectorType = NO_DEVICE;
  int m_nControllerNumber = 1;   // 1-based among the file's controllers of the type
  int m_nDetectorListIndex = 0;  // position in the Ranges page's detector list
  int m_nTypeListIndex = 0;      // positions in the page's two type lists
  int m_nType2ListIndex = 0;
  ePeakDetectionAlgorithm m_Algorithm = eZEPH;
  int m_nMassPrecision = 1;  // decimals of masses
};
