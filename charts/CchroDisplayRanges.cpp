// CchroDisplay's view commands: pans, full, expanded and zoomed time
// ranges, vertical scaling, and setting and reading the mass, time, scan
// and intensity ranges.  Each command returns 1 when the view changed.
#include <algorithm>
#include <cmath>

#include "charts/CchroDisplay.h"

namespace {

constexpr double kPanFraction = 10.0;  // a pan moves a tenth of the range
constexpr double kFallbackLow = 0.0;     // mass and time limits when no trace gives them
constexpr double kFallbackHigh = 200.0;

}  // namespace

// Compares exactly and returns 0 for the same range, in which case the view also goes on following
// the data if it did so before.
int CchroDisplay::RangeChanged(double low, double high) {
  if (low == m_Settings.rangeLow && high == m_Settings.rangeHigh) return 0;
  SetRange(low, high);
  ClearRangeFollowsData();
  return 1;
}

Ctrace::NormalMode CchroDisplay::GetNormMode() { return static_cast<Ctrace::NormalMode>(m_Settings.normalMode); }

// Allows for rounding: limits of 0.0005 and 99.9995 still count as 0 to 100, while 0.002 does not.
int CchroDisplay::IsPercent0To100() {
  return std::fabs(m_Settings.normalLow) < 0.001 && std::fabs(m_Settings.normalHigh - 100.0) < 0.001 ? 1 : 0;
}

int CchroDisplay::PanHigher() {
  double start = 0.0, end = 0.0;
  if (!TraceTimeLimits(start, end)) return 0;
  const double low = m_Settings.rangeLow, high = m_Settings.rangeHigh;
  double step = (high - low) / kPanFraction;
  // The step is cut at the end of the data, which keeps the width. For 10 to 20 with data up to
  // 20.4, the step of 1 becomes 0.4 and the view 10.4 to 20.4.
  if (high + step > end) step = end - high;
  // Already at the end, so nothing moves and the view may go on following the data.
  if (step == 0.0) return 0;
  SetRange(low + step, high + step);
  ClearRangeFollowsData();
  return 1;
}

int CchroDisplay::PanLower() {
  double start = 0.0, end = 0.0;
  if (!TraceTimeLimits(start, end)) return 0;
  const double low = m_Settings.rangeLow, high = m_Settings.rangeHigh;
  double step = (high - low) / kPanFraction;
  // Mirror of PanHigher: for 0.5 to 10.5 with data from 0, the step of 1 becomes 0.5 and the view
  // 0 to 10.
  if (low - step < start) step = low - start;
  if (step == 0.0) return 0;
  SetRange(low - step, high - step);
  ClearRangeFollowsData();
  return 1;
}

int CchroDisplay::RangeFull() {
  double start = 0.0, end = 0.0;
  if (!TraceTimeLimits(start, end)) return 0;
  // Set before the comparison, so a view that already shows everything starts to follow new data
  // even though the call returns 0.
  m_Settings.lowFollowsData = 1;
  m_Settings.highFollowsData = 1;
  if (start == m_Settings.rangeLow && end == m_Settings.rangeHigh) return 0;
  SetRange(start, end);
  return 1;
}

// Doubles the width about the centre, then clips each side by itself: 4 to 8 becomes 2 to 10, or 3
// to 10 when the data start at 3.
int CchroDisplay::RangeExpand() {
  double start = 0.0, end = 0.0;
  if (!TraceTimeLimits(start, end)) return 0;
  const double half = (m_Settings.rangeHigh - m_Settings.rangeLow) * 0.5;
  return RangeChanged(std::max(m_Settings.rangeLow - half, start), std::min(m_Settings.rangeHigh + half, end));
}

// Keeps the middle half: 4 to 8 becomes 5 to 7, which RangeExpand turns back into 4 to 8 if the
// data reach that far. No limits are needed, since the view only shrinks.
int CchroDisplay::RangeZoom() {
  const double q = (m_Settings.rangeHigh - m_Settings.rangeLow) * 0.25;
  SetRange(m_Settings.rangeLow + q, m_Settings.rangeHigh - q);
  ClearRangeFollowsData();
  return 1;
}

