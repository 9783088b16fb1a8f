/*
 * Holds the settings and scan facts behind a mass list, for a display or another owner that
 * supplies the scan. The style setters store what is to be listed, and several then call
 * SetDataValid(0), which has no effect at this level. SetScans takes the outcome of a read: the
 * scan, its range and times, and how it was processed. The scan is only pointed to and is not
 * freed here, whereas the isotope list and the composition chain belong to the report, which
 * copies them in depth and frees them. Column labels are loaded at construction and switched
 * between mass and wavelength wording by device type.
 */
#include "lists/CmassListReport.h"

#include "lists/MassListStrings.h"
#include "platform/composition/CIsotopeList.h"
#include "platform/composition/stElemCompInfo.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/registry/QuarrionDefaults.h"

// The number is the schema written to archives. VERSIONABLE_SCHEMA lets Serialize see an older
// number and handle it; without the flag the archive throws an exception when the numbers differ.
// A change to the stored layout needs a higher number and a branch for the old one.
IMPLEMENT_SERIAL(CmassListReport, ClistReport, VERSIONABLE_SCHEMA | 6)

void CmassListReport::LoadLabels() {
  LoadLabelStringsOnce(m_bLoadStrTblItems,
                       {{&m_sHeadingStrings[1], IDS_ML_INTENSITY},
                        {&m_sHeadingStrings[2], IDS_ML_RELATIVE},
                        {&m_sHeadingStrings[3], IDS_ML_FLAGS},
                        {&m_sDefHeading0, IDS_ML_MZ},
                        {&m_sUVHeading0, IDS_ML_WAVELENGTH},
                        {&m_NoMatchLabel, IDS_ML_NO_MATCH},
                        {&m_NoDataInScanLabel, IDS_ML_NO_DATA_IN_SCAN},
                        {&m_NoneLabel, IDS_ML_NONE},
                        {&m_ScanLabel, IDS_ML_SCAN},
                        {&m_RTlabel, IDS_ML_RT},
                        {&m_BkgLabel, IDS_ML_BKG},
                        {&m_FilterLabel, IDS_ML_FILTER},
                        {&m_FilterTLabel, IDS_ML_FILTER_T},
                        {&m_AvgLabel, IDS_ML_AVG},
                        {&m_DefMassRangeLabel, IDS_ML_MASS_RANGE},
                        {&m_DefWaveRangeLabel, IDS_ML_WAVE_RANGE},
                        {&m_PolarityLabel, IDS_ML_POLARITY},
                        {&m_BoxSmoothlabel, IDS_ML_BOX_SMOOTH},
                        {&m_GausSmoothlabel, IDS_ML_GAUSS_SMOOTH},
                        {&m_Smoothlabel, IDS_ML_SMOOTH},
                        {&m_Refinelabel, IDS_ML_REFINE}});
  // Heading 0 and the range label each have two wordings, so they are not loaded directly but
  // copied from the mass wording. This must follow the load, which fills the strings copied here.
  m_sHeadingStrings[0] = m_sDefHeading0;
  m_MassRangeLabel = m_DefMassRangeLabel;
}

CmassListReport::CmassListReport() {
  GetQuarrionMassPrecision(m_Settings.decimals);
  m_Tile.SetSize(35, 10);
  LoadLabels();
}

