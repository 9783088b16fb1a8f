#include "engine/ConnectedLine.h"

#include <algorithm>

#include "engine/Ccollision.h"
#include "engine/PeakColumns.h"

ConnectedLine::ConnectedLine(CDC* dc, const RECT& plot, Ccollision* collision)
    : m_path(dc), m_plot(plot), m_pCollision(collision) {}

void ConnectedLine::Skyline(int x0, int x1, int y) {
  if (m_pCollision) m_pCollision->TraceHeight(x0, x1, y);
}

POINT ConnectedLine::EntryPoint(int x, int y) const {
  const POINT p = m_pending;
  const int left = m_plot.left;
  const int yE = TruncToPixel(p.y + 0.5 + double(left - p.x) / (x - p.x) * (y - p.y));
  // Moved onto the top or bottom edge only where the line crosses it on the
  // way to (x, y); a line that stays beyond the edge enters nowhere nearer.
  if (yE < m_plot.top && y >= m_plot.top)
    return {TruncToPixel(left + 0.5 + double(m_plot.top - yE) / (y - yE) * (x - left)), m_plot.top};
  if (yE > m_plot.bottom && y <= m_plot.bottom)
    return {TruncToPixel(left + 0.5 + double(m_plot.bottom - yE) / (y - yE) * (x - left)), m_plot.bottom};
  return {left, yE};
}

POINT ConnectedLine::ExitPoint(int x, int y) const {
  const int right = m_plot.right;
  const int lastX = m_last.x, lastY = m_last.y;
  y = TruncToPixel(y + 0.5 + double(x - right) / (x - lastX) * (lastY - y));
  x = right;
  // Moved back onto the top or bottom edge only where the line from the last
  // point crosses it; a line from beyond the edge stays beyond it.
  if (y < m_plot.top && lastY >= m_plot.top)
    return {TruncToPixel(lastX + 0.5 + double(m_plot.top - lastY) / (y - lastY) * (x - lastX)), m_plot.top};
  if (y > m_plot.bottom && lastY <= m_plot.bottom)
    return {TruncToPixel(lastX + 0.5 + double(m_plot.bottom - lastY) / (y - lastY) * (x - lastX)), m_plot.bottom};
  return {x, y};
}

void ConnectedLine::Point(int x, int y) {
  if (m_nPenDown == 0) {
    m_path.MoveTo(x, y);
    if (x <= m_plot.left) {
      m_bPending = true;
      m_pending = {x, y};
    }
  } else {
    if (m_bPending) {
      m_bPending = false;
      if (x != m_pending.x) {
        m_last = EntryPoint(x, y);
        m_path.MoveTo(m_last.x, m_last.y);
      }
    } else if (x >= m_plot.right && x != m_last.x) {
      const POINT e = ExitPoint(x, y);
      x = e.x;
      y = e.y;
    }
    Skyline(m_last.x, x, std::min(y, m_last.y));
    m_path.LineTo(x, y);
  }
  m_last = {x, y};
  ++m_nPenDown;
}

void ConnectedLine::Stroke(int x, int yFirst, int yMax, int a, int b) {
  if (m_nPenDown == 0) {
    m_path.MoveTo(x, a);
    // No line comes into the first column: its top is recorded here.
    Skyline(x, x, yMax);
  } else {
    if (x - m_last.x > 1) {
      if (m_bPending) {
        const POINT e = EntryPoint(x, yFirst);
        m_path.MoveTo(e.x, e.y);
      }
      m_path.LineTo(x, yFirst);
      Skyline(x, x, std::min(yMax, yFirst));
    } else {
      Skyline(m_last.x, x, std::min(yMax, m_last.y));
    }
    m_path.LineTo(x, a);
    m_bPending = false;
  }
  m_path.LineTo(x, b);
  m_last = {x, b};
  ++m_nPenDown;
}
