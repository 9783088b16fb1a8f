/*
 * Shows one of the sheet's working copies at a time. A loading exchange, UpdateData(FALSE), has
 * ShowPlot take the current plot's copy into the members and then fills the controls from them. A
 * saving exchange reads the controls into the members and, while a list row is selected, has
 * StorePlot write them back and refreshes that row. A member changed in code must therefore reach
 * the copy before the next loading exchange, or the old value returns. OnInitDialog prepares the
 * controls and picks the plot to start with; OnOK validates, saves the last edits and lets the
 * sheet apply its copies.
 */
#include "dialogs/CChroRangesPage.h"

#include <array>

#include "charts/CchroDisplay.h"
#include "data/CopyRngStruct.h"
#include "data/CRawFileManager.h"
#include "dialogs/CChroRangeSheet.h"
#include "dialogs/EnableControls.h"
#include "dialogs/ChroRangesPageParts.h"
#include "dialogs/FormatRangesText.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/TraceTypes.h"
#include "platform/registry/QuarrionDefaults.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CChroRangesPage, CTR_PropPage)

BEGIN_MESSAGE_MAP(CChroRangesPage, CTR_PropPage)
  ON_NOTIFY(NM_CLICK, IDC_RANGES_PLOTS, &CChroRangesPage::OnClickPlotList)
  ON_CBN_SELCHANGE(IDC_CHRO_RANGES_TYPE, &CChroRangesPage::OnSelectType)
  ON_CBN_SELCHANGE(IDC_CHRO_RANGES_OPERATION, &CChroRangesPage::OnSelectOperation)
  ON_CBN_SELCHANGE(IDC_CHRO_RANGES_TYPE2, &CChroRangesPage::OnSelectType2)
  ON_CBN_SELCHANGE(IDC_RANGES_DETECTOR, &CChroRangesPage::OnSelectDetector)
  ON_CBN_SELCHANGE(IDC_CHRO_RANGES_ALGORITHM, &CChroRangesPage::OnSelectAlgorithm)
  ON_CBN_SELCHANGE(IDC_CHRO_RANGES_RAW_FILE, &CChroRangesPage::OnSelectRawFile)
  ON_BN_CLICKED(IDC_RANGES_BROWSE, &CChroRangesPage::OnBrowseRawFile)
  ON_CBN_SELCHANGE(IDC_CHRO_RANGES_SCAN_FILTER, &CChroRangesPage::OnSelectScanFilter)
  ON_CBN_EDITCHANGE(IDC_CHRO_RANGES_SCAN_FILTER, &CChroRangesPage::OnEditScanFilter)
  ON_BN_CLICKED(IDC_CHRO_RANGES_FIXED_SCALE, &CChroRangesPage::OnFixedScale)
  ON_EN_KILLFOCUS(IDC_CHRO_RANGES_RANGE, &CChroRangesPage::OnKillFocusEdit)
  ON_EN_KILLFOCUS(IDC_CHRO_RANGES_RANGE2, &CChroRangesPage::OnKillFocusEdit)
  ON_EN_KILLFOCUS(IDC_CHRO_RANGES_DELAY, &CChroRangesPage::OnKillFocusEdit)
  ON_EN_KILLFOCUS(IDC_CHRO_RANGES_SCALE, &CChroRangesPage::OnKillFocusEdit)
  ON_EN_KILLFOCUS(IDC_CHRO_RANGES_FRAGMENT, &CChroRangesPage::OnKillFocusEdit)
END_MESSAGE_MAP()

using namespace ChroRangesPageParts;


CChroRangesPage::CChroRangesPage() : CTR_PropPage(IDD_CHRO_RANGES_PAGE) {}

// Null when the page sits in another kind of sheet, so callers test the result first. TypeCell and
// FilterCell do not; they rely on UpdateListRow having tested it.
CChroRangeSheet* CChroRangesPage::Sheet() const { return dynamic_cast<CChroRangeSheet*>(GetSheet()); }

bool CChroRangesPage::IsPlotTicked(int plot) const {
  if (plot < 0 || plot >= kPlots) return false;
  if (m_PlotList.GetSafeHwnd()) return m_PlotList.GetCheck(plot) != 0;
  const CChroRangeSheet* sheet = Sheet();
  return sheet && sheet->m_Plots[plot].m_bEnabled;
}

