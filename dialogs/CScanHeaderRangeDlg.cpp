/*
 * Hands TimeRangeDlg its template and time control; nothing else differs.
 */
#include "dialogs/CScanHeaderRangeDlg.h"

#include "resources/DialogIds.h"

CScanHeaderRangeDlg::CScanHeaderRangeDlg(CWnd* pParentWnd)
    : TimeRangeDlg(IDD_SCAN_HEADER_RANGE, IDC_SCAN_HEADER_TIME, pParentWnd) {}
