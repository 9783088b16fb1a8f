// CSpecRangesPage: what the user does on the page (the plot list, the
// detector and raw-file choices, browsing, the filter and formula boxes,
// the check boxes and the edits).
#include "charts/CspecRawDisplay.h"
#include "data/CRawFileManager.h"
#include "dialogs/CSpecRangeSheet.h"
#include "dialogs/CSpecRangesPage.h"
#include "platform/afx/MessageBox.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/utility/TRBasicFileDlg.h"
#include "resources/DialogIds.h"

namespace {

// Must match the position of the raw file column that OnInitDialog inserts.
constexpr int kFileColumn = 2;

const wchar_t kDetectorNotAvailable[] =
    L"Some plots have been disabled\nSpectral plots must all use the same detector type. Data for the detector\n"
    L"type specified was not available for some of the existing plots in the list.";
const wchar_t kDetectorNotMatched[] =
    L"Some plots have been disabled\nSpectral plots must all use the same detector type. It was not possible to\n"
    L"match a detector type from the new file with the detector types avaiable for\nevery file already in the list.";
const wchar_t kNoSpectralData[] = L"The specified data file does not contain spectral data.";

}  // namespace

void CSpecRangesPage::OnClickPlotList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  // Kept aside because the UpdateData(FALSE) below reloads these members from the clicked plot,
  // whose own detector may differ from the one in use.
  const VirtualDeviceType rememberedType = m_DetectorType;
  const int rememberedNumber = m_nControllerNumber;
  const int rememberedIndex = m_nDetectorListIndex;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  LVHITTESTINFO hit{};
  hit.pt = click->ptAction;
  const int row = m_PlotList.HitTest(&hit);
  const auto select = [this](int r) {
    m_PlotList.SetItemState(r, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  };
  // With a refused edit the click is dropped and the selection put back, so the faulty text stays
  // with its plot.
  if (!ValidateEdits()) {
    select(m_nCurrentPlot);
    return;
  }
  if (row < 0 || row >= kPlots) return;
  // Counted before the list handles the click. With rows 0 and 3 ticked, a click on the box of row
  // 3 finds 2 and switches that plot off; a click on the box of row 0 then finds 1 and is refused.
  int ticked = 0;
  for (int i = 0; i < kPlots; ++i) ticked += m_PlotList.GetCheck(i) ? 1 : 0;
  const bool onCheckBox = (hit.flags & LVHT_ONITEMSTATEICON) != 0;
  SpecPlotSettings& clicked = sheet->m_Plots[row];
  if (m_PlotList.GetCheck(row)) {
    if (!onCheckBox) {
      // A click beside the box of a ticked row only makes that plot current.
      m_nCurrentPlot = row;
    } else if (ticked > 1) {
      clicked.m_bEnabled = 0;
      clicked.m_sRawFile.Empty();
    } else {
      *pResult = 1;  // the last ticked plot stays on
      return;
    }
  } else {
    // An unticked row is switched on and made current wherever it is clicked.
    m_nCurrentPlot = row;
    clicked.m_bEnabled = 1;
    if (onCheckBox)
      select(row);  // the list ticks the box itself
    else
      m_PlotList.SetCheck(row, TRUE);
  }

  SpecPlotSettings& current = sheet->m_Plots[m_nCurrentPlot];
  // A plot that is on but whose file cell starts with a dash receives the page's present values,
  // file included. Otherwise the page is loaded from the plot.
  if (m_PlotList.GetItemText(m_nCurrentPlot, kFileColumn).Left(1) == L"-" && current.m_bEnabled) {
    StorePlot(m_nCurrentPlot);
    UpdateListRow(m_nCurrentPlot);
  } else {
    UpdateData(FALSE);
  }

  if (!current.m_sRawFile.IsEmpty()) {
    // Plots share one detector type, so another enabled plot decides it, the highest row winning.
    // The remembered type counts only when no other plot is on.
    VirtualDeviceType type = rememberedType;
    for (int i = 0; i < kPlots; ++i)
      if (i != m_nCurrentPlot && sheet->m_Plots[i].m_bEnabled) type = sheet->m_Plots[i].m_DetectorType;
    if (CSpecRangeSheet::FileHasStream(current.m_sRawFile, type)) {
      current.m_DetectorType = type;
      current.m_nControllerNumber = rememberedNumber;
      current.m_nDetectorListIndex = rememberedIndex;
      m_DetectorType = type;
    } else {
      DisablePlot(m_nCurrentPlot);
      *pResult = 1;
      AfxMessageBox(type == PDA_DEVICE ? L"This data file contains no PDA data" : L"This data file contains no MS data");
    }
  }
  // The clicked row can differ from the current one, as when another plot's box is unticked.
  UpdateListRow(row);
}

