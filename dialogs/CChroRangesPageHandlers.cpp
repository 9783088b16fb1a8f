// CChroRangesPage: what the user does on the page (the plot list, the
// type, operation, detector, algorithm, file and filter choices, the edits
// and OK).
#include "dialogs/CChroRangesPage.h"

#include "charts/CchroDisplay.h"
#include "data/CopyRngStruct.h"
#include "data/CRawFileManager.h"
#include "dialogs/CChroRangeSheet.h"
#include "dialogs/EnableControls.h"
#include "dialogs/ChroRangesPageParts.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/TraceTypes.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/utility/TRBasicFileDlg.h"
#include "resources/DialogIds.h"

using namespace ChroRangesPageParts;

// The click is reported before the list changes the check box, so GetCheck still gives the old
// state. A click on an unticked row enables that plot and makes it current, one on a ticked row's
// text makes it current, and one on a ticked box disables the plot.
void CChroRangesPage::OnClickPlotList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  if (Sheet() == nullptr) return;  // only in the range sheet
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  LVHITTESTINFO hit{};
  hit.pt = click->ptAction;
  const int row = m_PlotList.HitTest(&hit);
  if (row < 0) return;
  const auto select = [this](int r) {
    m_PlotList.SetItemState(r, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  };
  // Changing plots would lose a text that an edit refuses, so the current row is selected again
  // and the click has no further effect.
  if (!ValidateEdits()) {
    select(m_nCurrentPlot);
    *pResult = 1;  // the check box keeps its state
    return;
  }
  CChroRangeSheet* sheet = Sheet();
  const bool onCheckBox = (hit.flags & LVHT_ONITEMSTATEICON) != 0;
  CChroTraceInfo& clicked = sheet->m_Plots[row];
  if (!m_PlotList.GetCheck(row)) {
    m_nCurrentPlot = row;
    clicked.m_bEnabled = 1;
    if (onCheckBox) select(row);  // the box ticks itself
    else m_PlotList.SetCheck(row, TRUE);
  } else if (!onCheckBox) {
    m_nCurrentPlot = row;
  } else {
    // The count still includes the clicked row: 1 means it is the only ticked plot and must stay,
    // while 2 leaves one after the click.
    int ticked = 0;
    for (int i = 0; i < kPlots; ++i) ticked += m_PlotList.GetCheck(i) ? 1 : 0;
    if (ticked < 2) {
      *pResult = 1;  // the last ticked plot stays
      return;
    }
    clicked.m_bEnabled = 0;
    clicked.m_sRawFile.Empty();
  }
  // A plot just enabled whose row still shows dashes takes over the values on the page, those of
  // the plot shown until now, including its file. Otherwise the exchange loads the current plot's
  // own copy.
  const CString type = m_PlotList.GetItemText(m_nCurrentPlot, kTypeColumn);
  if (type.Left(1) == L"-" && sheet->m_Plots[m_nCurrentPlot].m_bEnabled) {
    StorePlot(m_nCurrentPlot);
    UpdateListRow(m_nCurrentPlot, 0);
  } else {
    UpdateData(FALSE);
  }
  // When another plot is unticked, the clicked row is not the current one and would otherwise keep
  // its old cells.
  UpdateListRow(row, 0);
}

void CChroRangesPage::OnSelectType() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  CChroRangeSheet* sheet = Sheet();
  CChroTraceInfo& block = sheet->m_Plots[m_nCurrentPlot];
  m_nTypeListIndex = m_TypeCombo.GetCurSel();
  m_TraceType = TypeAt(m_TypeCombo, m_nTypeListIndex);
  // The copy must have the new type before UpdateData(FALSE) below, because ShowPlot reads the
  // type back from it.
  block.m_TraceType = m_TraceType;
  block.m_nTypeListIndex = m_nTypeListIndex;
  switch (m_TraceType) {
    case TRACE_MASS_RANGE:
    case TRACE_NEUTRAL_FRAGMENT:
    case TRACE_WAVELENGTH_RANGE:
    case TRACE_SPECTRUM_MAXIMUM:
      // A new type starts with the full span: limits of 50 and 2000 give the range 50 to 2000. The
      // result goes into the copy at once, so that the reload shows it.
      m_Range1.m_Limits = block.m_Range1.m_Limits;
      ResetToLimits(m_Range1);
      CopyRngStruct(m_Range1, block.m_Range1);
      if (HasOperator()) {
        m_Range2.m_Limits = block.m_Range2.m_Limits;
        ResetToLimits(m_Range2);
        CopyRngStruct(m_Range2, block.m_Range2);
      }
      UpdateData(FALSE);
      break;
    case TRACE_TIC:
    case TRACE_TOTAL_SCAN:
      if (HasOperator()) CopyRngStruct(m_Range2, block.m_Range1);
      UpdateData(FALSE);
      break;
    case TRACE_BASE_PEAK:
      block.m_dFragmentMass = m_dFragmentMass;
      UpdateData(FALSE);
      break;
    default: break;
  }
  FillTypeCombos(m_nCurrentPlot);
  UpdateControls();
  AdjustOperatorList(m_TraceType);
  StorePlot(m_nCurrentPlot);
  UpdateListRow(m_nCurrentPlot, 0);
}

