// The text of a range list as the range sheets show it in their plot lists:
// "100.00-200.00, 300.00", an open end written "*".
#pragma once

#include "platform/afx/CString.h"
#include "platform/rawfile/VX_RngStruct.h"

// The pairs of the list in order, joined by ", ".  A pair is "low-high", each
// end with `decimals` decimals or "*" when open; a closed pair with equal
// ends is the one value, a pair open at both ends "*".  An empty list gives
// the empty text.
CString FormatRangesText(const VX_RngStruct<double>& range, int decimals);
