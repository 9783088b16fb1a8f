// CspecDisplay: the common base of the spectrum display cells.  A spectrum
// report with the display interface, it adds the processing settings applied
// when spectra are read (averaging, smoothing, refine, enhancement, the
// merge tolerance, reference peaks), the processed-spectrum store through
// which host objects process spectra, and the view operations that do not
// depend on where the spectra come from.  It reads nothing and draws
// nothing: derived displays supply UpdateData and the drawing.
#pragma once

#include <memory>

#include "charts/CrawDisplay.h"
#include "charts/CspecReport.h"
#include "data/CspecProcessed.h"
#include "data/SmoothingTypes.h"
#include "platform/registry/CDoubleRangeValKey.h"

class CProcMethod;
class CRawScan;
class CRealTimeSpec;
class CSpecAxisDlg;
class CSpecColorDlg;
class CSpecLabelDlg;
class CSpecNormDlg;
class CSpecSimLabelDlg;
class CSpecStyleDlg;
class CResizableSheet;
class CRsltFile;
class CVirtualData;

class CspecDisplay : public CspecReport, public CrawDisplay {
  DECLARE_SERIAL(CspecDisplay)

public:
  static constexpr int kLabelMasses = 100;

  // The look of a spectrum display, exchanged with the host.
  struct SpecDisplayOptions {
    int overlay;
    double elevation;
    double skew;
    int drawBackdrop;
    COLORREF backdropColor;
    int labelMass;
    int labelDecimals;
    int rotated;
    int boxed;
    int offsetLabels;
    double offsetSize;
    int labelFlags;
    double threshold;
    int style;
    COLORREF profileColor;
    COLORREF shade0;
    COLORREF shade100;
    COLORREF centroidRegular;
    COLORREF centroidSaturated;
    COLORREF centroidReference;
    COLORREF centroidException;
    double intensityLow;
    double intensityHigh;
    int autoRange;
    int normaliseTo;
    int allScansSame;
    CString xName;
    CString yName;
    CString zName;
    int xNamed;
    int yNamed;
    int zNamed;
    int xOffsetOn;
    int yOffsetOn;
    int splitRange;
    int sections;
    int labelBaseline;
    int labelCharge;
    int labelNoise;
    int labelResolution;
  };

  // Processing defaults; mass precision and tolerance from the registry.
  CspecDisplay();
  // Copies the report and the settings; the calculated mass text and the
  // one-shot requests start empty, the label-mass list is not taken.
  CspecDisplay(const CspecDisplay& other);
  CspecDisplay& operator=(const CspecDisplay&) = delete;
  ~CspecDisplay() override;

  // Schema 4; schemas 0 to 3 load and leave later fields unchanged.  An
  // object of a derived class must bring a stored form of its own: reached
  // for one, this raises an archive error (badClass) instead of writing or
  // reading a record the derived class's schema does not describe.
  void Serialize(CArchive& ar) override;
  // The spectrum display part alone, as Serialize writes and reads it; what
  // a derived class's stored form (or the display set) calls for this part.
  void SerializeSpecDisplayPart(CArchive& ar);

  // Drawing: nothing at this level.
  void Draw(CDC* dc) override;
  using CspecReport::Draw;

  // The spectrum display's own operations.
  virtual int GetHighLight();
  virtual int GetCalculatedMassAndStdDeviation(double mass, double deviation);
  using CrawDisplay::GetCalculatedMassAndStdDeviation;
  virtual int SetHighLight(int trace);
  virtual int GetShownTrace();
  virtual int GetTotalShownTrace();
  virtual CVirtualData* GetVirtualData(int trace);
  // The peak records of the store's current slot (or of its MSn object).
  virtual stTesPeakInfo* GetTesPeakInfo(int& count);
  virtual int IsTraceProfile(int trace);
  virtual int GetNumESILabels(int trace);
  virtual int SetFilter(const CFilter* filter);
  // An empty filter that stays valid after the call.
  virtual const CFilter& GetFilter();
  virtual VirtualDeviceType DetectorType();
  virtual int SetProcessingFunctionClassPointer(CExternalProcessingBase* object);
  virtual int SetProcessingFunctionClassPointer(CExternalProcessingBase* object, int slot);
  // Fills at most `count` scans with the spectra to show, hands them to
  // `report` and returns non-zero when anything is shown; 0 here.
  virtual int UpdateData(CRawScan** scans, int count, int single, CspecReport& report);

