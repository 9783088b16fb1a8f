/*
 * Shows m_EventList as a grid that is rebuilt from scratch after each add or delete. OnInitDialog
 * sets up the columns and edits and fills the grid; OnAdd pulls the controls into the public
 * members through DoDataExchange, builds one event from them and appends it, and OnDelete removes
 * the selected one. The kind combo's index is used directly as the event number, so its entries
 * must stand in the order of the event constants.
 */
#include "platform/utility/CTimedEventsDlg.h"

#include "platform/afx/CComboBox.h"
#include "platform/afx/DDX.h"
#include "resources/DialogIds.h"

namespace {

constexpr double kMaxTime = 9999.0;    // minutes
constexpr double kMaxValue = 1.0e6;

enum Column { kTimeColumn, kEventColumn, kSettingColumn, kEndColumn };

CString FormatTime(double minutes) {
  CString text;
  text.Format(L"%.2f", minutes);
  return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CTimedEventsDlg, CTR_Dialog)

BEGIN_MESSAGE_MAP(CTimedEventsDlg, CTR_Dialog)
  ON_CBN_SELCHANGE(IDC_EVENTS_KIND, &CTimedEventsDlg::OnKindChange)
  ON_BN_CLICKED(IDC_EVENTS_ADD, &CTimedEventsDlg::OnAdd)
  ON_BN_CLICKED(IDC_EVENTS_DELETE, &CTimedEventsDlg::OnDelete)
END_MESSAGE_MAP()

CTimedEventsDlg::CTimedEventsDlg(CWnd* parent) : CTR_Dialog(IDD_TIMED_EVENTS, parent) {}

// Any number not listed here, including -1 for no selection, counts as an on/off event.
bool CTimedEventsDlg::SetsValue(int kind) {
  return kind == eCorvidThreshold || kind == eCorvidPeakWidth || kind == eCorvidAreaReject ||
         kind == eCorvidBunching;
}

BOOL CTimedEventsDlg::OnInitDialog() {
  CTR_Dialog::OnInitDialog();
  m_List.InsertColumn(kTimeColumn, L"Time", LVCFMT_RIGHT, 70);
  m_List.InsertColumn(kEventColumn, L"Event", LVCFMT_LEFT, 110);
  m_List.InsertColumn(kSettingColumn, L"Setting", LVCFMT_RIGHT, 70);
  m_List.InsertColumn(kEndColumn, L"End", LVCFMT_RIGHT, 60);
  m_TimeEdit.Initialize(m_dTime, 0.0, kMaxTime, 7, 2);
  m_ValueEdit.Initialize(m_dValue, 0.0, kMaxValue, 9, 2);
  m_EndEdit.Initialize(m_dEndTime, 0.0, kMaxTime, 7, 2);
  ShowEvents();
  return TRUE;
}

void CTimedEventsDlg::DoDataExchange(CDataExchange* pDX) {
  CTR_Dialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EVENTS_LIST, m_List);
  DDX_CBIndex(pDX, IDC_EVENTS_KIND, m_nKind);
  m_TimeEdit.DataExchange(pDX, IDC_EVENTS_TIME, &m_dTime);
  m_ValueEdit.DataExchange(pDX, IDC_EVENTS_VALUE, &m_dValue);
  DDX_Check(pDX, IDC_EVENTS_ON, m_bOn);
  m_EndEdit.DataExchange(pDX, IDC_EVENTS_END, &m_dEndTime);
  // Runs on load and on save alike, so the enabled controls match m_nKind after either direction.
  EnableKindControls(m_nKind);
}

void CTimedEventsDlg::EnableKindControls(int kind) {
  const BOOL value = SetsValue(kind) ? TRUE : FALSE;
  for (int id : {IDC_EVENTS_VALUE_LABEL, IDC_EVENTS_VALUE})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(value);
  if (CWnd* on = GetDlgItem(IDC_EVENTS_ON)) on->EnableWindow(!value);
}

void CTimedEventsDlg::ShowEvents() {
  auto* kinds = dynamic_cast<CComboBox*>(GetDlgItem(IDC_EVENTS_KIND));
  m_List.DeleteAllItems();
  for (int i = 0; i < m_EventList.GetSize(); ++i) {
    const CCorvidEvent& e = *m_EventList.GetAt(i);
    CString name;
    // A number without a combo entry leaves the name empty; the event is still listed.
    if (kinds != nullptr && e.m_nEvent >= 0 && e.m_nEvent < kinds->GetCount()) kinds->GetLBText(e.m_nEvent, name);
    CString setting;
    if (SetsValue(e.m_nEvent))
      setting.Format(L"%.2f", e.m_dValue);
    else
      setting = e.m_bOn ? L"On" : L"Off";
    const int row = m_List.InsertItem(i, FormatTime(e.m_dTime));
    m_List.SetItemText(row, kEventColumn, name);
    m_List.SetItemText(row, kSettingColumn, setting);
    // The end appears only when it lies after the start: time 2.00 with end 3.50 shows 3.50, while
    // end 0.00 leaves the cell blank.
    m_List.SetItemText(row, kEndColumn, e.m_dEndTime > e.m_dTime ? FormatTime(e.m_dEndTime) : CString());
  }
}

void CTimedEventsDlg::OnKindChange() {
  if (auto* kinds = dynamic_cast<CComboBox*>(GetDlgItem(IDC_EVENTS_KIND))) EnableKindControls(kinds->GetCurSel());
}

void CTimedEventsDlg::OnAdd() {
  // Nothing is added when the exchange fails or no kind is selected (-1). Below, only the field
  // the kind uses is copied; the other keeps CCorvidEvent's initial value.
  if (!UpdateData(TRUE) || m_nKind < 0) return;
  CCorvidEvent e;
  e.m_nEvent = m_nKind;
  e.m_dTime = m_dTime;
  e.m_dEndTime = m_dEndTime;
  if (SetsValue(m_nKind))
    e.m_dValue = m_dValue;
  else
    e.m_bOn = m_bOn;
  m_EventList.Add(e);
  ShowEvents();
}

void CTimedEventsDlg::OnDelete() {
  const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return;
  // ShowEvents inserts event i as item i, so the row serves as the list index.
  m_EventList.RemoveAt(row);
  ShowEvents();
}
