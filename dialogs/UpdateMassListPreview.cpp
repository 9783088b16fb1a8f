#include "dialogs/UpdateMassListPreview.h"

#include "dialogs/CMassListPreview.h"
#include "platform/afx/CDialog.h"
#include "resources/DialogIds.h"

void SetMassListPreviewObject(CDialog& page, CmassListReport* report) {
  if (auto* preview = dynamic_cast<CMassListPreview*>(page.GetDlgItem(IDC_ML_PREVIEW))) preview->SetReport(report);
}

void UpdateMassListPreview(CDialog& page) {
  if (page.UpdateData(TRUE)) RepaintMassListPreview(page);
}

void RepaintMassListPreview(CDialog& page) {
  if (CWnd* preview = page.GetDlgItem(IDC_ML_PREVIEW)) preview->Invalidate(TRUE);
}
