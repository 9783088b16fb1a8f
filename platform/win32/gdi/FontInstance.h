// A logical font realised at a size in device pixels: its text metrics and
// the advance of each character, the same on every back end.  Advances are
// those of the glyphs hinted at this size, as the raster device draws them
// (two-colour glyphs for non-antialiased quality, greyscale ones otherwise),
// so what is measured is what is drawn; text is not kerned.
#pragma once

#include <array>
#include <unordered_map>

#include "platform/win32/gdi/FontFace.h"
#include "platform/win32/gdistruct.h"

namespace gdi {

class FontInstance {
public:
  // `font` holds the height and width in device pixels.
  FontInstance(const FontFace& face, const LOGFONT& font);

  const FontFace& Face() const { return *m_face; }
  const LOGFONT& Font() const { return m_font; }
  const TEXTMETRIC& Metrics() const { return m_metrics; }
  double EmPixels() const { return m_em; }    // the em square in pixels
  double XScale() const { return m_xScale; }  // horizontal stretch from lfWidth
  double Escapement() const;                  // radians, counter-clockwise
  // Drawn as two-colour glyphs (non-antialiased quality) on the raster device;
  // every other quality draws greyscale-antialiased glyphs there.
  bool Mono() const { return m_mono; }

  int Advance(wchar_t ch) const;
  unsigned Glyph(wchar_t ch) const { return m_face->GlyphIndex(ch); }
  // Width (sum of advances) and height (tmHeight) of the text.
  SIZE Extent(const wchar_t* text, int count) const;

private:
  int Scaled(double fontUnits) const;
  int MeasureAdvance(wchar_t ch) const;

  const FontFace* m_face;
  LOGFONT m_font;
  TEXTMETRIC m_metrics{};
  double m_em = 0;
  double m_scale = 0;  // pixels per font unit, vertically
  double m_xScale = 1;
  bool m_mono = false;
  std::array<int, 256> m_latin{};
  mutable std::unordered_map<wchar_t, int> m_others;
};

}  // namespace gdi
