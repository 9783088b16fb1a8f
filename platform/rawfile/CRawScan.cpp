/*
 * Stores one scan's segments, index record, event and extras, and answers lookups on them. Peaks
 * are sorted when they are set, which the binary search by position relies on. The index record is
 * separate data: setting peaks or ranges leaves it as it was until UpdateIndexFromPeaks is called.
 * Questions about data kind, filter and tolerance fall back from the index or the stream to the
 * scan's own event and settings.
 */
#include "platform/rawfile/CRawScan.h"

#include <algorithm>
#include <cmath>

#include "platform/rawfile/CVirtualMS.h"
#include "platform/rawfile/ScanKinds.h"

namespace {

// Ascending positions, with every NaN after all numbers and equal to every
// other NaN: a strict weak order for any input, so that sorting cannot go
// astray on a position that is not a number.
bool ByPosition(const _vx_data_peak& a, const _vx_data_peak& b) {
  // A NaN on the left is never less, and any number is less than a NaN on the right.
  if (std::isnan(a.position)) return false;
  return std::isnan(b.position) || a.position < b.position;
}

}  // namespace

CRawScan::CRawScan() = default;

CRawScan::CRawScan(const CVirtualData* controller) : m_controller(controller) {}

CRawScan::CRawScan(int segments, const CVirtualData* controller) : m_controller(controller) {
  SetNumSegments(segments);
}

// The extras are owned, so they are cloned; the stream pointer is shared with the other scan.
CRawScan::CRawScan(const CRawScan& other)
    : m_controller(other.m_controller),
      m_segments(other.m_segments),
      m_index(other.m_index),
      m_hasIndex(other.m_hasIndex),
      m_event(other.m_event),
      m_extra(other.m_extra ? std::make_unique<CExtraScanInfo>(*other.m_extra) : nullptr),
      m_massResolution(other.m_massResolution),
      m_toleranceUnit(other.m_toleranceUnit),
      m_useUserResolution(other.m_useUserResolution) {}

CRawScan& CRawScan::operator=(const CRawScan& other) {
  if (this != &other) {
    // The full copy is made before any member changes, so an exception while copying leaves this
    // scan as it was.
    CRawScan copy(other);
    m_controller = copy.m_controller;
    m_segments = std::move(copy.m_segments);
    m_index = copy.m_index;
    m_hasIndex = copy.m_hasIndex;
    m_event = std::move(copy.m_event);
    m_extra = std::move(copy.m_extra);
    m_massResolution = copy.m_massResolution;
    m_toleranceUnit = copy.m_toleranceUnit;
    m_useUserResolution = copy.m_useUserResolution;
  }
  return *this;
}

CRawScan::~CRawScan() = default;

const CVirtualMS* CRawScan::GetVirtualMS() const {
  return dynamic_cast<const CVirtualMS*>(m_controller);
}

const CRawScan::Segment* CRawScan::SegmentAt(int segment) const {
  if (segment < 0 || segment >= GetNumSegments()) return nullptr;
  return &m_segments[static_cast<size_t>(segment)];
}

const _vx_data_peak* CRawScan::GetPeaks(int segment) const {
  const Segment* s = SegmentAt(segment);
  return s && !s->peaks.empty() ? s->peaks.data() : nullptr;
}

_vx_data_peak* CRawScan::GetPeaks(int segment) {
  // Casting const away is allowed because this scan is not const here. A caller that changes
  // positions through the pointer must keep them ascending.
  return const_cast<_vx_data_peak*>(static_cast<const CRawScan*>(this)->GetPeaks(segment));
}

int CRawScan::GetNumPeaks(int segment) const {
  const Segment* s = SegmentAt(segment);
  return s ? static_cast<int>(s->peaks.size()) : 0;
}

int CRawScan::GetTotalPeaks() const {
  size_t total = 0;
  for (const Segment& s : m_segments) total += s.peaks.size();
  return static_cast<int>(total);
}

// A negative segment is ignored; a segment past the end also creates the empty ones before it.
// Null peaks or a count of 0 or less empties the segment.
void CRawScan::SetReadings(const _vx_data_peak* peaks, int count, int segment) {
  if (segment < 0) return;
  if (segment >= GetNumSegments()) SetNumSegments(segment + 1);
  auto& target = m_segments[static_cast<size_t>(segment)].peaks;
  target.assign(peaks, peaks + (peaks && count > 0 ? count : 0));
  std::stable_sort(target.begin(), target.end(), ByPosition);
}

// Shrinking drops the last segments with their peaks, and resizing can invalidate segment pointers
// held by a caller. A negative count is taken as 0.
void CRawScan::SetNumSegments(int segments) { m_segments.resize(static_cast<size_t>(std::max(segments, 0))); }

