// Helpers for the tests of the chromatogram report and display: a report
// and a display whose protected parts are open, chromatograms built in
// memory, and peaks.
#pragma once

#include <cmath>
#include <memory>

#include "charts/CchroDisplay.h"
#include "charts/CchroReport.h"
#include "platform/analysis/CGenericPeakData.h"
#include "platform/rawfile/CRawChro.h"

class TestReport : public CchroReport {
public:
  using CchroReport::GenerateTitleString;
  using CchroReport::m_ChroSettings;
  using CchroReport::m_DetectedMarkers;
  using CchroReport::m_Graph;
  using CchroReport::m_Heading;
  using CchroReport::m_PeakLabels;
  using CchroReport::m_PurityMarkers;
  using CchroReport::m_Settings;
  using CchroReport::m_Split;
};

// A chromatogram of `points` points 0.01 min apart from time 0, one peak of
// height `height` at 5 min on a flat base of 10, scans numbered from 1.
inline std::unique_ptr<CRawChro> MakeChro(ChroTraceTypes type = TRACE_TIC, int points = 1001,
                                          double height = 1000.0) {
  auto chro = std::make_unique<CRawChro>(type);
  for (int i = 0; i < points; ++i) {
    const double t = i * 0.01;
    const double y = 10.0 + height * std::exp(-0.5 * (t - 5.0) * (t - 5.0) / 0.01);
    chro->AppendReading(_vx_data_peak{y, t, 150.25f, i + 1, 0, {}});
  }
  return chro;
}

// A peak record from start to end around the apex.
inline _peak_info PeakRecord(double start, double apex, double end, double height) {
  _peak_info r;
  r.m_dStartTime = start;
  r.m_dApexTime = apex;
  r.m_dEndTime = end;
  r.m_dStartBase = 10.0;
  r.m_dEndBase = 12.0;
  r.m_dApexBase = 11.0;
  r.m_dStartHeight = 1.0;
  r.m_dEndHeight = 2.0;
  r.m_dApexHeight = height;
  r.m_dArea = 250.0;
  r.m_dNoise = -1.0;
  r.m_dBasePeakMass = 150.25;
  return r;
}

// A display whose protected parts are open to the tests.

class TestDisplay : public CchroDisplay {
public:
  using CchroDisplay::GenerateTitleString;
  using CchroReport::m_Annotations;
  using CchroReport::m_DetectedMarkers;
  using CchroReport::m_Markers;
  using CchroReport::m_PeakLabels;
  using CchroReport::m_Settings;
  using CchroReport::m_Amplifiers;

  // Slot i enabled as a TIC trace.
  void Show(int i) {
    (*this)[i]->EnableTrace(1);
    (*this)[i]->SetTraceType(TRACE_TIC);
  }
};
