// The primitives a drawing back end implements.  The device context has
// already resolved its state (objects, colours, modes, mapping, clip) into a
// Paint, and every coordinate here is in device pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/gdi/BitmapData.h"
#include "platform/win32/gdistruct.h"

namespace gdi {

class FontInstance;

struct PointD {
  double x;
  double y;
};

// A figure of a path; a closed figure ends with a line back to its start.
struct Figure {
  std::vector<PointD> points;
  bool closed = false;
};
using Path = std::vector<Figure>;

// The state a primitive draws with.
struct Paint {
  int penStyle = PS_SOLID;  // PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL
  int penWidth = 1;         // device pixels, at least 1; styled pens are 1 wide
  COLORREF penColor = 0;
  UINT penEndCap = PS_ENDCAP_ROUND;
  UINT penJoin = PS_JOIN_ROUND;
  UINT brushStyle = BS_SOLID;
  COLORREF brushColor = 0;
  COLORREF bkColor = 0;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  RECT clip{0, 0, 0, 0};  // the visible part of the surface
};

// Text laid out by the device: one baseline origin per glyph.
struct TextRun {
  const FontInstance* font = nullptr;
  std::vector<unsigned> glyphs;
  std::vector<PointD> origins;
  double angle = 0;  // radians, counter-clockwise
  COLORREF color = 0;
};

class Backend {
public:
  virtual ~Backend() = default;

  // Pixel coordinates name pixel centres.  An open polyline leaves out its
  // last point; a closed one draws every point once.
  virtual void Polyline(const Paint& paint, const POINT* points, size_t count, bool closed) = 0;
  // Open polylines of counts[0], counts[1], ... points one after another in
  // points, each drawn as Polyline draws it (figures of fewer than two
  // points draw nothing); a back end may draw them as one figure set.
  virtual void PolyPolyline(const Paint& paint, const POINT* points, const DWORD* counts, size_t figures) {
    for (size_t i = 0, at = 0; i < figures; at += counts[i], ++i)
      if (counts[i] >= 2) Polyline(paint, points + at, counts[i], false);
  }
  // Outlines every figure with the pen (coordinates as for Polyline).
  virtual void StrokePath(const Paint& paint, const Path& path) = 0;
  // Fills the figures: pixels whose centres lie inside, with the colour and,
  // when useRop is set, the raster operation (coordinates are pixel corners).
  virtual void FillPath(const Paint& paint, const Path& path, COLORREF color, bool useRop) = 0;
  // Fills the rectangle (right and bottom excluded) with the colour as it is.
  virtual void FillRect(const Paint& paint, const RECT& rect, COLORREF color) = 0;
  virtual void Glyphs(const Paint& paint, const TextRun& run) = 0;
  virtual void SetPixel(const Paint& paint, int x, int y, COLORREF color) = 0;
  // Copies src's pixels from srcOrigin into dest with a block-transfer code.
  virtual void Blt(const Paint& paint, const RECT& dest, const BitmapData& src, POINT srcOrigin, DWORD rop) = 0;

  // The pixels, for back ends that keep them (raster); null otherwise.
  virtual const BitmapData* Pixels() const { return nullptr; }

  // Documents and pages, for printers.
  virtual bool StartDoc(const std::string& /*outputPath*/) { return true; }
  virtual bool StartPage() { return true; }
  virtual bool EndPage() { return true; }
  virtual bool EndDoc() { return true; }
  // Ends the document without keeping it (a printed file is not written).
  virtual void AbortDoc() {}
  virtual int PageCount() const { return 0; }
};

}  // namespace gdi
