// Lines, figures, pixels, fills, block transfers and paths of a device.
#include <algorithm>
#include <cmath>

#include "platform/win32/gdi/Device.h"
#include "platform/win32/gdi/GdiObject.h"
#include "platform/win32/gdi/Rop.h"
#include "platform/win32/gdi/Shapes.h"

namespace gdi {
namespace {

// The coordinates are copied as they come, so callers pass points already mapped to device units.
// Each int widens to double without loss, and a count of 0 gives an empty figure.
Figure FigureOf(const POINT* points, int count, bool closed) {
  Figure f;
  f.closed = closed;
  f.points.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) f.points.push_back(PointD{double(points[i].x), double(points[i].y)});
  return f;
}

// A template because polyline counts are DWORD and polygon counts INT. The figures' points lie one
// after another in a single array, so counts of 3 and 4 mean that 7 points are recorded and mapped
// in one go.
template <class Count>
int Total(const Count* counts, int figures) {
  int total = 0;
  for (int i = 0; i < figures; ++i) total += static_cast<int>(counts[i]);
  return total;
}

// A curved figure in an empty box draws nothing, as on the platform.
bool IsEmptyBox(const RECT& d) { return d.right <= d.left || d.bottom <= d.top; }

}  // namespace

// The path holds device points: each caller maps before adding. A mapping change between BeginPath
// and EndPath therefore leaves the figures already added where they are.
void Device::AddToPath(const Figure& figure) { m_path.push_back(figure); }

// Fills first and strokes second, so that the pen stays on top where the two overlap. The fill is
// passed separately because it may cover other pixels than the outline does, as in Rectangle.
// Callers have checked that there is a back end.
void Device::DrawFigure(const Figure& outline, const Path& fill) {
  const Paint p = ResolvePaint();
  if (p.brushStyle != BS_NULL) m_backend->FillPath(p, fill, p.brushColor, true);
  if (p.penStyle != PS_NULL) m_backend->StrokePath(p, Path{outline});
}

// While a path is open only the outline is kept and nothing is drawn; the path is filled or
// stroked later, with the pen and brush selected at that time.
void Device::DrawClosedShape(const Figure& outline) {
  if (InPath()) return AddToPath(outline);
  if (m_backend) DrawFigure(outline, ToFillPath(outline));
}

// The brush is not used here, so an open curve is never filled unless it goes into a path.
void Device::DrawOpenShape(const Figure& outline) {
  if (InPath()) return AddToPath(outline);
  if (!m_backend) return;
  const Paint p = ResolvePaint();
  if (p.penStyle != PS_NULL) m_backend->StrokePath(p, Path{outline});
}

// The position is kept in logical units and mapped only when LineTo uses it. In an open path each
// move starts a new open figure of one point, which the following LineTo calls extend.
POINT Device::MoveTo(POINT p) {
  if (Record* r = Note(RecordOp::MoveTo)) r->points = {p};
  const POINT old = m_state.position;
  m_state.position = p;
  if (InPath()) {
    const POINT d = ToDevice(p);
    AddToPath(Figure{{PointD{double(d.x), double(d.y)}}, false});
  }
  return old;
}

bool Device::LineTo(POINT p) {
  // The call is noted before the position changes. Playback puts the record's state back and then
  // calls LineTo again, so the line starts from the position held in that state.
  if (Record* r = Note(RecordOp::LineTo)) r->points = {p};
  const POINT from = ToDevice(m_state.position);
  const POINT to = ToDevice(p);
  m_state.position = p;
  if (InPath()) {
    // With an empty path, or after CloseFigure, there is no open figure to extend, so a new one
    // starts at the old current position. Without this the next point would be added to a closed
    // figure.
    if (m_path.empty() || m_path.back().closed) AddToPath(Figure{{PointD{double(from.x), double(from.y)}}, false});
    m_path.back().points.push_back(PointD{double(to.x), double(to.y)});
    return true;
  }
  if (!m_backend) return true;
  const Paint paint = ResolvePaint();
  // A null pen draws nothing, but the call still succeeds and the position has already moved.
  if (paint.penStyle == PS_NULL) return true;
  const POINT line[2] = {from, to};
  m_backend->Polyline(paint, line, 2, false);
  return true;
}

