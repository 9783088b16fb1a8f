/*
 * Edits which labels a spectrum shows and how they are formatted. DoDataExchange moves the values
 * between controls and members and then passes the labelling to the preview report in a single
 * SetLabelling call. Check boxes refresh the preview at once, number edits only after all three
 * validate. The mass offset follows a separate path: the combo's handlers write m_dMassOffset
 * themselves, and it is not part of SetLabelling. What can be enabled depends on whether the
 * spectrum has label data, is a profile, or is labelled from centroids.
 */
#include "dialogs/CSpecLabelDlg.h"

#include <cmath>
#include <cwchar>

#include "charts/CspecReport.h"
#include "dialogs/ChooseCentroiding.h"
#include "dialogs/EnableControls.h"
#include "dialogs/UpdateSpecPreview.h"
#include "platform/afx/DDX.h"
#include "platform/registry/QuarrionDefaults.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CSpecLabelDlg, CTR_PropPage)

BEGIN_MESSAGE_MAP(CSpecLabelDlg, CTR_PropPage)
  ON_BN_CLICKED(IDC_SPEC_LABEL_MASS, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_FLAGS, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_RESOLUTION, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_CHARGE, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_BASELINE, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_NOISE, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_EXTRA, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_WIDTH, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_OFFSET, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_ROTATED, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_BOXED, &CSpecLabelDlg::OnCheck)
  ON_BN_CLICKED(IDC_SPEC_LABEL_CENTROID, &CSpecLabelDlg::OnCentroid)
  ON_BN_CLICKED(IDC_SPEC_LABEL_ALGORITHM, &CSpecLabelDlg::OnChooseAlgorithm)
  ON_EN_KILLFOCUS(IDC_SPEC_LABEL_DECIMALS, &CSpecLabelDlg::OnKillFocusNumber)
  ON_EN_KILLFOCUS(IDC_SPEC_LABEL_SIZE, &CSpecLabelDlg::OnKillFocusNumber)
  ON_EN_KILLFOCUS(IDC_CHRO_LABEL_THRESHOLD, &CSpecLabelDlg::OnKillFocusNumber)
  ON_CBN_SELCHANGE(IDC_SPEC_LABEL_RELATIVE, &CSpecLabelDlg::OnSelectRelative)
  ON_CBN_KILLFOCUS(IDC_SPEC_LABEL_RELATIVE, &CSpecLabelDlg::OnKillFocusRelative)
END_MESSAGE_MAP()

namespace {
constexpr UINT IDS_LABEL_MASS = 4759;        // "&Mass"
constexpr UINT IDS_LABEL_WAVELENGTH = 4760;  // "&Wavelength"
constexpr double kShownOffset = 0.001;       // smaller offsets show as 0.0
}  // namespace

CSpecLabelDlg::CSpecLabelDlg() : CTR_PropPage(IDD_SPEC_LABELS) {
  EnableAutomation();
  // Starts from the member's own default, which therefore stands if the lookup leaves the variable
  // unchanged.
  int precision = m_nDecimals;
  GetQuarrionMassPrecision(precision);
  m_nDecimals = precision;
}

void CSpecLabelDlg::NewPreview() { UpdateSpecPreview(*this); }

CString CSpecLabelDlg::MassText(double mass) const {
  CString format;
  // Builds the format first: with m_nDecimals = 2, "%%.%df" becomes "%.2f", and 524.2648 then
  // reads "524.26".
  format.Format(L"%%.%df", m_nDecimals);
  CString text;
  text.Format(format, mass);
  return text;
}

void CSpecLabelDlg::FillRelativeList() {
  m_RelativeCombo.ResetContent();
  // The masses go in first and in array order, because OnSelectRelative uses the list position as
  // the index into m_dLabelMasses.
  for (int i = 0; i < m_nLabelMasses && i < kLabelMasses; ++i) m_RelativeCombo.AddString(MassText(m_dLabelMasses[i]));
  const CString offset = MassText(std::fabs(m_dMassOffset) >= kShownOffset ? m_dMassOffset : 0.0);
  // Only an offset of at least 0.001 in size is looked up, so one equal to a label mass selects
  // that entry instead of adding a duplicate. A smaller one, such as 0.0004, gets an entry for 0.0
  // of its own after the masses.
  int index = std::fabs(m_dMassOffset) >= kShownOffset ? m_RelativeCombo.FindStringExact(-1, offset) : CB_ERR;
  if (index == CB_ERR) index = m_RelativeCombo.AddString(offset);
  m_RelativeCombo.SetCurSel(index);
}

