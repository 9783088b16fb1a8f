// CspecRawDisplay: the display cell that shows spectra read from raw files:
// up to eight overlaid spectra, one per data trace, each a spectrum data
// object bound to a stream of a raw file.  Nothing is read before a draw
// needs it; a draw reads what is not valid and hands it to the report.
#pragma once

#include <array>
#include <memory>

#include "charts/CspecDisplay.h"
#include "data/CSpecData.h"

class CPropertyPage;

class CspecRawDisplay : public CspecDisplay {
  DECLARE_SERIAL(CspecRawDisplay)

public:
  static constexpr int kTraces = 8;

  // Trace 0 enabled, no file on any trace.
  CspecRawDisplay();
  // Both highlight fields and copies of the eight traces, each bound to its
  // source's data object; no labels, no processing filters.
  CspecRawDisplay(const CspecRawDisplay& other);
  CspecRawDisplay& operator=(const CspecRawDisplay&) = delete;
  ~CspecRawDisplay() override;

  // Both highlight fields, and per trace the spectrum data (bound to the
  // source's data object) and the processed-store slot of the same number.
  void CopyData(const CspecRawDisplay& other);

  // The trace's spectrum data; trace 0 to 7.
  CSpecData* operator[](int trace) { return m_Traces[static_cast<size_t>(trace)].get(); }

  // Binding. trace -1: all eight; 0 to 7 one; any other touches none.
  void SetTheDataObjToPlot(const CDataObj& object, int trace, int insure);
  void SetDataFile(CRawfile* file) { SetTheDataObjToPlot(CDataObj(file), -1, 1); }
  void SetDataFile(int trace, CRawfile* file) { SetTheDataObjToPlot(CDataObj(file), trace, 1); }
  // Only the object's file: an enabled trace that cannot switch is deleted.
  void SwitchToANewRawfile(const CDataObj& object, int trace);
  void ReleaseTheRawfile(int trace) { SwitchToANewRawfile(CDataObj(), trace); }
  // Every trace that can deliver `type` (its file has it, or it holds
  // simulated data) takes it; every other trace is disabled.  -1: nothing.
  void ForceAllDetectorsAlike(VirtualDeviceType type);
  // Marks the trace simulated or not, then forces every trace to MS.
  void SimulatedTrace(int trace, int on);
  void EnableTrace(int trace, int on);
  int IsTraceEnabled(int trace) const;
  // The highlighted trace's data-valid flag and detector kind.
  void SetDataValid(int valid);
  void SetDetector(VirtualDeviceType type);
  void GetTheDataObjToPlot(CDataObj& out, unsigned trace) const;
  // First disabled trace, -1 when all eight are enabled.
  int GetFirstUnusedTrace() const;
  int EnableHighlight(int on);

  // Mixtures made by peak purity.
  void SetMixtureTraceStatus(int trace, enumMixtureStatus status, CString parent);
  // The first enabled parent trace named `name` (empty: any), -1 when none.
  int GetMixtureTrace(CString name) const;
  // Disables every enabled trace of the mixture `parent` (empty: of any).
  void DeleteMixtureTraces(CString parent);

  // Numbering of shown (enabled) traces.
  int GetShownTraceNumFromDataTraceNum(int data) const;
  int GetDataTraceNumFromShownTraceNum(int shown) const;

  // Queries.
  // The highlighted trace's file, else the first enabled trace's that has one.
  CRawfile* GetDataFile();
  // The file, detector kind and controller number of a shown position.
  CRawfile* GetDataFile(int shown);
  VirtualDeviceType DetectorType(int shown);
  int DetectorIndex(int shown);
  // 1 when every enabled trace has this detector kind.
  int AreDetectorTypesTheSame(VirtualDeviceType type) const;
  // The averaging switch; with it off, *out (when given) receives 0.
  int IsAveraged(int* out) const;
  int GetHighLight() override { return m_nHighlight; }
  int GetShownTrace() override;
  int GetTotalShownTrace() override;
  CVirtualData* GetVirtualData(int trace) override;
  VirtualDeviceType DetectorType() override;
  int IsTraceSimulated(int trace) override;
  int IsTraceProfile(int trace) override;
  int GetNumESILabels(int trace) override;
  // The copy of the processing filters taken when the range sheet opened.
  CStringArray& GetProcessingFilterCopy() { return m_ProcessingFilterCopy; }

  // Reads and draws.
  void Draw(CDC* dc) override;
  int UpdateData(CRawScan** scans, int count, int single, CspecReport& report) override;
  void ConstructHeading(CtextBlock& heading, int first, int last, int count, const CRawScan* const* scans) override;
  CString ConstructRightAxisLabel(int shown, int count, const CRawScan* const* scans) override;
  // Parses at the filter precision of the display's file, when it has one.
  void StrToFilter(const CString& text, CFilter* filter) override;
  // Smooths in place when smoothing is on with type 0 or 1.
  void GetSmoothedScan(CRawScan* scan);
  // The two title lines of the highlighted trace.
  void GetTitleStrings(const CRawScan** scans, int count, CString& first, CString& second);
  // The spectra last shown, for the host; callerOwns tells whether the
  // caller deletes them: every entry is then the caller's (scans of the
  // processed store are handed out as copies), otherwise none is.
  int GetLastPlottedData(CRawScan** scans, int count, bool& callerOwns);

