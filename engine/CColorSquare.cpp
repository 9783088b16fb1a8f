/*
 * Paints the swatch with a temporary pen and brush, deselecting both before they are destroyed on
 * return.
 */
#include "engine/CColorSquare.h"

#include "platform/afx/CDC.h"

void CColorSquare::Draw(CDC* dc) {
  CPen pen;
  pen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
  CBrush brush;
  brush.CreateSolidBrush(m_color);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->Rectangle(&m_rect);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}
