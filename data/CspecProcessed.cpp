/*
 * Keeps each slot's scan, result text and flags, and runs the host's processing object on the
 * slot's scan. A new scan enters through SetDataArray and is processed at once; after a change
 * marked through ParametersHaveChanged, UpdateData repeats the run. Both go through RunProcessing,
 * which on success refreshes the result text and clears the mark. The queries start no processing.
 * m_nCurrent moves only after At has accepted the slot, so CurrentObject can index m_slots with it
 * unchecked.
 */
#include "data/CspecProcessed.h"

#include <utility>

// VERSIONABLE_SCHEMA leaves stored schema numbers for Serialize to judge through GetObjectSchema;
// without it CArchive rejects a number other than 1.
IMPLEMENT_SERIAL(CspecProcessed, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// The scan a slot shows before any processing: one segment 100.0 .. 200.0,
// point i at 100 + i with intensity 100 i.
std::unique_ptr<CRawScan> MakePlaceholderScan() {
  constexpr int kPoints = 100;
  _vx_scan_index index{};
  index.lowMass = 100.0;
  index.highMass = 200.0;
  _vx_data_peak points[kPoints] = {};
  for (int i = 0; i < kPoints; ++i) {
    points[i].intensity = 100.0 * i;
    points[i].position = 100.0 + i;
  }
  auto scan = std::make_unique<CRawScan>();
  scan->SetScanIndex(index);
  scan->SetReadings(points, kPoints, 0);
  scan->SetSegmentMassRange(100.0, 200.0, 0);
  return scan;
}

}  // namespace

CspecProcessed::CspecProcessed() {
  for (Slot& slot : m_slots) slot.scan = MakePlaceholderScan();
}

CspecProcessed::~CspecProcessed() {
  // The chains are raw pointers, so the slot array would not free them. A chain shared by slots 2
  // and 5 is deleted at i = 2, which also clears slot 5.
  for (int i = 0; i < kSlots; ++i) DeleteElemComp(i);
}

int CspecProcessed::SetDataArray(CRawScan* scan, int slot) {
  Slot* s = At(slot);
  if (!s) {
    delete scan;  // handed over, but there is no slot to keep it
    return 0;
  }
  // The slot's own scan given again stays; anything else replaces it.
  if (s->scan.get() != scan) s->scan.reset(scan);
  // The old scan is already gone here, while the current slot, flags and result text stay as they
  // were.
  if (!scan) return 0;
  m_nCurrent = slot;
  // Runs whether or not the parameters are marked changed; a failed run still leaves the scan in
  // place and the slot enabled.
  const int result = s->processing ? RunProcessing(*s, slot) : 0;
  s->processingEnabled = 1;
  return result;
}

int CspecProcessed::UpdateData(int slot) {
  Slot* s = At(slot);
  if (!s) return 0;
  m_nCurrent = slot;
  // Unchanged parameters give 1 even without an object; changed ones without an object give 0 and
  // stay marked.
  if (!s->parametersChanged) return 1;
  if (!s->processing) return 0;
  return RunProcessing(*s, slot);
}

int CspecProcessed::RunProcessing(Slot& slot, int index) {
  // One object may serve several slots, so it learns the slot index before it gets the scan.
  slot.processing->DataArrayIndex(index);
  // Failure leaves the mark and the old result text alone, so a marked slot is tried again by the
  // next UpdateData.
  if (!slot.processing->ProcessData(slot.scan.get())) return 0;
  slot.parametersChanged = 0;
  const CString* text = slot.processing->GetMSnDescriptiveString(0);
  slot.resultText = text ? *text : CString();
  return 1;
}

CRawScan* CspecProcessed::GetProcessedScan(int slot) const {
  const Slot* s = At(slot);
  return s ? s->scan.get() : nullptr;
}

_vx_data_peak* CspecProcessed::GetProcessedData(int segment, int slot) const {
  CRawScan* scan = GetProcessedScan(slot);
  return scan ? scan->GetPeaks(segment) : nullptr;
}

int CspecProcessed::GetNumDataPoints(int segment, int slot) const {
  const CRawScan* scan = GetProcessedScan(slot);
  return scan ? scan->GetNumPeaks(segment) : 0;
}

int CspecProcessed::GetNumSegments(int slot) const {
  const CRawScan* scan = GetProcessedScan(slot);
  return scan ? scan->GetNumSegments() : 0;
}

CString CspecProcessed::GetResultString(int slot) const {
  const Slot* s = At(slot);
  return s ? s->resultText : CString();
}

int CspecProcessed::ParametersHaveChanged(int slot) const {
  const Slot* s = At(slot);
  return s ? s->parametersChanged : 0;
}

void CspecProcessed::ParametersHaveChanged(int slot, int changed) {
  if (Slot* s = At(slot)) s->parametersChanged = changed;
}

int CspecProcessed::ProcessingEnabled(int slot) const {
  const Slot* s = At(slot);
  return s ? s->processingEnabled : 0;
}

int CspecProcessed::SetProcessingFunctionClassPointer(CExternalProcessingBase* object, int slot) {
  Slot* s = At(slot);
  if (!s) return 0;
  m_nCurrent = slot;
  // Nothing is processed here: the object first runs at the next SetDataArray, or at UpdateData if
  // the slot is marked changed.
  s->processing = object;
  return 1;
}

int CspecProcessed::SetProcessingFunctionClassPointer(CExternalProcessingBase* object) {
  return SetProcessingFunctionClassPointer(object, m_nCurrent);
}

CExternalProcessingBase* CspecProcessed::GetProcessingFunctionClassPointer() const {
  return CurrentObject();
}

CExternalProcessingBase* CspecProcessed::GetProcessingFunctionClassPointer(int slot) const {
  const Slot* s = At(slot);
  return s ? s->processing : nullptr;
}

CExternalProcessingBase* CspecProcessed::CurrentObject() const {
  return m_slots[static_cast<size_t>(m_nCurrent)].processing;
}

int CspecProcessed::SetMSnFunctionClassPointer(CExternalProcessingBase* object) {
  // Resetting to the pointer already held would delete the object and keep its dangling address.
  if (m_pMSn.get() != object) m_pMSn.reset(object);
  return 1;
}

void CspecProcessed::GetProcessingScanAndTime(int& scan, int& firstScan, int& lastScan,
                                              double& startTime, double& endTime) const {
  scan = m_nProcScan[0];
  firstScan = m_nProcScan[1];
  lastScan = m_nProcScan[2];
  startTime = m_dProcStartTime;
  endTime = m_dProcEndTime;
}

void CspecProcessed::SetProcessingScanAndTime(int scan, int firstScan, int lastScan,
                                              double startTime, double endTime) {
  m_nProcScan[0] = scan;
  m_nProcScan[1] = firstScan;
  m_nProcScan[2] = lastScan;
  m_dProcStartTime = startTime;
  m_dProcEndTime = endTime;
}
