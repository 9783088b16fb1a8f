// CchroDisplay: the chromatogram cell of a grid.  A chromatogram report that
// owns eight chromatogram traces (slots), reads them from their raw files
// when it is drawn (lazily: only what is not valid), detects their peaks,
// and answers the display-cell interface for the display set and the host:
// pans, ranges, zooms, annotations, markers, amplified ranges, peak actions,
// slot operations and the exchange of its settings with the host's records.
// Its traces ask it, as their owner, for the smoothing and baseline
// settings of its settings block.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "charts/CchroReport.h"
#include "charts/ChroDisplayBlock.h"
#include "charts/CrawDisplay.h"
#include "data/CchroData.h"
#include "data/CchroDataOwner.h"
#include "platform/afx/CArray.h"
#include "platform/registry/CDoubleRangeValKey.h"
#include "platform/rawfile/VX_RngStruct.h"

class CChroAxisDlg;
class CChroColorDlg;
class CChroLabelDlg;
class CChroNormDlg;
class CChroStyleDlg;
class CChroTrace;
class CDataObj;
class CFilter;
class CInfoString;
class CRawFileManager;
class CRawfile;
class CRealTimeChro;
class CVirtualData;

class CchroDisplay : public CchroReport, public CrawDisplay, public CchroDataOwner {
  DECLARE_SERIAL(CchroDisplay)

public:
  static constexpr int kSlots = 8;

  // The display settings as the host exchanges them in one record.
  struct ChroDisplayOptions {
    int overlay = 0;
    double elevation = 30.0;
    double skew = 0.0;
    int backdrop = 1;
    COLORREF backdropColour = 0xFFFFFF;
    COLORREF plotColours[kSlots] = {};
    int labelRetentionTime = 1;
    int labelScanNumber = 0;
    int labelComponentName = 0;
    int labelBasePeak = 0;
    int labelArea = 0;
    int labelSignalToNoise = 0;
    int labelHeight = 0;
    int rotated = 0;
    int boxed = 0;
    int offsetLabels = 1;
    double offsetSize = 3.5;
    int labelFlags = 0;
    double labelThreshold = 0.0;
    double normalisationLow = 0.0;
    double normalisationHigh = 100.0;
    int autoRange = 0;  // 1: the intensity axis follows the data (normal mode 2)
    int normalisation = NormSelectedRange;  // a NormMode
    int style = PointToPoint;               // a Style
    CString xAxisName;
    CString yAxisName;  // of plot 0
    int xAxisNamed = CgraphReport::AlwaysNamed;
    int yAxisNamed = CgraphReport::AlwaysNamed;
    int xAxisOffset = 0;
    int yAxisOffset = 0;
    int splitTimeRange = 0;
    int divisions = 2;
    int retentionTimeDecimals = 2;
  };

  CchroDisplay();
  // The report, the first 176 bytes of the settings block and copies of the
  // eight traces (owned by the copy); a fresh display interface.
  CchroDisplay(const CchroDisplay& other);
  CchroDisplay& operator=(const CchroDisplay&) = delete;
  ~CchroDisplay() override;
  // The same on an existing display: block, traces, key and highlight.
  void CopyData(const CchroDisplay& other);

  // Schema 4; schemas 0 to 3 load.
  void Serialize(CArchive& ar) override;
  using CchroReport::Draw;
  // The missing-detector message, or the traces read, detected and drawn.
  void Draw(CDC* dc) override;
  // Reads what is not valid, detects, and rebuilds the report's traces;
  // 0 when there is nothing to draw.
  int ReadDataSetupDraw();

