/*
 * Measures peaks against straight baselines, either for detected groups or between two ends given
 * by the caller. IntegrateGroup draws one line under the group, cuts the group at its valleys,
 * picks each apex on the smoothed signal, may narrow the peak, and then fills the record from the
 * unsmoothed intensities. IntegrateBetween takes its line from the record it is given and shares
 * the apex and area steps. Heights and areas are signed, and a factor of -1 turns negative peaks
 * upright wherever heights are compared.
 */
#include "platform/analysis/PeakIntegrator.h"

#include <algorithm>
#include <cmath>

namespace {

// A straight baseline through two points.
struct Line {
  double t0, y0, t1, y1;
  // Times outside t0..t1 extrapolate the line; a line of no length is flat at y0, which avoids
  // dividing by zero.
  double At(double t) const { return t1 > t0 ? y0 + (y1 - y0) * (t - t0) / (t1 - t0) : y0; }
};

double T(const ChroSignal& sig, int i) { return sig.TimeAt(i); }
double Y(const ChroSignal& sig, int i) { return sig.intensity[static_cast<size_t>(i)]; }

// Mean intensity of up to `count` points from `edge` stepping by `step`.
double EdgeBase(const ChroSignal& sig, int edge, int step, int count) {
  double sum = 0.0;
  int used = 0;
  // The edge point itself counts, and the walk stops early at the ends of the data: from edge 2
  // with step -1 and count 5, only points 2, 1 and 0 are averaged. `edge` must be a valid index,
  // so that at least one point is used.
  for (int i = edge; used < std::max(count, 1) && i >= 0 && i < sig.Size(); i += step, ++used) sum += Y(sig, i);
  return sum / used;
}

// Exact area of the piecewise-linear curve minus the line over [t0, t1],
// which lie near the points near0 and near1.
double AreaAbove(const ChroSignal& sig, const Line& line, double t0, double t1, int near0, int near1) {
  double area = 0.0;
  double tPrev = t0, dPrev = sig.IntensityAt(t0, near0) - line.At(t0);
  // Trapezoids over the points strictly inside the interval; the partial ones at t0 and t1 use
  // interpolated intensities. Stretches below the line count as negative area.
  for (int i = sig.UpperIndex(t0, near0) + 1; i < sig.Size() && T(sig, i) < t1; ++i) {
    const double d = Y(sig, i) - line.At(T(sig, i));
    area += 0.5 * (d + dPrev) * (T(sig, i) - tPrev);
    tPrev = T(sig, i);
    dPrev = d;
  }
  const double dEnd = sig.IntensityAt(t1, near1) - line.At(t1);
  return area + 0.5 * (dEnd + dPrev) * (t1 - tPrev);
}

// Time where the height above the line falls to `level` walking from the
// apex by `step`, interpolated between points, and no further than `stop`.
double Crossing(const ChroSignal& sig, const Line& line, double sign, int apex, int step, int stop, double level) {
  int i = apex;
  double prev = sign * (Y(sig, i) - line.At(T(sig, i)));
  while (i != stop) {
    const int j = i + step;
    const double h = sign * (Y(sig, j) - line.At(T(sig, j)));
    if (h <= level) {
      // Linear interpolation: falling from 8 to 4 with a level of 5 gives f = 0.75. When the
      // height did not fall in this step, f = 0 returns the nearer point's time.
      const double f = prev > h ? (prev - level) / (prev - h) : 0.0;
      return T(sig, i) + f * (T(sig, j) - T(sig, i));
    }
    i = j;
    prev = h;
  }
  // The level was not reached before the edge, so the edge itself limits the width.
  return T(sig, stop);
}

int IndexAtOrBefore(const ChroSignal& sig, double t, int lo, int hi) {
  return std::clamp(sig.UpperIndex(t, lo), lo, hi);
}

// Fills the apex, the base-peak mass, the scans, the widths and the noise.
void FillApex(const ChroSignal& sig, const Line& line, int s, int apex, int e, const IntegrationSettings& set,
              _peak_info& p) {
  const double sign = set.negative ? -1.0 : 1.0;
  p.m_dApexTime = T(sig, apex);
  p.m_dApexBase = line.At(p.m_dApexTime);
  p.m_dApexHeight = Y(sig, apex) - p.m_dApexBase;
  p.m_dBasePeakMass = sig.BasePeakAt(apex);
  p.m_nStartScan = sig.ScanAt(s);
  p.m_nApexScan = sig.ScanAt(apex);
  p.m_nEndScan = sig.ScanAt(e);
  // The stored height is negative for a negative peak; the sign makes the level positive, as
  // Crossing expects.
  const double half = 0.5 * sign * p.m_dApexHeight;
  p.m_dLeftWidth = p.m_dApexTime - Crossing(sig, line, sign, apex, -1, s, half);
  p.m_dRightWidth = Crossing(sig, line, sign, apex, 1, e, half) - p.m_dApexTime;
  p.m_dHalfHeightWidth = p.m_dLeftWidth + p.m_dRightWidth;
  p.m_dNoise = set.noise;
  p.m_bNoiseIsRMS = set.noiseIsRMS ? 1 : 0;
  p.m_nFillDirection = set.negative ? eFillBelow : eFillAbove;
}

// Fills the record of one peak from start point s to end point e.
void FillRecord(const ChroSignal& sig, const Line& line, int s, int apex, int e, const IntegrationSettings& set,
                _peak_info& p) {
  p.m_dStartTime = T(sig, s);
  p.m_dStartBase = line.At(p.m_dStartTime);
  p.m_dStartHeight = Y(sig, s) - p.m_dStartBase;
  p.m_dEndTime = T(sig, e);
  p.m_dEndBase = line.At(p.m_dEndTime);
  p.m_dEndHeight = Y(sig, e) - p.m_dEndBase;
  p.m_dArea = AreaAbove(sig, line, p.m_dStartTime, p.m_dEndTime, s, e);
  FillApex(sig, line, s, apex, e, set, p);
}

int ApexBetween(const ChroSignal& sig, const std::vector<double>& smoothed, const Line& line, double sign, int s,
                int e) {
  int best = s;
  // Heights are compared above the line, not as raw intensities, so a sloping baseline does not
  // pull the apex toward its high end. On equal heights the earliest point wins.
  double bestH = sign * (smoothed[static_cast<size_t>(s)] - line.At(T(sig, s)));
  for (int i = s + 1; i <= e; ++i) {
    const double h = sign * (smoothed[static_cast<size_t>(i)] - line.At(T(sig, i)));
    if (h > bestH) {
      best = i;
      bestH = h;
    }
  }
  return best;
}

// Moves s and e inward as the width constraint asks; true when either moved.
bool Constrain(const ChroSignal& sig, const Line& line, double sign, int apex, int& s, int& e,
               const IntegrationSettings& set) {
  const double height = sign * (Y(sig, apex) - line.At(T(sig, apex)));
  const double front = Crossing(sig, line, sign, apex, -1, s, height * set.constrainPercent / 100.0);
  // The tail may last tailingFactor times the front: an apex at 5.0 with its front at 4.8 and a
  // factor of 1.5 puts the limit at 5.3.
  const double tailLimit = T(sig, apex) + set.tailingFactor * (T(sig, apex) - front);
  // Both edges land on data points inside the limits, and the clamps keep s <= apex <= e without
  // ever widening the peak.
  const int newS = std::clamp(sig.LowerIndex(front, s), s, apex);
  const int newE = std::max(IndexAtOrBefore(sig, tailLimit, apex, e), apex);
  const bool moved = newS != s || newE != e;
  s = newS;
  e = newE;
  return moved;
}

}  // namespace

