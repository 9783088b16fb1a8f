// The C runtime's path splitting, in its bounded form: a path becomes its
// drive ("C:" when the path starts with a letter and a colon), its folder (up
// to and including the last '/' or '\'), its file name and its extension
// (from the last '.' of the name on). Each part goes to a buffer of the given
// size in characters (null with size 0 skips the part).
#pragma once

#include <cerrno>

#include "platform/win32/wintypes.h"

// 0 on success. EINVAL for a null path or a null buffer with a size; ERANGE
// when a part and its terminator do not fit (every buffer is then emptied).
int _wsplitpath_s(const wchar_t* path, wchar_t* drive, size_t driveSize, wchar_t* dir, size_t dirSize,
                  wchar_t* fname, size_t fnameSize, wchar_t* ext, size_t extSize);
