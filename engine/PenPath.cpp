/*
 * Collects strokes in one point list plus a count per figure, so that Flush can draw them all in
 * one call. The counts must always add up to the number of points.
 */
#include "engine/PenPath.h"

#include "platform/afx/CDC.h"

PenPath::~PenPath() { Flush(); }

void PenPath::MoveTo(int x, int y) {
  // A figure of one point draws nothing.
  if (!m_counts.empty() && m_counts.back() == 1) {
    m_points.pop_back();
    m_counts.pop_back();
  }
  m_points.push_back(POINT{x, y});
  m_counts.push_back(1);
  m_at = POINT{x, y};
  m_bMoved = true;
}

void PenPath::LineTo(int x, int y) {
  // Without a figure to extend, the line takes the device's current position as its first point.
  if (m_counts.empty()) {
    // A line from where the device context's pen stands.
    m_points.push_back(m_pDC->GetCurrentPosition());
    m_counts.push_back(1);
  }
  m_points.push_back(POINT{x, y});
  ++m_counts.back();
  m_at = POINT{x, y};
  m_bMoved = true;
}

void PenPath::Flush() {
  if (!m_counts.empty() && m_counts.back() == 1) {
    m_points.pop_back();
    m_counts.pop_back();
  }
  if (m_counts.size() == 1)
    m_pDC->Polyline(m_points.data(), static_cast<int>(m_points.size()));
  else if (!m_counts.empty())
    m_pDC->PolyPolyline(m_points.data(), m_counts.data(), static_cast<int>(m_counts.size()));
  // Polyline and PolyPolyline do not move the current position, so it is set here, even when a
  // lone MoveTo drew nothing.
  if (m_bMoved) m_pDC->MoveTo(m_at.x, m_at.y);
  m_points.clear();
  m_counts.clear();
  m_bMoved = false;
}
