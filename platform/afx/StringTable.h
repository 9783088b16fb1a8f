// The string table compiled into the library from resources/strings.txt.
#pragma once

#include "platform/win32/wintypes.h"

// The text of the string-table entry `id`, or null when the table has none.
const wchar_t* AfxFindStringResource(UINT id);
