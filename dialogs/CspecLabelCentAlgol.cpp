#include "dialogs/CspecLabelCentAlgol.h"

#include "platform/afx/DDX.h"
#include "platform/win32/WindowMessages.h"
#include "resources/DialogIds.h"

namespace {

constexpr const wchar_t* kAlgorithmNames[] = {L"VRX/MRX/Helix/ZEPH", L"PQX/ZenithV/NRX", L"Valley Detection"};
// The instruments named in the description of algorithms 0 and 1.
constexpr const wchar_t* kInstrumentNames[] = {L"VRX/MRX/Helix/ZEPH", L"SPAN PQX/ZenithV/Zenith/NRX"};
constexpr const wchar_t* kInstrumentDescription =
    L"This is the algorithm used by the %s instrument to process data before it is written to the raw file.";
constexpr const wchar_t* kValleyDescription = L"This is a generic Valley Detection algorithm";

}  // namespace

IMPLEMENT_DYNAMIC(Cspec_label_cent_algol, CTR_Dialog)

BEGIN_MESSAGE_MAP(Cspec_label_cent_algol, CTR_Dialog)
  ON_CBN_SELCHANGE(IDC_CENT_ALGORITHM, &Cspec_label_cent_algol::OnSelectAlgorithm)
  ON_BN_CLICKED(IDC_CENT_NOISE_FILTER, &Cspec_label_cent_algol::OnNoiseFilter)
END_MESSAGE_MAP()

Cspec_label_cent_algol::Cspec_label_cent_algol(CWnd* parent) : CTR_Dialog(IDD_CENTROID_ALGORITHM, parent) {}

BOOL Cspec_label_cent_algol::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  m_ResolutionEdit.Initialize(m_dResolutionHeight, 0.0, 100.0, 5, 1);
  m_MergeWidthEdit.Initialize(m_dMergeWidth, 0.0, 100.0, 5, 1);
  m_PointsEdit.Initialize(m_nPoints, 3, 99, 2);
  m_RepeatsEdit.Initialize(m_nRepeats, 1, 9, 1);
  for (const wchar_t* name : kAlgorithmNames) m_AlgorithmList.AddString(name);
  m_AlgorithmList.SetCurSel(m_nAlgorithm);
  SetDlgItemText(IDC_CENT_DESCRIPTION, kValleyDescription);
  ShowItems({IDC_CENT_RESOLUTION_LABEL, IDC_CENT_RESOLUTION}, TRUE);
  ShowMergeWidth(FALSE);
  return TRUE;
}

void Cspec_label_cent_algol::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CENT_ALGORITHM, m_AlgorithmList);
  DDX_Check(pDX, IDC_CENT_NOISE_FILTER, m_bNoiseFilter);
  m_ResolutionEdit.DataExchange(pDX, IDC_CENT_RESOLUTION, &m_dResolutionHeight);
  m_MergeWidthEdit.DataExchange(pDX, IDC_CENT_MERGE_WIDTH, &m_dMergeWidth);
  m_PointsEdit.DataExchange(pDX, IDC_CENT_POINTS, &m_nPoints);
  m_RepeatsEdit.DataExchange(pDX, IDC_CENT_REPEATS, &m_nRepeats);
  EnableFilterControls(m_bNoiseFilter != 0);
}

void Cspec_label_cent_algol::OnShowWindow(BOOL bShow, UINT nStatus) {
  CTR_Dialog::OnShowWindow(bShow, nStatus);
  if (bShow) ShowControls(m_nAlgorithm);
}

void Cspec_label_cent_algol::OnOK() {
  m_nAlgorithm = m_AlgorithmList.GetCurSel();
  CTR_Dialog::OnOK();
}

void Cspec_label_cent_algol::OnSelectAlgorithm() {
  m_nAlgorithm = m_AlgorithmList.GetCurSel();
  ShowControls(m_nAlgorithm);
}

void Cspec_label_cent_algol::OnNoiseFilter() {
  m_bNoiseFilter = m_bNoiseFilter ? 0 : 1;
  ShowControls(m_nAlgorithm);
}

void Cspec_label_cent_algol::ShowControls(int algorithm) {
  CString description = kValleyDescription;
  const bool instrument = algorithm == kInstrumentVRX || algorithm == kInstrumentPQX;
  if (instrument) description.Format(kInstrumentDescription, kInstrumentNames[algorithm]);
  ShowMergeWidth(instrument);
  ShowValleyControls(!instrument);
  if (!instrument) EnableFilterControls(m_bNoiseFilter != 0);
  SetDlgItemText(IDC_CENT_DESCRIPTION, description);
}

void Cspec_label_cent_algol::ShowMergeWidth(BOOL show) { ShowItems({IDC_CENT_MERGE_LABEL, IDC_CENT_MERGE_WIDTH}, show); }

void Cspec_label_cent_algol::ShowValleyControls(BOOL show) {
  ShowItems({IDC_CENT_RESOLUTION_LABEL, IDC_CENT_RESOLUTION, IDC_CENT_NOISE_GROUP, IDC_CENT_NOISE_FILTER,
             IDC_CENT_POINTS_LABEL, IDC_CENT_POINTS, IDC_CENT_REPEATS_LABEL, IDC_CENT_REPEATS},
            show);
}

void Cspec_label_cent_algol::EnableFilterControls(BOOL enable) {
  for (int id : {IDC_CENT_POINTS_LABEL, IDC_CENT_POINTS, IDC_CENT_REPEATS_LABEL, IDC_CENT_REPEATS})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void Cspec_label_cent_algol::ShowItems(std::initializer_list<int> ids, BOOL show) {
  for (int id : ids)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
