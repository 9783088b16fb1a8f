// CSpecRangesPage: initialisation, the data exchange, showing and storing
// the current plot, and OK.
#include "dialogs/CSpecRangesPage.h"

#include "charts/CspecRawDisplay.h"
#include "data/CRawFileManager.h"
#include "data/CopyRngStruct.h"
#include "dialogs/CSpecRangeSheet.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/TraceTypes.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CSpecRangesPage, CTR_PropPage)

BEGIN_MESSAGE_MAP(CSpecRangesPage, CTR_PropPage)
  ON_NOTIFY(NM_CLICK, IDC_RANGES_PLOTS, &CSpecRangesPage::OnClickPlotList)
  ON_CBN_SELCHANGE(IDC_RANGES_DETECTOR, &CSpecRangesPage::OnSelchangeDetector)
  ON_CBN_SELCHANGE(IDC_SPEC_RANGES_RAW_FILE, &CSpecRangesPage::OnSelchangeRawFile)
  ON_BN_CLICKED(IDC_RANGES_BROWSE, &CSpecRangesPage::OnBrowseRawFile)
  ON_EN_KILLFOCUS(IDC_SPEC_TIME, &CSpecRangesPage::OnKillFocusEdit)
  ON_EN_KILLFOCUS(IDC_SPEC_RANGES_BACKGROUND_RANGE_1, &CSpecRangesPage::OnKillFocusEdit)
  ON_EN_KILLFOCUS(IDC_SPEC_RANGES_BACKGROUND_RANGE_2, &CSpecRangesPage::OnKillFocusEdit)
  ON_CBN_KILLFOCUS(IDC_SPEC_RANGES_SCAN_FILTER, &CSpecRangesPage::OnKillFocusEdit)
  ON_BN_CLICKED(IDC_SPEC_RANGES_BACKGROUND_1, &CSpecRangesPage::OnTakeValues)
  ON_BN_CLICKED(IDC_SPEC_RANGES_BACKGROUND_2, &CSpecRangesPage::OnTakeValues)
  ON_BN_CLICKED(IDC_SPEC_RANGES_SCAN, &CSpecRangesPage::OnTakeValues)
  ON_BN_CLICKED(IDC_SPEC_RANGES_PROCESS, &CSpecRangesPage::OnTakeValues)
  ON_BN_CLICKED(IDC_SPEC_RANGES_AVERAGE, &CSpecRangesPage::OnAverage)
  ON_BN_CLICKED(IDC_SPEC_RANGES_SIMULATION, &CSpecRangesPage::OnSimulation)
  ON_CBN_SELCHANGE(IDC_SPEC_RANGES_SCAN_FILTER, &CSpecRangesPage::OnSelectScanFilter)
  ON_CBN_EDITCHANGE(IDC_SPEC_RANGES_SCAN_FILTER, &CSpecRangesPage::OnEditScanFilter)
  ON_CBN_KILLFOCUS(IDC_SPEC_RANGES_FORMULA, &CSpecRangesPage::OnKillFocusFormula)
  ON_CBN_SELCHANGE(IDC_SPEC_RANGES_PROCESS_FILTER, &CSpecRangesPage::OnSelectProcessFilter)
END_MESSAGE_MAP()

namespace {

constexpr UINT kMostFilters = 50;

// The first entry of the box that begins with `text`; -1 when none.
int FindPrefix(const CComboBox& combo, const CString& text) {
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString entry;
    combo.GetLBText(i, entry);
    // Only the start of the entry has to match, and case counts. An empty text matches entry 0, so
    // a caller that wants no selection for it must test for that first.
    if (entry.Left(text.GetLength()) == text) return i;
  }
  return -1;
}

}  // namespace

CSpecRangesPage::CSpecRangesPage() : CTR_PropPage(IDD_SPEC_RANGES_PAGE) {}

// Null when the page sits in some other kind of sheet, so callers test the result before they use
// the plots.
CSpecRangeSheet* CSpecRangesPage::Sheet() const { return dynamic_cast<CSpecRangeSheet*>(GetSheet()); }

bool CSpecRangesPage::IsPlotTicked(int plot) const {
  if (plot < 0 || plot >= kPlots) return false;
  // Once the list window exists its check marks decide, not the flags in the sheet's copies.
  if (m_PlotList.GetSafeHwnd()) return m_PlotList.GetCheck(plot) != 0;
  const CSpecRangeSheet* sheet = Sheet();
  return sheet && sheet->m_Plots[plot].m_bEnabled;
}