// The current position is neither used nor moved. Fewer than two points fail before anything is
// recorded.
bool Device::Polyline(const POINT* points, int count) {
  if (!points || count < 2) return false;
  if (Record* r = Note(RecordOp::Polyline)) r->points.assign(points, points + count);
  const POINT* d = ToDevice(points, count);
  if (InPath()) {
    AddToPath(FigureOf(d, count, false));
    return true;
  }
  if (!m_backend) return true;
  const Paint paint = ResolvePaint();
  if (paint.penStyle != PS_NULL) m_backend->Polyline(paint, d, static_cast<size_t>(count), false);
  return true;
}

bool Device::CutsPolylineToColumnRuns() const {
  // A line that goes into a path may be filled.
  if (InPath()) return false;
  const Paint p = ResolvePaint();
  // Nothing is drawn with a null pen, so cutting the points cannot change the picture.
  if (p.penStyle == PS_NULL) return true;
  if (p.penStyle != PS_SOLID) return false;
  // A back end without pixels counts as a vector page. A metafile has no back end at all, so it
  // goes on to the stricter test of pen width and raster operation.
  const bool vector = m_backend && !m_backend->Pixels();
  // Cutting changes how often a pixel is drawn. With an inverting operation a second pass would
  // undo the first, so only operations that can be repeated without effect qualify.
  return vector || (p.penWidth == 1 && IsIdempotentRop2(p.rop2));
}

bool Device::PolyPolyline(const POINT* points, const DWORD* counts, int figures) {
  if (!points || !counts || figures < 1) return false;
  const int total = Total(counts, figures);
  if (Record* r = Note(RecordOp::PolyPolyline)) {
    r->points.assign(points, points + total);
    r->counts.assign(counts, counts + figures);
  }
  const POINT* d = ToDevice(points, total);
  if (InPath()) {
    // The offset is advanced before the index, so it grows by the count of the figure just added.
    // With counts 3 and 4 the figures start at points 0 and 3.
    for (int i = 0, at = 0; i < figures; at += static_cast<int>(counts[i]), ++i)
      AddToPath(FigureOf(d + at, static_cast<int>(counts[i]), false));
    return true;
  }
  const Paint paint = ResolvePaint();
  if (m_backend && paint.penStyle != PS_NULL) m_backend->PolyPolyline(paint, d, counts, static_cast<size_t>(figures));
  return true;
}

bool Device::Polygon(const POINT* points, int count) {
  if (!points || count < 2) return false;
  if (Record* r = Note(RecordOp::Polygon)) r->points.assign(points, points + count);
  // The figure is marked closed, so the caller need not repeat the first point at the end.
  const Figure outline = FigureOf(ToDevice(points, count), count, true);
  if (InPath()) {
    AddToPath(outline);
    return true;
  }
  // A polygon fills the pixels whose centres lie inside its vertices taken as
  // pixel corners, which leaves out its right and bottom edges.
  if (m_backend) DrawFigure(outline, Path{outline});
  return true;
}

bool Device::PolyPolygon(const POINT* points, const INT* counts, int figures) {
  if (!points || !counts || figures < 1) return false;
  const int total = Total(counts, figures);
  if (Record* r = Note(RecordOp::PolyPolygon)) {
    r->points.assign(points, points + total);
    r->counts.assign(counts, counts + figures);
  }
  const POINT* d = ToDevice(points, total);
  Path all;
  for (int i = 0, at = 0; i < figures; at += counts[i], ++i) all.push_back(FigureOf(d + at, counts[i], true));
  if (InPath()) {
    for (const Figure& f : all) AddToPath(f);
    return true;
  }
  if (!m_backend) return true;
  const Paint p = ResolvePaint();
  // All figures go to the back end in a single fill, so that one inside another can leave a hole.
  // Filling them one by one would paint over it.
  if (p.brushStyle != BS_NULL) m_backend->FillPath(p, all, p.brushColor, true);
  if (p.penStyle != PS_NULL) m_backend->StrokePath(p, all);
  return true;
}

