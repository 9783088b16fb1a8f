// CspecReport: the graph page that draws one or many mass spectra (or the
// absorbance spectra of a PDA or UV detector) as spectrum traces.  It holds
// everything that decides how spectra look (labels, colours, drawing style,
// normalisation, fixed scale, 3-D overlay, composition labels, centroiding),
// the axis names per detector type, and the traces it builds from the scans a
// display hands it.  The base of the spectrum displays and previews.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/CcursorInput.h"
#include "engine/CgraphReport.h"
#include "engine/CspecTrace.h"
#include "module/LabelStrings.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"
#include "platform/rawfile/stTesPeakInfo.h"

class CIsotopeList;
class CRawScan;

class CspecReport : public CgraphReport, public CspecReportLabels {
  DECLARE_SERIAL(CspecReport)

public:
  // How spectra are drawn.
  enum Style : int {
    Automatic = 0,     // point to point for profile scans, sticks for centroids; shade from 20 traces
    PointToPoint = 1,  // a profile line
    Stick = 2,         // sticks in the centroid colours
    Shade = 3,         // bands coloured by intensity, many scans merged in one map
  };
  // What a spectrum is normalised to.
  enum NormMode : int {
    LargestInSubsection = 0,  // the largest peak of each split part
    LargestInRange = 1,       // the largest peak of the shown mass range
    LargestInScan = 2,        // the largest peak of the whole scan
  };

  static constexpr int kTraceColors = 8;     // per-trace colours exist for traces 0..7
  // The farthest peak labels move sideways, in characters (the label page's
  // largest offset); a stored larger one loads as this.
  static constexpr double kMaxLabelOffset = 15.0;
  static constexpr int kShadeFromTraces = 20;  // automatic style shades from this many traces
  static constexpr int kLabelChoices = 100;  // peak-label records kept for the label page

  // One record of the peak-label array: a centroid peak that may serve as
  // reference mass.  24 bytes.
  struct Output {
    double mass;
    double intensity;
    int32_t flag;       // 0
    int32_t alignment;  // 0
  };
  static_assert(sizeof(Output) == 24);

  // The settings, stored as one raw 256-byte block (little-endian, colours
  // 0x00BBGGRR).  Reserved bytes are written as zeros and ignored on load.
  struct SpecSettings {
    int32_t overlay = 0;  // 3-D overlay: 0 stack, 1 overlay
    int32_t reserved4 = 0;
    double elevation = 30.0;  // overlay elevation, degrees
    double skew = 0.0;        // overlay skew, degrees
    int32_t drawBackdrop = 1;
    COLORREF backColor = 0xFFFFFF;
    int32_t labelMass = 1;  // label peaks with their mass
    int32_t decimals = 1;   // mass label decimals (the constructor asks the registry)
    int32_t rotated = 0;    // vertical labels
    int32_t boxed = 0;
    int32_t offsetOn = 1;  // labels may move sideways
    int32_t reserved52 = 0;
    double offsetSize = 2.0;
    int32_t labelFlags = 0;  // label peaks with their flags
    int32_t reserved68 = 0;
    double threshold = 0.0;  // percent of the trace maximum below which peaks are not labelled
    int32_t style = Automatic;
    COLORREF profileColor = 0x000000;
    COLORREF shade0 = 0xFFFFFF;
    COLORREF shade100 = 0x004000;
    COLORREF centroidRegular = 0x000000;
    COLORREF centroidSaturated = 0x800000;
    int32_t normMode = LargestInRange;
    int32_t allTheSame = 0;  // several scans normalised all the same (0 individually)
    int32_t fixedScaleOn = 0;
    int32_t reserved116 = 0;
    double fixedScale = 1.0e6;  // absolute intensity
    int32_t scanStack = 1;      // 1 successive scans of one spectrum, 0 overlaid spectra
    int32_t combineRequested = 0;
    int32_t combinePossible = 1;  // the spectrum lies in a detected peak
    int32_t detectorOk = 1;
    double percentAdjustment = 0.6;  // x-range margin, percent of the mass span
    double rangeExtension = 1.0;     // x-range margin when all data lie at one mass
    COLORREF centroidReference = 0x6E3296;  // reference / lock mass
    COLORREF centroidException = 0x1E78D2;
    COLORREF traceCentroid[kTraceColors] = {};
    COLORREF traceProfile[kTraceColors] = {};
    uint8_t labelBaseline = 0;
    uint8_t labelCharge = 0;
    uint8_t labelNoise = 0;
    uint8_t labelResolution = 0;
    COLORREF shade20 = 0x00C0C0;
    COLORREF shade40 = 0xA400A4;
    COLORREF shade60 = 0x7F7F00;
    COLORREF shade80 = 0x00005C;
    uint8_t labelWidth = 0;  // label with the peak width (m/r)
    uint8_t reserved253[3] = {};
  };
  static_assert(sizeof(SpecSettings) == 256);
  static_assert(offsetof(SpecSettings, elevation) == 8 && offsetof(SpecSettings, offsetSize) == 56 &&
                offsetof(SpecSettings, threshold) == 72 && offsetof(SpecSettings, normMode) == 104 &&
                offsetof(SpecSettings, fixedScale) == 120 && offsetof(SpecSettings, percentAdjustment) == 144 &&
                offsetof(SpecSettings, traceCentroid) == 168 && offsetof(SpecSettings, traceProfile) == 200 &&
                offsetof(SpecSettings, labelBaseline) == 232 && offsetof(SpecSettings, shade20) == 236 &&
                offsetof(SpecSettings, labelWidth) == 252);

