// CColorSquare: the smallest concrete drawable, a colour swatch with a
// one-pixel black outline that the option dialogs show.
#pragma once

#include "engine/CdrawnRect.h"

class CColorSquare : public CdrawnRect {
public:
  using CdrawnRect::Draw;

  void SetColor(COLORREF color) { m_color = color; }

  // Fills the rectangle with the colour and outlines it in black.
  void Draw(CDC* dc) override;

private:
  COLORREF m_color = 0;
};
