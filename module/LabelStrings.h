// The class-wide label strings of the classes that show fixed texts (axis
// names, heading labels, smoothing names, short messages), and the four font
// face names read from the registry.  All are built empty when the library is
// loaded.  Each owner class derives from (or names) its block below and fills
// it in its first default constructor:
//
//   if (CchroReportLabels::m_bLoadStrTblItems)
//     LoadLabelStringsOnce(CchroReportLabels::m_bLoadStrTblItems,
//                          {{&m_DefXname, IDS_...}, ...});
//
// The arrays of some owners are filled on every construction instead.
#pragma once

#include <initializer_list>

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

// One label string and its string-table id.
struct LabelString {
  CString* text;
  UINT id;
};

// When `loadFlag` is non-zero, loads each label from the string table (an id
// the table lacks leaves its label empty) and clears the flag, so that the
// labels are loaded once per process.
void LoadLabelStringsOnce(int& loadFlag, std::initializer_list<LabelString> labels);

struct CchroReportLabels {
  static int m_bLoadStrTblItems;  // 1 until the first constructor loads
  static CString m_DefXname, m_DefYname, m_DefZname, m_DefZMSname, m_DefZUVname;
  static CString m_MZlabel, m_MZMSlabel, m_MZUVlabel, m_RTlabel;
  static CString m_BoxSmoothlabel, m_GausSmoothlabel, m_Smoothlabel;
  static CString m_DefYnameUV[2][8], m_DefYnameMS[2][8], m_DefYnameOther[2][8];
};

struct CchroMapReportLabels {
  static int m_bLoadStrTblItems;
  static CString m_DefXname, m_DefYname, m_DefZname, m_DefZUVname, m_RTlabel;
  static CString m_MassLabel, m_ParentMassLabel, m_DaughterMassLabel, m_WaveLabel;
  static CString m_DefLabel, m_MaxLabel, m_NoMatchLabel, m_FilterLabel;
  static CString m_DefYnameUV[2], m_DefYnameMS[2], m_DefYnameOther[2];
};

struct CgraphLabels {
  static int m_bLoadStrTblItems;
  static CString m_MaxLabel, m_ScanIxLabel;
};

struct CSpecDataLabels {
  static int m_bLoadStrTblItems;
  static CString m_ScanLabel, m_FilterLabel, m_FilterTLabel, m_MaxLabel;
  static CString m_BoxSmoothlabel, m_GausSmoothlabel, m_Smoothlabel, m_RTlabel;
  static CString m_AvgLabel, m_NoneLabel, m_PolarityLabel, m_BkgLabel, m_Refinelabel;
  static CString m_Combinelabel1, m_Combinelabel2, m_Thresholdlabel, m_DoCalcMWHeading;
};

struct CspecReportLabels {
  static int m_bLoadStrTblItems;
  static CString m_DefXname, m_DefXUVname, m_DefYname, m_DefZname, m_NoMatchLabel;
  static CString m_NoCombineAllowed1, m_NoCombineAllowed2, m_NoCombineAllowed3;
  static CString m_DefYnameUV[2][8], m_DefYnameMS[2][8];
};

struct CspecProcDisplayLabels {
  static int m_bLoadStrTblItems;
  static CString m_ScanLabel, m_RTlabel, m_PolarityLabel, m_Smoothlabel;
  static CString m_BoxSmoothlabel, m_GausSmoothlabel, m_FilterLabel, m_FilterTLabel;
  static CString m_MaxLabel, m_DoCalcMWHeading, m_Refinelabel;
};

struct CmassListReportLabels {
  static int m_bLoadStrTblItems;
  static CString m_sHeadingStrings[12];
  static CString m_sUVHeading0, m_sDefHeading0, m_ScanLabel, m_RTlabel, m_NoMatchLabel;
  static CString m_NoDataInScanLabel, m_NoneLabel, m_BkgLabel, m_FilterLabel, m_FilterTLabel;
  static CString m_AvgLabel, m_MassRangeLabel, m_DefMassRangeLabel, m_DefWaveRangeLabel;
  static CString m_PolarityLabel, m_BoxSmoothlabel, m_GausSmoothlabel, m_Smoothlabel;
  static CString m_Refinelabel;
};

struct CScanHeaderReportLabels {
  static int m_bLoadStrTblItems;
  static CString m_ScanLabel, m_StartTimelabel, m_EndTimelabel;
};

struct CScanTypeReportLabels {
  static int m_bLoadStrTblItems;
  static CString m_StartScanLabel, m_EndScanLabel, m_StartTimeLabel, m_EndTimeLabel;
};

struct CStatusLogReportLabels {
  static int m_bLoadStrTblItems;
  static CString m_ScanLabel, m_StatusTimelabel;
};

struct CTuneMethodReportLabels {
  static int m_bLoadStrTblItems;
  static CString m_SegmentLabel;
};

// Face names read from the registry once per process by their owners.
struct CgraphReportFontName {
  static int bRegistryParmsReadOnce;  // 0 until read
  static CString sFontName;
};

struct ClistReportFontName {
  static int bRegistryParmsReadOnce;
  static CString sFontName;
};

struct CDeltaSpecFontName {
  static int m_bRegistryParmsReadOnce;
  static CString m_sFontName;
};

struct CStructureDisplayFontName {
  static int m_bRegistryParmsReadOnce;
  static CString m_sFontName;
};
