// ConnectedLine: the pen walk of a connected peak trace, one pixel column at
// a time.  A line that starts left of the plot enters it exactly on the left
// edge (or on the top or bottom edge when it comes in steeply); a line that
// leaves on the right ends on the right edge.  Columns of several records
// become one vertical stroke.  Records the skyline in the collision map.
// The strokes reach the device context as one polyline (PenPath) when the
// walk ends or is flushed.
#pragma once

#include "engine/PenPath.h"
#include "platform/win32/wintypes.h"

class CDC;
class Ccollision;

class ConnectedLine {
public:
  // plot: the trace's rectangle; collision may be null.
  ConnectedLine(CDC* dc, const RECT& plot, Ccollision* collision);

  // A column of one record at (x, y).
  void Point(int x, int y);
  // A column of several records at x: yFirst is the row of its first record,
  // yMax the row of its largest value; the stroke runs from a to b.
  void Stroke(int x, int yFirst, int yMax, int a, int b);

  // Where the drawing of the last column ended.
  int LastX() const { return m_last.x; }
  int LastY() const { return m_last.y; }
  // Number of columns drawn.
  int PenDownCount() const { return m_nPenDown; }
  // Draws the strokes so far, before the pen changes.
  void Flush() { m_path.Flush(); }

private:
  // The point on the left edge on the way from the pending point to (x, y),
  // moved along the line onto the top or bottom edge when it lies beyond.
  POINT EntryPoint(int x, int y) const;
  // (x, y) beyond the right edge moved back onto it along the line from the
  // last point.
  POINT ExitPoint(int x, int y) const;
  void Skyline(int x0, int x1, int y);

  PenPath m_path;
  RECT m_plot;
  Ccollision* m_pCollision;
  int m_nPenDown = 0;
  bool m_bPending = false;
  POINT m_pending{0, 0};
  POINT m_last{0, 0};
};
