// The control library's property-page base: a page on a template whose
// controls show, as tool tips, the string-table entries with their ids.
// Overrides of OnInitDialog, DoDataExchange and OnShowWindow call the base
// first.
#pragma once

#include "platform/afx/CPropertyPage.h"

class CTR_PropPage : public CPropertyPage {
  DECLARE_DYNAMIC(CTR_PropPage)

public:
  explicit CTR_PropPage(UINT nIDTemplate);

  CString GetToolTipText(UINT nID) const override;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnShowWindow(BOOL bShow, UINT nStatus) override;
};
