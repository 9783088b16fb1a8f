// `CchroData`: one chromatogram trace of a chromatogram display: its
// settings (trace types A and B with an operator, two lists of mass or
// wavelength ranges, filter, delay, fixed scale, tolerances, peak-detection
// and purity settings), and once read, its chromatogram, the fitted
// baseline and its detected peaks.
//
// Reading is lazy: settings changes clear data valid and the display's next
// draw calls ReadTrace.  Chromatograms always come from the first
// controller of the trace's device type.  Detection, manual integration and
// purity of peaks work through the analysis layer (CchroDataPeaks.cpp,
// CchroDataPurity.cpp); the stored form is in CchroDataSerialize.cpp.
#pragma once

#include <memory>

#include "data/CRawDataFile.h"
#include "data/SmoothingTypes.h"
#include "data/TraceRanges.h"
#include "engine/CmarkerList.h"
#include "platform/afx/CString.h"
#include "platform/analysis/CCorvidEventList.h"
#include "platform/analysis/CGenericPeakData.h"
#include "platform/analysis/Options.h"
#include "platform/analysis/PeakDetectionInfo.h"
#include "platform/analysis/PeakPurityInfo.h"
#include "platform/rawfile/CFilter.h"
#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/PeakRecords.h"
#include "platform/rawfile/RawTypes.h"

class CChroTrace;
class CchroDataOwner;
class CPeak;
class CTR_FilterStruct;
class CtextLabel;
class CVirtualData;
template <class T>
class QmatArray;

class CchroData : public CRawDataFile {
  DECLARE_SERIAL(CchroData)
  friend class CchroDisplay;

public:
  // Trace operators.
  enum Operator : int {
    OperatorNone = 0,   // trace A alone
    OperatorMinus = 1,  // A - B
    OperatorPlus = 2,   // A + B
  };

  CchroData();
  // All settings, the owning display and deep copies of the detected peaks
  // and purity results; no chromatograms, filter object or fitted baseline,
  // and data valid cleared.
  CchroData(const CchroData& other);
  CchroData& operator=(const CchroData&) = delete;
  ~CchroData() override;

  // CRawDataFile::CopyData (data valid included), the settings but the
  // redetect flag, and copies of the filter object, chromatogram A and the
  // peak containers.  The owning display, the fitted baseline and the
  // overlay flag are cleared; chromatogram B is kept.
  void CopyData(const CchroData& other);

  void Serialize(CArchive& ar) override;

  // Settings.  Plain get and set: callers that change what is read clear
  // data valid themselves.
  const CString& GetFilterString() const { return m_strFilter; }
  void SetFilterString(const CString& text) { m_strFilter = text; }
  // The filter's text, its masses written with the file's filter mass
  // precision when the trace has a stream.
  void SetFilterString(const CTR_FilterStruct& filter);
  ChroTraceTypes GetTraceType() const { return m_nTraceType; }
  void SetTraceType(ChroTraceTypes type) { m_nTraceType = type; }
  ChroTraceTypes GetTraceType2() const { return m_nTraceType2; }
  void SetTraceType2(ChroTraceTypes type) { m_nTraceType2 = type; }
  int GetOperator() const { return m_nOperator; }
  void SetOperator(int op) { m_nOperator = op; }
  float GetTraceDelay() const { return m_fDelay; }  // minutes
  void SetTraceDelay(float minutes) { m_fDelay = minutes; }
  double GetScaleVal() const { return m_dScale; }
  void SetScaleVal(double scale) { m_dScale = scale; }
  double GetFragmentMass() const { return m_dFragmentMass; }
  void SetFragmentMass(double mass) { m_dFragmentMass = mass; }
  int MassPrecision() const { return m_PeakInfo.m_nMassPrecision; }
  void MassPrecision(int precision) { m_PeakInfo.m_nMassPrecision = precision; }
  double GetMassTolerance() const { return m_PeakInfo.m_dMassTolerance; }
  void SetMassTolerance(double tolerance) { m_PeakInfo.m_dMassTolerance = tolerance; }
  ToleranceUnit MassUnit() const { return static_cast<ToleranceUnit>(m_PeakInfo.m_nToleranceUnit); }
  void MassUnit(ToleranceUnit unit) { m_PeakInfo.m_nToleranceUnit = unit; }
  int UserDefinedTolerance() const { return m_bUserDefinedTolerance; }
  void UserDefinedTolerance(int use) { m_bUserDefinedTolerance = use; }
  int IncludeReference() const { return m_PeakInfo.m_bIncludeReference; }
  void IncludeReference(int include) { m_PeakInfo.m_bIncludeReference = include; }
  int Trace1CBIndex() const { return m_nTrace1CBIndex; }
  void Trace1CBIndex(int index) { m_nTrace1CBIndex = index; }
  int Trace2CBIndex() const { return m_nTrace2CBIndex; }
  void Trace2CBIndex(int index) { m_nTrace2CBIndex = index; }
  int IsRedetect() const { return m_bRedetect; }
  void Redetect(int redetect) { m_bRedetect = redetect; }
  // The display that owns the trace (not owned; may be null).
  void SetChroDisplay(CchroDataOwner* display) { m_pDisplay = display; }
  CchroDataOwner* GetChroDisplay() const { return m_pDisplay; }

