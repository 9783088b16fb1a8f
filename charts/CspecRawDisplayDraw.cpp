// CspecRawDisplay: reading the spectra a draw shows, the one-line messages
// of streams that cannot be shown, and the heading texts.
#include "charts/CspecRawDisplay.h"

#include <algorithm>
#include <vector>

#include "platform/afx/CDC.h"
#include "platform/centroid/CCentroider.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CSmoother.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/registry/QuarrionDefaults.h"

// Decides whether a one-line message takes the place of the spectra. True means the message is
// drawn and Draw stops there. That happens for a detector type other than MS or PDA, and when no
// shown trace is simulated and the raw file is missing or holds no data of the type.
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
  // One simulated trace among the shown ones is enough to go on, because its data do not come from
  // the raw file; the file is tested only when there is none.
  for (int k = 0; k < GetTotalShownTrace(); ++k) simulated = simulated || IsTraceSimulated(k);
  CRawfile* file = GetDataFile();
  if (simulated || (file && file->IsThereDataOfType(type))) return false;
  text.LoadString(4864);
  RECT inner = {r.left + 10, r.top + 10, r.right - 10, r.bottom - 10};
  dc->DrawText(text, &inner, DT_WORDBREAK);
  return true;
}

// Sets the scale mode of the graph and names the Y axis at the same position. The percent flag
// also picks the default name, as GetDefYName takes it for its mode: for MS data 0 gives the
// absolute name and 1 the relative one.
void CspecRawDisplay::SetYAxisName(int position, const CSpecData& trace, VirtualDeviceType type) {
  const int percent = CgraphReport::GetPercentYScale(position);
  m_Graph.SetPercentYScale(position, percent);
  CString name;
  if (NameFromDetectorType(position)) {
    const CVirtualData* stream = trace.GetVirtualData();
    // The name the instrument gives its axis is used on the absolute scale only. On a percent
    // scale, or when the instrument gives none, name is still empty and the next line falls back
    // to the default.
    if (stream && !percent) name = stream->GetInstID().Yaxis();
    if (name.IsEmpty()) name = GetDefYName(type, percent, position);
  } else {
    name = GetYAxisName(position);
    if (name.IsEmpty()) GetQuarrionDefaultUserLabelForDevice(type, name);
  }
  CgraphReport::SetYAxisName(position, name);
}

void CspecRawDisplay::Draw(CDC* dc) {
  if (DrawStreamMessage(dc)) return;
  // Cleared before UpdateData, because PrepareTraces sets it again only for MSn data; a text left
  // from an earlier draw would switch ConstructHeading to its per-spectrum form.
  m_pMSnDescriptive = nullptr;
  SetYAxisName(0, *m_Traces[0], DetectorType());
  // All slots start null, so that the clean-up loop below can run over every slot after a failed
  // or partial update: deleting a null scan does nothing.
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
  // Scans taken from the processed store stay the store's, empty or not.
  for (int k = 0; k < kTraces; ++k)
    if (!StoreOwnsScan(k)) delete scans[k];
  // The report still points at the local array and at scans just deleted, so it has to let go of
  // them before this method returns.
  ForgetScans();
}

