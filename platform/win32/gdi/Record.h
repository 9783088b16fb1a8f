// One recorded call of a metafile device context: what was called, with its
// arguments in logical units, and the device-independent state in force.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/gdi/BitmapData.h"
#include "platform/win32/gdi/DcState.h"

namespace gdi {

enum class RecordOp : uint16_t {
  // Drawing.  Their state is the one in force when they draw.
  MoveTo,         // points[0]
  LineTo,         // points[0]; state.position is the start
  Polyline,       // points
  PolyPolyline,   // points, counts
  Polygon,        // points
  PolyPolygon,    // points, counts
  Rectangle,      // rect
  RoundRect,      // rect, points[0] = corner ellipse width and height
  Ellipse,        // rect
  Arc,            // rect, points[0] = start radial, points[1] = end radial
  Pie,            // as Arc
  Chord,          // as Arc
  SetPixel,       // points[0], args[0] = colour
  FillRect,       // rect, args[0] = brush colour, args[1] = brush style
  FillSolidRect,  // rect, args[0] = colour (also state.bkColor)
  BitBlt,         // rect = destination, points[0] = source origin, args[0] = code, bitmap = source
  TextOut,        // points[0], text, args[0] = ETO_ options, rect = their rectangle
  DrawText,       // rect, text, args[0] = DT_ format
  BeginPath,
  EndPath,
  AbortPath,
  CloseFigure,
  FillPath,
  StrokePath,
  StrokeAndFillPath,
  // State changes.  Their state is the one after the change.
  SelectPen,
  SelectBrush,
  SelectFont,
  SetTextColor,       // args[0]
  SetBkColor,         // args[0]
  SetBkMode,          // args[0]
  SetTextAlign,       // args[0]
  SetROP2,            // args[0]
  SetPolyFillMode,    // args[0]
  SaveDC,             // args[0] = the level it returned
  RestoreDC,          // args[0] = the level asked for
  IntersectClipRect,  // rect
  SelectClipRgn,      // args[0] = 1 and rect = the region's box, or args[0] = 0 for none
  SetMapMode,         // args[0]
  SetWindowOrg,       // points[0]
  SetViewportOrg,     // points[0]
  SetWindowExt,       // points[0] = (cx, cy)
  SetViewportExt,     // points[0] = (cx, cy)
};

// The name of an operation, for messages and dumps ("LineTo").
const char* RecordOpName(RecordOp op);
bool IsDrawingOp(RecordOp op);

struct Record;
// One line that says what the record did: its name, arguments and the pen,
// brush, text colour and raster operation in force, for test messages and
// dumps, e.g. "LineTo (90,40) pen 0/3/#0000c8 brush 0/#ffffff rop 13".
std::string DescribeRecord(const Record& record);

struct Record {
  RecordOp op = RecordOp::MoveTo;
  std::vector<POINT> points;
  std::vector<int> counts;
  RECT rect{0, 0, 0, 0};
  std::array<int64_t, 2> args{};
  std::wstring text;
  std::shared_ptr<const BitmapData> bitmap;
  DcState state;
};

}  // namespace gdi
