/*
 * Tests scans in memory first and then scans read from a file. Make builds a one-segment scan from
 * a few points with its own match width, so adding, subtracting and dividing can be checked
 * against numbers worked out by hand. The ScansOfRun fixture writes the standard run to a
 * temporary directory, opens it and reads scans from several streams. Those tests look at
 * segments, reference peaks, labels and the choice between the stream's tolerance and the user's.
 */
#include "platform/rawfile/CRawScan.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

namespace {

struct P {
  double position;
  double intensity;
  BYTE flags = 0;
};

CRawScan Make(int packetType, std::vector<P> points, double resolution = 500.0,
              ToleranceUnit unit = TOLERANCE_MMU) {
  CRawScan scan(1, nullptr);
  std::vector<_vx_data_peak> peaks;
  for (const P& p : points) {
    _vx_data_peak peak{};
    peak.position = p.position;
    peak.intensity = p.intensity;
    peak.flags = p.flags;
    peaks.push_back(peak);
  }
  scan.SetReadings(peaks.data(), static_cast<int>(peaks.size()), 0);
  scan.SetSegmentMassRange(0.0, 1000.0, 0);
  // The index starts with zero totals, so the tic and peak count seen after an addition come from
  // the arithmetic.
  _vx_scan_index index{};
  index.packetType = packetType;
  index.scanNumber = 1;
  scan.SetScanIndex(index);
  scan.SetMassResolution(resolution);
  scan.SetToleranceUnit(unit);
  // Without this the resolution and unit set above are stored but not used. The default of 500 mmu
  // gives a match width of 0.5.
  scan.SetUseUserResolution(1);
  return scan;
}

std::vector<P> Points(const CRawScan& scan, int segment = 0) {
  std::vector<P> points;
  for (int i = 0; i < scan.GetNumPeaks(segment); ++i) {
    const _vx_data_peak& p = scan.GetPeaks(segment)[i];
    points.push_back({p.position, p.intensity, p.flags});
  }
  return points;
}

void ExpectPoints(const CRawScan& scan, const std::vector<P>& expected) {
  const std::vector<P> actual = Points(scan);
  // Stops here when the counts differ, since the loop below indexes both lists by the expected
  // size.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].position, expected[i].position, 1e-12) << i;
    EXPECT_NEAR(actual[i].intensity, expected[i].intensity, 1e-12) << i;
    EXPECT_EQ(actual[i].flags, expected[i].flags) << i;
  }
}

TEST(CRawScanArithmetic, CentroidsMergeWithinTheMatchWidth) {
  CRawScan a = Make(PACKET_CENTROID, {{100.0, 10.0}, {200.0, 20.0, kPeakSaturated}});
  const CRawScan b = Make(PACKET_CENTROID, {{100.2, 30.0}, {200.6, 1.0}, {300.0, 5.0}});
  EXPECT_EQ(a.CanMergeScan(b), 1);
  // The merged position is (100.0 * 10 + 100.2 * 30) / 40 = 100.15. A merged peak gets its own
  // flag, while a peak without a partner keeps the flags it had.
  a += b;
  // 100.0 and 100.2 are 0.2 apart (within 500 mmu): one peak at the
  // intensity-weighted position; 200.6 is 0.6 from 200.0: kept apart.
  ExpectPoints(a, {{100.15, 40.0, kPeakMerged}, {200.0, 20.0, kPeakSaturated}, {200.6, 1.0}, {300.0, 5.0}});
  ASSERT_NE(a.GetScanIndex(), nullptr);
  // The totals are worked out again from the result: 40 + 20 + 1 + 5 = 66.
  EXPECT_DOUBLE_EQ(a.GetScanIndex()->tic, 66.0);
  EXPECT_DOUBLE_EQ(a.GetScanIndex()->basePeakIntensity, 40.0);
  EXPECT_EQ(a.GetScanIndex()->numPeaks, 4);

  const CRawScan half = a / 2.0;
  ExpectPoints(half, {{100.15, 20.0, kPeakMerged}, {200.0, 10.0, kPeakSaturated}, {200.6, 0.5}, {300.0, 2.5}});
  ASSERT_NE(half.GetScanIndex(), nullptr);
  EXPECT_DOUBLE_EQ(half.GetScanIndex()->tic, 33.0);
  // Dividing by zero leaves the scan unchanged instead of filling it with infinities.
  ExpectPoints(a / 0.0, Points(a));
}

