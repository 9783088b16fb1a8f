/*
 * Loads a mass-spectrometer stream's scan events through LoadExtras and finds a scan's event by
 * the number in its index record, giving null outside the table.
 */
#include "platform/rawfile/CVirtualMS.h"

#include "platform/rawfile/RawFileStore.h"

const CScanEvent* CVirtualMS::GetScanEvent(const _vx_scan_index& index) const {
  EnsureIndex();
  if (index.scanEvent < 0 || index.scanEvent >= static_cast<int>(m_events.size())) return nullptr;
  return &m_events[static_cast<size_t>(index.scanEvent)];
}

int CVirtualMS::NumScanEvents() const {
  EnsureIndex();
  return static_cast<int>(m_events.size());
}

bool CVirtualMS::LoadExtras(std::string& error) const {
  return Store() && Store()->ReadScanEvents(Id(), m_events, error);
}
