// Helpers for tests of chromatogram traces: a trace whose display-only
// operations are open to the test, and the points of a chromatogram as
// (scan, intensity) pairs.
#pragma once

#include <ostream>
#include <vector>

#include "data/CchroData.h"

class TestChroData : public CchroData {
public:
  using CchroData::GetTimeRangeFromScanRange;
  using CchroData::ReleaseTheRawfile;
  using CchroData::SetTheDataObjToPlot;
  using CchroData::SetTimeRange;
  using CchroData::SwitchToANewRawfile;
};

struct ChroPoint {
  int scan;
  double intensity;
  bool operator==(const ChroPoint&) const = default;
};

inline std::vector<ChroPoint> ChroPoints(const CRawChro* chro) {
  std::vector<ChroPoint> points;
  if (!chro) return points;
  for (int i = 0; i < chro->GetNumReadings(); ++i)
    points.push_back({chro->GetReadings()[i].scanNumber, chro->GetReadings()[i].intensity});
  return points;
}

inline std::ostream& operator<<(std::ostream& out, const ChroPoint& p) {
  return out << "{" << p.scan << ", " << p.intensity << "}";
}
