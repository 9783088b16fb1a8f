/*
 * Supplies tool tips by control id through ControlToolTip and passes the other overrides straight
 * on to CPropertyPage, which gives derived pages one level to call.
 */
#include "platform/controls/CTR_PropPage.h"

#include "platform/controls/ControlToolTip.h"

IMPLEMENT_DYNAMIC(CTR_PropPage, CPropertyPage)

CTR_PropPage::CTR_PropPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

CString CTR_PropPage::GetToolTipText(UINT nID) const { return ControlToolTip(nID); }

BOOL CTR_PropPage::OnInitDialog() { return CPropertyPage::OnInitDialog(); }

void CTR_PropPage::DoDataExchange(CDataExchange* pDX) { CPropertyPage::DoDataExchange(pDX); }

void CTR_PropPage::OnShowWindow(BOOL bShow, UINT nStatus) { CPropertyPage::OnShowWindow(bShow, nStatus); }
