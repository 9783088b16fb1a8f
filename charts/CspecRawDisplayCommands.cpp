// CspecRawDisplay's commands: the mass range with its pans and expansion,
// the highlighted trace's scan and time ranges, filter and background
// subtraction, the highlight itself and the trace descriptions of plot
// lists.  Commands change settings only; the next draw reads again.
#include <algorithm>

#include "charts/CspecRawDisplay.h"
#include "charts/RawFileTitle.h"
#include "engine/CInfoString.h"
#include "platform/afx/MainWnd.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"

namespace {

// Turns commands into changed settings along two paths. The mass range belongs to the whole
// display: pans, expansion and SetMassRange gather limits over the eight traces, store a new range
// in m_Settings and clear the follow flags. Time and scan ranges, filter and background
// subtraction go to the highlighted trace, so SetHighLight decides which trace later commands
// change. A pan or expansion with nothing to change answers 0 and leaves the settings alone.
constexpr double kPanFraction = 10.0;     // a pan moves a tenth of the range
constexpr double kNoLow = 2147483647.0;   // where the search for mass limits starts
constexpr double kNoHigh = -2147483647.0;
// GetTimeLimits hands out the same pair as times.
constexpr double kFallbackLow = 0.0;      // limits when no trace gives any
constexpr double kFallbackHigh = 200.0;
constexpr UINT WM_HIGHLIGHT_CHANGED = 0x40AE;  // to the main window: wParam the new trace

// "%.2lf" of one time, or "%.2lf-%.2lf" of two.
CString TimesText(double start, double end) {
  CString text;
  // The comparison is exact and comes before rounding: 1.001 and 1.002 come out as 1.00-1.00.
  if (start == end)
    text.Format(L"%.2lf", start);
  else
    text.Format(L"%.2lf-%.2lf", start, end);
  return text;
}

}  // namespace

void CspecRawDisplay::ClearFullRangeFlags() {
  m_Settings.lowFollowsData = 0;
  m_Settings.highFollowsData = 0;
}

// Disabled traces are asked as well. On false, low and high hold the inverted start values, so
// callers must test the answer before using them.
bool CspecRawDisplay::DataMassLimits(double& low, double& high) const {
  low = kNoLow;
  high = kNoHigh;
  bool any = false;
  for (const auto& trace : m_Traces) {
    double l = kNoLow, h = kNoHigh;
    if (!trace->GetMassLimits(&l, &h)) continue;
    low = std::min(low, l);
    high = std::max(high, h);
    any = true;
  }
  return any;
}

int CspecRawDisplay::PanHigher() {
  double lowest = 0.0, highest = 0.0;
  if (!DataMassLimits(lowest, highest)) return 0;
  const double step = (m_Settings.rangeHigh - m_Settings.rangeLow) / kPanFraction;
  // The step is cut short at the highest mass while the width is kept. With 200 to 700 shown the
  // step is 50; data ending at 720 allow only 20, giving 220 to 720.
  const double d = highest < m_Settings.rangeHigh + step ? highest - m_Settings.rangeHigh : step;
  if (d == 0.0) return 0;
  m_Settings.rangeLow += d;
  m_Settings.rangeHigh += d;
  ClearFullRangeFlags();
  return 1;
}

int CspecRawDisplay::PanLower() {
  double lowest = 0.0, highest = 0.0;
  if (!DataMassLimits(lowest, highest)) return 0;
  const double step = (m_Settings.rangeHigh - m_Settings.rangeLow) / kPanFraction;
  // Here d is a distance downwards: with 160 to 660 shown and data from 150, the step of 50
  // shrinks to 10, giving 150 to 650.
  const double d = lowest > m_Settings.rangeLow - step ? m_Settings.rangeLow - lowest : step;
  if (d == 0.0) return 0;
  m_Settings.rangeLow -= d;
  m_Settings.rangeHigh -= d;
  ClearFullRangeFlags();
  return 1;
}

int CspecRawDisplay::PanAbove() { return m_Traces[m_nHighlight]->PanAbove(); }
int CspecRawDisplay::PanBelow() { return m_Traces[m_nHighlight]->PanBelow(); }

