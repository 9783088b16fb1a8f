#include "dialogs/UpdateSpecPreview.h"

#include "charts/CspecReport.h"
#include "dialogs/CSpecPreview.h"
#include "platform/afx/CDialog.h"
#include "resources/DialogIds.h"

void SetSpecPreviewObject(CDialog& page, CspecReport* report) {
  if (auto* preview = dynamic_cast<CSpecPreview*>(page.GetDlgItem(IDC_SPEC_PREVIEW))) preview->SetRect(report);
}

void UpdateSpecPreview(CDialog& page) {
  if (!page.UpdateData(TRUE)) return;
  if (CWnd* preview = page.GetDlgItem(IDC_SPEC_PREVIEW)) preview->Invalidate(TRUE);
}
