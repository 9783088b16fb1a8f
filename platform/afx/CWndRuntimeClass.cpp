// The run-time class of the window object, so that windows, dialogs and
// pages answer IsKindOf.
#include "platform/afx/CWnd.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)
