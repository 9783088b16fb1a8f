// CCaliCurveGraph: the graph page of a calibration curve: the fitted curve as
// a connected line, the calibration points as filled (in the fit) and open
// (left out) squares, a two-line heading, the axis names and, on request, the
// lines that read off a calculated amount.  The host creates and draws it
// and asks it which calibration point lies under the mouse.
#pragma once

#include <vector>

#include "engine/Cchro.h"
#include "engine/CgraphReport.h"
#include "engine/CsymbolTrace.h"
#include "platform/afx/CRect.h"
#include "platform/afx/CString.h"
#include "platform/rawfile/PeakRecords.h"

class CComponentIO;
class CcursorInput;
class CDC;
class CtextLabel;

class CCaliCurveGraph : public CgraphReport {
public:
  CCaliCurveGraph();
  CCaliCurveGraph(const CCaliCurveGraph&) = delete;
  CCaliCurveGraph& operator=(const CCaliCurveGraph&) = delete;
  ~CCaliCurveGraph() override = default;

  // The fitted curve's points (not owned, sorted by position; they must
  // outlive their drawing); also gives the graph its three traces and the
  // x range 0.0 to the last position (0.0 to 100.0 without points).
  void SetData(_vx_data_peak* records, int count);
  // The calibration points in the fit and left out of it; not owned.
  void SetIncludedData(const _vx_data_peak* records, int count);
  void SetExcludedData(const _vx_data_peak* records, int count);
  // Reads the component's calibration points into arrays the graph owns and
  // gives them to the point traces; *maxY becomes the largest y above 0.0
  // (0.0 when there is none).
  void BuildCalibrationPointMarkers(CComponentIO* component, double* maxY);
  // Heading (title1 in red over title2 in black), axis names, and the
  // annotation (not owned) and the page's markers for the curve.
  void SetOrnamentation(CString& title1, CString& title2, CString& xName, CString& yName, CtextLabel* annotation);
  // Adds the two lines that read off the amount x at response y; on 0, or
  // x or y not above 0.0, clears every marker of the page instead.
  void AddCalculatedAmountMarker(int on, double x, double y);
  // The top of the y axis for the next drawing only.
  void LockGraphYaxisTop(double top);
  // Releases every lock still open.
  void UnlockGraphYaxisTop();
  // Character widths; at least 1.0.
  void SetYAxisWidth(double width);
  // Shows or hides the fitted curve (trace 0); other traces are always shown.
  void ShowTrace(int trace, int show);

  using CgraphReport::Draw;
  // Draws the page, then releases the y-axis top locks.
  void Draw(CDC* dc) override;

  // The calibration point under the mouse, in the newest cursor region of
  // any kind there: non-zero with its position and intensity in x and y (a
  // point in the fit before one left out).  Without a region 0, and x and y
  // are not written.
  int HitTestSymbolTrace(CDC* dc, CcursorInput& input, CPoint point, double& x, double& y);

  const Cgraph& Graph() const { return m_Graph; }
  int GetYaxisTopLocks() const { return m_nYaxisTopLocks; }
  int GetIncludedCount() const { return m_nIncluded; }
  int GetExcludedCount() const { return m_nExcluded; }
  const _vx_data_peak* GetIncludedPoints() const { return m_IncludedPoints.data(); }
  const _vx_data_peak* GetExcludedPoints() const { return m_ExcludedPoints.data(); }

private:
  static constexpr int kTraces = 3;

  // Counts the component's points in the fit and left out of it.
  static void CountCalibrationPoints(CComponentIO& component, int* included, int* excluded);
  // Makes an array of count zeroed records unless it already holds as many.
  static void SizePointArray(std::vector<_vx_data_peak>& points, int& stored, int count);

  std::vector<_vx_data_peak> m_ExcludedPoints;  // built by BuildCalibrationPointMarkers
  std::vector<_vx_data_peak> m_IncludedPoints;
  int m_nIncluded = 0;
  int m_nExcluded = 0;
  int m_nYaxisTopLocks = 0;
  Ctrace* m_pTraces[kTraces];  // the fitted curve, then the included and the excluded points
  Cchro m_FittedCurve;
  CsymbolTrace m_PointTraces[2];  // [0] in the fit, [1] left out
};
