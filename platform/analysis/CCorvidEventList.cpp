/*
 * Answers which detection setting holds at a given time. ValueAt and SwitchAt ask LastInEffect for
 * the governing event, which tests the events of that kind with IsInEffect; when none applies, the
 * caller's fallback is returned. Events need not be stored in time order.
 */
#include "platform/analysis/CCorvidEventList.h"

const CCorvidEvent* CCorvidEventList::GetAt(int i) const {
  if (i < 0 || i >= GetSize()) return nullptr;
  return &m_events[static_cast<size_t>(i)];
}

void CCorvidEventList::RemoveAt(int i) {
  if (i < 0 || i >= GetSize()) return;
  m_events.erase(m_events.begin() + i);
}

bool CCorvidEventList::IsInEffect(int i, double t) const {
  const CCorvidEvent* e = GetAt(i);
  if (!e || t < e->m_dTime) return false;
  if (e->m_dEndTime > e->m_dTime && t > e->m_dEndTime) return false;
  // A later event of the same kind that has started replaces this one.
  for (const CCorvidEvent& other : m_events) {
    if (&other == e || other.m_nEvent != e->m_nEvent) continue;
    // Only a strictly later start replaces, and it does so even after the later event's own end:
    // with one event at 1 and another from 2 to 3, neither holds at 4.
    if (other.m_dTime > e->m_dTime && other.m_dTime <= t) return false;
  }
  return true;
}

const CCorvidEvent* CCorvidEventList::LastInEffect(eCorvidEvent kind, double t) const {
  const CCorvidEvent* best = nullptr;
  for (int i = 0; i < GetSize(); ++i) {
    const CCorvidEvent& e = m_events[static_cast<size_t>(i)];
    if (e.m_nEvent != kind || !IsInEffect(i, t)) continue;
    // Events that start together can both be in effect, so >= lets the one further down the list
    // win.
    if (!best || e.m_dTime >= best->m_dTime) best = &e;
  }
  return best;
}

double CCorvidEventList::ValueAt(eCorvidEvent kind, double t, double fallback) const {
  const CCorvidEvent* e = LastInEffect(kind, t);
  return e ? e->m_dValue : fallback;
}

bool CCorvidEventList::SwitchAt(eCorvidEvent kind, double t, bool fallback) const {
  const CCorvidEvent* e = LastInEffect(kind, t);
  return e ? e->m_bOn != 0 : fallback;
}

bool operator==(const CCorvidEvent& a, const CCorvidEvent& b) {
  return a.m_nEvent == b.m_nEvent && a.m_bOn == b.m_bOn && a.m_dTime == b.m_dTime &&
         a.m_dValue == b.m_dValue && a.m_dEndTime == b.m_dEndTime;
}

bool operator==(const CCorvidEventList& a, const CCorvidEventList& b) {
  return a.m_events == b.m_events;
}
