// The free-memory query of the kernel.
#pragma once

#include <optional>

#include "platform/win32/wintypes.h"

struct MEMORYSTATUSEX {
  DWORD dwLength;  // the caller sets sizeof(MEMORYSTATUSEX)
  DWORD dwMemoryLoad;
  ULONGLONG ullTotalPhys;
  ULONGLONG ullAvailPhys;
  ULONGLONG ullTotalPageFile;
  ULONGLONG ullAvailPageFile;
  ULONGLONG ullTotalVirtual;
  ULONGLONG ullAvailVirtual;
  ULONGLONG ullAvailExtendedVirtual;
};
using LPMEMORYSTATUSEX = MEMORYSTATUSEX*;

// Physical memory and swap from the system; the virtual address space is the
// process's address-space limit (or the 47-bit user space when unlimited),
// less what the process has mapped. FALSE when dwLength is wrong.
BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX status);

namespace win32 {
// Test hook: makes GlobalMemoryStatusEx report this much free virtual
// memory (nullopt returns to the real figure).
void SetAvailableVirtualMemoryOverride(std::optional<ULONGLONG> bytes);
}  // namespace win32
