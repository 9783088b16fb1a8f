/*
 * Gives drawn objects their shared rectangle, with hit tests, erasing, storage and a highlight
 * panel. Repair tests the damaged area and then calls the virtual Draw with a clip, which falls
 * back to the plain Draw that subclasses can override.
 */
#include "engine/CdrawnRect.h"

#include "engine/HighlightColors.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CDC.h"

IMPLEMENT_SERIAL(CdrawnRect, CObject, 0)

int CdrawnRect::Within(const CPoint& point) const {
  return point.x >= m_rect.left && point.x <= m_rect.right && point.y >= m_rect.top &&
                 point.y <= m_rect.bottom
             ? 1
             : 0;
}

int CdrawnRect::Intersects(const RECT& rect) const {
  if (rect.bottom < m_rect.top || rect.top > m_rect.bottom || rect.right < m_rect.left ||
      rect.left > m_rect.right)
    return 0;
  return 1;
}

int CdrawnRect::Intersects(CdrawnRect* other) const { return Intersects(other->m_rect); }

// A subclass that overrides only Draw(CDC*) is still reached by calls that pass a clip.
void CdrawnRect::Draw(CDC* dc, const RECT*) { Draw(dc); }

void CdrawnRect::Draw(CDC*) {}

void CdrawnRect::Repair(CDC* dc, const RECT* damaged) {
  if (damaged == nullptr) {
    Draw(dc, nullptr);
    return;
  }
  if (Intersects(*damaged)) Draw(dc, damaged);
}

void CdrawnRect::Erase(CDC* dc) {
  CBrush white;
  white.CreateSolidBrush(RGB(255, 255, 255));
  dc->FillRect(&m_rect, &white);
}

void CdrawnRect::DrawHighlight(CDC* dc) {
  // The panel starts one pixel in from the left and top, so a side under 2 leaves no room for it.
  if (m_rect.right - m_rect.left < 2 || m_rect.bottom - m_rect.top < 2) return;
  const HighlightColors colors = HighlightColorsOn(dc->GetBkColor());
  CBrush brush;
  brush.CreateSolidBrush(colors.fill);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, colors.outline);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->RoundRect(m_rect.left + 1, m_rect.top + 1, m_rect.right, m_rect.bottom, 6, 6);
  // The old pen and brush go back before the local ones are destroyed.
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

void CdrawnRect::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar.Write(&m_rect, sizeof m_rect);
  else
    ar.Read(&m_rect, sizeof m_rect);
}
