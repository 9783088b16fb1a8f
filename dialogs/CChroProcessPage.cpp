/*
 * Edits the smoothing, baseline, tolerance and decimals settings and hands them to the owning
 * range sheet, which writes them into the display. Values travel from the controls to the members
 * through DoDataExchange, and from there through StoreIntoSheet when the page is confirmed or the
 * decimals edit loses focus. The check boxes also switch groups of dependent controls on and off.
 */
#include "dialogs/CChroProcessPage.h"

#include "dialogs/CChroRangeSheet.h"
#include "dialogs/EnableControls.h"
#include "dialogs/SmoothingTypeChoices.h"
#include "platform/afx/DDX.h"
#include "platform/afx/MessageBox.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CChroProcessPage, CTR_PropPage)

BEGIN_MESSAGE_MAP(CChroProcessPage, CTR_PropPage)
  ON_BN_CLICKED(IDC_CHRO_PROCESS_SMOOTHING, &CChroProcessPage::OnSmoothing)
  ON_BN_CLICKED(IDC_CHRO_PROCESS_BASELINE, &CChroProcessPage::OnBaseline)
  ON_BN_CLICKED(IDC_CHRO_PROCESS_REFERENCE, &CChroProcessPage::OnTakeValues)
  ON_BN_CLICKED(IDC_CHRO_PROCESS_USER_TOLERANCE, &CChroProcessPage::OnTakeValues)
  ON_EN_KILLFOCUS(IDC_CHRO_PROCESS_POINTS, &CChroProcessPage::OnChangeSmoothingPoints)
  ON_EN_KILLFOCUS(IDC_PROCESS_DECIMALS, &CChroProcessPage::OnKillFocusDecimals)
  ON_NOTIFY(UDN_DELTAPOS, IDC_CHRO_PROCESS_ORDER_SPIN, &CChroProcessPage::OnSpinOrder)
  ON_NOTIFY(UDN_DELTAPOS, IDC_CHRO_PROCESS_BELOW_SPIN, &CChroProcessPage::OnSpinBelowCurve)
  ON_NOTIFY(UDN_DELTAPOS, IDC_CHRO_PROCESS_TOLERANCE_SPIN, &CChroProcessPage::OnSpinTolerance)
END_MESSAGE_MAP()

namespace {
// Both limits are odd, so raising an even count by one stays in range: the largest even entry, 14,
// becomes 15.
constexpr int kMinPoints = 3;
constexpr int kMaxPoints = 15;
}  // namespace

CChroProcessPage::CChroProcessPage() : CTR_PropPage(IDD_CHRO_PROCESS_PAGE) {}

// The combo is attached by DDX_Control in DoDataExchange, so an exchange must have run before
// FillSmoothingTypes can fill it. The enabling calls work from the members the sheet loaded.
BOOL CChroProcessPage::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  EnableSmoothing();
  EnableBaseline();
  InitializePointsEdit();
  m_BelowCurveEdit.Initialize(m_nBelowCurve, 1, 99, 2);
  m_ToleranceEdit.Initialize(m_dTolerance, 0.001, 0.2, 5, 4);
  m_UserToleranceEdit.Initialize(m_dUserMassTolerance, 0.1, 50000.0, 8, 1);
  m_OrderEdit.Initialize(m_nPolynomialOrder, 0, 99, 2);
  m_DecimalsEdit.Initialize(m_nMassDecimals, 0, 5, 1);
  FillSmoothingTypes(m_TypeCombo, m_nSmoothingType);
  return TRUE;
}

// Kept apart from OnInitDialog because OnChangeSmoothingPoints repeats it after correcting the
// count.
void CChroProcessPage::InitializePointsEdit() {
  m_PointsEdit.Initialize(m_nSmoothingPoints, kMinPoints, kMaxPoints, 2, 1, 0, 0);
}

void CChroProcessPage::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CHRO_PROCESS_TYPE, m_TypeCombo);
  DDX_Check(pDX, IDC_CHRO_PROCESS_SMOOTHING, m_bSmoothingEnabled);
  DDX_Check(pDX, IDC_CHRO_PROCESS_BASELINE, m_bBaselineEnabled);
  DDX_Check(pDX, IDC_CHRO_PROCESS_FLATTEN, m_bFlattenEdges);
  DDX_Check(pDX, IDC_CHRO_PROCESS_OVERLAY, m_bOverlayPolynomial);
  DDX_Check(pDX, IDC_CHRO_PROCESS_REFERENCE, m_bIncludeReference);
  DDX_Check(pDX, IDC_CHRO_PROCESS_USER_TOLERANCE, m_bUseUserTolerance);
  DDX_CBIndex(pDX, IDC_CHRO_PROCESS_TYPE, m_nSmoothingType);
  DDX_Radio(pDX, IDC_PROCESS_MMU, m_nToleranceUnit);
  m_DecimalsEdit.DataExchange(pDX, IDC_PROCESS_DECIMALS, &m_nMassDecimals);
  m_PointsEdit.DataExchange(pDX, IDC_CHRO_PROCESS_POINTS, &m_nSmoothingPoints);
  m_BelowCurveEdit.DataExchange(pDX, IDC_CHRO_PROCESS_BELOW, &m_nBelowCurve);
  m_OrderEdit.DataExchange(pDX, IDC_CHRO_PROCESS_ORDER, &m_nPolynomialOrder);
  m_ToleranceEdit.DataExchange(pDX, IDC_CHRO_PROCESS_TOLERANCE, &m_dTolerance);
  m_UserToleranceEdit.DataExchange(pDX, IDC_PROCESS_TOLERANCE, &m_dUserMassTolerance);
  // Follows the exchange of the check box, so the tolerance value and its unit buttons reflect the
  // new state whenever data is read or written.
  EnableControls(*this, {IDC_PROCESS_TOLERANCE, IDC_PROCESS_MMU, IDC_PROCESS_PPM}, m_bUseUserTolerance != 0);
}