int CchroDisplay::ExpandVertical() { return CgraphReport::ExpandVertical(2.0); }

int CchroDisplay::ContractVertical() { return CgraphReport::ContractVertical(2.0); }

// The traces are reset over the visible range only when the scale is fixed; the normalisation is
// reset in both cases.
int CchroDisplay::ResetVertical() {
  if (m_Block.FixScale())
    for (auto& trace : m_Traces) trace->ResetVertical(m_Settings.rangeLow, m_Settings.rangeHigh);
  ResetNormalization();
  return 1;
}

int CchroDisplay::SetMassRange(double low, double high) {
  return ValidSlot(m_nHighLight) ? Slot(m_nHighLight).SetMassRange(low, high) : 0;
}

int CchroDisplay::SetTimeRange(double a, double b) {
  double lo = a, hi = b;
  for (auto& trace : m_Traces) {
    // Fresh copies for each trace, because SetTimeRange may change them. The results can only
    // widen the request: asked for 5 to 10, a trace answering 4.9 to 10.1 makes the view 4.9 to
    // 10.1.
    double start = a, end = b;
    if (!trace->SetTimeRange(start, end)) continue;
    lo = std::min(lo, start);
    hi = std::max(hi, end);
  }
  // For a following view the same range still counts as a change, because it stops following.
  const bool following = m_Settings.lowFollowsData || m_Settings.highFollowsData;
  if (!following && lo == m_Settings.rangeLow && hi == m_Settings.rangeHigh) return 0;
  SetRange(lo, hi);
  ClearRangeFollowsData();
  return 1;
}

// Scan numbers are turned into times by the highlighted trace, and the times then apply to all
// traces.
int CchroDisplay::SetScanRange(int first, int last) {
  if (!ValidSlot(m_nHighLight)) return 0;
  double start = 0.0, end = 0.0;
  if (!Slot(m_nHighLight).GetTimeRangeFromScanRange(first, last, start, end)) return 0;
  return SetTimeRange(start, end);
}

int CchroDisplay::SetIntensityRange(double low, double high) {
  // The mode is compared too: the same limits under AutoRange are still a change.
  if (m_Settings.normalMode == Ctrace::FixedRange && m_Settings.normalLow == low && m_Settings.normalHigh == high)
    return 0;
  CgraphReport::SetNormalization(Ctrace::FixedRange, low, high);
  return 1;
}

void CchroDisplay::GetMassRange(double* low, double* high) {
  double l = kFallbackLow, h = kFallbackHigh;
  if (!ValidSlot(m_nHighLight) || !Slot(m_nHighLight).GetLowAndHighMass(l, h)) {
    // Set again because a failed call may have written to them.
    l = kFallbackLow;
    h = kFallbackHigh;
  }
  if (low) *low = l;
  if (high) *high = h;
}

void CchroDisplay::GetMassLimits(double* low, double* high) { GetMassRange(low, high); }

void CchroDisplay::GetTimeRange(double* start, double* end) {
  if (start) *start = m_Settings.rangeLow;
  if (end) *end = m_Settings.rangeHigh;
}

void CchroDisplay::GetIntensityRange(double* low, double* high) {
  if (low) *low = m_Settings.normalLow;
  if (high) *high = m_Settings.normalHigh;
}

void CchroDisplay::GetTimeLimits(double* start, double* end) {
  double first = kFallbackLow, last = kFallbackHigh;
  bool any = false;
  for (auto& trace : m_Traces) {
    double s = 0.0, e = 0.0;
    if (!trace->IsTraceEnabled() || !trace->GetStartAndEndTime(s, e)) continue;
    // The first usable trace replaces the fallback instead of being merged with it: one trace from
    // 50 to 150 gives 50 to 150, not 0 to 200.
    first = any ? std::min(first, s) : s;
    last = any ? std::max(last, e) : e;
    any = true;
  }
  if (start) *start = first;
  if (end) *end = last;
}
