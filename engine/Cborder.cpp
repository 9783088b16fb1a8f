/*
 * Draws a frame along the inside of the object's rectangle and then hands the rest of the drawing
 * to the contents. Draw works out the inner rectangle afresh before it paints, so a width set
 * since the last drawing still reaches the contents, which SetWidth alone does not tell. Paint
 * decides whether there is a frame, and style and colour together choose one of three looks.
 * Serialize keeps these settings but not the contents pointer, which has to be set again after
 * loading.
 */
#include "engine/Cborder.h"

#include "engine/DrawnRectRecord.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CDC.h"
#include "platform/afx/StoredValues.h"
#include "platform/win32/SysColors.h"

IMPLEMENT_SERIAL(Cborder, CdrawnRect, VERSIONABLE_SCHEMA | 1)

namespace {

// PALETTERGB sets a flag in the high byte, so this value differs from RGB(255, 255, 255). A frame
// colour given as plain RGB white therefore gets the 3-D look in style 1.
constexpr COLORREF kPaletteWhite = PALETTERGB(255, 255, 255);

}  // namespace

Cborder::Cborder(int width, CdrawnRect* contents) {
  SetWidth(width);
  SetContents(contents);
}

void Cborder::SetContents(CdrawnRect* contents) {
  m_pContents = contents;
  UpdateInnerRect();
}

void Cborder::SetPaint(int paint, DWORD color, int style) {
  m_nPaint = paint;
  m_FrameColor = color;
  m_nStyle = style;
}

void Cborder::GetPaint(int* paint, DWORD* color, int* style) const {
  *paint = m_nPaint;
  *color = m_FrameColor;
  if (style != nullptr) *style = m_nStyle;
}

void Cborder::UpdateInnerRect() {
  // In 64 bits: neither the rectangle's size nor twice the width overflow.
  RECT inner = m_rect;
  // Each direction is judged by itself. With width 2, a rectangle 10 by 4 gives contents of 6 by
  // 4: 10 is more than 4 and is inset, while a height of exactly 4 would leave nothing and stays
  // whole.
  const long long twice = 2LL * m_nWidth;
  if (static_cast<long long>(inner.right) - inner.left > twice) {
    inner.left += m_nWidth;
    inner.right -= m_nWidth;
  }
  if (static_cast<long long>(inner.bottom) - inner.top > twice) {
    inner.top += m_nWidth;
    inner.bottom -= m_nWidth;
  }
  if (m_pContents != nullptr) m_pContents->SetRect(inner);
}

void Cborder::DrawRect(CDC* dc, int l, int t, int r, int b) {
  // Rings inset past the middle of a small rectangle have crossed edges and are dropped here.
  if (l >= r || t >= b) return;
  dc->MoveTo(l, t);
  dc->LineTo(r, t);
  dc->LineTo(r, b);
  dc->LineTo(l, b);
  dc->LineTo(l, t);
}

void Cborder::DrawRings(CDC* dc, int first, int last) const {
  const RECT& r = m_rect;
  for (int k = first; k <= last; ++k) DrawRect(dc, r.left + k, r.top + k, r.right - k, r.bottom - k);
}

void Cborder::DrawDottedLook(CDC* dc) const {
  CPen white;
  white.CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
  CPen* old = dc->SelectObject(&white);
  DrawRings(dc, 0, m_nWidth - 1);
  CPen dotted;
  dotted.CreatePen(PS_DOT, 0, m_FrameColor);
  dc->SelectObject(&dotted);
  DrawRings(dc, m_nWidth - 1, m_nWidth - 1);
  // The old pen must be back in the DC before the local pens are destroyed, as GDI does not delete
  // a selected pen.
  dc->SelectObject(old);
}

void Cborder::Draw3dLook(CDC* dc) const {
  const int L = m_rect.left, T = m_rect.top, R = m_rect.right, B = m_rect.bottom;
  const int w = m_nWidth;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  dc->FillSolidRect(CRect(L, T, R, T + w), face);
  dc->FillSolidRect(CRect(L, T, L + w, B), face);
  // Rectangles leave out their right and bottom edges, hence the + 1 to reach column R. With w = 2
  // this bar is column R alone, and the right line of the bevel below falls on column R - 1, just
  // beside it.
  dc->FillSolidRect(CRect(R - w + 2, T, R + 1, B), face);
  dc->FillSolidRect(CRect(L, B - w + 2, R, B + 1), face);
  dc->Draw3dRect(CRect(L + w - 1, T + w - 1, R + 2 - w, B + 2 - w), GetSysColor(COLOR_BTNSHADOW),
                 GetSysColor(COLOR_BTNHIGHLIGHT));
}

void Cborder::DrawWhiteLook(CDC* dc) const {
  CPen white;
  white.CreatePen(PS_SOLID, 0, kPaletteWhite);
  CPen* old = dc->SelectObject(&white);
  DrawRings(dc, 0, m_nWidth - 1);
  dc->SelectObject(old);
}

void Cborder::DrawContents(CDC* dc) {
  if (m_pContents != nullptr) m_pContents->Draw(dc);
}

void Cborder::Draw(CDC* dc) {
  UpdateInnerRect();
  if (m_nPaint != 0) {
    if (m_nStyle == 0)
      DrawDottedLook(dc);
    else if (m_FrameColor != kPaletteWhite)
      Draw3dLook(dc);
    else
      DrawWhiteLook(dc);
  }
  // Contents come last, and also when paint is 0, so they lie over the frame.
  DrawContents(dc);
}

void Cborder::Serialize(CArchive& ar) {
  SerializeDrawnRectRecord(ar);
  CdrawnRect::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<DWORD>(m_FrameColor) << static_cast<LONG>(m_nWidth)
       << static_cast<LONG>(m_nPaint) << static_cast<LONG>(m_nStyle);
    return;
  }
  DWORD color = 0;
  LONG width = 0, paint = 0, style = 0;
  // The order and the 32-bit types must match the storing branch exactly, or older records no
  // longer load.
  ar >> color >> width >> paint >> style;
  m_FrameColor = color;
  // A stored negative width is as good as none; one wider than any frame
  // can be drawn means the record is damaged.
  if (width > kMaxWidth) AfxThrowDamagedRecord(ar);
  SetWidth(width);
  m_nPaint = paint;
  m_nStyle = style;
}
