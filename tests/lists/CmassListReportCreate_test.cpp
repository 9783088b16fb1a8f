/*
 * Builds mass-list tables from small hand-made scans and checks the text that comes out: rows,
 * headings, column widths and messages. Tests set options on the fixture's report, hand it a scan,
 * run Create and read the finished table back as cells or as exported text. Options stay on the
 * report between builds within a test, so later expectations rest on earlier setters. GoogleTest
 * makes a new fixture for each test, but the heading strings belong to the report class and
 * outlive it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lists/CmassListReport.h"
#include "support/MassListTesting.h"
#include "support/RegistrySandbox.h"

using namespace masslist;
using Cells = std::vector<std::wstring>;

namespace {

class MassListTable : public RegistrySandbox {
protected:
  // Lists every peak in x order with two decimals.
  void SetUp() override {
    RegistrySandbox::SetUp();
    report.SetStyle(1, 20, CmassListReport::OrderByX, 2, 0);
  }

  // The report gets the scan's address and Create reads through it, so the scan must outlive the
  // builds that use it.
  void Hand(const CRawScan& scan, int includeReference = 0) {
    report.SetScans(1, 1, 1, 0.5, 0.5, 1, &scan, nullptr, includeReference);
  }
  TableText Build(const CRawScan& scan, int includeReference = 0) {
    Hand(scan, includeReference);
    report.Create();
    return ReadTable(report);
  }

  ProbeReport report;
};

// Intensities are (i * 37) mod n + 1. For n = 50, which shares no factor with 37, they run 1, 38,
// 25 and so on and hit each value from 1 to 50 once, so ranking meets no ties. An n divisible by
// 37 would repeat values.
std::vector<Point> Ramp(int n, double x0) {
  std::vector<Point> points;
  for (int i = 0; i < n; ++i) points.push_back({x0 + i, static_cast<double>((i * 37) % n + 1)});
  return points;
}

}  // namespace

TEST_F(MassListTable, TextExportOfOneTable) {
  const auto scan = MakeScan(PACKET_CENTROID, {{{100.5, 1000.0}, {150.25, 4000.0}, {199.0, 2000.0}}});
  report.SetRange(100.0, 200.0);
  Hand(*scan);
  report.Create();
  // Relative values are scaled to the largest peak: 1000 / 4000 gives 25.00. The decimals chosen
  // in SetUp apply to m/z, while intensity keeps one.
  EXPECT_EQ(Export(report),
            L"m/z\tIntensity\tRelative\r\n"
            L"\r\n"
            L" 100.50\t   1000.0\t   25.00\r\n"
            L" 150.25\t   4000.0\t  100.00\r\n"
            L" 199.00\t   2000.0\t   50.00\r\n");
  const CtextReport& table = *report.BaseTextReport();
  // The widths are those of the padded cells above: 7 characters for m/z, 9 for intensity, 8 for
  // relative.
  EXPECT_EQ(table.GetWidth(0), 7);
  EXPECT_EQ(table.GetWidth(1), 9);
  EXPECT_EQ(table.GetWidth(2), 8);
  EXPECT_TRUE(table.LineBetweenCols());
  EXPECT_TRUE(table.CenterHeadings());
}

TEST_F(MassListTable, MessagesWhenNothingMatchesOrTheScanIsEmpty) {
  const auto scan = MakeScan(PACKET_CENTROID, {{{100.0, 10.0}}});
  report.SetScans(0, 0, 0, 0.0, 0.0, 0, scan.get(), nullptr, 0);
  report.Create();
  EXPECT_EQ(Export(report), L"\r\nNo scan(s) match the scan filter.\r\n");
  // The message has 33 characters, so the export does not cut a cell to its column width.
  EXPECT_EQ(report.BaseTextReport()->GetWidth(0), 24);

  report.SetRange(500.0, 600.0);  // no peak at or above 500
  Hand(*scan);
  report.Create();
  EXPECT_EQ(Export(report), L"\r\nScan contains no data.\r\n");

  report.SetRange(0.0, 50.0);  // peaks above the range only: an empty table
  // The scan handed over before is still in use. Its peak at 100 lies above the low end 0, so the
  // no-data message does not apply, but it is also past 50, so no row is written.
  report.Create();
  EXPECT_EQ(Export(report), L"\r\n");
}

TEST_F(MassListTable, HighEndEndsPeakWalkButLabelsAtItAreListed) {
  auto scan = MakeScan(PACKET_CENTROID, {{{150.0, 10.0}, {200.0, 20.0}}});
  report.SetRange(100.0, 200.0);
  // Column gives cells without their padding, whereas the rows of a TableText keep it.
  EXPECT_EQ(Column(Build(*scan), 0), (Cells{L"150.00"}));

  // Once the scan has labels, the rows come from them instead of the peaks, and the upper bound
  // becomes inclusive: 200.0 stays, 200.5 goes.
  SetLabels(*scan, {Label(150.0, 10.0f), Label(200.0, 20.0f), Label(200.5, 30.0f)});
  EXPECT_EQ(Column(Build(*scan), 0), (Cells{L"150.00", L"200.00"}));
}

TEST_F(MassListTable, RelativeWindow) {
  const auto scan = MakeScan(PACKET_CENTROID, {{{100.0, 10.0}, {101.0, 49.0}, {102.0, 50.0}, {103.0, 100.0}}});
  report.SetNormalization(CmassListReport::NormScan, 0.0, 100.0);
  const TableText full = Build(*scan);
  EXPECT_EQ(full.rows.size(), 4u);
  report.SetNormalization(CmassListReport::NormScan, 0.0, 150.0);
  EXPECT_EQ(Build(*scan).rows, full.rows) << "the window's high end counts as 100";
  report.SetNormalization(CmassListReport::NormScan, 50.0, 100.0);
  // The largest peak is 100, so the relative values are 10, 49, 50 and 100; a low end of 50 drops
  // 101.0 and keeps 102.0.
  EXPECT_EQ(Column(Build(*scan), 0), (Cells{L"102.00", L"103.00"})) << "both ends belong to the window";
}

TEST_F(MassListTable, ChoosesTheMostIntenseAndOrdersThem) {
  const std::vector<Point> points = Ramp(50, 100.0);
  const auto scan = MakeScan(PACKET_CENTROID, {points});
  report.SetStyle(0, 20, CmassListReport::OrderByX, 0, 0);
  Cells expected;
  // Ramp yields 1 to 50 once each, so the 20 largest are 31 to 50, which the comparison with 30
  // picks.
  for (const Point& p : points)
    if (p.intensity > 30.0) expected.push_back(std::to_wstring(static_cast<int>(p.x)));
  EXPECT_EQ(Column(Build(*scan), 0), expected) << "the 20 most intense, by ascending x";

  report.SetStyle(0, 3, CmassListReport::OrderByIntensity, 0, 0);
  EXPECT_EQ(Column(Build(*scan), 1), (Cells{L"50.0", L"49.0", L"48.0"}));
}

TEST_F(MassListTable, RunOfZeroPointsIsShortened) {
  const auto scan = MakeScan(PACKET_PROFILE, {{{100.0, 5.0},
                                               {101.0, 0.0},
                                               {102.0, 0.0},
                                               {103.0, 0.0},
                                               {104.0, 0.0},
                                               {105.0, 0.0},
                                               {106.0, 0.0},
                                               {107.0, 10.0},
                                               {108.0, 0.0},
                                               {109.0, 0.0},
                                               {110.0, 0.0}}});
  const TableText table = Build(*scan);
  // The six zeros at 101 to 106 keep their first and last point, with one placeholder row for the
  // four between. The three zeros at 108 to 110 are all listed.
  EXPECT_EQ(Column(table, 0), (Cells{L"100.00", L"101.00", L"...", L"106.00", L"107.00", L"108.00", L"109.00",
                                     L"110.00"}))
      << "a run of three zeros after a zero is not shortened";
  EXPECT_EQ(table.rows[1][2], L"    0.00");
  EXPECT_EQ(table.rows[3][2], L"    0.00");
  EXPECT_EQ(table.rows[2][1], L"");
}

TEST_F(MassListTable, ReferencePeaksAndFlagLetters) {
  const auto scan = MakeScan(PACKET_CENTROID, {{{100.0, 10.0, 0x18}, {101.0, 20.0, 0x7F}, {102.0, 30.0}}});
  report.SetStyle(1, 20, CmassListReport::OrderByX, 0, 1);
  EXPECT_EQ(Column(Build(*scan), 0), (Cells{L"102"}));
  const TableText table = Build(*scan, 1);
  EXPECT_EQ(table.heading, (Cells{L"m/z", L"Intensity", L"Relative", L"Flags"}));
  // Flags 0x18 have two bits set and give two letters; 0x7F has seven and gives seven. A peak
  // without flags leaves the cell empty.
  EXPECT_EQ(Column(table, 3), (Cells{L"RE", L"FMSRLE#", L""}));

  report.SetStyle(1, 20, CmassListReport::OrderByX, 0, 0);
  EXPECT_EQ(Build(*scan, 1).rows[0].size(), 3u) << "no flags column";
}

TEST_F(MassListTable, LabelStreamColumnsAndFlags) {
  auto scan = MakeScan(PACKET_CENTROID, {{{100.0, 1.0}}});
  // The last three arguments are baseline, noise and charge, while the table shows charge before
  // baseline and noise. The peak at 100.0 gets no row because the labels replace it.
  SetLabels(*scan, {Label(250.0, 400.0f, 0x21, 25000.0f, 10.0f, 2.5f, 2), Label(260.0, 100.0f, 0x3F)});
  report.SetStyle(1, 20, CmassListReport::OrderByX, 1, 1);
  report.SetExtraStyle(1, 1, 1, 1, 1);
  const TableText table = Build(*scan);
  EXPECT_EQ(table.heading, (Cells{L"m/z", L"Intensity", L"Relative", L"Flags", L"Resolution", L"Charge",
                                  L"Baseline", L"Noise"}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0], (Cells{L" 250.0", L"    400.0", L"  100.00", L"SF", L"25000.00", L"    2.00",
                                  L"   10.00", L"    2.50"}));
  // Label flags have their own letters and order: the six bits of 0x3F give six letters, without
  // the L that peak flags can show.
  EXPECT_EQ(table.rows[1][3], L"SFMRE#");
  EXPECT_EQ(table.rows[1][2], L"   25.00");
}

TEST_F(MassListTable, SegmentsNormalisedAloneOrTogether) {
  const auto scan = MakeScan(PACKET_CENTROID, {{{100.0, 50.0}, {101.0, 200.0}}, {{300.0, 1000.0}, {301.0, 500.0}}});
  report.SetNormalization(CmassListReport::NormSubsection, 0.0, 100.0);
  // Each segment is scaled to its own maximum: 50 / 200 gives 25 and 500 / 1000 gives 50. Scaled
  // to the whole scan below, 50 / 1000 gives 5.
  EXPECT_EQ(Column(Build(*scan), 2), (Cells{L"25.00", L"100.00", L"100.00", L"50.00"}));
  report.SetNormalization(CmassListReport::NormScan, 0.0, 100.0);
  EXPECT_EQ(Column(Build(*scan), 2), (Cells{L"5.00", L"20.00", L"100.00", L"50.00"}));
}

TEST_F(MassListTable, WavelengthHeadingIsClassWide) {
  const auto scan = MakeScan(PACKET_PROFILE, {{{250.0, 1.0}}});
  ProbeReport other;
  CmassListReport::SetLabelStrings(UV_DEVICE);
  EXPECT_EQ(Build(*scan).heading[0], L"Wavelength");
  other.SetScans(1, 1, 1, 0.0, 0.0, 1, scan.get(), nullptr, 0);
  other.Create();
  EXPECT_EQ(ReadTable(other).heading[0], L"Wavelength");
  // The heading is shared by all reports in the process, so it must be set back or later tests
  // would see Wavelength.
  CmassListReport::SetLabelStrings(MS_DEVICE);
  EXPECT_EQ(Build(*scan).heading[0], L"m/z");
}

TEST_F(MassListTable, CompositionSimulatedHasNoIntensityColumns) {
  auto scan = MakeScan(PACKET_CENTROID, {{{100.0, 1.0}}});
  SetLabels(*scan, {Label(250.0, 400.0f, 0, 12000.0f)});
  report.ElemCompSimulated(1);
  report.SetStyle(1, 20, CmassListReport::OrderByX, 1, 1);
  report.SetExtraStyle(1, 1, 0, 0, 0);
  report.SetElemCompLabelling(1, 1, 1, 0, 0);
  const TableText table = Build(*scan);
  // SetStyle asked for flags, yet the simulated layout leaves that column out along with intensity
  // and relative.
  EXPECT_EQ(table.heading, (Cells{L"m/z", L"Resolution", L"Theo. Mass", L"Composition"}));
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0][0], L" 250.0");
  EXPECT_EQ(table.rows[0][1], L"12000.00") << "a peak without composition keeps the simulated layout";
  EXPECT_EQ(table.rows[0][2], L"");
}

TEST_F(MassListTable, XColumnWidthFollowsTheLargestX) {
  struct Case {
    double x;
    int decimals;
    int width;
  };
  // 12345.67891 takes 11 characters and gets one more. By that rule 1.5 would need 4 but gets 6,
  // and the last value with ten decimals would need 21 but gets 15, so the width is bounded at
  // both ends.
  const Case cases[] = {{12345.67891, 5, 12}, {1.5, 1, 6}, {123456789.123, 10, 15}};
  for (const Case& c : cases) {
    const auto scan = MakeScan(PACKET_CENTROID, {{{c.x, 10.0}}});
    report.SetRange(0.0, 1e12);
    report.SetStyle(1, 20, CmassListReport::OrderByX, c.decimals, 0);
    Build(*scan);
    EXPECT_EQ(report.BaseTextReport()->GetWidth(0), c.width) << c.x;
  }
}

TEST_F(MassListTable, ProfileCentroidedWhenLabelsAreComputed) {
  std::vector<Point> profile;
  for (int i = -20; i <= 20; ++i) {
    const double d = i * 0.01;
    // A Gaussian of width 0.03 sampled every 0.01 out to 0.2 on both sides, where it has fallen
    // practically to zero, so the two peaks do not overlap.
    profile.push_back({200.0 + d, 1000.0 * std::exp(-d * d / (2 * 0.03 * 0.03))});
  }
  for (int i = -20; i <= 20; ++i) {
    const double d = i * 0.01;
    profile.push_back({300.0 + d, 500.0 * std::exp(-d * d / (2 * 0.03 * 0.03))});
  }
  const auto scan = MakeScan(PACKET_PROFILE, {profile});
  report.SetCentStyle(1, 2, 6.0);
  const TableText table = Build(*scan);
  ASSERT_EQ(table.rows.size(), 2u);
  // The tolerance is just over one sampling step of 0.01.
  EXPECT_NEAR(std::stod(table.rows[0][0]), 200.0, 0.011);
  EXPECT_NEAR(std::stod(table.rows[1][0]), 300.0, 0.011);
  EXPECT_EQ(table.rows[0][2], L"  100.00");
  EXPECT_NEAR(std::stod(table.rows[1][2]), 50.0, 1.0);
  // The flag describes the scan handed in, not the two centroids listed from it.
  EXPECT_EQ(report.GetIsProfile(), 1);
}
