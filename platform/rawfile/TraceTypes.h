// Names and list positions of trace types and device types, as the range
// dialogs list them, and the other naming helpers of the raw-file library.
//
// The trace-type list of each device, by position:
//   MS      0 mass range, 1 TIC, 2 base peak, 3 neutral fragment
//   PDA     0 wavelength range, 1 total scan, 2 spectrum maximum
//   analog  channels 1 .. 10 (trace types 11 .. 20)
//   UV      channels 1 .. 10 (31 .. 40)
//   A/D     channels 1 .. 6 (41 .. 46)
// Status-only devices list nothing.
#pragma once

#include "platform/afx/CString.h"
#include "platform/rawfile/RawTypes.h"

class CInstID;

// The trace type at list position `index` of the device; TRACE_NONE (-1)
// for a position outside the list or a type above `last`.
ChroTraceTypes TranslateTraceCBIndexToEnum(int index, int device, int last = TRACE_LAST);
// The list position of a trace type for the device; -1 when the device does
// not list it or it lies above `last`.
int TranslateTraceEnumToCBIndex(int type, int device, int last = TRACE_LAST);
// A readable name of a trace type ("TIC", "Base Peak", "Analog 2", ...);
// empty for an unknown type.
CString TranslateTraceTypeToString(int type);
// The name of a device type ("MS", "Analog", "A/D", "PDA", "UV", "Status");
// empty for any other value.
CString TranslateDeviceTypeToString(int device);
void TranslateDeviceTypeToString(int device, CString& text);
// The name of a peak-detection algorithm: 0 "Cascade", 1 "ZEPH", 2 "Sorrel",
// 3 "Autonomic"; empty for any other value.
CString PeakDetectionString(int algorithm);
// Whether the instrument is of the MRX Helix family, whose filters match
// precursor masses at the filter mass precision (its model or name begins
// with "MRX Helix", in any case).
int IsMRXHelixFile(const CInstID& inst);
// Whether a file name names a layout file of the browser, whose layouts
// carry the processed-spectrum display's settings: the name ends in ".lay",
// in any case.  Null or empty names are not.
int IsTesRoamerLayoutFile(const wchar_t* name);
