// Ccollision: the skyline of the traces drawn so far, one value per pixel
// column: the smallest (topmost) y a trace reached in that column.  Labels
// and amplifier brackets ask it where the traces are so as to stay clear.
// Device pixels, y growing downward.
#pragma once

#include <vector>

#include "platform/afx/CObject.h"

class Ccollision : public CObject {
public:
  Ccollision(int first, int last, int height);

  // Columns first..last (a last below the first becomes the first), every
  // column at `height`, normally the plot's bottom edge.
  void Create(int first, int last, int height);
  // Column x takes y when y lies above its value; outside the columns ignored.
  void TraceHeight(int x, int y);
  // The same for every column of x0..x1 clipped to the columns.
  void TraceHeight(int x0, int x1, int y);
  // 1 when x is a column and y lies at or below its value, else 0.
  int Test(int x, int y) const;
  // 1 when some column of x0..x1 (clipped) has y at or below its value.
  int Test(int x0, int x1, int y) const;
  // The y just above the highest trace point over x0..x1 (clipped): the
  // smallest of the initial height and those columns, minus 1.
  int Above(int x0, int x1) const;
  // First and last column, and the initial height when `height` is given.
  void GetLimits(int* first, int* last, int* height = nullptr) const;

private:
  int Value(int x) const { return m_skyline[static_cast<size_t>(x - m_nFirst)]; }

  std::vector<int> m_skyline;  // one value per column, first..last
  int m_nFirst = 0;
  int m_nLast = 0;
  int m_nHeight = 0;  // the value every column starts at
};
