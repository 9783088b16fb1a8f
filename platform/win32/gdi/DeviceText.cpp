// Text output and measurement of a device.
#include <algorithm>
#include <cmath>
#include <cwchar>

#include "platform/win32/gdi/Device.h"
#include "platform/afx/CString.h"
#include "platform/win32/gdi/FontCache.h"
#include "platform/win32/gdi/Shapes.h"
#include "platform/win32/gdi/TextLayout.h"

namespace gdi {
namespace {

// Converts a length, not a position: origins are left out, and the absolute value keeps sizes
// positive when an axis is flipped. With a window extent of 100 and a viewport extent of 50, 20
// pixels become 40 units. A zero viewport extent returns the length unchanged and so avoids
// dividing by zero.
LONG ToLogical(LONG device, LONG windowExt, LONG viewportExt, int mapMode) {
  if (mapMode == MM_TEXT || viewportExt == 0) return device;
  return static_cast<LONG>(std::lround(std::fabs(static_cast<double>(device) * windowExt / viewportExt)));
}

// Builds a rectangle in the text's own axes: it runs from o along u, and from one offset to the
// other along n. It therefore turns with the text.
Figure Quad(PointD o, PointD u, PointD n, double along, double from, double to) {
  auto at = [&](double a, double d) { return PointD{o.x + u.x * a + n.x * d, o.y + u.y * a + n.y * d}; };
  return Figure{{at(0, from), at(along, from), at(along, to), at(0, to)}, true};
}

}  // namespace

const FontInstance* Device::RealisedFont() const {
  LOGFONT f = m_state.font;
  // The sign of lfHeight is a choice, not a direction: negative asks for a character height,
  // positive for a cell height. It is put back after scaling so that the choice survives.
  const int sign = f.lfHeight < 0 ? -1 : 1;
  f.lfHeight = sign * LogicalToDeviceY(m_state, f.lfHeight);
  f.lfWidth = LogicalToDeviceX(m_state, f.lfWidth);
  return &FontCache::Get().Realise(f);
}

// A metafile measures with the font selected in its reference device, scaled by that device's
// mapping. The answer is null when there is no reference, and callers must allow for that.
const FontInstance* Device::MeasuringFont() const {
  if (!IsMetafile()) return RealisedFont();
  return m_reference ? m_reference->RealisedFont() : nullptr;
}

bool Device::GetTextMetrics(TEXTMETRIC* metrics) const {
  if (!metrics) return false;
  const FontInstance* font = MeasuringFont();
  // The caller's structure is cleared on failure, so it holds no stale sizes.
  if (!font) {
    *metrics = TEXTMETRIC{};
    return false;
  }
  *metrics = font->Metrics();
  // The font reports pixels, so these sizes are turned into logical units, heights by the vertical
  // extents and widths by the horizontal ones.
  if (m_state.mapMode != MM_TEXT) {
    const auto y = [&](LONG v) { return ToLogical(v, m_state.windowExt.cy, m_state.viewportExt.cy, m_state.mapMode); };
    const auto x = [&](LONG v) { return ToLogical(v, m_state.windowExt.cx, m_state.viewportExt.cx, m_state.mapMode); };
    metrics->tmHeight = y(metrics->tmHeight);
    metrics->tmAscent = y(metrics->tmAscent);
    metrics->tmDescent = y(metrics->tmDescent);
    metrics->tmInternalLeading = y(metrics->tmInternalLeading);
    metrics->tmExternalLeading = y(metrics->tmExternalLeading);
    metrics->tmAveCharWidth = x(metrics->tmAveCharWidth);
    metrics->tmMaxCharWidth = x(metrics->tmMaxCharWidth);
  }
  return true;
}

SIZE Device::GetTextExtent(const wchar_t* text, int count) const {
  const FontInstance* font = MeasuringFont();
  if (!font || !text || count <= 0) return SIZE{0, font ? font->Metrics().tmHeight : 0};
  const SIZE d = font->Extent(text, count);
  return SIZE{ToLogical(d.cx, m_state.windowExt.cx, m_state.viewportExt.cx, m_state.mapMode),
              ToLogical(d.cy, m_state.windowExt.cy, m_state.viewportExt.cy, m_state.mapMode)};
}

int Device::GetTextFace(wchar_t* face, int count) const {
  if (!face || count <= 0) return 0;
  const std::wstring name = Utf8ToWide(RealisedFont()->Face().Family());
  // One place is kept for the terminator: a buffer of 5 receives four letters of a five-letter
  // name, and the answer is 4.
  const size_t n = std::min(name.size(), static_cast<size_t>(count - 1));
  std::wmemcpy(face, name.data(), n);
  face[n] = 0;
  return static_cast<int>(n);
}

// Finds the start of the baseline from the reference point and the alignment, then draws the
// background cell, the glyphs and the underline or strikeout, in that order. It works in device
// units throughout and needs a back end, which callers check.
void Device::DrawTextRun(POINT devRef, UINT align, const wchar_t* text, int count, bool opaqueCell, const RECT* clip) {
  const FontInstance* font = RealisedFont();
  const TEXTMETRIC& tm = font->Metrics();
  const double a = font->Escapement();
  // Device y grows downwards, so the sine is negated: a quarter turn gives a direction of 0, -1,
  // and the text runs up the page.
  const PointD u{std::cos(a), -std::sin(a)};  // along the baseline
  const PointD n{std::sin(a), std::cos(a)};   // from ascender to descender
  const int width = font->Extent(text, count).cx;

  double along = 0;
  // TA_CENTER contains the bit of TA_RIGHT, so it must be compared whole and tested first.
  // TA_BASELINE and TA_BOTTOM below are related in the same way.
  if ((align & TA_CENTER) == TA_CENTER)
    along = -(width / 2);
  else if (align & TA_RIGHT)
    along = -width;
  // The distance from the reference point to the baseline. With an ascent of 12 and a descent of
  // 3, top alignment moves 12 down and bottom alignment 3 up.
  double down = 0;
  if ((align & TA_BASELINE) == TA_BASELINE)
    down = 0;
  else if (align & TA_BOTTOM)
    down = -tm.tmDescent;
  else
    down = tm.tmAscent;
  const PointD origin{devRef.x + u.x * along + n.x * down, devRef.y + u.y * along + n.y * down};

  Paint paint = ResolvePaint();
  if (clip) {
    paint.clip = RECT{std::max(paint.clip.left, clip->left), std::max(paint.clip.top, clip->top),
                      std::min(paint.clip.right, clip->right), std::min(paint.clip.bottom, clip->bottom)};
    // With nothing left to show, the background and lines are skipped along with the glyphs.
    if (paint.clip.right <= paint.clip.left || paint.clip.bottom <= paint.clip.top) return;
  }
  if (opaqueCell && width > 0)
    m_backend->FillPath(paint, Path{Quad(origin, u, n, width, -tm.tmAscent, tm.tmDescent)}, paint.bkColor, false);

  TextRun run;
  run.font = font;
  run.angle = a;
  run.color = m_state.textColor;
  run.glyphs.reserve(static_cast<size_t>(count));
  run.origins.reserve(static_cast<size_t>(count));
  double pen = 0;
  for (int i = 0; i < count; ++i) {
    run.glyphs.push_back(font->Glyph(text[i]));
    // Each glyph starts where the advances so far end, measured along the turned baseline.
    run.origins.push_back(PointD{origin.x + u.x * pen, origin.y + u.y * pen});
    pen += font->Advance(text[i]);
  }
  if (count > 0) m_backend->Glyphs(paint, run);

  const FontFace& face = font->Face();
  const double scale = font->EmPixels() / face.UnitsPerEm();
  auto line = [&](double offsetUnits, double sizeUnits) {
    const double top = std::round(offsetUnits * scale);
    // Thin lines would round to nothing: 50 units at 16 pixels per 2048 units is 0.39, which
    // becomes one full pixel.
    const double size = std::max(1.0, std::round(sizeUnits * scale));
    m_backend->FillPath(paint, Path{Quad(origin, u, n, width, top, top + size)}, run.color, false);
  };
  if (m_state.font.lfUnderline) line(face.UnderlinePosition(), face.UnderlineThickness());
  // Offsets grow downwards from the baseline, so the strikeout position is negated to put the line
  // above it.
  if (m_state.font.lfStrikeOut) line(-face.StrikeoutPosition(), face.StrikeoutThickness());
}

bool Device::ExtTextOut(int x, int y, UINT options, const RECT* rect, const wchar_t* text, int count) {
  if (count < 0) return false;
  // Noted before the current position moves, because playback with TA_UPDATECP starts from the
  // position in the recorded state.
  if (Record* r = Note(RecordOp::TextOut)) {
    r->points = {POINT{x, y}};
    if (text) r->text.assign(text, static_cast<size_t>(count));
    r->args[0] = options;
    if (rect) r->rect = *rect;
  }
  const bool updateCp = (m_state.textAlign & TA_UPDATECP) != 0;
  // With TA_UPDATECP the x and y passed in are ignored in favour of the current position.
  const POINT ref = updateCp ? m_state.position : POINT{x, y};
  if (updateCp && CanMeasure() && text) {
    const int w = GetTextExtent(text, count).cx;
    // Right-aligned text moves the position left by its width, and centred text does not move it.
    // This also happens without a back end, so that later calls in a recording start from the
    // right place.
    if ((m_state.textAlign & TA_CENTER) != TA_CENTER) m_state.position.x += (m_state.textAlign & TA_RIGHT) ? -w : w;
  }
  if (!m_backend) return true;
  RECT deviceRect{};
  if (rect) deviceRect = Normalized(ToDevice(*rect));
  // The opaque rectangle is filled before the test for empty text, so a call without text can be
  // used just to fill it.
  if (rect && (options & ETO_OPAQUE)) m_backend->FillRect(ResolvePaint(), deviceRect, m_state.bkColor);
  if (!text || count == 0) return true;
  DrawTextRun(ToDevice(ref), m_state.textAlign, text, count, m_state.bkMode == OPAQUE,
              rect && (options & ETO_CLIPPED) ? &deviceRect : nullptr);
  return true;
}

// Answers the height of the text in logical units. With DT_CALCRECT it only measures: nothing is
// drawn or recorded, and only the right and bottom of the rectangle change.
int Device::DrawText(const wchar_t* text, int count, RECT* rect, UINT format) {
  if (!text || !rect) return 0;
  if (count < 0) count = static_cast<int>(std::wcslen(text));
  const bool calc = (format & DT_CALCRECT) != 0;
  if (!calc) {
    if (Record* r = Note(RecordOp::DrawText)) {
      r->rect = *rect;
      r->text.assign(text, static_cast<size_t>(count));
      r->args[0] = format;
    }
  }
  const FontInstance* font = MeasuringFont();
  if (!font) {
    // Nothing to measure with: the rectangle holds no text.
    if (calc) {
      rect->right = rect->left;
      rect->bottom = rect->top;
    }
    return 0;
  }
  // The line starts and lengths below index this string, not the caller's, so it must live until
  // the last line is drawn.
  const std::wstring shown = DisplayText(text, count, format);
  const auto logicalX = [&](int v) {
    return ToLogical(v, m_state.windowExt.cx, m_state.viewportExt.cx, m_state.mapMode);
  };
  const auto logicalY = [&](int v) {
    return ToLogical(v, m_state.windowExt.cy, m_state.viewportExt.cy, m_state.mapMode);
  };
  const RECT box = Normalized(*rect);
  // Lines are broken in device pixels because the font's advances are in pixels.
  const int widthDevice = LogicalToDeviceX(m_state, box.right - box.left);
  const auto lines = BreakLines(shown, format, widthDevice, [font](wchar_t ch) { return font->Advance(ch); });
  const TEXTMETRIC& tm = font->Metrics();
  // Converted to logical units once per line and then multiplied, so the measured height agrees
  // with the steps taken when drawing: three lines of 16 make 48.
  const int lineHeight = logicalY(tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0));
  const int height = lineHeight * static_cast<int>(lines.size());
  if (calc) {
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, l.width);
    rect->right = rect->left + logicalX(widest);
    rect->bottom = rect->top + height;
    return height;
  }
  if (!m_backend) return height;
  int y = box.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      y = box.top + (box.bottom - box.top - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      y = box.bottom - lineHeight;
  }
  const RECT clip = Normalized(ToDevice(box));
  for (const TextLine& l : lines) {
    const int w = logicalX(l.width);
    int x = box.left;
    // Each line is placed by its own width, so lines of different lengths are centred or
    // right-aligned separately.
    if (format & DT_CENTER)
      x = box.left + (box.right - box.left - w) / 2;
    else if (format & DT_RIGHT)
      x = box.right - w;
    // An empty line draws nothing but still takes up its height. The device's text alignment is
    // not used here, since x and y are already the line's top left corner.
    if (l.length > 0)
      DrawTextRun(ToDevice(POINT{x, y}), TA_LEFT | TA_TOP, shown.c_str() + l.start, static_cast<int>(l.length),
                  m_state.bkMode == OPAQUE, (format & DT_NOCLIP) ? nullptr : &clip);
    y += lineHeight;
  }
  return height;
}

}  // namespace gdi
