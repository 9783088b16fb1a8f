// The kernel's critical section: a lock the owning thread may take again.
#pragma once

#include <mutex>
#include <optional>

struct CRITICAL_SECTION {
  std::optional<std::recursive_mutex> m_mutex;  // present between initialise and delete
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
// Entering or leaving a section that is not initialised is a programming
// error; it asserts.
void EnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
