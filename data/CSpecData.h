// One plotted spectrum trace over a raw-file stream: the scan range it shows
// (as scans and, when set so, as times), its scan filter, up to two
// background ranges, a delay and a time offset for the shown times, the
// mixture status peak purity gives it, and the scan lists and averagers that
// make its spectra (one averaged spectrum, or one spectrum per scan), with
// the heading and title texts that describe them.
//
// Spectra are made lazily: the setters only store and mark what must be made
// again (the background average and the cached refined scan carry stale
// marks); UpdateAverageData and UpdateData read when a display draws.
#pragma once

#include <climits>
#include <memory>

#include "charts/CrawDisplay.h"
#include "data/CRawDataFile.h"
#include "data/CspecList.h"
#include "data/CspecListAverager.h"
#include "data/SmoothingTypes.h"
#include "module/LabelStrings.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"

class CIsotopeList;
class CProcMethod;
class CRawScan;
class CRsltFile;
class CTR_FilterStruct;
class CVirtualData;
class Cgraph;
class CtextBlock;
template <class T>
class QmatArray;
struct runheader;
struct stTesPeakInfo;

// What peak purity made of a trace.
enum enumMixtureStatus : int {
  MIXTURE_NONE = 0,    // not related to a mixture
  MIXTURE_PARENT = 1,  // the parent trace of a mixture
  MIXTURE_CHILD = 2,   // a child trace of a parent mixture
};

class CSpecData : public CRawDataFile, public CSpecDataLabels {
  DECLARE_SERIAL(CSpecData)

public:
  // The scan number that stands for "to the end of the file".
  static constexpr int kLastScanOfFile = INT_MAX;

  CSpecData();
  // Every setting of the source; only the requested range of its scan list;
  // no background scans, averages or refined scan; both stale marks set;
  // times valid 0.
  CSpecData(const CSpecData& other);
  CSpecData& operator=(const CSpecData&) = delete;
  ~CSpecData() override;
  // Every setting and copies of the three lists' scans; the refined scan is
  // dropped and both stale marks set; times valid and the averages stay.
  void CopyData(const CSpecData& other);

  // Binding to a raw file. Each clears data valid and returns the stream
  // (null when the file has none); with a stream, stored times are turned
  // into scans of the file again (after loading) and the ranges clipped.
  // Takes only the other object's raw file.
  CVirtualData* SwitchToANewRawfile(const CDataObj& object);
  // Takes the whole data object; a different object marks the background
  // stale.
  CVirtualData* SetTheDataObjToPlot(const CDataObj& object);
  // Detaches the file, which is returned.
  CRawfile* ReleaseTheRawfile();

  // Scan and time range. The setters return 1 when the scan range changed.
  // fromFileStart / fromFileEnd: the range runs from the file's first scan /
  // to its last scan.
  int SetScanRange(int first, int last, int fromFileStart, int fromFileEnd);
  void GetScanRange(int& first, int& last) const;
  // Times in minutes; start -1.0 stores the times and changes no scan.
  int SetTimeRange(double start, double end, int fromFileStart, int fromFileEnd);
  // The offset is stored first and subtracted from the times before they
  // are turned into scans; the time range keeps the unshifted times.
  int SetTimeRange(double start, double end, double offset, int fromFileStart, int fromFileEnd);
  // The times of the first and last scan; the flags for non-null pointers.
  void GetTimeRange(double* start, double* end, int* fromFileStart, int* fromFileEnd) const;
  // The scan's start time (minutes); outside the run the run's start time
  // (which 1) or end time (which 0); 1.0 without a stream.
  double TimeOfScan(int scan, int which) const;