void CChroRangesPage::OnSelectOperation() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  CChroTraceInfo& block = Sheet()->m_Plots[m_nCurrentPlot];
  m_nOperator = m_OperationCombo.GetCurSel();
  // Stored before the reload further down, which would otherwise bring back the previous
  // operation.
  block.m_nOperator = m_nOperator < 0 ? 0 : m_nOperator;
  // A new operation discards the earlier second type. The copy receives what the members hold
  // after the lists have been rebuilt.
  m_nType2ListIndex = 0;
  m_TraceType2 = TRACE_NONE;
  FillTypeCombos(m_nCurrentPlot);
  block.m_TraceType2 = m_TraceType2;
  block.m_nType2ListIndex = m_nType2ListIndex;
  UpdateControls();
  if (HasOperator()) {
    // Picks the range that the first edit stands for, which for a total trace is the second one,
    // as in ShowPlot.
    VX_RngStruct<double>& edited = IsTotalType(m_TraceType) ? block.m_Range2 : block.m_Range1;
    if (edited.m_Ranges.GetSize() == 0) {
      m_Range1.m_Ranges.Add(VX_Pair<double>(edited.m_Limits.first, edited.m_Limits.second));
      CopyRngStruct(m_Range1, edited);
    }
    UpdateData(FALSE);
  }
  StorePlot(m_nCurrentPlot);
  UpdateListRow(m_nCurrentPlot, 0);
}

// The list row has no cell for the second type, so only the copy is updated.
void CChroRangesPage::OnSelectType2() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  m_nType2ListIndex = m_Type2Combo.GetCurSel();
  m_TraceType2 = TypeAt(m_Type2Combo, m_nType2ListIndex);
  CChroTraceInfo& block = Sheet()->m_Plots[m_nCurrentPlot];
  block.m_TraceType2 = m_TraceType2;
  block.m_nType2ListIndex = m_nType2ListIndex;
}

void CChroRangesPage::OnSelectDetector() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  StoreDetector();
  CChroTraceInfo& block = Sheet()->m_Plots[m_nCurrentPlot];
  // The default for the new detector type replaces any algorithm chosen before. It is set in the
  // copy first, since the exchange below loads the page from there.
  block.m_Algorithm =
      static_cast<ePeakDetectionAlgorithm>(GetQuarrionDefaultPeakDetectionTypeForDevice(block.m_DetectorType));
  m_nAlgorithm = block.m_Algorithm;
  m_AlgorithmCombo.SetCurSel(m_nAlgorithm);
  UpdateData(FALSE);
  StorePlot(m_nCurrentPlot);
}

void CChroRangesPage::OnSelectAlgorithm() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  UpdateData(TRUE);
  // The exchange stores the plot only while a row is selected; this line records the algorithm in
  // the other case too.
  Sheet()->m_Plots[m_nCurrentPlot].m_Algorithm = static_cast<ePeakDetectionAlgorithm>(m_nAlgorithm);
}

void CChroRangesPage::OnSelectRawFile() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  // This exchange writes the chosen path into the copy, so FillDetectorCombo must come after it to
  // work on the new file.
  if (!UpdateData(TRUE)) return;
  CChroTraceInfo& block = Sheet()->m_Plots[m_nCurrentPlot];
  const VirtualDeviceType before = block.m_DetectorType;
  FillDetectorCombo(m_nCurrentPlot, true);
  if (block.m_DetectorType != before) {
    // Trace types of the old detector type need not exist for the new one, so both start again: at
    // position 1 of the type list where ReadsSpectra holds, else at 0.
    const int position = ReadsSpectra(block.m_DetectorType) ? 1 : 0;
    block.m_nTypeListIndex = block.m_nType2ListIndex = position;
    block.m_TraceType = block.m_TraceType2 = TranslateTraceCBIndexToEnum(position, block.m_DetectorType);
  }
  UpdateListRow(m_nCurrentPlot, 0);
  UpdateData(FALSE);
  StorePlot(m_nCurrentPlot);
}

