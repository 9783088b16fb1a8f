/*
 * Adds only its runtime class information and a constructor to CPropertySheet.
 */
#include "platform/controls/CTR_PropSheet.h"

IMPLEMENT_DYNAMIC(CTR_PropSheet, CPropertySheet)

CTR_PropSheet::CTR_PropSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}