// A member missing from this list is default-initialised, not copied, so a new setting has to be
// added here too. The isotope list and the composition chain are duplicated because each report's
// destructor frees its own; sharing the pointers would free them twice.
CmassListReport::CmassListReport(const CmassListReport& source)
    : ClistReport(source),
      m_Settings(source.m_Settings),
      m_nReportFlags(source.m_nReportFlags),
      m_nShowNBestFormulae(source.m_nShowNBestFormulae),
      m_nShowTheoreticalMass(source.m_nShowTheoreticalMass),
      m_nShowMassDeviation(source.m_nShowMassDeviation),
      m_nShowRDBEquivalents(source.m_nShowRDBEquivalents),
      m_wToleranceUnit(source.m_wToleranceUnit),
      m_wDeltaUnit(source.m_wDeltaUnit),
      m_nCalcLabelsFromCentroid(source.m_nCalcLabelsFromCentroid),
      m_nCentroidAlgorithm(source.m_nCentroidAlgorithm),
      m_dMergeWidth(source.m_dMergeWidth),
      m_dResAtFractionalHeight(source.m_dResAtFractionalHeight),
      m_nCentNoiseFilter(source.m_nCentNoiseFilter),
      m_nCentFilterPoints(source.m_nCentFilterPoints),
      m_nCentFilterRepeat(source.m_nCentFilterRepeat),
      m_nIsProfile(source.m_nIsProfile),
      m_nIsLabelStream(source.m_nIsLabelStream),
      m_dStartTime(source.m_dStartTime),
      m_dEndTime(source.m_dEndTime),
      m_nAveraged(source.m_nAveraged),
      m_bAveraged(source.m_bAveraged),
      m_bBkgSubtracted(source.m_bBkgSubtracted),
      m_nBkgScans(source.m_nBkgScans),
      m_bRegion1On(source.m_bRegion1On),
      m_dRegion1Start(source.m_dRegion1Start),
      m_dRegion1End(source.m_dRegion1End),
      m_bRegion2On(source.m_bRegion2On),
      m_dRegion2Start(source.m_dRegion2Start),
      m_dRegion2End(source.m_dRegion2End),
      m_bSmoothingOn(source.m_bSmoothingOn),
      m_SmoothingType(source.m_SmoothingType),
      m_nSmoothingPoints(source.m_nSmoothingPoints),
      m_bRefineOn(source.m_bRefineOn),
      m_nRefineNoise(source.m_nRefineNoise),
      m_dRefineWindow(source.m_dRefineWindow),
      m_sFilter(source.m_sFilter),
      m_nIncludeReference(source.m_nIncludeReference),
      m_nHeadingDecimals(source.m_nHeadingDecimals),
      m_nSimulatedScan(source.m_nSimulatedScan),
      m_nElemCompSimulated(source.m_nElemCompSimulated),
      m_pIsotopeList(source.m_pIsotopeList ? new CIsotopeList(*source.m_pIsotopeList) : nullptr),
      m_pElemCompInfo(CopyElemCompInfoChain(source.m_pElemCompInfo)) {}

CmassListReport::~CmassListReport() {
  delete m_pIsotopeList;
  DeleteElemCompInfoChain(m_pElemCompInfo);
}

void CmassListReport::SetLabelStrings(VirtualDeviceType type) {
  // These three device types list wavelengths; other types get the mass wording, so the report can
  // switch back when the stream changes.
  const bool wavelength = type == AD_CARD_DEVICE || type == PDA_DEVICE || type == UV_DEVICE;
  m_sHeadingStrings[0] = wavelength ? m_sUVHeading0 : m_sDefHeading0;
  m_MassRangeLabel = wavelength ? m_DefWaveRangeLabel : m_DefMassRangeLabel;
}

// Does nothing here. The setters call it with 0 after storing their values, to announce that what
// was built from the old ones no longer applies.
void CmassListReport::SetDataValid(int) {}

void CmassListReport::SetStyle(int listAll, int count, Order order, int decimals, int showFlags) {
  m_Settings.listAll = listAll;
  m_Settings.count = count;
  m_Settings.order = order;
  m_Settings.decimals = decimals;
  m_Settings.showFlags = showFlags;
  SetDataValid(0);
}

void CmassListReport::SetExtraStyle(int labelData, int resolution, int noise, int charge, int baseline) {
  // Any nonzero argument is stored as 1, so these settings are plain 0 or 1 whatever the caller
  // passes.
  m_Settings.useLabelData = labelData ? 1 : 0;
  m_Settings.showResolution = resolution ? 1 : 0;
  m_Settings.showNoise = noise ? 1 : 0;
  m_Settings.showCharge = charge ? 1 : 0;
  m_Settings.showBaseline = baseline ? 1 : 0;
}

