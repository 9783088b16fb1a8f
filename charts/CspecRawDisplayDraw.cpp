// CspecRawDisplay: reading the spectra a draw shows, the one-line messages
// of streams that cannot be shown, and the heading texts.
#include "charts/CspecRawDisplay.h"

#include "platform/afx/CDC.h"
#include "platform/rawfile/CRawfile.h"

bool CspecRawDisplay::DrawStreamMessage(CDC* dc) {
  const VirtualDeviceType type = DetectorType();
  const RECT r = GetRect();
  CString text;
  if (type != MS_DEVICE && type != PDA_DEVICE) {
    text.LoadString(4418);
    dc->TextOut(r.left + 10, r.top + 10, text);
    return true;
  }
  bool simulated = false;
  for (int k = 0; k < GetTotalShownTrace(); ++k) simulated = simulated || IsTraceSimulated(k);
  CRawfile* file = GetDataFile();
  if (simulated || (file && file->IsThereDataOfType(type))) return false;
  text.LoadString(4864);
  RECT inner = {r.left + 10, r.top + 10, r.right - 10, r.bottom - 10};
  dc->DrawText(text, &inner, DT_WORDBREAK);
  return true;
}

void CspecRawDisplay::Draw(CDC* dc) {
  if (DrawStreamMessage(dc)) return;
  m_pMSnDescriptive = nullptr;
  CRawScan* scans[kTraces] = {};
  if (UpdateData(scans, kTraces, 0, *this)) {
    int count = 0;
    LabelMassPeakWithCharge(GetTesPeakInfo(count), count, -1);
    SetCalculatedMWNSDInSpecReport();
    SetTracesFixScale();
    Heading();
    ResetTracesFixScale();
    CspecReport::Draw(dc);
  }
  for (int k = 0; k < kTraces; ++k)
    if (!StoreOwnsScan(k)) delete scans[k];
  ForgetScans();
}

int CspecRawDisplay::ReadAveraged(CRawScan** scans, int count, int single, int& first, int& last, int& total) {
  if (single && count == 1) {
    int averaged = 0;
    if (!m_Traces[m_nHighlight]->UpdateAverageData(
            scans[0], m_bSmoothing, m_SmoothingType, m_nSmoothingPoints, &averaged, &first, &last, m_bRefine,
            m_nRefineNoise, m_dRefineWindow, m_bEnhance, m_pResultFile, m_pProcMethod, &m_Spec.combinePossible,
            RTDisplayActive(), &m_nLabelCounts[0], &m_pLabels[0], m_bUseUserDefined, m_dMassTolerance,
            m_MassUnit, m_bIncludeReference))
      return 0;
    total = averaged;
    return 1;
  }
  int k = 0;
  for (int i = 0; i < count && i < kTraces; ++i) {
    CSpecData& trace = *m_Traces[i];
    if (!m_Processed.GetProcessingFunctionClassPointer(i)) {
      if (!trace.IsTraceEnabled()) continue;
      int averaged = 0;
      if (trace.UpdateAverageData(scans[k], m_bSmoothing, m_SmoothingType, m_nSmoothingPoints, &averaged, &first,
                                  &last, m_bRefine, m_nRefineNoise, m_dRefineWindow, m_bEnhance, m_pResultFile,
                                  m_pProcMethod, &m_Spec.combinePossible, RTDisplayActive(), &m_nLabelCounts[k],
                                  &m_pLabels[k], m_bUseUserDefined, m_dMassTolerance, m_MassUnit,
                                  m_bIncludeReference)) {
        total += averaged;
        m_pIsotopeLists[k] = m_Processed.GetCIsotopeList(GetShownTraceNumFromDataTraceNum(i));
      }
      ++k;
      continue;
    }
    if (trace.IsTraceEnabled() && m_Processed.UpdateData(i)) {
      m_pIsotopeLists[k] = m_Processed.GetCIsotopeList(i);
      scans[k] = m_Processed.GetProcessedScan(i);
      if (scans[k] && scans[k]->GetTotalPeaks() > 0) {
        if (!scans[k]->IsProfile()) m_Processed.BindSimFormulaeToIsotopeList(i);
        m_Traces[k]->DataSimulated(1);
        ++total;
      }
      ++k;
    }
    first = 0;
    last = k;
  }
  return 1;
}

