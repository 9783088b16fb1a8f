// The "Status Log Range" dialog: the time and the detector of the status-log
// entry a status log display shows.  The detector list names the devices of
// the display's file ("MS", "PDA", "PDA 2", ...); the display sets the device
// type and index before DoModal and reads them back after OK.
#pragma once

#include "dialogs/TimeRangeDlg.h"
#include "platform/afx/CComboBox.h"

class CStatusLogDisplay;

class CScanStatusLogRangeDlg : public TimeRangeDlg {
public:
  explicit CScanStatusLogRangeDlg(CWnd* pParentWnd = nullptr);

  // The display whose file the detector list names (not owned).
  void SetDisplay(CStatusLogDisplay* display) { m_pDisplay = display; }

  CComboBox m_DetectorList;
  int m_nSelection = 0;    // index of the first entry of the device type
  int m_nDeviceType = 0;   // VirtualDeviceType
  int m_nDeviceIndex = 0;  // 0-based among the devices of that type

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  // Takes the device type and index from the list's selection; without a
  // selection, or for a name that is no device type, they stay as they are.
  void ReadDeviceSelection();

  DECLARE_MESSAGE_MAP()

private:
  // One entry per controller of the file, a device type's second and later
  // controllers numbered from 2; selects the dialog's device.
  void FillDetectorList();

  CStatusLogDisplay* m_pDisplay = nullptr;  // not owned
};
