// The utility library's file-name helpers: the name of a file without its
// folders, and a short form of a path for headings. Both '/' and '\' count
// as folder separators; names are compared exactly (case matters).
#pragma once

#include "platform/afx/CString.h"

// The part of `path` after its last folder separator (the whole path when it
// has none).
void GetFileName(const CString& path, CString& name);

// A display form of `path`, at most `maxLength` characters (no limit when
// maxLength <= 0); returns its length.
// - Unless `fullPath` is non-zero, a path inside the folder given by the
//   first `directoryLength` characters of `directory` (with or without a
//   closing separator) is shown relative to it: "/data/runs/a" in "/data/"
//   gives "runs/a". A null directory or a length of 0 gives no folder.
// - A longer text is shortened with "...". With `keepName` non-zero the
//   file name is kept whole and the folders are cut after their start
//   ("/data/.../run"); when the name alone does not fit, and with keepName
//   0, the text keeps its end: "...ns/run".
int GetDisplayName(CString& result, const CString& path, int maxLength, const wchar_t* directory,
                   int directoryLength, int fullPath, int keepName);
