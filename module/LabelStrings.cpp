/*
 * Gives storage to the shared label strings and font names, and supplies the one routine that
 * fills the labels. Each label block has its own flag starting at 1, so blocks load independently:
 * an owner hands its flag and a list of string and id pairs to LoadLabelStringsOnce, which fills
 * the strings and then sets the flag to 0. The font name blocks at the end count the other way,
 * from 0 for not yet read, so their flags cannot be passed to that routine.
 */
#include "module/LabelStrings.h"

// The flag is taken by reference because it is the owner's own static, and clearing it here is
// what stops the next load. A block's whole list has to go into one call: a second call with the
// same flag and further labels would return without loading them.
void LoadLabelStringsOnce(int& loadFlag, std::initializer_list<LabelString> labels) {
  // By this point the caller has already built the list, which is why owners test the flag
  // themselves first; this test keeps the rule for a caller that does not.
  if (loadFlag == 0) return;
  // The result of LoadString is not looked at, so an id that is not found does not stop the labels
  // after it. Each text pointer is used unchecked and must point to a live string.
  for (const LabelString& label : labels) label.text->LoadString(label.id);
  // Cleared only after the loop, so if a load throws, the flag stays set and the next call goes
  // through the whole list again from its first label.
  loadFlag = 0;
}

// CchroReportLabels
int CchroReportLabels::m_bLoadStrTblItems = 1;
// The flags have constant initial values, set before any constructor runs, but these strings are
// objects, and their order of construction relative to static objects in other files is not fixed.
// Labels should therefore not be loaded from another file's static constructor.
CString CchroReportLabels::m_DefXname;
CString CchroReportLabels::m_DefYname;
CString CchroReportLabels::m_DefZname;
CString CchroReportLabels::m_DefZMSname;
CString CchroReportLabels::m_DefZUVname;
CString CchroReportLabels::m_MZlabel;
CString CchroReportLabels::m_MZMSlabel;
CString CchroReportLabels::m_MZUVlabel;
CString CchroReportLabels::m_RTlabel;
CString CchroReportLabels::m_BoxSmoothlabel;
CString CchroReportLabels::m_GausSmoothlabel;
CString CchroReportLabels::m_Smoothlabel;
// Each of these arrays holds 2 x 8 = 16 separate strings, up to [1][7]. A LabelString points to a
// single CString, so loading a whole array through LoadLabelStringsOnce would take 16 pairs.
CString CchroReportLabels::m_DefYnameUV[2][8];
CString CchroReportLabels::m_DefYnameMS[2][8];
CString CchroReportLabels::m_DefYnameOther[2][8];

// CchroMapReportLabels
int CchroMapReportLabels::m_bLoadStrTblItems = 1;
// Shares its name with a member of CchroReportLabels but is a separate string under a separate
// flag; loading one block leaves the other empty.
CString CchroMapReportLabels::m_DefXname;
CString CchroMapReportLabels::m_DefYname;
CString CchroMapReportLabels::m_DefZname;
CString CchroMapReportLabels::m_DefZUVname;
CString CchroMapReportLabels::m_RTlabel;
CString CchroMapReportLabels::m_MassLabel;
CString CchroMapReportLabels::m_ParentMassLabel;
CString CchroMapReportLabels::m_DaughterMassLabel;
CString CchroMapReportLabels::m_WaveLabel;
CString CchroMapReportLabels::m_DefLabel;
CString CchroMapReportLabels::m_MaxLabel;
CString CchroMapReportLabels::m_NoMatchLabel;
CString CchroMapReportLabels::m_FilterLabel;
// One index here, 0 or 1, where the arrays of the same names in CchroReportLabels take two.
CString CchroMapReportLabels::m_DefYnameUV[2];
CString CchroMapReportLabels::m_DefYnameMS[2];
CString CchroMapReportLabels::m_DefYnameOther[2];

// CgraphLabels
int CgraphLabels::m_bLoadStrTblItems = 1;
CString CgraphLabels::m_MaxLabel;
CString CgraphLabels::m_ScanIxLabel;

// CSpecDataLabels
int CSpecDataLabels::m_bLoadStrTblItems = 1;
CString CSpecDataLabels::m_ScanLabel;
CString CSpecDataLabels::m_FilterLabel;
CString CSpecDataLabels::m_FilterTLabel;
CString CSpecDataLabels::m_MaxLabel;
CString CSpecDataLabels::m_BoxSmoothlabel;
CString CSpecDataLabels::m_GausSmoothlabel;
CString CSpecDataLabels::m_Smoothlabel;
CString CSpecDataLabels::m_RTlabel;
CString CSpecDataLabels::m_AvgLabel;
CString CSpecDataLabels::m_NoneLabel;
CString CSpecDataLabels::m_PolarityLabel;
CString CSpecDataLabels::m_BkgLabel;
CString CSpecDataLabels::m_Refinelabel;
CString CSpecDataLabels::m_Combinelabel1;
CString CSpecDataLabels::m_Combinelabel2;
CString CSpecDataLabels::m_Thresholdlabel;
CString CSpecDataLabels::m_DoCalcMWHeading;

