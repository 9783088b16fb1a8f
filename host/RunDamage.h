// What the raw-file reader refused of a run a command works on: the host
// asks after it has read what it shows, and reports it (one line, exit 1)
// instead of drawing blank cells as if the run were empty.
#pragma once

#include <string>

#include "platform/rawfile/CRawfile.h"

// The reason nothing of the run can be shown: every stream a default or
// stored grid shows (the first stream and the scan stream) has its scan
// index refused; "" when one of them has scans.
std::string UndrawableReason(CRawfile& run);
// The reader's reason for the latest part of the run it refused (the
// file's, or else a stream's); "" when it refused nothing.
std::string RefusedPart(CRawfile& run);
