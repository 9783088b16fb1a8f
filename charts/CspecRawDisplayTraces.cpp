// CspecRawDisplay: inserting, deleting and swapping data traces, each with
// its processed-store slot, keeping the highlight on an enabled trace.
#include "charts/CspecRawDisplay.h"

// Copies a trace together with its processed-store slot, as the two must stay at the same index.
// The source is left as it was and the target is overwritten, so a chain of moves has to start at
// the free slot.
void CspecRawDisplay::MoveTrace(int from, int to) {
  m_Traces[to]->CopyData(*m_Traces[from]);
  m_Traces[to]->SetTheDataObjToPlot(*m_Traces[from]->GetDataObj());
  m_Processed.SetProcessingFunctionClassPointer(m_Processed.GetProcessingFunctionClassPointer(from), to);
  m_Processed.CopySimData(from, to);
}

// Duplicates the highlighted trace into the nearest free slot, looking below it first and then
// above; 0 means that all slots are taken.
int CspecRawDisplay::InsertTrace() {
  const int h = m_nHighlight;
  if (h < 0) {
    m_Traces[0]->EnableTrace(1);
    m_Traces[0]->DataValid(0);
    m_nHighlight = 0;
    return 1;
  }
  for (int j = h - 1; j >= 0; --j) {
    if (m_Traces[j]->IsTraceEnabled()) continue;
    // With the highlight at 3 and slot 1 free, 2 moves to 1 and 3 to 2; slots 2 and 3 then hold
    // the same trace and the highlight becomes 2.
    for (int m = j; m <= h - 1; ++m) MoveTrace(m + 1, m);
    m_nHighlight = h - 1;
    return 1;
  }
  for (int j = h + 1; j < kTraces; ++j) {
    if (m_Traces[j]->IsTraceEnabled()) continue;
    for (int m = j; m >= h + 1; --m) MoveTrace(m - 1, m);
    return 1;
  }
  return 0;
}

void CspecRawDisplay::HighlightFirstEnabled() {
  for (int i = 0; i < kTraces; ++i)
    if (m_Traces[i]->IsTraceEnabled()) {
      SetHighLight(i);
      return;
    }
}

void CspecRawDisplay::DeleteTrace() {
  DeleteTrace(m_nHighlight);
  // A highlight outside the traces moves as well.
  if (!IsTraceEnabled(m_nHighlight)) HighlightFirstEnabled();
}

void CspecRawDisplay::DeleteTrace(int trace) {
  if (trace < 0 || trace >= kTraces) return;
  CSpecData& data = *m_Traces[trace];
  if (data.IsMixtureRelated()) DeleteMixtureTraces(data.GetParentMixture());
  // Disabling comes before the highlight search, which would otherwise find this trace again.
  data.EnableTrace(0);
  data.DataValid(0);
  if (trace == m_nHighlight) HighlightFirstEnabled();
}

int CspecRawDisplay::SwapSpecTrace(int shownA, int shownB) {
  if (shownA < 0 || shownB < 0) return 0;
  const int a = GetSpecDataIndex(shownA);
  const int b = GetSpecDataIndex(shownB);
  if (a != b) {
    CSpecData held;
    held.CopyData(*m_Traces[a]);
    held.SetTheDataObjToPlot(*m_Traces[a]->GetDataObj());
    m_Traces[a]->CopyData(*m_Traces[b]);
    m_Traces[a]->SetTheDataObjToPlot(*m_Traces[b]->GetDataObj());
    m_Traces[b]->CopyData(held);
    m_Traces[b]->SetTheDataObjToPlot(*held.GetDataObj());
    m_Processed.SwapData(a, b);
    m_Processed.SwapElemCompositionInfo(a, b);
  }
  // The highlight goes to the second trace even when both are the same.
  m_nHighlight = b;
  return 1;
}