void CSpecRangesPage::InitializeMassEdit(int decimals) {
  // A negative count becomes 0 before the cast; -1 cast to UINT would otherwise turn into
  // 4294967295 decimals.
  const UINT d = static_cast<UINT>(decimals < 0 ? 0 : decimals);
  m_MassEdit.Initialize(m_MassRange, m_MassRange.m_Limits.first, m_MassRange.m_Limits.second, 19, d, 1, 1, 0, 1, 1,
                        1, 0, 0);
}

void CSpecRangesPage::InitializeTimeEdits() {
  // The three time edits share one number of decimals. Their bounds come from the page's ranges,
  // so the ranges must be copied in before this call.
  const UINT d = static_cast<UINT>(m_nRetentionTimeDecimals);
  m_TimeEdit.Initialize(m_TimeRange, m_TimeRange.m_Limits.first, m_TimeRange.m_Limits.second, 19, d, 1, 1, 0, 1, 1,
                        1, 0, 0);
  m_Background1Edit.Initialize(m_Background1, m_Background1.m_Limits.first, m_Background1.m_Limits.second, 19, d, 1,
                               1, 0, 0, 1, 1, 0, 0);
  m_Background2Edit.Initialize(m_Background2, m_Background2.m_Limits.first, m_Background2.m_Limits.second, 19, d, 1,
                               1, 0, 0, 1, 1, 0, 0);
}

int CSpecRangesPage::DisplayFilterPrecision(VirtualDeviceType type) {
  CSpecRangeSheet* sheet = Sheet();
  CRawfile* file = sheet && sheet->m_pDisplay ? sheet->m_pDisplay->GetDataFile() : nullptr;
  return CSpecRangeSheet::FilterMassPrecision(file, type, m_Filter.MassPrecision());
}