  TraceRanges GetTraceMassRange() const { return m_Ranges; }
  TraceRanges GetTraceMassRange2() const { return m_Ranges2; }
  // Replace ranges A (B); a record's count is held to 0 .. 50, an array's
  // first 50 pairs are taken.
  void SetTraceMassRange(const TraceRanges& ranges);
  void SetTraceMassRange(const CArray<VX_Pair<double>>& ranges);
  void SetTraceMassRange2(const TraceRanges& ranges);
  void SetTraceMassRange2(const CArray<VX_Pair<double>>& ranges);

  // The settings exchanged with the raw-file library's trace definition.
  void SetChroTraceParameters(const CChroTrace& trace, VirtualDeviceType device);
  void GetChroTraceParameters(CChroTrace* trace) const;

  // Queries of the stream.  Each fills its values from the run header and
  // returns 1 when the first is not above the second; 0 without a stream.
  int HasDataFile() const { return GetVirtualData() != nullptr; }
  int GetStartAndEndTime(double& start, double& end) const;
  int GetLowAndHighMass(double& low, double& high) const;
  int GetFirstAndLastSpectrum(int& first, int& last) const;
  // The distinct filters of the stream's scans.
  void GetFilters(QmatArray<CFilter>& filters) const;
  int NumScanHeaders() const;
  // Enabled, and a trace type other than mass range or at least one range.
  int IsShown() const;

  // The chromatogram (after reading it holds the combined result).
  const CRawChro* GetRawChro() const { return m_pChroA.get(); }
  CRawChro* GetRawChro() { return m_pChroA.get(); }
  void ChroEnable(int enable);
  int IsChroEnabled() const;
  // The fitted baseline, one point per point of chromatogram A (null when
  // none), and through overlay the overlay flag; points (may be null)
  // receives its number of points.
  _vx_data_peak* GetPolynomialCurve(int* overlay, int* points = nullptr) const;

  // Reading.
  void StrToFilter(const CString& text, CFilter* filter) const;
  // Widens a single mass by the trace's or the file's tolerance.
  _mass_range CheckMassRange(_mass_range range) const;
  void BuildRawChro();
  // Reads the chromatogram; 0 without a stream.
  int ReadTrace(int smoothOn, SmoothingTypes type, int points, int includeReference);
  void SmoothChro(int smoothOn, SmoothingTypes type, int points);
  void AdjustBaseline();
  // The real-time path: reads the scans that arrived since the last call.
  void AppendNewData(int& newPoints, int& firstNew);
  // Deletes both chromatograms and the fitted baseline that belongs to them.
  void DeleteRawChro();
  // Stores a picked mass range as the last range of list A (B); 0 without a
  // stream.
  int SetMassRange(double low, double high);
  int SetMassRange2(double low, double high);
  // Scale = the highest intensity between t0 and t1.
  int ResetVertical(const double& t0, const double& t1);

  // Peak detection (CchroDataPeaks.cpp).
  int IsPeakDetection() const { return m_PeakInfo.m_bEnabled; }
  void EnablePeakDetection(int enable) { m_PeakInfo.m_bEnabled = enable; }
  PeakDetectionInfo GetPeakDetectionInfo() const { return m_PeakInfo; }
  void SetPeakDetectionInfo(const PeakDetectionInfo& info) { m_PeakInfo = info; }
  int PeakDetectionAlgorithm() const { return m_PeakInfo.m_nAlgorithm; }
  void PeakDetectionAlgorithm(int algorithm) { m_PeakInfo.m_nAlgorithm = algorithm; }
  int IsPeakPurity() const { return m_PurityInfo.m_bEnabled; }
  void SetPurityDetection(int enable) { m_PurityInfo.m_bEnabled = enable; }
  PeakPurityInfo GetPeakPurityInfo() const { return m_PurityInfo; }
  void SetPeakPurityInfo(const PeakPurityInfo& info) { m_PurityInfo = info; }
  void EventList(CCorvidEventList events) { m_Events = std::move(events); }
  CCorvidEventList EventList() const { return m_Events; }
  const CmarkerList& GetNoiseRegionMarkers() const { return m_NoiseRegion; }
  CmarkerList& GetNoiseRegionMarkers() { return m_NoiseRegion; }

  // The peak containers; a container set here is owned by the trace.
  CGenericPeakData* GetGenericPeakData() const { return m_pPeaks.get(); }
  void SetGenericPeakData(CGenericPeakData* peaks);
  void DeleteGenericPeakData() { m_pPeaks.reset(); }
  CGenericPeakData* GetPurityEnvelopeData() const { return m_pPurity.get(); }
  void SetPurityEnvelopeData(CGenericPeakData* purity);
  void DeletePurityEnvelopeData() { m_pPurity.reset(); }

