/*
 * Switches pens while a trace is drawn, following the reported regions with a cursor that only
 * moves forward. Prepare must supply the regions first; SelectForPosition then changes the
 * device's pen only when the index changes. Call RestorePen after the last position, as the set
 * does not do so when destroyed.
 */
#include "engine/TesPeakPenSet.h"

#include "platform/afx/CDC.h"

TesPeakPenSet::TesPeakPenSet(const COLORREF* colours) : m_pColors(colours) {
  // Pen 15, for example, is RGB(225, 30, 97), because 353 wraps to 97.
  for (int i = 0; i < kPens; ++i) m_pens[i].CreatePen(PS_SOLID, 0, RGB(15 * i, 255 - 15 * i, (15 * i + 128) % 256));
}

int TesPeakPenSet::Prepare(CDC* dc, stTesPeakInfo* records, double width, CPen* restorePen) {
  if (width > 0.0 && width < 100.0) m_dWidth = width;
  int result = 0;
  if (dc && records && restorePen) {
    m_pDC = dc;
    m_pRecords = records;
    m_pRestorePen = restorePen;
    int i = 0;
    for (; i < kTesPeakMaxRecords; ++i) {
      stTesPeakInfo& r = records[i];
      // The first record without an apex position ends the list, which may also fill all
      // kTesPeakMaxRecords entries.
      if (r.apexPosition < kTesPeakNoPosition) break;
      if (r.startPosition < kTesPeakNoPosition) r.startPosition = r.apexPosition - m_dWidth / 2;
      if (r.endPosition < kTesPeakNoPosition) r.endPosition = r.apexPosition + m_dWidth / 2;
    }
    m_nRegions = i;
    result = 1;
  }
  if (m_pColors) {
    for (int i = 0; i < kPens; ++i) {
      if (m_pColors[i] == kBuiltInPen) continue;
      // The constructor already created a pen here, and it must be released before the object can
      // take another.
      m_pens[i].DeleteObject();
      m_pens[i].CreatePen(PS_SOLID, 0, m_pColors[i]);
    }
  }
  return result;
}

void TesPeakPenSet::SelectForPosition(const _vx_data_peak* record) {
  if (m_pRecords == nullptr || record == nullptr) return;
  const double x = record->position;
  const stTesPeakInfo* found = nullptr;
  // Where regions overlap, the earlier record wins until its end: with 10 to 20 and 15 to 30,
  // position 18 uses the first and position 20 the second.
  while (m_nCursor < m_nRegions) {
    const stTesPeakInfo& r = m_pRecords[m_nCursor];
    if (x <= r.startPosition) break;
    if (x < r.endPosition) {
      found = &r;
      break;
    }
    ++m_nCursor;  // the walk has passed this region for good
  }
  if (found == nullptr || found->colorIndex < 0 || found->colorIndex >= kPens) {
    RestorePen();
    return;
  }
  const int index = found->colorIndex;
  if (index == m_nCurrent) return;
  if (m_pDC->SelectObject(&m_pens[index]) == nullptr) m_pDC->SelectObject(m_pRestorePen);
  m_nCurrent = index;
}

void TesPeakPenSet::RestorePen() {
  if (m_nCurrent == -1) return;
  m_pDC->SelectObject(m_pRestorePen);
  m_nCurrent = -1;
}
