// A font file opened with FreeType, with the design metrics (in font units)
// from which every size of it is measured, its cairo face for drawing, and a
// second FreeType face on which hinted advances are measured (cairo sets the
// size of its own face as it draws, so the two are kept apart).
#pragma once

#include <memory>
#include <string>

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdi {

class FontFace {
public:
  // Opens the face; IsValid() is false when the file cannot be read.
  FontFace(FT_Library library, const std::string& path, int index, std::string family);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool IsValid() const { return m_face != nullptr; }
  FT_Face Face() const { return m_face; }
  cairo_font_face_t* CairoFace() const { return m_cairo; }
  const std::string& Family() const { return m_family; }

  int UnitsPerEm() const { return m_unitsPerEm; }
  int WinAscent() const { return m_winAscent; }    // cell above the baseline
  int WinDescent() const { return m_winDescent; }  // cell below the baseline
  int LineGap() const { return m_lineGap; }        // extra spacing the font asks for
  int AverageWidth() const { return m_avgWidth; }
  int MaxAdvance() const { return m_maxAdvance; }
  int Weight() const { return m_weight; }
  bool FixedPitch() const { return m_fixedPitch; }
  int UnderlinePosition() const { return m_underlinePos; }  // below the baseline
  int UnderlineThickness() const { return m_underlineSize; }
  int StrikeoutPosition() const { return m_strikePos; }  // above the baseline
  int StrikeoutThickness() const { return m_strikeSize; }
  // Advance of the glyph in font units, without hinting.
  long Advance(unsigned glyph) const;
  // Advance in whole pixels of the glyph hinted at an em of emX by emY
  // pixels, as the raster device draws it: for two-colour glyphs (mono) or
  // greyscale ones.  -1 when the glyph cannot be loaded at that size.
  int HintedAdvance(unsigned glyph, double emX, double emY, bool mono) const;
  unsigned GlyphIndex(wchar_t ch) const;

private:
  FT_Face m_face = nullptr;
  FT_Face m_measure = nullptr;
  mutable long m_measureX = 0;  // the measuring face's size, 26.6 pixels
  mutable long m_measureY = 0;
  cairo_font_face_t* m_cairo = nullptr;
  std::string m_family;
  int m_unitsPerEm = 2048;
  int m_winAscent = 0;
  int m_winDescent = 0;
  int m_lineGap = 0;
  int m_avgWidth = 0;
  int m_maxAdvance = 0;
  int m_weight = 400;
  bool m_fixedPitch = false;
  int m_underlinePos = 0;
  int m_underlineSize = 0;
  int m_strikePos = 0;
  int m_strikeSize = 0;
};

}  // namespace gdi
