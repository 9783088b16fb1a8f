// CrawDisplaySet: construction, copying, the kinds and their displays, the
// cursor input and the queries that ask the current display.
#include "lists/CrawDisplaySet.h"

#include "engine/CcursorInput.h"

// Keeps the embedded displays in step and answers for whichever is current. PartsOf is the one
// table from a kind to its display and report, and SetCursorInput walks it to reach every report.
// The file and trace queries switch on m_Report themselves. Both constructors make a kind current
// through SetReport before they hand out the cursor input. Highlight and plot data exist only for
// the raw spectrum and the chromatogram, and other kinds answer 0 or null.
IMPLEMENT_SERIAL(CrawDisplaySet, CgridClient, VERSIONABLE_SCHEMA | 1)

CrawDisplaySet::CrawDisplaySet(Report kind) {
  // A kind outside the thirteen gives a chromatogram, as creation by name.
  SetReport(IsKind(kind) ? kind : Chromatogram);
  SetCursorInput(nullptr);
}

// The pointers to the current display and its report are left out of the list, because the other
// set's point into its own members; SetReport chooses among this set's. The window and cursor
// input are shared with the other set, not duplicated.
CrawDisplaySet::CrawDisplaySet(const CrawDisplaySet& other)
    : CgridClient(),
      CrawDisplay(),
      m_ProcDisplay(other.m_ProcDisplay),
      m_SpecDisplay(other.m_SpecDisplay),
      m_ChroDisplay(other.m_ChroDisplay),
      m_MapDisplay(other.m_MapDisplay),
      m_IonmapDisplay(other.m_IonmapDisplay),
      m_MassListDisplay(other.m_MassListDisplay),
      m_ScanHeaderDisplay(other.m_ScanHeaderDisplay),
      m_TuneMethodDisplay(other.m_TuneMethodDisplay),
      m_StatusLogDisplay(other.m_StatusLogDisplay),
      m_ScanTypeDisplay(other.m_ScanTypeDisplay),
      m_RunHeaderDisplay(other.m_RunHeaderDisplay),
      m_ExpMethodDisplay(other.m_ExpMethodDisplay),
      m_ErrorLogDisplay(other.m_ErrorLogDisplay),
      m_bAddTraceWhenLinked(other.m_bAddTraceWhenLinked),
      m_LastScanDetector(other.m_LastScanDetector),
      m_ScanDetector(other.m_ScanDetector) {
  // The processed display's data is brought over by this separate call, after its copy
  // constructor.
  m_ProcDisplay.CopyData(other.m_ProcDisplay);
  SetRect(&other);
  SetReport(other.m_Report);  // nothing is current yet: no carry-over
  m_pWindow = other.m_pWindow;
  SetCursorInput(other.m_pCursorInput);
}

// The members destroy the displays in reverse order.
CrawDisplaySet::~CrawDisplaySet() = default;

// The pointers lead into this set and are valid only as long as it lives. For each kind exactly
// one of graph and text is set, so callers test them for null to tell the two families apart.
CrawDisplaySet::Parts CrawDisplaySet::PartsOf(Report kind) {
  switch (kind) {
    case RawSpectrum:
      return {&m_SpecDisplay, &m_SpecDisplay, nullptr};
    case Chromatogram:
      return {&m_ChroDisplay, &m_ChroDisplay, nullptr};
    case Map:
      return {&m_MapDisplay, &m_MapDisplay, nullptr};
    case IonMap:
      return {&m_IonmapDisplay, &m_IonmapDisplay, nullptr};
    case MassList:
      return {&m_MassListDisplay, nullptr, &m_MassListDisplay};
    case ScanHeader:
      return {&m_ScanHeaderDisplay, nullptr, &m_ScanHeaderDisplay};
    case TuneMethod:
      return {&m_TuneMethodDisplay, nullptr, &m_TuneMethodDisplay};
    case StatusLog:
      return {&m_StatusLogDisplay, nullptr, &m_StatusLogDisplay};
    case ScanTypes:
      return {&m_ScanTypeDisplay, nullptr, &m_ScanTypeDisplay};
    case RunHeader:
      return {&m_RunHeaderDisplay, nullptr, &m_RunHeaderDisplay};
    case InstrumentMethod:
      return {&m_ExpMethodDisplay, nullptr, &m_ExpMethodDisplay};
    case ErrorLog:
      return {&m_ErrorLogDisplay, nullptr, &m_ErrorLogDisplay};
    case ProcessedSpectrum:
      return {&m_ProcDisplay, &m_ProcDisplay, nullptr};
  }
  // Reached only by a value outside the enumerators; all three pointers are then null.
  return {};
}