TEST(CRawScanArithmetic, ProfilePointsSumAtTheSamePosition) {
  CRawScan a = Make(PACKET_PROFILE, {{1.0, 1.0}, {2.0, 2.0}});
  a += Make(PACKET_PROFILE, {{2.0, 3.0}, {3.0, 4.0}});
  ExpectPoints(a, {{1.0, 1.0}, {2.0, 5.0}, {3.0, 4.0}});
  // Adding a scan to itself doubles each point, so the sum must not read values it has already
  // changed.
  a += a;
  ExpectPoints(a, {{1.0, 2.0}, {2.0, 10.0}, {3.0, 8.0}});
}

TEST(CRawScanArithmetic, BackgroundSubtraction) {
  CRawScan centroid = Make(PACKET_CENTROID, {{100.0, 10.0}, {200.0, 20.0}, {300.0, 5.0}});
  // The result keeps the positions of the scan on the left: 100.0 stays 100.0 and its intensity
  // becomes 10 - 4 = 6.
  centroid -= Make(PACKET_CENTROID, {{100.1, 4.0}, {250.0, 7.0}, {300.0, 6.0}});
  // 100 matches 100.1, 300 matches 300 and drops to 0 (removed), 200 has no
  // background peak within 0.5.
  ExpectPoints(centroid, {{100.0, 6.0}, {200.0, 20.0}});

  CRawScan profile = Make(PACKET_PROFILE, {{1.0, 3.0}, {2.0, 3.0}});
  profile -= Make(PACKET_PROFILE, {{1.0, 1.0}, {2.0, 9.0}});
  ExpectPoints(profile, {{1.0, 2.0}, {2.0, 0.0}});  // clamped, the point stays

  // The nearest background peak counts; in ppm the window follows the mass.
  CRawScan ppm = Make(PACKET_CENTROID, {{500.0, 10.0}, {1000.0, 10.0}}, 10.0, TOLERANCE_PPM);
  EXPECT_DOUBLE_EQ(ppm.MatchWidth(500.0), 0.005);
  // 10 ppm is 0.005 at 500 and 0.010 at 1000. At 500 both candidates are in the window and the
  // nearer, 500.004, is subtracted: 10 - 1 = 9. The gap of 0.008 matches only because the window
  // is wider at 1000.
  ppm -= Make(PACKET_CENTROID, {{500.004, 1.0}, {500.0045, 2.0}, {1000.008, 3.0}});
  ExpectPoints(ppm, {{500.0, 9.0}, {1000.0, 7.0}});
}

