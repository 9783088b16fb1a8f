// Hands a device path to cairo, shifted by `shift` pixels on both axes
// (0.5 turns pixel-centre coordinates into cairo's pixel-corner ones).
#pragma once

#include <cairo.h>

#include "platform/win32/gdi/Backend.h"

namespace gdi {

inline void SetCairoPath(cairo_t* cr, const Path& path, double shift) {
  cairo_new_path(cr);
  for (const Figure& f : path) {
    if (f.points.empty()) continue;
    cairo_move_to(cr, f.points[0].x + shift, f.points[0].y + shift);
    for (size_t i = 1; i < f.points.size(); ++i) cairo_line_to(cr, f.points[i].x + shift, f.points[i].y + shift);
    if (f.closed) cairo_close_path(cr);
  }
}

}  // namespace gdi