  // Scan filter. SetFilter: null empties it; 0 when equal to the current
  // filter, else 1 (and the background is marked stale).
  int SetFilter(const CFilter* filter);
  const CFilter& GetFilter() const { return m_Filter; }
  const CString& GetFilterText() const { return m_FilterText; }
  // Parses a filter text (an empty filter when it does not parse).
  void StrToFilter(const CString& text, CFilter* out) const;
  // Parses the filter text into the structure, with the run's precision.
  void FillFilter(CTR_FilterStruct* filter) const;
  // Stores only the structure's filter as text; marks nothing stale.
  void ReadFilter(const CTR_FilterStruct& filter);
  // The distinct filters of a mass-spectrometer stream's whole run; empty
  // for other streams.
  void GetFiltersFromDataFile(QmatArray<CFilter>& filters) const;
  // The MSn processing filter: null empties it; 0 when unchanged, else 1.
  int SetProcessingFilter(const CString* filter);
  // Null when it is empty.
  CString* GetProcessingFilter();

  // Minutes added to the shown retention times; 0 when unchanged, else 1.
  int SetDelay(double delay);

  // Background ranges: 1 and 2, each switched on or off and set from two
  // times (minutes), which are turned into scans of the file.
  void EnableBkgRange1(int enable);
  void EnableBkgRange2(int enable);
  void SetBkgRange1(double start, double end);
  void SetBkgRange2(double start, double end);
  // which 1: range 1 on from start .. end and range 2 off; which 2: range 2
  // on; 1, or 0 for another which.
  int SubtractReg(int which, double start, double end);
  // Switches range 1 or 2 off; 1 when it was on.
  int ClearSubtract(int which);
  // The on flags and the times of the ranges' scans (0.0 for a range off).
  int GetSubtractSettings(CrawDisplay::SubtractSettings* settings) const;
  // The times of the scans of background range 1 or 2, on or off.
  void GetBkgRangeScanTimes(int which, double* start, double* end) const;

  // Move the scan range to the following / preceding scans that pass the
  // filter, keeping the number of scans; 0 at the end of the run.
  int PanAbove();
  int PanBelow();

  // Mixture status and the name of the parent mixture.
  void SetMixtureTraceStatus(enumMixtureStatus status, CString parent);
  int IsParentMixture() const { return m_MixtureStatus == MIXTURE_PARENT ? 1 : 0; }
  int IsChildOfParentMixture() const { return m_MixtureStatus == MIXTURE_CHILD ? 1 : 0; }
  int IsMixtureRelated() const { return IsParentMixture() || IsChildOfParentMixture() ? 1 : 0; }
  CString GetParentMixture() const { return m_ParentMixture; }
  CString GetParentMixtureOfChild() const { return m_ParentMixture; }

  // The formula of a simulated trace.
  void SimFormula(CString formula) { m_SimFormula = formula; }
  CString SimFormula() const { return m_SimFormula; }

  // The spectrum the raw display shows in place of this trace's own when it
  // shows processed (MSn) data: three scan numbers and two times (minutes).
  // Kept for the display, not stored.
  void SetProcessingScanAndTime(int scan, int first, int last, double start, double end);
  void GetProcessingScanAndTime(int& scan, int& first, int& last, double& start, double& end) const;
  void ProcessedData(int processed) { m_bProcessedData = processed; }
  int IsProcessedData() const { return m_bProcessedData; }

  // What the last spectrum was made of: retention times (minutes, with the
  // time offset) of the lowest and highest scan read, and the scans averaged.
  double GetStartRT() const { return m_dStartTime; }
  double GetEndRT() const { return m_dEndTime; }
  int GetNumberAveragedScans() const { return m_nAveragedCount; }

  // Limits of the run; 0 (nothing written) without a stream or while the
  // trace is off.
  int GetTimeLimits(double* start, double* end) const;
  int GetStartAndEndTime(double& start, double& end) const;
  int GetFirstAndLastSpectrum(int& first, int& last) const;
  // For simulated data only the trace-enabled flag, nothing written.
  int GetMassLimits(double* low, double* high) const;
  int GetLowAndHighMass(double& low, double& high) const;