  // The shown mass range.
  void GetMassRange(double* low, double* high) override;

  // Display-interface operations.
  int GetTraceDescription(int trace, CInfoString& info) override;
  int IsAnnotation() override { return 1; }
  int IsExpandY(Axis) override { return 1; }
  int IsExpandX(Axis) override { return 1; }
  int IsPanDrag() override { return 1; }
  int IsPanScan() override { return 1; }
  int IsAmplify() override { return 1; }
  int IsSubtractReg() override { return 1; }
  int IsAutoFilter() override { return 0; }
  int IsOther() override { return 1; }
  int IsRange() override { return 1; }
  Ctrace::NormalMode GetNormMode() override;
  int IsPercent0To100() override;
  int PanHigher() override { return 0; }
  int PanLower() override { return 0; }
  int PanAbove() override { return 0; }
  int PanBelow() override { return 0; }
  int RangeFull() override;
  int RangeExpand() override { return 0; }
  int RangeZoom() override;
  int ExpandVertical() override;
  int ContractVertical() override;
  int ResetVertical() override;
  int SetMassRange(double, double) override { return 0; }
  int SetTimeRange(double, double) override { return 0; }
  int SetScanRange(int, int) override { return 0; }
  int SetIntensityRange(double low, double high) override;
  void GetTimeRange(double* start, double* end) override;
  void GetIntensityRange(double* low, double* high) override;
  void GetMassLimits(double* low, double* high) override;
  void GetTimeLimits(double* start, double* end) override;
  int OptionsRanges(int, CRawFileManager*, int) override { return 0; }
  int Options() override;
  void AnnotateAtMass(const Annotation& annotation, double x1, double y1, double x2, double y2, int trace) override;
  void AnnotateAtTime(const Annotation&, double, double, double, double, int) override {}
  // Every trace's annotations and markers in the range, whatever trace.
  void DeleteAnnotsInRange(double from, double to, int trace) override;
  int MarkerTimeIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  int MarkerMassIntensity(const Marker& marker, double x1, double y1, double x2, double y2, int trace) override;
  void ClearAmplifiers() override;
  void ClearAnnotations() override;
  int AutoFilter() override { return 0; }
  int SubtractReg(int, double, double) override { return 0; }
  int ClearSubtract(int) override { return 0; }
  int GetSubtractSettings(SubtractSettings*) override { return 0; }
  void AmplifyMassRange(double low, double high, double factor) override;
  void AmplifyTimeRange(double, double, double) override {}
  void ClearMassAmplifiers(double low, double high) override;
  void ClearTimeAmplifiers(double, double) override {}
  CursorInputType DisplayMainDataType() override { return CURSOR_MASS; }
  // The most intense point of the first shown spectrum in low..high.
  int GetHighestPeakInRange(double low, double high, double& mass) override;
  stTesPeakInfo* GetProcessedPeakLabelData(int&) override { return nullptr; }
  int GetCalculatedMassAndStdDeviation(double&, double&) override { return 0; }

