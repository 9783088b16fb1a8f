/*
 * Lets the user choose a detector and the mass or wavelength range, time range and filter that go
 * with it. The caller's members supply both the values and the limits of the range boxes, which
 * OnInitDialog sets up. Choosing another detector replaces the mass range from the raw file, sets
 * up its box again and adapts the labels and the filter. Without a raw file only the detector type
 * and the controls change.
 */
#include "dialogs/CMapRangesDlg.h"

#include "dialogs/EnableControls.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/RunHeader.h"
#include "platform/rawfile/TraceTypes.h"
#include "platform/registry/QuarrionDefaults.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(CMapRangesDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CMapRangesDlg, CTR_Dialog)
  ON_CBN_SELCHANGE(IDC_MAP_DETECTOR, &CMapRangesDlg::OnSelchangeDetector)
END_MESSAGE_MAP()

namespace {
// Filter masses are written with 3 decimals when there is no file to ask.
constexpr UINT kDefaultFilterPrecision = 3;
constexpr int kDeviceTypes = 5;  // the detector types 0 to 4 a name may stand for
}  // namespace

CMapRangesDlg::CMapRangesDlg(CWnd* parent) : CTR_Dialog(IDD_MAP_RANGES, parent) {
  EnableAutomation();
  int decimals = 2;
  // When no precision can be obtained, the member keeps its default of 2 decimals.
  if (GetQuarrionRetentionTimePrecision(decimals)) m_nRetentionTimeDecimals = decimals;
}

BOOL CMapRangesDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  InitializeMassEdit();
  m_TimeEdit.Initialize(m_TimeRange, m_TimeRange.m_Limits.first, m_TimeRange.m_Limits.second, 19,
                        static_cast<UINT>(m_nRetentionTimeDecimals), 1, 1, 0, 1, 1, 1, 0, 0);
  const UINT precision = m_pRawfile != nullptr ? static_cast<UINT>(m_pRawfile->GetRunHeader().filterMassPrecision)
                                               : kDefaultFilterPrecision;
  m_FilterCombo.Initialize(m_FilterList, 50, precision, 2, 0);
  m_FilterCombo.SetWindowText(m_sFilterText);
  const CString current = TranslateDeviceTypeToString(m_DetectorType);
  // The index into m_DetectorNames also serves as the index in the box, so the box must keep the
  // order in which the names are added. If no name matches, the first entry is selected.
  m_nDetectorIndex = 0;
  for (int i = 0; i < m_DetectorNames.GetSize(); ++i) {
    m_DetectorCombo.AddString(m_DetectorNames[i]);
    if (m_DetectorNames[i] == current && m_nDetectorIndex == 0) m_nDetectorIndex = i;
  }
  m_DetectorCombo.SetCurSel(m_nDetectorIndex);
  ShowForDetector();
  return TRUE;
}

void CMapRangesDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  // The box must be attached here before OnInitDialog adds the names to it.
  DDX_Control(pDX, IDC_MAP_DETECTOR, m_DetectorCombo);
  m_MassEdit.DataExchange(pDX, IDC_MAP_MASS, &m_MassRange);
  m_TimeEdit.DataExchange(pDX, IDC_MAP_TIME, &m_TimeRange);
  m_FilterCombo.DataExchange(pDX, IDC_MAP_FILTER, &m_Filter);
}

void CMapRangesDlg::InitializeMassEdit() {
  m_MassEdit.Initialize(m_MassRange, m_MassRange.m_Limits.first, m_MassRange.m_Limits.second, 19, 2, 1, 1, 0, 1, 1,
                        1, 0, 0);
}

void CMapRangesDlg::ShowForDetector() {
  const BOOL ms = m_DetectorType == MS_DEVICE;
  if (CWnd* label = GetDlgItem(IDC_MAP_MASS_LABEL)) label->ShowWindow(ms ? SW_SHOW : SW_HIDE);
  if (CWnd* label = GetDlgItem(IDC_MAP_WAVELENGTH_LABEL)) label->ShowWindow(ms ? SW_HIDE : SW_SHOW);
  EnableControls(*this, {IDC_MAP_FILTER_LABEL, IDC_MAP_FILTER}, ms);
}

void CMapRangesDlg::OnSelchangeDetector() {
  const int selected = m_DetectorCombo.GetCurSel();
  // GetCurSel returns a negative value when nothing is selected.
  if (selected < 0) return;
  m_nDetectorIndex = selected;
  CString text;
  m_DetectorCombo.GetLBText(selected, text);
  // The device type is the text before the first blank. For an entry such as "PDA 2", Find gives 3
  // and Left(3) gives "PDA"; an entry without a blank is compared whole.
  const int blank = text.Find(L' ');
  const CString name = blank >= 0 ? text.Left(blank) : text;
  // If no type has this name, m_DetectorType keeps its earlier value.
  for (int type = 0; type < kDeviceTypes; ++type) {
    if (TranslateDeviceTypeToString(type) != name) continue;
    m_DetectorType = static_cast<VirtualDeviceType>(type);
    break;
  }
  if (m_pRawfile != nullptr) {
    // The stream is made current before the run header is read, since the limits below are to be
    // those of the new stream.
    m_pRawfile->SetVirtualDataObject(m_DetectorType, 1);
    double low = 0.0, high = 0.0;
    // Types other than these two do not use the header's masses and get the range 0 to 0.
    if (m_DetectorType == MS_DEVICE || m_DetectorType == PDA_DEVICE) {
      const runheader& header = m_pRawfile->GetRunHeader();
      low = header.lowMass;
      high = header.highMass;
    }
    m_MassRange.m_Limits = VX_Pair<double>(low, high);
    // The old pair is removed first, so the list again holds exactly one pair, covering the full
    // limits with both from-file marks 0.
    m_MassRange.m_Ranges.RemoveAll();
    m_MassRange.m_Ranges.Add(VX_Pair<double>(low, high, 0, 0));
    // Shown at once, so that OK takes the new stream's range and not the
    // text left from the old one.
    InitializeMassEdit();
  }
  ShowForDetector();
}
