// CspecRawDisplay: the eight data traces, binding them to raw files and the
// numbering of shown traces.
#include "charts/CspecRawDisplay.h"

#include "platform/afx/CPropertyPage.h"
#include "platform/rawfile/CRawfile.h"

// Keeps eight spectrum data objects in fixed slots and treats a slot as shown while its trace is
// enabled. The data number is the slot index; the shown number counts the enabled slots before it.
// SetTheDataObjToPlot and SwitchToANewRawfile walk the slots, release files on disabled traces,
// drop traces that cannot take the object, and then try to leave at least one enabled.
// m_nHighlight indexes the slots unchecked, so it must stay within 0 to 7.
IMPLEMENT_SERIAL(CspecRawDisplay, CspecDisplay, VERSIONABLE_SCHEMA | 1)

CspecRawDisplay::CspecRawDisplay() {
  // Each slot gets an object at once because the other methods dereference slots without a null
  // check; an unused trace is a disabled one.
  for (auto& trace : m_Traces) trace = std::make_unique<CSpecData>();
  m_Traces[0]->EnableTrace(1);
}

// The label pointers are not copied and start as null, so two displays never delete the same
// array.
CspecRawDisplay::CspecRawDisplay(const CspecRawDisplay& other)
    : CspecDisplay(other), m_nHighlight(other.m_nHighlight), m_bHighlightOn(other.m_bHighlightOn) {
  for (int i = 0; i < kTraces; ++i) {
    m_Traces[i] = std::make_unique<CSpecData>(*other.m_Traces[i]);
    m_Traces[i]->SetTheDataObjToPlot(*other.m_Traces[i]->GetDataObj());
  }
}

// Defined where CPropertyPage is a complete type, which destroying the unique_ptr pages needs. The
// label arrays are raw pointers and need the explicit release.
CspecRawDisplay::~CspecRawDisplay() { ReleaseLabels(); }

void CspecRawDisplay::CopyData(const CspecRawDisplay& other) {
  if (&other == this) return;
  m_nHighlight = other.m_nHighlight;
  m_bHighlightOn = other.m_bHighlightOn;
  for (int i = 0; i < kTraces; ++i) {
    m_Traces[i]->CopyData(*other.m_Traces[i]);
    m_Traces[i]->SetTheDataObjToPlot(*other.m_Traces[i]->GetDataObj());
    m_Processed.CopyData(other.m_Processed, i);
  }
}

void CspecRawDisplay::ReleaseLabels() {
  for (int i = 0; i < kTraces; ++i) {
    delete[] m_pLabels[i];
    m_pLabels[i] = nullptr;
    m_nLabelCounts[i] = 0;
  }
}

void CspecRawDisplay::SetTheDataObjToPlot(const CDataObj& object, int trace, int insure) {
  // With -1 the loop runs over 0 to 7; with 9 or -5 its condition fails at once and no trace is
  // touched.
  const int from = trace == -1 ? 0 : trace;
  const int to = trace == -1 ? kTraces - 1 : trace;
  for (int i = from; i <= to && i >= 0 && i < kTraces; ++i) {
    CSpecData& data = *m_Traces[i];
    if (!data.IsTraceEnabled()) {
      data.ReleaseTheRawfile();
      continue;
    }
    // With insure 0 a trace that refuses the object is left as it is. Otherwise it is deleted,
    // unless its data are simulated, and the file is released either way.
    if (data.SetTheDataObjToPlot(object) || !insure) continue;
    if (!data.IsDataSimulated()) DeleteTrace(i);
    data.ReleaseTheRawfile();
  }
  if (insure) InsureAtLeastOneTraceExists(object);
}

void CspecRawDisplay::SwitchToANewRawfile(const CDataObj& object, int trace) {
  const int from = trace == -1 ? 0 : trace;
  const int to = trace == -1 ? kTraces - 1 : trace;
  for (int i = from; i <= to && i >= 0 && i < kTraces; ++i) {
    CSpecData& data = *m_Traces[i];
    if (!data.IsTraceEnabled()) {
      data.ReleaseTheRawfile();
      continue;
    }
    if (data.SwitchToANewRawfile(object)) continue;
    DeleteTrace(i);
    data.ReleaseTheRawfile();
  }
  InsureAtLeastOneTraceExists(object);
}