  // Processing through the store.
  CExternalProcessingBase* GetProcessingFunctionClassPointer(int slot) const;
  int SetMSnFunctionClassPointer(CExternalProcessingBase* object);
  CExternalProcessingBase* GetMSnFunctionClassPointer() const;
  void SetUseMSnDataFlag(int use);
  int UseMSnData() const;
  CString* GetMSnDescriptiveString(int index) const;
  void SetMSnDescriptiveString(CString* text);
  bool GetMSnLabelingMode() const;
  CString* GetMSnProcessingFilter() const;
  void SetMSnProcessingFilter(CString* filter);
  CRawScan* UseMSnProcessingFilter(CRawfile* file, CString* filter, int& scan, int& first, int& last,
                                   double& start, double& end);
  int SetDataArray(CRawScan* scan);
  int SetDataArray(CRawScan* scan, int slot);
  void SetProcessingScanAndTime(int scan, int first, int last, double start, double end);
  _vx_data_peak* GetProcessedData(int slot) const;
  int GetProcessedNumDataPoints(int slot) const;
  COLORREF* GetTesColorInfo() const;
  // keepAll: the report shows every composition of the list; else the list
  // keeps the report's number of best ones.  No list: no composition labels.
  void SetIsotopeListClass(CIsotopeList* list, int slot, int keepAll);
  CIsotopeList* GetIsotopeListClass(int slot) const;
  void SetElemCompositionInfo(stElemCompInfo* info, int slot);
  stElemCompInfo* GetElemCompInfo(int slot) const;
  int BindSimFormulaeToIsotopeList(int slot);
  CStringArray* GetSimFormulae(int slot) const;
  void SetSimInfo(SimulationParams* params, int slot);
  SimulationParams* GetSimInfo(int slot) const;
  CString GetParsedSimFormula(int slot) const;
  CspecProcessed& GetProcessedStore() { return m_Processed; }

  void ShowTopElemCompFormulae(int on);
  int ShowTopElemCompFormulae() const;
  void SetCalculatedMWNSDInSpecReport();
  CString GetCalculatedMWNSDInSpecReport() const { return m_sCalculatedMWNSD_Display; }
  void ReSetMWNSD() { m_sCalculatedMWNSD_Display.Empty(); }
  // One text label per host peak record (decimals below 0: the report's).
  void LabelMassPeakWithCharge(stTesPeakInfo* records, int count, int decimals);
  using CrawDisplay::LabelMassPeakWithCharge;
  void ClearDetectedAnnotations() { m_PeakLabels.Clear(); }

  // Settings.
  void SetAveragingUsage(int on) { m_bAverage = on; }
  int GetAverage() const { return m_bAverage; }
  void SetSmoothingUsage(int on, SmoothingTypes type) {
    m_bSmoothing = on;
    m_SmoothingType = type;
  }
  int GetSmoothingEnabled() const { return m_bSmoothing; }
  SmoothingTypes GetSmoothingType() const { return m_SmoothingType; }
  void SetNumSmoothingPoints(int points) { m_nSmoothingPoints = points; }
  int GetSmoothingPoints() const { return m_nSmoothingPoints; }
  void SetRefineUsage(int on, int noise, double window) {
    m_bRefine = on;
    m_nRefineNoise = noise;
    m_dRefineWindow = window;
  }
  int GetRefine() const { return m_bRefine; }
  int GetRefNoise() const { return m_nRefineNoise; }
  double GetRefWin() const { return m_dRefineWindow; }
  // Also asks the report to combine when the method enhances by combining.
  void SetSpecEnhance(int on, CRsltFile* results, CProcMethod* method);
  void MassUnit(ToleranceUnit unit) { m_MassUnit = unit; }
  ToleranceUnit MassUnit() const { return m_MassUnit; }
  void MassTolerance(double tolerance) { m_dMassTolerance = tolerance; }
  double MassTolerance() const { return m_dMassTolerance; }
  void UseUserDefined(int use) { m_bUseUserDefined = use; }
  int UseUserDefined() const { return m_bUseUserDefined; }
  void MassPrecision(int precision) { m_nMassPrecision = precision; }
  int MassPrecision() const { return m_nMassPrecision; }
  void IncludeReference(int include) { m_bIncludeReference = include; }
  int IncludeReference() const { return m_bIncludeReference; }
  void SetInfoSheet(CResizableSheet* sheet) { m_pInfoSheet = sheet; }
  CResizableSheet* GetInfoSheet() const { return m_pInfoSheet; }
  void OptionsDlgShowExtraLabelling() { m_bShowExtraLabelling = 1; }
  int IsShowExtraLabellingRequested() const { return m_bShowExtraLabelling; }
  void RangesDlgHidesNonRTctls() { m_bRangesDlgHidesNonRT = 1; }
  int GetRangesDlgHidesNonRTctls() const { return m_bRangesDlgHidesNonRT; }
  const CDoubleRangeValKey& GetMassRangeKey() const { return *m_pMassRangeKey; }
  int GetLabelMassCount() const { return m_nLabelMasses; }
  const double* GetLabelMasses() const { return m_dLabelMasses; }