  // One spectrum: the range's scans averaged, the background subtracted,
  // then smoothed, refined (a one-scan cache) and enhanced. `result` must be
  // null; it receives a new scan the caller deletes (an empty scan with
  // first and last -1 when nothing could be read). *averaged is 1 when the
  // range held scans; *firstScan / *lastScan the scans read. The label
  // peaks of the result go to a new array the caller deletes (delete[]).
  // lastScanOfRun: show the run's last scan (a run still acquired). Returns
  // 0 without a stream, with the trace off or for an empty run.
  int UpdateAverageData(CRawScan*& result, int smooth, SmoothingTypes type, int points, int* averaged,
                        int* firstScan, int* lastScan, int refine, int refineWindowSize,
                        double refineNoiseThreshold, int enhance, CRsltFile* results, CProcMethod* method,
                        int* enhanced, int lastScanOfRun, int* labelPeakCount, LabelPeak** labelPeaks,
                        int useUserResolution, double resolution, ToleranceUnit unit, int includeReference);

  // One spectrum per scan of the range, each processed in place, handed to
  // the spectrum report (its SetScans). The report's traces point into the
  // scans, which the range list keeps until its next read. The second
  // argument has no effect. Returns 0 as UpdateAverageData does, else 1.
  template <class SpecReport>
  int UpdateData(SpecReport& report, int unused, int smooth, SmoothingTypes type, int points, int refine,
                 int refineWindowSize, double refineNoiseThreshold, int enhance, CRsltFile* results,
                 CProcMethod* method, int* enhanced, int lastScanOfRun, int useUserResolution,
                 double resolution, ToleranceUnit unit);

  // A new copy of the background average (the caller deletes it), made
  // again first while the background is stale; null when no background
  // range is on or no background scan was read. count: background scans.
  CRawScan* GetAvgBkgScan(const CRawScan* reference, int& count, int useUserResolution, double resolution,
                          ToleranceUnit unit);
  // 1 when the range average is profile data.
  int IsTraceProfile() const;
  // Label peaks of the range average.
  int GetNumESILabels() const;

  // Heading and titles of the spectrum. shown: spectra shown (1 one, more a
  // range shown scan by scan, 0 none); scans[0] the first of them; trace:
  // the graph's trace whose base is the normalisation level; filterText,
  // when given, is shown in place of the filters. The int pointer has no
  // effect.
  void ConstructHeading(Cgraph& graph, CtextBlock& block, int headingLine, int fullPath, int shown,
                        const CRawScan** scans, int trace, int smooth, SmoothingTypes type, int points,
                        int refine, int refineWindowSize, double refineNoiseThreshold, CString averageMW,
                        int enhance, CRsltFile* results, CProcMethod* method, int* unused,
                        CString* filterText);
  // File, scans, times, averaging and background as one line.
  CString ConstructFirstString(Cgraph& graph, int fullPath, int shown, const CRawScan** scans, int unused);
  // The filter part.
  CString ConstructSecondString(Cgraph& graph, int fullPath, int shown, const CRawScan** scans, int unused);
  // The first string followed by the second.
  CString ConstructRightAxisLabel(Cgraph& graph, int fullPath, int shown, const CRawScan** scans, int unused);
  // The background part alone (times with 2 decimals).
  CString ConstructBKGSBString();

  // Stale marks and the cached refined scan, for the displays' checks.
  bool IsBkgStale() const { return m_bBkgStale; }
  bool IsRefinedStale() const { return m_bRefinedStale; }
  const CRawScan* GetRefinedScan() const { return m_pRefinedScan.get(); }

  // Versionable schema 4; older schemas load with fixed defaults.
  void Serialize(CArchive& ar) override;

private:
  // One background range: on flag, scans and the times it was set from.
  struct BkgRange {
    int on = 0;
    int first = 1;
    int last = 1;
    double startTime = 1.0;
    double endTime = 1.0;
  };

  // What the cached refined scan was made from besides the refine settings.
  struct RefinedFrom {
    int smooth = 0;
    int type = 0;
    int points = 0;
    int bkgSubtracted = 0;
    bool operator==(const RefinedFrom&) const = default;
  };

  // The tolerance within which scans are averaged and subtracted.
  struct Resolution {
    int use = 1;
    double tolerance = 0.0;
    ToleranceUnit unit = TOLERANCE_MMU;
  };

