/*
 * Fills the memory record from two sources: sysinfo for physical memory and swap, and the
 * process's own limit and mapped pages for virtual memory. An override, once set, replaces only
 * the available virtual figure.
 */
#include "platform/win32/MemoryStatus.h"

#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdio>

namespace {

std::optional<ULONGLONG>& VirtualOverride() {
  static std::optional<ULONGLONG> bytes;
  return bytes;
}

// Bytes the process has mapped (the first field of /proc/self/statm, in pages).
ULONGLONG MappedBytes() {
  // Stays 0 when the file cannot be read, and the whole address space then counts as available.
  unsigned long long pages = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%llu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return pages * static_cast<ULONGLONG>(sysconf(_SC_PAGESIZE));
}

ULONGLONG AddressSpaceLimit() {
  constexpr ULONGLONG kUserSpace = 1ull << 47;
  rlimit limit{};
  // A resource limit counts only when it is below 2^47 bytes (128 TiB).
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < kUserSpace)
    return limit.rlim_cur;
  return kUserSpace;
}

}  // namespace

namespace win32 {
void SetAvailableVirtualMemoryOverride(std::optional<ULONGLONG> bytes) { VirtualOverride() = bytes; }
}  // namespace win32

BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX status) {
  // The caller must fill in dwLength before the call.
  if (!status || status->dwLength != sizeof(MEMORYSTATUSEX)) return FALSE;
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return FALSE;
  // sysinfo counts in blocks of mem_unit bytes; 0 is taken as single bytes.
  const ULONGLONG unit = info.mem_unit ? info.mem_unit : 1;
  status->ullTotalPhys = info.totalram * unit;
  status->ullAvailPhys = (info.freeram + info.bufferram) * unit;
  status->ullTotalPageFile = (info.totalram + info.totalswap) * unit;
  status->ullAvailPageFile = (info.freeram + info.bufferram + info.freeswap) * unit;
  // With 8 GiB in total and 2 GiB available this is 100 - 25 = 75 percent.
  status->dwMemoryLoad =
      status->ullTotalPhys ? static_cast<DWORD>(100 - status->ullAvailPhys * 100 / status->ullTotalPhys) : 0;
  status->ullTotalVirtual = AddressSpaceLimit();
  const ULONGLONG mapped = MappedBytes();
  // The subtraction is unsigned and would wrap to a huge value if more were mapped than the limit.
  status->ullAvailVirtual = status->ullTotalVirtual > mapped ? status->ullTotalVirtual - mapped : 0;
  if (VirtualOverride()) status->ullAvailVirtual = *VirtualOverride();
  status->ullAvailExtendedVirtual = 0;
  return TRUE;
}
