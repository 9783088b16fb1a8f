// Retention times as spectrum headings and titles write them. A format text
// such as "%%.%df" or " , %%.%df-%%.%df " is first written with the number
// of decimals, and the format so made then writes the time or the two times.
#pragma once

#include "platform/afx/CString.h"

// One time (minutes) through a format text with one decimals slot.
CString FormatTime(const wchar_t* formatOfFormat, int decimals, double time);
// Two times through a format text with two decimals slots.
CString FormatTimes(const wchar_t* formatOfFormat, int decimals, double first, double second);

// The data system's retention-time decimals, 2 unless configured.
int RetentionTimePrecision();
