// Cborder: the frame around a drawn object.  It insets its contents by the
// frame width and paints the frame in one of three looks; it is also the base
// of every list report.  It does not own its contents.
#pragma once

#include "engine/CdrawnRect.h"

class Cborder : public CdrawnRect {
  DECLARE_SERIAL(Cborder)

public:
  using CdrawnRect::Draw;

  Cborder() : Cborder(2, nullptr) {}
  Cborder(int width, CdrawnRect* contents);

  // A negative width becomes 0.
  // The widest frame a stored record may hold, in pixels.
  static constexpr int kMaxWidth = 10000;
  void SetWidth(int width) { m_nWidth = width < 0 ? 0 : width; }
  // Stores the contents and gives them the inner rectangle at once.
  void SetContents(CdrawnRect* contents);
  // paint 0 draws no frame; style 0 is the white rings with a dotted frame,
  // style 1 the 3-D look (or plain white rings when colour is palette white).
  void SetPaint(int paint, DWORD color, int style);
  void GetPaint(int* paint, DWORD* color, int* style) const;

  void Draw(CDC* dc) override;
  // Stores the rectangle, frame colour, width, paint and style after the
  // drawable base's class record; the contents are not stored.
  void Serialize(CArchive& ar) override;

private:
  // Insets the rectangle by the frame width where it is more than twice as
  // wide (or high) and gives the result to the contents.
  void UpdateInnerRect();
  // Lines round (l, t, r, b) with the selected pen, when it is not empty.
  static void DrawRect(CDC* dc, int l, int t, int r, int b);
  // Frame rectangles inset by first .. last pixels.
  void DrawRings(CDC* dc, int first, int last) const;
  void DrawDottedLook(CDC* dc) const;
  void Draw3dLook(CDC* dc) const;
  void DrawWhiteLook(CDC* dc) const;
  void DrawContents(CDC* dc);

  CdrawnRect* m_pContents = nullptr;  // not owned
  int m_nWidth = 2;                   // pixels
  COLORREF m_FrameColor = PALETTERGB(255, 255, 255);  // palette white: none
  int m_nPaint = 0;
  int m_nStyle = 1;
};
