// CchroData: construction, copying, settings and the queries of the stream.
#include "data/CchroData.h"

#include <algorithm>

#include "data/CchroDataOwner.h"
#include "data/ChroPeakDetectionRecord.h"
#include "data/QmatArray.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/CVirtualData.h"

// The versionable flag lets Serialize receive objects stored with older schema numbers and branch
// on them; without it the archive would reject a number other than 8.
IMPLEMENT_SERIAL(CchroData, CRawDataFile, VERSIONABLE_SCHEMA | 8)

CchroData::CchroData() {
  // Read once, so that the detection record and the tolerance flag come from the same defaults.
  const ChroToleranceDefaults defaults = ReadChroToleranceDefaults();
  m_PeakInfo = NewChroPeakDetectionInfo(defaults);
  m_bUserDefinedTolerance = defaults.userDefinedTolerance;
}

CchroData::CchroData(const CchroData& other) : CRawDataFile(other) {
  CopySettings(other);
  // Copied here because CopySettings leaves this flag out; CopyData therefore keeps the target's
  // own value.
  m_bRedetect = other.m_bRedetect;
  m_pDisplay = other.m_pDisplay;
  if (other.m_pPeaks) m_pPeaks = std::make_unique<CGenericPeakData>(*other.m_pPeaks);
  if (other.m_pPurity) m_pPurity = std::make_unique<CGenericPeakData>(*other.m_pPurity);
}

CchroData::~CchroData() = default;

// Shared by the copy constructor and CopyData: a setting added to the class must be added here to
// reach both.
void CchroData::CopySettings(const CchroData& other) {
  m_strFilter = other.m_strFilter;
  m_Ranges = other.m_Ranges;
  m_Ranges2 = other.m_Ranges2;
  m_dScale = other.m_dScale;
  m_nTraceType = other.m_nTraceType;
  m_nTraceType2 = other.m_nTraceType2;
  m_nOperator = other.m_nOperator;
  m_fDelay = other.m_fDelay;
  m_dFragmentMass = other.m_dFragmentMass;
  m_nTrace1CBIndex = other.m_nTrace1CBIndex;
  m_nTrace2CBIndex = other.m_nTrace2CBIndex;
  m_PeakInfo = other.m_PeakInfo;
  m_PurityInfo = other.m_PurityInfo;
  m_Events = other.m_Events;
  m_bUserDefinedTolerance = other.m_bUserDefinedTolerance;
}

void CchroData::CopyData(const CchroData& other) {
  // Copying a trace onto itself would otherwise clear its display pointer and its baseline below.
  if (&other == this) return;
  CRawDataFile::CopyData(other);
  CopySettings(other);
  // The filter is replaced first because the chromatograms hold a plain pointer to it. The copy of
  // chromatogram A is then pointed at this trace's filter, so it does not depend on one owned by
  // the other trace.
  m_pFilter = other.m_pFilter ? std::make_unique<CFilter>(*other.m_pFilter) : nullptr;
  m_pChroA = other.m_pChroA ? std::make_unique<CRawChro>(*other.m_pChroA) : nullptr;
  if (m_pChroA) m_pChroA->SetFilter(m_pFilter.get());
  // Chromatogram B stays, pointed at the new filter object so that it never
  // refers to the one just replaced.
  if (m_pChroB) m_pChroB->SetFilter(m_pFilter.get());
  m_pPeaks = other.m_pPeaks ? std::make_unique<CGenericPeakData>(*other.m_pPeaks) : nullptr;
  m_pPurity = other.m_pPurity ? std::make_unique<CGenericPeakData>(*other.m_pPurity) : nullptr;
  m_pDisplay = nullptr;
  // The baseline has one point per point of the old chromatogram A, so it goes together with its
  // count.
  m_pBaseline.reset();
  m_nBaselinePoints = 0;
  m_bOverlay = 0;
}

// Goes through a temporary filter object to get the text; m_pFilter is not touched. Without a
// stream the precision step is skipped.
void CchroData::SetFilterString(const CTR_FilterStruct& filter) {
  CFilter f;
  filter.ToCFilter(&f);
  if (const CVirtualData* stream = GetVirtualData()) f.FilterMassPrecision(stream->RunHeader().filterMassPrecision);
  m_strFilter = f.GetFilterString(-1, -1, 2);
}