  // The look as one record.  A zero auto-range field leaves the
  // normalisation mode as it is.
  void SetDisplayOptions(const SpecDisplayOptions* options);
  void GetDisplayOptions(SpecDisplayOptions* options);
  // The same kinds of settings with the raw-file library's real-time
  // spectrum record; the get also empties the record's scan filter.
  void SetAllSpecDispParms(const CRealTimeSpec& record);
  void GetAllSpecDispParms(CRealTimeSpec* record);

  // The option pages: each Fill copies the display's settings and the
  // preview into a page, each Read takes a page's values after OK.
  void FillStyleDialog(CSpecStyleDlg& page, CspecReport* preview);
  void ReadStyleDialog(const CSpecStyleDlg& page);
  void FillColorDialog(CSpecColorDlg& page, CspecReport* preview);
  void ReadColorDialog(const CSpecColorDlg& page);
  void FillLabelDialog(CSpecLabelDlg& page, CspecReport* preview);
  void ReadLabelDialog(const CSpecLabelDlg& page);
  void FillAxisDialog(CSpecAxisDlg& page, CspecReport* preview);
  void ReadAxisDialog(const CSpecAxisDlg& page);
  void FillNormDialog(CSpecNormDlg& page, CspecReport* preview);
  void ReadNormDlg(const CSpecNormDlg& page);
  void FillSimLabelDialog(CSpecSimLabelDlg& page, CspecReport* preview);
  void ReadSimLabelDialog(const CSpecSimLabelDlg& page);

protected:
  // Whether a scan UpdateData put at `position` belongs to the store (the
  // caller must not delete it).
  virtual bool StoreOwnsScan(int position);
  // Drops the report's traces and its pointer to the scan array once the
  // spectra read for a draw or a query are released.
  void ForgetScans();

  std::unique_ptr<CDoubleRangeValKey> m_pMassRangeKey;
  CResizableSheet* m_pInfoSheet = nullptr;  // the host's
  int m_bAverage = 1;
  int m_bSmoothing = 0;
  SmoothingTypes m_SmoothingType = SMOOTHING_BOXCAR;
  int m_nSmoothingPoints = 7;
  ToleranceUnit m_MassUnit = TOLERANCE_MMU;
  double m_dMassTolerance = 500.0;
  int m_bUseUserDefined = 0;
  int m_nMassPrecision = 1;
  int m_bRefine = 0;
  int m_nRefineNoise = 3;
  double m_dRefineWindow = 6.0;
  int m_bEnhance = 0;
  CRsltFile* m_pResultFile = nullptr;     // the host's
  CProcMethod* m_pProcMethod = nullptr;   // the host's
  int m_bShowExtraLabelling = 0;
  int m_bRangesDlgHidesNonRT = 0;
  CspecProcessed m_Processed;
  CString m_sCalculatedMWNSD_Display;
  int m_bIncludeReference = 0;
  int m_nLabelMasses = 0;
  double m_dLabelMasses[kLabelMasses] = {};

private:
  struct InfoSheetPages;
  // Options with a host sheet: five pages added to it, nothing read back.
  int OptionsInInfoSheet();
  // Reads the spectra of the preview into its eight slots; owned[k] tells
  // whether slot k's scan is the caller's to release (not the store's).
  void ReadPreviewSpectra(CspecReport& preview, CRawScan** scans, bool* owned);
  void GatherLabelMasses();

  void ReadRegistryDefaults();
  void BindMassRangeKey();
  CFilter m_EmptyFilter;
  // The pages and preview last added to the host's sheet: kept until they
  // are replaced or the display goes.
  std::shared_ptr<InfoSheetPages> m_pInfoSheetPages;
};
