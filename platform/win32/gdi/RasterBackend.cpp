/*
 * Draws lines, shapes, text and bitmap copies into the 32-bit pixels of a target bitmap. One-pixel
 * lines, rectangles and copies are written directly; wide lines, filled paths and glyphs are first
 * rendered by cairo into an 8-bit coverage mask of the target's size and then transferred. Such a
 * drawing makes sure the mask exists, clears the box it will touch, lets cairo draw, and combines
 * or blends that same box. The mask and its context are shared by all these drawings and last
 * until the target changes size.
 */
#include "platform/win32/gdi/RasterBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/win32/gdi/CairoPath.h"
#include "platform/win32/gdi/FontInstance.h"
#include "platform/win32/gdi/LineWalk.h"
#include "platform/win32/gdi/Rop.h"

namespace gdi {
namespace {

// On and off runs of the styled one-pixel pens.
struct Dashes {
  // Even entries are drawn and odd ones are gaps, so a pattern needs an even count to keep that
  // parity when it starts over. Null means a solid line.
  const int* runs;
  int count;
};

Dashes DashesOf(int style) {
  static const int kDot[] = {1, 1};
  static const int kDash[] = {18, 6};
  static const int kDashDot[] = {9, 6, 3, 6};
  static const int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DOT:
      return {kDot, 2};
    case PS_DASH:
      return {kDash, 2};
    case PS_DASHDOT:
      return {kDashDot, 4};
    case PS_DASHDOTDOT:
      return {kDashDotDot, 6};
    default:
      return {nullptr, 0};
  }
}

cairo_line_cap_t CapOf(UINT cap) {
  if (cap == PS_ENDCAP_SQUARE) return CAIRO_LINE_CAP_SQUARE;
  if (cap == PS_ENDCAP_FLAT) return CAIRO_LINE_CAP_BUTT;
  return CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t JoinOf(UINT join) {
  if (join == PS_JOIN_BEVEL) return CAIRO_LINE_JOIN_BEVEL;
  if (join == PS_JOIN_MITER) return CAIRO_LINE_JOIN_MITER;
  return CAIRO_LINE_JOIN_ROUND;
}

// A clip that misses the bitmap gives a rectangle whose right lies below its left, such as 120 to
// 100 for a clip from 120 to 200 on a bitmap 100 wide. It is not normalised: tests against it fail
// and loops over it do not run.
RECT ClipTo(const RECT& clip, const BitmapData& b) {
  return RECT{std::max<LONG>(clip.left, 0), std::max<LONG>(clip.top, 0), std::min<LONG>(clip.right, b.width),
              std::min<LONG>(clip.bottom, b.height)};
}

}  // namespace

RasterBackend::RasterBackend(std::shared_ptr<BitmapData> target) { SetTarget(std::move(target)); }

RasterBackend::~RasterBackend() {
  if (m_cr) cairo_destroy(m_cr);
  if (m_mask) cairo_surface_destroy(m_mask);
}

void RasterBackend::SetTarget(std::shared_ptr<BitmapData> target) {
  // Keeps m_target from ever being null, so the drawing methods need not test it.
  if (!target) target = std::make_shared<BitmapData>(1, 1);
  const bool resized = !m_target || m_target->width != target->width || m_target->height != target->height;
  m_target = std::move(target);
  // A target of the same size keeps the old mask; what it still holds does no harm, as each
  // drawing clears its box first. Context and mask are made and dropped together.
  if (resized && m_mask) {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_mask);
    m_cr = nullptr;
    m_mask = nullptr;
  }
}

// Must run before any use of m_cr. Made on first need, so a target that sees only thin lines and
// rectangles never pays for a mask.
void RasterBackend::EnsureMask() {
  if (m_mask) return;
  m_mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(1, m_target->width), std::max(1, m_target->height));
  m_cr = cairo_create(m_mask);
  // Shapes thus cover a pixel fully or not at all; text takes its smoothing from the font options
  // instead.
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
}

