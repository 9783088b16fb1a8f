// CmassListDisplay: the grid-cell display that lists the peaks of one
// spectrum as a fixed-pitch text table.  It reads a scan range of one raw-file
// stream (or takes one scan the host hands over in simulated mode), averages
// it, subtracts up to two background regions, smooths and refines the
// result, hands it to its report part and builds the heading block above
// the table.  Data are read lazily: changes only clear the data-valid flag
// and the next Draw reads again.
#pragma once

#include "charts/CrawDisplay.h"
#include "data/CDataObj.h"
#include "data/CspecList.h"
#include "data/CspecListAverager.h"
#include "lists/CmassListReport.h"
#include "platform/registry/CDoubleRangeValKey.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/RunHeader.h"

class CMassListCompositionDlg;
class CMassListNormDlg;
class CMassListStyleDlg;
class CRawFileManager;
class CRawScan;
class CTR_FilterStruct;
class CVirtualData;

class CmassListDisplay : public CmassListReport, public CrawDisplay {
  DECLARE_SERIAL(CmassListDisplay)

public:
  using CmassListReport::Draw;

  CmassListDisplay();
  // Copies the report part, the data object, the filter, every scalar
  // setting, the registry value, the range flags and the simulated scan;
  // no displayed or background scan, empty lists and averagers, data not
  // valid.
  CmassListDisplay(const CmassListDisplay& source);
  CmassListDisplay& operator=(const CmassListDisplay&) = delete;
  ~CmassListDisplay() override;

  // Data attachment.
  CVirtualData* SetTheDataObj(CDataObj& object);
  // Keeps the detector and controller and takes only the object's file.
  CVirtualData* SwitchToANewRawfile(const CDataObj& object);
  // Detaches the raw file and returns it; the caller disposes of it.
  CRawfile* ReleaseTheRawfile();
  void GetTheDataObj(CDataObj& object) const { object = m_DataObj; }
  CRawfile* Rawfile() const { return m_DataObj.Rawfile(); }
  VirtualDeviceType DetectorType() const { return m_DataObj.DetectorType(); }
  void DetectorType(VirtualDeviceType type) { m_DataObj.DetectorType(type); }
  int DetectorIndex() const { return m_DataObj.DetectorIndex(); }
  void DetectorIndex(int controller) { m_DataObj.DetectorIndex(controller); }
  int DetectorTypeIs(VirtualDeviceType type) const { return m_DataObj.DetectorTypeIs(type); }
  // Replaces the simulated scan by a copy of `scan` (null: none); simulated
  // mode itself is the report's SimulatedScan switch.
  void SetSimulatedScan(const CRawScan* scan);
  // Takes ownership of the list (the previous one is deleted).  With
  // takeCount the number of formulae comes from the list, otherwise it is
  // given to it; null also switches composition labelling off.
  void SetIsotopeListClass(CIsotopeList* list, int, int takeCount);
  CIsotopeList* GetIsotopeListClass(int) const { return m_pIsotopeList; }

  // Scan filters.
  void StrToFilter(const CString& text, CFilter* filter) const;
  void ReadFilter(const CTR_FilterStruct& filter, CString* text) const;
  void FillFilter(const CString& text, CTR_FilterStruct* filter) const;
  // 1 when the filter changed (null: the empty filter); data valid is kept.
  int SetFilter(const CFilter* filter);
  const CFilter& GetFilter() const { return m_Filter; }

  // Reads and processes the data and describes it to `target` (this
  // display, or a preview copy of its report).
  void Update(CmassListReport& target);
  // Fills the heading block from what SetScans stored.
  void Heading();
  // The start time of a scan: 1.0 without a raw file; outside the run the
  // run's start (isStart) or end time.
  double TimeOfScan(int scan, int isStart);
  void Covered() { m_Table.RemoveScrollbar(); }

  // CmassListReport: asks for a new reading (valid 0) or marks it done.
  void SetDataValid(int valid) override { m_bDataValid = valid; }
  int DataValid() const { return m_bDataValid; }
  // Deletes the displayed and background scans; data not valid.
  void DeletePeaks();

