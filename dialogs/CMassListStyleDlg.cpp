/*
 * Exchanges the listing, column and centroiding options with the controls, and writes them into
 * the preview report in the same step. Data also flows back: showing the page takes the centroid
 * setting from the report. Which columns can be ticked depends on the label stream and the
 * centroid option, so both the exchange and the centroid handler call EnableColumns.
 */
#include "dialogs/CMassListStyleDlg.h"

#include "dialogs/ChooseCentroiding.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateMassListPreview.h"
#include "lists/CmassListReport.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CMassListStyleDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CMassListStyleDlg, CTR_PropPage)
  ON_WM_SHOWWINDOW()
  ON_BN_CLICKED(IDC_ML_ALL_PEAKS, &CMassListStyleDlg::OnListing)
  ON_BN_CLICKED(IDC_ML_ORDER_X, &CMassListStyleDlg::OnListing)
  ON_BN_CLICKED(IDC_ML_ORDER_INTENSITY, &CMassListStyleDlg::OnListing)
  ON_BN_CLICKED(IDC_ML_FLAGS, &CMassListStyleDlg::OnListing)
  ON_EN_KILLFOCUS(IDC_ML_DECIMALS, &CMassListStyleDlg::OnKillFocusDecimals)
  ON_BN_CLICKED(IDC_ML_CENTROID, &CMassListStyleDlg::OnCentroid)
  ON_BN_CLICKED(IDC_ML_RESOLUTION, &CMassListStyleDlg::OnColumn)
  ON_BN_CLICKED(IDC_ML_CHARGE, &CMassListStyleDlg::OnColumn)
  ON_BN_CLICKED(IDC_ML_BASELINE, &CMassListStyleDlg::OnColumn)
  ON_BN_CLICKED(IDC_ML_NOISE, &CMassListStyleDlg::OnColumn)
  ON_BN_CLICKED(IDC_ML_LABEL_DATA, &CMassListStyleDlg::OnColumn)
  ON_BN_CLICKED(IDC_ML_CHOOSE_ALGORITHM, &CMassListStyleDlg::OnChooseAlgorithm)
END_MESSAGE_MAP()

CMassListStyleDlg::CMassListStyleDlg() : CTR_PropPage(IDD_MASSLIST_STYLE) { EnableAutomation(); }

BOOL CMassListStyleDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  SetDlgItemText(IDC_ML_ORDER_X, m_DetectorType == MS_DEVICE ? L"&Mass" : L"&Wavelength");
  m_TopEdit.Initialize(m_nTop, 1, 1000, 4);
  m_DecimalsEdit.Initialize(m_nDecimals, 0, 5, 4);
  UpdateData(FALSE);
  EnableControls(*this, {IDC_ML_LABEL_DATA}, m_bLabelStream != 0);
  // A profile scan without a label stream may be centroided. An option already on also keeps the
  // controls enabled, so it can be switched off even for a scan with a label stream.
  const BOOL centroiding = (m_bProfile && !m_bLabelStream) || m_bCentroid;
  EnableControls(*this, {IDC_ML_CENTROID, IDC_ML_CHOOSE_ALGORITHM}, centroiding);
  return TRUE;
}

// Charge, baseline and noise need a label stream with its data ticked, whereas resolution is also
// offered with centroids. With centroids on and no label stream, only resolution is enabled.
void CMassListStyleDlg::EnableColumns() {
  const BOOL labels = m_bLabelStream && m_bLabelData;
  EnableControls(*this, {IDC_ML_RESOLUTION}, labels || m_bCentroid);
  EnableControls(*this, {IDC_ML_CHARGE, IDC_ML_BASELINE, IDC_ML_NOISE}, labels);
}

void CMassListStyleDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_ML_ALL_PEAKS, m_bListAll);
  DDX_Radio(pDX, IDC_ML_ORDER_X, m_nOrder);
  m_TopEdit.DataExchange(pDX, IDC_ML_TOP, &m_nTop);
  m_DecimalsEdit.DataExchange(pDX, IDC_ML_DECIMALS, &m_nDecimals);
  DDX_Check(pDX, IDC_ML_FLAGS, m_bFlags);
  DDX_Check(pDX, IDC_ML_BASELINE, m_bBaseline);
  DDX_Check(pDX, IDC_ML_CENTROID, m_bCentroid);
  DDX_Check(pDX, IDC_ML_CHARGE, m_bCharge);
  DDX_Check(pDX, IDC_ML_NOISE, m_bNoise);
  DDX_Check(pDX, IDC_ML_RESOLUTION, m_bResolution);
  DDX_Check(pDX, IDC_ML_LABEL_DATA, m_bLabelData);
  const BOOL listing = !m_bElemCompSimulated;
  EnableControls(*this,
                 {IDC_ML_DISPLAY_GROUP, IDC_ML_ALL_PEAKS, IDC_ML_FLAGS, IDC_ML_TOP_LABEL, IDC_ML_ORDER_GROUP,
                  IDC_ML_ORDER_X, IDC_ML_ORDER_INTENSITY},
                 listing);
  // The number of top peaks matters only when not all peaks are listed, so ticking "All peaks"
  // disables it.
  EnableControls(*this, {IDC_ML_TOP}, listing && !m_bListAll);
  EnableColumns();
  if (m_pPreviewReport != nullptr) {
    CmassListReport& report = *m_pPreviewReport;
    report.SetStyle(m_bListAll, m_nTop, static_cast<CmassListReport::Order>(m_nOrder), m_nDecimals, m_bFlags);
    report.SetExtraStyle(m_bLabelData, m_bResolution, m_bNoise, m_bCharge, m_bBaseline);
    // Of the centroiding settings, the algorithm and merge width are the ones handed to the report
    // here.
    report.SetCentStyle(m_bCentroid, m_nCentroidAlgorithm, m_dMergeWidth);
  }
  SetMassListPreviewObject(*this, m_pPreviewReport);
}

void CMassListStyleDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
  CTR_PropPage::OnShowWindow(bShow, nStatus);
  // Listing the preview may have switched centroid labels on (a
  // composition search on profile data needs them).
  if (!bShow || m_pPreviewReport == nullptr) return;
  // Takes over the report's state before the next exchange; otherwise the old tick would be read
  // back and written into the report, undoing the change.
  m_bCentroid = m_pPreviewReport->GetCalcLabelsFromCentroid() ? 1 : 0;
  CheckDlgButton(IDC_ML_CENTROID, m_bCentroid ? BST_CHECKED : BST_UNCHECKED);
}

void CMassListStyleDlg::OnListing() {
  // The number of top peaks must be valid even when a different listing control was clicked; if
  // not, the preview is left alone.
  if (m_TopEdit.Validate(0)) UpdateMassListPreview(*this);
}

void CMassListStyleDlg::OnKillFocusDecimals() {
  if (m_DecimalsEdit.Validate(0)) UpdateMassListPreview(*this);
}

void CMassListStyleDlg::OnCentroid() {
  // The exchange comes first because the enabling below uses the new m_bCentroid. It has also
  // written the setting into the report, which leaves only a repaint to do.
  UpdateData(TRUE);
  EnableControls(*this, {IDC_ML_CHOOSE_ALGORITHM}, m_bCentroid != 0);
  EnableColumns();
  RepaintMassListPreview(*this);
}

void CMassListStyleDlg::OnColumn() { UpdateMassListPreview(*this); }

void CMassListStyleDlg::OnChooseAlgorithm() {
  ChooseCentroiding(this, {m_nCentroidAlgorithm, m_dMergeWidth, m_dResolutionHeight, m_bNoiseFilter,
                           m_nFilterPoints, m_nFilterRepeats});
  UpdateMassListPreview(*this);
}
