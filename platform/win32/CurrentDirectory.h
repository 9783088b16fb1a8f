// The process's current directory, as the kernel reports it.
#pragma once

#include "platform/win32/wintypes.h"

// Writes the directory and its terminator into `buffer` and returns its
// length without the terminator; when `size` characters are too few,
// returns the size needed (terminator included) and writes nothing. 0 when
// the directory cannot be read.
DWORD GetCurrentDirectory(DWORD size, LPTSTR buffer);
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer);