void CChroRangesPage::OnBrowseRawFile() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  TRBasicFileDlg dlg(TRUE, nullptr, L"*.raw", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, L"Raw Files (*.raw)|*.raw|",
                     nullptr);
  if (dlg.DoModal() != IDOK) return;
  const int target = m_PlotList.GetNextItem(-1, LVNI_SELECTED);
  if (target < 0) return;
  const CString path = dlg.GetPathName();
  CChroRangeSheet* sheet = Sheet();
  // A file that cannot be opened ends here, before its path enters the list or the copy.
  if (!sheet->LoadPlotFile(path, target)) return;
  int listed = m_RawFileCombo.FindStringExact(-1, path);
  if (listed < 0) listed = m_RawFileCombo.AddString(path);
  // Selecting an entry in code sends no selection message, so OnSelectRawFile does not run and the
  // steps below do its work.
  m_RawFileCombo.SetCurSel(listed);
  // Must precede UpdateData(FALSE), where ShowPlot takes the path from the copy. The saving
  // exchange after it then stores the plot and refreshes its row.
  sheet->m_Plots[target].m_sRawFile = path;
  FillDetectorCombo(m_nCurrentPlot, true);
  UpdateData(FALSE);
  UpdateData(TRUE);
}

namespace {

// A filter text parsed with the given mass precision; false when it is not
// a filter.
bool ParseFilter(const CString& text, int precision, CTR_FilterStruct& out) {
  CTR_FilterStruct filter(9, 2, 2);
  if (precision >= 0) filter.SetMassPrecision(precision);
  // The result is assigned only after a successful parse, so the caller's filter survives a text
  // that is not one.
  if (!filter.ParseFilterStructString(text, -1)) return false;
  out = filter;
  return true;
}

}  // namespace

void CChroRangesPage::OnSelectScanFilter() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  const int selected = m_FilterCombo.GetCurSel();
  if (selected < 0) return;
  CString text;
  // Read from the list and not from the edit part, which still shows the previous text during this
  // message.
  m_FilterCombo.GetLBText(selected, text);
  m_PlotList.SetItemText(m_nCurrentPlot, kFilterColumn, text);
  CChroRangeSheet* sheet = Sheet();
  CRawfile* file = sheet->m_pDisplay ? sheet->m_pDisplay->GetDataFile() : nullptr;
  if (ParseFilter(text, CChroRangeSheet::FilterMassPrecision(file, -1), m_Filter))
    sheet->m_Plots[m_nCurrentPlot].m_Filter = m_Filter;
}

// Runs while the user types. The cell follows each change, but the page and the copy keep the last
// filter that could be parsed until the text becomes one again.
void CChroRangesPage::OnEditScanFilter() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  CString text;
  m_FilterCombo.GetWindowText(text);
  m_PlotList.SetItemText(m_nCurrentPlot, kFilterColumn, text);
  if (ParseFilter(text, -1, m_Filter)) Sheet()->m_Plots[m_nCurrentPlot].m_Filter = m_Filter;
}

void CChroRangesPage::OnFixedScale() {
  if (Sheet() == nullptr) return;  // only in the range sheet
  UpdateData(TRUE);
  const CChroRangeSheet* sheet = Sheet();
  // The exchange refreshes only the current plot's row, yet the switch affects all rows with a
  // file. A scale of 100 then reads 100.0, or a dash when the switch is off.
  for (int i = 0; i < kPlots; ++i) {
    const CChroTraceInfo& block = sheet->m_Plots[i];
    if (!block.m_bEnabled || block.m_sRawFile.IsEmpty()) continue;
    m_PlotList.SetItemText(i, kScaleColumn, m_bFixedScale ? FormatNumber(L"%.1lf", block.m_dScale) : CString(L"-"));
  }
}

void CChroRangesPage::OnKillFocusEdit() {
  // A refused text stays in its edit and is not stored; otherwise the exchange writes all the
  // page's values into the current plot's copy.
  if (ValidateEdits()) UpdateData(TRUE);
}