bool CChroProcessPage::ValidateEdits() { return m_PointsEdit.Validate(0) != 0; }

void CChroProcessPage::EnableSmoothing() {
  EnableControls(*this,
                 {IDC_CHRO_PROCESS_TYPE, IDC_CHRO_PROCESS_TYPE_LABEL, IDC_CHRO_PROCESS_POINTS,
                  IDC_CHRO_PROCESS_POINTS_LABEL},
                 m_bSmoothingEnabled != 0);
}

void CChroProcessPage::EnableBaseline() {
  EnableControls(*this,
                 {IDC_CHRO_PROCESS_ORDER, IDC_CHRO_PROCESS_ORDER_LABEL, IDC_CHRO_PROCESS_ORDER_SPIN,
                  IDC_CHRO_PROCESS_BELOW, IDC_CHRO_PROCESS_BELOW_LABEL, IDC_CHRO_PROCESS_BELOW_SPIN,
                  IDC_CHRO_PROCESS_TOLERANCE, IDC_CHRO_PROCESS_TOLERANCE_LABEL, IDC_CHRO_PROCESS_TOLERANCE_SPIN,
                  IDC_CHRO_PROCESS_FLATTEN, IDC_CHRO_PROCESS_OVERLAY},
                 m_bBaselineEnabled != 0);
}

// Flips the member instead of reading the box, so the two must agree before the click.
// EnableSmoothing then works from the member.
void CChroProcessPage::OnSmoothing() {
  m_bSmoothingEnabled = !m_bSmoothingEnabled;
  EnableSmoothing();
}

void CChroProcessPage::OnBaseline() {
  m_bBaselineEnabled = !m_bBaselineEnabled;
  EnableBaseline();
}

// Reading the whole page is enough here, since DoDataExchange ends by enabling or disabling the
// user tolerance controls.
void CChroProcessPage::OnTakeValues() { UpdateData(TRUE); }

// An even count is raised to the next odd one: 8 brings up the message and becomes 9.
// UpdateData(TRUE) has just read the other controls, so the later UpdateData(FALSE) writes their
// current contents back, and the edit is then initialized again with the corrected count.
void CChroProcessPage::OnChangeSmoothingPoints() {
  if (!m_PointsEdit.Validate(0)) return;
  if (!UpdateData(TRUE)) return;
  if (m_nSmoothingPoints % 2 != 0) return;
  AfxMessageBox(L"Smoothing cannot be even. Incrementing to an odd value.", MB_ICONEXCLAMATION);
  ++m_nSmoothingPoints;
  UpdateData(FALSE);
  InitializePointsEdit();
}

// Does nothing when the page sits in a sheet of another type, because the cast then gives null.
void CChroProcessPage::StoreIntoSheet() {
  if (auto* sheet = dynamic_cast<CChroRangeSheet*>(GetSheet())) sheet->StoreProcessPage();
}

// A value the page refuses is not stored: the display never takes half-read
// settings.
void CChroProcessPage::OnKillFocusDecimals() {
  // Stores the whole page, not just the decimals, and does so before OK is pressed.
  if (UpdateData(TRUE)) StoreIntoSheet();
}

// The settings are stored before the base class completes the OK. A refused value returns without
// either step.
void CChroProcessPage::OnOK() {
  if (!ValidateEdits() || !UpdateData(TRUE)) return;
  StoreIntoSheet();
  CTR_PropPage::OnOK();
}

// A non-zero result tells the up-down control not to move its own position; SpinAdjust works on
// the edit and the member instead. The other two spin handlers do the same.
void CChroProcessPage::OnSpinOrder(NMHDR* pNMHDR, LRESULT* pResult) {
  m_OrderEdit.SpinAdjust(pNMHDR, 1, &m_nPolynomialOrder);
  *pResult = 1;
}

void CChroProcessPage::OnSpinBelowCurve(NMHDR* pNMHDR, LRESULT* pResult) {
  m_BelowCurveEdit.SpinAdjust(pNMHDR, 1, &m_nBelowCurve);
  *pResult = 1;
}

void CChroProcessPage::OnSpinTolerance(NMHDR* pNMHDR, LRESULT* pResult) {
  m_ToleranceEdit.SpinAdjust(pNMHDR, 0.01, &m_dTolerance);
  *pResult = 1;
}