void IntegrateGroup(const ChroSignal& sig, const std::vector<double>& smoothed, const PeakGroup& g,
                    const IntegrationSettings& set, std::vector<_peak_info>& out) {
  const double sign = set.negative ? -1.0 : 1.0;
  // Each base is averaged outward from the group's edge, away from the peaks, but anchored at the
  // edge's time.
  const Line group{T(sig, g.start), EdgeBase(sig, g.start, -1, set.basePoints), T(sig, g.end),
                   EdgeBase(sig, g.end, 1, set.basePoints)};
  const size_t count = g.apexes.size();
  for (size_t k = 0; k < count; ++k) {
    // A group of n apexes needs n - 1 valleys in time order; neighbours share the valley point, so
    // three apexes give start..v0, v0..v1 and v1..end.
    int s = k == 0 ? g.start : g.valleys[k - 1];
    int e = k + 1 == count ? g.end : g.valleys[k];
    Line line = group;
    if (!set.dropLine) {
      // Without drop lines, each inner end of the baseline rests on the curve at the valley, while
      // the outer ends stay on the group's line.
      line = Line{T(sig, s), k == 0 ? group.At(T(sig, s)) : Y(sig, s), T(sig, e),
                  k + 1 == count ? group.At(T(sig, e)) : Y(sig, e)};
    }
    int apex = ApexBetween(sig, smoothed, line, sign, s, e);
    _peak_info p;
    // This moves s and e but not the line, so a narrowed peak keeps the baseline of its full
    // extent.
    if (set.constrain && Constrain(sig, line, sign, apex, s, e, set)) p.m_nFlags |= kPeakInfoConstrained;
    if (k > 0) p.m_nFlags |= kPeakInfoValleyStart;
    if (k + 1 < count) p.m_nFlags |= kPeakInfoValleyEnd;
    FillRecord(sig, line, s, apex, e, set, p);
    out.push_back(p);
  }
}

bool IntegrateBetween(const ChroSignal& sig, const IntegrationSettings& set, _peak_info& peak) {
  // Work happens on a copy, so `peak` is unchanged whenever false is returned.
  _peak_info p = peak;
  // Ends given in reverse order are swapped together with their bases and heights.
  if (p.m_dEndTime < p.m_dStartTime) {
    std::swap(p.m_dStartTime, p.m_dEndTime);
    std::swap(p.m_dStartBase, p.m_dEndBase);
    std::swap(p.m_dStartHeight, p.m_dEndHeight);
  }
  const double t0 = p.m_dStartTime, t1 = p.m_dEndTime;
  if (!std::isfinite(t0) || !std::isfinite(t1) || !std::isfinite(p.m_dStartBase) || !std::isfinite(p.m_dEndBase) ||
      t0 == t1 || sig.Size() == 0) {
    return false;
  }
  const int s = sig.LowerIndex(t0), e = sig.UpperIndex(t1);
  // No data point lies between the two times, so there is no apex to find.
  if (s > e) return false;
  const Line line{t0, p.m_dStartBase, t1, p.m_dEndBase};
  const int apex = ApexBetween(sig, sig.intensity, line, 1.0, s, e);
  // The area stops at the first and last data points even if the given ends lie beyond them; the
  // line still runs between the given ends.
  p.m_dArea = AreaAbove(sig, line, std::max(t0, T(sig, 0)), std::min(t1, T(sig, sig.Size() - 1)), s, e);
  // The apex was searched above the line, so the widths and fill direction must use the same sign
  // whatever `set` says.
  IntegrationSettings positive = set;
  positive.negative = false;
  FillApex(sig, line, s, apex, e, positive, p);
  p.m_nFlags |= kPeakInfoManual;
  peak = p;
  return true;
}
