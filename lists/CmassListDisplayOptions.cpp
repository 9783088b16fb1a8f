// CmassListDisplay's two dialogs: the "Display Options" sheet (Style,
// Normalization and Composition pages over a preview copy of the report,
// listed with fresh data) and "Spectrum List Ranges".
#include <initializer_list>

#include "dialogs/CMassListCompositionDlg.h"
#include "dialogs/CMassListNormDlg.h"
#include "dialogs/CMassListRangesDlg.h"
#include "dialogs/CMassListStyleDlg.h"
#include "dialogs/CPeakLabelSheet.h"
#include "lists/CmassListDisplay.h"
#include "platform/rawfile/CExtraScanInfo.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/TraceTypes.h"

namespace {

// Runs the display's two modal dialogs by copying settings into dialog fields and, after OK,
// copying them back. Options lets its pages work on a preview copy of the report, read into the
// display's own scan pointers while the real scans are held aside; those pointers and the valid
// flag are restored before the rows are rebuilt. OptionsRanges edits the ranges, filter and
// processing, and clears the valid flag so that the next reading uses them. In both, the order of
// the copying back matters, since some steps compare with or depend on values other steps replace.
constexpr UINT kDisplayOptions = 4444;
constexpr int kMostControllers = 64;

// The sheet's PSH_HASHELP shows the Help button; each page needs its own flag for the button to be
// enabled while that page is active.
void WithHelp(CPropertyPage& page) { page.m_psp.dwFlags |= PSP_HASHELP; }

}  // namespace

void CmassListDisplay::NoteLabelStream() {
  // The fact is taken from whichever scan m_pDisplayedScan points to now, so this has to run again
  // after the pointer changes.
  const CExtraScanInfo* extra = m_pDisplayedScan ? m_pDisplayedScan->GetExtraScanInfo() : nullptr;
  SetIsLabelStream(extra != nullptr && extra->GetNumLabelPeaks() > 0 ? 1 : 0);
}

bool CmassListDisplay::ProfileWithoutLabels() const {
  // The label-stream test reads the stored fact, so NoteLabelStream must have run for the current
  // scan first. Without a displayed scan the answer is false.
  return m_pDisplayedScan != nullptr && m_pDisplayedScan->IsProfile() && !GetCalcLabelsFromCentroid() &&
         !GetIsLabelStream();
}

void CmassListDisplay::FillStyleDialog(CMassListStyleDlg& page, CmassListReport* preview) {
  NoteLabelStream();
  page.m_DetectorType = DetectorType();
  page.m_bListAll = m_Settings.listAll;
  page.m_nTop = m_Settings.count;
  page.m_nOrder = m_Settings.order;
  page.m_nDecimals = m_Settings.decimals;
  page.m_bFlags = m_Settings.showFlags;
  page.m_bLabelData = m_Settings.useLabelData;
  page.m_bResolution = m_Settings.showResolution;
  page.m_bNoise = m_Settings.showNoise;
  page.m_bCharge = m_Settings.showCharge;
  page.m_bBaseline = m_Settings.showBaseline;
  page.m_bCentroid = GetCalcLabelsFromCentroid();
  page.m_nCentroidAlgorithm = GetCentroidAlgorithm();
  page.m_dMergeWidth = GetMergeWidth();
  page.m_dResolutionHeight = GetResAtFractionalHeight();
  page.m_bNoiseFilter = GetCentNoiseFilterEnabled();
  page.m_nFilterPoints = GetCentFilterPoints();
  page.m_nFilterRepeats = GetCentFilterRepeat();
  page.m_pPreviewReport = preview;
  page.m_bElemCompSimulated = ElemCompSimulated();
  // With no scan the page keeps its own initial value for the profile flag.
  if (m_pDisplayedScan != nullptr) page.m_bProfile = m_pDisplayedScan->IsProfile() ? 1 : 0;
  page.m_bLabelStream = GetIsLabelStream();
}

void CmassListDisplay::ReadStyleDialog(const CMassListStyleDlg& page) {
  SetStyle(page.m_bListAll, page.m_nTop, static_cast<Order>(page.m_nOrder), page.m_nDecimals, page.m_bFlags);
  SetExtraStyle(page.m_bLabelData, page.m_bResolution, page.m_bNoise, page.m_bCharge, page.m_bBaseline);
  SetCalcLabelsFromCentroid(page.m_bCentroid);
  SetCentroidAlgorithm(page.m_nCentroidAlgorithm);
  SetMergeWidth(page.m_dMergeWidth);
  SetResAtFractionalHeight(page.m_dResolutionHeight);
  SetCentNoiseFilterEnabled(page.m_bNoiseFilter);
  SetCentFilterPoints(page.m_nFilterPoints);
  SetCentFilterRepeat(page.m_nFilterRepeats);
}