// The time edit takes a single range between 0 and 9999 minutes, where the mass range edits take
// up to kMostRanges.
void CChroRangesPage::InitializeTimeEdit(UINT width, int decimals) {
  m_TimeEdit.Initialize(m_TimeRange, 0.0, 9999.0, width, static_cast<UINT>(decimals), 1, 1, 0, 1, 1, 1, 0, 0);
}

void CChroRangesPage::InitializeRangeEdits(int decimals) {
  // A negative count would turn into a huge number in the cast to UINT, so it becomes 0 first. The
  // bounds come from the two range structures, which must hold the plot's limits before this is
  // called.
  const UINT d = static_cast<UINT>(decimals < 0 ? 0 : decimals);
  m_RangeEdit.Initialize(m_Range1, m_Range1.m_Limits.first, m_Range1.m_Limits.second, 19, d, kMostRanges, 1, 0, 0, 1,
                         1, 0, 0);
  m_Range2Edit.Initialize(m_Range2, m_Range2.m_Limits.first, m_Range2.m_Limits.second, 19, d, kMostRanges, 1, 0, 0,
                          1, 1, 0, 0);
}

BOOL CChroRangesPage::OnInitDialog() {
  // This first exchange attaches the controls, so nothing below may touch them earlier. It skips
  // ShowPlot because m_bInitialized is still false, and sets the flag at its end; later loading
  // exchanges do go through ShowPlot.
  UpdateData(FALSE);
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr || sheet->m_pDisplay == nullptr) return CTR_PropPage::OnInitDialog();
  CchroDisplay& display = *sheet->m_pDisplay;
  CChroTraceInfo& first = sheet->m_Plots[0];

  CopyRngStruct(sheet->m_TimeRange, m_TimeRange);
  InitializeTimeEdit(13, 2);
  m_FilterCombo.Initialize(first.m_ScanFilters, kMostFilters,
                           static_cast<UINT>(CChroRangeSheet::FilterMassPrecision(display.GetDataFile(),
                                                                                  m_Filter.MassPrecision())),
                           2, 0);
  m_DelayEdit.Initialize(m_dDelay, -5.0, 5.0, 4, 2);
  m_ScaleEdit.Initialize(m_dScale, 0.01, 1e10, 14, 2);
  // The first plot only supplies starting bounds and decimals here; ShowPlot initializes these
  // edits again for the plot it loads.
  CopyRngStruct(first.m_Range1, m_Range1);
  CopyRngStruct(first.m_Range2, m_Range2);
  InitializeRangeEdits(first.m_nMassPrecision);
  m_FragmentEdit.Initialize(m_dFragmentMass, 0.0, first.m_Range1.m_Limits.second, 9,
                            static_cast<UINT>(first.m_nMassPrecision));

  m_PlotList.SetExtendedStyle(m_PlotList.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  // The order must agree with the column constants that index the cells in UpdateListRow.
  const struct {
    const wchar_t* heading;
    int width;
  } columns[] = {{L"Type", 100}, {L"Range", 110}, {L"Scan filter", 180},
                 {L"Delay (min)", 70}, {L"Scale", 70}, {L"Raw file", 180}};
  for (int c = 0; c < 6; ++c) m_PlotList.InsertColumn(c, columns[c].heading, LVCFMT_LEFT, columns[c].width);
  for (int i = 0; i < kPlots; ++i) {
    m_PlotList.InsertItem(i, L"");
    m_PlotList.SetCheck(i, sheet->m_Plots[i].m_bEnabled ? TRUE : FALSE);
  }

  // Without a host's manager there are no open files to offer, so the file choice and the browse
  // button are switched off.
  if (sheet->m_pFiles) {
    CStringArray paths;
    sheet->m_pFiles->GetFileListArray(paths);
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) m_RawFileCombo.AddString(paths[i]);
  } else {
    EnableControls(*this, {IDC_RANGES_BROWSE, IDC_CHRO_RANGES_RAW_FILE}, FALSE);
  }

  // Starts on an enabled plot where one follows: with plot 2 current but off, and plots 0 and 5
  // on, plot 5 is taken. The search runs upwards only, and when it finds nothing the current plot
  // stays.
  m_nCurrentPlot = sheet->m_nCurrentPlot;
  if (!sheet->m_Plots[m_nCurrentPlot].m_bEnabled) {
    for (int i = m_nCurrentPlot + 1; i < kPlots; ++i) {
      if (!sheet->m_Plots[i].m_bEnabled) continue;
      m_nCurrentPlot = i;
      break;
    }
  }

  CChroTraceInfo& current = sheet->m_Plots[m_nCurrentPlot];
  if (CRawfile* file = display.GetDataFile()) {
    if (m_DetectorType == NO_DEVICE) m_DetectorType = current.m_DetectorType;
    ListDetectors(file, m_nCurrentPlot);
    CountChannels(file);
  }

  // The algorithm's value doubles as its position in this list, so the strings must be added in
  // the order of the enumeration. A negative value means that none is set yet, and the registry
  // default for the plot's detector type is stored in its copy.
  m_AlgorithmCombo.ResetContent();
  for (int a = 0; a < 3; ++a) m_AlgorithmCombo.AddString(PeakDetectionString(a));
  if (current.m_Algorithm < 0)
    current.m_Algorithm =
        static_cast<ePeakDetectionAlgorithm>(GetQuarrionDefaultPeakDetectionTypeForDevice(current.m_DetectorType));
  m_nAlgorithm = current.m_Algorithm;
  m_AlgorithmCombo.SetCurSel(m_nAlgorithm);

  for (int i = 0; i < kPlots; ++i) UpdateListRow(i, 0);
  // The selection matters beyond its looks: a saving exchange calls StorePlot only while a row is
  // selected.
  m_PlotList.SetItemState(m_nCurrentPlot, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);

  CTR_PropPage::OnInitDialog();

  if (CWnd* range = GetDlgItem(IDC_CHRO_RANGES_RANGE)) {
    range->GetWindowRect(&m_RangeRect);
    ScreenToClient(&m_RangeRect);
  }
  // The wide rectangle keeps the first edit's left edge and takes the second's right edge: edits
  // at 10 to 110 and 120 to 220 give 10 to 220.
  m_WideRangeRect = m_RangeRect;
  if (CWnd* range2 = GetDlgItem(IDC_CHRO_RANGES_RANGE2)) {
    CRect second;
    range2->GetWindowRect(&second);
    ScreenToClient(&second);
    m_WideRangeRect.right = second.right;
  }
  GetWindowRect(&m_PageRect);
  ShowSecondRange(!IsTotalType(m_TraceType) && HasOperator());
  UpdateControls();
  return TRUE;
}