  // The display interface.
  void Draw(CDC* dc) override;
  int IsExpandY(Axis) override { return 1; }
  int IsExpandX(Axis) override { return 1; }
  int IsPanScan() override { return 1; }
  int IsSubtractReg() override { return 1; }
  int IsOther() override { return 1; }
  int IsRange() override { return 1; }
  int IsPercent0To100() override;
  int PanHigher() override;
  int PanLower() override;
  int PanAbove() override;
  int PanBelow() override;
  int RangeFull() override;
  int RangeExpand() override;
  int RangeZoom() override;
  int ExpandVertical() override;
  int ContractVertical() override;
  int ResetVertical() override;
  int SetMassRange(double low, double high) override;
  int SetTimeRange(double start, double end) override;
  int SetScanRange(int first, int last) override;
  int SetIntensityRange(double, double) override { return 0; }
  void GetMassRange(double* low, double* high) override;
  void GetTimeRange(double* start, double* end) override;
  void GetIntensityRange(double*, double*) override {}
  void GetMassLimits(double* low, double* high) override;
  void GetTimeLimits(double* start, double* end) override;
  int VScroll(UINT code, UINT position, CScrollBar* bar, int* out) override;
  int OptionsRanges(int useFileLimits, CRawFileManager* manager, int) override;
  int Options() override;
  void AnnotateAtMass(const Annotation&, double, double, double, double, int) override {}
  void AnnotateAtTime(const Annotation&, double, double, double, double, int) override {}
  void DeleteAnnotsInRange(double, double, int) override {}
  int MarkerTimeIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  int MarkerMassIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  void ClearAmplifiers() override {}
  void ClearAnnotations() override {}
  int SubtractReg(int region, double start, double end) override;
  int ClearSubtract(int region) override;
  int GetSubtractSettings(SubtractSettings* settings) override;
  void AmplifyMassRange(double, double, double) override {}
  void AmplifyTimeRange(double, double, double) override {}
  void ClearMassAmplifiers(double, double) override {}
  void ClearTimeAmplifiers(double, double) override {}
  CursorInputType DisplayMainDataType() override { return CURSOR_MASS; }

  // The run's whole time range; 0 without a raw file or when shown already.
  int RangeTimeFull();

  // Background regions (1 or 2).
  void SetBkgRgn1TimeRange(double start, double end);
  void SetBkgRgn2TimeRange(double start, double end);
  void EnableBkgSubRegion(int region, int on);

  // Processing settings.
  void SetSmoothingUsage(int on, SmoothingTypes type);
  void SetNumSmoothingPoints(int points);
  void SetRefineUsage(int on, int noise, double window);
  int GetSmoothingEnabled() const { return m_bSmoothing; }
  SmoothingTypes GetSmoothingType() const { return m_SmoothingType; }
  int GetSmoothingPoints() const { return m_nSmoothingPoints; }
  int GetRefine() const { return m_bRefine; }
  int GetRefNoise() const { return m_nRefineNoise; }
  double GetRefWin() const { return m_dRefineWindow; }
  int MassPrecision() const { return m_nMassPrecision; }
  void MassPrecision(int precision) { m_nMassPrecision = precision; }
  int MassListDecimals() const { return m_Settings.decimals; }
  void MassListDecimals(int decimals) { m_Settings.decimals = decimals; }
  int UseUserDefined() const { return m_bUseUserResolution; }
  void UseUserDefined(int use) { m_bUseUserResolution = use; }
  ToleranceUnit MassUnit() const { return m_ToleranceUnit; }
  void MassUnit(ToleranceUnit unit) { m_ToleranceUnit = unit; }
  double MassTolerance() const { return m_dMassTolerance; }
  void MassTolerance(double tolerance) { m_dMassTolerance = tolerance; }
  int IncludeReference() const { return m_bIncludeReference; }
  void IncludeReference(int include) { m_bIncludeReference = include; }

  // Report settings, the settings block (160 bytes), the filter text, the
  // range flags and the data object; schema 5, versionable.
  void Serialize(CArchive& ar) override;

