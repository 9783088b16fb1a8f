// CionmapDisplay's answers to the display interface: the precursor range
// (the x axis), the product window (the rows), vertical scaling, and the
// annotations and amplified ranges on the precursor axis.  Each operation
// that changes the view returns 1 when it did, else 0.
#include <cmath>

#include "charts/CionmapDisplay.h"
#include "charts/MapRangePan.h"
#include "platform/rawfile/CRawfile.h"

namespace {

// RangeFull stores this pair when it has no limits to go by. ReadAllTraces and OptionsRanges
// compare the low end with -2.0 exactly to decide whether to call RangeFull, so their own
// constants must keep the same value as this one.
constexpr double kUnsetLow = -2.0;  // the precursor range before the tables set it
constexpr double kUnsetHigh = -1.0;

}  // namespace

// Falls back to 0 to 200 when there is no MS order or no limits record for it. ReadAllTraces calls
// this after its pass over the scans, to size the rows.
void CionmapDisplay::GetMassLimits(double* low, double* high) {
  const Limits* limits = RequireOrder() ? FilterLimits() : nullptr;
  *low = limits ? limits->productMin : 0.0;
  *high = limits ? limits->productMax : 200.0;
}

void CionmapDisplay::GetTimeLimits(double* start, double* end) {
  const Limits* limits = RequireOrder() ? FilterLimits() : nullptr;
  *start = limits ? limits->precursorMin : 0.0;
  *end = limits ? limits->precursorMax : 2000.0;
}

void CionmapDisplay::GetMassRange(double* low, double* high) {
  *low = m_dProductLow;
  *high = m_dProductHigh;
}

void CionmapDisplay::GetTimeRange(double* start, double* end) {
  *start = m_Settings.rangeLow;
  *end = m_Settings.rangeHigh;
}

int CionmapDisplay::PanHigher() {
  CRawfile* file = Rawfile();
  if (file == nullptr) return 0;
  const CVirtualMS* controller = file->GetVirtualMS();
  // The mass-spectrometer controller's own header is preferred; the file's header serves only when
  // there is no such controller. Neither depends on the tables, so panning along the precursor
  // axis works before they are read.
  const double limit = controller ? controller->RunHeader().highMass : file->GetRunHeader().highMass;
  return PanRangeUp(m_Settings.rangeLow, m_Settings.rangeHigh, limit);
}

int CionmapDisplay::PanLower() {
  CRawfile* file = Rawfile();
  if (file == nullptr) return 0;
  const CVirtualMS* controller = file->GetVirtualMS();
  const double limit = controller ? controller->RunHeader().lowMass : file->GetRunHeader().lowMass;
  return PanRangeDown(m_Settings.rangeLow, m_Settings.rangeHigh, limit);
}

int CionmapDisplay::PanAbove() {
  // The limit comes from the scans read, so unlike PanHigher this needs valid tables. RequireOrder
  // is tested first because FilterLimits is dereferenced without a check of its own.
  if (!m_bTablesValid || !RequireOrder()) return 0;
  return PanRangeUp(m_dProductLow, m_dProductHigh, FilterLimits()->productMax);
}

int CionmapDisplay::PanBelow() {
  if (!m_bTablesValid || !RequireOrder()) return 0;
  return PanRangeDown(m_dProductLow, m_dProductHigh, FilterLimits()->productMin);
}

int CionmapDisplay::RangeFull() {
  if (Rawfile() == nullptr) return 0;
  if (!m_bTablesValid || FilterLimits() == nullptr) {
    // With no limits to show, the range is marked as unset rather than left alone, so that the
    // next successful ReadAllTraces sets it to the full span.
    SetRange(kUnsetLow, kUnsetHigh);
    return 0;
  }
  const Limits& l = *FilterLimits();
  if (m_Settings.rangeLow == l.precursorMin && m_Settings.rangeHigh == l.precursorMax) return 0;
  SetRange(l.precursorMin, l.precursorMax);
  return 1;
}