  CspecReport();
  // Copies the page and every setting; no scans, traces, peak-label array,
  // label regions or calculated mass text.
  CspecReport(const CspecReport& other);
  CspecReport& operator=(const CspecReport&) = delete;
  // Deletes the peak-label array and the traces, never the scans.
  ~CspecReport() override;

  // Schema 7; schemas 0 to 6 load.
  void Serialize(CArchive& ar) override;
  using CgraphReport::Draw;
  void Draw(CDC* dc) override;

  // Building the traces: one spectrum trace per scan.  count -1 keeps the
  // previous count; firstScan..lastScan label the scan axis; highlight is a
  // trace index or -1; peakInfo and colours (up to 16, a value with all
  // bits set ends them) belong to processed spectra; labelCounts,
  // labelPeaks and isotopeLists are per-trace arrays or null.  The traces
  // point into the scans: the caller keeps them unchanged until the next
  // call or the report's destruction.
  void SetScans(int count, int firstScan, int lastScan, const CRawScan* const* scans, int scanStack, int highlight,
                const CString* filterText, stTesPeakInfo* peakInfo, const COLORREF* colours, int labelOption,
                int* labelCounts, LabelPeak** labelPeaks, CIsotopeList** isotopeLists);
  // The centroid peaks of a trace's scan inside the shown mass range, most
  // intense first, at most *maxCount of them; becomes the report's array
  // (null and *maxCount 0 for no trace, a missing or a profile scan).
  Output* CreatePeakLabelArray(int trace, int* maxCount);
  // The stored array; *maxCount is lowered to its count.
  Output* GetPeakLabelArray(int trace, int* maxCount);
  // With traces: the base modes, then ConstructHeading into the page heading.
  void Heading();
  // 0 without traces, else whether the trace holds label-stream peaks.
  int IsLabelStreamData(int trace) const;

  // What derived displays supply.
  // Base: no heading (size 0 by 0).
  virtual void ConstructHeading(CtextBlock& heading, int first, int last, int count, const CRawScan* const* scans);
  // Base: an empty text.
  virtual CString ConstructRightAxisLabel(int trace, int count, const CRawScan* const* scans);
  // Base: 0.
  virtual int IsTraceSimulated(int trace);
  // Parses a filter text; a text that is not a filter gives the empty filter.
  virtual void StrToFilter(const CString& text, CFilter* filter);
  // The shown mass range; base 0.0 to 1000.0.
  virtual void GetMassRange(double* low, double* high);

  // Labels.
  void SetLabelling(int mass, int decimals, int extraMassInfo, int rotated, int boxed, int offsetOn,
                    double offsetSize, int flags, double threshold, bool baseline, bool charge, bool noise,
                    bool resolution, bool width);
  void SetShowFlags(int on) { m_Spec.labelFlags = on; }
  int GetShowFlags() const { return m_Spec.labelFlags; }
  void SetShowBaseline(bool on) { m_Spec.labelBaseline = on; }
  bool GetShowBaseline() const { return m_Spec.labelBaseline != 0; }
  void SetShowCharge(bool on) { m_Spec.labelCharge = on; }
  bool GetShowCharge() const { return m_Spec.labelCharge != 0; }
  void SetShowNoise(bool on) { m_Spec.labelNoise = on; }
  bool GetShowNoise() const { return m_Spec.labelNoise != 0; }
  void SetShowResolution(bool on) { m_Spec.labelResolution = on; }
  bool GetShowResolution() const { return m_Spec.labelResolution != 0; }
  void SetDecimalInReport(int decimals) { m_Spec.decimals = decimals; }
  int GetLabelDecimals() const { return m_Spec.decimals; }
  // The flag only when the pointer is given.
  void SetExtraLabelling(int mode, double value, int* flag);
  // Fills the given outputs; returns the extra-mass-information flag.
  int GetExtraLabelling(int* mode, double* value) const;
  void SetMassOffset(double offset) { m_dMassOffset = offset; }
  double GetMassOffset() const { return m_dMassOffset; }

