// The filter text grammar (see CFilter.h): writing a filter and reading one.
#pragma once

#include "platform/afx/CString.h"

class CFilter;

// A mass as filter texts write it: fixed-point with the given decimals. Two
// masses are the same in a filter exactly when they write the same text.
CString FormatFilterNumber(double value, int decimals);

// The canonical text of the filter, masses and ranges with the given decimals.
CString FormatFilterText(const CFilter& filter, int massPrecision, int rangePrecision);

// Reads a filter text into `out` (whose filter mass precision is kept). False
// when the text is not a filter; `out` is then the empty filter. At most
// maxMasses precursor masses are accepted.
bool ParseFilterText(const wchar_t* text, int maxMasses, CFilter& out);
