// A display for the tests of the display interface: every operation a
// display must answer does nothing, and the protected helpers are open.
#pragma once

#include "charts/CrawDisplay.h"

// Gives the display operations empty bodies, so that an instance can be created and the inherited
// code run without a device context or a raw file. The using declarations make the inherited
// marker, annotation and clipping helpers callable from a test. Overrides that return int answer
// 0, and the range and limit getters write nothing through their pointers, so a caller must
// initialise the variables it passes and gets them back unchanged.
class BareDisplay : public CrawDisplay {
public:
  using CrawDisplay::AddAnnotation;
  using CrawDisplay::AddMarker;
  using CrawDisplay::ClipMassRangeToFiles;
  using CrawDisplay::ClipScanRangeToFiles;
  using CrawDisplay::ClipTimeRangeToFiles;

  // Reads the inherited flag directly, so a test can see its state after calling one of the
  // clipping helpers.
  int UseLimits() const { return m_bUseLimitsFromFile; }

  void Draw(CDC*) override {}
  int PanHigher() override { return 0; }
  int PanLower() override { return 0; }
  int PanAbove() override { return 0; }
  int PanBelow() override { return 0; }
  int RangeFull() override { return 0; }
  int RangeExpand() override { return 0; }
  int RangeZoom() override { return 0; }
  int SetMassRange(double, double) override { return 0; }
  int SetTimeRange(double, double) override { return 0; }
  int SetScanRange(int, int) override { return 0; }
  int SetIntensityRange(double, double) override { return 0; }
  // The outputs stay as the caller left them: a low of 5.0 passed in is still 5.0 afterwards.
  void GetMassRange(double*, double*) override {}
  void GetTimeRange(double*, double*) override {}
  void GetIntensityRange(double*, double*) override {}
  void GetMassLimits(double*, double*) override {}
  void GetTimeLimits(double*, double*) override {}
  int OptionsRanges(int, CRawFileManager*, int) override { return 0; }
  int Options() override { return 0; }
  void AnnotateAtMass(const Annotation&, double, double, double, double, int) override {}
  void AnnotateAtTime(const Annotation&, double, double, double, double, int) override {}
  void DeleteAnnotsInRange(double, double, int) override {}
  int MarkerTimeIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  int MarkerMassIntensity(const Marker&, double, double, double, double, int) override { return 0; }
  void ClearAmplifiers() override {}
  void ClearAnnotations() override {}
  void AmplifyMassRange(double, double, double) override {}
  void AmplifyTimeRange(double, double, double) override {}
  void ClearMassAmplifiers(double, double) override {}
  void ClearTimeAmplifiers(double, double) override {}
  // The answer is fixed, so inherited code that asks for the main data type is told mass, whatever
  // was set before.
  CursorInputType DisplayMainDataType() override { return CURSOR_MASS; }
};
