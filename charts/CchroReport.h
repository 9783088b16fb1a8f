// CchroReport: the graph page that draws up to eight chromatograms in one
// cell.  It turns each chromatogram handed to it into a chromatogram trace
// with a title, binds its label, colour, style and normalisation settings
// to the traces before every drawing, builds the markers and peak labels of
// detected peaks and of peak-purity results, fills the heading line and lets
// the graph page draw.  It reads no data: the chromatogram display, its only
// subclass, reads the traces and rebuilds the trace list on every redraw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/SmoothingTypes.h"
#include "data/TraceRanges.h"
#include "engine/Cchro.h"
#include "engine/CgraphReport.h"
#include "engine/Csymbol.h"
#include "module/LabelStrings.h"
#include "platform/afx/CArray.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/RawTypes.h"

class CGenericPeakData;
class CPeak;
class CRawChro;
class CpeaksTrace;

class CchroReport : public CgraphReport, public CchroReportLabels {
  DECLARE_SERIAL(CchroReport)

public:
  // The mass or wavelength ranges of one trace: a count and 50 pairs.
  using TraceRanges = ::TraceRanges;

  // How a chromatogram is drawn.
  enum Style : int {
    PointToPoint = 0,  // lines from scan to scan
    Stick = 1,         // a vertical line at each scan
  };
  // What each plot is normalised to.
  enum NormMode : int {
    NormSubsection = 0,     // the largest peak of its section (split time axes section by section)
    NormSelectedRange = 1,  // the largest peak of the selected time range
    NormAllTimes = 2,       // the largest peak of all times
  };
  // The two peak lists of a detected-peak container, by their label prefixes.
  enum PEAKTYPE : int {
    AutomaticPeak = 0,  // "AA: " and "AH: " (list 2, found by detection)
    ManualPeak = 1,     // "MA: " and "MH: " (list 1, integrated by hand)
  };
  static constexpr int kPlots = 8;
  // The farthest peak labels move sideways, in characters (the label page's
  // largest offset); a stored larger one loads as this.
  static constexpr double kMaxLabelOffset = 9.0;

  // The stored settings: 144 bytes, little-endian, padded with zeros to 256
  // in the archive.
  struct ChroSettings {
    int32_t overlay = 0;  // 0 plots stacked (2-D), 1 overlaid (3-D)
    int32_t reserved4 = 0;
    double elevation = 30.0;  // degrees
    double skew = 0.0;        // degrees
    int32_t backdrop = 1;     // draw the 3-D backdrop
    COLORREF backdropColour = 0xFFFFFF;
    COLORREF plotColours[kPlots] = {0x000000, 0x000080, 0x008000, 0x800000,
                                    0x008080, 0x800080, 0x808000, 0x808080};
    int32_t labelRetentionTime = 1;
    int32_t retentionTimeDecimals = 2;
    int32_t labelScanNumber = 0;
    int32_t labelBasePeak = 0;
    int32_t labelArea = 0;
    int32_t labelSignalToNoise = 0;
    int32_t labelHeight = 0;
    int32_t rotatedLabels = 0;
    int32_t boxedLabels = 0;
    int32_t offsetLabels = 1;
    double offsetSize = 3.5;  // characters
    int32_t labelFlags = 0;   // also the flag lines reserved above the traces
    int32_t reserved116 = 0;
    double labelThreshold = 0.0;  // percent of the trace's largest peak
    int32_t normalisation = NormSelectedRange;
    int32_t style = PointToPoint;
    int32_t detectorPresent = 1;
    int32_t labelComponentName = 0;
  };
  static_assert(sizeof(ChroSettings) == 144);
  static_assert(offsetof(ChroSettings, backdropColour) == 28 && offsetof(ChroSettings, labelRetentionTime) == 64 &&
                offsetof(ChroSettings, offsetSize) == 104 && offsetof(ChroSettings, labelThreshold) == 120 &&
                offsetof(ChroSettings, labelComponentName) == 140);

  CchroReport();
  // The graph page, the stored settings, the smoothing triple, the detection
  // symbol, the minimum noise, the component-names flag and the purity
  // flags; no traces, the missing-detector texts empty, mass precision 1.
  CchroReport(const CchroReport& other);
  CchroReport& operator=(const CchroReport&) = delete;
  ~CchroReport() override;

  // Schema 2; schemas 0 and 1 load.
  void Serialize(CArchive& ar) override;
  using CgraphReport::Draw;
  // Binds the settings to the traces and draws the page.
  void Draw(CDC* dc) override;

  // Settings.
  void SetStyles(Style style, int overlay, double elevation, double skew, int backdrop);
  void SetLabelling(int rt, int rtDecimals, int scanNumber, int basePeak, int rotated, int boxed, int offset,
                    double offsetSize, int flags, double threshold, int name);
  void SetDetectedPeakLabelling(int area, int signalToNoise, int height);
  // Also the page's intensity window low..high, in auto range (normal mode
  // 2) when autoRange is non-zero, else in percent (mode 0).
  void SetNormalization(NormMode mode, double low, double high, int autoRange);
  void SetColors(COLORREF backdrop, COLORREF plot1, COLORREF plot2, COLORREF plot3, COLORREF plot4,
                 COLORREF plot5, COLORREF plot6, COLORREF plot7, COLORREF plot8);
  // Ignored unless 0 <= trace <= 7.
  void EnablePurity(int trace, int flag);
  int IsPurityEnabled(int trace) const;
  void SetScreenPercentageAllowed(double percent) { m_Graph.SetScreenPercentageAllowed(percent); }
  // Decimals of masses in titles and base-peak labels.
  void MassPrecision(int precision) { m_nMassPrecision = precision; }
  int MassPrecision() const { return m_nMassPrecision; }
  void SetPkdSymbol(Csymbol::SymbolType symbol) { m_PkdSymbol = symbol; }
  Csymbol::SymbolType GetPkdSymbol() const { return m_PkdSymbol; }
  int GetOverlay() const { return m_ChroSettings.overlay; }
  int GetBackdrop() const { return m_ChroSettings.backdrop; }
  const ChroSettings& GetChroSettings() const { return m_ChroSettings; }
  // The i-th trace; null unless 0 <= i < the trace count.
  const CpeaksTrace* GetTrace(int i) const;
  int GetTraceCount() const { return m_nTraces; }

