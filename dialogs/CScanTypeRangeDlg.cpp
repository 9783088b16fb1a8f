/*
 * Hands TimeRangeDlg its template and time control; nothing else differs.
 */
#include "dialogs/CScanTypeRangeDlg.h"

#include "resources/DialogIds.h"

CScanTypeRangeDlg::CScanTypeRangeDlg(CWnd* pParentWnd)
    : TimeRangeDlg(IDD_SCAN_FILTER_RANGE, IDC_SCAN_FILTER_TIME, pParentWnd) {}
