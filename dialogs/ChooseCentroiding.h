// Runs the centroiding-algorithm chooser over a page's centroiding values
// (the Labels page of the spectrum options, the Style page of the mass-list
// options); on OK the page's values take the chosen ones, on Cancel they
// stay.
#pragma once

class CWnd;

// The page's own members the chooser edits.
struct CentroidingValues {
  int& algorithm;            // Cspec_label_cent_algol::Algorithm
  double& mergeWidth;        // range within which data points are merged
  double& resolutionHeight;  // percent height at which resolution is measured
  int& noiseFilter;          // filter the profile before finding peaks
  int& points;               // points the filter considers
  int& repeats;              // times the filter is repeated
};

void ChooseCentroiding(CWnd* parent, const CentroidingValues& values);