void CSpecRangesPage::OnSelchangeDetector() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  // Store before the refresh: UpdateData(FALSE) reloads the detector from the current plot and
  // would undo the user's choice.
  StoreDetector();
  UpdateData(FALSE);
  bool disabled = false;
  for (int i = 0; i < kPlots; ++i) {
    SpecPlotSettings& plot = sheet->m_Plots[i];
    // Plots that are off or have no file are left alone; the others are switched off if their file
    // lacks the chosen type.
    if (!plot.m_bEnabled || plot.m_sRawFile.IsEmpty()) continue;
    if (!CSpecRangeSheet::FileHasStream(plot.m_sRawFile, m_DetectorType)) {
      DisablePlot(i);
      disabled = true;
    }
    UpdateListRow(i);
  }
  if (disabled) AfxMessageBox(kDetectorNotAvailable);
}

void CSpecRangesPage::OnSelchangeRawFile() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  // Puts the newly selected file into the current plot. The detector is then remembered, because
  // FillDetectorCombo with 1 replaces it by the new file's first spectral one.
  UpdateData(TRUE);
  const VirtualDeviceType rememberedType = m_DetectorType;
  const int rememberedNumber = m_nControllerNumber;
  const int rememberedIndex = m_nDetectorListIndex;
  SpecPlotSettings& current = sheet->m_Plots[m_nCurrentPlot];
  FillDetectorCombo(m_nCurrentPlot, 1);
  UpdateListRow(m_nCurrentPlot);

  bool matched = false;
  if (current.m_bEnabled && !current.m_sRawFile.IsEmpty()) {
    CRawfile file(current.m_sRawFile, 0);
    // Controller 1 of each type is tried to learn what the file holds. A file that fails to open
    // counts as having neither, which switches the plot off and ends the handler.
    const bool ms = !file.IsError() && file.SetVirtualDataObject(MS_DEVICE, 1) != nullptr;
    const bool pda = !file.IsError() && file.SetVirtualDataObject(PDA_DEVICE, 1) != nullptr;
    if (!ms && !pda) {
      DisablePlot(m_nCurrentPlot);
      AfxMessageBox(kNoSpectralData);
      return;
    }
    // If the new file also has the detector type in use, the old choice is restored and the other
    // plots need no change.
    if ((rememberedType == MS_DEVICE && ms) || (rememberedType == PDA_DEVICE && pda)) {
      m_DetectorType = rememberedType;
      current.m_DetectorType = rememberedType;
      current.m_nControllerNumber = rememberedNumber;
      current.m_nDetectorListIndex = rememberedIndex;
      matched = true;
    }
    current.m_Filter.SetMassPrecision(CSpecRangeSheet::FilterMassPrecision(&file, MS_DEVICE,
                                                                           current.m_Filter.MassPrecision()));
  }

  bool disabled = false;
  // No match: the page's detector type is imposed on the other files. If PDA was in use and the
  // new file has only MS, plots whose files contain MS move to it and the rest are switched off.
  if (!matched) {
    for (int i = 0; i < kPlots; ++i) {
      SpecPlotSettings& plot = sheet->m_Plots[i];
      if (!plot.m_bEnabled || plot.m_sRawFile.IsEmpty()) continue;
      if (CSpecRangeSheet::FileHasStream(plot.m_sRawFile, m_DetectorType)) {
        plot.m_DetectorType = m_DetectorType;
        plot.m_nControllerNumber = m_nControllerNumber;
        plot.m_nDetectorListIndex = m_nDetectorListIndex;
        SetIndexByPosition(plot);
      } else {
        DisablePlot(i);
        disabled = true;
      }
    }
  }

  for (int i = 0; i < m_DetectorCombo.GetCount(); ++i) {
    const DWORD_PTR data = m_DetectorCombo.GetItemData(i);
    // For MS any controller will do; other types must also agree in controller number, held in the
    // high word.
    const bool same = current.m_DetectorType == MS_DEVICE
                          ? LOWORD(data) == MS_DEVICE
                          : LOWORD(data) == current.m_DetectorType && HIWORD(data) == current.m_nControllerNumber;
    if (!same) continue;
    current.m_nDetectorListIndex = i;
    m_nDetectorListIndex = i;
    break;
  }
  // The box must show the final detector before the next call, which stores the detector chosen
  // there.
  m_DetectorCombo.SetCurSel(m_nDetectorListIndex);
  OnSelchangeDetector();
  if (disabled) AfxMessageBox(kDetectorNotMatched);
  UpdateData(FALSE);
}

