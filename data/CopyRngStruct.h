// Copies a range structure: the outer pair (both values and both integers)
// and every sub-range in order. Copying a structure onto itself changes
// nothing.
#pragma once

#include "platform/rawfile/VX_RngStruct.h"

void CopyRngStruct(const VX_RngStruct<double>& source, VX_RngStruct<double>& destination);
