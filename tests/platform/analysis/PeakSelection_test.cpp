// Timed events, the `_options` selection and the width constraint.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/analysis/CGenericAnalysis.h"
#include "support/SyntheticChromatogram.h"

namespace {

using synthetic::ChroSpec;
using synthetic::ThreePeaks;


// Rounding to one decimal lets the sampled apexes be compared exactly with literals such as 4.5;
// an apex found at 4.49 or 4.51 counts as 4.5.
std::vector<double> ApexTimes(const std::vector<_peak_info>& peaks) {
  std::vector<double> t;
  for (const auto& p : peaks) t.push_back(std::round(p.m_dApexTime * 10.0) / 10.0);
  return t;
}

// Each call builds a new analysis, so no setting or event carries over from one case to the next.
// The settings have to be in place before FindPeaks runs.
std::vector<_peak_info> Detect(const std::vector<_vx_data_peak>& pts, int algorithm, const PeakDetectionInfo& info,
                            const _options& options, const CCorvidEventList& events) {
  CGenericAnalysis analysis;
  analysis.SetPeakDetectionInfo(info, options, events);
  return analysis.FindPeaks(pts.data(), static_cast<int>(pts.size()), algorithm);
}

}  // namespace

// The negative peak at 8.5 min is in the data of every case, so the first four also show that it
// is not reported unless an event asks for it. An event's last three numbers are its start time,
// its value and its end time: the inhibit event runs from 4.0 to 5.0 and hides the apex at 4.5.
TEST(SorrelEvents, EventsDecideWhichPeaksAreKept) {
  ChroSpec spec = ThreePeaks();
  spec.peaks.push_back({8.5, -400.0, 0.05});
  const auto pts = synthetic::Make(spec);
  struct Case {
    const char* what;
    std::vector<CCorvidEvent> events;
    std::vector<double> apexes;
  };
  const Case cases[] = {
      {"no events", {}, {2.0, 4.5, 7.0}},
      {"threshold raised from 6 min", {{eCorvidThreshold, 1, 6.0, 200.0, 0.0}}, {2.0, 4.5}},
      {"inhibited 4 to 5 min", {{eCorvidInhibit, 1, 4.0, 0.0, 5.0}}, {2.0, 7.0}},
      {"area reject", {{eCorvidAreaReject, 1, 0.0, 50.0, 0.0}}, {2.0, 4.5}},
      {"negative peaks from 8 min", {{eCorvidNegativePeaks, 1, 8.0, 0.0, 0.0}}, {2.0, 4.5, 7.0, 8.5}},
  };
  for (const Case& c : cases) {
    CCorvidEventList events;
    for (const auto& e : c.events) events.Add(e);
    const auto peaks = Detect(pts, eSorrel, PeakDetectionInfo(), _options(), events);
    EXPECT_EQ(ApexTimes(peaks), c.apexes) << c.what;
    // Among the expected apexes just the one at 8.5 lies beyond 8 min. Its height and area are
    // negative, and the area tolerance is taken from the absolute value because a negative
    // tolerance could never be met.
    for (const auto& p : peaks) {
      if (p.m_dApexTime > 8.0) {
        EXPECT_EQ(p.m_nFillDirection, eFillBelow);
        EXPECT_NEAR(p.m_dApexHeight, -400.0, 12.0);
        EXPECT_NEAR(p.m_dArea, spec.peaks[3].Area(), 0.04 * std::fabs(spec.peaks[3].Area()));
      }
    }
  }
}