// Fills the members and the lists from the copy, while the plain values reach their controls
// through the exchange that called this. The file comes first, because the channel count, limits,
// filter texts and detector list depend on it.
void CChroRangesPage::ShowPlot(int plot) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  CChroTraceInfo& block = sheet->m_Plots[plot];
  CRawfile* file = sheet->FindPlotFile(block.m_sRawFile);
  m_nControllerNumber = block.m_nControllerNumber;
  m_DetectorType = block.m_DetectorType;
  m_nAlgorithm = block.m_Algorithm;
  EnableControls(*this, {IDC_CHRO_RANGES_DELAY}, TRUE);
  m_dDelay = block.m_dDelay;
  if (file) {
    file->SetVirtualDataObject(m_DetectorType, m_nControllerNumber);
    CountChannels(file);
  }

  // Both branches call LoadPlotFile before the ranges are copied further down, so that the edits
  // are set up with the file's limits.
  const int listed = m_RawFileCombo.FindStringExact(-1, block.m_sRawFile);
  if (listed >= 0) {
    m_RawFileCombo.SetCurSel(listed);
    sheet->LoadPlotFile(block.m_sRawFile, plot);
  } else {
    // A file the host has not opened shows as text, so that storing the
    // plot keeps it.
    if (!block.m_sRawFile.IsEmpty()) m_RawFileCombo.SetWindowText(block.m_sRawFile);
    // For a plot with an empty path the box still holds the file shown before, and that file is
    // the one loaded for it.
    CString text;
    m_RawFileCombo.GetWindowText(text);
    sheet->LoadPlotFile(text, plot);
  }

  CopyRngStruct(sheet->m_TimeRange, m_TimeRange);
  InitializeTimeEdit(19, sheet->m_nRetentionTimeDecimals);

  m_dScale = block.m_dScale;
  m_TraceType = block.m_TraceType;
  m_TraceType2 = block.m_TraceType2;
  m_nOperator = block.m_nOperator;
  m_dFragmentMass = block.m_dFragmentMass;
  m_nDetectorListIndex = block.m_nDetectorListIndex;
  // The same trace type can stand at a different position for another detector, so the position is
  // worked out anew from the pair.
  m_nTypeListIndex = TranslateTraceEnumToCBIndex(m_TraceType, m_DetectorType);
  m_nType2ListIndex = -1;  // found in the second list when it is made

  FillTypeCombos(plot);
  FillDetectorCombo(plot, false);
  m_DetectorCombo.SetCurSel(m_nDetectorListIndex);

  // A total trace has no range of its own, so with an operation the first edit serves the second
  // trace. For a total trace minus a range of 100 to 200, the edit shows the 100 to 200 held in
  // m_Range2. StorePlot reverses this.
  CopyRngStruct(IsTotalType(m_TraceType) && HasOperator() ? block.m_Range2 : block.m_Range1, m_Range1);
  CopyRngStruct(block.m_Range2, m_Range2);
  InitializeRangeEdits(block.m_nMassPrecision);
  // The upper bound is read from the copy, since the page's m_Range1 may now hold the second
  // trace's range and limits.
  m_FragmentEdit.Initialize(m_dFragmentMass, 0.0, block.m_Range1.m_Limits.second, 9,
                            static_cast<UINT>(block.m_nMassPrecision));

  m_Filter = block.m_Filter;
  const int precision = CChroRangeSheet::FilterMassPrecision(file, m_Filter.MassPrecision());
  m_FilterCombo.Initialize(block.m_ScanFilters, kMostFilters, static_cast<UINT>(precision),
                           static_cast<UINT>(m_Filter.Style()));
  m_FilterCombo.ResetContent();
  for (INT_PTR i = 0; i < block.m_ScanFilters.GetSize(); ++i) m_FilterCombo.AddString(block.m_ScanFilters[i]);
  CFilter filter;
  m_Filter.ToCFilter(&filter);
  // The list is searched by exact text. A filter that is not among the file's own goes into the
  // edit part instead, so it remains visible.
  const CString text = filter.GetFilterString(precision, -1, 2);
  const int chosen = m_FilterCombo.FindStringExact(-1, text);
  if (chosen >= 0) m_FilterCombo.SetCurSel(chosen);
  else m_FilterCombo.SetWindowText(text);
}

