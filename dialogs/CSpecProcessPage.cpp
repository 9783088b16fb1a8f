// CSpecProcessPage: its controls, their enabling and the odd-points rule.
#include "dialogs/CSpecProcessPage.h"

#include "dialogs/CSpecRangeSheet.h"
#include "dialogs/EnableControls.h"
#include "dialogs/SmoothingTypeChoices.h"
#include "platform/afx/DDX.h"
#include "platform/afx/MessageBox.h"
#include "resources/DialogIds.h"

IMPLEMENT_DYNCREATE(CSpecProcessPage, CTR_PropPage)

BEGIN_MESSAGE_MAP(CSpecProcessPage, CTR_PropPage)
  ON_BN_CLICKED(IDC_SPEC_SMOOTHING, &CSpecProcessPage::OnTakeValues)
  ON_BN_CLICKED(IDC_PROCESS_REFINE, &CSpecProcessPage::OnTakeValues)
  ON_BN_CLICKED(IDC_PROCESS_USER_TOLERANCE, &CSpecProcessPage::OnTakeValues)
  ON_BN_CLICKED(IDC_PROCESS_REFERENCE_PEAKS, &CSpecProcessPage::OnTakeValues)
  ON_BN_CLICKED(IDC_PROCESS_PPM, &CSpecProcessPage::OnPpm)
  ON_BN_CLICKED(IDC_PROCESS_MMU, &CSpecProcessPage::OnMmu)
  ON_EN_KILLFOCUS(IDC_SPEC_POINTS, &CSpecProcessPage::OnKillFocusPoints)
  ON_EN_KILLFOCUS(IDC_PROCESS_TOLERANCE, &CSpecProcessPage::OnTakeValues)
  ON_EN_KILLFOCUS(IDC_PROCESS_DECIMALS, &CSpecProcessPage::OnKillFocusDecimals)
END_MESSAGE_MAP()

namespace {
// Both bounds are odd, so raising an even count by one stays in range: 14 becomes 15, never 16.
constexpr int kMinPoints = 3;
constexpr int kMaxPoints = 15;
}  // namespace

CSpecProcessPage::CSpecProcessPage() : CTR_PropPage(IDD_SPEC_PROCESS_PAGE) {}

// The cast yields null when the page sits in another kind of sheet, so callers test the result
// before using it.
CSpecRangeSheet* CSpecProcessPage::Sheet() const { return dynamic_cast<CSpecRangeSheet*>(GetSheet()); }

// Kept apart from OnInitDialog because OnKillFocusPoints runs it again after correcting the count.
void CSpecProcessPage::InitializePointsEdit() {
  m_PointsEdit.Initialize(m_nSmoothingPoints, kMinPoints, kMaxPoints, 2, 1, 0, 0);
}

BOOL CSpecProcessPage::OnInitDialog() {
  CTR_PropPage::OnInitDialog();
  InitializePointsEdit();
  m_WindowEdit.Initialize(m_dRefineWindow, 0.0, 9999.0, 7, 2, 0, 0);
  m_ToleranceEdit.Initialize(m_dUserMassTolerance, 0.1, 50000.0, 8, 1, 0, 0);
  m_NoiseEdit.Initialize(m_nNoiseThreshold, 0, 9999, 4, 1, 0, 0);
  m_DecimalsEdit.Initialize(m_nMassDecimals, 0, 5, 1, 1, 0, 0);
  FillSmoothingTypes(m_TypeCombo, m_nSmoothingType);
  return TRUE;
}

void CSpecProcessPage::DoDataExchange(CDataExchange* pDX) {
  CTR_PropPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SPEC_SMOOTHER, m_TypeCombo);
  DDX_Check(pDX, IDC_SPEC_SMOOTHING, m_bSmoothingEnabled);
  DDX_Check(pDX, IDC_PROCESS_REFINE, m_bRefineEnabled);
  DDX_Check(pDX, IDC_PROCESS_USER_TOLERANCE, m_bUseUserTolerance);
  DDX_Check(pDX, IDC_PROCESS_REFERENCE_PEAKS, m_bIncludeReference);
  DDX_CBIndex(pDX, IDC_SPEC_SMOOTHER, m_nSmoothingType);
  // The radio index counts from the mmu button, giving 0 for mmu and 1 for ppm, the same values
  // OnMmu and OnPpm set.
  DDX_Radio(pDX, IDC_PROCESS_MMU, m_nToleranceUnit);
  m_DecimalsEdit.DataExchange(pDX, IDC_PROCESS_DECIMALS, &m_nMassDecimals);
  m_PointsEdit.DataExchange(pDX, IDC_SPEC_POINTS, &m_nSmoothingPoints);
  m_WindowEdit.DataExchange(pDX, IDC_PROCESS_REFINE_WINDOW, &m_dRefineWindow);
  m_NoiseEdit.DataExchange(pDX, IDC_PROCESS_REFINE_NOISE, &m_nNoiseThreshold);
  m_ToleranceEdit.DataExchange(pDX, IDC_PROCESS_TOLERANCE, &m_dUserMassTolerance);
  // Runs in both directions of the exchange, so the enabling follows a check box the user has just
  // clicked as well as values the sheet has just loaded.
  EnableControlsForValues();
}

void CSpecProcessPage::EnableControlsForValues() {
  EnableControls(*this, {IDC_SPEC_SMOOTHER, IDC_SPEC_POINTS}, m_bSmoothingEnabled != 0);
  EnableControls(*this, {IDC_PROCESS_REFINE_WINDOW, IDC_PROCESS_REFINE_NOISE}, m_bRefineEnabled != 0);
  EnableControls(*this, {IDC_PROCESS_TOLERANCE, IDC_PROCESS_MMU, IDC_PROCESS_PPM}, m_bUseUserTolerance != 0);
}

// The exchange does all the work: it stores the values and, at its end, enables or disables the
// dependent controls.
void CSpecProcessPage::OnTakeValues() { UpdateData(TRUE); }

void CSpecProcessPage::OnKillFocusPoints() {
  // When the exchange fails the member need not match the edit, so the parity test is skipped.
  if (!UpdateData(TRUE)) return;
  if (m_nSmoothingPoints % 2 != 0) return;
  AfxMessageBox(L"Smoothing cannot be even. Incrementing to an odd value.", MB_ICONEXCLAMATION);
  // For example, 8 becomes 9; the exchange back to the controls shows it, and the edit is then
  // initialized anew with the corrected value.
  ++m_nSmoothingPoints;
  UpdateData(FALSE);
  InitializePointsEdit();
}

void CSpecProcessPage::OnKillFocusDecimals() {
  if (!UpdateData(TRUE)) return;
  // The Ranges page learns the new precision as soon as the field is left, without waiting for OK.
  if (CSpecRangeSheet* sheet = Sheet()) sheet->m_RangesPage.SetMassPrecision(m_nMassDecimals);
}

void CSpecProcessPage::OnOK() {
  // A failed exchange stops here, before anything reaches the display and before the base class
  // handles OK.
  if (!UpdateData(TRUE)) return;
  if (CSpecRangeSheet* sheet = Sheet()) sheet->StoreProcessPage();
  CTR_PropPage::OnOK();
}
