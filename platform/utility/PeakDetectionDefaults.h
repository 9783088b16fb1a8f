// The utility library's saved peak-detection defaults: a user's detection
// parameters and peak-selection options kept as named values of one
// registry key (DWORD values for whole numbers and flags, doubles for the
// rest), written from and read back into the parameter objects.
#pragma once

#include "platform/win32/wintypes.h"

class CKRegKey;
class COptions;
class CPeakDetection;

// Fills both objects from the defaults saved under the current user's key
// `keyPath` (created when missing).  A value that is missing takes the
// factory default, which is written to the key; a value of the wrong type or
// outside its parameter's limits takes the factory default and is left as
// it is.  Fields that are not stored are left unchanged.  Non-zero when the
// key could be opened; otherwise every stored field takes its factory
// default.
BOOL SetDefaultRegistryEntries(CPeakDetection* detection, COptions* options, LPCTSTR keyPath);

// Writes the stored fields of both objects into the open key as the
// defaults; non-zero when every value was written.
BOOL WriteIdentificationInfo(CPeakDetection* detection, COptions* options, CKRegKey& key);