  // Style and colours.
  void SetStyle(Style style) { m_Spec.style = style; }
  void Set3dStyles(int overlay, double elevation, double skew, int backdrop);
  void SetBackColor(COLORREF colour) { m_Spec.backColor = colour; }
  // Regular centroid, saturated, profile, shades 0 / 20 / 40 / 60 / 80 /
  // 100 %, reference / lock mass, exception.  Per-trace colours that still
  // equal the old regular or profile colour follow the new one.
  void SetColors(COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5, COLORREF c6, COLORREF c7,
                 COLORREF c8, COLORREF c9, COLORREF c10, COLORREF c11);
  // trace 0..7.
  void SetPerTraceColors(int trace, COLORREF centroid, COLORREF profile);
  void SetPerTraceColorToSingleColor(int trace);

  using CgraphReport::SetNormalization;
  // Scaling.  The page normalises to auto range when autoRange is set, else
  // to low..high percent.
  void SetNormalization(NormMode mode, int allTheSame, double low, double high, int autoRange);
  void FixScaleValue(double value, int on);
  double GetScaleValue() const { return m_Spec.fixedScale; }
  void SetPercentAdjustment(double percent) { m_Spec.percentAdjustment = percent; }
  double GetPercentAdjustment() const { return m_Spec.percentAdjustment; }
  void SetRangeExtention(double extension) { m_Spec.rangeExtension = extension; }
  double GetRangeExtention() const { return m_Spec.rangeExtension; }
  void SetDetectorOk(int ok) { m_Spec.detectorOk = ok; }

  // Elemental-composition labels.
  void SetElemCompLabelling(int on, int nBest, int theoMass, int rdbe, int massDev, int massDevStyle);
  void SetElemCompLabelling(int on, int nBest, int theoMass, int rdbe, int massDev);
  void SetElemCompLabellingStyle(int on, int theoMass, int rdbe, int massDev, int massDevStyle);
  void EnableElemCompLabelling(int on) { m_bElemCompLabelling = on; }
  int IsElemCompLabellingEnabled() const { return m_bElemCompLabelling; }
  void SetShowNBestFormulae(int n) { m_nBestFormulae = n; }
  int GetShowNBestFormulae() const { return m_nBestFormulae; }
  void SetShowTheoreticalMass(int on) { m_bShowTheoMass = on; }
  int GetShowTheoreticalMass() const { return m_bShowTheoMass; }
  void SetShowRDBEquivalents(int on) { m_bShowRDBE = on; }
  int GetShowRDBEquivalents() const { return m_bShowRDBE; }
  void SetShowMassDeviation(int on) { m_bShowMassDev = on; }
  int GetShowMassDeviation() const { return m_bShowMassDev; }
  void SetShowMassDeviationStyle(int style) { m_nMassDevStyle = style; }
  int GetShowMassDeviationStyle() const { return m_nMassDevStyle; }
  void SetDialogMassDeviationStyle(int style) { m_nDialogMassDevStyle = style; }
  int GetDialogMassDeviationStyle() const { return m_nDialogMassDevStyle; }

  // Centroiding of profile data for labels.
  void SetCalcLabelsFromCentroid(int on) { m_bCalcLabelsFromCentroid = on; }
  int GetCalcLabelsFromCentroid() const { return m_bCalcLabelsFromCentroid; }
  void SetCentroidAlgorithm(int algorithm) { m_nCentroidAlgorithm = algorithm; }
  int GetCentroidAlgorithm() const { return m_nCentroidAlgorithm; }
  void SetMergeWidth(double width) { m_dMergeWidth = width; }
  double GetMergeWidth() const { return m_dMergeWidth; }
  void SetResAtFractionalHeight(double resolution) { m_dResAtFractionalHeight = resolution; }
  double GetResAtFractionalHeight() const { return m_dResAtFractionalHeight; }
  void SetCentNoiseFilterEnabled(int on) { m_bCentNoiseFilter = on; }
  int GetCentNoiseFilterEnabled() const { return m_bCentNoiseFilter; }
  void SetCentFilterPoints(int points) { m_nCentFilterPoints = points; }
  int GetCentFilterPoints() const { return m_nCentFilterPoints; }
  void SetCentFilterRepeat(int repeats) { m_nCentFilterRepeat = repeats; }
  int GetCentFilterRepeat() const { return m_nCentFilterRepeat; }

