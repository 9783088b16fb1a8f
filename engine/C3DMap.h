// C3DMap: draws the rows of a retention-time or ion map (float traces) as one
// picture: a 3-D stack seen from the front, rows drawn back to front with
// lines, meshes or filled and shaded quadrilaterals between neighbouring
// rows, or a density map of one coloured cell per point.  Each row's
// rectangle, set by the graph's overlay layout, places it in the picture.
// Not stored.
#pragma once

#include <vector>

#include "engine/CsuperTrace.h"
#include "engine/IntensityColorRamp.h"
#include "platform/afx/CRect.h"

class CPen;
class CfloatTrace;

class C3DMap : public CsuperTrace {
public:
  enum Style {
    Lines = 0,           // a line from each point down to its row's bottom
    ColouredLines = 1,   // the same, coloured by intensity, over a floor
    Mesh = 2,            // each row's line and lines to the row behind
    FilledQuads = 3,     // quadrilaterals between rows in the solid colour
    Shades = 4,          // quadrilaterals coloured by intensity, no frame
    FramedShades = 5,    // the same, framed in the line colour
    Density = 6,         // one coloured cell per point
  };

  C3DMap();

  void SetStyle(Style style) { m_Style = style; }
  void SetLineColor(COLORREF colour) { m_LineColor = colour; }
  void SetEdgeColor(COLORREF colour) { m_EdgeColor = colour; }
  void SetSolidColor(COLORREF colour) { m_SolidColor = colour; }
  void SetShadeColors(COLORREF c0, COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, COLORREF c5);
  void SetGridLines(bool on) { m_bGridLines = on; }
  void SetEnhaceDensity(bool on) { m_bEnhanceDensity = on; }
  void SetGrayScale(bool on) { m_bGrayScale = on; }
  void SetFillEdges(bool on) { m_bFillEdges = on; }
  // Kept only when greater than 0.
  void SetEnhaceFactor(double factor);

  void Draw(CDC* dc) override;

private:
  // The rows as float traces, front (0) to back; empty when any is not one.
  std::vector<CfloatTrace*> Rows() const;
  // W and N of the first row: its window count and its point count.
  struct Window {
    int first = 0, last = -1, count = 0, points = 0;
  };
  static Window WindowOf(CfloatTrace* row);

  void CreateColorTable();
  void ConvertToColor(double v, int& r, int& g, int& b) const { m_Ramp.ConvertToColor(v, r, g, b); }
  COLORREF ColorOf(double v, double low, double high) const;
  // The row's points and amplified intensities, and its intensity range.
  void MakeRow(CfloatTrace* row, const std::vector<int>& xOffsets, std::vector<float>& amplified,
               std::vector<CPoint>& points, double* low, double* high) const;

  void DrawStack(CDC* dc, const std::vector<CfloatTrace*>& rows, const Window& w);
  void PlotFloor(CDC* dc, const std::vector<CfloatTrace*>& rows, const std::vector<int>& x, const Window& w) const;
  void PlotDropLines(CDC* dc, const CPoint* points, int count, int bottom) const;
  void PlotColouredLines(CDC* dc, const CPoint* points, int count, const float* intensities, double low,
                         double high, int bottom) const;
  void PlotSticks(CDC* dc, const CPoint* points, const CPoint* behind, int count) const;
  void PlotFilledQuads(CDC* dc, const CPoint* points, const CPoint* behind, const float* intensities,
                       const float* behindIntensities, int count) const;
  void PlotShades(CDC* dc, const CPoint* points, const CPoint* behind, int count, const float* intensities,
                  const float* behindIntensities, double low1, double high1, double low2, double high2,
                  int drawZero) const;
  void FillOutline(CDC* dc, const CPoint* points, int count, CPen* pen) const;
  void DrawGridLines(CDC* dc) const;
  void DrawDensity(CDC* dc);

  Style m_Style = Density;
  COLORREF m_LineColor = 0;
  COLORREF m_EdgeColor = 0xFFFFFF;
  COLORREF m_ShadeColors[6];
  COLORREF m_SolidColor = 0xFFFFFF;
  bool m_bGridLines = false;
  bool m_bEnhanceDensity = true;
  double m_dEnhanceFactor = 3.0;
  bool m_bGrayScale = false;
  bool m_bFillEdges = false;
  IntensityColorRamp m_Ramp;
};
