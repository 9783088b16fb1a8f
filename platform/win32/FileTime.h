// Conversions between file times (100-ns ticks since 1601-01-01 00:00 UTC)
// and calendar times. Each returns FALSE, leaving the output alone, for a
// value it cannot represent.
#pragma once

#include "platform/win32/wintypes.h"

// Valid for file times below 2^63 ticks (up to the year 30827).
BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);
// The day of the week is ignored; the other fields must form a real date and
// time from 1601 to the last that a file time holds (30828-09-14).
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);
// Shifts a UTC file time by the local time zone's offset in force at that
// instant (daylight saving included).
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime);
