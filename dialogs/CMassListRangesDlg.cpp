/*
 * Lets the user choose a detector and the ranges, filter and processing options for its scans.
 * Choosing another detector switches the raw file to that stream, reloads limits and filters from
 * it and then adjusts the controls. Enabling works in two passes: UpdateControls goes by detector
 * and lock, then its closing exchange lets EnableFollowers narrow the result by the individual
 * switches. OK turns the time range into scan numbers and collects the kinds of scan that pass the
 * filter, asking for one if there are several.
 */
#include "dialogs/CMassListRangesDlg.h"

#include <cwchar>

#include "dialogs/CAverageFilterDlg.h"
#include "dialogs/EnableControls.h"
#include "dialogs/SmoothingTypeChoices.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/CVirtualMS.h"
#include "platform/rawfile/RunHeader.h"
#include "platform/rawfile/TraceTypes.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(CMassListRangesDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CMassListRangesDlg, CTR_Dialog)
  ON_BN_CLICKED(IDC_ML_RANGES_BKG1_ON, &CMassListRangesDlg::OnTakeValues)
  ON_BN_CLICKED(IDC_ML_RANGES_BKG2_ON, &CMassListRangesDlg::OnTakeValues)
  ON_BN_CLICKED(IDC_ML_RANGES_SMOOTH_ON, &CMassListRangesDlg::OnTakeValues)
  ON_BN_CLICKED(IDC_ML_RANGES_REFINE_ON, &CMassListRangesDlg::OnTakeValues)
  ON_BN_CLICKED(IDC_ML_RANGES_USER_TOLERANCE, &CMassListRangesDlg::OnTakeValues)
  ON_BN_CLICKED(IDC_ML_RANGES_INCLUDE_REFERENCE, &CMassListRangesDlg::OnTakeValues)
  ON_BN_CLICKED(IDC_ML_RANGES_MMU, &CMassListRangesDlg::OnMmu)
  ON_BN_CLICKED(IDC_ML_RANGES_PPM, &CMassListRangesDlg::OnPpm)
  ON_EN_KILLFOCUS(IDC_ML_RANGES_TOLERANCE, &CMassListRangesDlg::OnKillFocusRange)
  ON_EN_KILLFOCUS(IDC_ML_RANGES_MASS, &CMassListRangesDlg::OnKillFocusRange)
  ON_EN_KILLFOCUS(IDC_ML_RANGES_DECIMALS, &CMassListRangesDlg::OnKillFocusPrecision)
  ON_CBN_SELCHANGE(IDC_ML_RANGES_DETECTOR, &CMassListRangesDlg::OnSelchangeDetector)
END_MESSAGE_MAP()

