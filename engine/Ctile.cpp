/*
 * Fits a font to a cell, divides the cell among heading, footer, side blocks and drawing, and
 * paints them. Draw first creates the font, because LayOut turns the blocks' sizes in characters
 * and lines into pixels with the measured character size. LayOut then gives each part its
 * rectangle, and Draw repairs the parts that have room. The setters clamp their input, and the
 * constructors pass sizes and font bounds through them, so later arithmetic can rely on positive
 * values.
 */
#include "engine/Ctile.h"

#include <algorithm>

#include "engine/CfontAttributes.h"
#include "engine/CtextBlock.h"
#include "engine/TileFontHeight.h"
#include "platform/afx/CDC.h"

// There are no font attributes yet, so Draw returns without painting until SetFontAttributes
// supplies them.
Ctile::Ctile() : Ctile(80, 25, 10, 10, 0.084, 0.167, nullptr, nullptr, nullptr, nullptr) {}

Ctile::Ctile(int columns, int lines, int minColumns, int minLines, double minFont,
             double maxFont, CfontAttributes* font, CtextBlock* heading, CdrawnRect* drawing,
             CtextBlock* footer) {
  SetSize(columns, lines);
  SetMinDrawingSize(minColumns, minLines);
  SetFontSizes(minFont, maxFont);
  SetFontAttributes(font);
  SetHeading(heading);
  SetDrawing(drawing);
  SetFooter(footer);
}

// The base is default-constructed, so the source's rectangle is not taken over and the new tile
// needs its own SetRect.
Ctile::Ctile(const Ctile& source, CfontAttributes* font, CtextBlock* heading,
             CdrawnRect* drawing, CtextBlock* footer, CtextBlock* left, CtextBlock* right)
    : CdrawnRect(),
      m_bLeftSpansHeading(source.m_bLeftSpansHeading),
      m_bLeftSpansFooter(source.m_bLeftSpansFooter),
      m_bRightSpansHeading(source.m_bRightSpansHeading),
      m_bRightSpansFooter(source.m_bRightSpansFooter),
      m_pHeading(heading),
      m_pDrawing(drawing),
      m_pFooter(footer),
      m_pLeft(left),
      m_pRight(right),
      m_pFont(font) {
  SetSize(source.m_nColumns, source.m_nLines);
  SetMinDrawingSize(source.m_nMinColumns, source.m_nMinLines);
  SetFontSizes(source.m_dMinFont, source.m_dMaxFont);
}

Ctile::Ctile(const Ctile& source)
    : Ctile(source, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}

void Ctile::SetSize(int columns, int lines) {
  m_nColumns = std::max(columns, 1);
  m_nLines = std::max(lines, 1);
}

void Ctile::SetMinDrawingSize(int minColumns, int minLines) {
  m_nMinColumns = std::max(minColumns, 1);
  m_nMinLines = std::max(minLines, 1);
}

void Ctile::SetFontSizes(double minFont, double maxFont) {
  m_dMinFont = std::max(minFont, 0.01);
  // Compared with the clamped minimum, so the range is never reversed: bounds of 0.2 and 0.1 give
  // 0.2 for both.
  m_dMaxFont = std::max(maxFont, m_dMinFont);
}

void Ctile::SetLeft(CtextBlock* left, int spansHeading, int spansFooter) {
  m_pLeft = left;
  m_bLeftSpansHeading = spansHeading;
  m_bLeftSpansFooter = spansFooter;
}

void Ctile::SetRight(CtextBlock* right, int spansHeading, int spansFooter) {
  m_pRight = right;
  m_bRightSpansHeading = spansHeading;
  m_bRightSpansFooter = spansFooter;
}

int Ctile::InchHeight(CDC* dc) {
  int inch = dc->GetDeviceCaps(LOGPIXELSY);
  if (dc->GetMapMode() != MM_TEXT) {
    // Two points are converted and subtracted, so that a shifted origin of the mapping cancels out
    // and only the scale remains.
    POINT points[2] = {{0, inch}, {0, 0}};
    dc->DPtoLP(points, 2);
    inch = points[0].y - points[1].y;
  }
  return inch;
}

