/*
 * Adds a detector list to the time dialog and translates between list entries and a device type
 * with an index. FillDetectorList writes the entries as a name with an optional number, and
 * ReadDeviceSelection parses that text back, so the two must agree on the format.
 */
#include "dialogs/CScanStatusLogRangeDlg.h"

#include <cwctype>
#include <vector>

#include "lists/CStatusLogDisplay.h"
#include "platform/afx/DDX.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/TraceTypes.h"
#include "resources/DialogIds.h"

namespace {

constexpr int kDeviceTypes = 6;         // MS to Status
constexpr UINT kFirstDeviceName = 4643;  // "MS"; the others follow in type order

// The device index a detector entry's number stands for: "PDA 2" is index 1.
// An entry without a number (or a number that does not read) is index 0.
int DeviceIndexOfEntry(const CString& entry, CString& name) {
  name = entry;
  const int space = entry.Find(L' ');
  if (space < 0) return 0;
  name = entry.Left(space);
  CString rest = entry.Mid(space + 1);
  const int further = rest.Find(L' ');
  if (further >= 0) rest = rest.Mid(further + 1);
  if (rest.IsEmpty()) return 0;
  int number = 0;
  for (int i = 0; i < rest.GetLength(); ++i) {
    // The size test precedes the multiplication, so number never exceeds 100000 * 10 + 9 and
    // cannot overflow an int.
    if (!std::iswdigit(rest[i]) || number > 100000) return 0;
    number = number * 10 + (rest[i] - L'0');
  }
  return number > 0 ? number - 1 : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CScanStatusLogRangeDlg, TimeRangeDlg)
  ON_CBN_SELCHANGE(IDC_STATUS_LOG_DETECTOR, &CScanStatusLogRangeDlg::ReadDeviceSelection)
END_MESSAGE_MAP()

CScanStatusLogRangeDlg::CScanStatusLogRangeDlg(CWnd* pParentWnd)
    : TimeRangeDlg(IDD_STATUS_LOG_RANGE, IDC_STATUS_LOG_TIME, pParentWnd) {}

BOOL CScanStatusLogRangeDlg::OnInitDialog() {
  // The base initialisation runs the data exchange that attaches m_DetectorList, so the list can
  // be filled only afterwards.
  TimeRangeDlg::OnInitDialog();
  FillDetectorList();
  return TRUE;
}

void CScanStatusLogRangeDlg::DoDataExchange(CDataExchange* pDX) {
  TimeRangeDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_STATUS_LOG_DETECTOR, m_DetectorList);
}

void CScanStatusLogRangeDlg::OnOK() {
  // Read while the list window still exists; this also covers a list the user never touched, for
  // which no selection change was reported.
  ReadDeviceSelection();
  TimeRangeDlg::OnOK();
}

void CScanStatusLogRangeDlg::FillDetectorList() {
  CRawfile* file = m_pDisplay != nullptr ? m_pDisplay->GetDataFile() : nullptr;
  // The list then stays empty, and with no selection ReadDeviceSelection keeps the caller's
  // device.
  if (file == nullptr) return;
  std::vector<VirtualDeviceType> types(static_cast<size_t>(file->NumberOfVirtualControllers()));
  const int listed = file->EnumerateVirtualControllers(static_cast<int>(types.size()), types.data());
  m_DetectorList.ResetContent();
  int counters[kDeviceTypes] = {};
  for (int i = 0; i < listed; ++i) {
    const int type = types[static_cast<size_t>(i)];
    const CString name = TranslateDeviceTypeToString(type);
    if (m_DetectorList.FindStringExact(-1, name) < 0 || type < 0 || type >= kDeviceTypes) {
      m_DetectorList.AddString(name);
      continue;
    }
    CString numbered;
    // The counter counts repeats only: the first PDA is listed plain, and the second raises the
    // counter to 1 and becomes "PDA 2".
    numbered.Format(L"%s %d", static_cast<const wchar_t*>(name), ++counters[type] + 1);
    m_DetectorList.AddString(numbered);
  }
  const int first = m_DetectorList.FindStringExact(-1, TranslateDeviceTypeToString(m_nDeviceType));
  m_nSelection = first < 0 ? 0 : first;
  // Relies on a type's entries standing together: with "MS", "PDA", "PDA 2", type PDA and index 1
  // select 1 + 1 = 2.
  m_DetectorList.SetCurSel(m_nSelection + m_nDeviceIndex);
}

void CScanStatusLogRangeDlg::ReadDeviceSelection() {
  const int selection = m_DetectorList.GetCurSel();
  if (selection < 0) return;
  m_nSelection = selection;
  CString entry;
  m_DetectorList.GetLBText(selection, entry);
  CString name;
  m_nDeviceIndex = DeviceIndexOfEntry(entry, name);
  for (int type = 0; type < kDeviceTypes; ++type) {
    CString deviceName;
    deviceName.LoadString(kFirstDeviceName + static_cast<UINT>(type));
    if (name == deviceName) {
      m_nDeviceType = type;
      return;
    }
  }
}
