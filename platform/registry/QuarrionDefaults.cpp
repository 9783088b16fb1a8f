/*
 * Reads the current user's settings from the registry, opening the key anew on each call, so a
 * changed value is seen by the next call. DWORD settings pass through one of two range-checking
 * helpers: ReadBoundedDefault reports failure and leaves the caller's preset alone, while
 * DeviceSetting returns a fallback.
 */
#include "platform/registry/QuarrionDefaults.h"

#include <cmath>

const wchar_t* const kMassSpecDefaultsPath = L"Quarrion\\Mass Spec Defaults";
const wchar_t* const kQuarrionDefaultsPath = L"Quarrion\\Defaults";
const wchar_t* const kQuarrionDevicesPath = L"Quarrion\\Devices";

namespace {

// Reads a DWORD of the defaults key into `value` when it lies in lo..hi.
int ReadBoundedDefault(LPCTSTR name, DWORD lo, DWORD hi, int& value) {
  CKRegKey key;
  DWORD read = 0;
  if (!key.Open(HKEY_CURRENT_USER, kQuarrionDefaultsPath) || !key.ReadDWORD(name, read)) return 0;
  // The comparison is unsigned, so a stored 0xFFFFFFFF counts as above hi and is refused; it does
  // not become -1.
  if (read < lo || read > hi) return 0;
  value = static_cast<int>(read);
  return 1;
}

CKRegKey OpenDeviceKey(int device) {
  CKRegKey key;
  const CString path = CString(kQuarrionDevicesPath) + L"\\" + QuarrionDeviceKeyName(device);
  // The result needs no check: a failed Open leaves the key without a handle, and reads through it
  // return FALSE.
  key.Open(HKEY_CURRENT_USER, path);
  return key;
}

// A DWORD of the device's key, or `fallback` when there is none or it lies
// outside lo..hi.
int DeviceSetting(int device, LPCTSTR name, DWORD lo, DWORD hi, int fallback) {
  const CKRegKey key = OpenDeviceKey(device);
  DWORD read = 0;
  if (!key.ReadDWORD(name, read) || read < lo || read > hi) return fallback;
  return static_cast<int>(read);
}

}  // namespace

CString QuarrionDeviceKeyName(int device) {
  static const wchar_t* const names[] = {L"None", L"MS", L"Analog", L"AD Card", L"PDA", L"UV", L"Status"};
  // The table starts at device -1, hence the shift: device 3 takes names[4], "PDA", and 6 becomes
  // "Device 6". The bounds must follow any change to the table.
  if (device >= -1 && device <= 5) return names[device + 1];
  CString name;
  name.Format(L"Device %d", device);
  return name;
}

int GetMassSpecDefaultsKey(CKRegKey& key) { return key.Open(HKEY_CURRENT_USER, kMassSpecDefaultsPath) ? 1 : 0; }

int GetQuarrionMassPrecision(int& precision) { return ReadBoundedDefault(L"Mass Precision", 0, 10, precision); }

int GetQuarrionRetentionTimePrecision(int& precision) {
  return ReadBoundedDefault(L"Retention Time Precision", 0, 10, precision);
}

int GetQuarrionUseUserMassResolution(int& useUser) {
  return ReadBoundedDefault(L"Use User Mass Resolution", 0, 1, useUser);
}

int GetQuarrionMassResolutionUnit(int& unit) { return ReadBoundedDefault(L"Mass Resolution Unit", 0, 1, unit); }

int GetQuarrionMassResolution(double& resolution) {
  CKRegKey key;
  double read = 0.0;
  if (!key.Open(HKEY_CURRENT_USER, kQuarrionDefaultsPath) || !key.ReadDouble(L"Mass Resolution", read)) return 0;
  // The isfinite test is needed beside the comparison, because a NaN is not <= 0.0 and would get
  // through.
  if (!std::isfinite(read) || read <= 0.0) return 0;
  resolution = read;
  return 1;
}

int GetQuarrionDefaultPeakDetectionTypeForDevice(int device) {
  return DeviceSetting(device, L"Peak Detection Type", 0, 3, 0);
}

int GetQuarrionDefaultIsLabelFromDetectorForDevice(int device) {
  // The last argument is the fallback, 1 here but 0 for the other two settings; a stored 2 is out
  // of range and yields it too.
  return DeviceSetting(device, L"Label From Detector", 0, 1, 1);
}

int GetQuarrionDefaultScalingForDevice(int device) { return DeviceSetting(device, L"Scaling", 0, 1, 0); }

int GetQuarrionDefaultUserLabelForDevice(int device, CString& label) {
  const CKRegKey key = OpenDeviceKey(device);
  // A stored empty string counts as found: it replaces the caller's text and returns 1.
  return key.ReadStr(L"User Label", label) ? 1 : 0;
}