namespace {

constexpr int kMostControllers = 64;
constexpr int kDeviceTypes = 5;  // the detector types 0 to 4 a name may stand for
constexpr UINT kMostFilters = 50;

// The two detector types that have a mass or wavelength range here. For other types ReloadRanges
// sets the x range to 0 to 0, and UpdateControls disables the range and processing controls.
bool Scanning(VirtualDeviceType type) { return type == MS_DEVICE || type == PDA_DEVICE; }

void Show(CWnd& dialog, int id, bool show) {
  if (CWnd* control = dialog.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

// Each scan is tested against the filter and then against the kinds already found, and a scan
// matching none of those adds a filter made from its own index. Passing scans of kinds A, B, A, B
// thus give A and B. The work grows with the number of scans times the number of kinds.
void CollectAverageFilters(int firstScan, int lastScan, const CFilter* filter, CRawfile* file,
                           QmatArray<CFilter>* out) {
  // Cleared before the first return, so a null file or a range outside the run leaves an empty
  // list and not the caller's old entries.
  out->SetSize(0);
  if (file == nullptr) return;
  const runheader& header = file->GetRunHeader();
  // The range is refused as a whole, not clipped: in a run of scans 1 to 100, asking for 90 to 120
  // gives no filters.
  if (firstScan < header.firstScan || lastScan > header.lastScan) return;
  const CVirtualData* stream = file->GetVirtualDataObject(NO_DEVICE);
  const CVirtualMS* controller = file->GetVirtualMS();
  if (filter == nullptr || stream == nullptr || stream->DeviceType() != MS_DEVICE || controller == nullptr) {
    file->GetFilters(*out, firstScan, lastScan);
    return;
  }
  const CRawScan scratch;
  for (int scan = firstScan; scan <= lastScan; ++scan) {
    _vx_scan_index index{};
    // A scan whose index cannot be read is passed over, and the rest are still examined.
    if (!file->GetScanIndex(index, scan)) continue;
    const CScanEvent* event = controller->GetScanEvent(index);
    if (event == nullptr || !scratch.TestScan(*filter, index, controller, *event)) continue;
    bool known = false;
    for (int i = 0; i < out->GetSize() && !known; ++i)
      known = scratch.TestScan(out->ElementAt(i), index, controller, *event) != 0;
    if (!known) out->Add(CFilter(index, controller));
  }
}

CMassListRangesDlg::CMassListRangesDlg(CWnd* parent) : CTR_Dialog(IDD_MASSLIST_RANGES, parent) {
  EnableAutomation();
}

// Runs again after a change of limits or precision, because the edit control is given both only
// here.
void CMassListRangesDlg::InitializeMassEdit() {
  m_MassEdit.Initialize(m_MassRange, m_MassRange.m_Limits.first, m_MassRange.m_Limits.second, 19,
                        static_cast<UINT>(m_nMassPrecision), 1, 1, 0, 1, 1, 1, 0, 0);
}

void CMassListRangesDlg::InitializeTimeEdit() {
  m_TimeEdit.Initialize(m_TimeRange, m_TimeRange.m_Limits.first, m_TimeRange.m_Limits.second, 13, 2, 1, 1, 0, 1, 1,
                        1, 0, 0);
}

BOOL CMassListRangesDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  InitializeMassEdit();
  InitializeTimeEdit();
  m_Bkg1Edit.Initialize(m_Bkg1Range, m_Bkg1Range.m_Limits.first, m_Bkg1Range.m_Limits.second, 13, 2, 1, 1, 0, 0, 1,
                        1, 0, 0);
  m_Bkg2Edit.Initialize(m_Bkg2Range, m_Bkg2Range.m_Limits.first, m_Bkg2Range.m_Limits.second, 13, 2, 1, 1, 0, 0, 1,
                        1, 0, 0);
  m_PointsEdit.Initialize(m_nSmoothingPoints, 3, 15, 2);
  m_NoiseEdit.Initialize(m_nRefineNoise, 0, 9999, 4);
  m_WindowEdit.Initialize(m_dRefineWindow, 0.0, 9999.0, 7, 2);
  m_ToleranceEdit.Initialize(m_dTolerance, 0.1, 50000.0, 8, 1);
  m_PrecisionEdit.Initialize(m_nMassPrecision, 0, 5, 1);
  // Without a raw file there is no run header to ask, so the filter texts get 2 decimals.
  const UINT precision =
      m_pRawfile != nullptr ? static_cast<UINT>(m_pRawfile->GetRunHeader().filterMassPrecision) : 2;
  m_FilterCombo.Initialize(m_FilterList, kMostFilters, precision, 0, 0);
  m_FilterCombo.SetWindowText(m_sFilterText);
  FillSmoothingTypes(m_SmoothingCombo, m_nSmoothingType);
  if (m_pRawfile != nullptr) FillDetectors();
  // Follows FillDetectors, which may have moved m_nDetectorIndex to the entry of the current
  // detector.
  m_DetectorCombo.SetCurSel(m_nDetectorIndex);
  UpdateControls();
  return TRUE;
}

// Entries are added in the order the file enumerates its controllers, so the loop index serves as
// the box index. For controllers MS, UV, UV the names are "MS", "UV" and "UV 2"; with type UV and
// controller number 2 the selection becomes 2.
void CMassListRangesDlg::FillDetectors() {
  m_DetectorCombo.ResetContent();
  VirtualDeviceType types[kMostControllers];
  const int count = m_pRawfile->EnumerateVirtualControllers(kMostControllers, types);
  int seen[kDeviceTypes + 2] = {};
  for (int i = 0; i < count; ++i) {
    // Counts the controllers of each type from 1. A type outside 0 to 5 has no counter, so it
    // takes ordinal 1 and its name stays unnumbered.
    const int ordinal = types[i] >= 0 && types[i] <= kDeviceTypes ? ++seen[types[i]] : 1;
    CString name = TranslateDeviceTypeToString(types[i]);
    if (ordinal > 1) {
      CString numbered;
      numbered.Format(L"%s %d", name.GetString(), ordinal);
      name = numbered;
    }
    m_DetectorCombo.AddString(name);
    // The last entry of a scanning detector's type; for another type the
    // entry of its controller number.
    if (types[i] == m_DetectorType && (Scanning(m_DetectorType) || ordinal == m_nControllerNumber))
      m_nDetectorIndex = i;
  }
  // Makes this controller the file's current stream, the one CollectAverageFilters later checks
  // for a mass spectrometer.
  if (!Scanning(m_DetectorType) && m_DetectorType != NO_DEVICE)
    m_pRawfile->SetVirtualDataObject(m_DetectorType, m_nControllerNumber);
}

void CMassListRangesDlg::UpdateControls() {
  const bool locked = m_bLocked != 0;
  const VirtualDeviceType type = m_DetectorType;
  const BOOL ok = Scanning(type) && !locked;
  EnableControls(*this, {IDC_ML_RANGES_DETECTOR, IDC_ML_RANGES_INCLUDE_REFERENCE, IDC_ML_RANGES_USER_TOLERANCE},
                 !locked);
  Show(*this, IDC_ML_RANGES_MASS_LABEL, type == MS_DEVICE || locked);
  Show(*this, IDC_ML_RANGES_WAVELENGTH_LABEL, type != MS_DEVICE && !locked);
  EnableControls(*this, {IDC_ML_RANGES_WAVELENGTH_LABEL}, ok);
  EnableControls(*this, {IDC_ML_RANGES_FILTER_LABEL, IDC_ML_RANGES_FILTER}, type == MS_DEVICE && !locked);
  // Unlike the controls governed by ok, the mass field stays enabled in a locked dialog, whatever
  // the detector.
  EnableControls(*this, {IDC_ML_RANGES_MASS}, Scanning(type) || locked);
  EnableControls(*this,
                 {IDC_ML_RANGES_TIME_LABEL, IDC_ML_RANGES_TIME, IDC_ML_RANGES_SMOOTH_ON, IDC_ML_RANGES_REFINE_ON,
                  IDC_ML_RANGES_BKG1_ON, IDC_ML_RANGES_BKG1, IDC_ML_RANGES_BKG2_ON, IDC_ML_RANGES_BKG2,
                  IDC_ML_RANGES_SMOOTH_TYPE, IDC_ML_RANGES_POINTS, IDC_ML_RANGES_WINDOW, IDC_ML_RANGES_NOISE,
                  IDC_ML_RANGES_TOLERANCE, IDC_ML_RANGES_MMU, IDC_ML_RANGES_PPM},
                 ok);
  // Has to come last: the exchange ends in EnableFollowers, which disables again those controls
  // enabled above whose switch is off.
  UpdateData(TRUE);
}

void CMassListRangesDlg::EnableFollowers() {
  // Leaves at once when UpdateControls has disabled the whole group; otherwise a ticked switch
  // would enable its fields again.
  if (!Scanning(m_DetectorType) || m_bLocked) return;
  EnableControls(*this, {IDC_ML_RANGES_BKG1}, m_bBkg1On != 0);
  EnableControls(*this, {IDC_ML_RANGES_BKG2}, m_bBkg2On != 0);
  EnableControls(*this,
                 {IDC_ML_RANGES_SMOOTH_TYPE, IDC_ML_RANGES_POINTS, IDC_ML_RANGES_POINTS_LABEL,
                  IDC_ML_RANGES_SMOOTH_TYPE_LABEL},
                 m_bSmoothing != 0);
  EnableControls(*this,
                 {IDC_ML_RANGES_WINDOW, IDC_ML_RANGES_NOISE, IDC_ML_RANGES_WINDOW_LABEL, IDC_ML_RANGES_NOISE_LABEL},
                 m_bRefine != 0);
  EnableControls(*this, {IDC_ML_RANGES_TOLERANCE, IDC_ML_RANGES_MMU, IDC_ML_RANGES_PPM}, m_bUseUserTolerance != 0);
}

void CMassListRangesDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ML_RANGES_DETECTOR, m_DetectorCombo);
  DDX_Control(pDX, IDC_ML_RANGES_SMOOTH_TYPE, m_SmoothingCombo);
  m_MassEdit.DataExchange(pDX, IDC_ML_RANGES_MASS, &m_MassRange);
  m_TimeEdit.DataExchange(pDX, IDC_ML_RANGES_TIME, &m_TimeRange);
  DDX_Check(pDX, IDC_ML_RANGES_BKG1_ON, m_bBkg1On);
  DDX_Check(pDX, IDC_ML_RANGES_BKG2_ON, m_bBkg2On);
  m_Bkg1Edit.DataExchange(pDX, IDC_ML_RANGES_BKG1, &m_Bkg1Range);
  m_Bkg2Edit.DataExchange(pDX, IDC_ML_RANGES_BKG2, &m_Bkg2Range);
  m_FilterCombo.DataExchange(pDX, IDC_ML_RANGES_FILTER, &m_Filter);
  DDX_CBIndex(pDX, IDC_ML_RANGES_DETECTOR, m_nDetectorIndex);
  DDX_Check(pDX, IDC_ML_RANGES_SMOOTH_ON, m_bSmoothing);
  DDX_CBIndex(pDX, IDC_ML_RANGES_SMOOTH_TYPE, m_nSmoothingType);
  m_PointsEdit.DataExchange(pDX, IDC_ML_RANGES_POINTS, &m_nSmoothingPoints);
  DDX_Check(pDX, IDC_ML_RANGES_REFINE_ON, m_bRefine);
  m_WindowEdit.DataExchange(pDX, IDC_ML_RANGES_WINDOW, &m_dRefineWindow);
  m_NoiseEdit.DataExchange(pDX, IDC_ML_RANGES_NOISE, &m_nRefineNoise);
  DDX_Check(pDX, IDC_ML_RANGES_USER_TOLERANCE, m_bUseUserTolerance);
  DDX_Radio(pDX, IDC_ML_RANGES_MMU, m_nToleranceUnit);
  m_ToleranceEdit.DataExchange(pDX, IDC_ML_RANGES_TOLERANCE, &m_dTolerance);
  DDX_Check(pDX, IDC_ML_RANGES_INCLUDE_REFERENCE, m_bIncludeReference);
  m_PrecisionEdit.DataExchange(pDX, IDC_ML_RANGES_DECIMALS, &m_nMassPrecision);
  // Reads the switch members, so it must follow their exchange. Since it runs with every exchange,
  // a click handled by OnTakeValues updates the dependent fields at once.
  EnableFollowers();
}

