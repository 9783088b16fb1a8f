// CComponentIO: one component of a processing method as the raw-file library
// hands it out: here its calibration points, each a leading value, the x
// (amount) and y (response) of the point and whether the fit leaves it out,
// read one at a time with CalGet after CalRestart.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class CComponentIO {
public:
  struct CalibrationPoint {
    double first = 0.0;  // leading value of the record (the calibration level)
    double x = 0.0;
    double y = 0.0;
    int excluded = 0;  // non-zero: left out of the fit
  };

  CComponentIO() = default;
  explicit CComponentIO(std::vector<CalibrationPoint> points) : m_points(std::move(points)) {}

  void AddCalibrationPoint(const CalibrationPoint& point) { m_points.push_back(point); }
  int NumCalibrationPoints() const { return static_cast<int>(m_points.size()); }

  // The next CalGet answers the first point again.
  void CalRestart() { m_next = 0; }
  // Non-zero with the next point in the four out-parameters (any may be
  // null); 0, with nothing written, after the last.
  int CalGet(double* first, double* x, double* y, int* excluded);

private:
  std::vector<CalibrationPoint> m_points;
  size_t m_next = 0;
};