  // 1e-9 for analog, A/D and UV devices; 1.0 for every other.
  void SetMinimumNoise(VirtualDeviceType device);
  double GetMinimumNoise() const { return m_dMinimumNoise; }
  // With ok 0 the drawing is replaced by a message naming the device.
  void SetDetectorOk(int ok, VirtualDeviceType device);
  int IsDetectorOk() const { return m_ChroSettings.detectorPresent; }
  // The message, e.g. "The data file does not contain any UV information.".
  CString MissingDetectorText() const;
  // The component-name label line is added only while this is set.
  void ComponentNamesAllowed(bool allowed) { m_bComponentNamesAllowed = allowed; }
  bool ComponentNamesAllowed() const { return m_bComponentNamesAllowed; }

  // Default Y-axis names: row 0 absolute, row 1 relative; plot 0 .. 7.
  // Each device type has its table (MS; PDA and UV; every other).
  static void SetDefYName(VirtualDeviceType device, CString name, int row, int plot);
  static CString GetDefYName(VirtualDeviceType device, int row, int plot);
  // The Z-axis name, the "m/z= " or "nm=" label and the plot's Y-axis name
  // for the device, then its minimum noise.
  void SetLabelStrings(VirtualDeviceType device, int plot, int row);
  // SetLabelStrings (relative row), then the plot's name-from-detector,
  // percent-Y and Y-axis name from the registry's defaults for the device.
  void SetScaleAndLabelsBasedOnQuarrionConfig(VirtualDeviceType device, int plot);

  // The trace list, rebuilt by the display on every redraw.
  void InitialiseReport(int capacity, int fixScale, int smoothing, SmoothingTypes type, int points);
  // Adds one trace over the chromatogram's points from `first` on; nothing
  // when the report is full or the chromatogram is missing or empty.  The
  // trace points into the chromatogram, which must outlive it.
  void AddTrace(const CRawChro* chro, double scale, int first, const CGenericPeakData* peaks, int detectionOn,
                const CGenericPeakData* purity, int purityOn, int highlight, int titleArg, _vx_data_peak* curve,
                int curvePoints, int massPrecision, CmarkerList* noiseRegion);
  // Deletes the traces and empties the list.
  void ClearTraceList();
  // Fills the heading line: the time range and the smoothing.
  void Heading();
  // In fixed absolute mode (normal mode 1): the intensity window becomes a
  // percentage of the highlighted trace's base (or of the graph's).
  void ConvertGraphAbsScaling();

  // "m/z= 100.00-200.00+250.00": the prefix, then each range as its low and,
  // when it differs, "-" and its high, joined by "+".
  static CString RangeString(const CString& prefix, const CArray<_mass_range>& ranges, int decimals);

protected:
  // The title of a trace; the middle argument is the display's.
  virtual CString GenerateTitleString(const CRawChro* chro, int trace, int massPrecision);

  // The parts of a title.
  CString TracePart(const CRawChro& chro, ChroTraceTypes type, const CArray<_mass_range>& ranges,
                    int massPrecision, bool& filterAdded) const;
  static CString FilterPart(const CRawChro& chro);

  // Drawing steps.
  // With fixed scales on, each trace's base is locked to its scale value.
  void LockFixedScales();
  void UnlockFixedScales();
  void SetBaseModes();
  void BindOptionsToTraces();
  double LabelSpaceAbove() const;
  double EstimatedLabelSpace(double flagLines) const;
  void AddDetectionMarkers(int trace);
  void AddPurityMarkers(int trace);
  void AddDetectedPeakLabel(const CPeak* peak, PEAKTYPE type, int trace);

  // One trace of the list and what the report keeps with it.
  struct TraceSlot {
    std::unique_ptr<Cchro> chro;
    double scale = 0.0;                          // the fixed scale value
    const CGenericPeakData* peaks = nullptr;     // not owned; may be null
    const CGenericPeakData* purity = nullptr;    // not owned; may be null
    int baseline = 0;                            // draw the fitted baseline over the trace
    int plot = 0;  // the display's slot (AddTrace's title argument): keys purity flags and colours
  };

  ChroSettings m_ChroSettings;
  CString m_sMissingDetector;       // string 4642, loaded by SetDetectorOk(0, ...)
  CString m_sMissingDetectorName;   // the device word
  double m_dMinimumNoise = 1.0;
  bool m_bComponentNamesAllowed = true;
  int m_nCapacity = 0;
  int m_nTraces = 0;
  std::vector<TraceSlot> m_Slots;   // capacity entries, the first m_nTraces filled
  std::vector<Ctrace*> m_GraphTraces;  // the same traces, as the graph's array
  int m_bFixScale = 0;
  int m_bSmoothing = 0;
  SmoothingTypes m_SmoothingType = SMOOTHING_BOXCAR;
  int m_nSmoothingPoints = 7;
  Csymbol::SymbolType m_PkdSymbol = Csymbol::openSquare;
  int m_nMassPrecision = 1;
  int m_bPurityEnabled[kPlots] = {};

private:
  void LoadLabels();
};
