// CSpecRangesPage: the plot list's rows, the detector box and the controls
// shown and enabled for the current plot.
#include <array>

#include "charts/CspecRawDisplay.h"
#include "data/CRawFileManager.h"
#include "dialogs/CSpecRangeSheet.h"
#include "dialogs/CSpecRangesPage.h"
#include "dialogs/EnableControls.h"
#include "dialogs/FormatRangesText.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/TraceTypes.h"
#include "resources/DialogIds.h"

namespace {

// The values are the subitem numbers UpdateListRow hands to SetItemText, so their order must match
// the order of the list's columns, and kColumns must equal their count.
enum Column { kTimeColumn, kFilterColumn, kFileColumn, kSubtract1Column, kSubtract2Column };
constexpr int kColumns = 5;
// Sizes the array handed to EnumerateVirtualControllers. The loops over the result stop at this
// limit as well as at the returned count, so a larger count can't read past the array.
constexpr int kMostControllers = 64;

// Callers test this before they index their numbers array, whose highest index is PDA_DEVICE. Only
// the two types accepted here are counted or listed.
bool Spectral(VirtualDeviceType type) { return type == MS_DEVICE || type == PDA_DEVICE; }

void Show(CWnd& page, std::initializer_list<int> ids, bool show) {
  for (int id : ids)
    if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

// A processing filter takes precedence over the scan filter. The latter is turned into a temporary
// CFilter, which formats it with the page's mass precision.
CString CSpecRangesPage::GetPlotFilterText(const SpecPlotSettings& plot) const {
  if (!plot.m_sProcessingFilter.IsEmpty()) return plot.m_sProcessingFilter;
  CFilter filter;
  plot.m_Filter.ToCFilter(&filter);
  return filter.GetFilterString(m_Filter.MassPrecision(), -1, 2);
}

// Reads the sheet's stored settings, not the page's controls, so a change must be in the plot's
// block before this is called.
void CSpecRangesPage::UpdateListRow(int plot) {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots || !m_PlotList.GetSafeHwnd()) return;
  const SpecPlotSettings& block = sheet->m_Plots[plot];
  CString cells[kColumns];
  // A simulated plot skips the dashes even when it is not enabled: its time range is still shown,
  // and only the file cell becomes a dash through the m_bEnabled test below.
  if (!block.m_bSimulated && (!block.m_bEnabled || block.m_sRawFile.IsEmpty())) {
    for (CString& cell : cells) cell = L"-";
  } else {
    cells[kTimeColumn] = FormatRangesText(block.m_TimeRange, 2);
    cells[kFilterColumn] = block.m_DetectorType == MS_DEVICE ? GetPlotFilterText(block) : CString(L"-");
    if (block.m_bEnabled)
      cells[kFileColumn] = block.m_bSimulated ? block.m_sFormula : block.m_sRawFile;
    else
      cells[kFileColumn] = L"-";
    cells[kSubtract1Column] = block.m_bBackground1 ? FormatRangesText(block.m_Background1, 2) : CString(L"-");
    cells[kSubtract2Column] = block.m_bBackground2 ? FormatRangesText(block.m_Background2, 2) : CString(L"-");
  }
  for (int c = 0; c < kColumns; ++c) m_PlotList.SetItemText(plot, c, cells[c]);
}

// Works from the page's members, so they must hold the current plot's values first. For a PDA plot
// that is not simulated, the wavelength label shows, the mass label is hidden and the scan filter
// is disabled.
void CSpecRangesPage::UpdateControls() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr || !GetSafeHwnd()) return;
  EnableControls(*this, {IDC_RANGES_PLOTS}, m_bAveraging != 0);
  // Outside processing filter mode this method leaves the averaging control's state alone.
  if (sheet->m_bProcessingFilterMode) EnableControls(*this, {IDC_SPEC_RANGES_AVERAGE}, m_nFilterChoice == 0);
  const bool simulated = m_bSimulated != 0;
  const bool ms = m_DetectorType == MS_DEVICE;
  const bool process = m_nFilterChoice == 1;
  EnableControls(*this, {IDC_RANGES_DETECTOR_LABEL, IDC_RANGES_DETECTOR, IDC_SPEC_RANGES_TIME_LABEL, IDC_SPEC_TIME},
                 !simulated);
  EnableControls(*this, {IDC_SPEC_RANGES_FILTER_LABEL, IDC_SPEC_RANGES_FILTER_TYPE_LABEL}, !simulated && ms);
  EnableControls(*this, {IDC_SPEC_RANGES_SCAN, IDC_SPEC_RANGES_PROCESS}, !simulated);
  EnableControls(*this, {IDC_SPEC_RANGES_PROCESS_FILTER}, !simulated);
  // The processing and scan filter controls are shown on opposite conditions, so exactly one of
  // them is visible. Enabling is decided separately.
  Show(*this, {IDC_SPEC_RANGES_PROCESS_FILTER}, process);
  EnableControls(*this, {IDC_SPEC_RANGES_SCAN_FILTER}, !simulated && ms);
  Show(*this, {IDC_SPEC_RANGES_SCAN_FILTER}, !process);
  Show(*this, {IDC_SPEC_RANGES_MASS_LABEL}, simulated || ms);
  Show(*this, {IDC_SPEC_RANGES_WAVELENGTH_LABEL}, !simulated && !ms);
  Show(*this, {IDC_SPEC_RANGES_RAW_FILE, IDC_SPEC_RANGES_RAW_FILE_LABEL, IDC_RANGES_BROWSE}, !simulated);
  Show(*this, {IDC_SPEC_RANGES_FORMULA, IDC_SPEC_RANGES_FORMULA_LABEL}, simulated);
  EnableControls(*this, {IDC_SPEC_RANGES_BACKGROUND_GROUP, IDC_SPEC_RANGES_BACKGROUND_1, IDC_SPEC_RANGES_BACKGROUND_2},
                 !simulated);
  EnableControls(*this, {IDC_SPEC_RANGES_BACKGROUND_RANGE_1, IDC_SPEC_RANGES_BACKGROUND_1_LABEL},
                 !simulated && m_bBackground1);
  EnableControls(*this, {IDC_SPEC_RANGES_BACKGROUND_RANGE_2, IDC_SPEC_RANGES_BACKGROUND_2_LABEL},
                 !simulated && m_bBackground2);
}