void RasterBackend::SetTextQuality(bool mono) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, mono ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(m_cr, options);
  cairo_font_options_destroy(options);
}

// Clears the part of the mask that a drawing with these extents can touch, grown by a pixel on
// each side and cut to the clip: extents 3.2 to 7.5 give columns 2 to 8. Cairo itself is not
// clipped to the box and may leave marks outside it, so the transfer afterwards must read this box
// only. False means that nothing would show and the mask was left alone.
bool RasterBackend::BeginMask(const Paint& paint, double x0, double y0, double x1, double y1, Box& box) {
  const RECT c = ClipTo(paint.clip, *m_target);
  box = Box{std::max<int>(c.left, static_cast<int>(std::floor(x0)) - 1),
            std::max<int>(c.top, static_cast<int>(std::floor(y0)) - 1),
            std::min<int>(c.right, static_cast<int>(std::ceil(x1)) + 1),
            std::min<int>(c.bottom, static_cast<int>(std::ceil(y1)) + 1)};
  if (box.Empty()) return false;
  // Cairo requires a flush before its memory is touched directly, and a dirty mark after it has
  // been written.
  cairo_surface_flush(m_mask);
  unsigned char* data = cairo_image_surface_get_data(m_mask);
  const int stride = cairo_image_surface_get_stride(m_mask);
  for (int y = box.top; y < box.bottom; ++y)
    std::memset(data + static_cast<size_t>(y) * stride + box.left, 0, static_cast<size_t>(box.right - box.left));
  cairo_surface_mark_dirty(m_mask);
  return true;
}

void RasterBackend::BlendMask(const Box& box, uint32_t pixel) {
  cairo_surface_flush(m_mask);
  const unsigned char* data = cairo_image_surface_get_data(m_mask);
  const int stride = cairo_image_surface_get_stride(m_mask);
  for (int y = box.top; y < box.bottom; ++y) {
    const unsigned char* m = data + static_cast<size_t>(y) * stride;
    uint32_t* row = m_target->Row(y);
    for (int x = box.left; x < box.right; ++x) {
      const unsigned a = m[x];
      if (a == 0) continue;
      // Full coverage gives the plain colour in the formula below as well; this only saves the
      // arithmetic.
      if (a == 255) {
        row[x] = pixel;
        continue;
      }
      const uint32_t under = row[x];
      uint32_t out = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        const unsigned s = (pixel >> shift) & 0xFF, d = (under >> shift) & 0xFF;
        // The 127 rounds to the nearest value: colour 200 over 100 at coverage 64 is (12800 +
        // 19100 + 127) / 255 = 125.
        out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
      }
      row[x] = out | (under & 0xFF000000u);
    }
  }
}

// Raster operations work on bits and cannot be applied in part, so coverage from 128 up counts as
// covered. Each pixel is combined once, even where a shape crosses itself, which matters for
// operations such as R2_XORPEN.
void RasterBackend::CombineMask(const Box& box, uint32_t pixel, int rop2) {
  cairo_surface_flush(m_mask);
  const unsigned char* data = cairo_image_surface_get_data(m_mask);
  const int stride = cairo_image_surface_get_stride(m_mask);
  for (int y = box.top; y < box.bottom; ++y) {
    const unsigned char* m = data + static_cast<size_t>(y) * stride;
    uint32_t* row = m_target->Row(y);
    for (int x = box.left; x < box.right; ++x)
      if (m[x] & 0x80) row[x] = ApplyRop2(rop2, pixel, row[x]);
  }
}