  // The average molecular weight with its deviation, kept for the owner.
  void SetCalculatedMWNSD(CString text) { m_sCalculatedMWNSD = text; }
  void ClearCalculatedMWNSD() { m_sCalculatedMWNSD.Empty(); }
  const CString& GetCalculatedMWNSD() const { return m_sCalculatedMWNSD; }

  int GetNumScans() const { return m_nTraces; }
  const CRawScan* const* GetScans() const { return m_ppScans; }
  CcursorInput* GetPeakLabelRegions() { return &m_PeakLabelRegions; }
  const SpecSettings& GetSpecSettings() const { return m_Spec; }
  const CString& GetFilterText() const { return m_sFilterText; }
  const CFilter& GetFilter() const { return m_Filter; }
  // Trace i (null for an empty slot or a bad index).
  Cspec* GetTrace(int i) const;

  // Axis names by detector type (3 PDA and 4 UV use the absorbance names).
  CString SetXLabelString(VirtualDeviceType device);
  void SetLabelStrings(VirtualDeviceType device, int trace, int mode);
  // mode 0..1, trace 0..7.
  void SetDefYName(VirtualDeviceType device, CString name, int mode, int trace);
  // MS names for type 0, absorbance names for 3 and 4, empty otherwise.
  CString GetDefYName(VirtualDeviceType device, int mode, int trace) const;
  // The names, the scale and the label source the registry gives the device.
  void SetScaleAndLabelsBasedOnQuarrionConfig(VirtualDeviceType device, int trace);

protected:
  void ClearTraceList();
  // The normalisation mode onto the page, the split graph and the traces.
  void SetTraceBaseModes();
  void SetTracesFixScale();
  void ResetTracesFixScale();
  // A fixed absolute range becomes the same range in percent of the base.
  void ConvertGraphAbsScaling();

  SpecSettings m_Spec;
  int m_bExtraMassInfo = 0;
  int m_nExtraLabellingMode = 0;
  double m_dExtraLabellingValue = 0.0;
  double m_dMassOffset = 0.0;  // mass labels are shown relative to it
  CString m_sFilterText;
  CFilter m_Filter;  // every trace points to it
  CcursorInput m_PeakLabelRegions;
  int m_bElemCompLabelling = 0;
  int m_nBestFormulae = 1;
  int m_bShowTheoMass = 0;
  int m_bShowRDBE = 0;
  int m_bShowMassDev = 0;
  int m_nMassDevStyle = 1;
  int m_nDialogMassDevStyle = 1;
  int m_bCalcLabelsFromCentroid = 0;
  int m_nCentroidAlgorithm = 2;
  double m_dMergeWidth = 5.0;
  double m_dResAtFractionalHeight = 50.0;
  int m_bCentNoiseFilter = 0;
  int m_nCentFilterPoints = 5;
  int m_nCentFilterRepeat = 1;
  int m_nFirstScan = 0;
  int m_nLastScan = 0;
  int m_nTraces = 0;
  std::vector<std::unique_ptr<Cspec>> m_Traces;  // one per scan; null for a null scan
  std::vector<Ctrace*> m_GraphTraces;            // the same, as the graph takes them
  const CRawScan* const* m_ppScans = nullptr;    // not owned: the caller's
  std::vector<Output> m_PeakLabelArray;
  CString m_sCalculatedMWNSD;

private:
  void FillDefYNames();
  void BuildTrace(int i, const CRawScan& scan, int highlight, stTesPeakInfo* peakInfo, const COLORREF* colours,
                  int labelOption, int* labelCounts, LabelPeak** labelPeaks, CIsotopeList** isotopeLists,
                  double* spanLow, double* spanHigh);
  void FollowDataRange(double spanLow, double spanHigh);
  void LayOutSegments(double spanLow, double spanHigh);
  // Draw steps.
  Style EffectiveStyle() const;
  double LabelSpace(double annotationRoom) const;
  double EstimatedLabelSpace(double h0) const;
  void SetRightTitles(Style style, Caxis* scanAxis);
  void StyleTraces(Style style);
  // The stored steps after the settings block.
  void LoadCompositionAndCentroiding(CArchive& ar, UINT schema);
};