  // Copies the settings of the table (scan range to mixture status).
  void CopySettings(const CSpecData& other);
  // Re-applies stored times and clips the ranges to a newly bound file.
  void ReapplyRangesToFile();
  void ClipBkgRangeToFile(BkgRange& range, int which);
  // The stream and its run header, when a file is bound (null otherwise).
  const runheader* RunHeaderOfStream() const;
  // The run header's filter mass precision, when the trace is enabled.
  bool FilterPrecisionOfStream(int& precision) const;
  // Re-parses m_Filter from its text and writes the text back in the
  // canonical form of the run.
  void ParseFilter();
  void WriteFilterText(const runheader& header);
  int SetTimeRangeAtOffset(double start, double end, double offset, int fromFileStart, int fromFileEnd);
  void EnableBkgRange(BkgRange& range, int enable);
  void SetBkgRange(BkgRange& range, double start, double end);
  // The passing scan nearest to `scan` for a single-time background.
  bool NearestPassingBkgScan(const CVirtualData& stream, double time, int& scan) const;
  void ClearTimeRange();
  int PanAboveByScans(const CVirtualData& stream, int runLast);
  int PanAboveByCount(const CVirtualData& stream, int runLast);
  int PanBelowByScans(const CVirtualData& stream, int runLast);
  int PanBelowByCount(const CVirtualData& stream, int runFirst);

  // Spectrum makers.
  // Step shared by both makers: the range moved into the run, or onto its
  // last scan.
  void MoveRangeIntoRun(const runheader& header, int lastScanOfRun);
  // The passing scan nearest the first scan of the range (-1: none).
  int NearestPassingScan(const CVirtualData& stream) const;
  // Start and end time from the scans read; background subtracted 0.
  void NoteScansRead(const CVirtualData& stream);
  // The user's resolution settings, or else the run header's tolerance.
  static Resolution ResolutionSettings(const runheader& header, int useUserResolution, double resolution,
                                       ToleranceUnit unit);
  // Range average into a new result, background subtracted; null without
  // an average.
  CRawScan* AverageOfRange(int changed, const Resolution& resolution);
  void SubtractBackground(CRawScan& result, const Resolution& resolution);
  void RefineResult(CRawScan& result, int refine, int refineWindowSize, double refineNoiseThreshold,
                    const RefinedFrom& from);
  void EnhanceResult(CRawScan& result, int enhance, CRsltFile* results, CProcMethod* method, int* enhanced);
  void HandOutLabelPeaks(const CRawScan& result, int* labelPeakCount, LabelPeak** labelPeaks);
  // Reads the scans of the background ranges that are on into their lists
  // and hands them to the background averager; returns how many.
  int GatherBkgScans(const CRawScan& reference);
  // Reads and processes the range for UpdateData; false when it cannot.
  bool ReadScansOneByOne(int smooth, SmoothingTypes type, int points, int refine, int refineWindowSize,
                         double refineNoiseThreshold, int enhance, CRsltFile* results, CProcMethod* method,
                         int* enhanced, int lastScanOfRun, int useUserResolution, double resolution,
                         ToleranceUnit unit);

  // Texts.
  // The file name shown: reduced to the name without extension unless
  // fullPath is set.
  static CString ShownName(const CString& path, int fullPath);
  CString NameForFirstString(int fullPath) const;
  // Whether a spectrum of several scans was averaged into one.
  bool AveragedOverScans() const { return m_bAveraged && m_nAveragedCount > 1; }
  bool ShowsOneScanRange(int shown) const { return shown <= 1 && !AveragedOverScans(); }
  // The scans as one (first), none or a range (first, last) of them.
  CString ScanNumbersText(int shown, const wchar_t* one, const wchar_t* none, const wchar_t* range) const;
  // The time or the two times of the spectrum, with the delay added.
  CString SpectrumTimesText(int shown, bool spaced, int precision, double delay) const;
  // "-", "+" or "?" for the scan's polarity; false when the scan has no
  // controller or index record.
  static bool PolarityOf(const CRawScan* scan, const wchar_t*& text);
  CString BkgRangeTimes(const BkgRange& range, const wchar_t* one, const wchar_t* two, int precision) const;
  // The times of the background ranges that are on, with the separator
  // between them; spaced for the titles.
  CString BkgRangesText(int precision, bool spaced) const;
  CString BkgSubtractedText(int precision) const;
  // An averaged spectrum or a single scan of a mass spectrometer shows the
  // filter of its scan.
  bool ShowsScanFilter(int shown) const;
  bool TraceFilterMatches(const CFilter& scanFilter);
  void AddScanHeading(CtextBlock& block, int fullPath, int shown, const CRawScan* first);
  void AddEnhancementHeading(CtextBlock& block, CRsltFile* results, const CProcMethod& method);
  // The scan the combine enhancement centres on.
  int CombineCentre(CRsltFile* results) const;
  void AddFilterHeading(CtextBlock& block, int shown, const CRawScan* first, const CString* filterText);