void CChroRangesPage::StorePlot(int plot) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  CChroTraceInfo& block = sheet->m_Plots[plot];
  // The time range is shared, so whichever plot is stored, it goes to the sheet and not into the
  // plot's copy.
  CopyRngStruct(m_TimeRange, sheet->m_TimeRange);
  block.m_dScale = m_dScale;
  block.m_TraceType = m_TraceType;
  block.m_TraceType2 = m_TraceType2;
  // An empty selection in the operation list is -1 and is stored as 0, no operation.
  block.m_nOperator = m_nOperator < 0 ? 0 : m_nOperator;
  block.m_DetectorType = m_DetectorType;
  block.m_dDelay = m_dDelay;
  block.m_nControllerNumber = m_nControllerNumber;
  block.m_nDetectorListIndex = m_nDetectorListIndex;
  block.m_nTypeListIndex = m_nTypeListIndex;
  block.m_nType2ListIndex = m_nType2ListIndex;
  block.m_dFragmentMass = m_dFragmentMass;
  block.m_Algorithm = static_cast<ePeakDetectionAlgorithm>(m_nAlgorithm);
  CopyRngStruct(m_Range1, block.m_Range1);
  // For a total trace with an operation the first edit holds the second trace's range, so it is
  // written to both ranges of the copy. Otherwise each edit goes to its own range.
  CopyRngStruct(IsTotalType(m_TraceType) && HasOperator() ? m_Range1 : m_Range2, block.m_Range2);
  // An enabled plot of a range type never keeps an empty list: with limits of 50 and 2000 it gets
  // the single range 50 to 2000. The page's own members are left as they are.
  if (block.m_bEnabled && IsRangeListType(block.m_TraceType)) {
    for (VX_RngStruct<double>* range : {&block.m_Range1, &block.m_Range2})
      if (range->m_Ranges.GetSize() == 0) ResetToLimits(*range);
  }
  block.m_Filter = m_Filter;
  // While a selection change is being reported, the edit part of a combo box still shows the old
  // text. Copying the chosen entry into it first makes the read below return the new path.
  const int selected = m_RawFileCombo.GetCurSel();
  if (selected >= 0) {
    CString path;
    m_RawFileCombo.GetLBText(selected, path);
    m_RawFileCombo.SetWindowText(path);
  }
  m_RawFileCombo.GetWindowText(block.m_sRawFile);
}

void CChroRangesPage::ResetToLimits(VX_RngStruct<double>& range) {
  range.m_Ranges.RemoveAll();
  range.m_Ranges.Add(VX_Pair<double>(range.m_Limits.first, range.m_Limits.second));
}