// CspecReportLabels
int CspecReportLabels::m_bLoadStrTblItems = 1;
CString CspecReportLabels::m_DefXname;
CString CspecReportLabels::m_DefXUVname;
CString CspecReportLabels::m_DefYname;
CString CspecReportLabels::m_DefZname;
CString CspecReportLabels::m_NoMatchLabel;
CString CspecReportLabels::m_NoCombineAllowed1;
CString CspecReportLabels::m_NoCombineAllowed2;
CString CspecReportLabels::m_NoCombineAllowed3;
CString CspecReportLabels::m_DefYnameUV[2][8];
CString CspecReportLabels::m_DefYnameMS[2][8];

// CspecProcDisplayLabels
int CspecProcDisplayLabels::m_bLoadStrTblItems = 1;
CString CspecProcDisplayLabels::m_ScanLabel;
CString CspecProcDisplayLabels::m_RTlabel;
CString CspecProcDisplayLabels::m_PolarityLabel;
CString CspecProcDisplayLabels::m_Smoothlabel;
CString CspecProcDisplayLabels::m_BoxSmoothlabel;
CString CspecProcDisplayLabels::m_GausSmoothlabel;
CString CspecProcDisplayLabels::m_FilterLabel;
CString CspecProcDisplayLabels::m_FilterTLabel;
CString CspecProcDisplayLabels::m_MaxLabel;
CString CspecProcDisplayLabels::m_DoCalcMWHeading;
CString CspecProcDisplayLabels::m_Refinelabel;

// CmassListReportLabels
int CmassListReportLabels::m_bLoadStrTblItems = 1;
// Valid indexes are 0 to 11. The two Heading0 strings below are stored apart from this array, so
// filling it does not set them.
CString CmassListReportLabels::m_sHeadingStrings[12];
CString CmassListReportLabels::m_sUVHeading0;
CString CmassListReportLabels::m_sDefHeading0;
CString CmassListReportLabels::m_ScanLabel;
CString CmassListReportLabels::m_RTlabel;
CString CmassListReportLabels::m_NoMatchLabel;
CString CmassListReportLabels::m_NoDataInScanLabel;
CString CmassListReportLabels::m_NoneLabel;
CString CmassListReportLabels::m_BkgLabel;
CString CmassListReportLabels::m_FilterLabel;
CString CmassListReportLabels::m_FilterTLabel;
CString CmassListReportLabels::m_AvgLabel;
CString CmassListReportLabels::m_MassRangeLabel;
CString CmassListReportLabels::m_DefMassRangeLabel;
CString CmassListReportLabels::m_DefWaveRangeLabel;
CString CmassListReportLabels::m_PolarityLabel;
CString CmassListReportLabels::m_BoxSmoothlabel;
CString CmassListReportLabels::m_GausSmoothlabel;
CString CmassListReportLabels::m_Smoothlabel;
CString CmassListReportLabels::m_Refinelabel;

// CScanHeaderReportLabels
int CScanHeaderReportLabels::m_bLoadStrTblItems = 1;
CString CScanHeaderReportLabels::m_ScanLabel;
CString CScanHeaderReportLabels::m_StartTimelabel;
CString CScanHeaderReportLabels::m_EndTimelabel;

// CScanTypeReportLabels
int CScanTypeReportLabels::m_bLoadStrTblItems = 1;
CString CScanTypeReportLabels::m_StartScanLabel;
CString CScanTypeReportLabels::m_EndScanLabel;
CString CScanTypeReportLabels::m_StartTimeLabel;
CString CScanTypeReportLabels::m_EndTimeLabel;

// CStatusLogReportLabels
int CStatusLogReportLabels::m_bLoadStrTblItems = 1;
CString CStatusLogReportLabels::m_ScanLabel;
CString CStatusLogReportLabels::m_StatusTimelabel;

// CTuneMethodReportLabels
int CTuneMethodReportLabels::m_bLoadStrTblItems = 1;
CString CTuneMethodReportLabels::m_SegmentLabel;

// CgraphReportFontName
int CgraphReportFontName::bRegistryParmsReadOnce = 0;
// Stays empty until the owner has read it, so the flag has to be checked before the name is used.
CString CgraphReportFontName::sFontName;

// ClistReportFontName
int ClistReportFontName::bRegistryParmsReadOnce = 0;
CString ClistReportFontName::sFontName;

// CDeltaSpecFontName
int CDeltaSpecFontName::m_bRegistryParmsReadOnce = 0;
CString CDeltaSpecFontName::m_sFontName;

// CStructureDisplayFontName
int CStructureDisplayFontName::m_bRegistryParmsReadOnce = 0;
CString CStructureDisplayFontName::m_sFontName;
