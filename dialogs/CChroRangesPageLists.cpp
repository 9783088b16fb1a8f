// CChroRangesPage: the detector and trace-type lists of the current plot,
// and which controls it shows and enables.
#include "dialogs/CChroRangesPage.h"

#include <array>
#include <cwchar>

#include "data/CRawFileManager.h"
#include "dialogs/CChroRangeSheet.h"
#include "dialogs/EnableControls.h"
#include "dialogs/ChroRangesPageParts.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/ScanIndex.h"
#include "platform/rawfile/TraceTypes.h"
#include "resources/DialogIds.h"

using namespace ChroRangesPageParts;

// Empties the detector list and fills it with the file's controllers of types MS_DEVICE up to, but
// not including, STATUS_DEVICE. It then selects the entry that matches the plot's stored detector.
// Without a file the list just stays empty and the plot is untouched.
void CChroRangesPage::ListDetectors(CRawfile* file, int plot) {
  m_DetectorCombo.ResetContent();
  if (file == nullptr) return;
  CChroTraceInfo& block = Sheet()->m_Plots[plot];
  std::array<VirtualDeviceType, 64> types{};
  const int count = file->EnumerateVirtualControllers(static_cast<int>(types.size()), types.data());
  std::array<int, 8> numbers{};
  for (int k = 0; k < count; ++k) {
    const VirtualDeviceType type = types[static_cast<size_t>(k)];
    // This test must come before the count below, because the type is used as an index into
    // numbers.
    if (type < MS_DEVICE || type >= STATUS_DEVICE) continue;
    // Numbers run separately for each type. The first controller of a type shows the bare name and
    // later ones get a suffix, so two of a type named X are listed as "X" and "X 2". StoreDetector
    // takes this text apart again, so both must keep the same format.
    const int number = ++numbers[static_cast<size_t>(type)];
    CString name = TranslateDeviceTypeToString(type);
    if (number > 1) {
      CString numbered;
      numbered.Format(L"%s %d", name.GetString(), number);
      name = numbered;
    }
    const int index = m_DetectorCombo.AddString(name);
    m_DetectorCombo.SetItemData(index, DetectorData(type, number));
  }
  if (m_DetectorCombo.GetCount() == 0) return;
  // NO_DEVICE means that nothing has been chosen yet, and the first entry becomes the plot's
  // detector. FillDetectorCombo sets this value on purpose to force that choice.
  if (block.m_DetectorType == NO_DEVICE) {
    block.m_DetectorType = DataType(m_DetectorCombo.GetItemData(0));
    block.m_nControllerNumber = DataNumber(m_DetectorCombo.GetItemData(0));
    m_DetectorType = block.m_DetectorType;
  }
  // Type and number must both match. If no entry does, the plot keeps its former list index.
  for (int i = 0; i < m_DetectorCombo.GetCount(); ++i) {
    const DWORD_PTR data = m_DetectorCombo.GetItemData(i);
    if (DataType(data) != block.m_DetectorType || DataNumber(data) != block.m_nControllerNumber) continue;
    block.m_nDetectorListIndex = i;
    break;
  }
  m_nDetectorListIndex = block.m_nDetectorListIndex;
  m_DetectorCombo.SetCurSel(m_nDetectorListIndex);
}

// Refills the list for a plot. With reset and an open file the plot goes back to the first
// detector; otherwise its stored choice is kept. Reset without a file ends in the last call, which
// only clears the list.
void CChroRangesPage::FillDetectorCombo(int plot, bool reset) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  CChroTraceInfo& block = sheet->m_Plots[plot];
  CRawfile* file = sheet->FindPlotFile(block.m_sRawFile);
  if (reset && file != nullptr) {
    const VirtualDeviceType before = block.m_DetectorType;
    block.m_DetectorType = NO_DEVICE;  // the file's first controller
    ListDetectors(file, plot);
    // The stored trace types belong to the former kind of detector, so after a change of type they
    // are looked up again from the kept list positions.
    if (block.m_DetectorType != before) {
      block.m_TraceType = TranslateTraceCBIndexToEnum(block.m_nTypeListIndex, block.m_DetectorType);
      block.m_TraceType2 = TranslateTraceCBIndexToEnum(block.m_nType2ListIndex, block.m_DetectorType);
    }
    block.m_nDetectorListIndex = 0;
    m_nDetectorListIndex = 0;
    m_DetectorType = block.m_DetectorType;
    m_nControllerNumber = block.m_nControllerNumber;
    m_DetectorCombo.SetCurSel(0);
    return;
  }
  ListDetectors(file, plot);
}

