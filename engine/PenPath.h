// PenPath: the pen moves of a drawing (MoveTo, LineTo) gathered and handed
// to the device context as one PolyPolyline, a figure for each MoveTo with
// the LineTos after it, so that a line of many strokes reaches a device as
// one call: the same pixels on a raster for the one-pixel solid pens the
// traces draw with, one path on a vector page.  The current position ends
// where the moves leave it.  Flush before the pen, clip or anything else
// the strokes are drawn with changes.
#pragma once

#include <vector>

#include "platform/win32/wintypes.h"

class CDC;

class PenPath {
public:
  explicit PenPath(CDC* dc) : m_pDC(dc) {}
  // Draws what is still gathered.
  ~PenPath();
  PenPath(const PenPath&) = delete;
  PenPath& operator=(const PenPath&) = delete;

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Draws the figures gathered so far.
  void Flush();

private:
  CDC* m_pDC;
  std::vector<POINT> m_points;
  std::vector<DWORD> m_counts;  // points of each figure; the last one open
  bool m_bMoved = false;        // a move not yet handed to the device
  POINT m_at{0, 0};
};
