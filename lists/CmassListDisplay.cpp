/*
 * Keeps a mass list display tied to its data object, scan ranges, filter and tolerance settings.
 * Attaching or switching a file first discards the scans derived from the old one, then hands the
 * new data to the scan list and clips the stored ranges to the new file. The filter is held both
 * as text and as a parsed object, and SetFilter updates the two together. The display owns its
 * displayed, background and simulated scans.
 */
#include "lists/CmassListDisplay.h"

#include <cmath>
#include <cstdint>

#include "platform/composition/CIsotopeList.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/registry/QuarrionDefaults.h"

IMPLEMENT_SERIAL(CmassListDisplay, CmassListReport, VERSIONABLE_SCHEMA | 5)

namespace {

CRawScan* CopyOf(const CRawScan* scan) { return scan ? new CRawScan(*scan) : nullptr; }

// Precursor masses a filter text may give (MS orders 2 to 10).
constexpr int kFilterMasses = 9;
constexpr int kFilterStyle = 2;

}  // namespace

// Takes the starting precision, tolerance and unit from the stored defaults. The user's tolerance
// and unit are asked for only when the user resolution is switched on; otherwise 500.0 and unit 0
// stand.
CmassListDisplay::CmassListDisplay() {
  CKRegKey defaults(0);
  if (GetMassSpecDefaultsKey(defaults)) m_MassRangeKey.Init(defaults, nullptr, L"Mass Range", 0);
  int precision = 1;
  GetQuarrionMassPrecision(precision);
  int useUser = 0;
  GetQuarrionUseUserMassResolution(useUser);
  double tolerance = 500.0;
  int unit = 0;
  if (useUser) {
    GetQuarrionMassResolution(tolerance);
    GetQuarrionMassResolutionUnit(unit);
  }
  m_bUseUserResolution = useUser;
  m_dMassTolerance = tolerance;
  m_ToleranceUnit = static_cast<ToleranceUnit>(unit);
  m_nMassPrecision = precision;
  // The table's decimals start out equal to the display's mass precision.
  m_Settings.decimals = precision;
  m_bIncludeReference = 0;
  StrToFilter(m_sFilterText, &m_Filter);
}

// The simulated scan is duplicated because each display deletes its own. The displayed and
// background scans, the averagers and the scan lists are left out of this list, so they are not
// taken from the source here.
CmassListDisplay::CmassListDisplay(const CmassListDisplay& source)
    : CmassListReport(source),
      CrawDisplay(source),
      m_MassRangeKey(source.m_MassRangeKey),
      m_DataObj(source.m_DataObj),
      m_nReqFirstScan(source.m_nReqFirstScan),
      m_nReqLastScan(source.m_nReqLastScan),
      m_bRegionOn{source.m_bRegionOn[0], source.m_bRegionOn[1]},
      m_nRegionFirst{source.m_nRegionFirst[0], source.m_nRegionFirst[1]},
      m_nRegionLast{source.m_nRegionLast[0], source.m_nRegionLast[1]},
      m_bSmoothing(source.m_bSmoothing),
      m_SmoothingType(source.m_SmoothingType),
      m_nSmoothingPoints(source.m_nSmoothingPoints),
      m_bRefine(source.m_bRefine),
      m_nRefineNoise(source.m_nRefineNoise),
      m_dRefineWindow(source.m_dRefineWindow),
      m_bUseUserResolution(source.m_bUseUserResolution),
      m_dMassTolerance(source.m_dMassTolerance),
      m_ToleranceUnit(source.m_ToleranceUnit),
      m_bIncludeReference(source.m_bIncludeReference),
      m_nMassPrecision(source.m_nMassPrecision),
      m_sFilterText(source.m_sFilterText),
      m_Filter(source.m_Filter),
      m_bMassRangeFlags{source.m_bMassRangeFlags[0], source.m_bMassRangeFlags[1]},
      m_bTimeRangeFlags{source.m_bTimeRangeFlags[0], source.m_bTimeRangeFlags[1]},
      m_pSimulatedScan(CopyOf(source.m_pSimulatedScan)) {}

CmassListDisplay::~CmassListDisplay() {
  delete m_pSimulatedScan;
  DeletePeaks();
  m_Averager.AddScansToArray(nullptr);  // deletes its result
  m_BkgAverager.AddScansToArray(nullptr);
  m_ScanList.Clear();
  m_BkgList[0].Clear();
  m_BkgList[1].Clear();
}

// Besides freeing the scans it clears m_bDataValid, so Rebuild does nothing until the data is
// valid again. The pointers are set to null, which makes a second call harmless, such as the one
// from the destructor.
void CmassListDisplay::DeletePeaks() {
  // The report points to the displayed scan: forget it first.
  if (m_pScan == m_pDisplayedScan) m_pScan = nullptr;
  delete m_pDisplayedScan;
  delete m_pBkgScan;
  m_pDisplayedScan = nullptr;
  m_pBkgScan = nullptr;
  m_bDataValid = 0;
}

// Answers null without a file. The call has a side effect that other methods rely on: it selects
// the display's stream, and the run header is read after that.
const runheader* CmassListDisplay::Header() const {
  CRawfile* file = m_DataObj.Rawfile();
  if (file == nullptr) return nullptr;
  m_DataObj.GetVirtualData();  // selects the display's stream
  return &file->GetRunHeader();
}

void CmassListDisplay::Rebuild() {
  if (m_bDataValid) Create();
}

