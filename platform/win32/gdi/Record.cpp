/*
 * Turns recorded calls into text and tells drawing operations from state changes. Names come from
 * a table indexed by the enum value, and the drawing test compares enum values, so both rest on
 * the order in which RecordOp declares its members. DescribeRecord starts from the name, appends
 * whichever arguments are not zero or empty, and ends with the pen, brush, text colour and raster
 * operation held in the record's own state.
 */
#include "platform/win32/gdi/Record.h"

#include <cstdio>

#include "platform/afx/CString.h"

namespace gdi {

const char* RecordOpName(RecordOp op) {
  static const char* const kNames[] = {"MoveTo",
                                       "LineTo",
                                       "Polyline",
                                       "PolyPolyline",
                                       "Polygon",
                                       "PolyPolygon",
                                       "Rectangle",
                                       "RoundRect",
                                       "Ellipse",
                                       "Arc",
                                       "Pie",
                                       "Chord",
                                       "SetPixel",
                                       "FillRect",
                                       "FillSolidRect",
                                       "BitBlt",
                                       "TextOut",
                                       "DrawText",
                                       "BeginPath",
                                       "EndPath",
                                       "AbortPath",
                                       "CloseFigure",
                                       "FillPath",
                                       "StrokePath",
                                       "StrokeAndFillPath",
                                       "SelectPen",
                                       "SelectBrush",
                                       "SelectFont",
                                       "SetTextColor",
                                       "SetBkColor",
                                       "SetBkMode",
                                       "SetTextAlign",
                                       "SetROP2",
                                       "SetPolyFillMode",
                                       "SaveDC",
                                       "RestoreDC",
                                       "IntersectClipRect",
                                       "SelectClipRgn",
                                       "SetMapMode",
                                       "SetWindowOrg",
                                       "SetViewportOrg",
                                       "SetWindowExt",
                                       "SetViewportExt"};
  // Catches a name added or dropped, but not two names swapped, so the table must follow the
  // enum's order by hand. SetViewportExt has to stay the last enumerator for the sizes to be
  // comparable.
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(RecordOp::SetViewportExt) + 1);
  return kNames[static_cast<size_t>(op)];
}

// Holds because the drawing operations, path brackets included, are declared first and end with
// StrokeAndFillPath. One added after it would count as a state change.
bool IsDrawingOp(RecordOp op) { return op <= RecordOp::StrokeAndFillPath; }

std::string DescribeRecord(const Record& r) {
  std::string out = RecordOpName(r.op);
  char buffer[160];
  for (const POINT& p : r.points) {
    // The index is the distance from the vector's first element, which needs the loop variable to
    // be a reference. Eight points are printed in full; a ninth turns into the dots.
    if (&p - r.points.data() == 8) {
      out += " ...";
      break;
    }
    std::snprintf(buffer, sizeof buffer, " (%d,%d)", p.x, p.y);
    out += buffer;
  }
  // Only an all-zero rectangle counts as unset; an empty one such as (5,5,5,5) is still printed.
  if (r.rect.left || r.rect.top || r.rect.right || r.rect.bottom) {
    std::snprintf(buffer, sizeof buffer, " [%d,%d,%d,%d]", r.rect.left, r.rect.top, r.rect.right, r.rect.bottom);
    out += buffer;
  }
  // One non-zero argument prints both, so SetROP2 with 13 gives "args 13 0", while a colour
  // argument of black (0) prints nothing.
  if (r.args[0] || r.args[1]) {
    std::snprintf(buffer, sizeof buffer, " args %lld %lld", static_cast<long long>(r.args[0]),
                  static_cast<long long>(r.args[1]));
    out += buffer;
  }
  if (!r.text.empty()) out += " \"" + WideToUtf8(r.text) + "\"";
  const DcState& s = r.state;
  // Masking to 24 bits keeps colours at six digits. A COLORREF has red in its low byte, so #0000c8
  // is a red of 200, not a blue.
  std::snprintf(buffer, sizeof buffer, " pen %u/%d/#%06x brush %u/#%06x text #%06x rop %d", s.pen.lopnStyle,
                s.pen.lopnWidth.x, s.pen.lopnColor & 0xFFFFFFu, s.brush.lbStyle, s.brush.lbColor & 0xFFFFFFu,
                s.textColor & 0xFFFFFFu, s.rop2);
  out += buffer;
  return out;
}

}  // namespace gdi