void RasterBackend::ThinPolyline(const Paint& paint, const POINT* pts, size_t count, bool closed) {
  const RECT c = ClipTo(paint.clip, *m_target);
  const uint32_t pen = ColorToPixel(paint.penColor);
  const uint32_t bk = ColorToPixel(paint.bkColor);
  const bool opaqueGaps = paint.bkMode == OPAQUE;
  const int rop = paint.rop2;
  const Dashes dashes = DashesOf(paint.penStyle);
  uint32_t* const pixels = m_target->pixels.data();
  const size_t stride = static_cast<size_t>(m_target->width);
  auto inside = [&c](int x, int y) { return x >= c.left && x < c.right && y >= c.top && y < c.bottom; };
  if (!dashes.runs) {
    // A solid pen gives each pixel it covers the same value however often it
    // covers it, when its raster operation is idempotent: then an open line
    // is walked a pixel column at a time, whatever its number of points.
    auto copy = [&](int x, int y) {
      if (inside(x, y)) pixels[static_cast<size_t>(y) * stride + static_cast<size_t>(x)] = pen;
    };
    auto combine = [&](int x, int y) {
      if (!inside(x, y)) return;
      uint32_t& px = pixels[static_cast<size_t>(y) * stride + static_cast<size_t>(x)];
      px = ApplyRop2(rop, pen, px);
    };
    // Only the pixels within the clip are walked, however far a point lies.
    const auto none = [](int64_t) {};
    // The column walk may see a pixel a different number of times and takes open lines only. An
    // operation like R2_XORPEN undoes itself on a second visit, so it needs the exact walk, as do
    // closed lines.
    if (rop == R2_COPYPEN)
      closed ? WalkSegments(pts, count, true, c, copy, none) : WalkColumnRuns(pts, count, c, copy);
    else if (IsIdempotentRop2(rop) && !closed)
      WalkColumnRuns(pts, count, c, combine);
    else
      WalkSegments(pts, count, closed, c, combine, none);
    return;
  }
  // The dashes run on along the whole line: the steps outside the clip move
  // them on without being walked.
  int dash = 0;
  int left = dashes.runs[0];
  int64_t period = 0;
  for (int i = 0; i < dashes.count; ++i) period += dashes.runs[i];
  const auto skip = [&](int64_t steps) {
    // Whole periods change nothing and are dropped first. For a fresh PS_DASH, 20 steps use up the
    // 18 drawn ones and 2 of the gap, leaving 4. Moving on when steps equals left keeps left at 1
    // or more, which the countdown in the walk relies on.
    for (steps %= period; steps >= left;) {
      steps -= left;
      dash = (dash + 1) % dashes.count;
      left = dashes.runs[dash];
    }
    left -= static_cast<int>(steps);
  };
  WalkSegments(pts, count, closed, c, [&](int x, int y) {
    // Read before the countdown moves on, so that the last pixel of a run still belongs to it.
    const bool on = (dash % 2) == 0;
    if (--left == 0) {
      dash = (dash + 1) % dashes.count;
      left = dashes.runs[dash];
    }
    // The pattern has already advanced, whether or not this pixel is drawn. Gaps in OPAQUE mode
    // get the background colour through the same raster operation.
    if (inside(x, y) && (on || opaqueGaps)) {
      uint32_t& px = pixels[static_cast<size_t>(y) * stride + static_cast<size_t>(x)];
      px = ApplyRop2(rop, on ? pen : bk, px);
    }
  }, skip);
}

void RasterBackend::WidePath(const Paint& paint, const Path& path) {
  EnsureMask();
  SetCairoPath(m_cr, path, 0.5);
  cairo_set_line_width(m_cr, paint.penWidth);
  cairo_set_line_cap(m_cr, CapOf(paint.penEndCap));
  cairo_set_line_join(m_cr, JoinOf(paint.penJoin));
  double x0, y0, x1, y1;
  cairo_stroke_extents(m_cr, &x0, &y0, &x1, &y1);
  Box box{};
  // Measuring the extents leaves the path in the context, and only stroking would have used it up,
  // so the early return has to drop it.
  if (!BeginMask(paint, x0, y0, x1, y1, box)) {
    cairo_new_path(m_cr);
    return;
  }
  // The mask stores alpha alone; the pen colour comes in when the mask is combined.
  cairo_set_source_rgba(m_cr, 0, 0, 0, 1);
  cairo_stroke(m_cr);
  CombineMask(box, ColorToPixel(paint.penColor), paint.rop2);
}