  CspecList m_RangeList;  // the scans of the plotted range
  int m_nFirstScan = 1;
  int m_nLastScan = 1;
  int m_bTimesValid = 0;  // loaded with stored times: binding re-applies them
  BkgRange m_Bkg1;
  BkgRange m_Bkg2;
  double m_dTimeRangeStart = 1.0;  // the times the scan range was set from;
  double m_dTimeRangeEnd = -1.0;   // an end below the start: not set
  int m_bFromFileStart = 0;
  int m_bFromFileEnd = 0;
  double m_dStartTime = 1.0;  // times of the lowest and highest scan read,
  double m_dEndTime = 1.0;    // plus the time offset
  double m_dDelay = 0.0;
  int m_bAveraged = 0;
  int m_nAveragedCount = 0;
  int m_bBkgSubtracted = 0;
  int m_nBkgCount = 0;
  CString m_SimFormula;
  CString m_ProcessingFilter;
  CString m_FilterText;  // the filter below is parsed from it before use
  CFilter m_Filter;
  CspecList m_BkgList1;
  CspecList m_BkgList2;
  CspecListAverager m_BkgAverager;
  CspecListAverager m_RangeAverager;
  bool m_bBkgStale = false;
  bool m_bRefinedStale = false;
  int m_bRefineOn = 0;  // the settings the cached refined scan was made with
  int m_nRefineWindowSize = 3;
  double m_dRefineNoiseThreshold = 6.0;
  RefinedFrom m_RefinedFrom;
  std::unique_ptr<CRawScan> m_pRefinedScan;
  enumMixtureStatus m_MixtureStatus = MIXTURE_NONE;
  CString m_ParentMixture;
  double m_dTimeOffset = 0.0;
  LabelPeak* m_pLabelPeaks = nullptr;  // last array handed out; the receiver's
  int m_bProcessedData = 0;
  int m_nProcessingScan = 0;
  int m_nProcessingFirst = 0;
  int m_nProcessingLast = 0;
  double m_dProcessingStart = 0.0;
  double m_dProcessingEnd = 0.0;
};

template <class SpecReport>
int CSpecData::UpdateData(SpecReport& report, int, int smooth, SmoothingTypes type, int points, int refine,
                          int refineWindowSize, double refineNoiseThreshold, int enhance, CRsltFile* results,
                          CProcMethod* method, int* enhanced, int lastScanOfRun, int useUserResolution,
                          double resolution, ToleranceUnit unit) {
  if (!ReadScansOneByOne(smooth, type, points, refine, refineWindowSize, refineNoiseThreshold, enhance, results,
                         method, enhanced, lastScanOfRun, useUserResolution, resolution, unit))
    return 0;
  // Stack the scans (1), mark none (-1); no peak information, colours,
  // labels or isotope lists.
  report.SetScans(m_RangeList.GetScansRead(), m_RangeList.GetLowestScanIndexRead(),
                  m_RangeList.GetHighestScanIndexRead(), m_RangeList.GetScans(), 1, -1, &m_FilterText, nullptr,
                  nullptr, 0, nullptr, nullptr, nullptr);
  return 1;
}
