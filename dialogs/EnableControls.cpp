#include "dialogs/EnableControls.h"

#include "platform/afx/CWnd.h"

void EnableControls(CWnd& dialog, std::initializer_list<int> ids, BOOL enable) {
  for (const int id : ids)
    if (CWnd* control = dialog.GetDlgItem(id)) control->EnableWindow(enable);
}