void CMassListRangesDlg::OnTakeValues() { UpdateData(TRUE); }

// Stores the unit directly, without an exchange, so no other field is read on this click. The
// value must match the button's position in the DDX_Radio group: 0 here, 1 for ppm.
void CMassListRangesDlg::OnMmu() { m_nToleranceUnit = 0; }

void CMassListRangesDlg::OnPpm() { m_nToleranceUnit = 1; }

void CMassListRangesDlg::OnKillFocusRange() {
  if (m_MassEdit.Validate(0)) UpdateData(TRUE);
}

void CMassListRangesDlg::OnKillFocusPrecision() {
  // The exchange must succeed before the mass edit is set up again, since InitializeMassEdit takes
  // the decimals from m_nMassPrecision.
  if (!m_MassEdit.Validate(0) || !UpdateData(TRUE)) return;
  InitializeMassEdit();
}

// Reverses the naming done by FillDetectors by splitting at the first blank: "UV 2" gives type UV
// and controller 2, while "UV" gives controller 1. This depends on the type names themselves
// containing no blank.
void CMassListRangesDlg::OnSelchangeDetector() {
  const int selected = m_DetectorCombo.GetCurSel();
  m_nDetectorIndex = selected;
  if (selected < 0) return;
  CString text;
  m_DetectorCombo.GetLBText(selected, text);
  const int blank = text.Find(L' ');
  const CString name = blank >= 0 ? text.Left(blank) : text;
  const int ordinal = blank >= 0 ? static_cast<int>(std::wcstol(text.Mid(blank + 1).GetString(), nullptr, 10)) : 1;
  for (int type = 0; type < kDeviceTypes; ++type) {
    if (TranslateDeviceTypeToString(type) != name) continue;
    m_DetectorType = static_cast<VirtualDeviceType>(type);
    break;
  }
  // wcstol returns 0 for text that does not start with a number; that and negative values become
  // controller 1.
  m_nControllerNumber = ordinal > 0 ? ordinal : 1;
  // Comes before UpdateControls, which ends by reading the edits back into the members; they must
  // be set up for the new detector by then.
  ReloadRanges();
  UpdateControls();
}

