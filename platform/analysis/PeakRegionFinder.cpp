#include "platform/analysis/PeakRegionFinder.h"

#include <algorithm>

#include "platform/analysis/SignalFilters.h"

namespace {

using Signal = std::vector<double>;

double At(const Signal& r, int i) { return r[static_cast<size_t>(i)]; }

// Apexes and valleys of r[a..e] by a hysteresis walk of the given depth.
void WalkApexes(const Signal& r, int a, int e, double depth, PeakGroup& g) {
  bool seekingMax = true;
  int best = a;
  for (int i = a; i <= e; ++i) {
    if (seekingMax) {
      if (At(r, i) > At(r, best)) {
        best = i;
      } else if (At(r, i) < At(r, best) - depth) {
        g.apexes.push_back(best);
        seekingMax = false;
        best = i;
      }
    } else if (At(r, i) < At(r, best)) {
      best = i;
    } else if (At(r, i) > At(r, best) + depth) {
      g.valleys.push_back(best);
      seekingMax = true;
      best = i;
    }
  }
  if (seekingMax) g.apexes.push_back(best);
}

int HighestIn(const Signal& r, int a, int e) {
  int best = a;
  for (int i = a + 1; i <= e; ++i) {
    if (At(r, i) > At(r, best)) best = i;
  }
  return best;
}

// Removes apex k and the valley towards its neighbour with the higher valley.
void MergeApex(PeakGroup& g, const Signal& r, size_t k) {
  g.apexes.erase(g.apexes.begin() + static_cast<std::ptrdiff_t>(k));
  if (g.valleys.empty()) return;
  size_t v = k;  // the valley after the apex
  if (k == g.valleys.size() || (k > 0 && At(r, g.valleys[k - 1]) > At(r, g.valleys[k]))) v = k - 1;
  g.valleys.erase(g.valleys.begin() + static_cast<std::ptrdiff_t>(v));
}

// Drops apexes below the threshold and apexes too close to a higher one.
void PruneApexes(PeakGroup& g, const Signal& r, double apexThreshold, int separation) {
  for (size_t k = 0; k < g.apexes.size();) {
    if (At(r, g.apexes[k]) < apexThreshold) {
      MergeApex(g, r, k);
    } else {
      ++k;
    }
  }
  for (size_t k = 1; k < g.apexes.size();) {
    if (g.apexes[k] - g.apexes[k - 1] >= separation) {
      ++k;
      continue;
    }
    const size_t lower = At(r, g.apexes[k]) < At(r, g.apexes[k - 1]) ? k : k - 1;
    g.apexes.erase(g.apexes.begin() + static_cast<std::ptrdiff_t>(lower));
    g.valleys.erase(g.valleys.begin() + static_cast<std::ptrdiff_t>(k - 1));
    k = std::max<size_t>(k - 1, 1);
  }
}

// Moves the group's edges outward within [lo, hi].
void WidenEdges(PeakGroup& g, const Signal& r, int lo, int hi, const RegionSettings& s) {
  double top = 0.0;
  for (int apex : g.apexes) top = std::max(top, At(r, apex));
  const double step = s.edgeFlatness * top;
  if (g.start > lo) --g.start;
  if (g.end < hi) ++g.end;
  if (step > 0.0) {
    while (g.start > lo && At(r, g.start - 1) < At(r, g.start) - step) --g.start;
    while (g.end < hi && At(r, g.end + 1) < At(r, g.end) - step) ++g.end;
  }
  const int extension = std::clamp(s.tailExtension, 0, hi - lo);
  g.start = std::max(lo, g.start - extension);
  g.end = std::min(hi, g.end + extension);
}

}  // namespace

void MakeDetectionSignal(const std::vector<double>& y, int smoothPoints, int baselineWindow, DetectionSignal& out) {
  // No window needs to be wider than twice the signal.
  const int widest = static_cast<int>(std::min<size_t>(2 * y.size() + 1, 1 << 30));
  // The residual's array holds the smoothing's running sums first.
  BoxcarSmooth(y, std::min(smoothPoints, widest), out.residual, out.smoothed);
  AboveLowerEnvelope(out.smoothed, std::clamp(baselineWindow, 3, std::max(widest, 3)), out.residual);
}

DetectionSignal MakeDetectionSignal(const std::vector<double>& y, int smoothPoints, int baselineWindow) {
  DetectionSignal d;
  MakeDetectionSignal(y, smoothPoints, baselineWindow, d);
  return d;
}

std::vector<PeakGroup> FindPeakGroups(const DetectionSignal& signal, const RegionSettings& s) {
  const Signal& r = signal.residual;
  std::vector<PeakGroup> groups;
  const int n = static_cast<int>(r.size());
  if (n < 3) return groups;
  const double edge = s.edgeThreshold * s.noise;
  const double apexThreshold = s.apexThreshold * s.noise;
  const double* v = r.data();
  for (int i = 0; i < n; ++i) {
    while (i < n && v[i] <= edge) ++i;
    if (i == n) break;
    const int start = i;
    while (i + 1 < n && v[i + 1] > edge) ++i;
    // A run whose highest point lies below the apex threshold keeps no apex
    // (within a run every value but the first is above the edge, so only the
    // first can be unordered, and then it is the one taken as highest).
    const int top = HighestIn(r, start, i);
    if (At(r, top) < apexThreshold) continue;
    PeakGroup g;
    g.start = start;
    g.end = i;
    if (s.valleys) {
      WalkApexes(r, g.start, g.end, s.valleyDepth * s.noise, g);
    } else {
      g.apexes.push_back(top);
    }
    PruneApexes(g, r, apexThreshold, s.minApexSeparation);
    if (!g.apexes.empty()) groups.push_back(std::move(g));
  }
  for (size_t k = 0; k < groups.size(); ++k) {
    const int lo = k == 0 ? 0 : groups[k - 1].end;
    const int hi = k + 1 == groups.size() ? n - 1 : groups[k + 1].start - 1;
    WidenEdges(groups[k], r, lo, hi, s);
  }
  return groups;
}