int CspecRawDisplay::UpdateData(CRawScan** scans, int count, int single, CspecReport& report) {
  for (int i = 0; i < kTraces; ++i)
    if (m_Processed.GetProcessingFunctionClassPointer(i) && m_Traces[i]->IsTraceEnabled() &&
        m_Processed.ParametersHaveChanged(i))
      m_Processed.UpdateData(i);
  if (!RTDisplayActive()) {
    RTClearGraphOnDraw(0);
    EraseTheTraceArea(0);
  }
  if (!m_bAverage) {
    m_Graph.SetStackUp(1);
    return m_Traces[m_nHighlight]->UpdateData(report, m_nHighlight, m_bSmoothing, m_SmoothingType,
                                              m_nSmoothingPoints, m_bRefine, m_nRefineNoise, m_dRefineWindow,
                                              m_bEnhance, m_pResultFile, m_pProcMethod, &m_Spec.combinePossible,
                                              RTDisplayActive(), 0, 0.5, TOLERANCE_AMU);
  }
  ReleaseLabels();
  for (auto& list : m_pIsotopeLists) list = nullptr;
  m_Graph.SetStackUp(0);
  int first = 1, last = 1, total = 0;
  if (!ReadAveraged(scans, count, single, first, last, total) || total == 0) return 0;
  int n = 0;
  while (n < total && n < count && scans[n]) ++n;
  const int highlight = m_bHighlightOn ? GetShownTraceNumFromDataTraceNum(m_nHighlight) : -1;
  const CString filterText = m_Traces[m_nHighlight]->GetFilter().GetFilterString(-1, -1, 2);
  int records = 0;
  report.SetScans(n, first, last, scans, 0, highlight, &filterText, GetTesPeakInfo(records), GetTesColorInfo(), 1,
                  m_nLabelCounts, m_pLabels, m_pIsotopeLists);
  return 1;
}

void CspecRawDisplay::ConstructHeading(CtextBlock& heading, int, int, int count, const CRawScan* const* scans) {
  heading.SetDisplayMode(RTDisplayActive() || RTClearGraphOnDraw() ? 1 : 0);
  if (m_Traces[m_nHighlight]->IsDataSimulated()) {
    heading.SetSize(1, 1);
    if (count != 1) return;
    heading.SetSize(60, 2);
    CString text = m_Processed.GetResultString(m_nHighlight);
    if (text.GetLength() > 60) text = text.Left(56) + L"...";
    heading.Add(text, 0, 0, PALETTERGB(0, 0, 150), false);
    return;
  }
  const bool perSpectrum = m_pMSnDescriptive || m_bAverage;
  m_Traces[m_nHighlight]->ConstructHeading(
      m_Graph, heading, perSpectrum ? (count <= 1) : 1, IsShowPathName(), perSpectrum ? (count > 0) : count,
      const_cast<const CRawScan**>(scans), perSpectrum ? GetShownTrace() : -1, m_bSmoothing, m_SmoothingType,
      m_nSmoothingPoints, m_bRefine, m_nRefineNoise, m_dRefineWindow, m_sCalculatedMWNSD_Display, m_bEnhance,
      m_pResultFile, m_pProcMethod, &m_Spec.combinePossible, perSpectrum ? m_pMSnDescriptive : nullptr);
}

CString CspecRawDisplay::ConstructRightAxisLabel(int shown, int count, const CRawScan* const* scans) {
  const int i = GetSpecDataIndex(shown);
  if (i < 0) return CString();
  if (m_Traces[i]->IsDataSimulated()) return m_Processed.GetResultString(i);
  return m_Traces[i]->ConstructRightAxisLabel(m_Graph, IsShowPathName(), count >= 1 ? 1 : 0,
                                              const_cast<const CRawScan**>(scans + shown), shown);
}
