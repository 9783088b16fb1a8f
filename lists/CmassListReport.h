// CmassListReport: the text report behind the mass-list display.  A
// fixed-pitch table of the peaks of one scan (a single scan, or an averaged,
// background-subtracted and processed one), one row per listed peak, with
// optional flag, label-stream and elemental-composition columns.  The owner
// hands over the scan and its description (SetScans) and calls Create to
// rebuild the rows; the report only formats what it is given.
#pragma once

#include "data/SmoothingTypes.h"
#include "engine/ClistReport.h"
#include "module/LabelStrings.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"

class CIsotopeList;
class CRawScan;
struct stElemCompInfo;

class CmassListReport : public ClistReport, public CmassListReportLabels {
  DECLARE_SERIAL(CmassListReport)

public:
  // The peak a relative intensity of 100 refers to.
  enum Normalize : int {
    NormSubsection = 0,  // largest peak of each segment of a multi-segment scan
    NormRange = 1,       // largest peak in the listed x range
    NormScan = 2,        // largest peak of the scan
  };
  // Row order.
  enum Order : int {
    OrderByX = 0,          // ascending x
    OrderByIntensity = 1,  // descending intensity
  };

  // Report-flag bits.
  static constexpr int kElemCompLabellingBit = 0x1;  // composition columns
  static constexpr int kSimHeaderBit = 0x2;          // composition block in the display's heading

  // Number of table columns at most.
  static constexpr int kMaxColumns = 12;
  // The most decimals of the x column a stored report keeps.
  static constexpr int kMaxDecimals = 15;

  CmassListReport();
  // Copies every setting and hand-over value except the scan (none), the
  // number of scans averaged and the first and last scan (0) and the
  // simulation title (empty); the isotope list and the composition chain
  // are duplicated.
  CmassListReport(const CmassListReport& source);
  CmassListReport& operator=(const CmassListReport&) = delete;
  // Deletes the isotope list and the composition chain.
  ~CmassListReport() override;

  // For detector types 2, 3 and 4 (A/D card, PDA, UV) the x heading becomes
  // "Wavelength" and the range label "nm="; otherwise "m/z" and "m/z= ".
  // Class-wide: it affects every mass-list report of the process.
  static void SetLabelStrings(VirtualDeviceType type);

  // The display builds its own heading; the report's does nothing.
  void Heading() {}

  // Row operations: each adds one row to the table.
  virtual void AddRow(double x, double intensity, double relative, CString flags, short* attrs);
  // A composition row: the peak columns only when `first` is set, the
  // composition columns in every row.
  virtual void AddOffsetRow(bool first, double x, double intensity, double relative, CString flags,
                            double resolution, double baseline, double noise, double charge,
                            double theoMass, double delta, double rdb, CString composition,
                            short* attrs);
  // A row with "..." in column 0.
  virtual void AddElipsis(short* attrs);
  // Asks the owner to read its data again (valid 0); nothing in the report.
  virtual void SetDataValid(int valid);
  void AddLabelStreamRow(double x, double intensity, double relative, CString flags,
                         double resolution, double baseline, double noise, double charge,
                         short* attrs);

  // Rebuilds the whole table from the handed-over scan; the scan is read
  // only during the call.
  void Create();

  // Listing settings.
  void SetStyle(int listAll, int count, Order order, int decimals, int showFlags);
  void SetExtraStyle(int labelData, int resolution, int noise, int charge, int baseline);
  void SetNormalization(Normalize mode, double low, double high);
  void SetCentStyle(int calcFromCentroid, int algorithm, double mergeWidth);
  void SetElemCompLabelling(int on, int nBest, int theoMass, int rdb, int deviation);
  void SetElemCompLabelling(int on, int nBest, int theoMass, int rdb, int deviation, int toleranceUnit);
  void SetElemCompLabellingStyle(int on, int theoMass, int rdb, int deviation, int toleranceUnit);
  void EnableElemCompLabelling(int on);
  // Raises the number of formulae from 0 to 1 when show is set; never lowers it.
  void ShowElemCompFormulae(int show);
  void SetShowSimHeader(int on);
  void SetDialogMassDeviationStyle(int unit);
  void SetCalcLabelsFromCentroid(int on) { m_nCalcLabelsFromCentroid = on; }
  void SetCentroidAlgorithm(int algorithm) { m_nCentroidAlgorithm = algorithm; }
  void SetCentNoiseFilterEnabled(int on) { m_nCentNoiseFilter = on; }
  void SetCentFilterPoints(int points) { m_nCentFilterPoints = points; }
  void SetCentFilterRepeat(int repeats) { m_nCentFilterRepeat = repeats; }
  void SetMergeWidth(double width) { m_dMergeWidth = width; }
  void SetResAtFractionalHeight(double percent) { m_dResAtFractionalHeight = percent; }
  void SetShowFlags(bool on) { m_Settings.showFlags = on ? 1 : 0; }
  void SetShowBaseline(bool on) { m_Settings.showBaseline = on ? 1 : 0; }
  void SetShowCharge(bool on) { m_Settings.showCharge = on ? 1 : 0; }
  void SetShowNoise(bool on) { m_Settings.showNoise = on ? 1 : 0; }
  void SetbShowesolution(bool on) { m_Settings.showResolution = on ? 1 : 0; }
  void SimulatedScan(int on) { m_nSimulatedScan = on; }
  void ElemCompSimulated(int on) { m_nElemCompSimulated = on; }
  void SimulatedScanHeadingInfo(CString title) { m_sSimulationTitle = title; }
  // Non-null: the chain goes in front of the held one and the report owns
  // it.  Null: the held chain is deleted.
  void SetElemCompositionInfo(stElemCompInfo* chain);
  void DeleteElemCompInfo();