// The window is in percent: the same pair that the display's vertical operations widen, narrow and
// reset to 0 and 100.
void CmassListReport::SetNormalization(Normalize mode, double low, double high) {
  m_Settings.normalize = mode;
  m_Settings.relLow = low;
  m_Settings.relHigh = high;
}

void CmassListReport::SetCentStyle(int calcFromCentroid, int algorithm, double mergeWidth) {
  m_nCalcLabelsFromCentroid = calcFromCentroid;
  m_nCentroidAlgorithm = algorithm;
  m_dMergeWidth = mergeWidth;
  // Labelling is left alone when labels are calculated from centroids or the data are not profile
  // data. The profile flag and the scan must already be set, since the test below reads them.
  if (calcFromCentroid != 0 || m_nIsProfile == 0) return;
  const CExtraScanInfo* extra = m_pScan ? m_pScan->GetExtraScanInfo() : nullptr;
  // Profile data without label peaks has nothing to search compositions on.
  if (extra == nullptr || extra->GetNumLabelPeaks() == 0) m_nReportFlags &= ~kElemCompLabellingBit;
}

void CmassListReport::SetElemCompLabelling(int on, int nBest, int theoMass, int rdb, int deviation) {
  // Replaces one bit and keeps the other report flags. The bit is taken from the argument itself,
  // so a nonzero value without that bit switches labelling off.
  m_nReportFlags = (m_nReportFlags & ~kElemCompLabellingBit) | (on & kElemCompLabellingBit);
  m_nShowNBestFormulae = nBest;
  m_nShowTheoreticalMass = theoMass;
  m_nShowRDBEquivalents = rdb;
  m_nShowMassDeviation = deviation;
  // The isotope list gets the same limit, so that the number of formulae it works with agrees with
  // the number shown.
  if (m_pIsotopeList) m_pIsotopeList->COMP_KeepBest(nBest);
  SetDataValid(0);
}

void CmassListReport::SetElemCompLabelling(int on, int nBest, int theoMass, int rdb, int deviation,
                                           int toleranceUnit) {
  SetElemCompLabelling(on, nBest, theoMass, rdb, deviation);
  m_wToleranceUnit = static_cast<WORD>(toleranceUnit);
}

// Unlike SetElemCompLabelling, this leaves the number of formulae alone, both in the report and in
// the isotope list.
void CmassListReport::SetElemCompLabellingStyle(int on, int theoMass, int rdb, int deviation,
                                                int toleranceUnit) {
  m_nReportFlags = (m_nReportFlags & ~kElemCompLabellingBit) | (on & kElemCompLabellingBit);
  m_nShowTheoreticalMass = theoMass;
  m_nShowRDBEquivalents = rdb;
  m_nShowMassDeviation = deviation;
  m_wToleranceUnit = static_cast<WORD>(toleranceUnit);
  SetDataValid(0);
}

void CmassListReport::EnableElemCompLabelling(int on) {
  m_nReportFlags = (m_nReportFlags & ~kElemCompLabellingBit) | (on & kElemCompLabellingBit);
  SetDataValid(0);
}

void CmassListReport::ShowElemCompFormulae(int show) {
  // Only raises a count of 0 to 1, so that something is shown. A larger count stays as it is, and
  // a call with 0 hides nothing.
  if (show != 0 && m_nShowNBestFormulae == 0) m_nShowNBestFormulae = 1;
}

void CmassListReport::SetShowSimHeader(int on) {
  // Only the lowest bit of the argument counts, moved up one place: 1 and 3 both give 2, while 2
  // gives 0. The shift has to agree with the position of kSimHeaderBit, or the clearing and the
  // setting would touch different bits.
  m_nReportFlags = (m_nReportFlags & ~kSimHeaderBit) | ((on & 1) << 1);
}

void CmassListReport::SetDialogMassDeviationStyle(int unit) { m_wDeltaUnit = static_cast<WORD>(unit); }

