// CrawDisplaySet as a grid cell's client: drawing the current display into
// the cell, copying the cell, hiding the text displays' scroll bars, and the
// marker hit tests through the set's cursor input.
#include <cstdint>
#include <new>

#include "engine/CcursorInput.h"
#include "lists/CrawDisplaySet.h"

void CrawDisplaySet::Draw(CDC* dc) {
  if (m_pCurrentDisplay == nullptr) return;
  if (m_pCursorInput != nullptr) m_pCursorInput->Clear(m_rect);
  if (m_pGraphReport != nullptr) {
    m_pGraphReport->SetRect(m_rect);
  } else if (m_pTextReport != nullptr) {
    m_pTextReport->SetRect(m_rect);
    // The set's address as the bar's id: the host finds the cell by it.
    m_pTextReport->SetScrollWindow(m_pWindow, static_cast<int>(reinterpret_cast<std::uintptr_t>(this)));
  }
  m_pCurrentDisplay->Draw(dc);
}

CgridClient* CrawDisplaySet::Copy(int withData) const {
  auto* copy = new (std::nothrow) CrawDisplaySet(*this);
  if (copy == nullptr) return nullptr;
  if (withData) {
    if (m_Report == RawSpectrum) copy->m_SpecDisplay.CopyData(m_SpecDisplay);
    if (m_Report == Chromatogram) copy->m_ChroDisplay.CopyData(m_ChroDisplay);
  }
  return copy;
}

void CrawDisplaySet::Covered() {
  m_MassListDisplay.Covered();
  m_ScanHeaderDisplay.Covered();
  m_TuneMethodDisplay.Covered();
  m_StatusLogDisplay.Covered();
  m_ScanTypeDisplay.Covered();
  m_RunHeaderDisplay.Covered();
  m_ExpMethodDisplay.Covered();
  m_ErrorLogDisplay.Covered();
}

int CrawDisplaySet::HitTestMarker(CDC* dc, CPoint point, CMarker* found, CmarkerList::Edge* edge) {
  if (m_pCurrentDisplay == nullptr) return 0;
  CcursorRegion* region = m_pCursorInput != nullptr ? m_pCursorInput->Find(point, static_cast<DWORD>(-1)) : nullptr;
  return m_pCurrentDisplay->HitTestMarker(dc, point, region, found, edge);
}

int CrawDisplaySet::HitTestDetectedMarker(CDC* dc, CPoint point, CMarker* found, CmarkerList::Edge* edge,
                                          int trace) {
  if (m_pCurrentDisplay == nullptr) return 0;
  CcursorRegion* region = m_pCursorInput != nullptr ? m_pCursorInput->Find(point, static_cast<DWORD>(-1)) : nullptr;
  return m_pCurrentDisplay->HitTestDetectedMarker(dc, point, region, found, edge, trace);
}