  // Accessors.
  int GetRepDecimals() const { return m_Settings.decimals; }
  int GetRepFlags() const { return m_Settings.showFlags; }
  bool GetShowFlags() const { return m_Settings.showFlags != 0; }
  bool GetShowBaseline() const { return m_Settings.showBaseline != 0; }
  bool GetShowCharge() const { return m_Settings.showCharge != 0; }
  bool GetShowNoise() const { return m_Settings.showNoise != 0; }
  bool GetShowResolution() const { return m_Settings.showResolution != 0; }
  int IsElemCompLabellingEnabled() const { return m_nReportFlags & kElemCompLabellingBit; }
  int GetShowNBestFormulae() const { return m_nShowNBestFormulae; }
  int GetShowTheoreticalMass() const { return m_nShowTheoreticalMass; }
  int GetShowMassDeviation() const { return m_nShowMassDeviation; }
  int GetShowRDBEquivalents() const { return m_nShowRDBEquivalents; }
  // Tolerance unit in the low 16 bits, Delta unit in the high 16 bits.
  int GetShowMassDeviationStyle() const;
  int GetCalcLabelsFromCentroid() const { return m_nCalcLabelsFromCentroid; }
  int GetCentroidAlgorithm() const { return m_nCentroidAlgorithm; }
  double GetMergeWidth() const { return m_dMergeWidth; }
  double GetResAtFractionalHeight() const { return m_dResAtFractionalHeight; }
  int GetCentNoiseFilterEnabled() const { return m_nCentNoiseFilter; }
  int GetCentFilterPoints() const { return m_nCentFilterPoints; }
  int GetCentFilterRepeat() const { return m_nCentFilterRepeat; }
  int GetIsProfile() const { return m_nIsProfile; }
  int GetIsLabelStream() const { return m_nIsLabelStream; }
  // Whether the current scan carries a label stream (its owner knows).
  void SetIsLabelStream(int on) { m_nIsLabelStream = on; }
  double GetStartRT() const { return m_dStartTime; }
  // The averaged-scan count of the last hand-over.
  int GetAveragedCount() const { return m_nAveraged; }
  double GetEndRT() const { return m_dEndTime; }
  stElemCompInfo* GetElemCompInfo() const { return m_pElemCompInfo; }
  int SimulatedScan() const { return m_nSimulatedScan; }
  int ElemCompSimulated() const { return m_nElemCompSimulated; }

  // Hands over the scan to list and its description.  averaged -1 keeps the
  // previous averaged count; a null filter stores an empty text.
  void SetScans(int scans, int firstScan, int lastScan, double startTime, double endTime, int averaged,
                int bkgSubtracted, int bkgScans, int region1On, double region1Start, double region1End,
                int region2On, double region2Start, double region2End, int smoothingOn,
                SmoothingTypes type, int points, int refineOn, int refineNoise, double refineWindow,
                const CRawScan* scan, const CString* filter, int includeReference, int headingDecimals);
  // As above without background, smoothing and refine (all switched off).
  void SetScans(int scans, int firstScan, int lastScan, double startTime, double endTime, int averaged,
                const CRawScan* scan, const CString* filter, int includeReference);

  // The ClistReport record and fields, the settings block (128 bytes) and
  // the composition and centroiding settings; schema 6, versionable.
  void Serialize(CArchive& ar) override;

protected:
  // The listing settings as stored (the head of a 128-byte block).
  struct Settings {
    int normalize = NormRange;
    int listAll = 0;
    int count = 20;             // N, the number of most intense peaks listed
    BYTE reserved1[4] = {};
    double low = 0.0;           // listed x range (m/z, or nm)
    double high = 100000.0;
    int order = OrderByX;
    BYTE reserved2[4] = {};
    double relLow = 0.0;        // relative-intensity window, percent
    double relHigh = 100.0;
    int decimals = 1;           // of the x column
    int showFlags = 0;
    BYTE showBaseline = 0;
    BYTE showCharge = 0;
    BYTE showNoise = 0;
    BYTE showResolution = 0;
    BYTE useLabelData = 1;      // list the scan's label-stream peaks
    BYTE reserved3[3] = {};
  };
  static_assert(sizeof(Settings) == 72);

  Settings m_Settings;