// Width and resolution can be chosen when the spectrum brings label data or when the labels come
// from centroids. It is separate from OnInitDialog because OnCentroid can change the second
// condition.
void CSpecLabelDlg::EnableDetailChecks() {
  EnableControls(*this, {IDC_SPEC_LABEL_WIDTH, IDC_SPEC_LABEL_RESOLUTION},
                 m_bHasLabelData || m_bLabelsFromCentroids);
}

BOOL CSpecLabelDlg::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  CString mass;
  mass.LoadString(m_nDeviceKind == MS_DEVICE ? IDS_LABEL_MASS : IDS_LABEL_WAVELENGTH);
  SetDlgItemText(IDC_SPEC_LABEL_MASS, mass);
  if (CWnd* extra = GetDlgItem(IDC_SPEC_LABEL_EXTRA)) {
    // The extra-labelling box and the width box are alternatives: m_bShowExtraLabelling shows one
    // and hides the other.
    extra->ShowWindow(m_bShowExtraLabelling ? SW_SHOW : SW_HIDE);
    extra->EnableWindow(m_bShowExtraLabelling);
  }
  if (CWnd* width = GetDlgItem(IDC_SPEC_LABEL_WIDTH)) width->ShowWindow(m_bShowExtraLabelling ? SW_HIDE : SW_SHOW);
  // Decimals are limited to 0 to 5, the offset size to 0.1 to 15.0 and the threshold to 0 to 100;
  // OnKillFocusNumber validates against these edits.
  m_DecimalsEdit.Initialize(m_nDecimals, 0, 5, 5);
  m_OffsetSizeEdit.Initialize(m_dOffsetSize, 0.1, 15.0, 4, 1, 0, 0);
  m_ThresholdEdit.Initialize(m_dThreshold, 0.0, 100.0, 5, 1, 0, 0);
  FillRelativeList();
  EnableDetailChecks();
  EnableControls(*this, {IDC_SPEC_LABEL_CHARGE, IDC_SPEC_LABEL_BASELINE, IDC_SPEC_LABEL_NOISE}, m_bHasLabelData);
  // Centroiding needs a profile. If that profile has label data, the controls are enabled only
  // when centroid labels are already on, so they can be turned off again; without label data they
  // are enabled either way.
  EnableControls(*this, {IDC_SPEC_LABEL_CENTROID, IDC_SPEC_LABEL_ALGORITHM},
                 m_bProfile && !(m_bHasLabelData && !m_bLabelsFromCentroids));
  return TRUE;
}

void CSpecLabelDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SPEC_LABEL_RELATIVE, m_RelativeCombo);
  DDX_Check(pDX, IDC_SPEC_LABEL_MASS, m_bLabelMass);
  DDX_Check(pDX, IDC_SPEC_LABEL_FLAGS, m_bLabelFlags);
  DDX_Check(pDX, IDC_SPEC_LABEL_RESOLUTION, m_bLabelResolution);
  DDX_Check(pDX, IDC_SPEC_LABEL_CHARGE, m_bLabelCharge);
  DDX_Check(pDX, IDC_SPEC_LABEL_BASELINE, m_bLabelBaseline);
  DDX_Check(pDX, IDC_SPEC_LABEL_NOISE, m_bLabelNoise);
  DDX_Check(pDX, IDC_SPEC_LABEL_EXTRA, m_bExtraMassInfo);
  DDX_Check(pDX, IDC_SPEC_LABEL_WIDTH, m_bLabelWidth);
  DDX_Check(pDX, IDC_SPEC_LABEL_CENTROID, m_bLabelsFromCentroids);
  DDX_Check(pDX, IDC_SPEC_LABEL_OFFSET, m_bOffset);
  DDX_Check(pDX, IDC_SPEC_LABEL_ROTATED, m_bRotated);
  DDX_Check(pDX, IDC_SPEC_LABEL_BOXED, m_bBoxed);
  m_DecimalsEdit.DataExchange(pDX, IDC_SPEC_LABEL_DECIMALS, &m_nDecimals);
  m_OffsetSizeEdit.DataExchange(pDX, IDC_SPEC_LABEL_SIZE, &m_dOffsetSize);
  m_ThresholdEdit.DataExchange(pDX, IDC_CHRO_LABEL_THRESHOLD, &m_dThreshold);
  if (m_pPreviewReport != nullptr)
    m_pPreviewReport->SetLabelling(m_bLabelMass, m_nDecimals, m_bExtraMassInfo, m_bRotated, m_bBoxed, m_bOffset,
                                   m_dOffsetSize, m_bLabelFlags, m_dThreshold, m_bLabelBaseline != 0,
                                   m_bLabelCharge != 0, m_bLabelNoise != 0, m_bLabelResolution != 0,
                                   m_bLabelWidth != 0);
  SetSpecPreviewObject(*this, m_pPreviewReport);
  // Follows the flags just exchanged: decimals matter only with mass labels, and the size only
  // with offset labels.
  if (CWnd* decimals = GetDlgItem(IDC_SPEC_LABEL_DECIMALS)) decimals->EnableWindow(m_bLabelMass != 0);
  if (CWnd* size = GetDlgItem(IDC_SPEC_LABEL_SIZE)) size->EnableWindow(m_bOffset != 0);
}

void CSpecLabelDlg::OnCheck() { NewPreview(); }

void CSpecLabelDlg::OnKillFocusNumber() {
  // The results are kept in variables so that all three edits are validated; joining the calls
  // with && would skip the later ones after a failure.
  const BOOL decimals = m_DecimalsEdit.Validate(0);
  const BOOL size = m_OffsetSizeEdit.Validate(0);
  const BOOL threshold = m_ThresholdEdit.Validate(0);
  if (decimals && size && threshold) NewPreview();
}

void CSpecLabelDlg::OnCentroid() {
  // Saves the controls first, because both enabling steps below read m_bLabelsFromCentroids.
  UpdateData(TRUE);
  if (CWnd* choose = GetDlgItem(IDC_SPEC_LABEL_ALGORITHM)) choose->EnableWindow(m_bLabelsFromCentroids != 0);
  EnableDetailChecks();
  if (CWnd* preview = GetDlgItem(IDC_SPEC_PREVIEW)) preview->Invalidate(TRUE);
}

void CSpecLabelDlg::OnChooseAlgorithm() {
  ChooseCentroiding(nullptr, {m_nCentroidAlgorithm, m_dMergeWidth, m_dResolutionHeight, m_bNoiseFilter,
                              m_nSmoothingPoints, m_nRepeats});
  // Repainting the preview window is enough here, as SetLabelling takes none of the centroiding
  // settings.
  if (CWnd* preview = GetDlgItem(IDC_SPEC_PREVIEW)) preview->Invalidate(TRUE);
}

void CSpecLabelDlg::OnSelectRelative() {
  const int i = m_RelativeCombo.GetCurSel();
  // Turns away CB_ERR, which is negative, as well as positions past the array.
  if (i < 0 || i >= kLabelMasses) return;
  // Takes the mass from the array and not from the entry's text, which keeps its full precision:
  // choosing "524.26" stores 524.2648.
  m_dMassOffset = i < m_nLabelMasses ? m_dLabelMasses[i] : 0.0;
}

void CSpecLabelDlg::OnKillFocusRelative() {
  CString text;
  m_RelativeCombo.GetWindowText(text);
  double value = 0.0;
  // Text that does not start with a number, or is empty, leaves the offset as it was. Text after
  // the number is ignored, so "12.5 u" reads as 12.5.
  if (std::swscanf(text.GetString(), L"%lf", &value) != 1) return;
  // The limits themselves are accepted; a value beyond them is dropped and the old offset stays.
  if (value < -kMassOffsetLimit || value > kMassOffsetLimit) return;
  m_dMassOffset = value;
  // The text is added as typed, and only when no entry matches it, so leaving the field repeatedly
  // adds no duplicates.
  if (m_RelativeCombo.FindStringExact(-1, text) == CB_ERR) m_RelativeCombo.AddString(text);
}