  // `trace` is the trace's index in the display; it selects this trace's
  // markers and labels in the display's report.
  int AutomaticPeakDetection(_options options, int trace);
  int AutoDetectCorvidInitialValues(_options options, int trace);
  // Manual integration between the two times.
  int AddPeak(double startTime, double endTime, double startBase, double endBase, double startHeight,
              double endHeight, _options options, int trace, int replace);
  // Takes the peak as a manual (AddPeak) or automatic (AddAutoPeak) peak.
  int AddPeak(CPeak* peak, int trace);
  int AddAutoPeak(CPeak* peak, int trace);
  // 1 when a peak between t0 and t1 (or around t0 when t0 equals t1) was
  // deleted.  Switches detection off so that the deletion stays.
  int DeletePeak(double t0, double t1, int trace);
  int ClearAll(int trace);
  int AnyPeaksDetected(int shownOnly) const;
  // Deletes the automatic peaks that overlap a manual one.
  void MergeList(int trace);
  void RemoveOverlapPeak(double t0, double t1, int trace);
  int AddManualNoiseRegion(double start, double end, int flag);

  // Peak purity of PDA traces (CchroDataPurity.cpp).  The peak forms add a
  // copy of the peak: the caller keeps its own.
  int AutomaticPeakPurity(_options options, int trace);
  int AutomaticPeakPurity(const CPeak* peak, int trace);
  int ManualPeakPurity(const CPeak* peak, int trace);

protected:
  // For the owning display.
  CVirtualData* SetTheDataObjToPlot(const CDataObj& object);
  CVirtualData* SwitchToANewRawfile(const CDataObj& object);
  CRawfile* ReleaseTheRawfile();
  int SetTimeRange(double& start, double& end);
  int GetTimeRangeFromScanRange(int first, int last, double& start, double& end);

private:
  // Selects controller 1 of the trace's device type; null without one.
  CVirtualData* SelectChroStream();
  // Builds and reads chromatograms A and B from the stream, with the
  // operator applied; no smoothing or baseline.
  void ReadChromatograms(const CVirtualData& stream);
  // The stream's GetChro of chromatogram A, or of A and B with the operator
  // applied to A afterwards.
  void GetChro(const CVirtualData& stream, int* newPoints, int replace, int first, int last);
  void AddRanges(CRawChro& chro, const TraceRanges& ranges) const;
  // Reads the chromatograms again after a range was picked: from the
  // filter object of the last build, smoothed as the display smooths, with
  // no baseline fit.
  void RereadPickedRanges();
  // A new file or data object: the peaks found on the old one are dropped.
  void ForgetPeaks();
  void CopySettings(const CchroData& other);
  // After a settings change that affects the data: redetect when detection
  // is on.
  void NoteNewData();
  CmarkerList* DetectedMarkers() const;
  CmarkerList* PurityMarkers() const;
  CtextLabel* DetectedPeakLabels() const;
  CGenericPeakData& Peaks();
  CGenericPeakData& PurityEnvelope();
  // The detection algorithm, the device's default stored in the record
  // when it is negative.
  int ResolveAlgorithm();
  void PrepareAnalysis(CGenericPeakData& peaks, const _options& options) const;
  void MarkNoiseRegion(const CGenericPeakData& peaks);
  void ComputePurity(int trace);
  int AddPeakForPurity(const CPeak& peak, int trace, bool manual);

  CmarkerList m_NoiseRegion;                  // the manual noise region of detection
  CchroDataOwner* m_pDisplay = nullptr;       // not owned
  std::unique_ptr<CFilter> m_pFilter;         // the chromatograms point to it
  std::unique_ptr<CRawChro> m_pChroA;
  std::unique_ptr<CRawChro> m_pChroB;         // second operand of the operator
  std::unique_ptr<CGenericPeakData> m_pPeaks;
  std::unique_ptr<CGenericPeakData> m_pPurity;
  CString m_strFilter;
  int m_bRedetect = 0;
  int m_nTrace1CBIndex = 1;
  int m_nTrace2CBIndex = 1;
  TraceRanges m_Ranges;
  TraceRanges m_Ranges2;
  double m_dScale = 1e6;
  ChroTraceTypes m_nTraceType = TRACE_MASS_RANGE;
  ChroTraceTypes m_nTraceType2 = TRACE_MASS_RANGE;
  int m_nOperator = OperatorNone;
  float m_fDelay = 0.0f;
  PeakDetectionInfo m_PeakInfo;
  PeakPurityInfo m_PurityInfo;
  std::unique_ptr<_vx_data_peak[]> m_pBaseline;  // one point per point of A
  int m_nBaselinePoints = 0;
  int m_bOverlay = 0;
  int m_bUserDefinedTolerance = 0;
  double m_dFragmentMass = 0.0;
  CCorvidEventList m_Events;
};
