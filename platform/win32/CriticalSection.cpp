/*
 * Holds a recursive mutex inside the section: initialising creates it, deleting destroys it, and
 * in between a thread must leave as many times as it entered before another can get in.
 */
#include "platform/win32/CriticalSection.h"

#include <cassert>

void InitializeCriticalSection(LPCRITICAL_SECTION section) { section->m_mutex.emplace(); }

void EnterCriticalSection(LPCRITICAL_SECTION section) {
  assert(section->m_mutex && "critical section used before InitializeCriticalSection");
  if (section->m_mutex) section->m_mutex->lock();
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
  assert(section->m_mutex && "critical section used before InitializeCriticalSection");
  if (section->m_mutex) section->m_mutex->unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) { section->m_mutex.reset(); }
