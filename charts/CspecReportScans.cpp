// CspecReport's scans: one spectrum trace per scan handed in by a display,
// the x range that follows the data, the segmented layout of SIM-like scans,
// the peak-label array of the highlighted scan, and the base answers of the
// operations the displays override.
#include <algorithm>

#include "charts/CspecReport.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CTR_FilterStruct.h"

namespace {

// Turns the scans a display hands in into Cspec traces and keeps the lists that depend on them in
// step. SetScans drops the old traces, builds one per non-null scan while gathering the overall
// mass span, lets the x range follow that span, and only then decides on the segmented layout,
// which compares the two. m_Traces owns the traces and m_GraphTraces lends their raw pointers to
// the graph. The scans themselves stay with the caller and are reached again through m_ppScans.
// The peak-label array is built last, from the highlighted scan.
constexpr double kSpanStartLow = 500000.0;
// The start values are deliberately inverted, low above high, so the first segment replaces both,
// and a span still inverted afterwards means that no segment was seen.
constexpr double kSpanStartHigh = 0.0;
constexpr double kPeakWindowLow = 10.0;
constexpr double kPeakWindowHigh = 1000.0;
constexpr COLORREF kColoursEnd = 0xFFFFFFFF;  // a value with all bits set ends the colour list

// Same number of segments and exactly the same segment mass ranges.
bool SameLayout(const CRawScan& a, const CRawScan& b) {
  if (a.GetNumSegments() != b.GetNumSegments()) return false;
  for (int j = 0; j < a.GetNumSegments(); ++j) {
    double aLow = 0.0, aHigh = 0.0, bLow = 0.0, bHigh = 0.0;
    a.GetSegmentMassRange(aLow, aHigh, j);
    b.GetSegmentMassRange(bLow, bHigh, j);
    // The comparison has no tolerance: segments of 100 to 200 and 100 to 200.001 count as
    // different layouts.
    if (aLow != bLow || aHigh != bHigh) return false;
  }
  return true;
}

}  // namespace

// The graph lets go of its pointers first, since clearing m_Traces destroys the traces they point
// to.
void CspecReport::ClearTraceList() {
  m_Graph.SetTrace(nullptr, 0);
  m_GraphTraces.clear();
  m_Traces.clear();
}

void CspecReport::SetScans(int count, int firstScan, int lastScan, const CRawScan* const* scans, int scanStack,
                           int highlight, const CString* filterText, stTesPeakInfo* peakInfo,
                           const COLORREF* colours, int labelOption, int* labelCounts, LabelPeak** labelPeaks,
                           CIsotopeList** isotopeLists) {
  m_Spec.scanStack = scanStack;
  m_sFilterText = filterText ? *filterText : CString();
  StrToFilter(m_sFilterText, &m_Filter);
  ClearTraceList();

  // A count of -1 keeps the present number of traces. ClearTraceList leaves m_nTraces alone, so
  // the old number is still there to read.
  if (count == -1) count = m_nTraces;
  if (count < 0) count = 0;  // no count below -1 means anything
  m_nTraces = count;
  m_nFirstScan = firstScan;
  m_nLastScan = lastScan;
  if (count == 0) return;

  // Only the pointer is kept, so the caller's array and its scans must outlive later calls such as
  // Draw and Heading.
  m_ppScans = scans;
  // Slot i always belongs to scan i. A null scan leaves its slot null, which the loops over the
  // traces have to check.
  m_Traces.resize(static_cast<size_t>(count));
  double spanLow = kSpanStartLow, spanHigh = kSpanStartHigh;
  for (int i = 0; i < count; ++i)
    if (scans && scans[i])
      BuildTrace(i, *scans[i], highlight, peakInfo, colours, labelOption, labelCounts, labelPeaks, isotopeLists,
                 &spanLow, &spanHigh);

  // Must run before LayOutSegments, which tests the span against the range set here.
  FollowDataRange(spanLow, spanHigh);
  LayOutSegments(spanLow, spanHigh);

  m_GraphTraces.reserve(m_Traces.size());
  for (const auto& trace : m_Traces) m_GraphTraces.push_back(trace.get());
  m_Graph.SetTrace(m_GraphTraces.data(), count);
  m_Graph.SetXRange(m_Settings.rangeLow, m_Settings.rangeHigh, 0.0, 0.0);

  if (scanStack == 0 && count > 1)
    for (int i = 0; i < count; ++i)
      if (Cspec* trace = GetTrace(i)) trace->SetTitle(ConstructRightAxisLabel(i, count, scans), false);

  // A local copy, because CreatePeakLabelArray writes the number of entries back through the
  // pointer.
  int choices = kLabelChoices;
  CreatePeakLabelArray(highlight, &choices);
}