// Fills scans for UpdateData, either with the highlighted trace alone (single with a count of 1)
// or with one spectrum per enabled trace. Here i is the data trace and k the packed slot: with
// traces 0 and 2 enabled, trace 2 goes to slot 1. The result is 0 only when the single read fails;
// a loop that read nothing returns 1 with total still 0, which the caller must test.
int CspecRawDisplay::ReadAveraged(CRawScan** scans, int count, int single, int& first, int& last, int& total) {
  if (single && count == 1) {
    int averaged = 0;
    // The pointer is kept to tell afterwards whether the read replaced the scan. If it did not,
    // the store flag set by PrepareTraces stays and the scan is not deleted as the caller's own.
    CRawScan* const before = scans[0];
    const int read = m_Traces[m_nHighlight]->UpdateAverageData(
        scans[0], m_bSmoothing, m_SmoothingType, m_nSmoothingPoints, &averaged, &first, &last, m_bRefine,
        m_nRefineNoise, m_dRefineWindow, m_bEnhance, m_pResultFile, m_pProcMethod, &m_Spec.combinePossible,
        RTDisplayActive(), &m_nLabelCounts[0], &m_pLabels[0], m_bUseUserDefined, m_dMassTolerance, m_MassUnit,
        m_bIncludeReference);
    // An average read in place of a store's scan is a new scan.
    if (scans[0] != before) m_bStoreScan[0] = false;
    if (!read) return 0;
    total = averaged;
    return 1;
  }
  int k = 0;
  for (int i = 0; i < count && i < kTraces; ++i) {
    CSpecData& trace = *m_Traces[i];
    if (!m_Processed.GetProcessingFunctionClassPointer(i)) {
      if (!trace.IsTraceEnabled()) continue;
      // PrepareTraces has already put the MSn scan into the array, so nothing is read here. The
      // total is set to 1 rather than raised, so however many traces pass here, they count as one
      // spectrum.
      if (UseMSnData()) {
        total = 1;
        ++k;
        continue;
      }
      int averaged = 0;
      if (trace.UpdateAverageData(scans[k], m_bSmoothing, m_SmoothingType, m_nSmoothingPoints, &averaged, &first,
                                  &last, m_bRefine, m_nRefineNoise, m_dRefineWindow, m_bEnhance, m_pResultFile,
                                  m_pProcMethod, &m_Spec.combinePossible, RTDisplayActive(), &m_nLabelCounts[k],
                                  &m_pLabels[k], m_bUseUserDefined, m_dMassTolerance, m_MassUnit,
                                  m_bIncludeReference)) {
        total += averaged;
        m_pIsotopeLists[k] = m_Processed.GetCIsotopeList(GetShownTraceNumFromDataTraceNum(i));
        // This must follow the read, which fills the label count and array of slot k; CentroidScan
        // appends to them.
        if (GetCalcLabelsFromCentroid() && IsTraceProfile(i)) CentroidScan(scans[k], k);
      }
      ++k;
      continue;
    }
    if (trace.IsTraceEnabled() && m_Processed.UpdateData(i)) {
      m_pIsotopeLists[k] = m_Processed.GetCIsotopeList(i);
      scans[k] = m_Processed.GetProcessedScan(i);
      // The flag is set before the scan is examined, so that an empty scan also counts as the
      // store's and Draw does not delete it.
      m_bStoreScan[k] = true;
      if (scans[k] && scans[k]->GetTotalPeaks() > 0) {
        // A centroid scan has its peaks already and gets the simulated formulae bound to its
        // isotope list; a profile scan is centroided first to obtain peaks to label.
        if (!scans[k]->IsProfile())
          m_Processed.BindSimFormulaeToIsotopeList(i);
        else
          CentroidScan(scans[k], k);
        SimulatedTrace(k, 1);
        ++total;
      }
      ++k;
    }
    // A processed slot replaces the scan range with 0 to the number of slots used so far, such as
    // 0 to 2 after two slots. A plain trace later in the loop hands first and last to its own read
    // again.
    first = 0;
    last = k;
  }
  return 1;
}

