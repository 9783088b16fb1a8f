/*
 * Converts between trace types, their positions in a device's list and their display names, and
 * recognises an instrument or a file by its name. Both position translators take their table from
 * ListOf, so the two directions agree. The naming functions work from the number alone, and
 * nothing keeps state between calls.
 */
#include "platform/rawfile/TraceTypes.h"

#include <iterator>

#include "platform/rawfile/CInstID.h"

namespace {

// The trace types a device lists, in list order.
struct DeviceList {
  int count;
  // Ten slots are enough for the longest lists, the analog and UV channels. Entries from count on
  // are zero and must not be taken for types.
  int types[10];
};

DeviceList ListOf(int device) {
  switch (device) {
    case MS_DEVICE:
      return {4, {TRACE_MASS_RANGE, TRACE_TIC, TRACE_BASE_PEAK, TRACE_NEUTRAL_FRAGMENT}};
    case PDA_DEVICE:
      return {3, {TRACE_WAVELENGTH_RANGE, TRACE_TOTAL_SCAN, TRACE_SPECTRUM_MAXIMUM}};
    case ANALOG_DEVICE:
    case UV_DEVICE:
    case AD_CARD_DEVICE: {
      // The types of a device's channels are consecutive, so the first type and the count describe
      // the whole list: for UV, position 2 is 31 + 2 = 33.
      const int first = device == ANALOG_DEVICE ? ANALOG_CHANNEL_1 : device == UV_DEVICE ? UV_CHANNEL_1 : AD_CHANNEL_1;
      const int channels = device == ANALOG_DEVICE ? kAnalogChannels : device == UV_DEVICE ? kUVChannels : kADChannels;
      DeviceList list{channels, {}};
      for (int k = 0; k < channels; ++k) list.types[k] = first + k;
      return list;
    }
    default:
      return {0, {}};
  }
}

bool StartsWithNoCase(const CString& text, const wchar_t* prefix) {
  // Left gives the whole text when it is shorter than the prefix, so a short or empty text simply
  // compares unequal.
  const CString start = text.Left(static_cast<int>(wcslen(prefix)));
  return start.CompareNoCase(prefix) == 0;
}

}  // namespace

ChroTraceTypes TranslateTraceCBIndexToEnum(int index, int device, int last) {
  const DeviceList list = ListOf(device);
  // The index is checked before it reaches the array. The type is then held against `last`: with
  // `last` 14, analog position 4 is type 15 and yields TRACE_NONE.
  if (index < 0 || index >= list.count || list.types[index] > last) return TRACE_NONE;
  return static_cast<ChroTraceTypes>(list.types[index]);
}

int TranslateTraceEnumToCBIndex(int type, int device, int last) {
  if (type > last) return -1;
  const DeviceList list = ListOf(device);
  for (int i = 0; i < list.count; ++i)
    if (list.types[i] == type) return i;
  return -1;
}

CString TranslateTraceTypeToString(int type) {
  CString text;
  switch (type) {
    case TRACE_MASS_RANGE: return L"Mass Range";
    case TRACE_TIC: return L"TIC";
    case TRACE_BASE_PEAK: return L"Base Peak";
    case TRACE_NEUTRAL_FRAGMENT: return L"Neutral Fragment";
    case TRACE_WAVELENGTH_RANGE: return L"Wavelength Range";
    case TRACE_TOTAL_SCAN: return L"Total Scan";
    case TRACE_SPECTRUM_MAXIMUM: return L"Spectrum Maximum";
    default: break;
  }
  // Each channel range excludes its upper end and numbers from 1: type 32 lies past the analog
  // range and becomes "UV Channel 2".
  if (type >= ANALOG_CHANNEL_1 && type < ANALOG_CHANNEL_1 + kAnalogChannels)
    text.Format(L"Analog %d", type - ANALOG_CHANNEL_1 + 1);
  else if (type >= UV_CHANNEL_1 && type < UV_CHANNEL_1 + kUVChannels)
    text.Format(L"UV Channel %d", type - UV_CHANNEL_1 + 1);
  else if (type >= AD_CHANNEL_1 && type < AD_CHANNEL_1 + kADChannels)
    text.Format(L"A/D Channel %d", type - AD_CHANNEL_1 + 1);
  return text;
}

CString TranslateDeviceTypeToString(int device) {
  switch (device) {
    case MS_DEVICE: return L"MS";
    case ANALOG_DEVICE: return L"Analog";
    case AD_CARD_DEVICE: return L"A/D";
    case PDA_DEVICE: return L"PDA";
    case UV_DEVICE: return L"UV";
    case STATUS_DEVICE: return L"Status";
    default: return CString();
  }
}

void TranslateDeviceTypeToString(int device, CString& text) { text = TranslateDeviceTypeToString(device); }

CString PeakDetectionString(int algorithm) {
  switch (algorithm) {
    case 0: return L"Cascade";
    case 1: return L"ZEPH";
    case 2: return L"Sorrel";
    case 3: return L"Autonomic";
    default: return CString();
  }
}

int IsMRXHelixFile(const CInstID& inst) {
  return StartsWithNoCase(inst.Model(), L"MRX Helix") || StartsWithNoCase(inst.InstName(), L"MRX Helix");
}

int IsTesRoamerLayoutFile(const wchar_t* name) {
  if (name == nullptr) return 0;
  static constexpr wchar_t kExtension[] = L".lay";
  const CString text(name);
  // std::size counts the terminating null, so the extension length is 5 - 1 = 4.
  const int length = static_cast<int>(std::size(kExtension)) - 1;
  // The length must exceed the extension's: "a.lay" passes, while ".lay" alone does not.
  return text.GetLength() > length && text.Right(length).CompareNoCase(kExtension) == 0 ? 1 : 0;
}
