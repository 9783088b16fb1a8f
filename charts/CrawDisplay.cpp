/*
 * Supplies the shared start-up and the fallback behaviour of the display cells. Each constructor
 * checks a process-wide flag and, until a registry read has succeeded, tries to load the default
 * mass limits that ClipMassRangeToFiles uses when file limits are off. The optional operations
 * answer 0, null or a fixed mode, so a derived display overrides just those it supports. The
 * limits are shared by all displays, while the processing filters and their flag belong to one
 * display.
 */
#include "charts/CrawDisplay.h"

#include "platform/registry/CDoubleRangeValKey.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"

CrawDisplay::massrange CrawDisplay::m_RegLimits = {CDoubleRangeValKey::kDefaultLow,
                                                   CDoubleRangeValKey::kDefaultHigh};
int CrawDisplay::m_bInitialized = 0;

CrawDisplay::CrawDisplay() {
  if (m_bInitialized == 0) Initialize();
}

// Delegates to the default constructor, so a derived copy constructor that passes its source here
// still gets empty processing filters and limits taken from the file.
CrawDisplay::CrawDisplay(const CrawDisplay&) : CrawDisplay() {}

CrawDisplay::~CrawDisplay() = default;

int CrawDisplay::Initialize() {
  CKRegKey key(0);
  if (GetMassSpecDefaultsKey(key) == 0) {
    // Tried again by the next display constructed.
    m_RegLimits = {CDoubleRangeValKey::kDefaultLow, CDoubleRangeValKey::kDefaultHigh};
    return 0;
  }
  const CDoubleRangeValKey range(key, nullptr, L"Mass Range", 0, 0);
  m_RegLimits = {range.GetLow(), range.GetHigh()};
  // Set only after a successful read, which stops further registry access for the rest of the
  // process.
  m_bInitialized = 1;
  return 1;
}

// The answers of a display that does not override an operation.

int CrawDisplay::GetTraceDescription(int, CInfoString&) { return 0; }
int CrawDisplay::IsAnnotation() { return 0; }
int CrawDisplay::IsExpandY(Axis) { return 0; }
int CrawDisplay::IsExpandX(Axis) { return 0; }
int CrawDisplay::IsPanDrag() { return 0; }
int CrawDisplay::IsPanScan() { return 0; }
int CrawDisplay::IsAmplify() { return 0; }
int CrawDisplay::IsSubtractReg() { return 0; }
int CrawDisplay::IsAutoFilter() { return 0; }
int CrawDisplay::IsOther() { return 0; }
int CrawDisplay::IsRange() { return 0; }
Ctrace::NormalMode CrawDisplay::GetNormMode() { return Ctrace::PercentOfBase; }
int CrawDisplay::IsPercent0To100() { return 0; }
int CrawDisplay::ExpandVertical() { return 0; }
int CrawDisplay::ContractVertical() { return 0; }
int CrawDisplay::ResetVertical() { return 0; }
int CrawDisplay::VScroll(UINT, UINT, CScrollBar*, int*) { return 0; }
int CrawDisplay::HitTestMarker(CDC*, CPoint, CcursorRegion*, CMarker*, CmarkerList::Edge*) { return 0; }
int CrawDisplay::HitTestDetectedMarker(CDC*, CPoint, CcursorRegion*, CMarker*, CmarkerList::Edge*, int) {
  return 0;
}
int CrawDisplay::AutoFilter() { return 0; }
int CrawDisplay::SubtractReg(int, double, double) { return 0; }
int CrawDisplay::ClearSubtract(int) { return 0; }
int CrawDisplay::GetSubtractSettings(SubtractSettings*) { return 0; }
// The position is left untouched, so callers must test the answer before using it.
int CrawDisplay::GetHighestPeakInRange(double, double, double&) { return 0; }
// The count is not set to 0 here; test the pointer first.
stTesPeakInfo* CrawDisplay::GetProcessedPeakLabelData(int&) { return nullptr; }
int CrawDisplay::GetCalculatedMassAndStdDeviation(double&, double&) { return 0; }
void CrawDisplay::LabelMassPeakWithCharge() {}

// Independent of the list: setting the flag neither fills nor empties the filters.
void CrawDisplay::SetProcessingFiltersFlag(int flag) { m_bProcessingFilters = flag; }

void CrawDisplay::SetProcessingFilters(CStringArray* filters) {
  if (filters == nullptr) {
    m_ProcessingFilters.RemoveAll();
    return;
  }
  m_ProcessingFilters.Copy(*filters);
}

int CrawDisplay::GetProcessingFiltersFlag() { return m_bProcessingFilters; }

// Points at the member itself, so changes made through it take effect on this display, and it must
// not outlive the display.
CStringArray* CrawDisplay::GetProcessingFilters() { return &m_ProcessingFilters; }