  // Commands of the display interface (the highlighted trace unless said).
  int GetTraceDescription(int trace, CInfoString& info) override;
  int PanHigher() override;
  int PanLower() override;
  int PanAbove() override;
  int PanBelow() override;
  int RangeExpand() override;
  int SetMassRange(double low, double high) override;
  // Ends the use of MSn data first.
  int SetTimeRange(double start, double end) override;
  int SetScanRange(int first, int last) override;
  void GetTimeRange(double* start, double* end) override;
  void GetMassLimits(double* low, double* high) override;
  void GetTimeLimits(double* start, double* end) override;
  int OptionsRanges(int, CRawFileManager* manager, int firstPlot) override;
  int SubtractReg(int region, double start, double end) override;
  int ClearSubtract(int region) override;
  int GetSubtractSettings(SubtractSettings* settings) override;
  // With averaging off the highlight stays 0 (answer 1); a change is sent
  // to the main window as message 0x40AE (wParam the trace).
  int SetHighLight(int trace) override;
  int SetFilter(const CFilter* filter) override;
  const CFilter& GetFilter() override;

  // Further commands of the highlighted trace.
  int SetTimeRange(double start, double end, double offset);
  void GetScanRange(int& first, int& last);
  int SetDelay(double delay);
  void SetBkgRgn1Usage(int on);
  void SetBkgRgn1TimeRange(double start, double end);
  void SetBkgRgn2Usage(int on);
  void SetBkgRgn2TimeRange(double start, double end);
  CString ConstructBKGSBString();

  // MSn: the descriptive text last shown; ending the use of MSn data.
  CString* GetMSnDescriptiveString() const { return m_pMSnDescriptive; }
  using CspecDisplay::GetMSnDescriptiveString;
  void ResetMSnDataInformation();

  // Traces: a copy of the highlighted trace next to it (0 when all eight
  // are enabled); deleting the highlighted or a numbered trace; swapping
  // two shown positions.
  int InsertTrace();
  void DeleteTrace();
  void DeleteTrace(int trace);
  int SwapSpecTrace(int shownA, int shownB);

  // Schema 1: the spectrum display part, then the eight traces.
  void Serialize(CArchive& ar) override;
  // The spectrum display part and, with a processing object in slot 0,
  // the processed store; no traces.
  void SerializeTessera(CArchive& ar);

protected:
  bool StoreOwnsScan(int position) override;

private:
  // -1 for a negative position, else the enabled trace at it (7 past them).
  int GetSpecDataIndex(int shown) const;
  // The trace read in place of a position while averaging is off.
  int TraceFor(int n) const { return m_bAverage ? n : 0; }
  // The trace at a shown position (trace 0 while averaging is off); null
  // for a negative position.
  CSpecData* TraceAtPosition(int shown) const;
  void InsureAtLeastOneTraceExists(const CDataObj& object);
  void ReleaseLabels();
  // Draws the one-line message of a stream that cannot be shown; true when
  // one was drawn.
  bool DrawStreamMessage(CDC* dc);
  int ReadAveraged(CRawScan** scans, int count, int single, int& first, int& last, int& total);
  // Step 1 of UpdateData: MSn scans, y names and host processing.
  void PrepareTraces(CRawScan** scans, int count);
  // The y-axis name of a shown position from a trace's stream.
  void SetYAxisName(int position, const CSpecData& trace, VirtualDeviceType type);
  void CentroidScan(CRawScan* scan, int shown);
  int GetLastPlottedSimData(CRawScan** scans, int count, bool& callerOwns);
  // Lowest and highest mass of the traces that answer; false when none.
  bool DataMassLimits(double& low, double& high) const;
  void ClearFullRangeFlags();
  // Trace `to` takes the contents of trace `from`, and store slot `to` the
  // processing object and simulation data of slot `from`.
  void MoveTrace(int from, int to);
  // The first enabled trace becomes the highlight (none: nothing happens).
  void HighlightFirstEnabled();

  std::array<std::unique_ptr<CSpecData>, kTraces> m_Traces;
  int m_nHighlight = 0;
  int m_bHighlightOn = 0;
  CString* m_pMSnDescriptive = nullptr;  // the MSn object's
  CStringArray m_ProcessingFilterCopy;
  int m_nLabelCounts[kTraces] = {};
  LabelPeak* m_pLabels[kTraces] = {};  // owned, delete[]
  CIsotopeList* m_pIsotopeLists[kTraces] = {};  // the store's
  // Positions whose scan the last UpdateData took from the store.
  bool m_bStoreScan[kTraces] = {};
  // The two range pages last added to the host's info sheet, released with
  // the display or when the next ones replace them in that sheet.
  std::unique_ptr<CPropertyPage> m_pHostPages[2];
};
