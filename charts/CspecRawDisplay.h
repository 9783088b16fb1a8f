// CspecRawDisplay: the display cell that shows spectra read from raw files:
// up to eight overlaid spectra, one per data trace, each a spectrum data
// object bound to a stream of a raw file.  Nothing is read before a draw
// needs it; a draw reads what is not valid and hands it to the report.
#pragma once

#include <array>
#include <memory>

#include "charts/CspecDisplay.h"
#include "data/CSpecData.h"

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

  // The trace's spectrum data; trace 0 to 7.
  CSpecData* operator[](int trace) { return m_Traces[static_cast<size_t>(trace)].get(); }

  // Binding. trace -1: all eight; 0 to 7 one; any other touches none.
  void SetTheDataObjToPlot(const CDataObj& object, int trace, int insure);
  void SetDataFile(CRawfile* file) { SetTheDataObjToPlot(CDataObj(file), -1, 1); }
  void SetDataFile(int trace, CRawfile* file) { SetTheDataObjToPlot(CDataObj(file), trace, 1); }
  void EnableTrace(int trace, int on);
  int IsTraceEnabled(int trace) const;
  void GetTheDataObjToPlot(CDataObj& out, unsigned trace) const;
  // First disabled trace, -1 when all eight are enabled.
  int GetFirstUnusedTrace() const;
  // Disables the trace (0 to 7) and moves the highlight off it.
  void DeleteTrace(int trace);
  int EnableHighlight(int on);

  // Numbering of shown (enabled) traces.
  int GetShownTraceNumFromDataTraceNum(int data) const;
  int GetDataTraceNumFromShownTraceNum(int shown) const;

  // Queries.
  CRawfile* GetDataFile();
  int GetHighLight() override { return m_nHighlight; }
  int GetShownTrace() override;
  int GetTotalShownTrace() override;
  CVirtualData* GetVirtualData(int trace) override;
  VirtualDeviceType DetectorType() override;
  int IsTraceSimulated(int trace) override;
  int IsTraceProfile(int trace) override;
  int GetNumESILabels(int trace) override;

  // Reads and draws.
  void Draw(CDC* dc) override;
  int UpdateData(CRawScan** scans, int count, int single, CspecReport& report) override;
  void ConstructHeading(CtextBlock& heading, int first, int last, int count, const CRawScan* const* scans) override;
  CString ConstructRightAxisLabel(int shown, int count, const CRawScan* const* scans) override;

protected:
  bool StoreOwnsScan(int position) override;

private:
  // -1 for a negative position, else the enabled trace at it (7 past them).
  int GetSpecDataIndex(int shown) const;
  // The trace read in place of a position while averaging is off.
  int TraceFor(int n) const { return m_bAverage ? n : 0; }
  void InsureAtLeastOneTraceExists(const CDataObj& object);
  void ReleaseLabels();
  // Draws the one-line message of a stream that cannot be shown; true when
  // one was drawn.
  bool DrawStreamMessage(CDC* dc);
  int ReadAveraged(CRawScan** scans, int count, int single, int& first, int& last, int& total);

  std::array<std::unique_ptr<CSpecData>, kTraces> m_Traces;
  int m_nHighlight = 0;
  int m_bHighlightOn = 0;
  CString* m_pMSnDescriptive = nullptr;  // the MSn object's
  CStringArray m_ProcessingFilterCopy;
  int m_nLabelCounts[kTraces] = {};
  LabelPeak* m_pLabels[kTraces] = {};  // owned, delete[]
  CIsotopeList* m_pIsotopeLists[kTraces] = {};  // the store's
};
