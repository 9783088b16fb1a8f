// The detection input check at every position: the signal load reads the
// times and intensities two at a time within blocks of 2048 points and the
// last one of an odd count alone, so a bad value is put at every point of
// short traces of odd and even length and at the block edges of a long one,
// on traces that have peaks.  A non-finite or backward time refuses the
// trace; a non-finite intensity is bridged between its neighbours, and
// detection (and integration by hand) then gives what it gives on the trace
// with the bridged value.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/analysis/CGenericAnalysis.h"
#include "support/SyntheticChromatogram.h"

namespace {

using Points = std::vector<_vx_data_peak>;
using Peaks = std::vector<_peak_info>;

CGenericAnalysis Analysis() {
  CGenericAnalysis analysis;
  analysis.SetPeakDetectionInfo(PeakDetectionInfo(), _options(), CCorvidEventList());
  analysis.SetMinimumNoise(0);
  return analysis;
}

Peaks Detect(const Points& pts, int algorithm) {
  return Analysis().FindPeaks(pts.data(), static_cast<int>(pts.size()), algorithm);
}

// Bounds given by hand around the first peak, bases from the data: the
// record as a list of one peak, none when it is refused.
Peaks IntegrateByHand(const Points& pts) {
  const double mid = 0.5 * (pts.front().position + pts.back().position);
  _peak_info peak;
  peak.m_dStartTime = mid - 0.15;
  peak.m_dEndTime = mid + 0.15;
  if (!Analysis().IntegratePeak(pts.data(), static_cast<int>(pts.size()), peak, 1)) return {};
  return {peak};
}

// What reads the checked signal: the four detectors and integration by hand.
struct Reader {
  const char* name;
  std::function<Peaks(const Points&)> read;
};

const Reader kReaders[] = {
    {"Cascade", [](const Points& p) { return Detect(p, eCascade); }},
    {"ZEPH", [](const Points& p) { return Detect(p, eZEPH); }},
    {"Sorrel", [](const Points& p) { return Detect(p, eSorrel); }},
    {"Autonomic", [](const Points& p) { return Detect(p, eAutonomic); }},
    {"integration by hand", IntegrateByHand},
};

// The records have no padding: equal bytes are equal fields.
bool SameRecords(const Peaks& a, const Peaks& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(_peak_info)) == 0);
}

// The intensity that replaces a bad one at k: the straight line between its
// neighbours at its time, or the one neighbour at an end.
double Bridged(const Points& p, size_t k) {
  if (k == 0) return p[1].intensity;
  if (k + 1 == p.size()) return p[k - 1].intensity;
  const double t0 = p[k - 1].position, t1 = p[k + 1].position;
  const double f = (p[k].position - t0) / (t1 - t0);
  return p[k - 1].intensity + f * (p[k + 1].intensity - p[k - 1].intensity);
}

// Two peaks on a sloped, noisy baseline, at half and at four fifths of the
// trace (the first over the second block's start in a long one).
Points TwoPeaks(int points) {
  synthetic::ChroSpec spec;
  spec.points = points;
  const double end = (points - 1) * spec.step;
  spec.baseline = {100.0, 20.0};
  spec.peaks = {{0.5 * end, 1000.0, 0.03}, {0.8 * end, 500.0, 0.03}};
  spec.noise = 2.0;
  return synthetic::Make(spec);
}

struct Trace {
  const char* what;
  Points points;
  std::vector<size_t> positions;  // where the bad value goes
};

std::vector<size_t> Every(size_t n) {
  std::vector<size_t> all(n);
  for (size_t i = 0; i < n; ++i) all[i] = i;
  return all;
}

}  // namespace

TEST(DetectionInput, ABadValueAtAnyPositionIsRefusedOrBridged) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double badValues[] = {nan, inf, -inf};
  // 4099 points: blocks of 2048, 2048 and 3; the bad value on either side of
  // each block's start and at each point of the last block.
  const Trace traces[] = {
      {"151 points", TwoPeaks(151), Every(151)},
      {"152 points", TwoPeaks(152), Every(152)},
      {"4099 points", TwoPeaks(4099), {0, 1, 2, 2046, 2047, 2048, 2049, 4094, 4095, 4096, 4097, 4098}},
  };
  for (const Trace& trace : traces) {
    for (const Reader& reader : kReaders) {
      ASSERT_FALSE(reader.read(trace.points).empty()) << trace.what << ", " << reader.name;
      std::ostringstream failures;
      int failed = 0;
      auto fail = [&](size_t at, const std::string& what) {
        if (++failed <= 10) failures << "\n  " << what << " at " << at;
      };
      for (size_t at : trace.positions) {
        Points bridged = trace.points;
        bridged[at].intensity = Bridged(trace.points, at);
        const Peaks expected = reader.read(bridged);
        for (double bad : badValues) {
          Points pts = trace.points;
          pts[at].intensity = bad;
          if (!SameRecords(reader.read(pts), expected)) fail(at, "intensity " + std::to_string(bad));
          pts = trace.points;
          pts[at].position = bad;
          if (!reader.read(pts).empty()) fail(at, "time " + std::to_string(bad));
        }
        if (at > 0) {
          Points pts = trace.points;
          pts[at].position = pts[at - 1].position - 0.5 * (pts[at].position - pts[at - 1].position);
          if (!reader.read(pts).empty()) fail(at, "time before the one before it");
        }
      }
      EXPECT_EQ(failed, 0) << trace.what << ", " << reader.name << ":" << failures.str();
    }
  }
}
