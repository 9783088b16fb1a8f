// The control library's dialog base: a modal dialog on a template whose
// controls show, as tool tips, the string-table entries with their ids, and
// whose "&Help" button asks for the dialog's help topic.  Overrides of
// OnInitDialog, DoDataExchange and OnShowWindow call the base first; the
// first data exchange has run when the base OnInitDialog returns.
#pragma once

#include "platform/afx/CDialog.h"

class CTR_Dialog : public CDialog {
  DECLARE_DYNAMIC(CTR_Dialog)

public:
  explicit CTR_Dialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  CString GetToolTipText(UINT nID) const override;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnShowWindow(BOOL bShow, UINT nStatus) override;
};