// Follows the chain from data to events to peaks: the detected initial values are read back from
// the event list, and the same list then drives a detection that must find all three peaks. Empty
// input returns 0.
TEST(SorrelEvents, InitialValuesComeFromTheData) {
  const auto pts = synthetic::Make(ThreePeaks());
  CGenericAnalysis analysis;
  EXPECT_EQ(analysis.AutoDetectCorvidInitialValues(nullptr, 0), 0);
  ASSERT_EQ(analysis.AutoDetectCorvidInitialValues(pts.data(), static_cast<int>(pts.size())), 1);
  const CCorvidEventList& events = analysis.GetEventList();
  ASSERT_EQ(events.GetSize(), 4);
  // 2.3548 sigma is the full width of a Gaussian at half height, here about 0.094 for a sigma of
  // 0.04. The fallback of 0.0 lies outside the tolerance, so a missing width event fails here.
  EXPECT_NEAR(events.ValueAt(eCorvidPeakWidth, 0.0, 0.0), 2.3548 * 0.04, 0.03);
  EXPECT_EQ(events.ValueAt(eCorvidThreshold, 0.0, 0.0), 3.0);
  const auto peaks = Detect(pts, eSorrel, PeakDetectionInfo(), _options(), events);
  EXPECT_EQ(ApexTimes(peaks), (std::vector<double>{2.0, 4.5, 7.0}));
}