// The box is emptied before the null test, so a null file leaves no entries. With controllers MS,
// UV, PDA, PDA the box gets three entries: MS, PDA and PDA with " 2" appended.
void CSpecRangesPage::ListDetectors(CRawfile* file) {
  m_DetectorCombo.ResetContent();
  if (file == nullptr) return;
  std::array<VirtualDeviceType, kMostControllers> types{};
  const int count = file->EnumerateVirtualControllers(kMostControllers, types.data());
  int numbers[PDA_DEVICE + 1] = {};
  for (int k = 0; k < count && k < kMostControllers; ++k) {
    const VirtualDeviceType type = types[static_cast<size_t>(k)];
    if (!Spectral(type)) continue;
    // Numbers start at 1 and run separately for each type. The first of a type is listed without
    // its number, which StoreDetector reads back as 1.
    const int number = ++numbers[type];
    CString name = TranslateDeviceTypeToString(type);
    if (number > 1) {
      CString numbered;
      numbered.Format(L"%s %d", name.GetString(), number);
      name = numbered;
    }
    const int index = m_DetectorCombo.AddString(name);
    // The low word holds the type, which FillDetectorCombo reads back, and the high word the
    // number within that type.
    m_DetectorCombo.SetItemData(index, MAKELONG(static_cast<WORD>(type), static_cast<WORD>(number)));
  }
}

// If the plot's file isn't found, the method returns before the box is touched, so the earlier
// entries stay. With takeFirst set, the first entry's type and index 0 go to both the page and the
// plot's block, keeping the two in step.
void CSpecRangesPage::FillDetectorCombo(int plot, int takeFirst) {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  SpecPlotSettings& block = sheet->m_Plots[plot];
  CRawfile* file = sheet->FindPlotFile(block.m_sRawFile);
  if (file == nullptr) return;
  ListDetectors(file);
  if (takeFirst && m_DetectorCombo.GetCount() > 0) {
    m_DetectorType = static_cast<VirtualDeviceType>(LOWORD(m_DetectorCombo.GetItemData(0)));
    block.m_DetectorType = m_DetectorType;
    m_nDetectorListIndex = 0;
    block.m_nDetectorListIndex = 0;
  }
  // Without takeFirst the selection comes from the page's index, not the block's, so the caller
  // must have set it for this plot.
  m_DetectorCombo.SetCurSel(m_nDetectorListIndex);
}