// Readies each enabled trace before any averaging: refreshes processed slots, empties the array
// slots of the others, fetches the scan for MSn data and names the Y axis. Here the array is
// indexed by data trace.
void CspecRawDisplay::PrepareTraces(CRawScan** scans, int count) {
  // Axis positions run against the trace order: with three plain traces shown, the first gets
  // position 2 and the last position 0. The lower limit of 0 avoids a start at -1 when no trace is
  // shown.
  int position = std::max(GetTotalShownTrace() - 1, 0);
  for (int i = 0; i < kTraces; ++i) {
    CSpecData& trace = *m_Traces[i];
    if (!trace.IsTraceEnabled()) continue;
    if (m_Processed.GetProcessingFunctionClassPointer(i)) {
      // The refresh is needed here because the path without averaging never reaches ReadAveraged,
      // which updates the slots itself.
      if (m_Processed.ParametersHaveChanged(i)) m_Processed.UpdateData(i);
      continue;
    }
    // The array may come from outside with old contents, and later code takes a non-null entry for
    // a scan. It may also be shorter than kTraces, hence the test against count.
    if (i < count) scans[i] = nullptr;
    if (UseMSnData()) {
      int scan = 0, first = 0, last = 0;
      double start = 0.0, end = 0.0;
      CString* filter = trace.GetProcessingFilter();
      CRawScan* picked = nullptr;
      // Without a filter the scan already in slot 0 of the store is used again. With one, the
      // filter picks a new scan, which is stored together with its scan numbers and times, and the
      // filter is then cleared so that it is applied once.
      if (!filter) {
        picked = m_Processed.GetProcessedScan(0);
        m_Processed.GetProcessingScanAndTime(scan, first, last, start, end);
      } else {
        picked = UseMSnProcessingFilter(GetDataFile(), filter, scan, first, last, start, end);
        SetDataArray(picked, i);
        SetProcessingScanAndTime(scan, first, last, start, end);
        trace.SetProcessingFilter(nullptr);
      }
      if (i < count) {
        scans[i] = picked;
        // Marks the picked scan as the store's: Draw must not delete it, and GetLastPlottedData
        // hands out a copy of it.
        m_bStoreScan[i] = picked != nullptr;
      }
      int records = 0;
      stTesPeakInfo* peaks = GetTesPeakInfo(records);
      LabelMassPeakWithCharge(peaks, records, 0);
      m_pMSnDescriptive = CspecDisplay::GetMSnDescriptiveString(0);
      trace.ProcessedData(1);
      trace.SetProcessingScanAndTime(scan, first, last, start, end);
    }
    SetYAxisName(position, trace, trace.CDataObj::DetectorType());
    --position;
  }
}

// Reads what is to be shown and passes it to the report; 0 means there is nothing to draw. Without
// averaging the highlighted trace supplies the report itself, and with averaging ReadAveraged
// fills the array that goes to SetScans.
int CspecRawDisplay::UpdateData(CRawScan** scans, int count, int single, CspecReport& report) {
  // The flags describe one update only and must be reset before PrepareTraces and ReadAveraged set
  // them; a stale true would keep Draw from deleting a scan it owns.
  std::fill(std::begin(m_bStoreScan), std::end(m_bStoreScan), false);
  PrepareTraces(scans, count);
  if (!RTDisplayActive()) {
    RTClearGraphOnDraw(0);
    EraseTheTraceArea(0);
  }
  if (!m_bAverage) {
    m_Graph.SetStackUp(1);
    // The caller's array is not passed on here, which is why GetLastPlottedData takes the scan
    // from the report in this mode.
    return m_Traces[m_nHighlight]->UpdateData(report, m_nHighlight, m_bSmoothing, m_SmoothingType,
                                              m_nSmoothingPoints, m_bRefine, m_nRefineNoise, m_dRefineWindow,
                                              m_bEnhance, m_pResultFile, m_pProcMethod, &m_Spec.combinePossible,
                                              RTDisplayActive(), 0, 0.5, TOLERANCE_AMU);
  }
  // Labels of the last update have to go first, since CentroidScan appends to what it finds. The
  // isotope lists are only set to null, as they belong to the store.
  ReleaseLabels();
  for (auto& list : m_pIsotopeLists) list = nullptr;
  m_Graph.SetStackUp(0);
  int first = 1, last = 1, total = 0;
  if (!ReadAveraged(scans, count, single, first, last, total) || total == 0) return 0;
  // The total sums the counts given by the reads, not the filled slots, so the loop also stops at
  // the first null slot. With a total of 12 and only slots 0 and 1 filled, n becomes 2.
  int n = 0;
  while (n < total && n < count && scans[n]) ++n;
  // The report numbers its traces by shown position, so the data trace index is converted; -1
  // highlights none.
  const int highlight = m_bHighlightOn ? GetShownTraceNumFromDataTraceNum(m_nHighlight) : -1;
  const CString filterText = m_Traces[m_nHighlight]->GetFilter().GetFilterString(-1, -1, 2);
  int records = 0;
  // The report keeps pointing into scans after this call, so whoever owns the array must call
  // ForgetScans before the array or its scans go away.
  report.SetScans(n, first, last, scans, 0, highlight, &filterText, GetTesPeakInfo(records), GetTesColorInfo(), 1,
                  m_nLabelCounts, m_pLabels, m_pIsotopeLists);
  return 1;
}

