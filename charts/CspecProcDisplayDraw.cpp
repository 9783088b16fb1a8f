// CspecProcDisplay: the draw from copies of the slots' scans, handing them to
// the report, and the two-line heading.
#include "charts/CspecProcDisplay.h"

#include <array>
#include <memory>

#include "engine/CbaseFormat.h"
#include "engine/CtextBlock.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CFont.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CVirtualMS.h"
#include "platform/rawfile/ScanKinds.h"
#include "platform/registry/QuarrionDefaults.h"

namespace {

constexpr COLORREF kLabelColor = PALETTERGB(0, 0, 0);
constexpr COLORREF kValueColor = PALETTERGB(0, 0, 150);
constexpr COLORREF kMatchingFilterColor = PALETTERGB(200, 0, 0);
constexpr double kLabelGap = 1.0;
constexpr double kValueGap = 0.5;
// Used when ConstructHeading compares the report's filter with the scan's: masses up to this far
// apart can still match.
constexpr double kFilterMatchMassTolerance = 0.4;
// The Swiss family with the pitch bits of the system's report fonts.
constexpr BYTE kMessagePitchAndFamily = 0x24;

// A missing scan or scan index counts as not centroid, so the heading then still shows the
// smoothing entry.
bool IsCentroidData(const CRawScan* scan) {
  return scan && scan->GetScanIndex() && IsCentroidScan(scan->GetScanIndex()->packetType);
}

}  // namespace

// Without processing objects only the message is drawn and the store is left alone. Otherwise the
// order matters: slots are brought up to date, copies go to the report, labels and mass text are
// made from the results, and only then are heading and graph drawn.
void CspecProcDisplay::Draw(CDC* dc) {
  bool anyObject = false;
  for (int slot = 0; slot < kSlots; ++slot) anyObject = anyObject || CspecDisplay::GetProcessingFunctionClassPointer(slot);
  if (!anyObject) {
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                    PROOF_QUALITY, kMessagePitchAndFamily, L"Arial");
    // The previous font must go back into the device context before this one is destroyed, because
    // GDI cannot properly delete a font that is still selected.
    CFont* previous = dc->SelectObject(&font);
    const RECT r = GetRect();
    dc->TextOut(r.left + 70, r.top + 20, CString(L"No processed data"));
    dc->SelectObject(previous);
    return;
  }
  // The copies live until the next draw: the report's traces point into them.
  std::array<std::unique_ptr<CRawScan>, kSlots> copies;
  // Starts as all nulls, and a slot without a scan keeps its null, so the position in the array
  // remains the slot number.
  CRawScan* scans[kSlots] = {};
  for (int slot = 0; slot < kSlots; ++slot) {
    // Only slots whose parameters changed are processed again; the others reuse the stored result.
    if (m_Processed.ParametersHaveChanged(slot)) m_Processed.UpdateData(slot);
    if (const CRawScan* scan = m_Processed.GetProcessedScan(slot)) {
      copies[slot] = std::make_unique<CRawScan>(*scan);
      scans[slot] = copies[slot].get();
    }
  }
  if (UpdateData(scans, kSlots, 0, *this)) {
    int count = 0;
    stTesPeakInfo* records = GetTesPeakInfo(count);
    // Runs after UpdateData, so the labels are placed in a report that already has its scans. The
    // -1 keeps the report's decimals.
    LabelMassPeakWithCharge(records, count, -1);
    // Must come before Heading, since ConstructHeading reads the text that this call prepares.
    SetCalculatedMWNSD();
    // The fixed trace scale is in force only while the heading is made; each call here needs its
    // matching reset before the graph is drawn.
    SetTracesFixScale();
    Heading();
    ResetTracesFixScale();
    CspecReport::Draw(dc);
  }
  // The copies are freed when this method returns, so the trace list and the scan array are
  // dropped while they still exist.
  ForgetScans();
}

int CspecProcDisplay::UpdateData(CRawScan** scans, int count, int, CspecReport&) {
  // The trace area is erased only outside a real-time display; while one is active, what is
  // already drawn stays.
  if (!RTDisplayActive()) {
    RTClearGraphOnDraw(0);
    EraseTheTraceArea(0);
  }
  // Only there to satisfy the call: the report receives the record pointer, and the count is not
  // passed on. Draw fetches the count again for the labels.
  int records = 0;
  SetScans(count, 1, count, scans, 1, -1, nullptr, GetTesPeakInfo(records), GetTesColorInfo(), 0, nullptr, nullptr,
           nullptr);
  SetDecimalInReport(m_nDecimals);
  return 1;
}