TEST(CRawScanArithmetic, MergeTests) {
  const CRawScan centroid = Make(PACKET_CENTROID, {{100.0, 1.0}});
  const CRawScan profile = Make(PACKET_PROFILE, {{100.0, 1.0}});
  // The start value -1 shows that both answers are written on each call. The first reports
  // different packet types and the second different segment layouts.
  int kind = -1, layout = -1;
  EXPECT_EQ(centroid.CanMergeScan(profile, &kind, &layout), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(layout, 0);
  CRawScan twoSegments = centroid;
  // Setting a range for segment 1 creates that segment, so the two scans no longer have the same
  // number of segments.
  twoSegments.SetSegmentMassRange(0.0, 1000.0, 1);
  EXPECT_EQ(centroid.CanMergeScan(twoSegments, &kind, &layout), 0);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(layout, 1);
  CRawScan shifted = centroid;
  // The same number of segments is not enough; their mass ranges have to agree too.
  shifted.SetSegmentMassRange(0.0, 1001.0, 0);
  EXPECT_EQ(centroid.CanMergeScan(shifted), 0);
}

TEST(CRawScan, PositionsThatAreNotANumberSortLastInTheirOwnOrder) {
  // Intensities name the points. Sorted once or again, the numbers come in
  // ascending order and the NaNs after them as they were given.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Any < comparison with a NaN is false, so a plain comparison of positions gives std::sort no
  // valid order. The negative NaN is there to show that the sign makes no difference.
  const _vx_data_peak given[] = {{1.0, 300.0, 0, 0, 0, {}}, {2.0, nan, 0, 0, 0, {}}, {3.0, 100.0, 0, 0, 0, {}},
                                 {4.0, -nan, 0, 0, 0, {}},  {5.0, 200.0, 0, 0, 0, {}}, {6.0, nan, 0, 0, 0, {}},
                                 {7.0, 150.0, 0, 0, 0, {}}};
  CRawScan scan;
  scan.SetReadings(given, 7, 0);
  CRawScan again;
  // Feeds the sorted peaks back in, so an order that changes on a second sort would show.
  again.SetReadings(scan.GetPeaks(0), scan.GetNumPeaks(0), 0);
  for (const CRawScan* sorted : {&scan, &again}) {
    std::vector<double> order;
    for (int i = 0; i < sorted->GetNumPeaks(0); ++i) order.push_back(sorted->GetPeaks(0)[i].intensity);
    EXPECT_EQ(order, (std::vector<double>{3.0, 7.0, 5.0, 1.0, 2.0, 4.0, 6.0}));
  }
}

TEST(CRawScan, SegmentsSortingAndLookUp) {
  CRawScan scan(0, nullptr);
  EXPECT_EQ(scan.GetNumSegments(), 0);
  EXPECT_EQ(scan.GetPeaks(0), nullptr);
  EXPECT_EQ(scan.GetScanIndex(), nullptr);
  const _vx_data_peak unsorted[] = {{5.0, 300.0, 0, 0, 0, {}}, {6.0, 100.0, 0, 0, 0, {}}, {7.0, 200.0, 0, 0, 0, {}}};
  // Filling segment 1 first also creates segment 0, which stays empty. The readings are sorted by
  // position as they are stored.
  scan.SetReadings(unsorted, 3, 1);
  EXPECT_EQ(scan.GetNumSegments(), 2);
  EXPECT_EQ(scan.GetNumPeaks(0), 0);
  ASSERT_EQ(scan.GetNumPeaks(1), 3);
  EXPECT_DOUBLE_EQ(scan.GetPeaks(1)[0].position, 100.0);
  EXPECT_DOUBLE_EQ(scan.GetPeaks(1)[2].position, 300.0);
  ASSERT_NE(scan.FindPeakPosition(150.0, 1), nullptr);
  // The search returns the first peak at or above the position: 150 finds 200, and 200 finds
  // itself. Beyond the last peak, or in a segment that does not exist, it returns null.
  EXPECT_DOUBLE_EQ(scan.FindPeakPosition(150.0, 1)->position, 200.0);
  ASSERT_NE(scan.FindPeakPosition(200.0, 1), nullptr);
  EXPECT_DOUBLE_EQ(scan.FindPeakPosition(200.0, 1)->position, 200.0);
  EXPECT_EQ(scan.FindPeakPosition(300.5, 1), nullptr);
  EXPECT_EQ(scan.FindPeakPosition(0.0, 4), nullptr);
  scan.SetSegmentMassRange(90.0, 310.0, 1);
  double low = -1.0, high = -1.0;
  scan.GetSegmentMassRange(low, high, 1);
  EXPECT_DOUBLE_EQ(low, 90.0);
  EXPECT_DOUBLE_EQ(high, 310.0);
  // For a missing segment both outputs are set to 0, so the values from the call before do not
  // survive.
  scan.GetSegmentMassRange(low, high, 7);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, 0.0);
}

class ScansOfRun : public ::testing::Test {
protected:
  void SetUp() override {
    const std::wstring path = dir.File(L"scans.rawdb");
    ASSERT_TRUE(rawfixture::WriteStandardRun(path));
    file = std::make_unique<CRawfile>(path.c_str(), 0);
    ASSERT_FALSE(file->IsError());
  }
  // GetScan hands its result to the caller, who has to delete it; the unique_ptr does that. A scan
  // number outside the stream gives null.
  std::unique_ptr<CRawScan> Scan(int n) { return std::unique_ptr<CRawScan>(file->GetScan(n)); }
  // Declared before the file because members are destroyed in reverse order: the raw file object
  // goes before the directory that holds it.
  rawfixture::TempDir dir;
  std::unique_ptr<CRawfile> file;
};

