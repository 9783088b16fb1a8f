#include "platform/win32/gdi/Record.h"

namespace gdi {

const char* RecordOpName(RecordOp op) {
  static const char* const kNames[] = {
      "MoveTo", "LineTo", "Polyline", "PolyPolyline", "Polygon", "PolyPolygon", "Rectangle",
      "RoundRect", "Ellipse", "Arc", "Pie", "Chord", "SetPixel", "FillRect", "FillSolidRect",
      "BitBlt", "TextOut", "DrawText", "BeginPath", "EndPath", "AbortPath", "CloseFigure",
      "FillPath", "StrokePath", "StrokeAndFillPath", "SelectPen", "SelectBrush", "SelectFont",
      "SetTextColor", "SetBkColor", "SetBkMode", "SetTextAlign", "SetROP2", "SetPolyFillMode",
      "SaveDC", "RestoreDC", "IntersectClipRect", "SelectClipRgn", "SetMapMode", "SetWindowOrg",
      "SetViewportOrg", "SetWindowExt", "SetViewportExt"};
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(RecordOp::SetViewportExt) + 1);
  return kNames[static_cast<size_t>(op)];
}

bool IsDrawingOp(RecordOp op) { return op <= RecordOp::StrokeAndFillPath; }

}  // namespace gdi