// Fits the requested scans and both regions to the file. Header is called here for its stream
// selection alone, and its result is dropped.
void CmassListDisplay::ClipToNewFile() {
  CRawfile* file = m_DataObj.Rawfile();
  Header();
  ClipScanRangeToFiles(file, m_nReqFirstScan, m_nReqLastScan);
  // Widths in 64 bits: a region may run from any scan number to any other.
  const auto width = [this](int r) { return int64_t{m_nRegionLast[r]} - m_nRegionFirst[r]; };
  for (int r = 0; r < 2; ++r) {
    // A region that loses scans is switched off. If 10 to 50 is cut to 10 to 30, the width falls
    // from 40 to 20 and the flag is cleared; an unchanged width leaves the flag as it was.
    const int64_t before = width(r);
    ClipScanRangeToFiles(file, m_nRegionFirst[r], m_nRegionLast[r]);
    if (width(r) != before) m_bRegionOn[r] = 0;
  }
  SetLabelStrings(m_DataObj.DetectorType());
}

// Replaces the whole data object, whereas SwitchToANewRawfile exchanges only the file in it. With
// no file attached the ranges are left as they are.
CVirtualData* CmassListDisplay::SetTheDataObj(CDataObj& object) {
  DeletePeaks();
  m_DataObj.Copy(object);
  m_ScanList.SetTheDataObjToPlot(m_DataObj);
  if (CRawfile* file = m_DataObj.Rawfile()) {
    Header();
    ClipMassRangeToFiles(file, m_Settings.low, m_Settings.high);
    ClipToNewFile();
  }
  return m_DataObj.GetVirtualData();
}

CVirtualData* CmassListDisplay::SwitchToANewRawfile(const CDataObj& object) {
  m_DataObj.Rawfile(object.Rawfile());
  DeletePeaks();
  m_ScanList.SetTheDataObjToPlot(m_DataObj);
  if (CRawfile* file = m_DataObj.Rawfile()) {
    // With either flag set, RangeFull sets the mass range instead of the old limits being clipped.
    if (m_bMassRangeFlags[0] || m_bMassRangeFlags[1]) {
      RangeFull();
    } else {
      Header();
      ClipMassRangeToFiles(file, m_Settings.low, m_Settings.high);
    }
    ClipToNewFile();
  }
  return m_DataObj.GetVirtualData();
}

// Detaches by switching to a copy of the data object that has no file, so the scans are discarded
// in the usual way. The pointer is fetched first because the switch removes it from m_DataObj.
CRawfile* CmassListDisplay::ReleaseTheRawfile() {
  CRawfile* file = m_DataObj.Rawfile();
  CDataObj none(m_DataObj);
  none.Rawfile(nullptr);
  SwitchToANewRawfile(none);
  return file;
}

// Keeps a copy, so the caller's scan stays with the caller; null just removes the one held.
void CmassListDisplay::SetSimulatedScan(const CRawScan* scan) {
  delete m_pSimulatedScan;
  m_pSimulatedScan = CopyOf(scan);
}

// Takes over the list: a different one held before is deleted, and passing the same one again
// keeps it. Null removes the list and switches the composition labelling bit off.
void CmassListDisplay::SetIsotopeListClass(CIsotopeList* list, int, int takeCount) {
  if (list) {
    // takeCount sets the direction: nonzero copies the list's number of formulae to the display,
    // zero imposes the display's number on the list.
    if (takeCount)
      m_nShowNBestFormulae = list->COMP_GetKeepBest();
    else
      list->COMP_KeepBest(m_nShowNBestFormulae);
    const CMassTol tolerance(list->COMP_GetMassTolerance());
    m_wToleranceUnit = tolerance.GetUnit();
  } else {
    m_nReportFlags &= ~kElemCompLabellingBit;
  }
  if (list != m_pIsotopeList) delete m_pIsotopeList;
  m_pIsotopeList = list;
}

// Text that cannot be parsed gives a default filter, not the previous one. The mass precision
// comes from the run header, or is passed as -1 when no file is attached.
void CmassListDisplay::StrToFilter(const CString& text, CFilter* filter) const {
  if (filter == nullptr) return;
  const runheader* header = Header();
  CTR_FilterStruct parser(kFilterMasses, 2, kFilterStyle);
  if (parser.ParseFilterStructString(text.GetString(), header ? header->filterMassPrecision : -1))
    parser.ToCFilter(filter);
  else
    *filter = CFilter();
}

// Goes through a CFilter so that the text has the same form as the one SetFilter stores.
void CmassListDisplay::ReadFilter(const CTR_FilterStruct& filter, CString* text) const {
  if (text == nullptr) return;
  CFilter parsed;
  filter.ToCFilter(&parsed);
  *text = parsed.GetFilterString(-1, -1, kFilterStyle);
}

void CmassListDisplay::FillFilter(const CString& text, CTR_FilterStruct* filter) const {
  if (filter) filter->ParseFilterStructString(text.GetString());
}

// Answers 1 only when the filter changed. Null stands for a default filter, so it is compared and
// stored like any other.
int CmassListDisplay::SetFilter(const CFilter* filter) {
  const CFilter wanted = filter ? *filter : CFilter();
  if (wanted == m_Filter) return 0;
  m_Filter = wanted;
  m_sFilterText = m_Filter.GetFilterString(-1, -1, kFilterStyle);
  return 1;
}

int CmassListDisplay::IsPercent0To100() {
  return std::fabs(m_Settings.relLow) <= 0.001 && std::fabs(m_Settings.relHigh - 100.0) <= 0.001 ? 1 : 0;
}

int CmassListDisplay::VScroll(UINT code, UINT position, CScrollBar* bar, int* out) {
  return m_Table.VScroll(code, position, bar, out);
}