  // Traces.  Slots 0 .. 7; a slot is shown when it is enabled and plots
  // something (a trace type other than mass range, or at least one range).
  // Null outside 0 .. 7.
  CchroData* operator[](int i);
  // Slot i's detector stream; null for i outside 0 .. 7.
  CVirtualData* GetVirtualData(int i);
  // The raw file of the highlighted slot, or of shown trace `shown`.
  CRawfile* GetDataFile();
  CRawfile* GetDataFile(int shown);
  // Of shown trace `shown`: -1 and 1 when there is none.
  VirtualDeviceType DetectorType(int shown);
  int DetectorIndex(int shown);
  // 1 when at least two traces are shown and not all of one detector type.
  int MultipleDetectorTraces();
  CDataObj& GetTheDataObjToPlot(CDataObj& out, unsigned i);
  void SetDataFile(CRawfile* file);
  void SetDataFile(int i, CRawfile* file);
  // i -1: every slot.
  void ReleaseTheRawfile(int i);
  void SetTheDataObjToPlot(CDataObj& object, int i);
  void SwitchToANewRawfile(const CDataObj& object, int i);

  // Trace numbering: shown number n is the (n+1)-th shown slot.
  int MapShownTraceNumToChroTraceNum(int n, int& i);
  int ReMapChroTraceNumToShownTraceNum(int i, int& n);
  int GetShownTraceNumFromDataTraceNum(int i);
  int GetTotalShownTrace();
  int GetShownTrace();

  // The settings block.
  int FixScale(int on) { return m_Block.FixScale(on); }
  int FixScale() const { return m_Block.FixScale(); }
  void SetSmoothingUsage(int enabled, SmoothingTypes type) { m_Block.SetSmoothingUsage(enabled, type); }
  void SetNumSmoothingPoints(int points) { m_Block.SetNumSmoothingPoints(points); }
  void GetSmoothingParameters(int& enabled, SmoothingTypes& type, int& points) override;
  void GetBackgroundSubtractionParameters(int* enabled, int* order, int* belowCurve, double* tolerance,
                                          int* flattenEdges, int* overlay) override;
  _options& GetOptionsInfo() { return m_Block.GetOptionsInfo(); }
  void SetOptionsInfo(_options options) { m_Block.SetOptionsInfo(options); }
  const ChroDisplayBlock& GetBlock() const { return m_Block; }
  ChroDisplayBlock& GetBlock() { return m_Block; }

  // What the traces clean up when they remove peaks.
  CmarkerList& GetDetectedMarkers() override { return m_DetectedMarkers; }
  CmarkerList& GetPurityMarkers() override { return m_PurityMarkers; }
  CtextLabel& GetDetectedPeakLabels() override { return m_PeakLabels; }

  // The range sheet shows only the real-time controls while this is set.
  void RangesDlgHidesNonRTctls() { m_bRangesDlgHidesNonRTctls = 1; }
  int GetRangesDlgHidesNonRTctls() const { return m_bRangesDlgHidesNonRTctls; }

  // The highlighted (current) slot, -1 for none.
  int GetHighLight() const { return m_nHighLight; }
  // Enables highlighting; 0 when i already is the highlighted slot.
  int SetHighLight(int i);
  // Stores the flag and returns the previous one.
  int EnableHighlight(int on);
  // The nearest enabled slot below i, else above, becomes highlighted; 0
  // when there is none.
  int SetHighLightToAdjacentTrace(int i);

  // Slot operations; the plot settings (Y-axis name, name from detector,
  // percent Y) follow their traces.
  void DeleteTrace();
  void DeleteTrace(int i);
  int LocalSwapChroTrace(int i, int j);
  int SwapChroTrace(int a, int b);
  int InsertTrace();
  int AutoFilter() override;
  // i -1: the highlighted slot, which is enabled.  0 when the slot already
  // has that filter.
  int SetFilter(const CFilter& filter, int i);
  // Slot 0 for i above 7.
  void GetTraceMassRange(TraceRanges& out, unsigned i);
  void GetTraceMassRange2(TraceRanges& out, unsigned i);
  void SetTraceMassRange(TraceRanges& ranges, unsigned i);
  void SetTraceMassRange2(TraceRanges& ranges, unsigned i);
  static void FillMassArray(CArray<VX_Pair<double>>& out, const TraceRanges& ranges);
  int GetDetectionFlag(int i);
  void SetDetectionFlag(int i, int on);