int CmassListReport::GetShowMassDeviationStyle() const {
  // Packs both units into one number, the tolerance unit in the low 16 bits and the deviation unit
  // in the high 16. Units 2 and 1 give 0x00010002, or 65538. Widening to DWORD before the shift
  // keeps a large unit from overflowing a signed int.
  return static_cast<int>(static_cast<DWORD>(m_wToleranceUnit) | (static_cast<DWORD>(m_wDeltaUnit) << 16));
}

// Puts the new chain in front of the one held: X, Y added to A, B gives X, Y, A, B. Null empties
// the list instead. The report takes ownership and frees the nodes later, so the caller must not
// delete them or pass a chain that is already held, which would link the list into a loop.
void CmassListReport::SetElemCompositionInfo(stElemCompInfo* chain) {
  if (chain == nullptr) {
    DeleteElemCompInfo();
    return;
  }
  stElemCompInfo* last = chain;
  while (last->next) last = last->next;
  last->next = m_pElemCompInfo;
  m_pElemCompInfo = chain;
}

void CmassListReport::DeleteElemCompInfo() {
  DeleteElemCompInfoChain(m_pElemCompInfo);
  // Reset so that the destructor or a second call does not free the same nodes again.
  m_pElemCompInfo = nullptr;
}

void CmassListReport::SetScans(int scans, int firstScan, int lastScan, double startTime, double endTime,
                               int averaged, int bkgSubtracted, int bkgScans, int region1On,
                               double region1Start, double region1End, int region2On, double region2Start,
                               double region2End, int smoothingOn, SmoothingTypes type, int points,
                               int refineOn, int refineNoise, double refineWindow, const CRawScan* scan,
                               const CString* filter, int includeReference, int headingDecimals) {
  // The shorter overload must run first: it clears the background, region, smoothing and refine
  // flags, which the lines below then set. Called last, it would wipe them.
  SetScans(scans, firstScan, lastScan, startTime, endTime, averaged, scan, filter, includeReference);
  m_bBkgSubtracted = bkgSubtracted;
  m_nBkgScans = bkgScans;
  m_bRegion1On = region1On;
  m_dRegion1Start = region1Start;
  m_dRegion1End = region1End;
  m_bRegion2On = region2On;
  m_dRegion2Start = region2Start;
  m_dRegion2End = region2End;
  m_bSmoothingOn = smoothingOn;
  m_SmoothingType = type;
  m_nSmoothingPoints = points;
  m_bRefineOn = refineOn;
  m_nRefineNoise = refineNoise;
  m_dRefineWindow = refineWindow;
  m_nHeadingDecimals = headingDecimals;
}

void CmassListReport::SetScans(int scans, int firstScan, int lastScan, double startTime, double endTime,
                               int averaged, const CRawScan* scan, const CString* filter,
                               int includeReference) {
  m_nScans = scans;
  m_nFirstScan = firstScan;
  m_nLastScan = lastScan;
  m_dStartTime = startTime;
  m_dEndTime = endTime;
  // A count of -1 keeps the previous one, and the flag below follows whichever count results.
  // After 12 averaged scans, -1 leaves 12 and the flag at 1, while 0 clears both.
  if (averaged != -1) m_nAveraged = averaged;
  m_bAveraged = m_nAveraged > 0 ? 1 : 0;
  // A caller of this shorter form says nothing about processing, so the marks of an earlier scan
  // are cleared. The region times and smoothing values stay, but their switches are off.
  m_bBkgSubtracted = 0;
  m_nBkgScans = 0;
  m_bRegion1On = 0;
  m_bRegion2On = 0;
  m_bSmoothingOn = 0;
  m_bRefineOn = 0;
  // Only the pointer is kept. The owner must keep the scan alive until another SetScans replaces
  // it; the filter text, by contrast, is copied, and a null filter becomes an empty string.
  m_pScan = scan;
  m_sFilter = filter ? *filter : CString();
  m_nIncludeReference = includeReference;
}
