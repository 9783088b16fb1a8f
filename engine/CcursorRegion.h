// CcursorRegion: a pixel rectangle registered while drawing, with the data
// ranges it shows and the kind of value on each axis, so that the host can
// turn mouse positions into data values.  Never stored.
#pragma once

#include "engine/CursorInputType.h"
#include "engine/TraceType.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CRect.h"
#include "platform/rawfile/CFilter.h"

class CcursorRegion : public CObject {
public:
  // Bits of Style().
  enum : DWORD {
    HAS_X = 1,          // the x type is not none
    HAS_Y = 2,          // the y type is not none
    DRAG_SOURCE = 4,    // a drag-and-drop source (a text row)
    HAS_FILTER = 8,     // a scan filter was given
    HAS_TRACE = 16,     // a trace index was given
  };

  CcursorRegion() = default;
  // A data region.  filter may be null (copied when given); traceIndex -1
  // for none.
  CcursorRegion(CursorInputType xType, CursorInputType yType, RECT outer, RECT inner, double xLow,
                double xHigh, double yLow, double yHigh, double skew, TraceType traceType, double yScale,
                const CFilter* filter, int traceIndex);
  // A drag-and-drop source over rect (a text row); the trace index is not
  // used.
  CcursorRegion(RECT rect, const CFilter* filter, int traceIndex);
  CcursorRegion(const CcursorRegion&) = default;
  CcursorRegion& operator=(const CcursorRegion&) = default;
  ~CcursorRegion() override = default;

  // The point lies in the outer rectangle, edges included.
  BOOL Within(int x, int y) const;
  BOOL Within(const CPoint& p) const { return Within(p.x, p.y); }
  // x low <= x <= x high and y low <= y <= y high.
  BOOL WithinDataValues(double x, double y) const;
  // The outer rectangles share at least one pixel both ways (touching is not
  // clashing).
  BOOL Clash(const CcursorRegion* other) const;
  // Clamps the point into the outer rectangle.
  void Restrain(CPoint& p) const;
  // Clamps y into the inner rectangle, then x into it as leaned by the skew
  // at that y.
  void RestrainInner(CPoint& p) const;

  // The x value at pixel (x, y) (y matters with skew); *type gets the x type.
  double XValue(int x, int y, CursorInputType* type) const;
  // The y value at pixel row y; *yScale gets the factor to absolute values.
  double YValue(int y, CursorInputType* type, double* yScale) const;
  // The pixel column or row of a data value, clamped to the inner rectangle;
  // skew is not applied.
  int XAtValue(double v) const;
  int YAtValue(double v) const;

  const RECT& GetOuter() const { return m_outer; }
  const RECT& GetInner() const { return m_inner; }
  // The data ranges in the order left, top, right, bottom.
  void GetInnerLimits(double& xLow, double& yHigh, double& xHigh, double& yLow) const;
  double GetSkew() const { return m_dSkew; }
  TraceType GetTraceType() const { return m_traceType; }
  int GetTraceIndex() const { return m_nTraceIndex; }
  DWORD Style() const { return m_dwFlags; }
  DWORD DragDropSource() const { return m_dwFlags & DRAG_SOURCE; }
  // HAS_FILTER when the region holds a filter, copied into *filter when given.
  DWORD GetFilter(CFilter* filter) const;

private:
  // Sideways lean of vertical lines at pixel row y.
  int Lean(int y) const;

  CursorInputType m_xType = CURSOR_NONE;
  CursorInputType m_yType = CURSOR_NONE;
  RECT m_outer{0, 0, 0, 0};
  RECT m_inner{0, 0, 0, 0};
  double m_dXLow = 0.0, m_dXHigh = 0.0;
  double m_dYLow = 0.0, m_dYHigh = 0.0;
  double m_dSkew = 0.0;    // degrees the vertical lines lean
  double m_dYScale = 1.0;  // turns y values into absolute values
  CFilter m_filter;
  DWORD m_dwFlags = 0;
  TraceType m_traceType = TRACE_ORDINARY;
  int m_nTraceIndex = -1;
};