void CChroRangesPage::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  const bool saving = pDX->m_bSaveAndValidate != FALSE;
  // ShowPlot must run before the transfers below, which copy the members it fills into the
  // controls. It uses the attached controls itself, so the very first exchange has to skip it.
  if (!saving && m_bInitialized) ShowPlot(m_nCurrentPlot);
  DDX_Control(pDX, IDC_CHRO_RANGES_ALGORITHM, m_AlgorithmCombo);
  DDX_Control(pDX, IDC_RANGES_DETECTOR, m_DetectorCombo);
  DDX_Control(pDX, IDC_RANGES_PLOTS, m_PlotList);
  DDX_Control(pDX, IDC_CHRO_RANGES_RAW_FILE, m_RawFileCombo);
  DDX_Control(pDX, IDC_CHRO_RANGES_TYPE2, m_Type2Combo);
  DDX_Control(pDX, IDC_CHRO_RANGES_TYPE, m_TypeCombo);
  DDX_Control(pDX, IDC_CHRO_RANGES_OPERATION, m_OperationCombo);
  DDX_CBIndex(pDX, IDC_CHRO_RANGES_TYPE2, m_nType2ListIndex);
  DDX_CBIndex(pDX, IDC_CHRO_RANGES_TYPE, m_nTypeListIndex);
  DDX_CBIndex(pDX, IDC_CHRO_RANGES_OPERATION, m_nOperator);
  DDX_Check(pDX, IDC_CHRO_RANGES_FIXED_SCALE, m_bFixedScale);
  DDX_CBIndex(pDX, IDC_CHRO_RANGES_ALGORITHM, m_nAlgorithm);
  // The type follows from the list position just read. With an empty list there is nothing to look
  // up, and the type is kept.
  if (saving && m_TypeCombo.GetCount() > 0) m_TraceType = TypeAt(m_TypeCombo, m_nTypeListIndex);

  m_TimeEdit.DataExchange(pDX, IDC_CHRO_RANGES_TIME, &m_TimeRange);
  if (!saving) ShowSecondRange(HasOperator());
  m_RangeEdit.DataExchange(pDX, IDC_CHRO_RANGES_RANGE, &m_Range1);
  m_Range2Edit.DataExchange(pDX, IDC_CHRO_RANGES_RANGE2, &m_Range2);
  m_FragmentEdit.DataExchange(pDX, IDC_CHRO_RANGES_FRAGMENT, &m_dFragmentMass);
  m_DelayEdit.DataExchange(pDX, IDC_CHRO_RANGES_DELAY, &m_dDelay);
  m_ScaleEdit.DataExchange(pDX, IDC_CHRO_RANGES_SCALE, &m_dScale);

  // The first exchange only attaches the filter box, because OnInitDialog calls its Initialize
  // afterwards. Filters are transferred from the second exchange on.
  if (!m_bInitialized) DDX_Control(pDX, IDC_CHRO_RANGES_SCAN_FILTER, m_FilterCombo);
  else m_FilterCombo.DataExchange(pDX, IDC_CHRO_RANGES_SCAN_FILTER, &m_Filter);

  // The detector is stored before the type lists are rebuilt, since their contents depend on it.
  if (saving && m_bInitialized) StoreDetector();
  FillTypeCombos(m_nCurrentPlot);
  AdjustOperatorList(m_TraceType);

  // With no row selected, or when loading, StorePlot is not called. The first loading exchange
  // ends in the other branch, which marks the page as ready.
  if (saving && m_PlotList.GetNextItem(-1, LVNI_SELECTED) >= 0) {
    StorePlot(m_nCurrentPlot);
    UpdateListRow(m_nCurrentPlot, 0);
    UpdateControls();
  } else {
    m_bInitialized = true;
    UpdateControls();
  }
}

CString CChroRangesPage::TypeCell(int plot, int firstLabel) const {
  const CChroTraceInfo& block = Sheet()->m_Plots[plot];
  // Without a detector there is nothing to derive a name from, so the text already in the cell is
  // handed back.
  if (block.m_DetectorType == NO_DEVICE) return m_PlotList.GetItemText(plot, kTypeColumn);
  const std::vector<CString> labels = ChannelLabels(plot);
  if (labels.empty()) return TranslateTraceTypeToString(block.m_TraceType);
  // The type's list position also selects the channel label. With three labels, position 2 gives
  // the last one, while 3 or -1 falls back to the first.
  const int position = TranslateTraceEnumToCBIndex(block.m_TraceType, block.m_DetectorType);
  if (firstLabel || position < 0 || position >= static_cast<int>(labels.size())) return labels[0];
  return labels[static_cast<size_t>(position)];
}