void CchroData::SetTraceMassRange(const TraceRanges& ranges) {
  m_Ranges = ranges;
  // The whole record is copied first, then its count is replaced by the limited one: 70 is stored
  // as 50.
  m_Ranges.count = ranges.Count();
}

void CchroData::SetTraceMassRange(const CArray<VX_Pair<double>>& ranges) { m_Ranges.Assign(ranges); }

void CchroData::SetTraceMassRange2(const TraceRanges& ranges) {
  m_Ranges2 = ranges;
  m_Ranges2.count = ranges.Count();
}

void CchroData::SetTraceMassRange2(const CArray<VX_Pair<double>>& ranges) { m_Ranges2.Assign(ranges); }

// The outputs are filled even when the result is 0 because the limits are reversed; without a
// stream they are left alone. Equal limits count as valid.
int CchroData::GetStartAndEndTime(double& start, double& end) const {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return 0;
  start = stream->RunHeader().startTime;
  end = stream->RunHeader().endTime;
  return start <= end ? 1 : 0;
}

int CchroData::GetLowAndHighMass(double& low, double& high) const {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return 0;
  low = stream->RunHeader().lowMass;
  high = stream->RunHeader().highMass;
  return low <= high ? 1 : 0;
}

int CchroData::GetFirstAndLastSpectrum(int& first, int& last) const {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return 0;
  first = stream->RunHeader().firstScan;
  last = stream->RunHeader().lastScan;
  return first <= last ? 1 : 0;
}

void CchroData::GetFilters(QmatArray<CFilter>& filters) const {
  int first = 0, last = 0;
  const CVirtualData* stream = GetVirtualData();
  if (!stream || !GetFirstAndLastSpectrum(first, last)) return;
  // Cleared only after the checks above, so without a stream or a valid scan range the caller's
  // array keeps its contents.
  filters.SetSize(0);
  for (const CFilter& filter : stream->GetFilterList(first, last)) filters.Add(filter);
}

int CchroData::NumScanHeaders() const {
  const CVirtualData* stream = GetVirtualData();
  return stream ? stream->NumScanIndexes() : 0;
}

int CchroData::IsShown() const {
  return IsTraceEnabled() && (m_nTraceType != TRACE_MASS_RANGE || m_Ranges.Count() >= 1) ? 1 : 0;
}

// Acts on the chromatogram, not on a trace setting: before one exists the call does nothing and is
// not remembered.
void CchroData::ChroEnable(int enable) {
  if (m_pChroA) m_pChroA->Enable(enable);
}

int CchroData::IsChroEnabled() const { return m_pChroA ? m_pChroA->IsEnabled() : 0; }

// The trace keeps ownership of the returned points; they go when the baseline is reset, as in
// CopyData.
_vx_data_peak* CchroData::GetPolynomialCurve(int* overlay, int* points) const {
  if (overlay) *overlay = m_bOverlay;
  if (points) *points = m_pBaseline ? m_nBaselinePoints : 0;
  return m_pBaseline.get();
}

void CchroData::SetGenericPeakData(CGenericPeakData* peaks) {
  // Resetting to the pointer already held would delete the container and keep a dangling pointer,
  // hence the test. Null drops the current container.
  if (peaks != m_pPeaks.get()) m_pPeaks.reset(peaks);
}

void CchroData::SetPurityEnvelopeData(CGenericPeakData* purity) {
  if (purity != m_pPurity.get()) m_pPurity.reset(purity);
}

// Points into the display's own markers, so it is null while no display is set, as after CopyData.
CmarkerList* CchroData::DetectedMarkers() const { return m_pDisplay ? &m_pDisplay->GetDetectedMarkers() : nullptr; }

CmarkerList* CchroData::PurityMarkers() const { return m_pDisplay ? &m_pDisplay->GetPurityMarkers() : nullptr; }

CtextLabel* CchroData::DetectedPeakLabels() const {
  return m_pDisplay ? &m_pDisplay->GetDetectedPeakLabels() : nullptr;
}