void CspecRawDisplay::ForceAllDetectorsAlike(VirtualDeviceType type) {
  if (type == NO_DEVICE) return;
  for (auto& trace : m_Traces) {
    CRawfile* file = trace->Rawfile();
    const bool delivers = file ? file->GetVirtualDataObject(type) != nullptr : trace->IsDataSimulated() != 0;
    if (!delivers) {
      trace->EnableTrace(0);
      continue;
    }
    // Binding the object also gives the trace's scan list the detector.
    trace->SetTheDataObjToPlot(CDataObj(file, type));
    trace->CDataObj::DetectorType(type);
    trace->DataValid(0);
  }
}

void CspecRawDisplay::SimulatedTrace(int trace, int on) {
  if (trace < 0 || trace >= kTraces) return;
  m_Traces[trace]->DataSimulated(on);
  // This reaches the other traces too: one whose file has no MS data, or one with neither a file
  // nor simulated data, is disabled.
  ForceAllDetectorsAlike(MS_DEVICE);
}

void CspecRawDisplay::SetDataValid(int valid) { m_Traces[m_nHighlight]->DataValid(valid); }

void CspecRawDisplay::SetDetector(VirtualDeviceType type) { m_Traces[m_nHighlight]->CDataObj::DetectorType(type); }

void CspecRawDisplay::InsureAtLeastOneTraceExists(const CDataObj& object) {
  CRawfile* file = object.Rawfile();
  // Without a file, as in ReleaseTheRawfile, the method ends here, so the display can be left with
  // no enabled trace.
  if (!file || GetFirstUnusedTrace() != 0) return;
  for (int i = 1; i < kTraces; ++i)
    if (m_Traces[i]->IsTraceEnabled()) return;
  VirtualDeviceType types[16] = {};
  const int n = file->EnumerateVirtualControllers(16, types);
  // The second bound keeps k inside the array whatever count comes back. Only the first MS or PDA
  // controller is tried; if binding to it fails, trace 0 is disabled again.
  for (int k = 0; k < n && k < 16; ++k) {
    if (types[k] != MS_DEVICE && types[k] != PDA_DEVICE) continue;
    CDataObj copy(object);
    copy.DetectorType(types[k]);
    m_Traces[0]->EnableTrace(1);
    if (!m_Traces[0]->SetTheDataObjToPlot(copy)) m_Traces[0]->EnableTrace(0);
    return;
  }
}

void CspecRawDisplay::EnableTrace(int trace, int on) {
  if (trace >= 0 && trace < kTraces) m_Traces[trace]->EnableTrace(on);
}

int CspecRawDisplay::IsTraceEnabled(int trace) const {
  return trace >= 0 && trace < kTraces ? m_Traces[trace]->IsTraceEnabled() : 0;
}

void CspecRawDisplay::GetTheDataObjToPlot(CDataObj& out, unsigned trace) const {
  out = *m_Traces[trace < kTraces ? trace : 0]->GetDataObj();
}

int CspecRawDisplay::GetFirstUnusedTrace() const {
  for (int i = 0; i < kTraces; ++i)
    if (!m_Traces[i]->IsTraceEnabled()) return i;
  return -1;
}

int CspecRawDisplay::EnableHighlight(int on) {
  const int previous = m_bHighlightOn;
  m_bHighlightOn = on;
  return previous;
}

int CspecRawDisplay::GetShownTraceNumFromDataTraceNum(int data) const {
  // The answer 0 stands both for a disabled or out-of-range trace and for the first shown one. The
  // check also keeps the loop below within the slots.
  if (!IsTraceEnabled(data)) return 0;
  int shown = 0;
  for (int i = 0; i < data; ++i) shown += m_Traces[i]->IsTraceEnabled() ? 1 : 0;
  return shown;
}

int CspecRawDisplay::GetDataTraceNumFromShownTraceNum(int shown) const {
  const int index = GetSpecDataIndex(shown);
  // Converting back catches positions past the last shown trace. With traces 0, 2 and 7 enabled,
  // position 1 gives 2, while position 5 gives index 7, whose shown number is 2, so the answer is
  // 0.
  return index >= 0 && IsTraceEnabled(index) && GetShownTraceNumFromDataTraceNum(index) == shown ? index : 0;
}

int CspecRawDisplay::GetSpecDataIndex(int shown) const {
  if (shown < 0) return -1;
  int position = 0;
  for (int i = 0; i < kTraces; ++i) {
    if (!m_Traces[i]->IsTraceEnabled()) continue;
    if (position++ == shown) return i;
  }
  return kTraces - 1;
}

