// The title under which headings name a raw file: its name without folders
// and without its last extension.
#pragma once

#include "platform/afx/CString.h"

// "C:\runs\sample.rawdb" gives "sample"; a name whose last "." ends it, or
// one without a ".", stays whole.
CString RawFileTitle(const CString& path);
