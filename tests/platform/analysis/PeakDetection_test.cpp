#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "platform/analysis/CGenericAnalysis.h"
#include "platform/analysis/Median.h"
#include "platform/analysis/NoiseEstimator.h"
#include "platform/analysis/PeakWidthEstimator.h"
#include "platform/analysis/SignalFilters.h"
#include "support/SyntheticChromatogram.h"

namespace {

using synthetic::ChroSpec;
using synthetic::ThreePeaks;
using synthetic::Gaussian;


std::vector<_peak_info> Detect(const std::vector<_vx_data_peak>& pts, int algorithm,
                               const PeakDetectionInfo& info = PeakDetectionInfo()) {
  CGenericAnalysis analysis;
  analysis.SetPeakDetectionInfo(info, _options(), CCorvidEventList());
  analysis.SetMinimumNoise(0);
  return analysis.FindPeaks(pts.data(), static_cast<int>(pts.size()), algorithm);
}

const char* Name(int algorithm) {
  static const char* names[] = {"Cascade", "ZEPH", "Sorrel", "Autonomic"};
  return names[algorithm];
}

// The intensity of the point at time t (NaN when no point lies there).
double IntensityOnPoint(const std::vector<_vx_data_peak>& pts, double t) {
  for (const auto& p : pts)
    if (p.position == t) return p.intensity;
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

// Apex time within 0.02 min, apex height within 3 %, area within 4 %.
TEST(PeakDetection, EveryAlgorithmFindsGaussiansOnASlopedBaseline) {
  const ChroSpec spec = ThreePeaks();
  const auto pts = synthetic::Make(spec);
  for (int algorithm = eCascade; algorithm <= eAutonomic; ++algorithm) {
    const auto peaks = Detect(pts, algorithm);
    ASSERT_EQ(peaks.size(), spec.peaks.size()) << Name(algorithm);
    for (size_t k = 0; k < peaks.size(); ++k) {
      const Gaussian& g = spec.peaks[k];
      const _peak_info& p = peaks[k];
      EXPECT_NEAR(p.m_dApexTime, g.apex, 0.02) << Name(algorithm) << " peak " << k;
      EXPECT_NEAR(p.m_dApexHeight, g.height, 0.03 * g.height) << Name(algorithm) << " peak " << k;
      EXPECT_NEAR(p.m_dArea, g.Area(), 0.04 * g.Area()) << Name(algorithm) << " peak " << k;
      EXPECT_NEAR(p.m_dApexBase, synthetic::Baseline(spec, p.m_dApexTime), 10.0) << Name(algorithm);
      EXPECT_LT(p.m_dStartTime, p.m_dApexTime);
      EXPECT_GT(p.m_dEndTime, p.m_dApexTime);
      EXPECT_NEAR(p.m_dHalfHeightWidth, 2.3548 * g.sigma, 0.3 * g.sigma) << Name(algorithm);
      EXPECT_GT(p.m_dNoise, 0.0);
      EXPECT_EQ(p.m_nFillDirection, eFillAbove);
      EXPECT_EQ(p.m_dBasePeakMass, 100.0 + (p.m_nApexScan - 1) % 50);
    }
  }
}

TEST(PeakDetection, OverlappingPeaksSplitAtTheValley) {
  ChroSpec spec;
  spec.baseline = {50.0, 5.0};
  spec.peaks = {{5.0, 800.0, 0.05}, {5.2, 600.0, 0.05}};
  spec.noise = 2.0;
  const auto pts = synthetic::Make(spec);
  PeakDetectionInfo info;
  info.m_bValleyDetection = 1;
  for (int algorithm = eCascade; algorithm <= eAutonomic; ++algorithm) {
    const auto peaks = Detect(pts, algorithm, info);
    ASSERT_EQ(peaks.size(), 2u) << Name(algorithm);
    const _peak_info& a = peaks[0];
    const _peak_info& b = peaks[1];
    EXPECT_NEAR(a.m_dApexTime, 5.0, 0.02) << Name(algorithm);
    EXPECT_NEAR(b.m_dApexTime, 5.2, 0.02) << Name(algorithm);
    EXPECT_EQ(a.m_dEndTime, b.m_dStartTime) << Name(algorithm);
    EXPECT_GT(a.m_dEndTime, 5.07) << Name(algorithm);
    EXPECT_LT(a.m_dEndTime, 5.15) << Name(algorithm);
    EXPECT_TRUE(a.m_nFlags & kPeakInfoValleyEnd);
    EXPECT_TRUE(b.m_nFlags & kPeakInfoValleyStart);
    if (algorithm == eZEPH) {
      EXPECT_NEAR(a.m_dEndHeight, 0.0, 1e-9) << "valley to valley";
    } else {
      EXPECT_GT(a.m_dEndHeight, 100.0) << Name(algorithm) << ": the drop line stands on the valley";
    }
    // Every edge of both peaks: the curve passes through base + height; the
    // peaks meet on one base, valley to valley on the curve, with drop lines
    // on the line from the first start base to the last end base.
    for (const _peak_info* p : {&a, &b}) {
      EXPECT_NEAR(p->m_dStartBase + p->m_dStartHeight, IntensityOnPoint(pts, p->m_dStartTime), 1e-9) << Name(algorithm);
      EXPECT_NEAR(p->m_dEndBase + p->m_dEndHeight, IntensityOnPoint(pts, p->m_dEndTime), 1e-9) << Name(algorithm);
    }
    EXPECT_EQ(a.m_dEndBase, b.m_dStartBase) << Name(algorithm);
    EXPECT_EQ(a.m_dEndHeight, b.m_dStartHeight) << Name(algorithm);
    const double f = (a.m_dEndTime - a.m_dStartTime) / (b.m_dEndTime - a.m_dStartTime);
    const double valleyBase =
        algorithm == eZEPH ? IntensityOnPoint(pts, a.m_dEndTime) : a.m_dStartBase + f * (b.m_dEndBase - a.m_dStartBase);
    EXPECT_NEAR(a.m_dEndBase, valleyBase, 1e-9) << Name(algorithm);
    // The outer bases lie on the baseline under the noise.
    EXPECT_NEAR(a.m_dStartBase, synthetic::Baseline(spec, a.m_dStartTime), 5.0) << Name(algorithm);
    EXPECT_NEAR(b.m_dEndBase, synthetic::Baseline(spec, b.m_dEndTime), 5.0) << Name(algorithm);
  }
  info.m_bValleyDetection = 0;
  EXPECT_EQ(Detect(pts, eCascade, info).size(), 1u) << "Cascade without valley detection";
}

TEST(PeakDetection, NoiseRegionSetsTheNoise) {
  ChroSpec spec = ThreePeaks();
  auto pts = synthetic::Make(spec);
  // Louder noise between 8.0 and 9.5 minutes.
  ChroSpec loud;
  loud.noise = 20.0;
  loud.seed = 11;
  const auto extra = synthetic::Make(loud);
  for (size_t i = 800; i <= 950; ++i) pts[i].intensity += extra[i].intensity;

  struct Case {
    int regionOn;
    double start, end;
    double noise;      // expected RMS noise
    bool hiLoFilled;
  };
  const Case cases[] = {
      {0, 0.0, 0.0, 2.0, false},     // whole trace: the loud stretch is rejected
      {1, 8.0, 9.5, 20.0, true},     // the loud stretch alone
      {1, 9.5, 8.0, 20.0, true},     // given backwards
      {1, 20.0, 30.0, 2.0, false},   // outside the data: the whole trace
  };
  for (const Case& c : cases) {
    PeakDetectionInfo info;
    info.m_bNoiseRegion = c.regionOn;
    info.m_dNoiseRegionStart = c.start;
    info.m_dNoiseRegionEnd = c.end;
    CGenericAnalysis analysis;
    analysis.SetPeakDetectionInfo(info, _options(), CCorvidEventList());
    analysis.FindPeaks(pts.data(), static_cast<int>(pts.size()), eCascade);
    EXPECT_NEAR(analysis.GetNoiseValue(), c.noise, 0.15 * c.noise) << c.start;
    double high = 0.0, low = 0.0;
    analysis.HiLoIntensities(high, low);
    EXPECT_EQ(high > low, c.hiLoFilled) << c.start;
    if (c.hiLoFilled) {
      EXPECT_GT(high - low, 80.0);
    }
  }
  // ZEPH honours its own region flag.
  PeakDetectionInfo zeph;
  zeph.m_bNoiseRegion = 1;
  zeph.m_dNoiseRegionStart = 8.0;
  zeph.m_dNoiseRegionEnd = 9.5;
  zeph.m_bZephNoiseIsRMS = 1;
  CGenericAnalysis analysis;
  analysis.SetPeakDetectionInfo(zeph, _options(), CCorvidEventList());
  analysis.FindPeaks(pts.data(), static_cast<int>(pts.size()), eZEPH);
  EXPECT_NEAR(analysis.GetNoiseValue(), 2.0, 0.3);
  zeph.m_bZephNoiseRegion = 1;
  analysis.SetPeakDetectionInfo(zeph, _options(), CCorvidEventList());
  analysis.FindPeaks(pts.data(), static_cast<int>(pts.size()), eZEPH);
  EXPECT_NEAR(analysis.GetNoiseValue(), 20.0, 3.0);
}

TEST(NoiseEstimate, KnownNoiseOnASlope) {
  ChroSpec spec;
  spec.points = 3000;
  spec.baseline = {1000.0, -40.0};
  spec.noise = 5.0;
  const auto pts = synthetic::Make(spec);
  std::vector<double> y;
  for (const auto& p : pts) y.push_back(p.intensity);
  const int last = static_cast<int>(y.size()) - 1;
  EXPECT_NEAR(EstimateNoise(y, 0, last, {15, true, 5.0}), 5.0, 0.4);
  const double peakToPeak = EstimateNoise(y, 0, last, {15, false, 5.0});
  EXPECT_GT(peakToPeak, 2.8 * 5.0);
  EXPECT_LT(peakToPeak, 4.2 * 5.0);
  EXPECT_EQ(EstimateNoise(y, 5, 6, {}), -1.0);
}

TEST(PeakDetection, BadInputGivesNoPeaks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto flat = [](int n, double v) {
    ChroSpec s;
    s.points = n;
    s.baseline = {v};
    return synthetic::Make(s);
  };
  // One bad time at point `at` of n: the times are checked two at a time
  // within blocks of 2048 points, so the cases sit on either lane, at a
  // block's first point and at the last point.
  auto badTime = [&](int n, int at, double t) {
    auto pts = flat(n, 1.0);
    pts[static_cast<size_t>(at)].position = t;
    return pts;
  };
  struct Case {
    const char* what;
    std::vector<_vx_data_peak> points;
  };
  const Case cases[] = {{"empty", {}},
                        {"one point", flat(1, 5.0)},
                        {"two points", flat(2, 5.0)},
                        {"all zero", flat(500, 0.0)},
                        {"constant", flat(500, 123.0)},
                        {"descending times", badTime(50, 20, 0.0)},
                        {"descending at an odd point", badTime(50, 21, 0.0)},
                        {"descending at a block's start", badTime(5000, 2048, 0.0)},
                        {"descending after a block's start", badTime(5000, 2049, 0.0)},
                        {"descending at the last point", badTime(5001, 5000, 0.0)},
                        {"NaN time", badTime(50, 10, nan)},
                        {"NaN time at an odd point", badTime(51, 11, nan)},
                        {"infinite time at the last point", badTime(4097, 4096, inf)},
                        {"NaN first time", badTime(50, 0, nan)}};
  for (const Case& c : cases) {
    for (int algorithm = -1; algorithm <= eAutonomic; ++algorithm) {
      EXPECT_TRUE(Detect(c.points, algorithm).empty()) << c.what << " " << algorithm;
    }
  }
  // Non-finite intensities are bridged: the peak is still found.
  auto pts = synthetic::Make(ThreePeaks());
  pts[100].intensity = nan;
  pts[450].intensity = inf;
  pts[451].intensity = -inf;
  pts.back().intensity = nan;
  for (int algorithm = eCascade; algorithm <= eAutonomic; ++algorithm) {
    const auto peaks = Detect(pts, algorithm);
    ASSERT_EQ(peaks.size(), 3u) << Name(algorithm);
    for (const auto& p : peaks) EXPECT_TRUE(std::isfinite(p.m_dArea));
  }
}

namespace {

// The width estimate as a partial sort of every local maximum gives it.
int WidthFromEveryMaximum(const std::vector<double>& y) {
  const int n = static_cast<int>(y.size());
  std::vector<double> r;
  AboveCoarseBaseline(y, std::clamp(n / 20, 15, 4001), r);
  std::vector<int> maxima;
  for (int i = 0; i < n; ++i) {
    bool top = r[static_cast<size_t>(i)] > 0.0;
    for (int k = std::max(0, i - 2); k <= std::min(n - 1, i + 2); ++k) top &= !(r[static_cast<size_t>(k)] > r[static_cast<size_t>(i)]);
    if (top) maxima.push_back(i);
  }
  const size_t keep = std::min<size_t>(20, maxima.size());
  std::partial_sort(maxima.begin(), maxima.begin() + static_cast<std::ptrdiff_t>(keep), maxima.end(),
                    [&](int a, int b) { return r[static_cast<size_t>(a)] > r[static_cast<size_t>(b)]; });
  std::vector<double> widths;
  for (size_t k = 0; k < keep; ++k) {
    const int apex = maxima[k];
    const double height = r[static_cast<size_t>(apex)];
    if (height < 0.1 * r[static_cast<size_t>(maxima.front())]) break;
    int lo = apex, hi = apex;
    while (lo > 0 && r[static_cast<size_t>(lo)] > height / 2.0) --lo;
    while (hi < n - 1 && r[static_cast<size_t>(hi)] > height / 2.0) ++hi;
    widths.push_back(hi - lo);
  }
  const int width = widths.empty() ? 10 : static_cast<int>(MedianInPlace(widths) + 0.5);
  return std::max(width, 2);
}

}  // namespace

// The width estimate keeps only its candidate maxima as it scans; it picks
// them as the partial sort of all of them does, equal heights included: many
// peaks of one height and three widths, and whole-number noise.
TEST(PeakDetection, WidthEstimatePicksItsMaximaAsASortOfAllOfThem) {
  std::vector<double> equalPeaks(30000, 100.0);
  for (int k = 0; k < 40; ++k) {
    const int apex = 400 + 700 * k, halfWidth = 3 + 4 * (k % 3);
    for (int d = -halfWidth; d <= halfWidth; ++d) equalPeaks[static_cast<size_t>(apex + d)] += 500.0 - 500.0 * std::abs(d) / (halfWidth + 1);
  }
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> level(0, 6);
  std::vector<double> wholeNoise(20000);
  for (double& v : wholeNoise) v = level(rng);
  std::vector<double> noisy;
  for (const auto& p : synthetic::Make(ThreePeaks())) noisy.push_back(p.intensity);
  for (const auto* y : {&equalPeaks, &wholeNoise, &noisy}) {
    EXPECT_EQ(EstimatePeakWidth(*y, 0), WidthFromEveryMaximum(*y));
  }
}

// Detection keeps its arrays on the thread from one trace to the next: on
// traces longer, shorter, refused and with gaps, one after the other, it
// gives what a detection on a new thread gives.
TEST(PeakDetection, DetectionAfterOthersGivesWhatAFreshOneGives) {
  ChroSpec longSpec = ThreePeaks();
  longSpec.points = 20001;
  longSpec.step = 0.0005;
  auto withGaps = synthetic::Make(ThreePeaks());
  withGaps[300].intensity = std::numeric_limits<double>::quiet_NaN();
  auto refused = synthetic::Make(ThreePeaks());
  refused[40].position = -1.0;
  auto dips = synthetic::Make(ThreePeaks());
  for (auto& p : dips) p.intensity = 2000.0 - p.intensity;
  const std::vector<std::vector<_vx_data_peak>> traces = {synthetic::Make(longSpec), synthetic::Make(ThreePeaks()),
                                                          refused, synthetic::Make(longSpec), withGaps, dips};
  PeakDetectionInfo info;
  info.m_bSorrelNegativePeaks = 1;
  for (int algorithm = eCascade; algorithm <= eAutonomic; ++algorithm) {
    CGenericAnalysis reused;
    reused.SetPeakDetectionInfo(info, _options(), CCorvidEventList());
    for (size_t k = 0; k < traces.size(); ++k) {
      const auto& pts = traces[k];
      const auto again = reused.FindPeaks(pts.data(), static_cast<int>(pts.size()), algorithm);
      std::vector<_peak_info> fresh;
      std::thread([&] { fresh = Detect(pts, algorithm, info); }).join();
      ASSERT_EQ(again.size(), fresh.size()) << Name(algorithm) << " trace " << k;
      // The records have no padding: equal bytes are equal fields.
      for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(std::memcmp(&again[i], &fresh[i], sizeof(_peak_info)), 0) << Name(algorithm) << " trace " << k;
      }
    }
  }
}

TEST(PeakDetection, ExtremeSettingsStayInsideTheData) {
  const auto pts = synthetic::Make(ThreePeaks());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  PeakDetectionInfo info;
  info.m_nSmoothingPoints = std::numeric_limits<int>::max();
  info.m_nZephBaselineWindow = std::numeric_limits<int>::max();
  info.m_nZephAreaTailExtension = std::numeric_limits<int>::max();
  info.m_nZephSmoothingPoints = std::numeric_limits<int>::max();
  info.m_nNoiseWindow = std::numeric_limits<int>::max();
  info.m_dExpectedWidth = 1e300;
  info.m_dSorrelPeakWidth = nan;
  info.m_bConstrainPeakWidth = 1;
  info.m_dTailingFactor = 1e300;
  CCorvidEventList events;
  events.Add({eCorvidBunching, 1, 0.0, 1e300, 0.0});
  events.Add({eCorvidPeakWidth, 1, 5.0, -3.0, 0.0});
  events.Add({eCorvidThreshold, 1, nan, 1.0, 0.0});
  for (int algorithm = eCascade; algorithm <= eAutonomic; ++algorithm) {
    CGenericAnalysis analysis;
    analysis.SetPeakDetectionInfo(info, _options(), events);
    for (const auto& p : analysis.FindPeaks(pts.data(), static_cast<int>(pts.size()), algorithm)) {
      EXPECT_GE(p.m_dStartTime, 0.0) << Name(algorithm);
      EXPECT_LE(p.m_dEndTime, 10.0) << Name(algorithm);
    }
  }
}

namespace {

// Trapezoids of the data above the line from (t0, b0) to (t1, b1), for
// bounds that lie on points.
double AreaAbove(const std::vector<_vx_data_peak>& pts, double t0, double b0, double t1, double b1) {
  double area = 0.0;
  auto above = [&](size_t i) { return pts[i].intensity - (b0 + (b1 - b0) * (pts[i].position - t0) / (t1 - t0)); };
  for (size_t i = 1; i < pts.size(); ++i)
    if (pts[i - 1].position >= t0 - 1e-9 && pts[i].position <= t1 + 1e-9)
      area += 0.5 * (above(i - 1) + above(i)) * (pts[i].position - pts[i - 1].position);
  return area;
}

}  // namespace

// A noise-free triangle 100 high from 4.9 to 5.1 minutes, sampled every
// 0.01 minutes from 0 to 10, while the baseline climbs from a flat 10
// before it to a flat 30 after it. Wherever a detector sets the bounds on
// the flat parts, its bases are exactly 10 and 30, its heights there zero,
// and its area exactly that between the data and the straight line joining
// the bases.
TEST(PeakDetection, EveryAlgorithmGivesExactBasesAndAreaOfANoiseFreePeak) {
  std::vector<_vx_data_peak> pts(1001);
  for (int i = 0; i <= 1000; ++i) {
    const double t = i * 0.01;
    _vx_data_peak& p = pts[static_cast<size_t>(i)];
    p = _vx_data_peak{};
    p.position = t;
    const double base = i <= 490 ? 10.0 : i >= 510 ? 30.0 : 10.0 + (i - 490);
    p.intensity = base + std::max(0.0, 100.0 - 10.0 * std::abs(i - 500));
    p.scanNumber = i + 1;
  }
  auto areaAbove = [&](double t0, double b0, double t1, double b1) { return AreaAbove(pts, t0, b0, t1, b1); };
  for (int algorithm = eCascade; algorithm <= eAutonomic; ++algorithm) {
    SCOPED_TRACE(Name(algorithm));
    const auto peaks = Detect(pts, algorithm);
    ASSERT_EQ(peaks.size(), 1u);
    const _peak_info& p = peaks[0];
    EXPECT_EQ(p.m_dApexTime, 5.0);
    ASSERT_LE(p.m_dStartTime, 4.9);
    ASSERT_GT(p.m_dStartTime, 4.5);
    ASSERT_GE(p.m_dEndTime, 5.1);
    ASSERT_LT(p.m_dEndTime, 5.5);
    EXPECT_EQ(p.m_dStartBase, 10.0);
    EXPECT_EQ(p.m_dEndBase, 30.0);
    EXPECT_EQ(p.m_dStartHeight, 0.0);
    EXPECT_EQ(p.m_dEndHeight, 0.0);
    EXPECT_NEAR(p.m_dArea, areaAbove(p.m_dStartTime, 10.0, p.m_dEndTime, 30.0), 1e-9);
    EXPECT_GT(p.m_dArea, 10.0 - 1e-9) << "at least the triangle's own area";
  }
}

namespace {

// A noise-free cluster sampled every 0.01 minutes from 0 to 10: straight
// lines between vertices (point, height above the baseline), nothing outside
// them, on a baseline flat at 10 up to the first vertex, climbing straight to
// 30 at the last and flat at 30 after it.
struct Vertex {
  int point;
  double height;
};

double ClusterBase(const std::vector<Vertex>& v, int i) {
  const int first = v.front().point, last = v.back().point;
  return i <= first ? 10.0 : i >= last ? 30.0 : 10.0 + 20.0 * (i - first) / (last - first);
}

std::vector<_vx_data_peak> Cluster(const std::vector<Vertex>& v) {
  std::vector<_vx_data_peak> pts(1001);
  for (int i = 0; i <= 1000; ++i) {
    _vx_data_peak& p = pts[static_cast<size_t>(i)];
    p = _vx_data_peak{};
    p.position = i * 0.01;
    p.scanNumber = i + 1;
    p.intensity = ClusterBase(v, i);
    for (size_t k = 1; k < v.size(); ++k) {
      if (i > v[k - 1].point && i <= v[k].point) {
        const double f = static_cast<double>(i - v[k - 1].point) / (v[k].point - v[k - 1].point);
        p.intensity += v[k - 1].height + f * (v[k].height - v[k - 1].height);
      }
    }
  }
  return pts;
}

}  // namespace

// Three peaks meeting at two valleys of different depths, on a baseline that
// climbs under them.  By construction every edge of every peak is known: the
// cluster's outer edges lie on the flat parts (bases 10 and 30, heights 0),
// its inner edges on the valley points.  With drop lines every peak stands
// on the line joining the cluster's outer bases and a valley's height is the
// curve above that line there; valley to valley, each peak's line ends on
// the curve at its valleys (height 0 there).  The area of each peak is the
// data above its own line.
TEST(PeakDetection, EveryPeakOfAClusterHasTheEdgesItsValleysGive) {
  // Slopes of 10 per point on both sides of every apex and valley, so that
  // smoothing leaves each where it is.
  const std::vector<Vertex> v = {{480, 0}, {490, 100}, {496, 40}, {504, 120}, {513, 30}, {519, 90}, {528, 0}};
  const int apexes[] = {490, 504, 519}, valleys[] = {496, 513};
  const auto pts = Cluster(v);
  auto t = [&](int i) { return pts[static_cast<size_t>(i)].position; };
  auto y = [&](int i) { return pts[static_cast<size_t>(i)].intensity; };
  PeakDetectionInfo info;
  info.m_bValleyDetection = 1;
  info.m_nZephBaselineWindow = 101;  // wider than the cluster, which stays one group
  info.m_dSorrelPeakWidth = 0.1;     // the peaks' width
  for (int algorithm = eCascade; algorithm <= eAutonomic; ++algorithm) {
    SCOPED_TRACE(Name(algorithm));
    const bool valleyToValley = algorithm == eZEPH;
    const auto peaks = Detect(pts, algorithm, info);
    ASSERT_EQ(peaks.size(), 3u);
    const double ts = peaks.front().m_dStartTime, te = peaks.back().m_dEndTime;
    ASSERT_LE(ts, t(v.front().point));
    ASSERT_GT(ts, t(v.front().point) - 0.4);
    ASSERT_GE(te, t(v.back().point));
    ASSERT_LT(te, t(v.back().point) + 0.4);
    // The line under the whole cluster, for drop lines.
    auto under = [&](int i) { return 10.0 + 20.0 * (t(i) - ts) / (te - ts); };
    // An edge lies on its valley, or on a flat part, where the curve is the
    // base (10 before the cluster, 30 after it).
    auto curve = [&](const int* valley, double flat) { return valley ? y(*valley) : flat; };
    auto base = [&](const int* valley, double flat) {
      return !valley ? flat : valleyToValley ? y(*valley) : under(*valley);
    };
    for (size_t k = 0; k < peaks.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "peak " << k);
      const _peak_info& p = peaks[k];
      EXPECT_EQ(p.m_dApexTime, t(apexes[k]));
      const int* startValley = k > 0 ? &valleys[k - 1] : nullptr;
      const int* endValley = k + 1 < peaks.size() ? &valleys[k] : nullptr;
      const double startBase = base(startValley, 10.0), endBase = base(endValley, 30.0);
      EXPECT_EQ(p.m_dStartTime, startValley ? t(*startValley) : ts);
      EXPECT_EQ(p.m_dEndTime, endValley ? t(*endValley) : te);
      EXPECT_NEAR(p.m_dStartBase, startBase, 1e-9);
      EXPECT_NEAR(p.m_dStartHeight, curve(startValley, 10.0) - startBase, 1e-9);
      EXPECT_NEAR(p.m_dEndBase, endBase, 1e-9);
      EXPECT_NEAR(p.m_dEndHeight, curve(endValley, 30.0) - endBase, 1e-9);
      const double apexBase = startBase + (endBase - startBase) * (p.m_dApexTime - p.m_dStartTime) /
                                              (p.m_dEndTime - p.m_dStartTime);
      EXPECT_NEAR(p.m_dApexBase, apexBase, 1e-9);
      EXPECT_NEAR(p.m_dApexHeight, y(apexes[k]) - apexBase, 1e-9);
      EXPECT_NEAR(p.m_dArea, AreaAbove(pts, p.m_dStartTime, startBase, p.m_dEndTime, endBase), 1e-9);
    }
  }
}