void RasterBackend::Polyline(const Paint& paint, const POINT* points, size_t count, bool closed) {
  if (count < 2 || paint.penStyle == PS_NULL) return;
  // Widths of 0 and 1 both mean the one-pixel walk, which works on the integer points as they are.
  if (paint.penWidth <= 1) return ThinPolyline(paint, points, count, closed);
  Figure f;
  f.closed = closed;
  f.points.reserve(count);
  for (size_t i = 0; i < count; ++i) f.points.push_back(PointD{double(points[i].x), double(points[i].y)});
  WidePath(paint, Path{std::move(f)});
}

void RasterBackend::StrokePath(const Paint& paint, const Path& path) {
  if (paint.penStyle == PS_NULL) return;
  if (paint.penWidth > 1) return WidePath(paint, path);
  for (const Figure& f : path) {
    m_rounded.clear();
    for (const PointD& p : f.points) {
      const POINT q{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
      // Points that round to the same pixel as the one before are merged.
      if (m_rounded.empty() || m_rounded.back().x != q.x || m_rounded.back().y != q.y) m_rounded.push_back(q);
    }
    // The walk adds the closing segment itself, so a repeated first point at the end is dropped.
    if (f.closed && m_rounded.size() > 1 && m_rounded.front().x == m_rounded.back().x &&
        m_rounded.front().y == m_rounded.back().y)
      m_rounded.pop_back();
    // The walk leaves out its end point, so a figure shrunk to one pixel gets an end one to the
    // right: (2.2, 3.1) and (2.4, 2.9) both round to (2, 3), and walking to (3, 3) draws just that
    // pixel.
    if (m_rounded.size() == 1) m_rounded.push_back(POINT{m_rounded[0].x + 1, m_rounded[0].y});
    // With two points a closing segment would only run back over the same line, so such a figure
    // is drawn open.
    if (m_rounded.size() >= 2)
      ThinPolyline(paint, m_rounded.data(), m_rounded.size(), f.closed && m_rounded.size() > 2);
  }
}

void RasterBackend::FillPath(const Paint& paint, const Path& path, COLORREF color, bool useRop) {
  EnsureMask();
  SetCairoPath(m_cr, path, 0);
  cairo_set_fill_rule(m_cr, paint.polyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  double x0, y0, x1, y1;
  cairo_fill_extents(m_cr, &x0, &y0, &x1, &y1);
  Box box{};
  if (!BeginMask(paint, x0, y0, x1, y1, box)) {
    cairo_new_path(m_cr);
    return;
  }
  cairo_set_source_rgba(m_cr, 0, 0, 0, 1);
  cairo_fill(m_cr);
  // Without useRop the colour replaces what is there, whatever operation the paint carries.
  CombineMask(box, ColorToPixel(color), useRop ? paint.rop2 : R2_COPYPEN);
}

void RasterBackend::FillRect(const Paint& paint, const RECT& rect, COLORREF color) {
  const RECT c = ClipTo(paint.clip, *m_target);
  const int l = std::max(rect.left, c.left), r = std::min(rect.right, c.right);
  const int t = std::max(rect.top, c.top), b = std::min(rect.bottom, c.bottom);
  const uint32_t px = ColorToPixel(color);
  // Where the rectangle and the clip share no columns r lies below l; the maximum makes the range
  // empty instead of letting it run backwards.
  for (int y = t; y < b; ++y) std::fill(m_target->Row(y) + l, m_target->Row(y) + std::max(l, r), px);
}

void RasterBackend::Glyphs(const Paint& paint, const TextRun& run) {
  if (!run.font || !run.font->Face().CairoFace() || run.glyphs.empty()) return;
  EnsureMask();
  const double em = run.font->EmPixels();
  // The box is estimated from the glyph origins, not measured: an em of 20 pixels at scale 1
  // allows 60 on every side. Ink beyond that margin would not reach the target.
  const double reach = em * (2.0 + run.font->XScale());
  double x0 = run.origins[0].x, y0 = run.origins[0].y, x1 = x0, y1 = y0;
  for (const PointD& o : run.origins) {
    x0 = std::min(x0, o.x), y0 = std::min(y0, o.y);
    x1 = std::max(x1, o.x), y1 = std::max(y1, o.y);
  }
  Box box{};
  if (!BeginMask(paint, x0 - reach, y0 - reach, x1 + reach, y1 + reach, box)) return;
  cairo_save(m_cr);
  // Set between save and restore, so the font options, face and matrix do not carry over to later
  // drawings.
  SetTextQuality(run.font->Mono());
  cairo_set_font_face(m_cr, run.font->Face().CairoFace());
  cairo_matrix_t m;
  // Cairo's y axis points down and its positive angles turn clockwise on screen, so the sign is
  // flipped to make run.angle, in radians, turn the other way. The scale added next acts on the
  // glyph before the rotation, so stretching follows the baseline.
  cairo_matrix_init_rotate(&m, -run.angle);
  cairo_matrix_scale(&m, em * run.font->XScale(), em);
  cairo_set_font_matrix(m_cr, &m);
  std::vector<cairo_glyph_t> glyphs(run.glyphs.size());
  // Each glyph is placed at its own origin, so run.origins must have an entry for every glyph;
  // cairo adds no advances.
  for (size_t i = 0; i < glyphs.size(); ++i)
    glyphs[i] = cairo_glyph_t{run.glyphs[i], run.origins[i].x, run.origins[i].y};
  cairo_set_source_rgba(m_cr, 0, 0, 0, 1);
  cairo_show_glyphs(m_cr, glyphs.data(), static_cast<int>(glyphs.size()));
  cairo_restore(m_cr);
  // Two-colour glyphs are combined as any mask; greyscale ones are blended
  // over what lies beneath by their coverage.
  if (run.font->Mono())
    CombineMask(box, ColorToPixel(run.color), R2_COPYPEN);
  else
    BlendMask(box, ColorToPixel(run.color));
}

void RasterBackend::SetPixel(const Paint& paint, int x, int y, COLORREF color) {
  const RECT c = ClipTo(paint.clip, *m_target);
  if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) m_target->Row(y)[x] = ColorToPixel(color);
}

void RasterBackend::Blt(const Paint& paint, const RECT& dest, const BitmapData& src, POINT srcOrigin, DWORD rop) {
  const RECT c = ClipTo(paint.clip, *m_target);
  const uint32_t pattern = ColorToPixel(paint.brushColor);
  for (int y = std::max(dest.top, c.top); y < std::min(dest.bottom, c.bottom); ++y) {
    // Copies one to one, without scaling: with dest.left 10 and srcOrigin.x 3, column 12 reads
    // source column 5.
    const int sy = srcOrigin.y + (y - dest.top);
    uint32_t* row = m_target->Row(y);
    for (int x = std::max(dest.left, c.left); x < std::min(dest.right, c.right); ++x) {
      const int sx = srcOrigin.x + (x - dest.left);
      const bool inside = sx >= 0 && sy >= 0 && sx < src.width && sy < src.height;
      // Pixels beyond the edge of a real source stay untouched. A source of zero width stands for
      // none at all: the operation still runs, with 0 as the source, so those using only pattern
      // and destination work.
      if (!inside && src.width > 0) continue;
      const uint32_t s = inside ? src.Row(sy)[sx] : 0;
      row[x] = ApplyRop3(rop, s, pattern, row[x]);
    }
  }
}

}  // namespace gdi