BOOL CSpecRangesPage::OnInitDialog() {
  CSpecRangeSheet* sheet = Sheet();
  // Without a sheet and its display there is nothing to show, and the setup stops before any
  // control is touched.
  if (sheet == nullptr || sheet->m_pDisplay == nullptr) return FALSE;
  CspecRawDisplay& display = *sheet->m_pDisplay;
  m_nRetentionTimeDecimals = sheet->m_nRetentionTimeDecimals;
  CopyRngStruct(sheet->m_MassRange, m_MassRange);
  // This first exchange attaches the controls that the rest of the method fills. m_bInitialized is
  // still false during a page's first setup, so the exchange does not call ShowPlot, which needs
  // those controls.
  UpdateData(FALSE);

  InitializeMassEdit(display.GetLabelDecimals());
  m_ScaleEdit.Initialize(m_dFixedScale, 10.0, 1e10, 15, 1);
  InitializeTimeEdits();
  SpecPlotSettings& current = sheet->m_Plots[m_nCurrentPlot];
  // Has to come before the filter box is initialised: DisplayFilterPrecision passes on the mass
  // precision of m_Filter.
  m_Filter = current.m_Filter;
  m_FilterCombo.Initialize(current.m_ScanFilters, kMostFilters,
                           static_cast<UINT>(DisplayFilterPrecision(current.m_DetectorType)), 2, 0);

  // The check box style must be on before the SetCheck calls below, because the list keeps a check
  // mark as a state image that this style supplies.
  m_PlotList.SetExtendedStyle(m_PlotList.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  // The column order is relied on elsewhere: the click handlers write filter text to column 1 and
  // read the file cell from column 2.
  const struct {
    const wchar_t* heading;
    int width;
  } columns[] = {{L"Time", 100},
                 {sheet->m_bProcessingFilterMode ? L"Filter" : L"Scan Filter", 180},
                 {L"Raw File", 180},
                 {L"Subtract 1", 100},
                 {L"Subtract 2", 100}};
  for (int c = 0; c < 5; ++c) m_PlotList.InsertColumn(c, columns[c].heading, LVCFMT_LEFT, columns[c].width);
  for (int i = 0; i < kPlots; ++i) {
    m_PlotList.InsertItem(i, L"");
    m_PlotList.SetCheck(i, sheet->m_Plots[i].m_bEnabled ? TRUE : FALSE);
  }

  if (sheet->m_pFiles) {
    m_RawFileCombo.ResetContent();
    CStringArray paths;
    sheet->m_pFiles->GetFileListArray(paths);
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) m_RawFileCombo.AddString(paths[i]);
  }

  if (CRawfile* file = display.GetDataFile()) {
    ListDetectors(file);
    SpecPlotSettings& first = sheet->m_Plots[0];
    // NO_DEVICE means that the page has no detector yet. It takes the first plot's, or failing
    // that the first one in the detector box.
    if (m_DetectorType == NO_DEVICE) {
      if (first.m_DetectorType != NO_DEVICE) {
        m_DetectorType = first.m_DetectorType;
        m_nDetectorListIndex = first.m_nDetectorListIndex;
        FillDetectorCombo(0, 0);
        // The index stored with the plot may not fit this box, so the row is looked up by the
        // detector's name. If index 0 was stored and the name stands in row 1, the page and all
        // eight plots take 1.
        const int named = m_DetectorCombo.FindStringExact(-1, TranslateDeviceTypeToString(m_DetectorType));
        if (named >= 0) {
          m_nDetectorListIndex = named;
          if (first.m_nDetectorListIndex != named)
            for (SpecPlotSettings& plot : sheet->m_Plots) plot.m_nDetectorListIndex = named;
        }
      } else if (m_DetectorCombo.GetCount() > 0) {
        // The low word of an item's data is the device type; the high word, used when a raw file
        // is chosen, is the controller number.
        m_DetectorType = static_cast<VirtualDeviceType>(LOWORD(m_DetectorCombo.GetItemData(0)));
        first.m_DetectorType = m_DetectorType;
      }
    }
    m_DetectorCombo.SetCurSel(m_nDetectorListIndex);
  }

  for (int i = 0; i < kPlots; ++i) UpdateListRow(i);
  // When averaging, the page opens on the sheet's first plot, provided that index is within the
  // eight.
  if (m_bAveraging && sheet->m_nFirstPlot >= 0 && sheet->m_nFirstPlot < kPlots) m_nCurrentPlot = sheet->m_nFirstPlot;
  // A selected row is needed for more than looks: DoDataExchange stores the plot only while the
  // list has a selection.
  m_PlotList.SetItemState(m_nCurrentPlot, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  UpdateControls();
  CTR_PropPage::OnInitDialog();
  return TRUE;
}

void CSpecRangesPage::DoDataExchange(CDataExchange* pDX) {
  const bool saving = pDX->m_bSaveAndValidate != FALSE;
  // Going to the controls, the members are first reloaded from the sheet's copy of the current
  // plot. Page values not yet stored are lost here, so handlers that want to keep them must store
  // before they call UpdateData(FALSE).
  if (!saving && m_bInitialized) ShowPlot(m_nCurrentPlot);
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SPEC_RANGES_PROCESS_FILTER, m_ProcessFilterCombo);
  DDX_Control(pDX, IDC_SPEC_RANGES_FORMULA, m_FormulaCombo);
  DDX_Control(pDX, IDC_RANGES_DETECTOR, m_DetectorCombo);
  DDX_Control(pDX, IDC_RANGES_PLOTS, m_PlotList);
  DDX_Control(pDX, IDC_SPEC_RANGES_RAW_FILE, m_RawFileCombo);
  DDX_Check(pDX, IDC_SPEC_RANGES_BACKGROUND_1, m_bBackground1);
  DDX_Check(pDX, IDC_SPEC_RANGES_BACKGROUND_2, m_bBackground2);
  DDX_Check(pDX, IDC_SPEC_RANGES_AVERAGE, m_bAveraging);
  DDX_Check(pDX, IDC_SPEC_FIX_SCALE, m_bFixedScale);
  DDX_Check(pDX, IDC_SPEC_RANGES_SIMULATION, m_bSimulated);
  DDX_Radio(pDX, IDC_SPEC_RANGES_SCAN, m_nFilterChoice);
  m_ScaleEdit.DataExchange(pDX, IDC_SPEC_SCALE, &m_dFixedScale);
  m_MassEdit.DataExchange(pDX, IDC_SPEC_RANGES_MASS, &m_MassRange);
  m_TimeEdit.DataExchange(pDX, IDC_SPEC_TIME, &m_TimeRange);
  m_Background1Edit.DataExchange(pDX, IDC_SPEC_RANGES_BACKGROUND_RANGE_1, &m_Background1);
  m_Background2Edit.DataExchange(pDX, IDC_SPEC_RANGES_BACKGROUND_RANGE_2, &m_Background2);
  // The first pass can only attach the filter box, since OnInitDialog initialises it afterwards.
  // Later passes exchange the filter itself.
  if (m_bInitialized)
    m_FilterCombo.DataExchange(pDX, IDC_SPEC_RANGES_SCAN_FILTER, &m_Filter);
  else
    DDX_Control(pDX, IDC_SPEC_RANGES_SCAN_FILTER, m_FilterCombo);

  // Storing comes after the exchanges above, when the members hold what the controls show. With no
  // row selected, StorePlot is skipped and only the detector is taken.
  if (saving && m_bInitialized) {
    StoreDetector();
    if (m_PlotList.GetNextItem(-1, LVNI_SELECTED) >= 0) {
      StorePlot(m_nCurrentPlot);
      UpdateListRow(m_nCurrentPlot);
      UpdateControls();
      return;
    }
  }
  // Set at the end of the first pass, so that ShowPlot and the storing step are skipped until the
  // controls are attached.
  m_bInitialized = true;
  UpdateControls();
}

