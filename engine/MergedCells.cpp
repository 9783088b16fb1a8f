#include "engine/MergedCells.h"

#include "platform/afx/CDC.h"

namespace {

// The colour a device shows, whether given as RGB or palette-relative.
COLORREF Shown(COLORREF c) { return c & 0x00FFFFFFu; }

}  // namespace

MergedCells::MergedCells(CDC* dc, COLORREF background, const RECT& bare)
    : m_pDC(dc), m_background(background), m_bare(bare) {}

MergedCells::~MergedCells() {
  PaintHeld();
  if (m_bAny && (!m_bPainted || m_painted != m_last)) m_pDC->SetBkColor(m_last);
}

void MergedCells::Band(int top, int bottom, bool bare) {
  PaintHeld();
  m_nTop = top;
  m_nBottom = bottom;
  m_bBandBare = bare;
}

bool MergedCells::OverBackground(int left, int right, COLORREF c) const {
  return m_bBandBare && left <= right && Shown(c) == Shown(m_background) && left >= m_bare.left && right <= m_bare.right &&
         m_nTop >= m_bare.top && m_nBottom <= m_bare.bottom;
}

void MergedCells::Add(int left, int right, COLORREF c) {
  m_bAny = true;
  m_last = c;
  // A cell whose edges are swapped paints the columns between them, as the
  // device context does: it is painted on its own.
  if (m_bHeld && left == m_nRight && c == m_held && m_nLeft <= m_nRight && left <= right) {
    m_nRight = right;
    return;
  }
  PaintHeld();
  if (OverBackground(left, right, c)) return;
  m_bHeld = true;
  m_nLeft = left;
  m_nRight = right;
  m_held = c;
}

void MergedCells::PaintHeld() {
  if (!m_bHeld) return;
  m_pDC->FillSolidRect(CRect(m_nLeft, m_nTop, m_nRight, m_nBottom), m_held);
  m_bHeld = false;
  m_bPainted = true;
  m_painted = m_held;
}
