// CrawDisplaySet data fan-out: a raw file or a data object reaches all the
// displays at once, the scan-based ones (raw spectrum, map, ion map, mass
// list, scan header, scan types) with a detector that delivers scans.
#include <vector>

#include "lists/CrawDisplaySet.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CRawfileInfo.h"

namespace {

// Spreads one file or data object over the displays. The raw spectrum and the chromatogram take it
// by trace, and ScanAndTextDisplaysTo serves the rest, ending in FileToTextDisplays; the processed
// spectrum display is left as it is. Only the overload taking a data object with current and add
// chooses a detector, and it remembers the choice in m_ScanDetector and m_LastScanDetector. New
// traces are inserted only below this limit, so 7 shown traces can become 8 but no more.
constexpr int kMaxTraces = 8;

// The trace a highlight names; -1 (all) for a negative one.
int TraceOf(int highlight) { return highlight < 0 ? -1 : highlight; }

}  // namespace

// Takes the first match in the file's own order: PDA before MS gives PDA. Without a match
// m_ScanDetector keeps its value, which SetTheDataObjToPlot uses as its fallback.
int CrawDisplaySet::FindAScanCapableDetector(CRawfile* file) {
  if (file == nullptr) return 0;
  std::vector<VirtualDeviceType> types(static_cast<size_t>(file->GetRawfileInfo().NumberOfVirtualControllers()));
  const int count = file->EnumerateVirtualControllers(static_cast<int>(types.size()), types.data());
  for (int i = 0; i < count; ++i) {
    if (ScanCapable(types[static_cast<size_t>(i)])) {
      m_ScanDetector = types[static_cast<size_t>(i)];
      return 1;
    }
  }
  return 0;
}

void CrawDisplaySet::FileToTextDisplays(CRawfile* file) {
  m_TuneMethodDisplay.SetDataFile(file);
  m_StatusLogDisplay.SetDataFile(file);
  m_RunHeaderDisplay.SetDataFile(file);
  m_ExpMethodDisplay.SetDataFile(file);
  m_ErrorLogDisplay.SetDataFile(file);
}

// The file and the data object travel separately because five of the text displays take only a
// file; callers pass a file that belongs to the object.
void CrawDisplaySet::ScanAndTextDisplaysTo(CRawfile* file, CDataObj& scans) {
  m_MapDisplay.SetTheDataObj(scans);
  m_IonmapDisplay.SetTheDataObj(scans);
  m_MassListDisplay.SetTheDataObj(scans);
  m_ScanHeaderDisplay.SetDataFile(file, scans);
  m_ScanTypeDisplay.SetDataFile(file, scans);
  FileToTextDisplays(file);
}

void CrawDisplaySet::SetDataFile(CRawfile* file, int current, int add) {
  if (current && add) {
    // The raw spectrum gains a trace only when IsAveraged also agrees; the chromatogram needs only
    // room.
    if (m_Report == RawSpectrum && m_SpecDisplay.GetTotalShownTrace() < kMaxTraces &&
        m_SpecDisplay.IsAveraged(nullptr))
      m_SpecDisplay.InsertTrace();
    if (m_Report == Chromatogram && m_ChroDisplay.GetTotalShownTrace() < kMaxTraces) m_ChroDisplay.InsertTrace();
  }
  CDataObj object(file, NO_DEVICE);
  if (current) {
    // The highlight is read after the insertion above, so a highlight moved by it is the one that
    // counts.
    m_SpecDisplay.SetTheDataObjToPlot(object, TraceOf(m_SpecDisplay.GetHighLight()), 1);
    m_ChroDisplay.SetTheDataObjToPlot(object, TraceOf(m_ChroDisplay.GetHighLight()));
  } else {
    m_SpecDisplay.SetTheDataObjToPlot(object, -1, 1);
    m_ChroDisplay.SetTheDataObjToPlot(object, -1);
  }
  ScanAndTextDisplaysTo(file, object);
}

void CrawDisplaySet::SetDataFile(int trace, CRawfile* file) {
  CDataObj object(file, NO_DEVICE);
  m_SpecDisplay.SetTheDataObjToPlot(object, trace, 1);
  m_ChroDisplay.SetTheDataObjToPlot(object, trace);
  ScanAndTextDisplaysTo(file, object);
}

void CrawDisplaySet::SetTheDataObjToPlot(CDataObj& data, int trace) {
  CRawfile* file = data.Rawfile();
  m_SpecDisplay.SetTheDataObjToPlot(data, trace, 1);
  m_ChroDisplay.SetTheDataObjToPlot(data, trace);
  ScanAndTextDisplaysTo(file, data);
}

void CrawDisplaySet::SetTheDataObjToPlot(CDataObj& data, int current, int add) {
  CRawfile* file = data.Rawfile();
  if (ScanCapable(data.DetectorType())) {
    m_LastScanDetector = data.DetectorType();
    m_ScanDetector = data.DetectorType();
  } else {
    // Set the fallback first, then let the file override it. For a detector without scans in a
    // file that also has MS, the scan displays get MS and the chromatogram keeps the original
    // detector. If the file has no scan-capable detector, the last one used stays.
    // m_LastScanDetector itself changes only when the object names such a detector.
    m_ScanDetector = m_LastScanDetector;
    FindAScanCapableDetector(file);
  }
  CDataObj scans(file, m_ScanDetector);
  if (current) {
    // Unlike the file overload, this one adds a trace to the chromatogram only.
    if (add && m_Report == Chromatogram && m_ChroDisplay.GetTotalShownTrace() < kMaxTraces)
      m_ChroDisplay.InsertTrace();
    m_SpecDisplay.SetTheDataObjToPlot(scans, TraceOf(m_SpecDisplay.GetHighLight()), 1);
    m_ChroDisplay.SetTheDataObjToPlot(data, TraceOf(m_ChroDisplay.GetHighLight()));
  } else {
    m_SpecDisplay.SetTheDataObjToPlot(scans, -1, 1);
    m_ChroDisplay.SetTheDataObjToPlot(data, -1);
  }
  ScanAndTextDisplaysTo(file, scans);
}

// Passes the object on with its detector unchanged and leaves both remembered detectors alone.
// ReleaseTheRawfile comes through here with an empty object.
int CrawDisplaySet::SwitchToANewRawfile(const CDataObj& data, int trace) {
  CRawfile* file = data.Rawfile();
  m_SpecDisplay.SwitchToANewRawfile(data, trace);
  m_ChroDisplay.SwitchToANewRawfile(data, trace);
  m_MapDisplay.SwitchToANewRawfile(data);
  m_IonmapDisplay.SwitchToANewRawfile(data);
  m_MassListDisplay.SwitchToANewRawfile(data);
  m_ScanHeaderDisplay.SetDataFile(file, data);
  m_ScanTypeDisplay.SetDataFile(file, data);
  FileToTextDisplays(file);
  return 0;
}
