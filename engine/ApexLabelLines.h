// The text lines of an apex label, in the order they are shown: scan number,
// position, flag letters, resolution, peak width, charge, baseline, noise,
// the position relative to a reference, and the base peak.  Composition lines
// follow (ElemCompLabels.h).
#pragma once

#include "engine/ApexLabelText.h"
#include "engine/PeakLabel.h"
#include "platform/rawfile/PeakRecords.h"

// The labelling options of a peak trace.
struct ApexLabelling {
  int labelX = 1;            // the position
  int extraLabel = 0;        // the position relative to the reference
  int extraMode = 0;         // 1: reference - position; other non-zero: position - reference; 0: no line
  double extraReference = 0.0;
  int decimals = 1;          // of the position and relative lines, 0..10
  int scanNumber = 0;
  int basePeak = 0;
  int flags = 0;             // flag letters
  int massDecimals = 1;      // of the base peak and of composition masses
  double massLabelOffset = 0.0;  // subtracted from every labelled position
  // Lines that only label-stream candidates get.
  int baseline = 0;
  int charge = 0;
  int noise = 0;
  int resolution = 0;
  int width = 0;

  // The extra line is made.
  bool HasExtraLine() const { return extraLabel != 0 && extraMode != 0; }
  // The position relative to the reference, as the extra line prints it.
  double ExtraValue(double position) const {
    return extraMode == 1 ? extraReference - position : position - extraReference;
  }
};

// Adds lines 1 to 10 of a candidate.  stream: the candidate's label-stream
// record when the candidates come from the label stream, else null.
// decimalsFormat: the position format ("%.2f").
void AddApexLabelLines(ApexLabelText& label, const ApexLabelling& options, const PeakLabel& candidate,
                       const LabelPeak* stream, const wchar_t* decimalsFormat);

// The flag letters of a label-stream record in the order S, R, E; empty when
// none is set.
CString LabelStreamFlagLetters(BYTE flags);