void CMassListRangesDlg::ReloadRanges() {
  if (m_pRawfile == nullptr) return;
  m_pRawfile->SetVirtualDataObject(m_DetectorType, 1);
  // Fetched after the stream is switched, so that masses, times and scan numbers are those of the
  // new detector.
  const runheader& header = m_pRawfile->GetRunHeader();
  const bool scanning = Scanning(m_DetectorType);
  const double low = scanning ? header.lowMass : 0.0;
  const double high = scanning ? header.highMass : 0.0;
  m_MassRange.m_Limits = VX_Pair<double>(low, high);
  m_MassRange.m_Ranges.RemoveAll();
  m_MassRange.m_Ranges.Add(VX_Pair<double>(low, high));
  InitializeMassEdit();
  m_TimeRange.m_Limits = VX_Pair<double>(header.startTime, header.endTime);
  m_TimeRange.m_Ranges.RemoveAll();
  // The limits span the whole run but the initial range is only its start: for a run from 0 to 30
  // the limits are 0 to 30 and the range is 0 to 0.
  m_TimeRange.m_Ranges.Add(VX_Pair<double>(header.startTime, header.startTime));
  InitializeTimeEdit();
  m_FilterList.RemoveAll();
  for (const CFilter& filter : m_pRawfile->GetFilterList(header.firstScan, header.lastScan))
    m_FilterList.Add(filter.GetFilterString(-1, -1, 2));
  m_FilterCombo.ReInitialize(m_FilterList, kMostFilters, 2);
}