RECT Device::FigureBox(const RECT& rect) const {
  RECT d = Normalized(ToDevice(rect));
  // A wide inside-frame pen is drawn within the box: the outline moves in by
  // half the pen's width, so that the pen's outer edge lies on the box's edge
  // (for an even width, the right and bottom edges one pixel inside it).
  const int style = static_cast<int>(m_state.pen.lopnStyle) & PS_STYLE_MASK;
  const int width = LogicalToDeviceX(m_state, m_state.pen.lopnWidth.x);
  // A width of 3 turns a box from 0 to 10 into 1 to 9. A pen one pixel wide leaves the box as it
  // is.
  if (style == PS_INSIDEFRAME && width > 1) {
    d.left += width / 2;
    d.top += width / 2;
    d.right -= width / 2;
    d.bottom -= width / 2;
    // A pen wider than the box would turn it inside out: width 12 on 0 to 10 gives left 6 and
    // right 4. The box then collapses to zero size at 6, which the figure methods treat as empty.
    if (d.right < d.left) d.right = d.left;
    if (d.bottom < d.top) d.bottom = d.top;
  }
  return d;
}

// Unlike the curved figures, a rectangle with an empty box still goes into an open path, because
// the path is served before the box is tested.
bool Device::Rectangle(const RECT& rect) {
  if (Record* r = Note(RecordOp::Rectangle)) r->rect = rect;
  const RECT d = FigureBox(rect);
  const Figure outline = RectangleOutline(d);
  if (InPath()) {
    AddToPath(outline);
    return true;
  }
  if (!m_backend || d.right <= d.left || d.bottom <= d.top) return true;
  // With a pen the frame covers the outer pixels and the brush the inside;
  // without one the brush covers all but the right column and bottom row.
  const Paint p = ResolvePaint();
  // For a box from 0 to 10 the fill runs from 1 to 9 with a pen and from 0 to 9 without one.
  const double inset = p.penStyle == PS_NULL ? 0 : 1;
  const Figure inside = CornerRectangle(d.left + inset, d.top + inset, d.right - 1, d.bottom - 1);
  DrawFigure(outline, Path{inside});
  return true;
}

// Recorded before the empty test, since the box is mapped again, with the mapping of the playing
// device's state, at playback. The corner is kept as the record's first point, where DrawRecord
// looks for it.
bool Device::RoundRect(const RECT& rect, POINT corner) {
  if (Record* r = Note(RecordOp::RoundRect)) {
    r->rect = rect;
    r->points = {corner};
  }
  const RECT d = FigureBox(rect);
  if (IsEmptyBox(d)) return true;
  // The corner is a size, not a place, so its two parts are scaled as lengths. Mapping it as a
  // point would bring the origins in.
  DrawClosedShape(RoundRectOutline(d, LogicalToDeviceX(m_state, corner.x), LogicalToDeviceY(m_state, corner.y)));
  return true;
}

bool Device::Ellipse(const RECT& rect) {
  if (Record* r = Note(RecordOp::Ellipse)) r->rect = rect;
  const RECT d = FigureBox(rect);
  if (IsEmptyBox(d)) return true;
  DrawClosedShape(EllipseOutline(d));
  return true;
}

// The box is mapped without the inset for an inside-frame pen that Pie and Chord get from
// FigureBox. The start and end are recorded in that order, and playback relies on it.
bool Device::Arc(const RECT& rect, POINT start, POINT end) {
  if (Record* r = Note(RecordOp::Arc)) {
    r->rect = rect;
    r->points = {start, end};
  }
  if (IsEmptyBox(Normalized(ToDevice(rect)))) return true;
  DrawOpenShape(ArcOutline(ToDevice(rect), ToDevice(start), ToDevice(end), m_state.arcDirection == AD_CLOCKWISE));
  return true;
}

bool Device::Pie(const RECT& rect, POINT start, POINT end) {
  if (Record* r = Note(RecordOp::Pie)) {
    r->rect = rect;
    r->points = {start, end};
  }
  const RECT d = FigureBox(rect);
  if (IsEmptyBox(d)) return true;
  DrawClosedShape(PieOutline(d, ToDevice(start), ToDevice(end), m_state.arcDirection == AD_CLOCKWISE));
  return true;
}

