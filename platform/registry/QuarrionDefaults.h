// The data system's defaults as its registry library hands them out: the
// mass-spectrometry defaults key and the analysis and per-device settings.
// Each Get...(out) fills its out-parameter only when the registry holds a
// usable value and returns non-zero then; callers preset the parameter.
//
// Where they live (all under HKEY_CURRENT_USER):
//   Quarrion\Mass Spec Defaults            the mass-spectrometry defaults key
//   Quarrion\Defaults                      "Mass Precision", "Retention Time
//                                          Precision", "Use User Mass Resolution",
//                                          "Mass Resolution Unit" (DWORD),
//                                          "Mass Resolution" (double)
//   Quarrion\Devices\<device>              "Peak Detection Type", "Label From
//                                          Detector", "Scaling" (DWORD),
//                                          "User Label" (string)
// <device> is "None", "MS", "Analog", "AD Card", "PDA", "UV" or "Status" for
// the detector types -1 to 5, "Device <n>" for any other.
#pragma once

#include "platform/afx/CString.h"
#include "platform/registry/CKRegKey.h"

extern const wchar_t* const kMassSpecDefaultsPath;
extern const wchar_t* const kQuarrionDefaultsPath;
extern const wchar_t* const kQuarrionDevicesPath;

// The key name of a detector type below kQuarrionDevicesPath.
CString QuarrionDeviceKeyName(int device);

// Opens the mass-spectrometry defaults key into `key`; non-zero when the key
// exists (it is never created here).
int GetMassSpecDefaultsKey(CKRegKey& key);

// Decimals of masses, 0 to 10.
int GetQuarrionMassPrecision(int& precision);
// Decimals of retention times, 0 to 10.
int GetQuarrionRetentionTimePrecision(int& precision);
// Whether a user-defined mass tolerance is used (0 or 1).
int GetQuarrionUseUserMassResolution(int& useUser);
// The user-defined mass tolerance, finite and above 0.
int GetQuarrionMassResolution(double& resolution);
// Its unit: 0 mmu, 1 ppm.
int GetQuarrionMassResolutionUnit(int& unit);

// The peak-detection algorithm for a detector type: 0 to 3, 0 when none is
// configured.
int GetQuarrionDefaultPeakDetectionTypeForDevice(int device);
// Whether a Y-axis is named after the detector: 0 or 1, 1 when not configured.
int GetQuarrionDefaultIsLabelFromDetectorForDevice(int device);
// The Y scaling: 0 relative (percent), 1 absolute; 0 when not configured.
int GetQuarrionDefaultScalingForDevice(int device);
// The Y-axis name the user gave the detector type.
int GetQuarrionDefaultUserLabelForDevice(int device, CString& label);
