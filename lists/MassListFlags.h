// The flag letters the mass list shows for a peak record and for a label or
// centroid record.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/wintypes.h"

// "F", "M", "S", "R", "L", "E", "#" for the bits of a `_vx_data_peak` flag byte.
CString PeakFlagLetters(BYTE flags);
// "S", "F", "M", "R", "E", "#" for the bits of a `LabelPeak` flag byte.
CString LabelPeakFlagLetters(BYTE flags);