bool Device::Chord(const RECT& rect, POINT start, POINT end) {
  if (Record* r = Note(RecordOp::Chord)) {
    r->rect = rect;
    r->points = {start, end};
  }
  const RECT d = FigureBox(rect);
  if (IsEmptyBox(d)) return true;
  DrawClosedShape(ChordOutline(d, ToDevice(start), ToDevice(end), m_state.arcDirection == AD_CLOCKWISE));
  return true;
}

// The pixel is drawn at once even while a path is open. The answer is the colour asked for with
// its top byte cleared, not the colour the surface ends up with.
COLORREF Device::SetPixel(POINT p, COLORREF c) {
  if (Record* r = Note(RecordOp::SetPixel)) {
    r->points = {p};
    r->args[0] = c;
  }
  if (m_backend) {
    const POINT d = ToDevice(p);
    m_backend->SetPixel(ResolvePaint(), d.x, d.y, c);
  }
  return c & 0x00FFFFFFu;
}

// Answers CLR_INVALID when the device keeps no pixels, or when the mapped point lies outside the
// bitmap or the clip. The clip is in device units and excludes its right and bottom edges: a clip
// from 0 to 10 allows 9 but not 10.
COLORREF Device::GetPixel(POINT p) const {
  const BitmapData* px = Pixels();
  if (!px) return CLR_INVALID;
  const POINT d = LogicalToDevice(m_state, p);
  if (d.x < 0 || d.y < 0 || d.x >= px->width || d.y >= px->height) return CLR_INVALID;
  if (m_state.hasClip &&
      !(d.x >= m_state.clip.left && d.x < m_state.clip.right && d.y >= m_state.clip.top && d.y < m_state.clip.bottom))
    return CLR_INVALID;
  return PixelToColor(px->Row(d.y)[d.x]);
}

bool Device::FillRect(const RECT& rect, HBRUSH brush) {
  LOGBRUSH b{};
  if (!GetBrush(ToGdiObject(brush), b)) return false;
  if (Record* r = Note(RecordOp::FillRect)) {
    r->rect = rect;
    // The brush's colour and style are recorded instead of its handle, so the caller may delete
    // the brush before playback. DrawRecord builds a new brush from these two values, in this
    // order.
    r->args = {b.lbColor, b.lbStyle};
  }
  if (m_backend && b.lbStyle != BS_NULL) m_backend->FillRect(ResolvePaint(), Normalized(ToDevice(rect)), b.lbColor);
  return true;
}

void Device::FillSolidRect(const RECT& rect, COLORREF c) {
  // The background colour stays changed after the call. It is set before the call is noted, so
  // that the recorded state can hold it too.
  m_state.bkColor = c;
  if (Record* r = Note(RecordOp::FillSolidRect)) {
    r->rect = rect;
    r->args[0] = c;
  }
  if (m_backend) m_backend->FillRect(ResolvePaint(), Normalized(ToDevice(rect)), c);
}

bool Device::BlitPixels(const RECT& dest, const BitmapData& pixels, POINT srcOrigin, DWORD rop) {
  if (m_backend) m_backend->Blt(ResolvePaint(), dest, pixels, srcOrigin, rop);
  return true;
}