  // Exchange with the host's records.
  void SetChroTraceParms(const CChroTrace& trace, int i, VirtualDeviceType device);
  void GetChroTraceParms(CChroTrace* trace, int i);
  void SetAllChroDispParms(const CRealTimeChro& record, VirtualDeviceType device);
  void GetAllChroDispParms(CRealTimeChro* record);
  void GetDisplayOptions(ChroDisplayOptions* options);
  void SetDisplayOptions(ChroDisplayOptions* options);

  // The display interface.
  int GetTraceDescription(int i, CInfoString& info) override;
  int IsAnnotation() override { return 1; }
  int IsExpandY(Axis) override { return 1; }
  int IsExpandX(Axis) override { return 1; }
  int IsPanDrag() override { return 1; }
  int IsPanScan() override { return 0; }
  int IsAmplify() override { return 1; }
  int IsSubtractReg() override { return 0; }
  int IsAutoFilter() override { return 1; }
  int IsOther() override { return 1; }
  int IsRange() override { return 1; }
  Ctrace::NormalMode GetNormMode() override;
  int IsPercent0To100() override;
  int PanHigher() override;
  int PanLower() override;
  int PanAbove() override { return 0; }
  int PanBelow() override { return 0; }
  int RangeFull() override;
  int RangeExpand() override;
  int RangeZoom() override;
  int ExpandVertical() override;
  int ContractVertical() override;
  int ResetVertical() override;
  int SetMassRange(double low, double high) override;
  int SetTimeRange(double start, double end) override;
  int SetScanRange(int first, int last) override;
  int SetIntensityRange(double low, double high) override;
  void GetMassRange(double* low, double* high) override;
  void GetTimeRange(double* start, double* end) override;
  void GetIntensityRange(double* low, double* high) override;
  void GetMassLimits(double* low, double* high) override;
  void GetTimeLimits(double* start, double* end) override;
  int OptionsRanges(int, CRawFileManager* files, int mode) override;
  int Options() override;
  int LabelOptions();
  void AnnotateAtMass(const Annotation&, double, double, double, double, int) override {}
  void AnnotateAtTime(const Annotation& annotation, double x1, double y1, double x2, double y2,
                      int trace) override;
  void DeleteAnnotsInRange(double from, double to, int trace) override;
  int MarkerTimeIntensity(const Marker& marker, double x1, double y1, double x2, double y2, int trace) override;
  int MarkerMassIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  int HitTestMarker(CDC* dc, CPoint point, CcursorRegion* region, CMarker* found,
                    CmarkerList::Edge* edge) override;
  int HitTestDetectedMarker(CDC* dc, CPoint point, CcursorRegion* region, CMarker* found, CmarkerList::Edge* edge,
                            int trace) override;
  void ClearAmplifiers() override;
  void ClearAnnotations() override;
  void AmplifyMassRange(double, double, double) override {}
  void AmplifyTimeRange(double start, double end, double factor) override;
  void ClearMassAmplifiers(double, double) override {}
  void ClearTimeAmplifiers(double start, double end) override;
  CursorInputType DisplayMainDataType() override { return CURSOR_TIME; }

