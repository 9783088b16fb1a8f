/*
 * Lets the user set parent and product mass ranges whose limits follow the MS order of the scan
 * filter. Each filter change parses the box's text, looks up that order's limits and initialises
 * both range fields again. The full-range buttons use the same table but also change the ranges
 * themselves.
 */
#include "dialogs/CIonmapRangesDlg.h"

#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/RunHeader.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNAMIC(CIonmapRangesDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CIonmapRangesDlg, CTR_Dialog)
  ON_CBN_SELCHANGE(IDC_IONMAP_FILTER, &CIonmapRangesDlg::OnFilterSelection)
  ON_CBN_EDITCHANGE(IDC_IONMAP_FILTER, &CIonmapRangesDlg::OnFilterEdit)
  ON_CBN_KILLFOCUS(IDC_IONMAP_FILTER, &CIonmapRangesDlg::OnFilterKillFocus)
  ON_BN_CLICKED(IDC_IONMAP_PARENT_FULL, &CIonmapRangesDlg::OnParentFullRange)
  ON_BN_CLICKED(IDC_IONMAP_PRODUCT_FULL, &CIonmapRangesDlg::OnProductFullRange)
END_MESSAGE_MAP()

namespace {
constexpr UINT kDefaultFilterPrecision = 3;
}  // namespace

CIonmapRangesDlg::CIonmapRangesDlg(CWnd* parent) : CTR_Dialog(IDD_IONMAP_RANGES, parent) { EnableAutomation(); }

// Order 2 uses entry 0 and order 10 entry 8. Callers must handle null for orders outside the
// table.
const CIonmapRangesDlg::OrderLimits* CIonmapRangesDlg::Limits(int order) const {
  if (order < kLowestOrder || order > kHighestOrder) return nullptr;
  return &m_Limits[order - kLowestOrder];
}

// Also called while the dialog is open, as initialising a field again is how it gets new limits.
void CIonmapRangesDlg::InitializeEdit(CTR_DoubleRangeEditCtrl& edit, VX_RngStruct<double>& range, double low,
                                      double high) {
  edit.Initialize(range, low, high, 19, 2, 1, 1, 0, 0, 1, 1, 0, 0);
}

BOOL CIonmapRangesDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  InitializeEdit(m_ParentEdit, m_ParentRange, m_ParentRange.m_Limits.first, m_ParentRange.m_Limits.second);
  m_ProductEdit.Initialize(m_ProductRange, m_ProductRange.m_Limits.first, m_ProductRange.m_Limits.second, 13, 2, 1,
                           1, 0, 0, 1, 1, 0, 0);
  // The filter's mass precision comes from the raw file's run header when there is a file.
  const UINT precision = m_pRawfile != nullptr ? static_cast<UINT>(m_pRawfile->GetRunHeader().filterMassPrecision)
                                               : kDefaultFilterPrecision;
  m_FilterCombo.Initialize(m_FilterList, 50, precision, 2, 0);
  m_FilterCombo.SetWindowText(m_sFilterText);
  return TRUE;
}

void CIonmapRangesDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  m_ParentEdit.DataExchange(pDX, IDC_IONMAP_PARENT, &m_ParentRange);
  m_ProductEdit.DataExchange(pDX, IDC_IONMAP_PRODUCT, &m_ProductRange);
  m_FilterCombo.DataExchange(pDX, IDC_IONMAP_FILTER, &m_Filter);
}

// Only the filter is taken from the box: a range that the old limits refuse
// must not keep the new filter's limits from being set.
void CIonmapRangesDlg::FilterChanged(bool editing) {
  // A text the box does not accept leaves the filter and the limits unchanged.
  if (!m_FilterCombo.Validate(0)) return;
  CString text;
  m_FilterCombo.GetWindowText(text);
  m_Filter.ParseFilterStructString(text, -1);
  if (const OrderLimits* limits = Limits(m_Filter.Filter().GetMSOrder())) {
    InitializeEdit(m_ParentEdit, m_ParentRange, limits->parentLow, limits->parentHigh);
    InitializeEdit(m_ProductEdit, m_ProductRange, limits->productLow, limits->productHigh);
  } else if (!editing) {
    // Reached only when editing has ended: a half-typed filter keeps the last limits instead of
    // dropping them to 0, 0.
    InitializeEdit(m_ParentEdit, m_ParentRange, 0.0, 0.0);
    InitializeEdit(m_ProductEdit, m_ProductRange, 0.0, 0.0);
  }
}

void CIonmapRangesDlg::OnFilterSelection() {
  // A selection message arrives before the box shows the new text. Selecting the same entry again
  // puts it there, so that FilterChanged reads the new filter and not the old one.
  m_FilterCombo.SetCurSel(m_FilterCombo.GetCurSel());
  FilterChanged(false);
}

void CIonmapRangesDlg::OnFilterEdit() { FilterChanged(true); }

void CIonmapRangesDlg::OnFilterKillFocus() { FilterChanged(false); }

void CIonmapRangesDlg::FullRange(CTR_DoubleRangeEditCtrl& edit, VX_RngStruct<double>& range, bool parent) {
  // Brings m_Filter and both ranges up to date from the controls before the order is looked up.
  UpdateData(TRUE);
  const OrderLimits* limits = Limits(m_Filter.Filter().GetMSOrder());
  const double low = limits == nullptr ? 0.0 : parent ? limits->parentLow : limits->productLow;
  const double high = limits == nullptr ? 0.0 : parent ? limits->parentHigh : limits->productHigh;
  if (limits == nullptr || high < low) {
    InitializeEdit(edit, range, 0.0, 0.0);
    return;
  }
  range.m_Limits = VX_Pair<double>(low, high);
  // Only the first pair is replaced; an empty list does not gain one.
  if (range.m_Ranges.GetSize() > 0) {
    range.m_Ranges[0].first = low;
    range.m_Ranges[0].second = high;
  }
  InitializeEdit(edit, range, low, high);
}

void CIonmapRangesDlg::OnParentFullRange() { FullRange(m_ParentEdit, m_ParentRange, true); }

void CIonmapRangesDlg::OnProductFullRange() { FullRange(m_ProductEdit, m_ProductRange, false); }