void CspecReport::BuildTrace(int i, const CRawScan& scan, int highlight, stTesPeakInfo* peakInfo,
                             const COLORREF* colours, int labelOption, int* labelCounts, LabelPeak** labelPeaks,
                             CIsotopeList** isotopeLists, double* spanLow, double* spanHigh) {
  auto trace = std::make_unique<Cspec>();
  if (i == highlight) trace->SetHighlight(1);
  for (int j = 0; j < scan.GetNumSegments(); ++j) {
    trace->SetPeaks(scan.GetPeaks(j), scan.GetNumPeaks(j), labelPeaks ? labelPeaks[i] : nullptr,
                    labelCounts ? labelCounts[i] : 0, isotopeLists ? isotopeLists[i] : nullptr);
    // Every segment of a spectrum is a peak-record trace.
    auto* segment = static_cast<CpeaksTrace*>((*trace)[j]);
    segment->SetFontAttributes(&m_Font);
    segment->SetMarker(&m_Markers);
    segment->SetAnnotation(&m_Annotations);
    segment->SetDetectedAnnotation(&m_PeakLabels, labelOption);
    segment->SetLabelRegions(&m_PeakLabelRegions);
    // Stops at the end mark or after kTesPeakColors entries, so a full list needs no mark.
    for (int k = 0; colours && k < CpeaksTrace::kTesPeakColors && colours[k] != kColoursEnd; ++k)
      segment->TesPeakColor(k, colours[k]);
    segment->TesPeakInformation(peakInfo);
    trace->SetFilter(&m_Filter);

    double low = 0.0, high = 0.0;
    scan.GetSegmentMassRange(low, high, j);
    // The span is shared by all BuildTrace calls of one SetScans and only ever widens.
    if (low <= *spanLow) *spanLow = low;
    if (high >= *spanHigh) *spanHigh = high;
  }
  const _vx_scan_index* index = scan.GetScanIndex();
  trace->SetScanIndex(index ? index->scanNumber : 0);
  trace->SetExtraLabelling(m_nExtraLabellingMode, m_dExtraLabellingValue);
  trace->SetMassLabelOffset(m_dMassOffset);
  m_Traces[static_cast<size_t>(i)] = std::move(trace);
}

// Widens the data span by a margin and applies it to the ends that follow the data. In a scan
// stack, 100 to 300 with 5 percent gives 90 to 310. A single mass of 500 with an extension of 2
// gives 498 to 502. The low end is held at 0 or above.
void CspecReport::FollowDataRange(double spanLow, double spanHigh) {
  // No scan gave a segment: nothing to follow.
  if (spanHigh < spanLow) return;
  const double span = spanHigh - spanLow;
  double margin = 0.0;
  if (span == 0.0)
    margin = m_Spec.rangeExtension;
  else if (m_Spec.scanStack)
    margin = m_Spec.percentAdjustment / 100.0 * span;
  if (m_Settings.lowFollowsData) m_Settings.rangeLow = std::max(spanLow - margin, 0.0);
  if (m_Settings.highFollowsData) m_Settings.rangeHigh = spanHigh + margin;
}

