// CMarker: one marker of a CmarkerList: a line or box between two data
// points with its colours, symbol and trace.  The list owns its records
// through their next links.
#pragma once

#include "engine/CmarkerList.h"

class CMarker {
public:
  CMarker* next = nullptr;  // the following record, owned by the list
  CmarkerList::Style style = CmarkerList::Line;
  int layer = 0;      // 0 over the trace, 1 behind it
  int outline = 0;    // a filled box gets an outline in the pen colour
  int fill = 0;       // a box is filled with the fill colour
  int dropLines = 0;  // a line gets a vertical line from each end to its base
  COLORREF penColour = 0;
  COLORREF fillColour = 0;
  double y1 = 0.0, y2 = 0.0;        // intensities of the two points
  double x1 = 0.0, x2 = 0.0;        // positions in the trace's x units
  double base1 = 0.0, base2 = 0.0;  // where the drop lines end
  Csymbol::SymbolType symbol = Csymbol::none;
  int traceNumber = -1;  // -1 for every trace
  eFillDirection fillDirection = eFillAbove;
};