int CionmapDisplay::RangeExpand() {
  if (!m_bTablesValid || !RequireOrder()) return 0;
  const Limits& l = *FilterLimits();
  const double low = m_Settings.rangeLow, high = m_Settings.rangeHigh;
  if (low == l.precursorMin && high == l.precursorMax) return 0;
  // Half the width is added at each end, which doubles the range about its centre: 400 to 600
  // becomes 300 to 700. An end that would pass its limit stops there, so with a lowest precursor
  // of 350 the result is 350 to 700.
  const double half = (high - low) / 2.0;
  SetRange(std::fmax(low - half, l.precursorMin), std::fmin(high + half, l.precursorMax));
  return 1;
}

int CionmapDisplay::RangeZoom() {
  // A quarter comes off each end, so the width halves about the same centre: 400 to 800 becomes
  // 500 to 700.
  const double quarter = (m_Settings.rangeHigh - m_Settings.rangeLow) / 4.0;
  SetRange(m_Settings.rangeLow + quarter, m_Settings.rangeHigh - quarter);
  return 1;
}

int CionmapDisplay::ExpandVertical() { return CgraphReport::ExpandVertical(2.0); }

int CionmapDisplay::ContractVertical() { return CgraphReport::ContractVertical(2.0); }

int CionmapDisplay::ResetVertical() {
  CgraphReport::SetNormalization(Ctrace::PercentOfBase, 0.0, 100.0);
  return 1;
}

int CionmapDisplay::SetMassRange(double low, double high) {
  CRawfile* file = Rawfile();
  if (file == nullptr) return 0;
  // Only an open file is needed here. The tables stay valid, because they hold rows for the whole
  // product span and the window merely picks among them at the next Draw.
  ClipMassRangeToFiles(file, low, high);
  m_dProductLow = low;
  m_dProductHigh = high;
  return 1;
}

int CionmapDisplay::SetTimeRange(double start, double end) {
  if (!m_bTablesValid || !RequireOrder()) return 0;
  const Limits& l = *FilterLimits();
  // Each end is clipped before the comparison below, so a request wider than the data counts as no
  // change when the full range is already shown: with limits 300 and 900, asking for 250 to 1000
  // gives 300 to 900.
  if (start < l.precursorMin) start = l.precursorMin;
  if (end > l.precursorMax) end = l.precursorMax;
  if (start == m_Settings.rangeLow && end == m_Settings.rangeHigh) return 0;
  SetRange(start, end);
  return 1;
}

int CionmapDisplay::SetScanRange(int first, int last) {
  CRawfile* file = Rawfile();
  if (file == nullptr) return 0;
  ClipScanRangeToFiles(file, first, last);
  return SetTimeRange(file->StartTime(first), file->StartTime(last));
}

int CionmapDisplay::SetIntensityRange(double low, double high) {
  // The values are absolute intensities. Draw turns them into percentages of the base once the
  // graph has a nonzero one.
  CgraphReport::SetNormalization(Ctrace::FixedRange, low, high);
  return 1;
}

// Annotations, markers and amplified ranges, on the report's lists.

void CionmapDisplay::AnnotateAtTime(const Annotation& annotation, double x1, double y1, double x2, double y2,
                                    int trace) {
  AddAnnotation(annotation, Annotations(), x1, y1, x2, y2, trace);
}

void CionmapDisplay::DeleteAnnotsInRange(double from, double to, int trace) {
  // Labels and markers are kept in separate lists, so both must be cleared over the same range and
  // trace.
  Annotations().DeleteLabelsInXrange(from, to, trace);
  Markers().Remove(from, to, trace);
}

void CionmapDisplay::ClearAnnotations() {
  Annotations().Clear();
  Markers().Clear();
}

void CionmapDisplay::ClearAmplifiers() { Amplifiers().ClearAll(); }

// The list takes the factor before the range, the reverse of this method's own order.
void CionmapDisplay::AmplifyTimeRange(double start, double end, double factor) { Amplifiers().Add(factor, start, end); }

void CionmapDisplay::ClearTimeAmplifiers(double start, double end) { Amplifiers().Clear(start, end); }