void CSpecRangesPage::OnBrowseRawFile() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  TRBasicFileDlg dlg(TRUE, nullptr, L"*.raw", 0x1004, L"Raw Files (*.raw)|*.raw|", nullptr);
  if (dlg.DoModal() != IDOK) return;
  const CString path = dlg.GetPathName();
  const int row = m_PlotList.GetNextItem(-1, LVNI_SELECTED);
  // A file that cannot be loaded changes neither the box nor the plot. With no row selected the
  // path is merely listed.
  if (row >= 0 && !sheet->LoadPlotFile(path, row)) return;
  bool listed = false;
  for (int i = 0; i < m_RawFileCombo.GetCount() && !listed; ++i) {
    CString entry;
    m_RawFileCombo.GetLBText(i, entry);
    listed = entry.Left(path.GetLength()) == path;
  }
  if (!listed) m_RawFileCombo.SetCurSel(m_RawFileCombo.AddString(path));
  if (row >= 0) {
    sheet->m_Plots[row].m_sRawFile = path;
    if (sheet->m_Plots[row].m_bEnabled) {
      OnSelchangeRawFile();
      ShowPlot(row);
    }
  }
  UpdateData(TRUE);
}

// A saving exchange is enough, since it also stores the plot and refreshes its row and the
// controls.
void CSpecRangesPage::OnTakeValues() { UpdateData(TRUE); }

void CSpecRangesPage::OnKillFocusEdit() {
  // Text that an edit refuses does not reach the plot's copy.
  if (ValidateEdits()) UpdateData(TRUE);
}

void CSpecRangesPage::OnAverage() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  // Must run before the current plot changes to 0, or the values of the plot being left would be
  // stored in plot 0.
  UpdateData(TRUE);
  m_nCurrentPlot = 0;
  sheet->m_Plots[0].m_bEnabled = 1;
  m_PlotList.SetCheck(0, TRUE);
  m_PlotList.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ShowPlot(0);
  UpdateControls();
}

void CSpecRangesPage::OnSimulation() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  UpdateData(TRUE);
  // Needed when no list row is selected, as the exchange then skips StorePlot.
  sheet->m_Plots[m_nCurrentPlot].m_bSimulated = m_bSimulated;
}

void CSpecRangesPage::TakeFilterText(const CString& text) {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  // The cell follows the typing even while the text does not parse; the page and the plot keep
  // their last good filter until it does.
  m_PlotList.SetItemText(m_nCurrentPlot, 1, text);
  CTR_FilterStruct parsed(9, 2, 2);
  // Set before parsing, so that the masses in the text are read at the precision of the display's
  // file.
  parsed.SetMassPrecision(DisplayFilterPrecision(m_DetectorType));
  if (!parsed.ParseFilterStructString(text, -1)) return;
  m_Filter = parsed;
  sheet->m_Plots[m_nCurrentPlot].m_Filter = parsed;
}

void CSpecRangesPage::OnSelectScanFilter() {
  const int selected = m_FilterCombo.GetCurSel();
  if (selected < 0) return;
  CString text;
  // Read from the list, because the box's edit text still shows the previous choice at this
  // moment.
  m_FilterCombo.GetLBText(selected, text);
  TakeFilterText(text);
}

void CSpecRangesPage::OnEditScanFilter() {
  CString text;
  m_FilterCombo.GetWindowText(text);
  TakeFilterText(text);
}

void CSpecRangesPage::OnKillFocusFormula() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr || !ValidateEdits()) return;
  CString text;
  m_FormulaCombo.GetWindowText(text);
  if (text.IsEmpty()) return;
  SpecPlotSettings& current = sheet->m_Plots[m_nCurrentPlot];
  // StorePlot does not copy the formula, so it is written to the plot here, ahead of the exchange
  // that refreshes the row.
  current.m_Formulae.Add(text);
  current.m_sFormula = text;
  UpdateData(TRUE);
}

void CSpecRangesPage::OnSelectProcessFilter() {
  const int selected = m_ProcessFilterCombo.GetCurSel();
  if (selected < 0) return;
  CString text;
  m_ProcessFilterCombo.GetLBText(selected, text);
  m_PlotList.SetItemText(m_nCurrentPlot, 1, text);
  // Kept in the page only; it reaches the plot with the next StorePlot, and showing a plot before
  // that replaces it.
  m_sProcessingFilter = text;
}