bool Ctile::CreateTileFont(CDC* dc, CFont& font, CFont** previous) {
  int hmin = 1;
  int hmax = 1000;
  if (dc->m_hAttribDC != nullptr) {
    const int inch = InchHeight(dc);
    // At 96 units to the inch the default bounds 0.084 and 0.167 give heights from 8 to 16.
    // Without an attribute context the resolution cannot be asked for, and the wide range 1 to
    // 1000 stays.
    hmin = static_cast<int>(inch * m_dMinFont);
    hmax = static_cast<int>(inch * m_dMaxFont);
  }
  const int h = TileFontHeight::FitLineHeight(m_rect.right - m_rect.left,
                                              m_rect.bottom - m_rect.top, m_nLines, m_nColumns,
                                              hmin, hmax);
  if (m_pFont == nullptr) return false;
  // In GDI's convention a negative height asks for the character height, not the height of the
  // whole cell.
  m_pFont->m_nHeight = -h;
  // Create answers the previously selected font; test the font itself, since
  // a context may have had none selected.
  *previous = m_pFont->Create(font, dc);
  return font.GetSafeHandle() != nullptr;
}

void Ctile::CreateFontAttributes(CDC* dc) {
  CFont font;
  CFont* previous = nullptr;
  // The local font is deleted on return and must not still be selected then. The measured size
  // stays behind in m_pFont.
  if (CreateTileFont(dc, font, &previous)) dc->SelectObject(previous);
}

namespace {

// Pixels a block takes across (its width in characters) or down (its
// height in lines); 0 for no block.
int BlockWidth(const CtextBlock* block, int cx) {
  if (block == nullptr) return 0;
  double width = 0, height = 0;
  block->GetSize(&width, &height);
  return static_cast<int>(width * cx);
}

int BlockHeight(const CtextBlock* block, int cy) {
  if (block == nullptr) return 0;
  double width = 0, height = 0;
  block->GetSize(&width, &height);
  return static_cast<int>(height * cy);
}

}  // namespace

// Heading and footer keep their place only together, and so do the two sides. In a cell 400 high
// with 16-pixel lines and a minimum of 10, a heading of 2 lines and a footer of 1 need 48, less
// than 400 - 160, and fit. In a cell 200 high only 40 is left, so both are dropped.
void Ctile::LayOut(const CSize& ch, bool* ends, bool* sides) {
  const int L = m_rect.left, T = m_rect.top, R = m_rect.right, B = m_rect.bottom;
  int hh = BlockHeight(m_pHeading, ch.cy);
  int fh = BlockHeight(m_pFooter, ch.cy);
  int lw = BlockWidth(m_pLeft, ch.cx);
  int rw = BlockWidth(m_pRight, ch.cx);
  *ends = hh + fh < (B - T) - ch.cy * m_nMinLines;
  if (!*ends) hh = fh = 0;
  *sides = lw + rw < (R - L) - m_nMinColumns * ch.cx;
  if (!*sides) lw = rw = 0;

  // A span flag lets the side block run to the cell's edge and makes the heading or footer give
  // way. Neighbouring blocks share one coordinate: with L 0 and lw 40, the left block ends at 39
  // and a heading beside it starts at 39.
  if (m_pHeading)
    m_pHeading->SetRect(RECT{m_bLeftSpansHeading ? L + lw - 1 : L, T,
                             m_bRightSpansHeading ? R - rw + 1 : R, T + hh - 1});
  if (m_pFooter)
    m_pFooter->SetRect(RECT{m_bLeftSpansFooter ? L + lw - 1 : L, B - fh + 1,
                            m_bRightSpansFooter ? R - rw + 1 : R, B});
  if (m_pLeft)
    m_pLeft->SetRect(RECT{L, m_bLeftSpansHeading ? T : T + hh - 1, L + lw - 1,
                          m_bLeftSpansFooter ? B : B - fh + 1});
  if (m_pRight)
    m_pRight->SetRect(RECT{R - rw + 1, m_bRightSpansHeading ? T : T + hh - 1, R,
                           m_bRightSpansFooter ? B : B - fh + 1});
  // Dropped blocks count as 0 here, so the drawing takes over their space.
  if (m_pDrawing) m_pDrawing->SetRect(RECT{L + lw, T + hh, R - rw, B - fh});
}

void Ctile::Draw(CDC* dc, const RECT* clip) {
  CFont font;
  CFont* previous = nullptr;
  if (!CreateTileFont(dc, font, &previous)) return;
  bool ends = false, sides = false;
  LayOut(m_pFont->GetSize(), &ends, &sides);
  // Parts without room still received a rectangle from zero sizes, so they must be skipped here.
  if (ends) {
    if (m_pHeading) m_pHeading->Repair(dc, clip);
    if (m_pFooter) m_pFooter->Repair(dc, clip);
  }
  if (sides) {
    if (m_pLeft) m_pLeft->Repair(dc, clip);
    if (m_pRight) m_pRight->Repair(dc, clip);
  }
  if (m_pDrawing) m_pDrawing->Repair(dc, clip);
  dc->SelectObject(previous);  // the tile's font is deleted on return
}