// Reads the number of channels from the index of the run's first scan. The result is 0 for no
// file, no device, a device that reads spectra, a run whose first and last scan are both 0, or a
// failed index read. FillTypeCombos takes 0 as "no limit on the list", not as "no channels".
int ChroRangesPageParts::ChannelCount(CRawfile* file, VirtualDeviceType device) {
  if (file == nullptr || ReadsSpectra(device) || device == NO_DEVICE) return 0;
  const runheader& header = file->GetRunHeader();
  if (header.firstScan == 0 && header.lastScan == 0) return 0;
  _vx_uv_scan_index index{};
  return file->GetUVScanIndex(index, header.firstScan) ? index.numChannels : 0;
}

void CChroRangesPage::CountChannels(CRawfile* file) { m_nChannelCount = ChannelCount(file, m_DetectorType); }

// Returns the channel names of the plot's detector, at most kMostChannelLabels of them. The result
// is empty for detectors that read spectra and when no file or stream is available; FillTypeCombos
// then lists the general type names instead.
std::vector<CString> CChroRangesPage::ChannelLabels(int plot) const {
  std::vector<CString> labels;
  const CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr || sheet->m_pFiles == nullptr) return labels;
  const CChroTraceInfo& block = sheet->m_Plots[plot];
  if (block.m_DetectorType == NO_DEVICE || ReadsSpectra(block.m_DetectorType)) return labels;
  CRawfile* file = sheet->m_pFiles->GetOpenFile(block.m_sRawFile);
  const CVirtualData* stream = file ? file->SetVirtualDataObject(block.m_DetectorType, block.m_nControllerNumber) : nullptr;
  if (stream == nullptr) return labels;
  const CInstID& inst = stream->GetInstID();
  for (int k = 0; k < inst.NumChannelLabels() && k < kMostChannelLabels; ++k) labels.push_back(inst.ChannelLabel(k));
  return labels;
}

// Rebuilds both trace-type lists from the detector, channel count and operator. The first list
// comes first, because its selection sets m_TraceType, which decides the operators on offer and
// what the second list may contain.
void CChroRangesPage::FillTypeCombos(int plot) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  EnableControls(*this, {IDC_CHRO_RANGES_FILTER_LABEL}, m_DetectorType == MS_DEVICE);
  const Span span = TypeSpan(m_DetectorType);
  const std::vector<CString> labels = ChannelLabels(plot);
  if (m_DetectorType != NO_DEVICE) {
    m_TypeCombo.ResetContent();
    if (!labels.empty()) {
      // The k-th label stands for the type value span.first + k, so the type values of a
      // detector's channels have to be consecutive.
      for (size_t k = 0; k < labels.size(); ++k) AddType(m_TypeCombo, labels[k], span.first + static_cast<int>(k));
    } else {
      for (int type = span.first; type <= span.last; ++type) {
        // With 2 channels the list ends after span.first and span.first + 1.
        if (m_nChannelCount != 0 && type - span.first >= m_nChannelCount) break;
        AddType(m_TypeCombo, TranslateTraceTypeToString(type), type);
      }
    }
    // A shorter list moves the selection to its last entry. An empty list gives -1, which clears
    // the selection and leaves m_TraceType as it was.
    if (m_nTypeListIndex >= m_TypeCombo.GetCount()) m_nTypeListIndex = m_TypeCombo.GetCount() - 1;
    m_TypeCombo.SetCurSel(m_nTypeListIndex);
    if (m_nTypeListIndex >= 0) m_TraceType = TypeAt(m_TypeCombo, m_nTypeListIndex);
  }

  // This has to precede the HasOperator tests below, since it may set m_nOperator back to 0.
  AdjustOperatorList(m_TraceType);
  if (m_nOperator < 0) m_nOperator = 0;
  m_OperationCombo.SetCurSel(m_nOperator);
  const bool single = m_nChannelCount == 1;
  EnableControls(*this, {IDC_CHRO_RANGES_TYPE2}, HasOperator() && !single);
  EnableControls(*this, {IDC_CHRO_RANGES_OPERATION}, !single);
  ShowSecondRange(!(IsTotalType(m_TraceType) || !HasOperator() || single));

  // Without an operator, or with a single channel, there is nothing to combine, so the second
  // trace is cleared.
  if (!HasOperator() || single) {
    m_TraceType2 = TRACE_NONE;
    m_nType2ListIndex = -1;
    m_Type2Combo.SetCurSel(-1);
    return;
  }
  m_Type2Combo.ResetContent();
  if (!labels.empty() && !ReadsSpectra(m_DetectorType)) {
    // The first trace's channel is left out, so list positions and channel numbers can differ:
    // with labels A, B, C and B chosen first, the list is A, C with the types span.first and
    // span.first + 2. The type therefore has to be read from the item data.
    for (size_t k = 0; k < labels.size(); ++k)
      if (static_cast<int>(k) != m_nTypeListIndex) AddType(m_Type2Combo, labels[k], span.first + static_cast<int>(k));
    m_nType2ListIndex = 0;
  } else {
    int first = span.first, last = span.last, excluded = -1;
    // Mass range and base peak traces combine only with a mass range, and the two wavelength kinds
    // only with a wavelength range. Channel and total types may take the rest of the span except
    // themselves.
    if (m_TraceType == TRACE_MASS_RANGE || m_TraceType == TRACE_BASE_PEAK) {
      first = last = TRACE_MASS_RANGE;
    } else if (m_TraceType == TRACE_WAVELENGTH_RANGE || m_TraceType == TRACE_SPECTRUM_MAXIMUM) {
      first = last = TRACE_WAVELENGTH_RANGE;
    } else if (IsChannelType(m_TraceType) || IsTotalType(m_TraceType)) {
      excluded = m_TraceType;
    }
    int added = 0;
    for (int type = first; type <= last; ++type) {
      if (type == TRACE_NEUTRAL_FRAGMENT || type == excluded) continue;
      // One channel is already taken by the first trace, so with 3 channels at most 2 entries are
      // added.
      if (m_nChannelCount != 0 && added >= m_nChannelCount - 1) break;
      AddType(m_Type2Combo, TranslateTraceTypeToString(type), type);
      ++added;
    }
    // The two traces must differ, so a duplicate moves to the start of the span, or to the next
    // type if the first trace is already there.
    if (m_TraceType2 == m_TraceType)
      m_TraceType2 = static_cast<ChroTraceTypes>(m_TraceType == span.first ? span.first + 1 : span.first);
    // The wanted type may be missing from a narrowed list. The former position is then kept,
    // clamped below, and the type is finally read back from the entry selected.
    const int found = FindType(m_Type2Combo, m_TraceType2);
    if (found >= 0) m_nType2ListIndex = found;
    else if (m_nType2ListIndex < 0) m_nType2ListIndex = m_nTypeListIndex;
  }
  if (m_nType2ListIndex >= m_Type2Combo.GetCount()) m_nType2ListIndex = m_Type2Combo.GetCount() - 1;
  if (m_nType2ListIndex < 0 && m_Type2Combo.GetCount() > 0) m_nType2ListIndex = 0;
  m_Type2Combo.SetCurSel(m_nType2ListIndex);
  m_TraceType2 = TypeAt(m_Type2Combo, m_nType2ListIndex);
}