  // Composition and centroiding settings.
  int m_nReportFlags = 0;
  int m_nShowNBestFormulae = 1;
  int m_nShowTheoreticalMass = 0;
  int m_nShowMassDeviation = 0;
  int m_nShowRDBEquivalents = 0;
  WORD m_wToleranceUnit = 1;   // of the attached isotope list: 0 amu, 1 mmu, 2 ppm
  WORD m_wDeltaUnit = 1;       // of the Delta column, same coding
  int m_nCalcLabelsFromCentroid = 0;
  int m_nCentroidAlgorithm = 0;
  double m_dMergeWidth = 6.0;
  double m_dResAtFractionalHeight = 50.0;  // percent
  int m_nCentNoiseFilter = 0;
  int m_nCentFilterPoints = 5;
  int m_nCentFilterRepeat = 1;
  int m_nIsProfile = 0;      // the current scan is profile data (set by Create)
  int m_nIsLabelStream = 0;  // the current scan carries a label stream (set by the owner)

  // Hand-over values (SetScans).
  int m_nScans = 0;  // scans averaged; 0: no scan matched the filter
  int m_nFirstScan = 0;
  int m_nLastScan = 0;
  double m_dStartTime = 1.0;
  double m_dEndTime = 1.0;
  int m_nAveraged = 0;
  int m_bAveraged = 0;  // m_nAveraged > 0
  int m_bBkgSubtracted = 0;
  int m_nBkgScans = 0;
  int m_bRegion1On = 0;
  double m_dRegion1Start = 0.0;
  double m_dRegion1End = 0.0;
  int m_bRegion2On = 0;
  double m_dRegion2Start = 0.0;
  double m_dRegion2End = 0.0;
  int m_bSmoothingOn = 0;
  SmoothingTypes m_SmoothingType = SMOOTHING_GAUSSIAN;
  int m_nSmoothingPoints = 7;
  int m_bRefineOn = 0;
  int m_nRefineNoise = 3;
  double m_dRefineWindow = 6.0;
  const CRawScan* m_pScan = nullptr;  // not owned
  CString m_sFilter;
  int m_nIncludeReference = 0;
  int m_nHeadingDecimals = 1;

  // Simulation and composition state.
  CString m_sSimulationTitle;
  int m_nSimulatedScan = 0;
  int m_nElemCompSimulated = 0;
  CIsotopeList* m_pIsotopeList = nullptr;     // owned; may be null
  stElemCompInfo* m_pElemCompInfo = nullptr;  // owned chain; may be null

private:
  // The peaks of one segment (first .. end) or a label or centroid list.
  void AddTextToReport(double reference, const _vx_data_peak* first, const _vx_data_peak* end,
                       short* attrs, const LabelPeak* labels, int labelCount, int profile);
  void AddLabelRows(double scale, double windowLow, double windowHigh, short* attrs,
                    const LabelPeak* labels, int labelCount);
  void AddPeakRows(double scale, double windowLow, double windowHigh, short* attrs,
                   const _vx_data_peak* first, const _vx_data_peak* end);
  // Orders the array in place: the `show` most intense first, by x when the
  // row order is by x.
  void ChoosePeaks(_vx_data_peak* peaks, int count, int show);
  void ChoosePeaks(LabelPeak* peaks, int count, int show);
  // The rows of one listed peak with its candidate formulae.  label: the
  // label or centroid record (null for a peak record); index: the peak
  // record's index in the scan (-1 for a label).
  void AddCompositionRows(double x, double intensity, double relative, const CString& flags,
                          const LabelPeak* label, int index, short* attrs);
  // The search tolerance for x: the list's value converted from the
  // tolerance unit to the Delta unit.
  void InstallWorkingTolerance(double x);
  // Index of a peak record in the scan, counted over all segments.
  int PeakIndexInScan(const _vx_data_peak* peak) const;
  bool CompositionRowsApply() const;

  // Table building steps of Create.
  struct Extent;
  // One column of the given text, no heading.
  void ShowMessage(const CString& text);
  void SetCompositionHeadings();
  // false when the scan holds no peak at or above the listed range's low end
  // (the table then shows "Scan contains no data.").
  bool MeasureOneSegment(Extent& e);
  void MeasureSegments(Extent& e);
  void SetUpColumns(Extent& e);
  void ListOneSegment(Extent& e, bool centroid);
  void ListSegments(Extent& e, bool centroid);
  // Centroids a segment's peaks and lists the centroids; with `allSettings`
  // the centroider also gets the resolution height, noise filter, points
  // and repeats.  Returns the reference used: the largest centroid.
  double LoadCentroidedText(int segment, bool allSettings, short* attrs);

  void LoadLabels();
  void SerializeSettings(CArchive& ar, UINT schema);

  static int CompareIntensity(const void* a, const void* b);
  static int CompareLPIntensity(const void* a, const void* b);
  static int ComparePosition(const void* a, const void* b);
  static int CompareLPPosition(const void* a, const void* b);
};
