// Outlines of the closed and curved figures in device pixels.  Outline
// coordinates name pixel centres: a rectangle (l, t, r, b) runs through the
// pixels l..r-1 and t..b-1, so its right and bottom edges stay outside.
#pragma once

#include "platform/win32/gdi/Backend.h"

namespace gdi {

Figure RectangleOutline(const RECT& r);
Figure EllipseOutline(const RECT& r);
Figure RoundRectOutline(const RECT& r, int cornerWidth, int cornerHeight);
// The elliptic arc from the radial through `start` to the radial through
// `end`, counter-clockwise on the screen unless `clockwise`.
Figure ArcOutline(const RECT& r, POINT start, POINT end, bool clockwise);
// The same arc closed through the centre (pie) or by its chord.
Figure PieOutline(const RECT& r, POINT start, POINT end, bool clockwise);
Figure ChordOutline(const RECT& r, POINT start, POINT end, bool clockwise);
// A rectangle in pixel-corner coordinates, for fills.
Figure CornerRectangle(double left, double top, double right, double bottom);
// Moves outline coordinates (pixel centres) to pixel corners for filling.
Path ToFillPath(const Figure& outline);
// Orders the edges so that left <= right and top <= bottom.
RECT Normalized(const RECT& r);

}  // namespace gdi
