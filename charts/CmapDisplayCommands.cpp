// CmapDisplay's answers to the display interface: time and mass ranges,
// pans, zooms, vertical scaling, annotations, markers and amplified ranges.
// Each operation that changes the view returns 1 when it did, else 0.
#include <cmath>
#include <cstdint>

#include "charts/CmapDisplay.h"
#include "charts/MapRangePan.h"
#include "platform/rawfile/CRawfile.h"

namespace {

// The largest vertical expansion of a fixed scale: the factor must stay an int.
constexpr int kLargestFactor = INT32_MAX / 2;

}  // namespace

Ctrace::NormalMode CmapDisplay::GetNormMode() { return static_cast<Ctrace::NormalMode>(m_Settings.normalMode); }

// Only the two bounds are compared, each within 0.001, so a range of 0.0004 to 99.9996 still
// counts as the full one.
int CmapDisplay::IsPercent0To100() {
  return std::fabs(m_Settings.normalLow) < 0.001 && std::fabs(m_Settings.normalHigh - 100.0) < 0.001 ? 1 : 0;
}

int CmapDisplay::SetTimeRange(double start, double end) {
  CRawfile* file = Rawfile();
  if (file == nullptr) return 0;
  // Called for its side effect: it selects the display's own stream, and the clipping that follows
  // works on the file.
  Header();
  ClipTimeRangeToFiles(file, start, end);
  // The tables stay: newly shown scans are read by the next drawing.
  SetRange(start, end);
  return 1;
}

int CmapDisplay::SetMassRange(double low, double high) {
  CRawfile* file = Rawfile();
  if (file == nullptr) return 0;
  Header();
  ClipMassRangeToFiles(file, low, high);
  m_DisplaySettings.massLow = low;
  m_DisplaySettings.massHigh = high;
  // The rows are bands of the old mass range, so no cell can be kept. A time change leaves the
  // bands alone and needs no rebuild.
  m_bTablesValid = 0;
  return 1;
}

int CmapDisplay::SetScanRange(int first, int last) {
  CRawfile* file = Rawfile();
  if (file == nullptr) return 0;
  Header();
  // Clipping comes before the scan numbers are turned into times, so that StartTime is asked only
  // about clipped scans. SetTimeRange then clips the resulting times again.
  ClipScanRangeToFiles(file, first, last);
  return SetTimeRange(file->StartTime(first), file->StartTime(last));
}

// Takes absolute intensities. Unless a fixed scale is on, the next Draw turns them into percent of
// the rows' base and changes the mode, so the absolute values do not stay in the settings.
int CmapDisplay::SetIntensityRange(double low, double high) {
  CgraphReport::SetNormalization(Ctrace::FixedRange, low, high);
  return 1;
}

void CmapDisplay::GetMassRange(double* low, double* high) {
  *low = m_DisplaySettings.massLow;
  *high = m_DisplaySettings.massHigh;
}

void CmapDisplay::GetTimeRange(double* start, double* end) {
  *start = m_Settings.rangeLow;
  *end = m_Settings.rangeHigh;
}

// Without a file the limits are 0 to 200, which gives the range dialog something to offer.
void CmapDisplay::GetMassLimits(double* low, double* high) {
  const runheader* header = Header();
  *low = header ? header->lowMass : 0.0;
  *high = header ? header->highMass : 200.0;
}

void CmapDisplay::GetTimeLimits(double* start, double* end) {
  const runheader* header = Header();
  *start = header ? header->startTime : 0.0;
  *end = header ? header->endTime : 200.0;
}

// The pan moves both ends of the stored time range in place, with the end of the run as the limit,
// and its result tells whether the view changed.
int CmapDisplay::PanHigher() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  return PanRangeUp(m_Settings.rangeLow, m_Settings.rangeHigh, header->endTime);
}

int CmapDisplay::PanLower() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  return PanRangeDown(m_Settings.rangeLow, m_Settings.rangeHigh, header->startTime);
}

