/*
 * Builds and copies the eight trace slots of a chromatogram display and answers queries about
 * them. Two numberings meet here: the slot index, 0 to 7, and the shown number, which counts just
 * the slots shown at the moment. Queries by shown number translate it to a slot first and return
 * null, NO_DEVICE or 1 when there is no such trace. Showing or hiding a trace renumbers the shown
 * ones after it, so look a shown number up again after such a change.
 */
#include "charts/CchroDisplay.h"

#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/registry/QuarrionDefaults.h"

// VERSIONABLE_SCHEMA lets MFC hand objects stored under another schema number to Serialize instead
// of rejecting them with an exception.
IMPLEMENT_SERIAL(CchroDisplay, CchroReport, VERSIONABLE_SCHEMA | 4)

CchroDisplay::CchroDisplay() {
  // Slot() dereferences without a check, so a slot needs its object even while its trace is off.
  for (auto& trace : m_Traces) trace = std::make_unique<CchroData>();
  AdoptTraces();
  CKRegKey key;
  if (GetMassSpecDefaultsKey(key)) m_MassRangeKey.Init(key, nullptr, L"Mass Range", 0);
}

CchroDisplay::CchroDisplay(const CchroDisplay& other)
    : CchroReport(other),
      CrawDisplay(),
      CchroDataOwner(),
      m_MassRangeKey(other.m_MassRangeKey),
      m_nHighLight(other.m_nHighLight),
      m_bHighlightEnabled(other.m_bHighlightEnabled) {
  m_Block.CopySettings(other.m_Block);
  for (int i = 0; i < kSlots; ++i) m_Traces[i] = std::make_unique<CchroData>(*other.m_Traces[i]);
  // The copied traces must ask this display for their settings, not the one they were copied from.
  AdoptTraces();
}

CchroDisplay::~CchroDisplay() {
  // The report's traces point into the chromatograms of the slots.
  ClearTraceList();
}

void CchroDisplay::CopyData(const CchroDisplay& other) {
  if (&other == this) return;
  // The list points into chromatograms that the loop below overwrites, so it is emptied first.
  ClearTraceList();
  m_Block.CopySettings(other.m_Block);
  for (int i = 0; i < kSlots; ++i) m_Traces[i]->CopyData(*other.m_Traces[i]);
  AdoptTraces();
  m_bRangesDlgHidesNonRTctls = 0;
  m_MassRangeKey = other.m_MassRangeKey;
  m_nHighLight = other.m_nHighLight;
  m_bHighlightEnabled = other.m_bHighlightEnabled;
}

void CchroDisplay::AdoptTraces() {
  for (auto& trace : m_Traces) trace->SetChroDisplay(this);
}

CchroData* CchroDisplay::operator[](int i) { return ValidSlot(i) ? m_Traces[i].get() : nullptr; }

CVirtualData* CchroDisplay::GetVirtualData(int i) { return ValidSlot(i) ? Slot(i).GetVirtualData() : nullptr; }

CRawfile* CchroDisplay::GetDataFile() { return ValidSlot(m_nHighLight) ? Slot(m_nHighLight).Rawfile() : nullptr; }

CRawfile* CchroDisplay::GetDataFile(int shown) {
  int i = 0;
  return MapShownTraceNumToChroTraceNum(shown, i) ? Slot(i).Rawfile() : nullptr;
}

VirtualDeviceType CchroDisplay::DetectorType(int shown) {
  int i = 0;
  return MapShownTraceNumToChroTraceNum(shown, i) ? Slot(i).DetectorType() : NO_DEVICE;
}

int CchroDisplay::DetectorIndex(int shown) {
  int i = 0;
  return MapShownTraceNumToChroTraceNum(shown, i) ? Slot(i).DetectorIndex() : 1;
}

int CchroDisplay::MultipleDetectorTraces() {
  const int shown = GetTotalShownTrace();
  if (shown < 2) return 0;
  const VirtualDeviceType first = DetectorType(0);
  for (int n = 1; n < shown; ++n)
    if (DetectorType(n) != first) return 1;
  return 0;
}

CDataObj& CchroDisplay::GetTheDataObjToPlot(CDataObj& out, unsigned i) {
  // The index is unsigned: a caller's -1 arrives as a huge value and selects slot 0.
  out = *m_Traces[i < kSlots ? i : 0];
  return out;
}

int CchroDisplay::MapShownTraceNumToChroTraceNum(int n, int& i) {
  int count = 0;
  for (int k = 0; k < kSlots; ++k) {
    if (!Slot(k).IsShown()) continue;
    // With slots 1, 3 and 6 shown, n = 1 passes slot 1 and stops at slot 3. On failure i keeps its
    // value.
    if (count++ == n) {
      i = k;
      return 1;
    }
  }
  return 0;
}

int CchroDisplay::ReMapChroTraceNumToShownTraceNum(int i, int& n) {
  // Leaves n alone on failure; GetShownTrace relies on that for its -1.
  if (!ValidSlot(i) || !Slot(i).IsShown()) return 0;
  n = 0;
  for (int k = 0; k < i; ++k)
    if (Slot(k).IsShown()) ++n;
  return 1;
}

int CchroDisplay::GetShownTraceNumFromDataTraceNum(int i) {
  // Counts enabled slots, shown or not. 0 stands for the first enabled slot and also for one that
  // is off or out of range.
  if (!ValidSlot(i) || !Slot(i).IsTraceEnabled()) return 0;
  int n = 0;
  for (int k = 0; k < i; ++k)
    if (Slot(k).IsTraceEnabled()) ++n;
  return n;
}

int CchroDisplay::GetTotalShownTrace() {
  int n = 0;
  for (int k = 0; k < kSlots; ++k)
    if (Slot(k).IsShown()) ++n;
  return n;
}

int CchroDisplay::GetShownTrace() {
  int n = -1;
  ReMapChroTraceNumToShownTraceNum(m_nHighLight, n);
  return n;
}

void CchroDisplay::GetSmoothingParameters(int& enabled, SmoothingTypes& type, int& points) {
  m_Block.GetSmoothingParameters(enabled, type, points);
}

void CchroDisplay::GetBackgroundSubtractionParameters(int* enabled, int* order, int* belowCurve, double* tolerance,
                                                      int* flattenEdges, int* overlay) {
  m_Block.GetBackgroundSubtractionParameters(enabled, order, belowCurve, tolerance, flattenEdges, overlay);
}