// Builds the heading in one of two ways: a simulated trace shows its result text from the store,
// and any other trace builds its own heading from the scans.
void CspecRawDisplay::ConstructHeading(CtextBlock& heading, int, int, int count, const CRawScan* const* scans) {
  heading.SetDisplayMode(RTDisplayActive() || RTClearGraphOnDraw() ? 1 : 0);
  if (m_Traces[m_nHighlight]->IsDataSimulated()) {
    // The block stays at this small size unless exactly one scan is shown; only then is there room
    // for the result text.
    heading.SetSize(1, 1);
    if (count != 1) return;
    heading.SetSize(60, 2);
    CString text = m_Processed.GetResultString(m_nHighlight);
    // A text over the 60 columns of the block is cut to 56 characters plus three dots, 59 in all,
    // so it still fits.
    if (text.GetLength() > 60) text = text.Left(56) + L"...";
    heading.Add(text, 0, 0, PALETTERGB(0, 0, 150), false);
    return;
  }
  // Averaged and MSn data get a heading for a single spectrum. With a count of 3 the trace is
  // given 0, 1 and the shown trace number; otherwise it is given 1, 3 and -1.
  const bool perSpectrum = m_pMSnDescriptive || m_bAverage;
  m_Traces[m_nHighlight]->ConstructHeading(
      m_Graph, heading, perSpectrum ? (count <= 1) : 1, IsShowPathName(), perSpectrum ? (count > 0) : count,
      const_cast<const CRawScan**>(scans), perSpectrum ? GetShownTrace() : -1, m_bSmoothing, m_SmoothingType,
      m_nSmoothingPoints, m_bRefine, m_nRefineNoise, m_dRefineWindow, m_sCalculatedMWNSD_Display, m_bEnhance,
      m_pResultFile, m_pProcMethod, &m_Spec.combinePossible, perSpectrum ? m_pMSnDescriptive : nullptr);
}

// Finds the centroids of a profile scan segment by segment and appends them to the labels of the
// shown trace. The scan itself is not changed.
void CspecRawDisplay::CentroidScan(CRawScan* scan, int shown) {
  if (!scan || shown < 0 || shown >= kTraces) return;
  for (int segment = 0; segment < scan->GetNumSegments(); ++segment) {
    const int n = scan->GetNumPeaks(segment);
    const _vx_data_peak* peaks = scan->GetPeaks(segment);
    std::vector<::Output> points(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
      points[static_cast<size_t>(i)].mass = peaks[i].position;
      points[static_cast<size_t>(i)].intensity = peaks[i].intensity;
    }
    CCentroider centroider;
    centroider.SetAlgorithm(GetCentroidAlgorithm());
    // The setting is a percentage and the centroider takes a fraction: the default of 50 becomes
    // 0.5.
    centroider.SetPeakHeightFraction(GetResAtFractionalHeight() / 100.0);
    centroider.SetFilterPoints(GetCentFilterPoints());
    centroider.SetFilterRepeats(GetCentFilterRepeat());
    centroider.SetNoiseFilter(GetCentNoiseFilterEnabled());
    CCentroidResult result = centroider.FindPeaks(points.data(), n, GetMergeWidth());
    const int found = result.GetCount();
    // A result with as many peaks as points has reduced nothing, so it adds no labels: 200 points
    // giving 12 peaks are used, 12 points giving 12 are not.
    if (found < 1 || found >= n) continue;
    const int old = m_nLabelCounts[shown];
    // The array grows by replacement: 4 old labels and 12 new ones give 16, with the old ones
    // first. The old array is released only after the copy and with delete[], so every array put
    // into m_pLabels must come from new[]. A null array with a count of 0 works too.
    auto* grown = new LabelPeak[static_cast<size_t>(old + found)];
    std::copy(m_pLabels[shown], m_pLabels[shown] + old, grown);
    std::copy(result.GetPeaks(), result.GetPeaks() + found, grown + old);
    delete[] m_pLabels[shown];
    m_pLabels[shown] = grown;
    m_nLabelCounts[shown] = old + found;
  }
}

// Smooths the given scan in place, so a scan belonging to the store would be changed there as
// well. Nothing happens when smoothing is off or the type is neither boxcar nor Gaussian.
void CspecRawDisplay::GetSmoothedScan(CRawScan* scan) {
  if (!scan || !m_bSmoothing) return;
  if (m_SmoothingType != SMOOTHING_BOXCAR && m_SmoothingType != SMOOTHING_GAUSSIAN) return;
  const CSmoother smoother(m_SmoothingType == SMOOTHING_BOXCAR ? SMOOTH_BOXCAR : SMOOTH_GAUSSIAN,
                           m_nSmoothingPoints);
  smoother.SmoothScan(scan);
}

