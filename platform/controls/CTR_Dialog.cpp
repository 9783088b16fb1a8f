/*
 * Supplies tool tips by control id through ControlToolTip and passes the other overrides straight
 * on to CDialog, which gives derived dialogs one level to call.
 */
#include "platform/controls/CTR_Dialog.h"

#include "platform/controls/ControlToolTip.h"

IMPLEMENT_DYNAMIC(CTR_Dialog, CDialog)

CTR_Dialog::CTR_Dialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

CString CTR_Dialog::GetToolTipText(UINT nID) const { return ControlToolTip(nID); }

BOOL CTR_Dialog::OnInitDialog() { return CDialog::OnInitDialog(); }

void CTR_Dialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

void CTR_Dialog::OnShowWindow(BOOL bShow, UINT nStatus) { CDialog::OnShowWindow(bShow, nStatus); }
