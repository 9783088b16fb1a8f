// PeakLabel: one apex-label candidate that a peak trace's drawing collects
// (from its records or from its label stream) and hands to the labelling run.
#pragma once

struct PeakLabel {
  double intensity = 0.0;
  double position = 0.0;
  float basePeak = 0.0f;
  int scanNumber = 0;
  int px = 0;  // pixel of the apex
  int py = 0;
  int recordIndex = 0;  // into the records, or into the label stream
};