void CspecRawDisplay::GetTitleStrings(const CRawScan** scans, int, CString& first, CString& second) {
  CSpecData& trace = *m_Traces[m_nHighlight];
  first = trace.ConstructFirstString(m_Graph, 0, 1, scans, m_nHighlight);
  second = trace.ConstructSecondString(m_Graph, 0, 1, scans, m_nHighlight);
}

void CspecRawDisplay::StrToFilter(const CString& text, CFilter* filter) {
  if (!filter) return;
  CTR_FilterStruct parsed(9, 2, 2);
  // The mass precision of the stream is set before the text is parsed and converted. Without a
  // file or stream the values given to the constructor stay.
  if (CRawfile* file = GetDataFile())
    if (const CVirtualData* stream = file->GetVirtualDataObject(DetectorType()))
      parsed.SetMassPrecision(stream->RunHeader().filterMassPrecision);
  if (parsed.ParseFilterStructString(text, -1))
    parsed.ToCFilter(filter);
  else
    *filter = CFilter();
}

// Hands out the plotted scans from the first source that applies: the MSn scan of the store, the
// processed slots, or a fresh update. The caller must delete the scans only when callerOwns comes
// back true.
int CspecRawDisplay::GetLastPlottedData(CRawScan** scans, int count, bool& callerOwns) {
  if (GetMSnFunctionClassPointer() && UseMSnData()) {
    if (count > 0) scans[0] = m_Processed.GetProcessedScan(0);
    callerOwns = false;
    return 1;
  }
  // One enabled processing slot is enough to answer from the store alone; plain traces shown
  // beside it are then not returned.
  for (int slot = 0; slot < kTraces; ++slot)
    if (m_Processed.GetProcessingFunctionClassPointer(slot) && m_Processed.ProcessingEnabled(slot))
      return GetLastPlottedSimData(scans, count, callerOwns);
  // The 1 asks for a single spectrum, which takes effect only with a count of 1: then just the
  // highlighted trace is read. A larger count reads all enabled traces.
  const int result = UpdateData(scans, count, 1, *this);
  if (!m_bAverage) {
    callerOwns = false;
    if (count > 0) scans[0] = m_nTraces > 0 && m_ppScans ? const_cast<CRawScan*>(m_ppScans[0]) : nullptr;
    return result;
  }
  // The averages are new scans, but a processing slot or MSn data may have
  // put the store's own among them: those go out as copies, so that the
  // caller owns every entry.  The report lets go of the caller's array.
  for (int k = 0; k < count && k < kTraces; ++k)
    if (scans[k] && StoreOwnsScan(k)) scans[k] = new CRawScan(*scans[k]);
  callerOwns = true;
  ForgetScans();
  return result;
}

// Each scan keeps its slot number, so the result can have gaps. Entries of slots without enabled
// processing are not written, so the caller should clear the array beforehand. The scans remain
// the store's.
int CspecRawDisplay::GetLastPlottedSimData(CRawScan** scans, int count, bool& callerOwns) {
  int any = 0;
  callerOwns = false;
  for (int slot = 0; slot < kTraces && slot < count; ++slot) {
    if (!m_Processed.GetProcessingFunctionClassPointer(slot) || !m_Processed.ProcessingEnabled(slot)) continue;
    scans[slot] = m_Processed.GetProcessedScan(slot);
    any = 1;
  }
  return any;
}

CString CspecRawDisplay::ConstructRightAxisLabel(int shown, int count, const CRawScan* const* scans) {
  const int i = GetSpecDataIndex(shown);
  if (i < 0) return CString();
  if (m_Traces[i]->IsDataSimulated()) return m_Processed.GetResultString(i);
  // The trace gets the array from its own entry onwards, with the count reduced to 0 or 1, so it
  // sees its own scan first.
  return m_Traces[i]->ConstructRightAxisLabel(m_Graph, IsShowPathName(), count >= 1 ? 1 : 0,
                                              const_cast<const CRawScan**>(scans + shown), shown);
}