void CspecProcDisplay::SetCalculatedMWNSD() {
  CString format;
  format.Format(L"%%6.%df +- %%3.%df", m_Spec.decimals, m_Spec.decimals);
  CString text;
  double mass = 0.0, deviation = 0.0;
  // A direct call with two double variables would be ambiguous in this class, where a by-value and
  // a by-reference overload are both visible. The base reference avoids that and still reaches the
  // override through virtual dispatch.
  CrawDisplay& display = *this;
  if (display.GetCalculatedMassAndStdDeviation(mass, deviation)) text.Format(format, mass, deviation);
  m_sCalculatedMWNSD_Proc = text;
}

void CspecProcDisplay::ConstructHeading(CtextBlock& block, int first, int, int count, const CRawScan* const* scans) {
  using L = CspecProcDisplayLabels;
  // Slot 0 alone feeds the scan-dependent parts of the heading, whatever the other slots hold.
  const CRawScan* scan = scans ? scans[0] : nullptr;
  block.SetDisplayMode(RTDisplayActive() || RTClearGraphOnDraw() ? 1 : 0);
  block.SetSize(60.0, 2.0);
  CString text;
  block.Add(L::m_ScanLabel, 0.0, 0.0, kLabelColor, false);
  text.Format(L"%d", first);
  block.Append(text, kValueGap, kValueColor, false);

  block.Append(L::m_RTlabel, kLabelGap, kLabelColor, false);
  const CVirtualMS* controller = scan ? scan->GetVirtualMS() : nullptr;
  const _vx_scan_index* index = scan ? scan->GetScanIndex() : nullptr;
  // Without a controller or scan index the "RT:" label stands alone, and the polarity entry is
  // left out altogether.
  if (controller && index) {
    // 2 is the value used if the call does not change it. A precision of 3 builds "%.3f" and shows
    // 12.34567 as 12.346.
    int precision = 2;
    GetQuarrionRetentionTimePrecision(precision);
    CString format;
    format.Format(L"%%.%df", precision);
    text.Format(format, m_dProcessingTime);
    block.Append(text, kValueGap, kValueColor, false);
    const CScanEvent* event = controller->GetScanEvent(*index);
    // A scan without an event gets -1; a value that matches neither polarity constant is shown as
    // "?".
    const int polarity = event ? event->Polarity() : -1;
    block.Append(L::m_PolarityLabel, kLabelGap, kLabelColor, false);
    block.Append(polarity == POLARITY_NEGATIVE ? L"-" : polarity == POLARITY_POSITIVE ? L"+" : L"?", kValueGap,
                 kValueColor, false);
  }
  // Smoothing is not announced for centroid data, even when the setting is on. Seven points read
  // "7B" for boxcar and "7G" for every other type.
  if (m_bSmoothing && !IsCentroidData(scan)) {
    block.Append(L::m_Smoothlabel, kLabelGap, kLabelColor, false);
    text.Format(L"%d%s", m_nSmoothingPoints,
                (m_SmoothingType != SMOOTHING_BOXCAR ? L::m_GausSmoothlabel : L::m_BoxSmoothlabel).GetString());
    block.Append(text, kValueGap, kValueColor, false);
  }
  if (m_bRefine) {
    block.Append(L::m_Refinelabel, kLabelGap, kLabelColor, false);
    // Window first, then noise: 15.0 and 3 show as "15.00,3".
    text.Format(L"%.2lf,%d", m_dRefineWindow, m_nRefineNoise);
    block.Append(text, kValueGap, kValueColor, false);
  }
  if (!m_sCalculatedMWNSD_Proc.IsEmpty()) {
    block.Append(L::m_DoCalcMWHeading, kLabelGap, kLabelColor, false);
    block.Append(m_sCalculatedMWNSD_Proc, kValueGap, kValueColor, false);
  }
  if (count > 0) {
    block.Append(L::m_MaxLabel, kLabelGap, kLabelColor, false);
    block.Append(CbaseFormat(m_Graph.GetBase()).Value(), kValueGap, kValueColor, false);
  }

  // A slot without a scan gives no scan filter: the line shows "T:" alone.
  const CFilter scanFilter = scan ? scan->GetFilter() : CFilter();
  const CString scanFilterText = scan ? scanFilter.GetFilterString(-1, -1, 2) : CString();
  CFilter reportFilter;
  StrToFilter(m_sFilterText, &reportFilter);
  // The report's filter text is shown in red behind "F:" only when it is not empty and the scan's
  // filter passes it. In every other case the second line shows the scan's own filter behind "T:".
  if (!m_sFilterText.IsEmpty() &&
      reportFilter.PassFilter(scanFilter, kFilterMatchMassTolerance, kFilterRangeTolerance)) {
    block.Add(L::m_FilterLabel, 0.0, 1.0, kLabelColor, false);
    block.Append(m_sFilterText, kValueGap, kMatchingFilterColor, true);
  } else {
    block.Add(L::m_FilterTLabel, 0.0, 1.0, kLabelColor, false);
    block.Append(scanFilterText, kValueGap, kValueColor, true);
  }
}