TEST(PeakOptions, SelectionOfTheOptionsRecord) {
  const auto pts = synthetic::Make(ThreePeaks());
  // Builds an options record from the defaults and changes just the fields a case names, so each
  // case shows the effect of those fields alone.
  auto with = [](auto set) {
    _options o;
    set(o);
    return o;
  };
  struct Case {
    const char* what;
    _options options;
    std::vector<double> apexes;
  };
  // The maximum count acts only together with m_bLimitPeakCount: a count of 1 without that flag
  // still returns three peaks. Ranking goes by area unless m_bRankByHeight is set.
  const Case cases[] = {
      {"all", _options(), {2.0, 4.5, 7.0}},
      {"two largest by area", with([](_options& o) { o.m_bLimitPeakCount = 1; o.m_nMaxPeakCount = 2; }), {2.0, 4.5}},
      {"largest by height",
       with([](_options& o) { o.m_bLimitPeakCount = 1; o.m_nMaxPeakCount = 1; o.m_bRankByHeight = 1; }), {2.0}},
      {"count not limited", with([](_options& o) { o.m_nMaxPeakCount = 1; }), {2.0, 4.5, 7.0}},
      {"time window", with([](_options& o) { o.m_dStartTime = 4.0; o.m_dEndTime = 8.0; }), {4.5, 7.0}},
      {"signal to noise", with([](_options& o) { o.m_dMinimumSignalToNoise = 200.0; }), {2.0, 4.5}},
      {"area threshold", with([](_options& o) { o.m_dAreaThreshold = 50.0; }), {2.0, 4.5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApexTimes(Detect(pts, eCascade, PeakDetectionInfo(), c.options, CCorvidEventList())), c.apexes) << c.what;
  }
}

TEST(PeakOptions, ConstrainedWidthEndsAtTheGivenHeight) {
  ChroSpec spec;
  spec.baseline = {10.0};
  spec.peaks = {{5.0, 1000.0, 0.1}};
  const auto pts = synthetic::Make(spec);
  PeakDetectionInfo info;
  info.m_bConstrainPeakWidth = 1;
  // The height is a percentage of the peak height, so 50 puts the ends at half height. For a sigma
  // of 0.1 that is 0.118 min either side of the apex, or about 4.882 and 5.118.
  info.m_dConstrainPeakHeight = 50.0;
  const auto peaks = Detect(pts, eCascade, info, _options(), CCorvidEventList());
  ASSERT_EQ(peaks.size(), 1u);
  const double half = 1.1774 * 0.1;  // the half-height half width
  EXPECT_NEAR(peaks[0].m_dStartTime, 5.0 - half, 0.011);
  EXPECT_NEAR(peaks[0].m_dEndTime, 5.0 + half, 0.011);
  EXPECT_TRUE(peaks[0].m_nFlags & kPeakInfoConstrained);
  // The tailing factor stretches the side after the apex: with 2.0 the end moves from 5.118 to
  // about 5.235.
  info.m_dTailingFactor = 2.0;
  const auto tailed = Detect(pts, eCascade, info, _options(), CCorvidEventList());
  ASSERT_EQ(tailed.size(), 1u);
  EXPECT_NEAR(tailed[0].m_dEndTime, 5.0 + 2.0 * half, 0.011);
}

TEST(ManualIntegration, TrapezoidAreaBetweenTheBounds) {
  // y = 2 t at t = 0, 1, ..., 10.
  std::vector<_vx_data_peak> pts(11);
  for (int i = 0; i <= 10; ++i) {
    pts[static_cast<size_t>(i)] = _vx_data_peak{};
    pts[static_cast<size_t>(i)].position = i;
    pts[static_cast<size_t>(i)].intensity = 2.0 * i;
    pts[static_cast<size_t>(i)].scanNumber = 100 + i;
  }
  const double nan = std::nan("");
  struct Case {
    double t0, t1, b0, b1;
    int basesFromData;
    bool ok;
    double area, apexTime, apexHeight;
  };
  // Above a zero baseline the area from a to b under y = 2t is b² - a²: 56.25 - 6.25 = 50 for 2.5
  // to 7.5, and 100 - 90.25 = 9.75 for 9.5 to 12, which is clipped at 10. The bounds are
  // interpolated but the apex is a data point, hence 7.0 and not 7.5. Where the baseline follows
  // the curve all heights are zero, and the first point inside the bounds, 3.0, is the apex.
  const Case cases[] = {
      {2.5, 7.5, 0, 0, 0, true, 50.0, 7.0, 14.0},
      {7.5, 2.5, 0, 0, 0, true, 50.0, 7.0, 14.0},   // given backwards
      {2.5, 7.5, 5, 15, 0, true, 0.0, 3.0, 0.0},    // the baseline is the curve
      {2.5, 7.5, 0, 0, 1, true, 0.0, 3.0, 0.0},     // bases from the data
      {0.0, 10.0, 0, 0, 0, true, 100.0, 10.0, 20.0},
      {-5.0, 5.0, 0, 0, 0, true, 25.0, 5.0, 10.0},  // clipped to the data
      {5.0, 10.0, 0, 0, 0, true, 75.0, 10.0, 20.0},  // ends exactly at the last point
      {5.0, 10.5, 0, 0, 0, true, 75.0, 10.0, 20.0},  // ends just beyond it
      {9.5, 12.0, 0, 0, 0, true, 9.75, 10.0, 20.0},  // holds the last point only
      {10.5, 12.0, 0, 0, 0, false, 0, 0, 0},         // begins past the last point
      {20.0, 30.0, 0, 0, 0, false, 0, 0, 0},
      {3.0, 3.0, 0, 0, 0, false, 0, 0, 0},
      {nan, 3.0, 0, 0, 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    _peak_info p;
    p.m_dStartTime = c.t0;
    p.m_dEndTime = c.t1;
    p.m_dStartBase = c.b0;
    p.m_dEndBase = c.b1;
    p.m_dStartHeight = 1.5;
    CGenericAnalysis analysis;
    ASSERT_EQ(analysis.IntegratePeak(pts.data(), 11, p, c.basesFromData), c.ok) << c.t0 << ".." << c.t1;
    // For a rejected range just the return value is checked; the peak's fields are not looked at.
    if (!c.ok) continue;
    EXPECT_NEAR(p.m_dArea, c.area, 1e-9) << c.t0 << ".." << c.t1;
    EXPECT_EQ(p.m_dApexTime, c.apexTime) << c.t0 << ".." << c.t1;
    EXPECT_NEAR(p.m_dApexHeight, c.apexHeight, 1e-9) << c.t0 << ".." << c.t1;
    // Holds for the case given backwards as well: the bounds come out in ascending order.
    EXPECT_LT(p.m_dStartTime, p.m_dEndTime);
    // Scan numbers start at 100 and rise by one per point, so an apex at 7.0 must report scan 107.
    EXPECT_EQ(p.m_nApexScan, 100 + static_cast<int>(c.apexTime));
    EXPECT_TRUE(p.m_nFlags & kPeakInfoManual);
    EXPECT_GT(analysis.GetNoiseValue(), 0.0);
  }
}
