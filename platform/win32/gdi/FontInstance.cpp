/*
 * Derives the em size, scales and text metrics of one font at one pixel size, then measures
 * characters with them. The constructor must set the em and both scales before it calls Scaled or
 * MeasureAdvance, which read them. Advances of the first 256 characters are measured up front,
 * others on first use and then remembered.
 */
#include "platform/win32/gdi/FontInstance.h"

#include <cmath>
#include <cstdlib>

namespace gdi {
namespace {

// A height of 0 asks for the default size: a 16-pixel cell.
constexpr int kDefaultCellHeight = 16;

BYTE FamilyOf(const FontFace& face, BYTE asked) {
  // The high four bits hold the family; zero there means the caller does not care, and the face's
  // pitch decides.
  if (asked & 0xF0) return asked & 0xF0;
  return face.FixedPitch() ? FF_MODERN : FF_SWISS;
}

}  // namespace

FontInstance::FontInstance(const FontFace& face, const LOGFONT& font)
    : m_face(&face), m_font(font), m_mono(font.lfQuality == NONANTIALIASED_QUALITY) {
  const double upem = face.UnitsPerEm();
  const double cell = face.WinAscent() + face.WinDescent();
  // A negative height is the em itself; a positive one is the whole cell. With 2048 units per em
  // and a cell of 2560, height 16 gives an em of 16 * 2048 / 2560 = 12.8.
  if (font.lfHeight < 0) {
    m_em = -static_cast<double>(font.lfHeight);
  } else {
    const double height = font.lfHeight > 0 ? font.lfHeight : kDefaultCellHeight;
    m_em = cell > 0 ? height * upem / cell : height;
  }
  m_scale = m_em / upem;
  // An average width of 6.4 pixels and an lfWidth of 8 give a stretch of 1.25.
  if (font.lfWidth > 0 && face.AverageWidth() > 0) m_xScale = font.lfWidth / (face.AverageWidth() * m_scale);

  TEXTMETRIC& tm = m_metrics;
  tm.tmAscent = static_cast<LONG>(std::lround(face.WinAscent() * m_scale));
  tm.tmDescent = static_cast<LONG>(std::lround(face.WinDescent() * m_scale));
  // Summed from the rounded parts so that they agree; 12.5 and 3.5 become 13 + 4 = 17, one more
  // than the height asked for.
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = tm.tmHeight - static_cast<LONG>(std::lround(m_em));
  if (tm.tmInternalLeading < 0) tm.tmInternalLeading = 0;
  tm.tmExternalLeading = static_cast<LONG>(std::lround(face.LineGap() * m_scale));
  tm.tmAveCharWidth = font.lfWidth > 0 ? font.lfWidth : Scaled(face.AverageWidth());
  tm.tmMaxCharWidth = Scaled(face.MaxAdvance());
  tm.tmWeight = font.lfWeight > 0 ? font.lfWeight : face.Weight();
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = font.lfItalic ? 1 : 0;
  tm.tmUnderlined = font.lfUnderline ? 1 : 0;
  tm.tmStruckOut = font.lfStrikeOut ? 1 : 0;
  // TMPF_FIXED_PITCH is named backwards in Windows: the bit set means variable pitch.
  tm.tmPitchAndFamily = static_cast<BYTE>(TMPF_TRUETYPE | TMPF_VECTOR | (face.FixedPitch() ? 0 : TMPF_FIXED_PITCH) |
                                          FamilyOf(face, font.lfPitchAndFamily));
  tm.tmCharSet = font.lfCharSet;

  for (int ch = 0; ch < 256; ++ch) m_latin[ch] = MeasureAdvance(static_cast<wchar_t>(ch));
}

int FontInstance::MeasureAdvance(wchar_t ch) const {
  const unsigned glyph = m_face->GlyphIndex(ch);
  const int hinted = m_face->HintedAdvance(glyph, m_em * m_xScale, m_em, m_mono);
  return hinted >= 0 ? hinted : Scaled(static_cast<double>(m_face->Advance(glyph)));
}

int FontInstance::Scaled(double fontUnits) const {
  return static_cast<int>(std::lround(fontUnits * m_scale * m_xScale));
}

// lfEscapement is in tenths of a degree: 900 is 90 degrees, about 1.571 radians.
double FontInstance::Escapement() const { return m_font.lfEscapement / 10.0 * 0.017453292519444445; }

int FontInstance::Advance(wchar_t ch) const {
  // wchar_t is signed on some platforms, so a negative value must not reach the array index.
  if (ch >= 0 && ch < 256) return m_latin[static_cast<size_t>(ch)];
  auto it = m_others.find(ch);
  if (it != m_others.end()) return it->second;
  const int advance = MeasureAdvance(ch);
  m_others.emplace(ch, advance);
  return advance;
}

SIZE FontInstance::Extent(const wchar_t* text, int count) const {
  LONG width = 0;
  // A null text or a count of 0 or less gives width 0 but still the full height.
  for (int i = 0; text && i < count; ++i) width += Advance(text[i]);
  return SIZE{width, m_metrics.tmHeight};
}

}  // namespace gdi
