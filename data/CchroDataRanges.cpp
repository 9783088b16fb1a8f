// CchroData: ranges picked by the user, the vertical scale, and the data
// object and time ranges the owning display hands to the trace.
#include <algorithm>
#include <memory>

#include "data/CchroData.h"
#include "data/CchroDataOwner.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"

namespace {

// Every device other than MS is treated as a wavelength detector.
ChroTraceTypes RangeTypeOf(const CVirtualData& stream) {
  return stream.DeviceType() != MS_DEVICE ? TRACE_WAVELENGTH_RANGE : TRACE_MASS_RANGE;
}

}  // namespace

// Returns 0 and changes nothing without a data stream. The range is clipped before it is stored,
// and the caller's values stay as they were. If the data are not valid yet, the range is just kept
// for the next read.
int CchroData::SetMassRange(double low, double high) {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return 0;
  EnableTrace(1);
  m_nTraceType = RangeTypeOf(*stream);
  ClipMassRangeToFiles(low, high);
  m_Ranges.SetLast(low, high);
  if (IsDataValid()) RereadPickedRanges();
  NoteNewData();
  return 1;
}

// Sets the range of the second chromatogram, which is read when an operator combines it with the
// first. Unlike SetMassRange it does not enable the trace.
int CchroData::SetMassRange2(double low, double high) {
  const CVirtualData* stream = GetVirtualData();
  if (!stream) return 0;
  m_nTraceType2 = RangeTypeOf(*stream);
  ClipMassRangeToFiles(low, high);
  m_Ranges2.SetLast(low, high);
  if (IsDataValid()) RereadPickedRanges();
  NoteNewData();
  return 1;
}

void CchroData::RereadPickedRanges() {
  DeleteRawChro();
  CVirtualData* stream = SelectChroStream();
  if (!stream) return;
  // DeleteRawChro leaves m_pFilter in place, so the filter built by the last BuildRawChro is
  // reused without parsing its text again.
  m_pChroA = std::make_unique<CRawChro>(m_nTraceType, m_pFilter.get(), m_fDelay, 1, nullptr);
  AddRanges(*m_pChroA, m_Ranges);
  if (m_nOperator != OperatorNone) {
    m_pChroB = std::make_unique<CRawChro>(m_nTraceType2, m_pFilter.get(), m_fDelay, 1, nullptr);
    AddRanges(*m_pChroB, m_Ranges2);
  }
  GetChro(*stream, nullptr, 1, -1, -1);
  // Without a display these zeros stand, and SmoothChro leaves the points unsmoothed.
  int smoothOn = 0, points = 0;
  SmoothingTypes type = SMOOTHING_BOXCAR;
  if (m_pDisplay) m_pDisplay->GetSmoothingParameters(smoothOn, type, points);
  SmoothChro(smoothOn, type, points);
}

// Sets the scale to the highest intensity from t0 to t1. The loop relies on readings in ascending
// position, as it stops at the first one beyond t1. When GetReadings returns null the scale keeps
// its value; when it returns readings but none falls in the range, the scale becomes 0.
int CchroData::ResetVertical(const double& t0, const double& t1) {
  if (!IsTraceEnabled() || !m_pChroA) return 1;
  int remaining = 0;
  const _vx_data_peak* p = m_pChroA->GetReadings(t0, &remaining);
  if (!p) return 1;
  double highest = 0.0;
  bool any = false;
  for (int i = 0; i < remaining && p[i].position <= t1; ++i) {
    // The first reading sets the maximum, so intensities of -3 and -1 give -1 and not the initial
    // 0.
    highest = any ? std::max(highest, p[i].intensity) : p[i].intensity;
    any = true;
  }
  m_dScale = any ? highest : 0.0;
  return 1;
}

CVirtualData* CchroData::SetTheDataObjToPlot(const CDataObj& object) {
  CRawDataFile::SetTheDataObjToPlot(object);
  m_nTraceType = object.TraceType();
  m_nTraceType2 = object.TraceType();
  // Runs after the switch to the new object, and clips the stored ranges in place.
  for (int i = 0; i < m_Ranges.Count(); ++i) ClipMassRangeToFiles(m_Ranges.ranges[i].low, m_Ranges.ranges[i].high);
  ForgetPeaks();
  return GetVirtualData();
}

// The old points and peaks belong to the previous file, so the data are marked invalid and the
// peaks dropped.
CVirtualData* CchroData::SwitchToANewRawfile(const CDataObj& object) {
  Rawfile(object.Rawfile());
  DataValid(0);
  ForgetPeaks();
  return GetVirtualData();
}

CRawfile* CchroData::ReleaseTheRawfile() {
  // Fetch the old file before the switch replaces it, since it is the return value.
  CRawfile* previous = Rawfile();
  SwitchToANewRawfile(CDataObj());
  return previous;
}

void CchroData::ForgetPeaks() {
  m_pPeaks.reset();
  m_pPurity.reset();
  NoteNewData();
}

int CchroData::SetTimeRange(double& start, double& end) {
  if (!GetVirtualData() || !IsTraceEnabled()) return 0;
  ClipTimeRangeToFiles(start, end);
  return 1;
}

// Both times are scan start times, so end is where the last scan begins. The scan numbers are
// clipped as local copies. On a 0 return, start and end are untouched.
int CchroData::GetTimeRangeFromScanRange(int first, int last, double& start, double& end) {
  const CVirtualData* stream = GetVirtualData();
  if (!stream || !IsTraceEnabled()) return 0;
  ClipScanRangeToFiles(first, last);
  start = stream->StartTime(first);
  end = stream->StartTime(last);
  return 1;
}