// Finds the plot's entry by walking its file's controllers with the same filter and numbering as
// ListDetectors; the two loops must change together. For UV, MS, PDA, PDA and the second PDA, the
// UV is not counted and the index becomes 2. If the file can't be opened or nothing matches, the
// index keeps its value.
void CSpecRangesPage::SetIndexByPosition(SpecPlotSettings& plot) {
  CRawfile file(plot.m_sRawFile, 0);
  if (file.IsError()) return;
  std::array<VirtualDeviceType, kMostControllers> types{};
  const int count = file.EnumerateVirtualControllers(kMostControllers, types.data());
  int position = 0;
  int numbers[PDA_DEVICE + 1] = {};
  for (int k = 0; k < count && k < kMostControllers; ++k) {
    const VirtualDeviceType type = types[static_cast<size_t>(k)];
    if (!Spectral(type)) continue;
    const int number = ++numbers[type];
    if (type == plot.m_DetectorType && (type == MS_DEVICE || number == plot.m_nControllerNumber))
      plot.m_nDetectorListIndex = position;  // the entry's place in the detector box
    ++position;
  }
}

// Takes the detector from the selected entry's text and applies it to the current plot and to the
// other enabled plots that have a raw file. Nothing is stored if the current plot is unchecked or
// no entry is selected.
void CSpecRangesPage::StoreDetector() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr || !m_PlotList.GetSafeHwnd() || !m_PlotList.GetCheck(m_nCurrentPlot)) return;
  const int selected = m_DetectorCombo.GetCurSel();
  if (selected < 0) return;
  m_nDetectorListIndex = selected;
  CString entry;
  m_DetectorCombo.GetLBText(selected, entry);
  // The type name ends at the first blank, so this parsing depends on the "%s %d" format in
  // ListDetectors: a name followed by " 2" gives that name and number 2.
  const int blank = entry.Find(L' ');
  const CString name = blank < 0 ? entry : entry.Left(blank);
  int number = 1;
  if (entry.GetLength() > name.GetLength()) {
    const wchar_t last = entry[entry.GetLength() - 1];
    if (last >= L'0' && last <= L'9') number = last - L'0';
  }
  // The current plot is written directly because the loop below passes over plots that are
  // disabled or have no file.
  SpecPlotSettings& current = sheet->m_Plots[m_nCurrentPlot];
  for (int type = MS_DEVICE; type <= UV_DEVICE; ++type) {
    if (TranslateDeviceTypeToString(type) != name) continue;
    m_DetectorType = static_cast<VirtualDeviceType>(type);
    current.m_DetectorType = m_DetectorType;
    break;
  }
  m_nControllerNumber = number;
  current.m_nControllerNumber = number;
  current.m_nDetectorListIndex = m_nDetectorListIndex;
  for (SpecPlotSettings& plot : sheet->m_Plots) {
    if (!plot.m_bEnabled || plot.m_sRawFile.IsEmpty()) continue;
    plot.m_DetectorType = m_DetectorType;
    plot.m_nControllerNumber = m_nControllerNumber;
    // Files can list their controllers differently, so each plot's index is worked out from its
    // own file.
    if (CSpecRangeSheet::FileHasStream(plot.m_sRawFile, m_DetectorType)) SetIndexByPosition(plot);
  }
  if (CRawfile* file = sheet->FindPlotFile(current.m_sRawFile))
    file->SetVirtualDataObject(m_DetectorType, m_nControllerNumber);
}

// The block is cleared before UpdateListRow reads it, so a plot that isn't simulated gets a row of
// dashes.
void CSpecRangesPage::DisablePlot(int plot) {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  sheet->m_Plots[plot].m_bEnabled = 0;
  sheet->m_Plots[plot].m_sRawFile.Empty();
  if (m_PlotList.GetSafeHwnd()) m_PlotList.SetCheck(plot, FALSE);
  UpdateListRow(plot);
}