void CMassListRangesDlg::OnOK() {
  // If a field fails its exchange, the dialog stays open with nothing further done.
  if (!UpdateData(TRUE)) return;
  CFilter filter;
  m_Filter.ToCFilter(&filter);
  int first = m_nFirstScan, last = m_nLastScan;
  if (m_pRawfile == nullptr) {
    EndDialog(IDOK);
    return;
  }
  // The time range takes precedence; the display's own scan numbers serve only when the range list
  // is empty.
  if (m_TimeRange.m_Ranges.GetSize() > 0) {
    first = m_pRawfile->FindScanPosition(m_TimeRange.m_Ranges[0].first);
    last = m_pRawfile->FindScanPosition(m_TimeRange.m_Ranges[0].second);
  }
  QmatArray<CFilter> filters;
  CollectAverageFilters(first, last, &filter, m_pRawfile, &filters);
  // With no filter or just one there is nothing to choose, and m_Filter stays as the user entered
  // it.
  if (filters.GetSize() > 1) {
    CAverageFilterDlg choice(nullptr);
    for (int i = 0; i < filters.GetSize(); ++i)
      choice.m_FilterTexts.Add(filters.ElementAt(i).GetFilterString(-1, -1, 2));
    // Preselects the first kind; index 0 exists because the list holds at least two entries here.
    choice.m_Filter.ParseFilterStructString(choice.m_FilterTexts[0], -1);
    if (choice.DoModal() != IDOK) return;  // the user may change the range or the filter
    m_Filter = choice.m_Filter;
    UpdateData(FALSE);
  }
  EndDialog(IDOK);
}
