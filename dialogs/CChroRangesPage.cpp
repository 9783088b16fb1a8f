#include "dialogs/CChroRangesPage.h"

#include <array>
#include <cwchar>

#include "charts/CchroDisplay.h"
#include "data/CopyRngStruct.h"
#include "data/CRawFileManager.h"
#include "dialogs/CChroRangeSheet.h"
#include "dialogs/EnableControls.h"
#include "dialogs/FormatRangesText.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/ScanIndex.h"
#include "platform/rawfile/TraceTypes.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/utility/TRBasicFileDlg.h"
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

namespace {

enum Column { kTypeColumn, kRangeColumn, kFilterColumn, kDelayColumn, kScaleColumn, kFileColumn };
constexpr int kMostRanges = 50;
constexpr int kMostChannelLabels = 4;
constexpr int kMostFilters = 50;

// The trace types a detector lists, first and last.
struct Span {
  int first;
  int last;
};

Span TypeSpan(VirtualDeviceType device) {
  switch (device) {
    case MS_DEVICE: return {TRACE_MASS_RANGE, TRACE_NEUTRAL_FRAGMENT};
    case PDA_DEVICE: return {TRACE_WAVELENGTH_RANGE, TRACE_SPECTRUM_MAXIMUM};
    case UV_DEVICE: return {UV_CHANNEL_1, UV_CHANNEL_1 + 3};
    case AD_CARD_DEVICE: return {AD_CHANNEL_1, AD_CHANNEL_1 + 3};
    default: return {ANALOG_CHANNEL_1, ANALOG_CHANNEL_1 + 3};
  }
}

bool IsChannelType(int type) {
  return (type >= ANALOG_CHANNEL_1 && type < ANALOG_CHANNEL_1 + kAnalogChannels) ||
         (type >= UV_CHANNEL_1 && type < UV_CHANNEL_1 + kUVChannels) ||
         (type >= AD_CHANNEL_1 && type < AD_CHANNEL_1 + kADChannels);
}

bool IsTotalType(int type) { return type == TRACE_TIC || type == TRACE_TOTAL_SCAN; }

bool IsRangeListType(int type) { return type == TRACE_MASS_RANGE || type == TRACE_WAVELENGTH_RANGE; }

bool ReadsSpectra(VirtualDeviceType device) { return device == MS_DEVICE || device == PDA_DEVICE; }

// A detector entry's item data: its type and controller number.
DWORD_PTR DetectorData(VirtualDeviceType type, int number) { return static_cast<DWORD_PTR>(type * 100 + number); }
VirtualDeviceType DataType(DWORD_PTR data) { return static_cast<VirtualDeviceType>(static_cast<int>(data) / 100); }
int DataNumber(DWORD_PTR data) { return static_cast<int>(data) % 100; }

// Adds a trace type with its type as item data.
void AddType(CComboBox& combo, const CString& text, int type) {
  const int index = combo.AddString(text);
  if (index >= 0) combo.SetItemData(index, static_cast<DWORD_PTR>(type));
}

int FindType(const CComboBox& combo, int type) {
  for (int i = 0; i < combo.GetCount(); ++i)
    if (static_cast<int>(combo.GetItemData(i)) == type) return i;
  return -1;
}

ChroTraceTypes TypeAt(const CComboBox& combo, int index) {
  if (index < 0 || index >= combo.GetCount()) return TRACE_NONE;
  return static_cast<ChroTraceTypes>(static_cast<int>(combo.GetItemData(index)));
}

void ShowControl(CWnd& page, int id, bool show) {
  if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

CString FormatNumber(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

CChroRangesPage::CChroRangesPage() : CTR_PropPage(IDD_CHRO_RANGES_PAGE) {}

CChroRangeSheet* CChroRangesPage::Sheet() const { return dynamic_cast<CChroRangeSheet*>(GetSheet()); }

bool CChroRangesPage::IsPlotTicked(int plot) const {
  if (plot < 0 || plot >= kPlots) return false;
  if (m_PlotList.GetSafeHwnd()) return m_PlotList.GetCheck(plot) != 0;
  const CChroRangeSheet* sheet = Sheet();
  return sheet && sheet->m_Plots[plot].m_bEnabled;
}

void CChroRangesPage::InitializeTimeEdit(UINT width, int decimals) {
  m_TimeEdit.Initialize(m_TimeRange, 0.0, 9999.0, width, static_cast<UINT>(decimals), 1, 1, 0, 1, 1, 1, 0, 0);
}

void CChroRangesPage::InitializeRangeEdits(int decimals) {
  const UINT d = static_cast<UINT>(decimals < 0 ? 0 : decimals);
  m_RangeEdit.Initialize(m_Range1, m_Range1.m_Limits.first, m_Range1.m_Limits.second, 19, d, kMostRanges, 1, 0, 0, 1,
                         1, 0, 0);
  m_Range2Edit.Initialize(m_Range2, m_Range2.m_Limits.first, m_Range2.m_Limits.second, 19, d, kMostRanges, 1, 0, 0,
                          1, 1, 0, 0);
}

BOOL CChroRangesPage::OnInitDialog() {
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
  CopyRngStruct(first.m_Range1, m_Range1);
  CopyRngStruct(first.m_Range2, m_Range2);
  InitializeRangeEdits(first.m_nMassPrecision);
  m_FragmentEdit.Initialize(m_dFragmentMass, 0.0, first.m_Range1.m_Limits.second, 9,
                            static_cast<UINT>(first.m_nMassPrecision));

  m_PlotList.SetExtendedStyle(m_PlotList.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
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

  if (sheet->m_pFiles) {
    CStringArray paths;
    sheet->m_pFiles->GetFileListArray(paths);
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) m_RawFileCombo.AddString(paths[i]);
  } else {
    EnableControls(*this, {IDC_RANGES_BROWSE, IDC_CHRO_RANGES_RAW_FILE}, FALSE);
  }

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

  m_AlgorithmCombo.ResetContent();
  for (int a = 0; a < 3; ++a) m_AlgorithmCombo.AddString(PeakDetectionString(a));
  if (current.m_Algorithm < 0)
    current.m_Algorithm =
        static_cast<ePeakDetectionAlgorithm>(GetQuarrionDefaultPeakDetectionTypeForDevice(current.m_DetectorType));
  m_nAlgorithm = current.m_Algorithm;
  m_AlgorithmCombo.SetCurSel(m_nAlgorithm);

  for (int i = 0; i < kPlots; ++i) UpdateListRow(i, 0);
  m_PlotList.SetItemState(m_nCurrentPlot, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);

  CTR_PropPage::OnInitDialog();

  if (CWnd* range = GetDlgItem(IDC_CHRO_RANGES_RANGE)) {
    range->GetWindowRect(&m_RangeRect);
    ScreenToClient(&m_RangeRect);
  }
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

void CChroRangesPage::ListDetectors(CRawfile* file, int plot) {
  m_DetectorCombo.ResetContent();
  if (file == nullptr) return;
  CChroTraceInfo& block = Sheet()->m_Plots[plot];
  std::array<VirtualDeviceType, 64> types{};
  const int count = file->EnumerateVirtualControllers(static_cast<int>(types.size()), types.data());
  std::array<int, 8> numbers{};
  for (int k = 0; k < count; ++k) {
    const VirtualDeviceType type = types[static_cast<size_t>(k)];
    if (type < MS_DEVICE || type >= STATUS_DEVICE) continue;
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
  if (block.m_DetectorType == NO_DEVICE) {
    block.m_DetectorType = DataType(m_DetectorCombo.GetItemData(0));
    block.m_nControllerNumber = DataNumber(m_DetectorCombo.GetItemData(0));
    m_DetectorType = block.m_DetectorType;
  }
  for (int i = 0; i < m_DetectorCombo.GetCount(); ++i) {
    const DWORD_PTR data = m_DetectorCombo.GetItemData(i);
    if (DataType(data) != block.m_DetectorType || DataNumber(data) != block.m_nControllerNumber) continue;
    block.m_nDetectorListIndex = i;
    break;
  }
  m_nDetectorListIndex = block.m_nDetectorListIndex;
  m_DetectorCombo.SetCurSel(m_nDetectorListIndex);
}

void CChroRangesPage::FillDetectorCombo(int plot, bool reset) {
  CChroRangeSheet* sheet = Sheet();
  CChroTraceInfo& block = sheet->m_Plots[plot];
  CRawfile* file = sheet->FindPlotFile(block.m_sRawFile);
  if (reset && file != nullptr) {
    const VirtualDeviceType before = block.m_DetectorType;
    block.m_DetectorType = NO_DEVICE;  // the file's first controller
    ListDetectors(file, plot);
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

void CChroRangesPage::CountChannels(CRawfile* file) {
  m_nChannelCount = 0;
  if (file == nullptr || ReadsSpectra(m_DetectorType) || m_DetectorType == NO_DEVICE) return;
  const runheader& header = file->GetRunHeader();
  if (header.firstScan == 0 && header.lastScan == 0) return;
  _vx_uv_scan_index index{};
  if (file->GetUVScanIndex(index, header.firstScan)) m_nChannelCount = index.numChannels;
}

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

  const int listed = m_RawFileCombo.FindStringExact(-1, block.m_sRawFile);
  if (listed >= 0) {
    m_RawFileCombo.SetCurSel(listed);
    sheet->LoadPlotFile(block.m_sRawFile, plot);
  } else {
    // A file the host has not opened shows as text, so that storing the
    // plot keeps it.
    if (!block.m_sRawFile.IsEmpty()) m_RawFileCombo.SetWindowText(block.m_sRawFile);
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
  m_nTypeListIndex = TranslateTraceEnumToCBIndex(m_TraceType, m_DetectorType);
  m_nType2ListIndex = -1;  // found in the second list when it is made

  FillTypeCombos(plot);
  FillDetectorCombo(plot, false);
  m_DetectorCombo.SetCurSel(m_nDetectorListIndex);

  CopyRngStruct(IsTotalType(m_TraceType) && HasOperator() ? block.m_Range2 : block.m_Range1, m_Range1);
  CopyRngStruct(block.m_Range2, m_Range2);
  InitializeRangeEdits(block.m_nMassPrecision);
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
  const CString text = filter.GetFilterString(precision, -1, 2);
  const int chosen = m_FilterCombo.FindStringExact(-1, text);
  if (chosen >= 0) m_FilterCombo.SetCurSel(chosen);
  else m_FilterCombo.SetWindowText(text);
}

void CChroRangesPage::StorePlot(int plot) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  CChroTraceInfo& block = sheet->m_Plots[plot];
  CopyRngStruct(m_TimeRange, sheet->m_TimeRange);
  block.m_dScale = m_dScale;
  block.m_TraceType = m_TraceType;
  block.m_TraceType2 = m_TraceType2;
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
  CopyRngStruct(IsTotalType(m_TraceType) && HasOperator() ? m_Range1 : m_Range2, block.m_Range2);
  if (block.m_bEnabled && IsRangeListType(block.m_TraceType)) {
    for (VX_RngStruct<double>* range : {&block.m_Range1, &block.m_Range2})
      if (range->m_Ranges.GetSize() == 0) ResetToLimits(*range);
  }
  block.m_Filter = m_Filter;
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
  if (saving && m_TypeCombo.GetCount() > 0) m_TraceType = TypeAt(m_TypeCombo, m_nTypeListIndex);

  m_TimeEdit.DataExchange(pDX, IDC_CHRO_RANGES_TIME, &m_TimeRange);
  if (!saving) ShowSecondRange(HasOperator());
  m_RangeEdit.DataExchange(pDX, IDC_CHRO_RANGES_RANGE, &m_Range1);
  m_Range2Edit.DataExchange(pDX, IDC_CHRO_RANGES_RANGE2, &m_Range2);
  m_FragmentEdit.DataExchange(pDX, IDC_CHRO_RANGES_FRAGMENT, &m_dFragmentMass);
  m_DelayEdit.DataExchange(pDX, IDC_CHRO_RANGES_DELAY, &m_dDelay);
  m_ScaleEdit.DataExchange(pDX, IDC_CHRO_RANGES_SCALE, &m_dScale);

  if (!m_bInitialized) DDX_Control(pDX, IDC_CHRO_RANGES_SCAN_FILTER, m_FilterCombo);
  else m_FilterCombo.DataExchange(pDX, IDC_CHRO_RANGES_SCAN_FILTER, &m_Filter);

  if (saving && m_bInitialized) StoreDetector();
  FillTypeCombos(m_nCurrentPlot);
  AdjustOperatorList(m_TraceType);

  if (saving && m_PlotList.GetNextItem(-1, LVNI_SELECTED) >= 0) {
    StorePlot(m_nCurrentPlot);
    UpdateListRow(m_nCurrentPlot, 0);
    UpdateControls();
  } else {
    m_bInitialized = true;
    UpdateControls();
  }
}

void CChroRangesPage::FillTypeCombos(int plot) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr || plot < 0 || plot >= kPlots) return;
  EnableControls(*this, {IDC_CHRO_RANGES_FILTER_LABEL}, m_DetectorType == MS_DEVICE);
  const Span span = TypeSpan(m_DetectorType);
  const std::vector<CString> labels = ChannelLabels(plot);
  if (m_DetectorType != NO_DEVICE) {
    m_TypeCombo.ResetContent();
    if (!labels.empty()) {
      for (size_t k = 0; k < labels.size(); ++k) AddType(m_TypeCombo, labels[k], span.first + static_cast<int>(k));
    } else {
      for (int type = span.first; type <= span.last; ++type) {
        if (m_nChannelCount != 0 && type - span.first >= m_nChannelCount) break;
        AddType(m_TypeCombo, TranslateTraceTypeToString(type), type);
      }
    }
    if (m_nTypeListIndex >= m_TypeCombo.GetCount()) m_nTypeListIndex = m_TypeCombo.GetCount() - 1;
    m_TypeCombo.SetCurSel(m_nTypeListIndex);
    if (m_nTypeListIndex >= 0) m_TraceType = TypeAt(m_TypeCombo, m_nTypeListIndex);
  }

  AdjustOperatorList(m_TraceType);
  if (m_nOperator < 0) m_nOperator = 0;
  m_OperationCombo.SetCurSel(m_nOperator);
  const bool single = m_nChannelCount == 1;
  EnableControls(*this, {IDC_CHRO_RANGES_TYPE2}, HasOperator() && !single);
  EnableControls(*this, {IDC_CHRO_RANGES_OPERATION}, !single);
  ShowSecondRange(!(IsTotalType(m_TraceType) || !HasOperator() || single));

  if (!HasOperator() || single) {
    m_TraceType2 = TRACE_NONE;
    m_nType2ListIndex = -1;
    m_Type2Combo.SetCurSel(-1);
    return;
  }
  m_Type2Combo.ResetContent();
  if (!labels.empty() && !ReadsSpectra(m_DetectorType)) {
    for (size_t k = 0; k < labels.size(); ++k)
      if (static_cast<int>(k) != m_nTypeListIndex) AddType(m_Type2Combo, labels[k], span.first + static_cast<int>(k));
    m_nType2ListIndex = 0;
  } else {
    int first = span.first, last = span.last, excluded = -1;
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
      if (m_nChannelCount != 0 && added >= m_nChannelCount - 1) break;
      AddType(m_Type2Combo, TranslateTraceTypeToString(type), type);
      ++added;
    }
    if (m_TraceType2 == m_TraceType)
      m_TraceType2 = static_cast<ChroTraceTypes>(m_TraceType == span.first ? span.first + 1 : span.first);
    const int found = FindType(m_Type2Combo, m_TraceType2);
    if (found >= 0) m_nType2ListIndex = found;
    else if (m_nType2ListIndex < 0) m_nType2ListIndex = m_nTypeListIndex;
  }
  if (m_nType2ListIndex >= m_Type2Combo.GetCount()) m_nType2ListIndex = m_Type2Combo.GetCount() - 1;
  if (m_nType2ListIndex < 0 && m_Type2Combo.GetCount() > 0) m_nType2ListIndex = 0;
  m_Type2Combo.SetCurSel(m_nType2ListIndex);
  m_TraceType2 = TypeAt(m_Type2Combo, m_nType2ListIndex);
}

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
  if (m_RangeRect.IsRectEmpty()) return;
  if (CWnd* range = GetDlgItem(IDC_CHRO_RANGES_RANGE)) range->MoveWindow(show ? &m_RangeRect : &m_WideRangeRect);
}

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
  const bool ranged = m_TraceType == TRACE_MASS_RANGE || m_TraceType == TRACE_BASE_PEAK ||
                      m_TraceType == TRACE_WAVELENGTH_RANGE || m_TraceType == TRACE_SPECTRUM_MAXIMUM ||
                      (IsTotalType(m_TraceType) && HasOperator());
  EnableControls(*this, {IDC_CHRO_RANGES_RANGE, IDC_CHRO_RANGES_RANGE_LABEL}, ranged);
  EnableControls(*this, {IDC_CHRO_RANGES_RANGE2}, IsRangeListType(m_TraceType2) && !IsTotalType(m_TraceType));
  SetDlgItemText(IDC_CHRO_RANGES_RANGE_LABEL, L"R&ange(s):");
}

void CChroRangesPage::StoreDetector() {
  const int selected = m_DetectorCombo.GetCurSel();
  if (selected < 0) return;
  CChroRangeSheet* sheet = Sheet();
  CChroTraceInfo& block = sheet->m_Plots[m_nCurrentPlot];
  m_nDetectorListIndex = selected;
  CString entry;
  m_DetectorCombo.GetLBText(selected, entry);
  CString name = entry;
  int number = 1;
  const int blank = entry.ReverseFind(L' ');
  if (blank >= 0 && std::swscanf(entry.Mid(blank).GetString(), L"%d", &number) == 1) {
    name = entry.Left(blank);
  } else {
    number = 1;
  }
  VirtualDeviceType type = m_DetectorType;
  for (int t = MS_DEVICE; t <= STATUS_DEVICE; ++t) {
    if (TranslateDeviceTypeToString(t) != name) continue;
    type = static_cast<VirtualDeviceType>(t);
    break;
  }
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
  const int position = ReadsSpectra(type) ? 1 : 0;
  m_nTypeListIndex = m_nType2ListIndex = position;
  m_TraceType = TranslateTraceCBIndexToEnum(position, type);
  m_TraceType2 = m_TraceType;
  block.m_nTypeListIndex = block.m_nType2ListIndex = position;
  block.m_TraceType = m_TraceType;
  block.m_TraceType2 = m_TraceType2;
  UpdateListRow(m_nCurrentPlot, 1);
}

CString CChroRangesPage::TypeCell(int plot, int firstLabel) const {
  const CChroTraceInfo& block = Sheet()->m_Plots[plot];
  if (block.m_DetectorType == NO_DEVICE) return m_PlotList.GetItemText(plot, kTypeColumn);
  const std::vector<CString> labels = ChannelLabels(plot);
  if (labels.empty()) return TranslateTraceTypeToString(block.m_TraceType);
  const int position = TranslateTraceEnumToCBIndex(block.m_TraceType, block.m_DetectorType);
  if (firstLabel || position < 0 || position >= static_cast<int>(labels.size())) return labels[0];
  return labels[static_cast<size_t>(position)];
}

CString CChroRangesPage::FilterCell(int plot) const {
  const CChroRangeSheet* sheet = Sheet();
  const CChroTraceInfo& block = sheet->m_Plots[plot];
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
    if (IsRangeListType(block.m_TraceType)) cells[kRangeColumn] = FormatRangesText(block.m_Range1, block.m_nMassPrecision);
    else if (block.m_TraceType != TRACE_NEUTRAL_FRAGMENT) cells[kRangeColumn] = L"-";
    cells[kFilterColumn] = FilterCell(plot);
    CString format;
    format.Format(L"%%.%dlf", sheet->m_nRetentionTimeDecimals);
    cells[kDelayColumn] = FormatNumber(format, block.m_dDelay);
    cells[kScaleColumn] = m_bFixedScale ? FormatNumber(L"%.1lf", block.m_dScale) : CString(L"-");
    cells[kFileColumn] = block.m_sRawFile;
  } else {
    for (CString& cell : cells) cell = L"-";
  }
  for (int c = 0; c < 6; ++c) m_PlotList.SetItemText(plot, c, cells[c]);
}