  // Peak actions on slot i (0 .. 7); each returns non-zero when it did
  // something.
  int ActionsAutomaticPeakDetection(int i);
  int ActionsAutomaticPeakPurity(int i);
  int AutoDetectCorvidInitialValues(int i);
  int ActionsAddPeak(double startTime, double endTime, double startBase, double endBase, double startHeight,
                     double endHeight, int i, int replace);
  int ActionsAddManualNoiseRegion(double start, double end, int i, int flag);
  int DeletePeak(double start, double end, int i);
  int ActionsClearAll(int i);
  int ActionsDetectAllTraces();
  int ActionsPeakPurityAllTraces();
  int ActionsDeleteAllTraces();
  int AllDetected();
  int SomePeaksDetected();
  int AnyPeaksDetected(int i);
  int GetPeakDetectionAlgorithmThisTrace(int i);
  void SetPeakDetectionAlgorithmThisTrace(int i, ePeakDetectionAlgorithm algorithm);
  void SetPeakDetectionAlgorithmAllTraces(ePeakDetectionAlgorithm algorithm);
  // -1 when no slot is highlighted.
  int GetPeakDetectionAlgorithmForCurrentTrace();
  // The detection dialog of the algorithm for the highlighted slot.
  int ActionsPeakDetectionSettings(int, ePeakDetectionAlgorithm algorithm);
  int ActionsPeakPuritySettings();

protected:
  CString GenerateTitleString(const CRawChro* chro, int trace, int massPrecision) override;

private:
  // One plot's settings, which follow its trace when slots move.
  struct PlotSettings {
    CString yAxisName;
    int nameFromDetector = 1;
    int percentY = 1;
  };
  using SavedPlots = std::array<PlotSettings, kSlots>;  // indexed by slot

  CchroData& Slot(int i) { return *m_Traces[i]; }
  static bool ValidSlot(int i) { return i >= 0 && i < kSlots; }
  void AdoptTraces();
  // The time limits over every trace's stream, from 0.0; false when no
  // trace has times.
  bool TraceTimeLimits(double& start, double& end);
  void ClearRangeFollowsData();
  // The range ends that follow the data take the time limits.
  void FollowDataLimits();
  // Slot 0 as the file's default trace when no slot is enabled.
  void MakeDefaultTrace(const CDataObj& object);
  // Gives each selected slot (i -1: every slot) that is enabled its data;
  // a slot whose file has no such detector is deleted.
  void AttachToSlots(int i, const std::function<CVirtualData*(CchroData&)>& attach);

  // Plots counted down over the enabled slots: slot -> plot, -1 for none.
  std::array<int, kSlots> PlotsOfSlots(int skip = -1);
  PlotSettings ReadPlot(int plot);
  void WritePlot(int plot, const PlotSettings& settings);
  SavedPlots SavePlots();
  void PlotDeviceDefaults(int plot, VirtualDeviceType device);

  // Drawing.
  // The Y-axis name plot `plot` shows for slot `slot`: the detector's label
  // or the default name when it is named from the detector, else its own
  // name or the registry's label for the device.
  CString PlotYAxisName(int slot, int plot);
  void SetYAxisNames();
  int ReadAndAddTraces();
  int AppendAndAddTraces();
  CString DeviceWord(int i) const;
  CString FilePart(int i);

  // The option pages, filled from the display and read back on OK.
  void FillStylePage(CChroStyleDlg& page, CchroReport* preview);
  void ReadStylePage(const CChroStyleDlg& page);
  void FillColorPage(CChroColorDlg& page, CchroReport* preview);
  void ReadColorPage(const CChroColorDlg& page);
  void FillLabelPage(CChroLabelDlg& page, CchroReport* preview);
  void ReadLabelPage(const CChroLabelDlg& page);
  void FillAxisPage(CChroAxisDlg& page, CchroDisplay& preview);
  void ReadAxisPage(const CChroAxisDlg& page);
  void FillNormPage(CChroNormDlg& page, CchroReport* preview);
  void ReadNormPage(const CChroNormDlg& page);

  int RangeChanged(double low, double high);
  int ShownSlot(int i);
  // The peak-detection dialogs.
  template <class Dialog>
  int PeakDetectionDialog(ePeakDetectionAlgorithm algorithm);
  int TimedEventsDialog();

  std::array<std::unique_ptr<CchroData>, kSlots> m_Traces;  // owned
  CDoubleRangeValKey m_MassRangeKey;  // "Mass Range" of the mass-spectrometry defaults
  int m_bApplyPurityToAll = 0;
  int m_bRangesDlgHidesNonRTctls = 0;
  int m_nHighLight = 0;
  int m_bHighlightEnabled = 0;
  ChroDisplayBlock m_Block;
};