TEST_F(ScansOfRun, PeaksSegmentsAndEvent) {
  auto sim = Scan(10);
  ASSERT_NE(sim, nullptr);
  // A sim scan has one segment for each of its mass ranges, here 99 to 101 and 199 to 201.
  ASSERT_EQ(sim->GetNumSegments(), 2);
  double low = 0, high = 0;
  sim->GetSegmentMassRange(low, high, 1);
  EXPECT_DOUBLE_EQ(low, 199.0);
  EXPECT_DOUBLE_EQ(high, 201.0);
  ASSERT_EQ(sim->GetNumPeaks(1), 1);
  ASSERT_NE(sim->GetPeaks(1), nullptr);
  EXPECT_DOUBLE_EQ(sim->GetPeaks(1)->intensity, 50.0);
  EXPECT_EQ(sim->GetPeaks(1)->scanNumber, 10);
  ASSERT_NE(sim->GetScanIndex(), nullptr);
  EXPECT_EQ(sim->GetScanIndex()->scanNumber, 10);
  ASSERT_NE(sim->GetScanEvent(), nullptr);
  EXPECT_EQ(sim->GetScanEvent()->GetScanMode(), SCAN_MODE_SIM);
  EXPECT_EQ(sim->GetVirtualMS(), file->GetVirtualMS());
  EXPECT_EQ(sim->GetFilter().GetFilterString(), L"+ c sim ms [99.00-101.00,199.00-201.00]");
  // A copy keeps its event when it is cut off from its stream's controller.
  const CRawScan copy(*sim);
  EXPECT_EQ(copy.GetFilter(nullptr, nullptr), sim->GetFilter());

  auto profile = Scan(9);
  EXPECT_TRUE(profile->IsProfile());
  EXPECT_EQ(profile->GetNumPeaks(0), 6);
  // The MS stream runs from scan 5 to 14, so these are the numbers just outside either end.
  EXPECT_EQ(Scan(4), nullptr);
  EXPECT_EQ(Scan(15), nullptr);

  // Scan numbers belong to the selected stream, so 3 is valid here although the MS stream starts
  // at 5. A scan from this stream has no MS controller, and its filter is open.
  file->SetVirtualDataObject(PDA_DEVICE, 1);
  auto spectrum = Scan(3);
  ASSERT_EQ(spectrum->GetNumPeaks(0), 6);
  EXPECT_DOUBLE_EQ(spectrum->GetPeaks(0)[5].position, 210.0);
  EXPECT_DOUBLE_EQ(spectrum->GetPeaks(0)[5].intensity, 9.0);
  EXPECT_EQ(spectrum->GetVirtualMS(), nullptr);
  EXPECT_TRUE(spectrum->GetFilter().AllScansPass());
}

TEST_F(ScansOfRun, ReferencePeaksOnlyWhenAskedFor) {
  CVirtualMS* ms = file->GetVirtualMS();
  EXPECT_EQ(ms->IncludeReference(), 0);
  auto without = Scan(11);
  // The reference peak is left out, not just flagged, so the saturated peak is at index 1. With
  // references included, the reference peak comes first and the count is 3.
  ASSERT_EQ(without->GetNumPeaks(0), 2);
  EXPECT_DOUBLE_EQ(without->GetPeaks(0)[0].position, 200.0);
  EXPECT_EQ(without->GetPeaks(0)[1].flags, kPeakSaturated);
  auto labelsWithout = Scan(14);
  ASSERT_NE(labelsWithout->GetExtraScanInfo(), nullptr);
  // The label peaks follow the same setting: one without references, two with them.
  EXPECT_EQ(labelsWithout->GetExtraScanInfo()->GetNumLabelPeaks(), 1);

  ms->SetIncludeReference(1);
  // The scans are fetched again, because the setting decides what is loaded when a scan is read.
  auto with = Scan(11);
  ASSERT_EQ(with->GetNumPeaks(0), 3);
  EXPECT_EQ(with->GetPeaks(0)[0].flags, kPeakReference);
  auto labels = Scan(14);
  const CExtraScanInfo* extra = labels->GetExtraScanInfo();
  ASSERT_EQ(extra->GetNumLabelPeaks(), 2);
  const LabelPeak* records = extra->GetLabelPeaks(true);
  EXPECT_DOUBLE_EQ(records[0].mass, 100.0);  // sorted by mass
  EXPECT_FLOAT_EQ(records[1].resolution, 40000.0f);
  EXPECT_EQ(records[1].charge, 1);
  // A scan without label data gives null rather than an empty object, so callers have to check.
  EXPECT_EQ(Scan(5)->GetExtraScanInfo(), nullptr);
}

TEST_F(ScansOfRun, StreamToleranceUnlessTheUserSetsOne) {
  auto scan = Scan(5);
  scan->SetMassResolution(10.0);
  scan->SetToleranceUnit(TOLERANCE_AMU);
  EXPECT_DOUBLE_EQ(scan->MatchWidth(100.0), 0.5);  // the run header's 500 mmu
  scan->SetUseUserResolution(1);
  // The user's values set above take effect only now. 10 amu is an absolute width, so it does not
  // depend on the mass of 100.
  EXPECT_DOUBLE_EQ(scan->MatchWidth(100.0), 10.0);
}

}  // namespace
