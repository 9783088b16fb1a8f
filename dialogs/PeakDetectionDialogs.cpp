#include "dialogs/PeakDetectionDialogs.h"

#include "platform/afx/CDialog.h"
#include "platform/registry/CKRegKey.h"
#include "platform/utility/PeakDetectionDefaults.h"
#include "resources/DialogIds.h"

void LoadPeakDetectionDefaults(CDialog& dlg, CPeakDetection& detection, COptions& options) {
  SetDefaultRegistryEntries(&detection, &options, kPeakDetectionDefaultsKey);
  dlg.UpdateData(FALSE);
}

void SavePeakDetectionDefaults(CDialog& dlg, CPeakDetection& detection, COptions& options) {
  if (!dlg.UpdateData(TRUE)) return;
  CKRegKey key(HKEY_CURRENT_USER, kPeakDetectionDefaultsKey, 0, 0);
  WriteIdentificationInfo(&detection, &options, key);
  key.Close();
}

void EnableDlgItems(CDialog& dlg, int first, int last, BOOL enable) {
  for (int id = first; id <= last; ++id)
    if (CWnd* control = dlg.GetDlgItem(id)) control->EnableWindow(enable);
}

void EnableConstrainedWidth(CDialog& dlg, BOOL enable) {
  EnableDlgItems(dlg, IDC_PEAK_HEIGHT_LABEL, IDC_PEAK_TAILING, enable);
}
