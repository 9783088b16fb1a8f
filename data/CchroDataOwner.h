// `CchroDataOwner`: what a chromatogram trace (`CchroData`) asks of the
// display that owns it: the smoothing and baseline settings of the
// display's settings block, and the marker and label lists of its report
// from which the trace removes what belongs to peaks it deletes.  The
// chromatogram display implements it and hands itself to each of its
// traces (`CchroData::SetChroDisplay`).
#pragma once

#include "data/SmoothingTypes.h"

class CmarkerList;
class CtextLabel;

class CchroDataOwner {
public:
  // Smoothing enabled, type and points of the display.
  virtual void GetSmoothingParameters(int& enabled, SmoothingTypes& type, int& points) = 0;
  // Baseline subtraction: enabled, polynomial order, percentage of points
  // below the curve, tolerance, flatten edges, overlay the fitted polynomial.
  virtual void GetBackgroundSubtractionParameters(int* enabled, int* order, int* belowCurve, double* tolerance,
                                                  int* flattenEdges, int* overlay) = 0;
  // The report's markers of detected peaks, of purity results, and its
  // detected-peak labels.
  virtual CmarkerList& GetDetectedMarkers() = 0;
  virtual CmarkerList& GetPurityMarkers() = 0;
  virtual CtextLabel& GetDetectedPeakLabels() = 0;

protected:
  CchroDataOwner() = default;
  CchroDataOwner(const CchroDataOwner&) = default;
  CchroDataOwner& operator=(const CchroDataOwner&) = default;
  ~CchroDataOwner() = default;
};
