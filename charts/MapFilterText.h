// The scan filters of the map displays as texts: a filter read from its
// text, and the text of a dialog's filter structure, both at a given filter
// mass precision.
#pragma once

#include "platform/afx/CString.h"
#include "platform/rawfile/CFilter.h"

class CTR_FilterStruct;

// The precision a filter structure reads with when no file gives one.
int DefaultFilterMassPrecision();
// The filter of the text (a text that is no filter gives the empty one),
// with that precision.
CFilter ParseMapFilter(const CString& text, int precision);
// The structure's filter written at that precision.
CString MapFilterText(const CTR_FilterStruct& structure, int precision);