int CspecRawDisplay::RangeExpand() {
  double lowest = 0.0, highest = 0.0;
  if (!DataMassLimits(lowest, highest)) return 0;
  if (m_Settings.rangeLow == lowest && m_Settings.rangeHigh == highest) return 0;
  // Half the width goes on each side, which doubles the range until a data limit cuts it: 400 to
  // 600 becomes 300 to 700, or 350 to 700 when the data start at 350.
  const double h = (m_Settings.rangeHigh - m_Settings.rangeLow) / 2.0;
  m_Settings.rangeLow = std::max(m_Settings.rangeLow - h, lowest);
  m_Settings.rangeHigh = std::min(m_Settings.rangeHigh + h, highest);
  ClearFullRangeFlags();
  return 1;
}

int CspecRawDisplay::SetMassRange(double low, double high) {
  double smallest = kNoLow, largest = kNoHigh;
  for (int i = 0; i < kTraces; ++i) {
    const CSpecData& trace = *m_Traces[i];
    // A simulated trace without a processed scan keeps the whole request, so the other traces
    // cannot narrow it.
    double l = low, h = high;
    if (!trace.IsDataSimulated()) {
      trace.ClipMassRangeToFiles(l, h);
    } else if (const CRawScan* scan = m_Processed.GetProcessedScan(i)) {
      double first = 0.0, last = 0.0;
      scan->GetSegmentMassRange(first, last, 0);
      // A request of 600 to 900 on a scan of 200 to 500 would clip to 600 to 500, an end below its
      // start, so such a request is counted unclipped.
      const bool outside = (l < first && h < first) || (l > last && h > last);
      if (!outside) {
        l = std::max(l, first);
        h = std::min(h, last);
      }
    }
    smallest = std::min(smallest, l);
    largest = std::max(largest, h);
  }
  // The outermost clipped limits bound the request: parts of 200 to 500 and 300 to 800 turn a
  // request of 100 to 900 into 200 to 800.
  m_Settings.rangeLow = std::max(low, smallest);
  m_Settings.rangeHigh = std::min(high, largest);
  // A request wholly outside every trace's masses would end below its
  // start: the traces' masses are shown instead.
  if (m_Settings.rangeLow > m_Settings.rangeHigh) {
    m_Settings.rangeLow = smallest;
    m_Settings.rangeHigh = largest;
  }
  ClearFullRangeFlags();
  return 1;
}

int CspecRawDisplay::SetTimeRange(double start, double end) {
  ResetMSnDataInformation();
  return m_Traces[m_nHighlight]->SetTimeRange(start, end, 0, 0);
}

int CspecRawDisplay::SetTimeRange(double start, double end, double offset) {
  return m_Traces[m_nHighlight]->SetTimeRange(start, end, offset, 0, 0);
}

int CspecRawDisplay::SetScanRange(int first, int last) {
  return m_Traces[m_nHighlight]->SetScanRange(first, last, 0, 0);
}

void CspecRawDisplay::GetScanRange(int& first, int& last) { m_Traces[m_nHighlight]->GetScanRange(first, last); }

void CspecRawDisplay::GetTimeRange(double* start, double* end) {
  m_Traces[m_nHighlight]->GetTimeRange(start, end, nullptr, nullptr);
}

void CspecRawDisplay::GetMassLimits(double* low, double* high) {
  double smallest = kNoLow, largest = kNoHigh;
  bool any = false;
  for (int i = 0; i < kTraces; ++i) {
    const CSpecData& trace = *m_Traces[i];
    double l = kNoLow, h = kNoHigh;
    // A slot with a processing object answers only through its processed scan; if the trace is
    // disabled or has no scan it is skipped. DataMassLimits does not look at the store, so pans
    // may stop at other masses than these.
    if (m_Processed.GetProcessingFunctionClassPointer(i)) {
      const CRawScan* scan = m_Processed.GetProcessedScan(i);
      if (!trace.IsTraceEnabled() || !scan) continue;
      scan->GetSegmentMassRange(l, h, 0);
    } else if (!trace.GetMassLimits(&l, &h)) {
      continue;
    }
    smallest = std::min(smallest, l);
    largest = std::max(largest, h);
    any = true;
  }
  if (low) *low = any ? smallest : kFallbackLow;
  if (high) *high = any ? largest : kFallbackHigh;
}