void CmassListDisplay::FillNormDialog(CMassListNormDlg& page, CmassListReport* preview) const {
  page.m_nNormMode = m_Settings.normalize;
  // The page receives exactly one range, which ReadNormDialog takes back as element 0.
  page.m_IntensityRange.m_Ranges.Add(VX_Pair<double>(m_Settings.relLow, m_Settings.relHigh));
  page.m_pPreviewReport = preview;
}

void CmassListDisplay::ReadNormDialog(const CMassListNormDlg& page) {
  double low = m_Settings.relLow, high = m_Settings.relHigh;
  // If the page returns no range, the present limits are kept and only the mode changes.
  if (page.m_IntensityRange.m_Ranges.GetSize() > 0) {
    low = page.m_IntensityRange.m_Ranges[0].first;
    high = page.m_IntensityRange.m_Ranges[0].second;
  }
  SetNormalization(static_cast<Normalize>(page.m_nNormMode), low, high);
}

void CmassListDisplay::FillCompDialog(CMassListCompositionDlg& page, CmassListReport* preview) {
  // ProfileWithoutLabels below depends on this fact.
  NoteLabelStream();
  page.m_bElemComp = IsElemCompLabellingEnabled() ? 1 : 0;
  page.m_nFormulae = GetShowNBestFormulae();
  page.m_bTheoMass = GetShowTheoreticalMass();
  page.m_bDelta = GetShowMassDeviation();
  page.m_bRDB = GetShowRDBEquivalents();
  page.m_bSimParams = (m_nReportFlags & kSimHeaderBit) ? 1 : 0;
  page.m_nDeltaUnit = m_wDeltaUnit;
  page.m_pPreviewReport = preview;
  // The condition covers both calls, since || binds tighter than the ?: operator.
  page.m_bNotApplicable = ElemCompSimulated() || ProfileWithoutLabels() ? 1 : 0;
}

void CmassListDisplay::ReadCompDialog(const CMassListCompositionDlg& page) {
  // Labelling is forced off for such a scan whatever the page says. The test sees the centroid
  // setting just chosen, because Options reads the style page first.
  const int on = ProfileWithoutLabels() ? 0 : page.m_bElemComp;
  // The RDB flag goes before the mass deviation flag here, the reverse of the order in which
  // FillCompDialog sets them.
  SetElemCompLabelling(on, page.m_nFormulae, page.m_bTheoMass, page.m_bRDB, page.m_bDelta);
  SetDialogMassDeviationStyle(page.m_nDeltaUnit);
  SetShowSimHeader(page.m_bSimParams);
}

int CmassListDisplay::Options() {
  CPeakLabelSheet sheet(kDisplayOptions, nullptr, 0);
  sheet.m_psh.dwFlags |= PSH_HASHELP;
  CMassListStyleDlg style;
  CMassListNormDlg norm;
  CMassListCompositionDlg composition;
  for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&style, &norm, &composition}) WithHelp(*page);

  // The display's scans are set aside, so that reading for the preview
  // cannot delete them; the preview's are deleted with the sheet.
  CRawScan* keptScan = m_pDisplayedScan;
  CRawScan* keptBackground = m_pBkgScan;
  const int keptValid = m_bDataValid;
  m_pDisplayedScan = nullptr;
  m_pBkgScan = nullptr;
  // Only the report part is copied. The pages get this copy to list, while the display's own
  // settings stay as they are until OK.
  CmassListReport preview(*this);
  CRawfile* file = Rawfile();
  const VirtualDeviceType type = DetectorType();
  // Without simulated mode, a reading needs a file that holds data of the selected MS or PDA type;
  // otherwise the preview keeps just what it was copied with.
  if (SimulatedScan() || (file != nullptr && (type == MS_DEVICE || type == PDA_DEVICE) && file->IsThereDataOfType(type)))
    Update(preview);

  FillStyleDialog(style, &preview);
  FillNormDialog(norm, &preview);
  FillCompDialog(composition, &preview);
  sheet.AddPage(&style);
  // A simulated composition search has no normalization page, so its fields must not be read back
  // after OK either.
  if (!ElemCompSimulated()) sheet.AddPage(&norm);
  sheet.AddPage(&composition);
  const INT_PTR result = sheet.DoModal();
  if (result == IDOK) {
    // Style comes before composition: ReadCompDialog decides with the new centroid setting and
    // with the preview's scan, which is still the displayed one here.
    ReadStyleDialog(style);
    ReadCompDialog(composition);
    if (!ElemCompSimulated()) ReadNormDialog(norm);
  }

  // The preview's scans may go only after the sheet has closed, and before the kept pointers
  // overwrite them, or they would leak. Deleting null is harmless when nothing was read.
  delete m_pDisplayedScan;
  delete m_pBkgScan;
  m_pDisplayedScan = keptScan;
  m_pBkgScan = keptBackground;
  // The preview's reading does not make the display's own data current.
  m_bDataValid = keptValid;
  // The stored fact still describes the preview's scan, so it is taken again from the restored
  // one.
  NoteLabelStream();
  // IDCANCEL is nonzero as well, so the rows are also rebuilt after Cancel.
  if (result != 0) Create();
  return static_cast<int>(result);
}