void CChroRangesPage::SetMassPrecision(int decimals) {
  CChroRangeSheet* sheet = Sheet();
  if (sheet == nullptr) return;
  if (decimals == -1) decimals = sheet->m_Plots[m_nCurrentPlot].m_nMassPrecision;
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

void CChroRangesPage::OnClickPlotList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  LVHITTESTINFO hit{};
  hit.pt = click->ptAction;
  const int row = m_PlotList.HitTest(&hit);
  if (row < 0) return;
  const auto select = [this](int r) {
    m_PlotList.SetItemState(r, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  };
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
    int ticked = 0;
    for (int i = 0; i < kPlots; ++i) ticked += m_PlotList.GetCheck(i) ? 1 : 0;
    if (ticked < 2) {
      *pResult = 1;  // the last ticked plot stays
      return;
    }
    clicked.m_bEnabled = 0;
    clicked.m_sRawFile.Empty();
  }
  const CString type = m_PlotList.GetItemText(m_nCurrentPlot, kTypeColumn);
  if (type.Left(1) == L"-" && sheet->m_Plots[m_nCurrentPlot].m_bEnabled) {
    StorePlot(m_nCurrentPlot);
    UpdateListRow(m_nCurrentPlot, 0);
  } else {
    UpdateData(FALSE);
  }
  UpdateListRow(row, 0);
}

