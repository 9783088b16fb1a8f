// CcrossHair: the figure that follows the mouse inside a graph region and
// tells where the pointer is in data terms; it also shows a selection or a
// value that comes from a linked cell.  Drawn with self-inverting raster
// operations; it remembers whether its figure is on the screen.  Never
// stored.
#pragma once

#include "engine/CcursorPick.h"
#include "engine/CursorInputType.h"
#include "engine/TraceType.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CRect.h"

class CDC;
class CFilter;
class CcursorInput;
class CcursorRegion;

// The cross-hair's figures.
enum MARKER_STYLE {
  MARKER_CROSSHAIR = 0,    // cross-hair
  MARKER_VERTICAL = 1,     // vertical marker with a head at the top
  MARKER_VERTICAL_SPAN = 2,    // vertical span with heads at both ends
  MARKER_HORIZONTAL_SPAN = 3,  // horizontal span with heads at both ends
  MARKER_TICKED_BOX = 4,   // box with corner ticks
  MARKER_BOX = 5,          // plain box
};

class CcrossHair : public CObject {
public:
  explicit CcrossHair(int halfWidth = 10) : m_nHalfWidth(halfWidth) {}

  // Follows the pointer at p: erases the figure and, inside a region's data
  // rectangle, draws it there and gives the data values under p.  Any
  // out-parameter may be null.  Returns the shown flag.
  int Update(CDC* dc, const CcursorInput& input, CPoint& p, double* x, double* y, CursorInputType* xType,
             CursorInputType* yType, int* filterValid, CFilter* filter);
  // Shows the selection from a to b that the rubber band drew.
  int Update(CDC* dc, const CcursorInput& input, CPoint& a, CPoint& b, const CcursorPick& pick);
  // Shows a value (x value, y value or constant difference) in the first
  // region of the trace type that shows it; 0 when none does.
  int Update(CDC* dc, const CcursorInput& input, double value, TraceType type, CcursorPick::Style style);

  // A new figure style, redrawn at once when the figure is shown.
  void UpdateMarkerStyle(MARKER_STYLE style, CDC* dc);
  void SetMarkerStyle(MARKER_STYLE style) { m_MarkerStyle = style; }
  MARKER_STYLE GetMarkerStyle() const { return m_MarkerStyle; }
  // Erases a shown figure.
  void Clear(CDC* dc);
  // Shows the figure again after a repaint removed it.
  void ReDraw(CDC* dc);
  // Forgets the figure without drawing (it is known to be gone).
  void Reset() { m_bShown = 0; }
  void Enable() { m_bEnabled = 1; }
  void Disable() { m_bEnabled = 0; }
  int Enabled() const { return m_bEnabled; }
  int Drawn() const { return m_bShown; }
  // Whether the constant-difference line is drawn in ion-map regions.
  void SetDrawNL(int on) { m_bDrawDifferenceLine = on; }
  int GetDrawNL() const { return m_bDrawDifferenceLine; }

  CPoint GetCentrePoint() const { return m_Centre; }
  CPoint GetTopPoint() const { return m_Top; }
  CPoint GetBottomPoint() const { return m_Bottom; }
  CPoint GetleftPoint() const { return m_Left; }
  CPoint GetrightPoint() const { return m_Right; }

private:
  // Draws (or, drawn again, erases) the figure; toggles the shown flag.
  void Draw(CDC* dc);
  // Erases the figure when it is shown and the cross-hair enabled.
  void EraseShown(CDC* dc);
  // Shows a selection of the given style and skew offset.
  int ShowSelection(CDC* dc, const CcursorInput& input, const CPoint& a, const CPoint& b,
                    CcursorPick::Style style, int skewOffset);
  void SetBoxCorners(const CPoint& a, const CPoint& b, int offset);
  void DrawCrossHair(CDC* dc) const;
  void DrawVertical(CDC* dc) const;
  void DrawVerticalSpan(CDC* dc) const;
  void DrawHorizontalSpan(CDC* dc) const;
  void DrawTickedBox(CDC* dc) const;
  void DrawBox(CDC* dc) const;

  MARKER_STYLE m_MarkerStyle = MARKER_CROSSHAIR;
  int m_bDrawDifferenceLine = 1;
  int m_bShown = 0;
  CPoint m_Centre{0, 0}, m_Top{0, 0}, m_Bottom{0, 0}, m_Left{0, 0}, m_Right{0, 0};
  CPoint m_TopRight{0, 0}, m_BottomRight{0, 0}, m_TopLeft{0, 0}, m_BottomLeft{0, 0};
  int m_nBoxSkewOffset = 0;
  CPoint m_LineStart{0, 0}, m_LineEnd{0, 0};  // the difference line
  int m_nHalfWidth;
  int m_bEnabled = 1;
  CcursorPick::Style m_PickStyle = CcursorPick::AUTOMATIC;
};