// Gives each segment its own x range when the scans share a layout, and otherwise returns the
// traces to the plain display.
void CspecReport::LayOutSegments(double spanLow, double spanHigh) {
  int first = 0;
  while (first < m_nTraces && !(m_ppScans && m_ppScans[first])) ++first;
  if (first == m_nTraces) return;

  const CRawScan& pattern = *m_ppScans[first];
  bool held = true;
  // The comparison ends at the first null scan after the pattern.
  for (int k = first + 1; k < m_nTraces && m_ppScans[k] && held; ++k) held = SameLayout(pattern, *m_ppScans[k]);
  // Needs several segments and the whole span in view: data from 100 to 900 zoomed to 200 to 300
  // is drawn unsegmented.
  const bool segmented = held && pattern.GetNumSegments() > 1 && spanLow >= m_Settings.rangeLow &&
                         spanHigh <= m_Settings.rangeHigh;

  for (int i = first; i < m_nTraces; ++i) {
    Cspec* trace = GetTrace(i);
    if (trace == nullptr) continue;
    trace->SetDisplayMode(segmented ? 1 : 0);
    if (!segmented) continue;
    for (int j = 0; j < trace->GetNumSegments(); ++j) {
      double low = 0.0, high = 0.0;
      m_ppScans[i]->GetSegmentMassRange(low, high, j);
      (*trace)[j]->SetRange(low, high, 0.0, 0.0);
    }
  }
}

// Lists the strongest peaks of one centroid scan, at most *maxCount on entry, and sets *maxCount
// to the number kept. A missing or profile scan gives null and 0.
CspecReport::Output* CspecReport::CreatePeakLabelArray(int trace, int* maxCount) {
  m_PeakLabelArray.clear();
  const CRawScan* scan = trace >= 0 && trace < m_nTraces && m_ppScans ? m_ppScans[trace] : nullptr;
  if (scan == nullptr || scan->IsProfile()) {
    *maxCount = 0;
    return nullptr;
  }

  // These limits count only where an override of GetMassRange leaves them untouched. The base
  // version overwrites both.
  double low = kPeakWindowLow, high = kPeakWindowHigh;
  GetMassRange(&low, &high);
  for (int j = 0; j < scan->GetNumSegments(); ++j) {
    const _vx_data_peak* peaks = scan->GetPeaks(j);
    for (int k = 0; peaks && k < scan->GetNumPeaks(j); ++k)
      if (peaks[k].position > low && peaks[k].position < high)
        m_PeakLabelArray.push_back(Output{peaks[k].position, peaks[k].intensity, 0, 0});
  }
  // The stable sort keeps peaks of equal intensity in scan order, so the cut below is repeatable.
  std::stable_sort(m_PeakLabelArray.begin(), m_PeakLabelArray.end(),
                   [](const Output& a, const Output& b) { return a.intensity > b.intensity; });
  const size_t wanted = static_cast<size_t>(std::max(*maxCount, 0));
  if (m_PeakLabelArray.size() > wanted) m_PeakLabelArray.resize(wanted);
  *maxCount = static_cast<int>(m_PeakLabelArray.size());
  // Points into m_PeakLabelArray, so it is valid only until the array is next rebuilt.
  return m_PeakLabelArray.empty() ? nullptr : m_PeakLabelArray.data();
}

// Ignores the trace number and answers from the array last built. *maxCount is only ever lowered.
CspecReport::Output* CspecReport::GetPeakLabelArray(int, int* maxCount) {
  const int count = static_cast<int>(m_PeakLabelArray.size());
  if (*maxCount > count) *maxCount = count;
  return m_PeakLabelArray.empty() ? nullptr : m_PeakLabelArray.data();
}

void CspecReport::Heading() {
  if (m_nTraces <= 0) return;
  SetTraceBaseModes();
  ConstructHeading(m_Heading, m_nFirstScan, m_nLastScan, m_nTraces, m_ppScans);
}

int CspecReport::IsLabelStreamData(int trace) const {
  const Cspec* spec = GetTrace(trace);
  return spec ? spec->IsLabelStreamData() : 0;
}

void CspecReport::ConstructHeading(CtextBlock& heading, int, int, int, const CRawScan* const*) {
  heading.SetSize(0.0, 0.0);
}

CString CspecReport::ConstructRightAxisLabel(int, int, const CRawScan* const*) { return CString(); }

int CspecReport::IsTraceSimulated(int) { return 0; }

// Text that does not parse resets the filter, so nothing of an earlier one remains.
void CspecReport::StrToFilter(const CString& text, CFilter* filter) {
  CTR_FilterStruct parsed(9, 2, 2);
  if (parsed.ParseFilterStructString(text))
    parsed.ToCFilter(filter);
  else
    *filter = CFilter();
}

// Either pointer may be null when only one limit is wanted.
void CspecReport::GetMassRange(double* low, double* high) {
  if (low) *low = 0.0;
  if (high) *high = 1000.0;
}