void CChroRangesPage::OnSelectType() {
  CChroRangeSheet* sheet = Sheet();
  CChroTraceInfo& block = sheet->m_Plots[m_nCurrentPlot];
  m_nTypeListIndex = m_TypeCombo.GetCurSel();
  m_TraceType = TypeAt(m_TypeCombo, m_nTypeListIndex);
  block.m_TraceType = m_TraceType;
  block.m_nTypeListIndex = m_nTypeListIndex;
  switch (m_TraceType) {
    case TRACE_MASS_RANGE:
    case TRACE_NEUTRAL_FRAGMENT:
    case TRACE_WAVELENGTH_RANGE:
    case TRACE_SPECTRUM_MAXIMUM:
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
  CChroTraceInfo& block = Sheet()->m_Plots[m_nCurrentPlot];
  m_nOperator = m_OperationCombo.GetCurSel();
  block.m_nOperator = m_nOperator < 0 ? 0 : m_nOperator;
  m_nType2ListIndex = 0;
  m_TraceType2 = TRACE_NONE;
  FillTypeCombos(m_nCurrentPlot);
  block.m_TraceType2 = m_TraceType2;
  block.m_nType2ListIndex = m_nType2ListIndex;
  UpdateControls();
  if (HasOperator()) {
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

void CChroRangesPage::OnSelectType2() {
  m_nType2ListIndex = m_Type2Combo.GetCurSel();
  m_TraceType2 = TypeAt(m_Type2Combo, m_nType2ListIndex);
  CChroTraceInfo& block = Sheet()->m_Plots[m_nCurrentPlot];
  block.m_TraceType2 = m_TraceType2;
  block.m_nType2ListIndex = m_nType2ListIndex;
}

void CChroRangesPage::OnSelectDetector() {
  StoreDetector();
  CChroTraceInfo& block = Sheet()->m_Plots[m_nCurrentPlot];
  block.m_Algorithm =
      static_cast<ePeakDetectionAlgorithm>(GetQuarrionDefaultPeakDetectionTypeForDevice(block.m_DetectorType));
  m_nAlgorithm = block.m_Algorithm;
  m_AlgorithmCombo.SetCurSel(m_nAlgorithm);
  UpdateData(FALSE);
  StorePlot(m_nCurrentPlot);
}

void CChroRangesPage::OnSelectAlgorithm() {
  UpdateData(TRUE);
  Sheet()->m_Plots[m_nCurrentPlot].m_Algorithm = static_cast<ePeakDetectionAlgorithm>(m_nAlgorithm);
}

void CChroRangesPage::OnSelectRawFile() {
  if (!UpdateData(TRUE)) return;
  CChroTraceInfo& block = Sheet()->m_Plots[m_nCurrentPlot];
  const VirtualDeviceType before = block.m_DetectorType;
  FillDetectorCombo(m_nCurrentPlot, true);
  if (block.m_DetectorType != before) {
    const int position = ReadsSpectra(block.m_DetectorType) ? 1 : 0;
    block.m_nTypeListIndex = block.m_nType2ListIndex = position;
    block.m_TraceType = block.m_TraceType2 = TranslateTraceCBIndexToEnum(position, block.m_DetectorType);
  }
  UpdateListRow(m_nCurrentPlot, 0);
  UpdateData(FALSE);
  StorePlot(m_nCurrentPlot);
}

void CChroRangesPage::OnBrowseRawFile() {
  TRBasicFileDlg dlg(TRUE, nullptr, L"*.raw", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, L"Raw Files (*.raw)|*.raw|",
                     nullptr);
  if (dlg.DoModal() != IDOK) return;
  const int target = m_PlotList.GetNextItem(-1, LVNI_SELECTED);
  if (target < 0) return;
  const CString path = dlg.GetPathName();
  CChroRangeSheet* sheet = Sheet();
  if (!sheet->LoadPlotFile(path, target)) return;
  int listed = m_RawFileCombo.FindStringExact(-1, path);
  if (listed < 0) listed = m_RawFileCombo.AddString(path);
  m_RawFileCombo.SetCurSel(listed);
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
  if (!filter.ParseFilterStructString(text, -1)) return false;
  out = filter;
  return true;
}

}  // namespace

void CChroRangesPage::OnSelectScanFilter() {
  const int selected = m_FilterCombo.GetCurSel();
  if (selected < 0) return;
  CString text;
  m_FilterCombo.GetLBText(selected, text);
  m_PlotList.SetItemText(m_nCurrentPlot, kFilterColumn, text);
  CChroRangeSheet* sheet = Sheet();
  CRawfile* file = sheet->m_pDisplay ? sheet->m_pDisplay->GetDataFile() : nullptr;
  if (ParseFilter(text, CChroRangeSheet::FilterMassPrecision(file, -1), m_Filter))
    sheet->m_Plots[m_nCurrentPlot].m_Filter = m_Filter;
}

void CChroRangesPage::OnEditScanFilter() {
  CString text;
  m_FilterCombo.GetWindowText(text);
  m_PlotList.SetItemText(m_nCurrentPlot, kFilterColumn, text);
  if (ParseFilter(text, -1, m_Filter)) Sheet()->m_Plots[m_nCurrentPlot].m_Filter = m_Filter;
}

void CChroRangesPage::OnFixedScale() {
  UpdateData(TRUE);
  const CChroRangeSheet* sheet = Sheet();
  for (int i = 0; i < kPlots; ++i) {
    const CChroTraceInfo& block = sheet->m_Plots[i];
    if (!block.m_bEnabled || block.m_sRawFile.IsEmpty()) continue;
    m_PlotList.SetItemText(i, kScaleColumn, m_bFixedScale ? FormatNumber(L"%.1lf", block.m_dScale) : CString(L"-"));
  }
}

void CChroRangesPage::OnKillFocusEdit() {
  if (ValidateEdits()) UpdateData(TRUE);
}

void CChroRangesPage::OnOK() {
  if (!ValidateEdits() || !UpdateData(TRUE)) return;
  if (CChroRangeSheet* sheet = Sheet()) sheet->ApplyToDisplay();
  CTR_PropPage::OnOK();
}
