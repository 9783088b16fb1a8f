// Symbolic ids of the dialog templates in resources/dialogs/*.dlg and of
// their controls.  The templates name their ids from this header, which the
// build compiles into the library with them; one definition a line.
// IDOK (1), IDCANCEL (2), IDHELP (9) and IDC_STATIC (-1) need no entry here.
#pragma once

#include "platform/win32/wintypes.h"