int CmapDisplay::PanAbove() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  // Bands are rebuilt only after a real move, so panning against the end of the run costs no new
  // reading of scans.
  if (PanRangeUp(m_DisplaySettings.massLow, m_DisplaySettings.massHigh, header->highMass) == 0) return 0;
  m_bTablesValid = 0;
  return 1;
}

int CmapDisplay::PanBelow() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  if (PanRangeDown(m_DisplaySettings.massLow, m_DisplaySettings.massHigh, header->lowMass) == 0) return 0;
  m_bTablesValid = 0;
  return 1;
}

int CmapDisplay::RangeFull() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  if (m_Settings.rangeLow == header->startTime && m_Settings.rangeHigh == header->endTime) return 0;
  SetRange(header->startTime, header->endTime);
  return 1;
}

int CmapDisplay::RangeExpand() {
  const runheader* header = Header();
  if (header == nullptr) return 0;
  const double low = m_Settings.rangeLow, high = m_Settings.rangeHigh;
  if (low == header->startTime && high == header->endTime) return 0;
  // Half the width is added at each side, so the width doubles: 4 to 6 minutes becomes 3 to 7.
  // Each end stops at the run's own, so near an edge the range grows by less.
  const double half = (high - low) / 2.0;
  SetRange(std::fmax(low - half, header->startTime), std::fmin(high + half, header->endTime));
  return 1;
}

// Takes a quarter off each side and so halves the width: 4 to 8 minutes becomes 5 to 7.
// RangeExpand brings 4 to 8 back if the run reaches that far. No file is needed, since the new
// range lies within the old one.
int CmapDisplay::RangeZoom() {
  const double quarter = (m_Settings.rangeHigh - m_Settings.rangeLow) / 4.0;
  SetRange(m_Settings.rangeLow + quarter, m_Settings.rangeHigh - quarter);
  return 1;
}

int CmapDisplay::ExpandVertical() {
  if (!FixedScale()) return CgraphReport::ExpandVertical(2.0);
  // The factor grows by doubling from 1, so it stops at 1073741824, the first power of two above
  // the limit; one more doubling would overflow the int.
  if (m_nExpansionFactor > kLargestFactor) return 0;
  m_nExpansionFactor *= 2;
  return 1;
}

int CmapDisplay::ContractVertical() {
  if (!FixedScale()) return CgraphReport::ContractVertical(2.0);
  if (m_nExpansionFactor == 1) return 0;
  // The floor of 1 matters because SetFixed divides by this factor.
  m_nExpansionFactor = m_nExpansionFactor / 2 < 1 ? 1 : m_nExpansionFactor / 2;
  return 1;
}

// The fix-scale and entire-file flags are left alone, so a fixed scale stays fixed and only loses
// its expansion.
int CmapDisplay::ResetVertical() {
  CgraphReport::SetNormalization(Ctrace::PercentOfBase, 0.0, 100.0);
  m_nExpansionFactor = 1;
  return 1;
}

// Annotations, markers and amplified ranges, on the report's lists.

void CmapDisplay::AnnotateAtTime(const Annotation& annotation, double x1, double y1, double x2, double y2,
                                 int trace) {
  AddAnnotation(annotation, Annotations(), x1, y1, x2, y2, trace);
}

// Labels and markers are kept in two lists, and both must be cut over the same range and trace.
void CmapDisplay::DeleteAnnotsInRange(double from, double to, int trace) {
  Annotations().DeleteLabelsInXrange(from, to, trace);
  Markers().Remove(from, to, trace);
}

void CmapDisplay::ClearAnnotations() {
  Annotations().Clear();
  Markers().Clear();
}

void CmapDisplay::ClearAmplifiers() { Amplifiers().ClearAll(); }

void CmapDisplay::AmplifyTimeRange(double start, double end, double factor) { Amplifiers().Add(factor, start, end); }

void CmapDisplay::ClearTimeAmplifiers(double start, double end) { Amplifiers().Clear(start, end); }
