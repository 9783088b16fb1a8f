// One plot of the spectrum range sheet: the working copy of what a spectrum
// trace reads (raw file, detector, time range, scan or processing filter,
// two background ranges, or a formula when simulated), which the sheet's
// Ranges page edits and the sheet writes into the trace on OK.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/VX_RngStruct.h"

struct SpecPlotSettings {
  int m_bEnabled = 0;   // the plot's row is ticked
  CString m_sRawFile;   // full path; empty without a file
  // Outer pair: the time limits of the plot's file; list: one (start, end)
  // pair whose set open-end flags follow the file.
  VX_RngStruct<double> m_TimeRange;
  int m_bBackground1 = 0;
  VX_RngStruct<double> m_Background1;
  int m_bBackground2 = 0;
  VX_RngStruct<double> m_Background2;
  CStringArray m_ScanFilters;          // the scan-filter texts of the plot's file
  CTR_FilterStruct m_Filter{9, 2, 2};  // carries the precision it is written with
  CStringArray* m_pProcessingFilters = nullptr;  // the display's list, offered in processing-filter mode
  CString m_sProcessingFilter;         // empty: the scan filter is used
  VirtualDeviceType m_DetectorType = NO_DEVICE;
  int m_nControllerNumber = 1;         // 1-based among the file's controllers of the type
  int m_nDetectorListIndex = 0;        // position in the Ranges page's detector list
  int m_bSimulated = 0;
  CStringArray m_Formulae;             // typed for this plot, offered again
  CString m_sFormula;
};
