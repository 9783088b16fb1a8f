// A stand-in for the chromatogram display that owns chromatogram traces:
// settable smoothing and baseline settings, and the report's marker and
// label lists that the traces clean up when they remove peaks.
#pragma once

#include "data/CchroDataOwner.h"
#include "engine/CmarkerList.h"
#include "engine/CtextLabel.h"

class ChroOwnerStub : public CchroDataOwner {
public:
  struct Baseline {
    int enabled = 0;
    int order = 2;
    int belowCurve = 10;
    double tolerance = 0.01;
    int flattenEdges = 0;
    int overlay = 1;
  };

  void GetSmoothingParameters(int& enabled, SmoothingTypes& type, int& points) override {
    enabled = smoothing;
    type = smoothingType;
    points = smoothingPoints;
  }
  void GetBackgroundSubtractionParameters(int* enabled, int* order, int* belowCurve, double* tolerance,
                                          int* flattenEdges, int* overlay) override {
    *enabled = baseline.enabled;
    *order = baseline.order;
    *belowCurve = baseline.belowCurve;
    *tolerance = baseline.tolerance;
    *flattenEdges = baseline.flattenEdges;
    *overlay = baseline.overlay;
  }
  CmarkerList& GetDetectedMarkers() override { return detectedMarkers; }
  CmarkerList& GetPurityMarkers() override { return purityMarkers; }
  CtextLabel& GetDetectedPeakLabels() override { return detectedLabels; }

  int smoothing = 0;
  SmoothingTypes smoothingType = SMOOTHING_BOXCAR;
  int smoothingPoints = 7;
  Baseline baseline;
  CmarkerList detectedMarkers;
  CmarkerList purityMarkers;
  CtextLabel detectedLabels;
};
