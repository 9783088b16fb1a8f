/*
 * Edits the display's ranges in a modal dialog and works out which scan filters an average over
 * the chosen scans would mix. The public members are the shared state: DoDataExchange moves them
 * to or from the controls and then recomputes which controls are enabled, so the click handler
 * needs nothing but a saving exchange. The edits take their bounds from the limits inside the
 * range members, which must therefore be set before the dialog opens. OnOK saves, turns the time
 * range into scan numbers, has CollectAverageScanEvents walk them, and asks the user only when two
 * or more filters come back.
 */
#include "dialogs/CSpecRangesDlg.h"

#include <utility>

#include "data/QmatArray.h"
#include "dialogs/CAverageFilterDlg.h"
#include "dialogs/EnableControls.h"
#include "dialogs/SmoothingTypeChoices.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/CVirtualData.h"
#include "platform/rawfile/CVirtualMS.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(CSpecRangesDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CSpecRangesDlg, CTR_Dialog)
  ON_BN_CLICKED(IDC_SPEC_FIX_SCALE, &CSpecRangesDlg::OnToggle)
  ON_BN_CLICKED(IDC_SPEC_BACKGROUND_1, &CSpecRangesDlg::OnToggle)
  ON_BN_CLICKED(IDC_SPEC_BACKGROUND_2, &CSpecRangesDlg::OnToggle)
  ON_BN_CLICKED(IDC_SPEC_SMOOTHING, &CSpecRangesDlg::OnToggle)
END_MESSAGE_MAP()

void CollectAverageScanEvents(int firstScan, int lastScan, CFilter* filter, CRawfile* file, QmatArray<CFilter>* out) {
  // Clearing first means that a null file or a refused range leaves an empty list, not the
  // caller's old entries.
  out->SetSize(0);
  if (file == nullptr) return;
  const runheader& header = file->GetRunHeader();
  // A range reaching past the run is refused whole, not clipped: with scans 1 to 100 in the run,
  // asking for 90 to 101 yields nothing.
  if (firstScan < header.firstScan || lastScan > header.lastScan) return;
  const CVirtualData* stream = file->GetVirtualDataObject(NO_DEVICE);
  if (filter == nullptr || stream == nullptr || stream->DeviceType() != MS_DEVICE) {
    file->GetFilters(*out, firstScan, lastScan);
    return;
  }
  const CVirtualMS* controller = file->GetVirtualMS();
  const CRawScan tester;
  for (int scan = firstScan; scan <= lastScan; ++scan) {
    _vx_scan_index index{};
    if (!file->GetScanIndex(index, scan)) continue;
    const CScanEvent* found = controller ? controller->GetScanEvent(index) : nullptr;
    const CScanEvent event = found ? *found : CScanEvent();
    if (!tester.TestScan(*filter, index, controller, event)) continue;
    bool known = false;
    // A scan accepted by a filter already collected adds nothing. If scans 1 to 4 alternate
    // between two kinds, each accepted only by its own filter, scans 1 and 2 add one filter each
    // and 3 and 4 add none.
    for (int i = 0; i < out->GetSize() && !known; ++i) known = tester.TestScan(out->ElementAt(i), index, controller, event);
    if (!known) out->Add(CFilter(index, controller));
  }
}

CSpecRangesDlg::CSpecRangesDlg(CWnd* parent) : CTR_Dialog(IDD_SPEC_RANGES, parent) { EnableAutomation(); }

BOOL CSpecRangesDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  // The mass edit gets its bounds from the range's own limits, as do the three time edits below.
  m_MassEdit.Initialize(m_MassRange, m_MassRange.m_Limits.first, m_MassRange.m_Limits.second, 19, 2, 1, 1, 0, 1, 1, 1, 0, 0);
  for (auto [edit, range] : {std::pair{&m_TimeEdit, &m_TimeRange}, std::pair{&m_Bkg1Edit, &m_BkgRange1},
                             std::pair{&m_Bkg2Edit, &m_BkgRange2}})
    edit->Initialize(*range, range->m_Limits.first, range->m_Limits.second, 13, 2, 1, 1, 0, 0, 1, 1, 0, 0);
  m_FixedScaleEdit.Initialize(m_dFixedScale, 10.0, 1.0e10, 15, 1, 0, 0);
  m_PointsEdit.Initialize(m_nSmoothingPoints, 3, 15, 2, 1, 0, 0);
  m_FilterBox.Initialize(m_FilterTexts, 50, 2, 0, 0);
  FillSmoothingTypes(m_SmootherBox, m_nSmoothingType);
  return TRUE;
}

void CSpecRangesDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SPEC_SMOOTHER, m_SmootherBox);
  DDX_Check(pDX, IDC_SPEC_FIX_SCALE, m_bFixedScale);
  DDX_Check(pDX, IDC_SPEC_BACKGROUND_1, m_bBackground1);
  DDX_Check(pDX, IDC_SPEC_BACKGROUND_2, m_bBackground2);
  DDX_Check(pDX, IDC_SPEC_AVERAGE, m_bAverage);
  DDX_Check(pDX, IDC_SPEC_SMOOTHING, m_bSmoothing);
  DDX_CBIndex(pDX, IDC_SPEC_SMOOTHER, m_nSmoothingType);
  m_MassEdit.DataExchange(pDX, IDC_SPEC_MASS, &m_MassRange);
  m_TimeEdit.DataExchange(pDX, IDC_SPEC_TIME, &m_TimeRange);
  m_FixedScaleEdit.DataExchange(pDX, IDC_SPEC_SCALE, &m_dFixedScale);
  m_Bkg1Edit.DataExchange(pDX, IDC_SPEC_BACKGROUND_RANGE_1, &m_BkgRange1);
  m_Bkg2Edit.DataExchange(pDX, IDC_SPEC_BACKGROUND_RANGE_2, &m_BkgRange2);
  m_PointsEdit.DataExchange(pDX, IDC_SPEC_POINTS, &m_nSmoothingPoints);
  m_FilterBox.DataExchange(pDX, IDC_SPEC_FILTER, &m_Filter);
  // Runs in both directions, after the check boxes have been exchanged, so the enabling follows
  // the values just read or shown.
  EnableControls();
}

void CSpecRangesDlg::EnableControls() {
  // The scale edit ignores the lock. A background edit needs its check box as well as an unlocked
  // dialog.
  const BOOL unlocked = !m_bLocked;
  ::EnableControls(*this, {IDC_SPEC_SCALE}, m_bFixedScale);
  ::EnableControls(*this, {IDC_SPEC_AVERAGE, IDC_SPEC_BACKGROUND_1, IDC_SPEC_BACKGROUND_2, IDC_SPEC_SMOOTHING},
                   unlocked);
  ::EnableControls(*this, {IDC_SPEC_BACKGROUND_RANGE_1}, m_bBackground1 && unlocked);
  ::EnableControls(*this, {IDC_SPEC_BACKGROUND_RANGE_2}, m_bBackground2 && unlocked);
  ::EnableControls(*this, {IDC_SPEC_SMOOTHER, IDC_SPEC_POINTS, IDC_SPEC_POINTS_LABEL}, m_bSmoothing && unlocked);
}

void CSpecRangesDlg::OnToggle() { UpdateData(TRUE); }

void CSpecRangesDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!m_bAverage) {
    EndDialog(IDOK);
    return;
  }
  CFilter filter;
  m_Filter.ToCFilter(&filter);
  // The stored scan numbers are only the fallback. With a time range and a file, the first pair's
  // two times replace them; further pairs are not looked at.
  int first = m_nFirstScan;
  int last = m_nLastScan;
  if (m_TimeRange.m_Ranges.GetSize() > 0 && m_pRawfile != nullptr) {
    first = m_pRawfile->FindScanPosition(m_TimeRange.m_Ranges[0].first);
    last = m_pRawfile->FindScanPosition(m_TimeRange.m_Ranges[0].second);
  }
  if (m_pRawfile == nullptr) {
    EndDialog(IDOK);
    return;
  }
  QmatArray<CFilter> filters;
  CollectAverageScanEvents(first, last, &filter, m_pRawfile, &filters);
  // No filter or a single one leaves nothing to choose, so m_Filter is kept as entered.
  if (filters.GetSize() <= 1) {
    EndDialog(IDOK);
    return;
  }
  CAverageFilterDlg choose(nullptr);
  for (int i = 0; i < filters.GetSize(); ++i) choose.m_FilterTexts.Add(filters.ElementAt(i).GetFilterString(-1, -1, 2));
  // Entry 0 exists, since at least two filters were added above.
  choose.m_Filter.ParseFilterStructString(choose.m_FilterTexts[0], -1);
  // Cancelled, the ranges dialog stays open for another range or filter.
  if (choose.DoModal() != IDOK) return;
  m_Filter = choose.m_Filter;
  UpdateData(FALSE);
  EndDialog(IDOK);
}