// Copies without scaling: one source pixel for each device pixel of the destination. The source
// origin is mapped with the source device's own state, the destination with this device's.
bool Device::BitBlt(int x, int y, int width, int height, const Device* source, int xSrc, int ySrc, DWORD rop) {
  const RECT dest = Normalized(ToDevice(RECT{x, y, x + width, y + height}));
  const BitmapData* src = source ? source->Pixels() : nullptr;
  const POINT from = source ? LogicalToDevice(source->State(), POINT{xSrc, ySrc}) : POINT{0, 0};
  // These five operations work from the destination and the brush alone, so they succeed without a
  // source. For others a missing source fails before anything is recorded.
  const bool needsSource =
      rop != BLACKNESS && rop != WHITENESS && rop != DSTINVERT && rop != PATCOPY && rop != PATINVERT;
  if (needsSource && !src) return false;
  if (m_metafile) {
    // The recording keeps its own copy of the source pixels.
    auto copy = std::make_shared<BitmapData>(dest.right - dest.left, dest.bottom - dest.top);
    for (int row = 0; src && row < copy->height; ++row)
      for (int col = 0; col < copy->width; ++col) {
        // The source area may reach past the bitmap. Such pixels are skipped and keep the value
        // the new copy started with.
        const int sx = from.x + col, sy = from.y + row;
        if (sx >= 0 && sy >= 0 && sx < src->width && sy < src->height) copy->Row(row)[col] = src->Row(sy)[sx];
      }
    Record* r = Note(RecordOp::BitBlt);
    r->rect = RECT{x, y, x + width, y + height};
    r->points = {POINT{xSrc, ySrc}};
    r->args[0] = rop;
    r->bitmap = copy;
    // The copy already begins at the source origin, so it is drawn from 0, 0 and not from the
    // mapped origin.
    return BlitPixels(dest, *copy, POINT{0, 0}, rop);
  }
  // The back end takes the pixels by reference, so operations without a source are handed a shared
  // empty bitmap.
  static const BitmapData kNone;
  return BlitPixels(dest, src ? *src : kNone, from, rop);
}

// Starting a path drops the figures of an earlier one. The order of calls is BeginPath, the
// figures, EndPath, and then one of the three calls that draw the path and use it up.
bool Device::BeginPath() {
  Note(RecordOp::BeginPath);
  m_path.clear();
  m_pathOpen = true;
  return true;
}

bool Device::EndPath() {
  if (!m_pathOpen) return false;
  Note(RecordOp::EndPath);
  m_pathOpen = false;
  // The figures stay in place, and this flag is what lets FillPath, StrokePath and
  // StrokeAndFillPath run.
  m_pathClosedByEnd = true;
  return true;
}

// Works in any state, with or without a path, and leaves nothing to fill or stroke.
bool Device::AbortPath() {
  Note(RecordOp::AbortPath);
  m_pathOpen = false;
  m_pathClosedByEnd = false;
  m_path.clear();
  return true;
}

bool Device::CloseFigure() {
  if (!m_pathOpen || m_path.empty()) return false;
  Note(RecordOp::CloseFigure);
  // Only the last figure is closed. The next LineTo sees that and starts a new one.
  m_path.back().closed = true;
  return true;
}

bool Device::FillPath() {
  if (!m_pathClosedByEnd) return false;
  Note(RecordOp::FillPath);
  if (m_backend) {
    const Paint p = ResolvePaint();
    Path fill = m_path;
    // An area needs a closed edge, so each open figure is closed for the fill, in a copy of the
    // path.
    for (Figure& f : fill) f.closed = true;
    if (p.brushStyle != BS_NULL) m_backend->FillPath(p, fill, p.brushColor, true);
  }
  // The path is used up even if the brush is null or there is no back end, so a second call fails
  // until a new path has been ended.
  m_path.clear();
  m_pathClosedByEnd = false;
  return true;
}

bool Device::StrokePath() {
  if (!m_pathClosedByEnd) return false;
  Note(RecordOp::StrokePath);
  if (m_backend) {
    const Paint p = ResolvePaint();
    // Figures are stroked as they are, so an open one gets no line back to its start.
    if (p.penStyle != PS_NULL) m_backend->StrokePath(p, m_path);
  }
  m_path.clear();
  m_pathClosedByEnd = false;
  return true;
}

bool Device::StrokeAndFillPath() {
  if (!m_pathClosedByEnd) return false;
  Note(RecordOp::StrokeAndFillPath);
  if (m_backend) {
    Path closed = m_path;
    // Unlike in StrokePath, the closing edge is stroked here too, because the same closed copy
    // serves both the fill and the pen.
    for (Figure& f : closed) f.closed = true;
    const Paint p = ResolvePaint();
    if (p.brushStyle != BS_NULL) m_backend->FillPath(p, closed, p.brushColor, true);
    if (p.penStyle != PS_NULL) m_backend->StrokePath(p, closed);
  }
  m_path.clear();
  m_pathClosedByEnd = false;
  return true;
}

}  // namespace gdi
