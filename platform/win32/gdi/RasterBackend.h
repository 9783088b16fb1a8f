// The raster back end: draws into a 32-bit pixel buffer with the platform's
// pixel rules.  One-pixel lines are stepped pixel by pixel (the end point left
// out, styled pens alternating on and off); fills and wide lines are
// rasterised by cairo into a coverage mask without anti-aliasing, and every
// covered pixel is then combined with the raster operation, so operations
// such as R2_XORPEN and R2_NOT are exact and undo themselves.  Text is drawn
// with hinted glyphs as the platform draws it on a screen: two-colour for
// non-antialiased quality, greyscale-antialiased for every other quality.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "platform/win32/gdi/Backend.h"
#include "platform/win32/gdi/PngFile.h"

namespace gdi {

class RasterBackend : public Backend {
public:
  explicit RasterBackend(std::shared_ptr<BitmapData> target);
  ~RasterBackend() override;

  // Draws into other pixels from now on (a bitmap selected into a memory DC).
  void SetTarget(std::shared_ptr<BitmapData> target);
  const std::shared_ptr<BitmapData>& Target() const { return m_target; }

  void Polyline(const Paint& paint, const POINT* points, size_t count, bool closed) override;
  void StrokePath(const Paint& paint, const Path& path) override;
  void FillPath(const Paint& paint, const Path& path, COLORREF color, bool useRop) override;
  void FillRect(const Paint& paint, const RECT& rect, COLORREF color) override;
  void Glyphs(const Paint& paint, const TextRun& run) override;
  void SetPixel(const Paint& paint, int x, int y, COLORREF color) override;
  void Blt(const Paint& paint, const RECT& dest, const BitmapData& src, POINT srcOrigin, DWORD rop) override;
  const BitmapData* Pixels() const override { return m_target.get(); }

private:
  struct Box {
    int left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
  };
  void ThinPolyline(const Paint& paint, const POINT* points, size_t count, bool closed);
  void WidePath(const Paint& paint, const Path& path);
  // Starts a mask drawing limited to the box; false when nothing is visible.
  bool BeginMask(const Paint& paint, double x0, double y0, double x1, double y1, Box& box);
  void CombineMask(const Box& box, uint32_t pixel, int rop2);
  // Blends the colour over the target by the mask's coverage.
  void BlendMask(const Box& box, uint32_t pixel);
  // Hinted glyphs, two-colour or greyscale.
  void SetTextQuality(bool mono);
  void EnsureMask();

  std::shared_ptr<BitmapData> m_target;
  cairo_surface_t* m_mask = nullptr;
  cairo_t* m_cr = nullptr;
  std::vector<POINT> m_rounded;
};

}  // namespace gdi
