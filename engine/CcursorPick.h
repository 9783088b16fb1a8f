// CcursorPick: the rubber band of a mouse drag.  It picks a selection style
// (x range, y range, box, or a figure between peaks), draws it with an
// inverting raster operation so that drawing it again erases it, and hands
// back the two end points of the figure for the host to convert to data.
// Its selection styles are also the ways a cursor input looks a region up by
// value.  Never stored.
#pragma once

#include "engine/Csymbol.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CRect.h"

class CDC;
class CcursorRegion;
class CpeaksTrace;

class CcursorPick : public CObject {
public:
  enum Style {
    AUTOMATIC = 1,             // chosen from the drag and the region
    X_RANGE = 2,               // a span of x
    Y_RANGE = 3,               // a span of y
    SKEWED_Y_RANGE = 4,        // a span of y on skewed traces
    BOX = 5,                   // a rectangle
    PEAK_PICK = 6,             // one peak
    REGION_OUTLINE = 7,        // the outline of a region
    PEAK_TO_PEAK = 8,          // from one peak to another
    X_VALUE = 9,               // one x value
    Y_VALUE = 10,              // one y value
    CONSTANT_DIFFERENCE = 11,  // x - y constant (ion maps)
  };

  CcursorPick() = default;

  // Starts a drag at p: draws the figure and becomes active.  A null region
  // keeps the previous one.
  void Start(CDC* dc, CcursorRegion* region, const CPoint& p, Style style);
  // As above from start to current, with the peak trace the figure follows
  // and the symbol drawn at the picked peak (Csymbol::none for none).
  void Start(CDC* dc, CcursorRegion* region, const CpeaksTrace* trace, const CPoint& start,
             const CPoint& current, Style style, Csymbol::SymbolType symbol);
  void SetTrace(const CpeaksTrace* trace) { m_pTrace = trace; }
  // While active in a region that is not a drag-and-drop source: p is kept
  // in the region and the figure follows it.
  void Move(CDC* dc, const CPoint& p);
  // Erases the figure and ends the drag; returns the drawn style, 0 when
  // not active (the points are then left alone).
  int End(CDC* dc, CPoint* start, CPoint* end);
  // The start point and the end of the figure as last drawn.
  void EndPoints(CPoint* start, CPoint* end) const;
  // Height of the trace's peak nearest to *x; 0.0 when there is none.
  double TraceY(double* x) const;

private:
  friend class CcrossHair;  // takes over a selection's style and skew offset

  // Draws (or, drawn again, erases) the figure of the present state.
  void PickMarker(CDC* dc);
  // The drawn style and skew offset of an automatic drag.
  void AutoChooseStyle();
  void AutoChooseSkewed(int dx, int dy);
  void DrawRange(CDC* dc);
  void DrawBox(CDC* dc) const;
  void DrawPeakPick(CDC* dc) const;
  void DrawPeakToPeak(CDC* dc) const;
  void DrawValueLine(CDC* dc);
  // Pixel and height of the trace's peak nearest to the x value at pixel
  // column x; false without a trace or peaks.
  bool NearestPeak(int x, int y, CPoint* pixel, double* height) const;
  bool NearestPeakToValue(double value, CPoint* pixel, double* height) const;

  CPoint m_Start{0, 0};
  CPoint m_Current{0, 0};
  Style m_RequestedStyle = AUTOMATIC;
  Style m_DrawnStyle = AUTOMATIC;
  int m_bActive = 0;
  CPoint m_DrawnEnd{0, 0};
  int m_nSkewOffset = 0;  // shift between the start row and the current row
  int m_nBoxThreshold = 15;
  CcursorRegion* m_pRegion = nullptr;    // not owned
  const CpeaksTrace* m_pTrace = nullptr;  // not owned
  CPoint m_StartApex{0, 0};
  Csymbol::SymbolType m_Symbol = Csymbol::none;
};
