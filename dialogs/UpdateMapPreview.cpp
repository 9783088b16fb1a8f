#include "dialogs/UpdateMapPreview.h"

#include "dialogs/C3dPreview.h"
#include "platform/afx/CDialog.h"
#include "resources/DialogIds.h"

void SetMapPreviewObject(CDialog& page, CchroMapReport* report) {
  if (auto* preview = dynamic_cast<C3dPreview*>(page.GetDlgItem(IDC_MAP_PREVIEW))) preview->SetReport(report);
}

void UpdateMapPreview(CDialog& page) {
  if (page.UpdateData(TRUE)) RepaintMapPreview(page);
}

void RepaintMapPreview(CDialog& page) {
  if (CWnd* preview = page.GetDlgItem(IDC_MAP_PREVIEW)) preview->Invalidate(TRUE);
}