// Loads the sheet's copy of a plot into the page members and refills the boxes; StorePlot is the
// way back. The check boxes and edits are updated by the exchange that follows it in
// DoDataExchange.
void CSpecRangesPage::ShowPlot(int plot) {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  SpecPlotSettings& block = sheet->m_Plots[plot];
  m_nControllerNumber = block.m_nControllerNumber;
  m_DetectorType = block.m_DetectorType;
  m_bSimulated = block.m_bSimulated;
  // This switches the current stream of the display's own file object, not that of a private copy.
  if (CRawfile* file = sheet->m_pDisplay->GetDataFile()) file->SetVirtualDataObject(m_DetectorType, m_nControllerNumber);

  // The test for an empty name is needed because FindPrefix would match the first file in the box.
  const int listed = block.m_sRawFile.IsEmpty() ? -1 : FindPrefix(m_RawFileCombo, block.m_sRawFile);
  if (listed >= 0) {
    m_RawFileCombo.SetCurSel(listed);
    sheet->LoadPlotFile(block.m_sRawFile, plot);
  } else {
    // A file the host has not opened shows as text, so that storing keeps it.
    if (!block.m_sRawFile.IsEmpty()) m_RawFileCombo.SetWindowText(block.m_sRawFile);
    CString text;
    m_RawFileCombo.GetWindowText(text);
    if (!text.IsEmpty()) sheet->LoadPlotFile(text, plot);
  }
  // The mass range is not loaded here: it belongs to the sheet, not to a single plot.
  InitializeMassEdit(sheet->m_pDisplay->GetLabelDecimals());
  CopyRngStruct(block.m_TimeRange, m_TimeRange);
  m_bBackground1 = block.m_bBackground1;
  m_bBackground2 = block.m_bBackground2;
  m_nDetectorListIndex = block.m_nDetectorListIndex;
  FillDetectorCombo(plot, 0);
  m_DetectorCombo.SetCurSel(m_nDetectorListIndex);
  CopyRngStruct(block.m_Background1, m_Background1);
  CopyRngStruct(block.m_Background2, m_Background2);
  // Must follow the three range copies, as the edits are set up from the limits of those members.
  InitializeTimeEdits();

  // Set before ReInitialize, which takes both the fallback precision and the style from m_Filter.
  m_Filter = block.m_Filter;
  m_FilterCombo.ReInitialize(block.m_ScanFilters, kMostFilters,
                             static_cast<UINT>(DisplayFilterPrecision(block.m_DetectorType)),
                             static_cast<UINT>(m_Filter.Style()));
  m_FilterCombo.ResetContent();
  for (INT_PTR i = 0; i < block.m_ScanFilters.GetSize(); ++i) m_FilterCombo.AddString(block.m_ScanFilters[i]);
  const int chosen = FindPrefix(m_FilterCombo, GetPlotFilterText(block));
  if (chosen >= 0) m_FilterCombo.SetCurSel(chosen);

  m_FormulaCombo.ResetContent();
  // The plot's list may hold the same formula several times, since leaving the formula box appends
  // each time; the box shows it once.
  for (INT_PTR i = 0; i < block.m_Formulae.GetSize(); ++i)
    if (m_FormulaCombo.FindStringExact(-1, block.m_Formulae[i]) < 0) m_FormulaCombo.AddString(block.m_Formulae[i]);
  if (!block.m_sFormula.IsEmpty()) m_FormulaCombo.SetWindowText(block.m_sFormula);

  m_ProcessFilterCombo.ResetContent();
  if (block.m_pProcessingFilters)
    for (INT_PTR i = 0; i < block.m_pProcessingFilters->GetSize(); ++i)
      m_ProcessFilterCombo.AddString((*block.m_pProcessingFilters)[i]);
  m_sProcessingFilter = block.m_sProcessingFilter;
  // As with the raw file, an empty name must not select the first entry.
  const int process = m_sProcessingFilter.IsEmpty() ? -1 : FindPrefix(m_ProcessFilterCombo, m_sProcessingFilter);
  if (process >= 0) m_ProcessFilterCombo.SetCurSel(process);
}