  // The option pages: filled from the display with the preview copy they
  // list, and read back.  Composition labelling stays off for a profile
  // scan without centroid labels or a label stream.
  void FillStyleDialog(CMassListStyleDlg& page, CmassListReport* preview);
  void ReadStyleDialog(const CMassListStyleDlg& page);
  void FillNormDialog(CMassListNormDlg& page, CmassListReport* preview) const;
  void ReadNormDialog(const CMassListNormDlg& page);
  void FillCompDialog(CMassListCompositionDlg& page, CmassListReport* preview);
  void ReadCompDialog(const CMassListCompositionDlg& page);

private:
  // The settings block as stored.
  struct StoredSettings;

  // The run header of the display's stream (selected first); null without
  // a raw file.
  const runheader* Header() const;
  // Update in simulated mode and from the raw file.
  void UpdateSimulated(CmassListReport& target);
  void UpdateFromFile(CmassListReport& target);
  // Moves a single requested scan that no scan passed to the nearest
  // passing scan; returns the list's new change result.
  int MoveToNearestScan(int mode);
  // The averaged background of the regions that are on (a new scan owned
  // by the caller), or null; count receives the number of scans.
  CRawScan* GetAvgBkgScan(const CRawScan* reference, int& count, int useUser, double tolerance,
                          ToleranceUnit unit);
  // Clips the scan range and the background regions to the file (a region
  // whose width changes is switched off) and sets the column labels.
  void ClipToNewFile();
  // The report's label-stream fact from the displayed scan (0 without one).
  void NoteLabelStream();
  // The displayed scan is profile data that neither centroid labels nor a
  // label stream give peaks for compositions.
  bool ProfileWithoutLabels() const;
  // Rebuilds the rows when the data are valid.
  void Rebuild();
  // Heading parts.
  CString HeadingFilterText() const;
  bool ShowsMassLine(const CString& filterText) const;
  void AddSimulationLines();
  void AddScanLine();
  void AddBackgroundLine(int line);
  void AddFilterLine(int line);
  void AddCompositionBlock();
  void AddMassLine(int line, const CString& filterText);
  // PanAbove and PanBelow: step is +1 or -1.
  int PanScans(int step);
  // The scans at the two times; 1..1 without a raw file.
  void ScansOfTimes(double start, double end, int& first, int& last);
  void SetRegionTimes(int region, double start, double end);

protected:
  int m_bDataValid = 0;
  CDoubleRangeValKey m_MassRangeKey;  // "Mass Range" of the mass-spectrometry defaults
  CDataObj m_DataObj;
  int m_nReqFirstScan = 1;  // the requested scan range
  int m_nReqLastScan = 1;
  int m_bRegionOn[2] = {0, 0};
  int m_nRegionFirst[2] = {1, 1};
  int m_nRegionLast[2] = {1, 1};
  int m_bSmoothing = 0;
  SmoothingTypes m_SmoothingType = SMOOTHING_GAUSSIAN;
  int m_nSmoothingPoints = 7;
  int m_bRefine = 0;
  int m_nRefineNoise = 3;
  double m_dRefineWindow = 6.0;
  int m_bUseUserResolution = 0;
  double m_dMassTolerance = 500.0;
  ToleranceUnit m_ToleranceUnit = TOLERANCE_MMU;
  int m_bIncludeReference = 0;
  int m_nMassPrecision = 1;
  CString m_sFilterText;  // typed by the user; empty: no filter
  CFilter m_Filter;       // parsed from m_sFilterText
  CspecList m_ScanList;
  CspecList m_BkgList[2];
  CspecListAverager m_Averager;
  CspecListAverager m_BkgAverager;
  int m_bMassRangeFlags[2] = {1, 1};  // from the ranges dialog
  int m_bTimeRangeFlags[2] = {0, 0};
  CRawScan* m_pSimulatedScan = nullptr;  // owned
  CRawScan* m_pDisplayedScan = nullptr;  // owned; handed to the report
  CRawScan* m_pBkgScan = nullptr;        // owned
};