CString CChroRangesPage::FilterCell(int plot) const {
  const CChroRangeSheet* sheet = Sheet();
  const CChroTraceInfo& block = sheet->m_Plots[plot];
  // This test relies on the order of the enumeration: types between the two named ones count as
  // filtered, and those outside show a dash.
  if (block.m_TraceType < TRACE_MASS_RANGE || block.m_TraceType > TRACE_NEUTRAL_FRAGMENT) return CString(L"-");
  CRawfile* file = sheet->m_pFiles ? sheet->m_pFiles->GetOpenFile(block.m_sRawFile) : nullptr;
  CFilter filter;
  block.m_Filter.ToCFilter(&filter);
  return filter.GetFilterString(CChroRangeSheet::FilterMassPrecision(file, m_Filter.MassPrecision()), -1, 2);
}

void CChroRangesPage::UpdateListRow(int plot, int firstLabel) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots || !m_PlotList.GetSafeHwnd()) return;
  const CChroTraceInfo& block = sheet->m_Plots[plot];
  CString cells[6];
  if (block.m_bEnabled && !block.m_sRawFile.IsEmpty()) {
    cells[kTypeColumn] = TypeCell(plot, firstLabel);
    // A neutral-fragment trace matches neither branch, so its range cell stays empty instead of
    // showing a dash.
    if (IsRangeListType(block.m_TraceType)) cells[kRangeColumn] = FormatRangesText(block.m_Range1, block.m_nMassPrecision);
    else if (block.m_TraceType != TRACE_NEUTRAL_FRAGMENT) cells[kRangeColumn] = L"-";
    cells[kFilterColumn] = FilterCell(plot);
    CString format;
    // The doubled percent sign survives the formatting: 2 decimals give "%.2lf", and a delay of
    // 1.5 is shown as 1.50.
    format.Format(L"%%.%dlf", sheet->m_nRetentionTimeDecimals);
    cells[kDelayColumn] = FormatNumber(format, block.m_dDelay);
    cells[kScaleColumn] = m_bFixedScale ? FormatNumber(L"%.1lf", block.m_dScale) : CString(L"-");
    cells[kFileColumn] = block.m_sRawFile;
  } else {
    // OnClickPlotList looks for this dash in the type column to recognize a row without settings.
    for (CString& cell : cells) cell = L"-";
  }
  for (int c = 0; c < 6; ++c) m_PlotList.SetItemText(plot, c, cells[c]);
}

void CChroRangesPage::SetMassPrecision(int decimals) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  if (decimals == -1) decimals = sheet->m_Plots[m_nCurrentPlot].m_nMassPrecision;
  // The display is told even when the page has no window yet; the edits and cells need one, hence
  // the return below.
  if (sheet->m_pDisplay) sheet->m_pDisplay->MassPrecision(decimals);
  if (!GetSafeHwnd()) return;
  InitializeRangeEdits(decimals);
  for (int i = 0; i < kPlots; ++i)
    if (IsRangeListType(sheet->m_Plots[i].m_TraceType) && sheet->m_Plots[i].m_bEnabled &&
        !sheet->m_Plots[i].m_sRawFile.IsEmpty())
      m_PlotList.SetItemText(i, kRangeColumn, FormatRangesText(sheet->m_Plots[i].m_Range1, decimals));
  UpdateData(TRUE);
}

bool CChroRangesPage::ValidateEdits() {
  return m_TimeEdit.Validate(0) && m_RangeEdit.Validate(0) && m_Range2Edit.Validate(0) && m_FragmentEdit.Validate(0) &&
         m_DelayEdit.Validate(0) && m_ScaleEdit.Validate(0) && m_FilterCombo.Validate(0);
}

void CChroRangesPage::OnOK() {
  // The saving exchange puts the current plot's last edits into its copy, so it has to precede
  // ApplyToDisplay, which works from the copies. If an edit refuses its text, nothing is applied
  // and the base class is not called.
  if (!ValidateEdits() || !UpdateData(TRUE)) return;
  if (CChroRangeSheet* sheet = Sheet()) sheet->ApplyToDisplay();
  CTR_PropPage::OnOK();
}
