// DevicePolyline: an open polyline on its way to a device context, given a
// block of points at a time.  Where the device shows a pixel column of the
// line by the few points that decide it (its pen is solid and one pixel wide
// with a raster operation that may repeat, or the page is vector), only
// those points of each device column are kept, so that the line costs the
// device what its columns cost however many points it has; otherwise every
// point is kept.  The caller keeps the buffer between draws: holding the
// points of a few columns, it is not given back; holding every point of a
// dense line, it is freed when the polyline ends.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/win32/gdi/ColumnRuns.h"
#include "platform/win32/wintypes.h"

class CDC;

class DevicePolyline {
public:
  // Decides from dc's mapping, pen and raster operation how the points go
  // on; kept starts empty.
  DevicePolyline(CDC* dc, std::vector<POINT>& kept);
  ~DevicePolyline();
  DevicePolyline(const DevicePolyline&) = delete;
  DevicePolyline& operator=(const DevicePolyline&) = delete;

  // The next count points of the line, in logical units.
  void Add(const POINT* points, size_t count);
  // Draws the line with dc's pen, as one Polyline of the kept points.
  void Draw();
  // Whether the points are cut to their device columns.
  bool Cuts() const { return m_cut; }

private:
  // Puts a kept point into the buffer.
  struct Keep {
    std::vector<POINT>* kept;
    void operator()(POINT key, gdi::NoValue) const { kept->push_back(key); }
    void operator()(POINT, const POINT& logical) const { kept->push_back(logical); }
  };

  CDC* m_pDC;
  std::vector<POINT>& m_kept;
  bool m_cut = false;
  // Logical units are device pixels moved by an offset: the logical points
  // are their own keys.
  bool m_unscaled = true;
  size_t m_given = 0;
  gdi::ColumnRuns<gdi::NoValue, Keep> m_byLogical;
  gdi::ColumnRuns<POINT, Keep> m_byDevice;
  std::vector<POINT> m_device;  // device pixels of a block, for the keys
};
