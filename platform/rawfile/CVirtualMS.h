// A mass-spectrometer stream: a stream whose scans carry scan events
// (polarity, MS order, precursors, scan mode), from which their filters come.
#pragma once

#include <vector>

#include "platform/rawfile/CScanEvent.h"
#include "platform/rawfile/CVirtualData.h"

class CVirtualMS : public CVirtualData {
public:
  using CVirtualData::CVirtualData;
  using CVirtualData::GetScanEvent;

  const CScanEvent* GetScanEvent(const _vx_scan_index& index) const override;
  int NumScanEvents() const;

protected:
  bool LoadExtras(std::string& error) const override;

private:
  mutable std::vector<CScanEvent> m_events;
};
