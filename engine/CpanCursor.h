// CpanCursor: turns a mouse drag into a new data range for panning, kept
// within a valid range, with two vertical markers in centre mode that show
// where the range will go.  Never stored.
#pragma once

#include "engine/CcursorRegion.h"
#include "platform/afx/CObject.h"

class CDC;

class CpanCursor : public CObject {
public:
  enum Mode {
    drag = 0,    // the range follows the pointer's movement
    centre = 1,  // the range is centred on the pointer
  };

  CpanCursor() = default;

  // The range a pan may not leave; a high end below the low one becomes
  // low + 1.0.
  void SetValidRange(double low, double high);
  // The range shown when the pan begins; its width is kept.
  void SetInitialRange(double low, double high);
  // Begins a pan at p in (a copy of) the region.
  void PanBegin(Mode mode, const CcursorRegion* region, const CPoint& p);
  // The new range for the pointer at p, clamped to the valid range; in
  // centre mode the markers move to it.  Any out-parameter may be null.
  void PanToPoint(CDC* dc, const CPoint& p, CursorInputType* type, double* low, double* high, int* filterValid,
                  CFilter* filter);
  // Erases the markers when they are shown.
  void PanEnd(CDC* dc);

private:
  // Draws (or, drawn again, erases) the two markers; toggles the shown flag.
  void DrawMarkers(CDC* dc);

  double m_dValidLow = 10.0, m_dValidHigh = 20.0;
  double m_dInitialLow = 0.0, m_dInitialHigh = 0.0;
  double m_dWidth = 1.0;
  double m_dStartValue = 0.0;  // x under the pointer when a drag pan began
  CcursorRegion m_Region;
  Mode m_Mode = drag;
  int m_bMarkersShown = 0;
  int m_bShowMarkers = 1;
  int m_nMarkerX[2] = {0, 0};
  int m_nMarkerTop = 0, m_nMarkerBottom = 0;
};
