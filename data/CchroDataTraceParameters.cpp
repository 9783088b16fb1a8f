// CchroData: the settings exchanged with the raw-file library's trace
// definition (the host's real-time chromatogram record).
#include <algorithm>

#include "data/CchroData.h"
#include "platform/rawfile/CChroTrace.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/TraceTypes.h"

namespace {

// At most TraceRanges::kMaxRanges ranges are taken from a definition.
template <class At>
TraceRanges RangesOf(int count, At at) {
  TraceRanges ranges;
  // A negative count becomes 0 and one above the limit is cut to it, so the loop stays inside the
  // fixed array.
  ranges.count = std::clamp(count, 0, TraceRanges::kMaxRanges);
  for (int i = 0; i < ranges.count; ++i) {
    const _mass_range r = at(i);
    ranges.ranges[i] = {r.low, r.high};
  }
  return ranges;
}

}  // namespace

void CchroData::SetChroTraceParameters(const CChroTrace& trace, VirtualDeviceType device) {
  // A trace without a detector counts as an MS trace here, so an MS definition keeps its own trace
  // types in the comparison below.
  if (device != DetectorType() && DetectorType() == NO_DEVICE) DetectorType(MS_DEVICE);
  if (device == DetectorType()) {
    m_nTraceType = trace.GetTraceType();
    m_nTraceType2 = trace.GetTraceType2();
  } else {
    // Trace types of one detector do not carry over to another. When the device changes, both
    // types are set to an entry of the new device's list: index 1 for MS and PDA, index 0 for the
    // others.
    const int index = device == MS_DEVICE || device == PDA_DEVICE ? 1 : 0;
    m_nTraceType = m_nTraceType2 = TranslateTraceCBIndexToEnum(index, device, TRACE_LAST);
  }
  // Set after the comparison above, which needs the previous detector.
  DetectorType(device);
  const CVirtualData* stream = GetVirtualData();
  // The filter text uses the run's mass precision when a stream is at hand and the trace is
  // enabled, otherwise -1.
  const int precision = stream && IsTraceEnabled() ? stream->RunHeader().filterMassPrecision : -1;
  m_strFilter = trace.GetFilter().GetFilterString(precision, -1, 2);
  m_fDelay = static_cast<float>(trace.GetDelay());
  EnableTrace(trace.IsEnabled());
  m_dScale = trace.GetScale();
  m_nOperator = trace.GetOperator();
  m_Ranges = RangesOf(trace.NumberMassRanges(), [&](int i) { return trace[i]; });
  m_Ranges2 = RangesOf(trace.NumberMassRanges2(), [&](int i) { return trace.MassRange2(i); });
  // Points read with the old settings no longer match, so the trace has to be read again.
  DataValid(0);
}

// Fills the definition with the current settings and does nothing for a null pointer. A filter
// text that does not parse is passed on as a default filter.
void CchroData::GetChroTraceParameters(CChroTrace* trace) const {
  if (!trace) return;
  CFilter filter;
  StrToFilter(m_strFilter, &filter);
  trace->SetFilter(filter);
  trace->SetTraceType(m_nTraceType);
  trace->SetTraceType2(m_nTraceType2);
  trace->SetOperator(m_nOperator);
  trace->SetDelay(m_fDelay);
  trace->Enable(IsTraceEnabled());
  trace->SetScale(m_dScale);
  // Empty the definition first, so that repeated calls do not add the ranges twice. They are
  // passed as stored, without the tolerance that CheckMassRange adds for reading.
  trace->RemoveAllMassRanges();
  for (int i = 0; i < m_Ranges.Count(); ++i) trace->AddMassRange({m_Ranges.ranges[i].low, m_Ranges.ranges[i].high});
  for (int i = 0; i < m_Ranges2.Count(); ++i)
    trace->AddMassRange2({m_Ranges2.ranges[i].low, m_Ranges2.ranges[i].high});
}