// Keeps "+" out of the operator list for total traces and puts it back for others. The tests for 3
// and 2 entries make repeated calls harmless. If "+" was the chosen operator, the choice falls
// back to entry 0 and the second type list is emptied.
void CChroRangesPage::AdjustOperatorList(ChroTraceTypes type) {
  if (!m_OperationCombo.GetSafeHwnd()) return;
  if (IsTotalType(type)) {
    if (m_OperationCombo.GetCount() == 3) m_OperationCombo.DeleteString(2);
    if (m_nOperator == 2) {
      m_nOperator = 0;
      m_OperationCombo.SetCurSel(0);
      m_Type2Combo.ResetContent();
    }
  } else if (m_OperationCombo.GetCount() == 2) {
    m_OperationCombo.AddString(L"+");
  }
}

void CChroRangesPage::ShowSecondRange(bool show) {
  ShowControl(*this, IDC_CHRO_RANGES_RANGE2, show);
  EnableControls(*this, {IDC_CHRO_RANGES_RANGE2}, show && ReadsSpectra(m_DetectorType));
  // Until the narrow rectangle is known, the first range field stays where it is. After that it is
  // narrow beside a visible second field and wide without one.
  if (m_RangeRect.IsRectEmpty()) return;
  if (CWnd* range = GetDlgItem(IDC_CHRO_RANGES_RANGE)) range->MoveWindow(show ? &m_RangeRect : &m_WideRangeRect);
}

