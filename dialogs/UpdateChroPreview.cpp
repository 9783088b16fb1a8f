#include "dialogs/UpdateChroPreview.h"

#include "charts/CchroReport.h"
#include "dialogs/CChroPreview.h"
#include "platform/afx/CDialog.h"
#include "resources/DialogIds.h"

void SetChroPreviewObject(CDialog& page, CchroReport* report) {
  if (auto* preview = dynamic_cast<CChroPreview*>(page.GetDlgItem(IDC_CHRO_PREVIEW))) preview->SetRect(report);
}

void UpdateChroPreview(CDialog& page) {
  if (!page.UpdateData(TRUE)) return;
  if (CWnd* preview = page.GetDlgItem(IDC_CHRO_PREVIEW)) preview->Invalidate(TRUE);
}