void CspecRawDisplay::GetTimeLimits(double* start, double* end) {
  if (m_Traces[m_nHighlight]->GetTimeLimits(start, end)) return;
  if (start) *start = kFallbackLow;
  if (end) *end = kFallbackHigh;
}

int CspecRawDisplay::SetDelay(double delay) { return m_Traces[m_nHighlight]->SetDelay(delay); }

int CspecRawDisplay::SubtractReg(int region, double start, double end) {
  return m_Traces[m_nHighlight]->SubtractReg(region, start, end);
}

int CspecRawDisplay::ClearSubtract(int region) { return m_Traces[m_nHighlight]->ClearSubtract(region); }

int CspecRawDisplay::GetSubtractSettings(SubtractSettings* settings) {
  return m_Traces[m_nHighlight]->GetSubtractSettings(settings);
}

void CspecRawDisplay::SetBkgRgn1Usage(int on) { m_Traces[m_nHighlight]->EnableBkgRange1(on); }
void CspecRawDisplay::SetBkgRgn1TimeRange(double start, double end) { m_Traces[m_nHighlight]->SetBkgRange1(start, end); }
void CspecRawDisplay::SetBkgRgn2Usage(int on) { m_Traces[m_nHighlight]->EnableBkgRange2(on); }
void CspecRawDisplay::SetBkgRgn2TimeRange(double start, double end) { m_Traces[m_nHighlight]->SetBkgRange2(start, end); }
CString CspecRawDisplay::ConstructBKGSBString() { return m_Traces[m_nHighlight]->ConstructBKGSBString(); }

int CspecRawDisplay::SetFilter(const CFilter* filter) { return m_Traces[m_nHighlight]->SetFilter(filter); }
const CFilter& CspecRawDisplay::GetFilter() { return m_Traces[m_nHighlight]->GetFilter(); }

int CspecRawDisplay::SetHighLight(int trace) {
  m_bHighlightOn = 1;
  if (!m_bAverage) {
    m_nHighlight = 0;
    return 1;
  }
  // Only data traces can be highlighted.
  if (trace < 0 || trace >= kTraces || trace == m_nHighlight) return 0;
  // SendMessage returns only after the window has handled the message, so the highlight must be
  // stored first for a handler to read the new value.
  m_nHighlight = trace;
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_HIGHLIGHT_CHANGED, static_cast<WPARAM>(trace), 0);
  return 1;
}

void CspecRawDisplay::ResetMSnDataInformation() {
  // Annotations are cleared only when an MSn object exists and its data are in use; other time
  // range changes leave them alone.
  if (!GetMSnFunctionClassPointer() || !UseMSnData()) return;
  SetUseMSnDataFlag(0);
  CString none;
  SetMSnProcessingFilter(&none);
  ClearDetectedAnnotations();
}

int CspecRawDisplay::GetTraceDescription(int trace, CInfoString& info) {
  info.ResetString();
  if (trace < 0 || trace >= kTraces) return 0;
  CSpecData& data = *m_Traces[trace];
  const CRawfile* file = data.Rawfile();
  const CString path = file ? file->FileName() : CString();
  // Each successful call adds six items in a fixed order, with placeholders for a trace without a
  // file, so an item keeps its position.
  info.AddItem(file ? RawFileTitle(path) : CString(L" "));
  info.AddItem(file ? path : CString(L" "));
  double start = 0.0, end = 0.0;
  data.GetTimeRange(&start, &end, nullptr, nullptr);
  info.AddItem(TimesText(start, end));
  info.AddItem(data.GetFilter().GetFilterString(-1, -1, 2));
  CString scale;
  if (m_Spec.fixedScaleOn) scale.Format(L"%.1lf", m_Spec.fixedScale);
  info.AddItem(scale);
  SubtractSettings settings;
  data.GetSubtractSettings(&settings);
  CString subtraction;
  // Regions of 1.00 to 1.50 and 3.00 to 3.00 give 1.00-1.50, 3.00; with one region in use there is
  // no comma.
  if (settings.useRegion1) subtraction = TimesText(settings.region1Start, settings.region1End);
  if (settings.useRegion1 && settings.useRegion2) subtraction += L", ";
  if (settings.useRegion2) subtraction += TimesText(settings.region2Start, settings.region2End);
  info.AddItem(subtraction);
  return 1;
}
