// CmarkerList: the markers laid over or under the traces of a graph: lines
// between two data points (with end symbols and drop lines) and boxes,
// outlined or filled.  Positions are data values, so markers follow zooming
// and amplification.  Answers hit tests for the marker under the mouse.
#pragma once

#include "engine/Csymbol.h"
#include "platform/afx/CObject.h"
#include "platform/analysis/PeakInfo.h"
#include "platform/win32/wintypes.h"

class CDC;
class CMarker;
class Camplify;
class CcursorRegion;

class CmarkerList : public CObject {
  DECLARE_SERIAL(CmarkerList)

public:
  enum Style : int {
    Line = 0,  // a line between two points
    Box = 1,   // a box with the two points as corners
  };
  // The end of a marker a hit test found.
  enum Edge : int {
    FirstPoint = 1,
    SecondPoint = 2,
  };

  CmarkerList() = default;
  // Copies every record, in the same order.
  CmarkerList(const CmarkerList& other);
  CmarkerList& operator=(const CmarkerList&) = delete;
  ~CmarkerList() override;

  // A new marker at the head; 0, or 1 when no memory could be had (the list
  // keeps what it had).  layer 0 draws over the trace, 1 behind it;
  // traceNumber -1 puts the marker on every trace.
  int Add(Style style, int layer, double y1, double y2, double x1, double x2, int traceNumber, int outline,
          int fill, COLORREF pen, COLORREF fillColour, Csymbol::SymbolType symbol, int dropLines, double base1,
          double base2, eFillDirection direction);
  // Puts a copy of each of other's markers at the head in turn (so they
  // stand in reverse order before the old ones); 0, or 1 when no memory
  // could be had (nothing is added then).
  int Add(const CmarkerList& other);
  void Clear();
  // Deletes the markers (of traceNumber, any when negative) with x1 and x2
  // both in [a, b]; 1 when one was deleted.
  int Remove(double a, double b, int traceNumber);
  // Deletes the markers with that symbol; 1 when one was deleted.
  int Remove(Csymbol::SymbolType symbol);
  // The same for one trace number (any when negative).
  int RemoveInTrace(Csymbol::SymbolType symbol, int traceNumber);
  // Deletes the first marker whose y1, y2, x1 and x2 equal marker's.
  int Remove(const CMarker& marker);
  // Markers of trace `from` get `to`; 1 when one changed.
  int ReName(int from, int to);
  // Markers of trace a go to b and those of b to a; markers of every trace
  // (-1) stay on every trace.
  void SwapMarkers(int a, int b);

  // Draws the markers of one layer and one trace (and those of every trace)
  // that reach the window xLow..xHigh by yLow..yHigh.  A pixel is
  // origin + trunc((value - low) x scale); yScale is negative for an axis
  // that grows upwards.  The amplifier, when it holds ranges, raises y1 and
  // y2 by its factors at x1 and x2.
  void Draw(CDC* dc, int layer, double yLow, double yHigh, double yScale, int yOrigin, double xLow, double xHigh,
            double xScale, int xOrigin, Camplify* amplify, int traceNumber) const;
  // The first marker with an end symbol, of traceNumber (any when negative),
  // one of whose ends lies within 1 mm of (x, y) inside the region's inner
  // rectangle; copies it to *found (unlinked) and the end to *edge.  1 on a
  // hit, else 0.
  int HitTest(CDC* dc, int x, int y, Camplify* amplify, CcursorRegion* region, CMarker* found, Edge* edge,
              int traceNumber) const;

  void Serialize(CArchive& ar) override;

  // The newest marker, from which the markers can be walked through their
  // next links; null for an empty list.
  const CMarker* GetFirst() const { return m_pFirst; }

private:
  // Deletes the markers for which pred holds (only the first with
  // firstOnly); 1 when one was deleted.
  template <class Pred>
  int RemoveIf(Pred pred, bool firstOnly = false);

  CMarker* m_pFirst = nullptr;  // owned, newest first
};
