/*
 * Loads one font file into two FreeType faces and reads its design metrics once, in the
 * constructor. The first face serves unscaled advances, character lookup and cairo; the second is
 * resized on demand to measure hinted advances. A file that fails to open leaves the metrics at
 * their defaults, and the lookups then return 0 or -1.
 */
#include "platform/win32/gdi/FontFace.h"

#include <cairo-ft.h>
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

namespace gdi {

FontFace::FontFace(FT_Library library, const std::string& path, int index, std::string family)
    : m_family(std::move(family)) {
  if (path.empty() || FT_New_Face(library, path.c_str(), index, &m_face) != 0) {
    m_face = nullptr;
    return;
  }
  // Without this second face HintedAdvance returns -1, and callers fall back to design advances.
  if (FT_New_Face(library, path.c_str(), index, &m_measure) != 0) m_measure = nullptr;
  m_unitsPerEm = m_face->units_per_EM > 0 ? m_face->units_per_EM : 2048;
  m_maxAdvance = m_face->max_advance_width;
  m_fixedPitch = FT_IS_FIXED_WIDTH(m_face);
  const int hheaAscent = m_face->ascender;
  // FreeType gives the descender as negative below the baseline; the sign is turned so that both
  // parts add up to the cell.
  const int hheaDescent = -m_face->descender;
  const int hheaGap = std::max(0, m_face->height - hheaAscent - hheaDescent);
  m_winAscent = hheaAscent;
  m_winDescent = hheaDescent;
  m_avgWidth = m_unitsPerEm / 2;
  m_underlinePos = -m_face->underline_position;
  m_underlineSize = std::max<int>(1, m_face->underline_thickness);
  m_strikePos = m_unitsPerEm / 4;
  m_strikeSize = m_underlineSize;
  // FreeType marks a missing OS/2 table with version 0xFFFF; the values set above then stand.
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2)); os2 && os2->version != 0xFFFF) {
    m_winAscent = os2->usWinAscent;
    m_winDescent = os2->usWinDescent;
    if (os2->xAvgCharWidth > 0) m_avgWidth = os2->xAvgCharWidth;
    m_weight = os2->usWeightClass;
    if (os2->yStrikeoutSize > 0) {
      m_strikePos = os2->yStrikeoutPosition;
      m_strikeSize = os2->yStrikeoutSize;
    }
  }
  // The extra leading the font asks for beyond its cell (Windows' rule).
  m_lineGap = std::max(0, hheaGap + hheaAscent + hheaDescent - m_winAscent - m_winDescent);
  // cairo may keep the face in its caches after this object is gone, so the
  // FreeType face is released with cairo's face.
  // Hinting follows the font options of each drawing (hinted on the raster
  // device, outlines as designed in PDF and SVG).
  m_cairo = cairo_ft_font_face_create_for_ft_face(m_face, FT_LOAD_DEFAULT);
  static cairo_user_data_key_t key;
  if (cairo_font_face_set_user_data(m_cairo, &key, m_face, [](void* face) {
        FT_Done_Face(static_cast<FT_Face>(face));
      }) != CAIRO_STATUS_SUCCESS) {
    FT_Done_Face(m_face);
  }
}

FontFace::~FontFace() {
  if (m_cairo) cairo_font_face_destroy(m_cairo);
  // The measuring face was not handed to cairo, so it is released here.
  if (m_measure) FT_Done_Face(m_measure);
}

int FontFace::HintedAdvance(unsigned glyph, double emX, double emY, bool mono) const {
  if (!m_measure) return -1;
  // Sizes are in 1/64 pixel, so an em of 12 becomes 768; the floor of 64 is one pixel. At 72 dpi,
  // points and pixels are the same.
  const long x = std::max(64L, std::lround(emX * 64)), y = std::max(64L, std::lround(emY * 64));
  if (x != m_measureX || y != m_measureY) {
    if (FT_Set_Char_Size(m_measure, x, y, 72, 72) != 0) return -1;
    m_measureX = x;
    m_measureY = y;
  }
  const FT_Int32 target = mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL;
  if (FT_Load_Glyph(m_measure, glyph, FT_LOAD_DEFAULT | target) != 0) return -1;
  // Rounds to the nearest pixel: 480 (7.5 pixels) gives 512 >> 6 = 8.
  return static_cast<int>((m_measure->glyph->advance.x + 32) >> 6);
}

long FontFace::Advance(unsigned glyph) const {
  FT_Fixed advance = 0;
  if (!m_face || FT_Get_Advance(m_face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
  return static_cast<long>(advance);
}

unsigned FontFace::GlyphIndex(wchar_t ch) const {
  return m_face ? FT_Get_Char_Index(m_face, static_cast<FT_ULong>(ch)) : 0;
}

}  // namespace gdi