// Matches the controls to the current trace. A neutral fragment trace swaps the range fields for
// the mass field and returns early; the rest undoes that swap for other traces.
void CChroRangesPage::UpdateControls() {
  EnableControls(*this, {IDC_CHRO_RANGES_SCALE, IDC_CHRO_RANGES_SCALE_LABEL}, m_bFixedScale != 0);
  EnableControls(*this, {IDC_CHRO_RANGES_SCAN_FILTER}, m_DetectorType == MS_DEVICE);
  const bool single = m_nChannelCount == 1;
  if (m_TraceType == TRACE_NEUTRAL_FRAGMENT) {
    ShowControl(*this, IDC_CHRO_RANGES_RANGE, false);
    ShowControl(*this, IDC_CHRO_RANGES_RANGE2, false);
    EnableControls(*this, {IDC_CHRO_RANGES_RANGE, IDC_CHRO_RANGES_RANGE2, IDC_CHRO_RANGES_OPERATION}, FALSE);
    ShowControl(*this, IDC_CHRO_RANGES_FRAGMENT, true);
    EnableControls(*this, {IDC_CHRO_RANGES_FRAGMENT, IDC_CHRO_RANGES_RANGE_LABEL}, TRUE);
    SetDlgItemText(IDC_CHRO_RANGES_RANGE_LABEL, L"M&ass:");
    return;
  }
  ShowControl(*this, IDC_CHRO_RANGES_RANGE, true);
  ShowSecondRange(!(IsTotalType(m_TraceType) || single || !HasOperator()));
  ShowControl(*this, IDC_CHRO_RANGES_FRAGMENT, false);
  EnableControls(*this, {IDC_CHRO_RANGES_FRAGMENT}, FALSE);
  EnableControls(*this, {IDC_CHRO_RANGES_OPERATION}, !single);
  // A total trace needs its range field only when an operator is set.
  const bool ranged = m_TraceType == TRACE_MASS_RANGE || m_TraceType == TRACE_BASE_PEAK ||
                      m_TraceType == TRACE_WAVELENGTH_RANGE || m_TraceType == TRACE_SPECTRUM_MAXIMUM ||
                      (IsTotalType(m_TraceType) && HasOperator());
  EnableControls(*this, {IDC_CHRO_RANGES_RANGE, IDC_CHRO_RANGES_RANGE_LABEL}, ranged);
  // This must follow ShowSecondRange, which enables the field by detector alone; here the second
  // trace's type has the final word.
  EnableControls(*this, {IDC_CHRO_RANGES_RANGE2}, IsRangeListType(m_TraceType2) && !IsTotalType(m_TraceType));
  SetDlgItemText(IDC_CHRO_RANGES_RANGE_LABEL, L"R&ange(s):");
}

// Takes the selected detector into the page and the plot by reading the entry's text.
void CChroRangesPage::StoreDetector() {
  const int selected = m_DetectorCombo.GetCurSel();
  CChroRangeSheet* sheet = Sheet();
  if (selected < 0 || sheet == nullptr) return;
  CChroTraceInfo& block = sheet->m_Plots[m_nCurrentPlot];
  m_nDetectorListIndex = selected;
  CString entry;
  m_DetectorCombo.GetLBText(selected, entry);
  CString name = entry;
  int number = 1;
  const int blank = entry.ReverseFind(L' ');
  // For "X 2" the last blank splits off " 2", giving name X and number 2. If the last word is no
  // number, the whole text is the name and the number is 1.
  if (blank >= 0 && std::swscanf(entry.Mid(blank).GetString(), L"%d", &number) == 1) {
    name = entry.Left(blank);
  } else {
    number = 1;
  }
  // A name that matches no type leaves the current type in place.
  VirtualDeviceType type = m_DetectorType;
  for (int t = MS_DEVICE; t <= STATUS_DEVICE; ++t) {
    if (TranslateDeviceTypeToString(t) != name) continue;
    type = static_cast<VirtualDeviceType>(t);
    break;
  }
  // The comparison has to be made before the members are overwritten.
  const bool changed = type != m_DetectorType || number != m_nControllerNumber;
  m_DetectorType = type;
  m_nControllerNumber = number;
  block.m_DetectorType = type;
  block.m_nControllerNumber = number;
  block.m_nDetectorListIndex = selected;
  if (CRawfile* file = sheet->FindPlotFile(block.m_sRawFile)) {
    file->SetVirtualDataObject(type, number);
    CountChannels(file);
  }
  if (!changed) return;
  // A new detector makes the old trace types meaningless, so both lists restart at position 1 for
  // detectors that read spectra and at 0 for others.
  const int position = ReadsSpectra(type) ? 1 : 0;
  m_nTypeListIndex = m_nType2ListIndex = position;
  m_TraceType = TranslateTraceCBIndexToEnum(position, type);
  m_TraceType2 = m_TraceType;
  block.m_nTypeListIndex = block.m_nType2ListIndex = position;
  block.m_TraceType = m_TraceType;
  block.m_TraceType2 = m_TraceType2;
  UpdateListRow(m_nCurrentPlot, 1);
}
