/*
 * Draws one small plotting symbol from GDI lines, an arc or a filled rectangle. Draw works out a
 * box around the centre pixel and picks the shape by the held type; the outlines use whatever pen
 * is selected, and the filled square takes its colour from that pen. GDI's LineTo and FillRect
 * leave out the far end, which is why several shapes ask for one pixel more.
 */
#include "engine/Csymbol.h"

#include "platform/afx/CDC.h"

namespace {

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

// Fills (l, t, r, b) with the colour of the attribute context's current pen;
// nothing when there is none.
void FillWithPenColor(CDC* dc, int l, int t, int r, int b) {
  CPen* pen = dc->GetCurrentPen();
  if (pen == nullptr) return;
  LOGPEN lp{};
  if (!pen->GetLogPen(&lp)) return;
  CBrush brush;
  brush.CreateSolidBrush(lp.lopnColor);
  const RECT area{l, t, r, b};
  dc->FillRect(&area, &brush);
}

}  // namespace

void Csymbol::Draw(CDC* dc, int x, int y, int size) const {
  const int h = size / 2;
  // An odd size reaches one pixel further right and down than left and up: size 7 at x = 50 gives
  // h = 3, L = 47 and R = 54.
  const int L = x - h, T = y - h, R = L + size, B = T + size;
  switch (m_Type) {
    case asterisk: {
      const int t = size / 3;
      Line(dc, L, y, R, y);
      Line(dc, x - t, y + t, x + t + 1, y - t - 1);
      Line(dc, x - t, y - t, x + t + 1, y + t + 1);
      break;
    }
    case openSquare:
      dc->MoveTo(L, T);
      dc->LineTo(L, B);
      dc->LineTo(R, B);
      dc->LineTo(R, T);
      dc->LineTo(L, T);
      break;
    case filledSquare:
      FillWithPenColor(dc, L, T, R + 1, B + 1);
      break;
    case circle: {
      const int r = (size + 1) / 2;
      // Equal start and end points make Arc draw the whole ellipse.
      dc->Arc(x - r, y - r, x + r, y + r, x + r, y, x + r, y);
      break;
    }
    case plus:
      Line(dc, L, y, R + 1, y);
      Line(dc, x, T, x, B + 1);
      break;
    case diamond:
      dc->MoveTo(x, T);
      dc->LineTo(R, y);
      dc->LineTo(x, B);
      dc->LineTo(L, y);
      dc->LineTo(x, T);
      break;
    case cross:
      Line(dc, L, B, R + 1, T - 1);
      Line(dc, L, T, R + 1, B + 1);
      break;
    case hash: {
      const int q = size / 4;
      Line(dc, x - q, y + h, x - q, T - 1);
      Line(dc, x + q, y + h, x + q, T - 1);
      Line(dc, L, y + q, x + h + 1, y + q);
      Line(dc, L, y - q, x + h + 1, y - q);
      break;
    }
    case triangle:
      dc->MoveTo(x, T);
      dc->LineTo(L, B);
      dc->LineTo(R, B);
      dc->LineTo(x, T);
      break;
    default:
      break;
  }
}
