// What the chromatogram Ranges page's source files share: the list
// columns, the trace types each detector lists, and small helpers of the
// page's combo boxes and controls.
#pragma once

#include "platform/afx/CComboBox.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/RawTypes.h"

class CRawfile;

namespace ChroRangesPageParts {

enum Column { kTypeColumn, kRangeColumn, kFilterColumn, kDelayColumn, kScaleColumn, kFileColumn };
constexpr int kMostRanges = 50;
constexpr int kMostChannelLabels = 4;
constexpr int kMostFilters = 50;

// The trace types a detector lists, first and last.
struct Span {
  int first;
  int last;
};

inline Span TypeSpan(VirtualDeviceType device) {
  switch (device) {
    case MS_DEVICE: return {TRACE_MASS_RANGE, TRACE_NEUTRAL_FRAGMENT};
    case PDA_DEVICE: return {TRACE_WAVELENGTH_RANGE, TRACE_SPECTRUM_MAXIMUM};
    case UV_DEVICE: return {UV_CHANNEL_1, UV_CHANNEL_1 + 3};
    case AD_CARD_DEVICE: return {AD_CHANNEL_1, AD_CHANNEL_1 + 3};
    default: return {ANALOG_CHANNEL_1, ANALOG_CHANNEL_1 + 3};
  }
}

inline bool IsChannelType(int type) {
  return (type >= ANALOG_CHANNEL_1 && type < ANALOG_CHANNEL_1 + kAnalogChannels) ||
         (type >= UV_CHANNEL_1 && type < UV_CHANNEL_1 + kUVChannels) ||
         (type >= AD_CHANNEL_1 && type < AD_CHANNEL_1 + kADChannels);
}

inline bool IsTotalType(int type) { return type == TRACE_TIC || type == TRACE_TOTAL_SCAN; }

inline bool IsRangeListType(int type) { return type == TRACE_MASS_RANGE || type == TRACE_WAVELENGTH_RANGE; }

inline bool ReadsSpectra(VirtualDeviceType device) { return device == MS_DEVICE || device == PDA_DEVICE; }

// The channels of a channel detector's stream, read from its first scan
// (the file's current stream, which the caller selects); 0 for a detector
// that reads spectra, for none and for a file without scans.
int ChannelCount(CRawfile* file, VirtualDeviceType device);

// A detector entry's item data: its type and controller number.
inline DWORD_PTR DetectorData(VirtualDeviceType type, int number) { return static_cast<DWORD_PTR>(type * 100 + number); }
inline VirtualDeviceType DataType(DWORD_PTR data) { return static_cast<VirtualDeviceType>(static_cast<int>(data) / 100); }
inline int DataNumber(DWORD_PTR data) { return static_cast<int>(data) % 100; }

// Adds a trace type with its type as item data.
inline void AddType(CComboBox& combo, const CString& text, int type) {
  const int index = combo.AddString(text);
  if (index >= 0) combo.SetItemData(index, static_cast<DWORD_PTR>(type));
}

inline int FindType(const CComboBox& combo, int type) {
  for (int i = 0; i < combo.GetCount(); ++i)
    if (static_cast<int>(combo.GetItemData(i)) == type) return i;
  return -1;
}

inline ChroTraceTypes TypeAt(const CComboBox& combo, int index) {
  if (index < 0 || index >= combo.GetCount()) return TRACE_NONE;
  return static_cast<ChroTraceTypes>(static_cast<int>(combo.GetItemData(index)));
}

inline void ShowControl(CWnd& page, int id, bool show) {
  if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

inline CString FormatNumber(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace ChroRangesPageParts
