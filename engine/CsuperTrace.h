// CsuperTrace: the base of the objects that draw many traces as one picture
// (the 3-D stack and density map, the merged spectra band).  The graph hands
// it the traces and its axes and asks it to draw in place of the traces.
// Nothing it points to is owned.
#pragma once

#include "platform/afx/CObject.h"

class CDC;
class Caxis;
class Ctrace;

class CsuperTrace : public CObject {
public:
  CsuperTrace() = default;
  ~CsuperTrace() override = default;

  // Draws the traces set last over the axes set last.
  virtual void Draw(CDC* dc) = 0;

  void SetTraces(Ctrace** traces, int count) {
    m_ppTraces = traces;
    m_nTraces = count;
  }
  // The x axis, then the y axis (the graph passes its right axis, or null).
  void SetAxes(Caxis* xAxis, Caxis* yAxis) {
    m_pXAxis = xAxis;
    m_pYAxis = yAxis;
  }

protected:
  Ctrace** m_ppTraces = nullptr;
  int m_nTraces = 0;
  Caxis* m_pXAxis = nullptr;
  Caxis* m_pYAxis = nullptr;
};
