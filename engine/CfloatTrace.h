// CfloatTrace: a trace over a plain array of float intensities, one per
// point, whose x values come from an index converter (CindexToData).  It
// draws the points of its index window as one polyline in the device
// context's current pen, amplified where the graph's amplifier says, and
// places its annotation labels over it.  The data, labels and converter
// belong to the caller and must outlive the trace's use.  Draw reaches the
// drawing steps' polyline in one pass over the window, without their tables,
// a block at a time, and hands the device context only the points that
// decide each of its pixel columns (DevicePolyline), so that its working
// memory follows the columns rather than the points; as the x values do not
// decrease, it asks the converter for them only around the pixel columns'
// edges (for every point when amplified ranges need them).
#pragma once

#include <functional>
#include <vector>

#include "engine/Ctrace.h"

class Ccollision;
class CindexToData;
class CtextLabel;

class CfloatTrace : public Ctrace {
public:
  CfloatTrace() = default;
  ~CfloatTrace() override = default;

  using Ctrace::Draw;
  // Nothing without two points in the window, data, a converter and a
  // displayed x range of non-zero width; nothing either when the window
  // reaches outside the data.
  void Draw(CDC* dc) override;
  // x0..x1 becomes the displayed range (x0..x0 when x1 is not above x0);
  // y0 and y1 are not used.
  void SetRange(double x0, double x1, double y0, double y1) override;
  void SetIndexRange(int first, int last) override;
  CursorInputType GetXType() const override { return CURSOR_MASS; }
  CursorInputType GetYType() const override { return CURSOR_INTENSITY; }
  double GetMinXData() override { return m_dXLow; }
  double GetMaxXData() override { return m_dXHigh; }
  // Never below 0.0 (an empty range gives 0.0); cached per base mode.
  double GetMaxYData() override;
  // 1e30 for an empty range.
  double GetMinYData() override;

  void SetData(const float* data, int count);
  void GetData(const float** data, int* count) const;
  void GetIndex(int* first, int* last) const;
  void SetAnnotation(CtextLabel* labels) { m_pAnnotation = labels; }
  void SetIndexToData(CindexToData* converter) { m_pIndexToData = converter; }

  // The drawing steps, which the host may also drive itself between
  // CreateTables and DeleteTables.  Each does nothing while the tables are
  // not made or the window cannot be drawn.
  void CreateTables();
  void DeleteTables();
  void ScaleXOffsets(int* xOffsets);
  void AmplifyIntensity(float* amplified);
  void ScaleY(float* amplified, int* yPixels);
  void MakePoints(int* xOffsets, int* yPixels, CPoint* points);
  void DrawPoints(CDC* dc);
  // Polyline x and y from the data without the y clamp and zero offset.
  void FillXPoints();
  void FillYPoints();

  // The drawing tables while they exist (null otherwise).
  int* XOffsets() { return Table(m_XOffsets); }
  int* YPixels() { return Table(m_YPixels); }
  float* Amplified() { return Table(m_Amplified); }
  CPoint* Points() { return Table(m_Points); }

private:
  template <class T>
  T* Table(std::vector<T>& table) {
    return table.empty() ? nullptr : table.data();
  }
  // The window lies inside the data and there is something to map it with.
  bool CanDraw() const;
  bool TablesReady() const;
  // Largest / smallest value over first..last, clipped to the data.
  double MaxOver(int first, int last) const;
  double MinOver(int first, int last) const;
  void FillYPointsFrom(const float* values);
  // Receives the polyline a block of points at a time.
  using BlockSink = std::function<void(const POINT* points, int count)>;
  // The polyline of the drawing steps, made in one pass, in blocks.
  void ConvertWindow(const BlockSink& sink);
  // (top - bottom) / (high - low) of the scaling range; a range that is not
  // above 0 counts as 1.0.
  double GetYScaleFactor();
  int GetZeroOffsetInPixels();
  double IntensityRange(double* low);
  double XScale() const;
  // Places the labels over the skyline of the drawn line.
  void PlaceAnnotation(CDC* dc, Ccollision& collision);

  double m_dXLow = 0.0;
  double m_dXHigh = 0.0;
  int m_nFirst = 0;
  int m_nLast = -1;
  int m_nWindowCount = 0;
  const float* m_pData = nullptr;  // not owned
  int m_nPoints = 0;
  CtextLabel* m_pAnnotation = nullptr;    // not owned
  CindexToData* m_pIndexToData = nullptr;  // not owned
  // Drawing tables, owned while they exist: per point (absolute index) and
  // per window point (index - first).
  std::vector<int> m_XOffsets;
  std::vector<int> m_YPixels;
  std::vector<float> m_Amplified;
  std::vector<CPoint> m_Points;
  // The points Draw handed to the device, a few per device column; kept to
  // be reused.
  std::vector<POINT> m_line;
};