int CrawDisplaySet::EnableHighlight(int on) {
  if (m_Report == RawSpectrum) return m_SpecDisplay.EnableHighlight(on);
  if (m_Report == Chromatogram) return m_ChroDisplay.EnableHighlight(on);
  return 0;
}

// Reaches the reports of all kinds, not just the current one, so that none keeps an earlier input.
// Null is passed on the same way and clears it.
void CrawDisplaySet::SetCursorInput(CcursorInput* input) {
  m_pCursorInput = input;
  for (int k = 0; k < kKinds; ++k) {
    const Parts parts = PartsOf(static_cast<Report>(k));
    if (parts.graph != nullptr) parts.graph->SetCursorInput(input);
    if (parts.text != nullptr) parts.text->SetCursorInput(input);
  }
}

CRawfile* CrawDisplaySet::GetDataFile() {
  switch (m_Report) {
    case RawSpectrum:
    // The processed spectrum has no file query of its own here and answers with the raw spectrum's
    // file.
    case ProcessedSpectrum:
      return m_SpecDisplay.GetDataFile();
    case Chromatogram:
      return m_ChroDisplay.GetDataFile();
    case Map:
      return m_MapDisplay.Rawfile();
    case IonMap:
      return m_IonmapDisplay.Rawfile();
    case MassList:
      return m_MassListDisplay.Rawfile();
    case ScanHeader:
      return m_ScanHeaderDisplay.GetDataFile();
    case TuneMethod:
      return m_TuneMethodDisplay.GetDataFile();
    case StatusLog:
      return m_StatusLogDisplay.GetDataFile();
    case ScanTypes:
      return m_ScanTypeDisplay.GetDataFile();
    case RunHeader:
      return m_RunHeaderDisplay.GetDataFile();
    case InstrumentMethod:
      return m_ExpMethodDisplay.GetDataFile();
    case ErrorLog:
      return m_ErrorLogDisplay.GetDataFile();
  }
  return nullptr;
}

// Only the two kinds with traces use the number; for the others it is ignored and the display's
// single file is returned.
CRawfile* CrawDisplaySet::GetDataFile(int trace) {
  if (m_Report == RawSpectrum) return m_SpecDisplay.GetDataFile(trace);
  if (m_Report == Chromatogram) return m_ChroDisplay.GetDataFile(trace);
  return GetDataFile();
}

const CDataObj* CrawDisplaySet::GetTheDataObjToPlot(CDataObj& out, unsigned trace) {
  if (m_Report == RawSpectrum) return GetTheSpecDataObjToPlot(out, trace);
  if (m_Report == Chromatogram) return GetTheChroDataObjToPlot(out, trace);
  return nullptr;
}

// Fills out and returns its address, so here the result is never null.
const CDataObj* CrawDisplaySet::GetTheSpecDataObjToPlot(CDataObj& out, unsigned trace) {
  m_SpecDisplay.GetTheDataObjToPlot(out, trace);
  return &out;
}

// Returns the address of the object the chromatogram display refers to, which need not be out.
// Callers should therefore read through the returned pointer.
const CDataObj* CrawDisplaySet::GetTheChroDataObjToPlot(CDataObj& out, unsigned trace) {
  return &m_ChroDisplay.GetTheDataObjToPlot(out, trace);
}

// The index is passed on unchecked; its range is left to the chromatogram display.
const CpeaksTrace* CrawDisplaySet::GetCurrentDisplayTrace(int i) const {
  if (m_Report != Chromatogram) return nullptr;
  return m_ChroDisplay.GetTrace(i);
}
