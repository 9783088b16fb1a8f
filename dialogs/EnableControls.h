// Enables or disables a list of a dialog's controls at once (the ids the
// dialog does not have are passed over).
#pragma once

#include <initializer_list>

#include "platform/win32/wintypes.h"

class CWnd;

void EnableControls(CWnd& dialog, std::initializer_list<int> ids, BOOL enable);