void CRawScan::GetSegmentMassRange(double& low, double& high, int segment) const {
  const Segment* s = SegmentAt(segment);
  low = s ? s->low : 0.0;
  high = s ? s->high : 0.0;
}

void CRawScan::SetSegmentMassRange(double low, double high, int segment) {
  if (segment < 0) return;
  if (segment >= GetNumSegments()) SetNumSegments(segment + 1);
  m_segments[static_cast<size_t>(segment)].low = low;
  m_segments[static_cast<size_t>(segment)].high = high;
}

const _vx_data_peak* CRawScan::FindPeakPosition(double x, int segment) const {
  const Segment* s = SegmentAt(segment);
  if (!s) return nullptr;
  auto it = std::lower_bound(s->peaks.begin(), s->peaks.end(), x,
                             [](const _vx_data_peak& p, double v) { return p.position < v; });
  return it == s->peaks.end() ? nullptr : &*it;
}

void CRawScan::SetScanIndex(const _vx_scan_index& index) {
  m_index = index;
  m_hasIndex = true;
}

// The index's packet type wins over the event. With neither, the scan counts as not profile.
bool CRawScan::IsProfile() const {
  if (m_hasIndex) return IsProfileScan(m_index.packetType) != 0;
  return m_event && m_event->GetDataKind() == DATA_KIND_PROFILE;
}

CFilter CRawScan::GetFilter(const _vx_scan_index* index, const CVirtualMS* controller) const {
  if (!index && m_hasIndex) index = &m_index;
  if (!controller) controller = GetVirtualMS();
  // An event the controller finds for the index comes first; the scan's own event serves only when
  // that lookup is not possible or finds nothing. An index passed by the caller is used in both
  // cases.
  if (index && controller && controller->GetScanEvent(*index)) return CFilter(*index, controller);
  if (!m_event) return CFilter();
  const int precision = controller ? controller->RunHeader().filterMassPrecision : 2;
  return CFilter(*m_event, index ? *index : _vx_scan_index{}, precision);
}

// The scan's own resolution and unit apply when the user flag is set or no stream is bound;
// otherwise both values come from the run header, so a resolution is never paired with the other
// source's unit.
double CRawScan::MatchWidth(double mass) const {
  double tolerance = m_massResolution;
  int unit = m_toleranceUnit;
  if (!m_useUserResolution && m_controller) {
    tolerance = m_controller->RunHeader().massTolerance;
    unit = m_controller->RunHeader().toleranceUnit;
  }
  return MassToleranceWidth(tolerance, unit, mass);
}

int CRawScan::TestScan(const CFilter& filter, const _vx_scan_index& index,
                       const CVirtualMS* controller, const CScanEvent& event) const {
  // A filter that passes everything is answered before a filter is built from the event.
  if (filter.AllScansPass()) return 1;
  if (!controller) controller = GetVirtualMS();
  const int precision = controller ? controller->RunHeader().filterMassPrecision : 2;
  // Precursors are compared with the tolerance carried by the filter, not with this scan's
  // MatchWidth settings.
  return filter.PassFilter(CFilter(event, index, precision), filter.MassTolerance(),
                           kFilterRangeTolerance);
}

// Does nothing without an index record, so callers may use it on any scan after changing peaks.
void CRawScan::UpdateIndexFromPeaks() {
  if (!m_hasIndex) return;
  double total = 0.0;
  double baseIntensity = 0.0;
  double baseMass = 0.0;
  // Marks that no segment has been seen. Starting from the first segment's range matters because a
  // low of 0 would otherwise stay the minimum: segments 100 to 500 and 400 to 900 give 100 to 900.
  bool first = true;
  double low = 0.0;
  double high = 0.0;
  for (const Segment& s : m_segments) {
    for (const _vx_data_peak& p : s.peaks) {
      total += p.intensity;
      // The strict comparison keeps the first of equally intense peaks. When no intensity is above
      // 0, base peak mass and intensity are both 0.
      if (p.intensity > baseIntensity) {
        baseIntensity = p.intensity;
        baseMass = p.position;
      }
    }
    if (first || s.low < low) low = s.low;
    if (first || s.high > high) high = s.high;
    first = false;
  }
  m_index.tic = total;
  m_index.basePeakIntensity = baseIntensity;
  m_index.basePeakMass = baseMass;
  m_index.numPeaks = GetTotalPeaks();
  m_index.numSegments = static_cast<uint16_t>(GetNumSegments());
  // Without segments the index keeps its earlier mass range, while the totals and counts become 0.
  if (!first) {
    m_index.lowMass = low;
    m_index.highMass = high;
  }
}
