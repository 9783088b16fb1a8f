/*
 * Draws the back end primitives through cairo into a PDF or SVG file. StartDoc opens the output
 * and creates the surface and context; until then the primitives draw nothing. Each primitive
 * brackets its work between Begin, which saves the state and sets the clip, and End, which
 * restores it. Cairo delivers its bytes through WriteOut to the replacement file, which Finish
 * commits when the document is kept and cairo reports success. Coordinates stay in device pixels
 * throughout, with a scale on the context for PDF.
 */
#include "platform/win32/gdi/CairoBackend.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/win32/WinError.h"
#include "platform/win32/gdi/CairoPath.h"
#include "platform/win32/gdi/FontInstance.h"

namespace gdi {
namespace {

void SetColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Alternating on and off lengths in device pixels: PS_DASHDOT draws 9, skips 6, draws 3, skips 6.
// An empty list means a solid line.
std::vector<double> DashesOf(int style) {
  switch (style) {
    case PS_DOT:
      return {1, 1};
    case PS_DASH:
      return {18, 6};
    case PS_DASHDOT:
      return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

}  // namespace

CairoBackend::CairoBackend(Format format, int width, int height, int dpi)
    : m_format(format), m_width(width), m_height(height), m_dpi(dpi) {}

// A document still open is dropped without being committed.
CairoBackend::~CairoBackend() { AbortDoc(); }

std::unique_ptr<CairoBackend> CairoBackend::CreatePdf(int width, int height, int dpi) {
  return std::unique_ptr<CairoBackend>(new CairoBackend(Format::Pdf, width, height, dpi));
}

// Starts its document at once, unlike CreatePdf, whose caller must call StartDoc before drawing.
std::unique_ptr<CairoBackend> CairoBackend::CreateSvg(const std::string& path, int width, int height) {
  std::unique_ptr<CairoBackend> b(new CairoBackend(Format::Svg, width, height, 96));
  if (!b->StartDoc(path)) return nullptr;
  return b;
}

bool CairoBackend::StartDoc(const std::string& outputPath) {
  if (m_surface) return false;
  const std::string path = outputPath.empty() ? m_defaultOutput : outputPath;
  if (path.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  m_file = std::make_unique<FileReplacement>(path);
  if (!m_file->IsOpen()) {
    m_file->ReportError();
    m_file.reset();
    return false;
  }
  if (m_format == Format::Pdf) {
    // PDF surfaces are sized in points of 1/72 inch: at 600 dpi a width of 4960 pixels becomes
    // 595.2 points.
    const double points = 72.0 / m_dpi;
    m_surface = cairo_pdf_surface_create_for_stream(WriteOut, this, m_width * points, m_height * points);
  } else {
    m_surface = cairo_svg_surface_create_for_stream(WriteOut, this, m_width, m_height);
    cairo_svg_surface_set_document_unit(m_surface, CAIRO_SVG_UNIT_PX);
  }
  // Cairo returns an error surface rather than null, so the status must be asked and the surface
  // destroyed even on failure.
  if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    m_file.reset();
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  m_cr = cairo_create(m_surface);
  // Makes one user unit a device pixel, so the primitives need no conversion of their own.
  if (m_format == Format::Pdf) cairo_scale(m_cr, 72.0 / m_dpi, 72.0 / m_dpi);
  m_pages = 0;
  return true;
}

bool CairoBackend::StartPage() { return m_cr != nullptr; }

bool CairoBackend::EndPage() {
  if (!m_cr) return false;
  cairo_show_page(m_cr);
  ++m_pages;
  return true;
}

// Cairo may call this while drawing, finishing or destroying the surface, so m_file must outlive
// the surface. A failed write puts the surface into an error state that Finish reads.
cairo_status_t CairoBackend::WriteOut(void* closure, const unsigned char* data, unsigned int length) {
  auto* self = static_cast<CairoBackend*>(closure);
  return self->m_file->Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool CairoBackend::Finish(bool keep) {
  if (!m_surface) return false;
  cairo_destroy(m_cr);
  // Finishing explicitly flushes the last output while the status can still be read; destroying
  // the surface straight away would hide a late write error.
  if (keep) cairo_surface_finish(m_surface);
  const cairo_status_t status = cairo_surface_status(m_surface);
  cairo_surface_destroy(m_surface);
  m_cr = nullptr;
  m_surface = nullptr;
  // Taken over after the surface is destroyed, because an abandoned surface may still write
  // through WriteOut at that point. Without Commit the file is simply released.
  std::unique_ptr<FileReplacement> file = std::move(m_file);
  if (!keep) return false;
  if (status == CAIRO_STATUS_SUCCESS && file->Commit()) return true;
  // A failed write names its own cause; anything else cairo could not do.
  if (file->Error() == 0) file->Fail(status == CAIRO_STATUS_NO_MEMORY ? ENOMEM : EIO);
  file->ReportError();
  return false;
}

bool CairoBackend::EndDoc() { return Finish(true); }

void CairoBackend::AbortDoc() { Finish(false); }

// Returns true with the state saved, and then End must follow; on false nothing was saved and End
// must not be called. Callers therefore test it last in their conditions.
bool CairoBackend::Begin(const Paint& paint) {
  if (!m_cr) return false;
  if (paint.clip.right <= paint.clip.left || paint.clip.bottom <= paint.clip.top) return false;
  cairo_save(m_cr);
  cairo_rectangle(m_cr, paint.clip.left, paint.clip.top, paint.clip.right - paint.clip.left,
                  paint.clip.bottom - paint.clip.top);
  cairo_clip(m_cr);
  return true;
}

void CairoBackend::End() { cairo_restore(m_cr); }

// Maps the raster operation to a cairo operator and colour, and returns false when nothing is to
// be drawn. The operator stays set until End restores the state. Codes without a case draw the
// plain colour.
bool CairoBackend::SetSource(COLORREF color, int rop2) {
  switch (rop2) {
    case R2_NOP:
      return false;
    case R2_BLACK:
      SetColor(m_cr, RGB(0, 0, 0));
      break;
    case R2_WHITE:
      SetColor(m_cr, RGB(255, 255, 255));
      break;
    case R2_NOT:
      // The difference from white inverts each component: 200 becomes 55.
      cairo_set_operator(m_cr, CAIRO_OPERATOR_DIFFERENCE);
      SetColor(m_cr, RGB(255, 255, 255));
      break;
    case R2_XORPEN:
    case R2_NOTXORPEN:
      cairo_set_operator(m_cr, CAIRO_OPERATOR_DIFFERENCE);
      SetColor(m_cr, color);
      break;
    default:
      SetColor(m_cr, color);
      break;
  }
  return true;
}

void CairoBackend::Stroke(const Paint& paint) {
  cairo_set_line_width(m_cr, paint.penWidth);
  cairo_set_line_cap(m_cr, paint.penWidth > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(m_cr, paint.penWidth > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  const std::vector<double> dashes = DashesOf(paint.penStyle);
  cairo_set_dash(m_cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  if (!SetSource(paint.penColor, paint.rop2)) {
    // The path is not part of the state cairo_restore brings back; left in place, it would join
    // the clip rectangle of the next Begin.
    cairo_new_path(m_cr);
    return;
  }
  cairo_stroke(m_cr);
}

void CairoBackend::Polyline(const Paint& paint, const POINT* points, size_t count, bool closed) {
  if (count < 2 || paint.penStyle == PS_NULL || !Begin(paint)) return;
  cairo_new_path(m_cr);
  // Whole numbers are pixel corners in cairo, so half a pixel is added to reach the centre. A line
  // of width 1 at y = 10 then covers 10 to 11 instead of straddling two rows.
  cairo_move_to(m_cr, points[0].x + 0.5, points[0].y + 0.5);
  for (size_t i = 1; i < count; ++i) cairo_line_to(m_cr, points[i].x + 0.5, points[i].y + 0.5);
  if (closed) cairo_close_path(m_cr);
  Stroke(paint);
  End();
}

void CairoBackend::PolyPolyline(const Paint& paint, const POINT* points, const DWORD* counts, size_t figures) {
  if (paint.penStyle == PS_NULL || !Begin(paint)) return;
  cairo_new_path(m_cr);
  // The offset also advances past skipped figures: counts of 3, 1 and 2 start at points 0, 3 and
  // 4. One stroke for the whole set means that crossing lines invert a pixel once, not twice.
  for (size_t i = 0, at = 0; i < figures; at += counts[i], ++i) {
    if (counts[i] < 2) continue;
    const POINT* p = points + at;
    cairo_move_to(m_cr, p[0].x + 0.5, p[0].y + 0.5);
    for (size_t k = 1; k < counts[i]; ++k) cairo_line_to(m_cr, p[k].x + 0.5, p[k].y + 0.5);
  }
  Stroke(paint);
  End();
}

void CairoBackend::StrokePath(const Paint& paint, const Path& path) {
  if (paint.penStyle == PS_NULL || !Begin(paint)) return;
  SetCairoPath(m_cr, path, 0.5);
  Stroke(paint);
  End();
}

void CairoBackend::FillPath(const Paint& paint, const Path& path, COLORREF color, bool useRop) {
  if (!Begin(paint)) return;
  // No half-pixel shift here, because fill coordinates already name pixel corners.
  SetCairoPath(m_cr, path, 0);
  cairo_set_fill_rule(m_cr, paint.polyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  if (SetSource(color, useRop ? paint.rop2 : R2_COPYPEN)) cairo_fill(m_cr);
  cairo_new_path(m_cr);
  End();
}

void CairoBackend::FillRect(const Paint& paint, const RECT& rect, COLORREF color) {
  if (rect.right <= rect.left || rect.bottom <= rect.top || !Begin(paint)) return;
  cairo_rectangle(m_cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  SetColor(m_cr, color);
  cairo_fill(m_cr);
  End();
}

void CairoBackend::Glyphs(const Paint& paint, const TextRun& run) {
  if (!run.font || !run.font->Face().CairoFace() || run.glyphs.empty() || !Begin(paint)) return;
  cairo_set_font_face(m_cr, run.font->Face().CairoFace());
  // Vector text keeps the outlines as designed.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(m_cr, options);
  cairo_font_options_destroy(options);
  cairo_matrix_t m;
  // The run's angle is counter-clockwise, while a positive cairo rotation turns clockwise with y
  // pointing down, hence the sign. The scale added next applies to the glyph before the rotation,
  // so XScale stretches along the baseline.
  cairo_matrix_init_rotate(&m, -run.angle);
  cairo_matrix_scale(&m, run.font->EmPixels() * run.font->XScale(), run.font->EmPixels());
  cairo_set_font_matrix(m_cr, &m);
  std::vector<cairo_glyph_t> glyphs(run.glyphs.size());
  // Expects an origin for each glyph.
  for (size_t i = 0; i < glyphs.size(); ++i)
    glyphs[i] = cairo_glyph_t{run.glyphs[i], run.origins[i].x, run.origins[i].y};
  SetColor(m_cr, run.color);
  cairo_show_glyphs(m_cr, glyphs.data(), static_cast<int>(glyphs.size()));
  End();
}

void CairoBackend::SetPixel(const Paint& paint, int x, int y, COLORREF color) {
  FillRect(paint, RECT{x, y, x + 1, y + 1}, color);
}

void CairoBackend::Blt(const Paint& paint, const RECT& dest, const BitmapData& src, POINT srcOrigin, DWORD rop) {
  if (dest.right <= dest.left || dest.bottom <= dest.top || !Begin(paint)) return;
  cairo_rectangle(m_cr, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top);
  // These codes need no source pixels. An empty source also lands here and fills with black,
  // unless the code asks for white or the brush.
  if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY || src.width == 0) {
    SetColor(m_cr, rop == WHITENESS ? RGB(255, 255, 255) : rop == PATCOPY ? paint.brushColor : RGB(0, 0, 0));
    cairo_fill(m_cr);
  } else {
    // The page may be written after the source is gone: cairo gets its own copy.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, src.width, src.height);
    unsigned char* data = cairo_image_surface_get_data(image);
    // Cairo chooses its own row length, so rows are copied one at a time.
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < src.height; ++y)
      std::memcpy(data + static_cast<size_t>(y) * stride, src.Row(y), static_cast<size_t>(src.width) * 4);
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(image);
    // Shifts the image so that srcOrigin falls on the destination corner: with dest.left 50 and
    // srcOrigin.x 8 the image starts at 42.
    cairo_set_source_surface(m_cr, image, dest.left - srcOrigin.x, dest.top - srcOrigin.y);
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_NEAREST);
    cairo_fill(m_cr);
    // Drops this function's reference; the source pattern holds its own for as long as cairo needs
    // the image.
    cairo_surface_destroy(image);
  }
  End();
}

}  // namespace gdi