void CSpecRangesPage::StorePlot(int plot) {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  SpecPlotSettings& block = sheet->m_Plots[plot];
  // Goes to the sheet, so an edit made while one plot is current holds for all of them.
  CopyRngStruct(m_MassRange, sheet->m_MassRange);
  CopyRngStruct(m_TimeRange, block.m_TimeRange);
  block.m_bBackground1 = m_bBackground1;
  block.m_bBackground2 = m_bBackground2;
  block.m_DetectorType = m_DetectorType;
  block.m_nControllerNumber = m_nControllerNumber;
  block.m_nDetectorListIndex = m_nDetectorListIndex;
  block.m_bSimulated = m_bSimulated;
  CopyRngStruct(m_Background1, block.m_Background1);
  CopyRngStruct(m_Background2, block.m_Background2);
  // A simulated plot keeps no filter or background. The page's two filters are replaced before
  // they are copied below, while the backgrounds are cleared in the plot's copy alone; the page's
  // own background values stay until the plot is next shown.
  if (block.m_bSimulated) {
    m_Filter.ParseFilterStructString(L"", -1);
    m_sProcessingFilter.Empty();
    block.m_bBackground1 = 0;
    block.m_bBackground2 = 0;
    block.m_Background1 = VX_RngStruct<double>();
    block.m_Background2 = VX_RngStruct<double>();
  }
  block.m_Filter = m_Filter;
  block.m_sProcessingFilter = m_sProcessingFilter;
  // While a combo box reports a new selection its edit text is still the old one. Writing the
  // selected entry into it first makes the read below return the new file, and a typed path with
  // no selection is read as it stands.
  const int selected = m_RawFileCombo.GetCurSel();
  if (selected >= 0) {
    CString path;
    m_RawFileCombo.GetLBText(selected, path);
    m_RawFileCombo.SetWindowText(path);
  }
  m_RawFileCombo.GetWindowText(block.m_sRawFile);
}

void CSpecRangesPage::SetMassPrecision(int decimals) {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet && sheet->m_pDisplay) sheet->m_pDisplay->SetDecimalInReport(decimals);
  // Before the window exists only the display is told; OnInitDialog later reads the decimals back
  // from it.
  if (GetSafeHwnd()) InitializeMassEdit(decimals);
}

bool CSpecRangesPage::ValidateEdits() {
  return m_ScaleEdit.Validate(0) && m_MassEdit.Validate(0) && m_TimeEdit.Validate(0) &&
         m_Background1Edit.Validate(0) && m_Background2Edit.Validate(0) && m_FilterCombo.Validate(0);
}

void CSpecRangesPage::OnOK() {
  CSpecRangeSheet* sheet = Sheet();
  if (sheet != nullptr) {
    // A refused edit or a failed exchange returns before the sheet is applied and before the base
    // class handles OK. Outside a CSpecRangeSheet the base class runs directly.
    if (!ValidateEdits() || !UpdateData(TRUE)) return;
    sheet->ApplyToDisplay(m_nFilterChoice == 1 ? 1 : 0);
  }
  CTR_PropPage::OnOK();
}