CRawfile* CspecRawDisplay::GetDataFile() {
  if (CRawfile* file = m_Traces[m_nHighlight]->Rawfile()) return file;
  for (const auto& trace : m_Traces)
    if (trace->IsTraceEnabled() && trace->Rawfile()) return trace->Rawfile();
  return nullptr;
}

CSpecData* CspecRawDisplay::TraceAtPosition(int shown) const {
  // While averaging is off any position, even a negative one, means trace 0. While it is on, a
  // position past the enabled traces yields trace 7, enabled or not.
  const int i = m_bAverage ? GetSpecDataIndex(shown) : 0;
  return i >= 0 ? m_Traces[i].get() : nullptr;
}

CRawfile* CspecRawDisplay::GetDataFile(int shown) {
  const CSpecData* trace = TraceAtPosition(shown);
  return trace ? trace->Rawfile() : nullptr;
}

VirtualDeviceType CspecRawDisplay::DetectorType(int shown) {
  const CSpecData* trace = TraceAtPosition(shown);
  return trace ? trace->CDataObj::DetectorType() : NO_DEVICE;
}

int CspecRawDisplay::DetectorIndex(int shown) {
  const CSpecData* trace = TraceAtPosition(shown);
  return trace ? trace->DetectorIndex() : 0;
}

// With no trace enabled the answer is 1.
int CspecRawDisplay::AreDetectorTypesTheSame(VirtualDeviceType type) const {
  for (const auto& trace : m_Traces)
    if (trace->IsTraceEnabled() && trace->CDataObj::DetectorType() != type) return 0;
  return 1;
}

int CspecRawDisplay::IsAveraged(int* out) const {
  if (!m_bAverage && out) *out = 0;
  return m_bAverage;
}

void CspecRawDisplay::SetMixtureTraceStatus(int trace, enumMixtureStatus status, CString parent) {
  if (trace >= 0 && trace < kTraces) m_Traces[trace]->SetMixtureTraceStatus(status, parent);
}

int CspecRawDisplay::GetMixtureTrace(CString name) const {
  for (int i = 0; i < kTraces; ++i) {
    const CSpecData& trace = *m_Traces[i];
    if (trace.IsTraceEnabled() && trace.IsParentMixture() && (name.IsEmpty() || trace.GetParentMixture() == name))
      return i;
  }
  return -1;
}

void CspecRawDisplay::DeleteMixtureTraces(CString parent) {
  for (auto& trace : m_Traces) {
    if (!trace->IsTraceEnabled() || !trace->IsMixtureRelated()) continue;
    if (!parent.IsEmpty() && trace->GetParentMixture() != parent) continue;
    trace->EnableTrace(0);
    trace->DataValid(0);
  }
}

int CspecRawDisplay::GetShownTrace() { return GetShownTraceNumFromDataTraceNum(m_nHighlight); }

int CspecRawDisplay::GetTotalShownTrace() {
  int n = 0;
  for (const auto& trace : m_Traces) n += trace->IsTraceEnabled() ? 1 : 0;
  return n;
}

CVirtualData* CspecRawDisplay::GetVirtualData(int trace) {
  return trace >= 0 && trace < kTraces ? m_Traces[trace]->GetVirtualData() : nullptr;
}

VirtualDeviceType CspecRawDisplay::DetectorType() {
  // The loop runs to the end, so with mixed detectors the last enabled trace decides: MS on trace
  // 0 and PDA on trace 3 give PDA.
  VirtualDeviceType type = NO_DEVICE;
  for (const auto& trace : m_Traces)
    if (trace->IsTraceEnabled()) type = trace->CDataObj::DetectorType();
  return type;
}

int CspecRawDisplay::IsTraceSimulated(int trace) {
  // While averaging is off TraceFor returns 0, so even an out-of-range number such as 20 answers
  // for trace 0.
  const int i = TraceFor(trace);
  return i >= 0 && i < kTraces ? m_Traces[i]->IsDataSimulated() : 0;
}

int CspecRawDisplay::IsTraceProfile(int trace) {
  const int i = TraceFor(trace);
  if (i < 0 || i >= kTraces || m_Traces[i]->IsDataSimulated()) return 0;
  return m_Traces[i]->IsTraceProfile();
}

int CspecRawDisplay::GetNumESILabels(int trace) {
  const int i = TraceFor(trace);
  return i >= 0 && i < kTraces ? m_Traces[i]->GetNumESILabels() : 0;
}

bool CspecRawDisplay::StoreOwnsScan(int position) {
  return position >= 0 && position < kTraces && m_bStoreScan[position];
}