int CmassListDisplay::OptionsRanges(int useFileLimits, CRawFileManager*, int) {
  CMassListRangesDlg dlg(nullptr);
  dlg.m_bLocked = SimulatedScan();
  CRawfile* file = Rawfile();
  if (file != nullptr) {
    dlg.m_DetectorType = DetectorType();
    // The controller number is passed on only for detectors other than MS and PDA, matching the
    // way it is read back below.
    if (!DetectorTypeIs(MS_DEVICE) && !DetectorTypeIs(PDA_DEVICE)) dlg.m_nControllerNumber = DetectorIndex();
    const runheader* header = Header();
    if (header != nullptr)
      for (const CFilter& filter : file->GetFilterList(header->firstScan, header->lastScan))
        dlg.m_FilterList.Add(filter.GetFilterString(-1, -1, 2));
  }
  double massLow = 0.0, massHigh = 0.0;
  // The limits come from the registry only if the caller did not ask for file limits and the
  // stored value is valid; in all other cases GetMassLimits supplies them.
  if (useFileLimits == 0 && m_MassRangeKey.IsValid()) {
    massLow = m_MassRangeKey.GetLow();
    massHigh = m_MassRangeKey.GetHigh();
  } else {
    GetMassLimits(&massLow, &massHigh);
  }
  double timeLow = 0.0, timeHigh = 0.0;
  GetTimeLimits(&timeLow, &timeHigh);
  double start = 0.0, end = 0.0;
  GetTimeRange(&start, &end);
  dlg.m_MassRange.m_Limits = VX_Pair<double>(massLow, massHigh);
  dlg.m_MassRange.m_Ranges.Add(VX_Pair<double>(m_Settings.low, m_Settings.high, m_bMassRangeFlags[0], m_bMassRangeFlags[1]));
  dlg.m_TimeRange.m_Limits = VX_Pair<double>(timeLow, timeHigh);
  dlg.m_TimeRange.m_Ranges.Add(VX_Pair<double>(start, end, m_bTimeRangeFlags[0], m_bTimeRangeFlags[1]));
  // These point into the dialog, so the same pointers fill the regions now and read the user's
  // values after DoModal.
  VX_RngStruct<double>* regions[2] = {&dlg.m_Bkg1Range, &dlg.m_Bkg2Range};
  for (int r = 0; r < 2; ++r) {
    regions[r]->m_Limits = VX_Pair<double>(timeLow, timeHigh);
    // The flags 1 and 0 pick the run's start for a first scan outside the run and its end for a
    // last one, so a region reaching past the file still shows times within it.
    regions[r]->m_Ranges.Add(VX_Pair<double>(TimeOfScan(m_nRegionFirst[r], 1), TimeOfScan(m_nRegionLast[r], 0)));
  }
  dlg.m_bBkg1On = m_bRegionOn[0];
  dlg.m_bBkg2On = m_bRegionOn[1];
  dlg.m_sFilterText = m_sFilterText;
  FillFilter(m_sFilterText, &dlg.m_Filter);
  dlg.m_bSmoothing = m_bSmoothing;
  dlg.m_nSmoothingPoints = m_nSmoothingPoints;
  dlg.m_nSmoothingType = m_SmoothingType;
  dlg.m_bRefine = m_bRefine;
  dlg.m_nRefineNoise = m_nRefineNoise;
  dlg.m_dRefineWindow = m_dRefineWindow;
  dlg.m_bUseUserTolerance = m_bUseUserResolution;
  dlg.m_nToleranceUnit = m_ToleranceUnit;
  dlg.m_dTolerance = m_dMassTolerance;
  dlg.m_bIncludeReference = m_bIncludeReference;
  dlg.m_nMassPrecision = m_nMassPrecision;
  dlg.m_pRawfile = file;
  dlg.m_nFirstScan = m_nReqFirstScan;
  dlg.m_nLastScan = m_nReqLastScan;
  // Up to here only dialog fields were filled, so cancelling leaves the display's settings
  // unchanged.
  if (dlg.DoModal() != IDOK) return 0;

  // The filter.
  CString text;
  ReadFilter(dlg.m_Filter, &text);
  CFilter filter;
  StrToFilter(text, &filter);
  // Parsed filters are compared, not their texts, so a different spelling of the same filter does
  // not count as a change. The text and the parsed filter are then replaced together, as one must
  // match the other.
  if (filter != m_Filter) m_bDataValid = 0;
  m_Filter = filter;
  m_sFilterText = text;
  // The ranges.
  if (dlg.m_MassRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& mass = dlg.m_MassRange.m_Ranges[0];
    m_Settings.low = mass.first;
    m_Settings.high = mass.second;
    m_bMassRangeFlags[0] = mass.nFirstFlag;
    m_bMassRangeFlags[1] = mass.nSecondFlag;
  }
  if (dlg.m_TimeRange.m_Ranges.GetSize() > 0) {
    const VX_Pair<double>& time = dlg.m_TimeRange.m_Ranges[0];
    m_bTimeRangeFlags[0] = time.nFirstFlag;
    m_bTimeRangeFlags[1] = time.nSecondFlag;
    SetTimeRange(time.first, time.second);
  }
  const int regionOn[2] = {dlg.m_bBkg1On, dlg.m_bBkg2On};
  for (int r = 0; r < 2; ++r) {
    // The old state has to be compared before EnableBkgSubRegion receives the new one. That call
    // counts regions from 1, the arrays from 0.
    if (regionOn[r] != m_bRegionOn[r]) m_bDataValid = 0;
    EnableBkgSubRegion(r + 1, regionOn[r]);
    const VX_RngStruct<double>& range = *regions[r];
    // An empty range keeps the region's times, though its on or off state has already been
    // applied.
    if (range.m_Ranges.GetSize() == 0) continue;
    if (r == 0)
      SetBkgRgn1TimeRange(range.m_Ranges[0].first, range.m_Ranges[0].second);
    else
      SetBkgRgn2TimeRange(range.m_Ranges[0].first, range.m_Ranges[0].second);
  }
  // Processing.
  SetSmoothingUsage(dlg.m_bSmoothing, static_cast<SmoothingTypes>(dlg.m_nSmoothingType));
  // An even number of points is raised to the next odd one: 8 becomes 9, while 7 stays.
  SetNumSmoothingPoints(dlg.m_nSmoothingPoints % 2 == 0 ? dlg.m_nSmoothingPoints + 1 : dlg.m_nSmoothingPoints);
  // The comparison must precede SetRefineUsage, which takes over the values being compared.
  if (dlg.m_bRefine != m_bRefine || dlg.m_nRefineNoise != m_nRefineNoise || dlg.m_dRefineWindow != m_dRefineWindow) {
    SetRefineUsage(dlg.m_bRefine, dlg.m_nRefineNoise, dlg.m_dRefineWindow);
    m_bDataValid = 0;
  }
  m_bUseUserResolution = dlg.m_bUseUserTolerance;
  m_ToleranceUnit = static_cast<ToleranceUnit>(dlg.m_nToleranceUnit);
  m_dMassTolerance = dlg.m_dTolerance;
  m_bIncludeReference = dlg.m_bIncludeReference;
  // The detector.
  if (dlg.m_DetectorType != DetectorType()) {
    m_bDataValid = 0;
    m_DataObj.DetectorType(dlg.m_DetectorType);
  }
  const bool scanning = dlg.m_DetectorType == MS_DEVICE || dlg.m_DetectorType == PDA_DEVICE;
  if (!scanning) {
    m_bDataValid = 0;
    m_DataObj.DetectorIndex(dlg.m_nControllerNumber);
  }
  if (file != nullptr) {
    // With a file attached, OK always leads to a new reading, even if no field was changed.
    m_bDataValid = 0;
    // MS and PDA select controller 1; the dialog's number counts only for the other detectors.
    file->SetVirtualDataObject(DetectorType(), scanning ? 1 : dlg.m_nControllerNumber);
  }
  // A new precision also resets the table's decimals. If it is unchanged they are left alone, so
  // with precision 1 a table set to 4 decimals keeps them, while a change to 2 sets both to 2.
  if (dlg.m_nMassPrecision != m_nMassPrecision) {
    m_nMassPrecision = dlg.m_nMassPrecision;
    MassListDecimals(m_nMassPrecision);
  }
  // Here 1 means that OK was pressed, not that something changed; Options returns the sheet's own
  // result instead.
  return 1;
}
