/*
 * Reads chromatograms from the standard test run and compares them scan by scan with known values.
 * A test selects a stream with SetVirtualDataObject, describes traces as CRawChro objects and
 * passes an array of them to GetChro, which fills them together; CalcChro can then combine two
 * filled traces in place. The order matters: the stream must be selected before the read, and the
 * traces read before they are combined. Later tests cover growing a trace in steps, looking up
 * points by time, and copying.
 */
#include "platform/rawfile/CRawChro.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "support/StandardRunTest.h"

namespace {

CFilter Parse(const wchar_t* text) { return rawfixture::ParseFilter(text); }

struct Point {
  int scan;
  double intensity;
};

std::vector<Point> Points(const CRawChro& chro) {
  std::vector<Point> points;
  for (int i = 0; i < chro.GetNumReadings(); ++i)
    points.push_back({chro.GetReadings()[i].scanNumber, chro.GetReadings()[i].intensity});
  return points;
}

// The sizes are asserted first, so a mismatch leaves this helper before the loop indexes past the
// shorter list.
void ExpectPoints(const CRawChro& chro, const std::vector<Point>& expected) {
  const std::vector<Point> actual = Points(chro);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].scan, expected[i].scan) << i;
    EXPECT_DOUBLE_EQ(actual[i].intensity, expected[i].intensity) << "scan " << expected[i].scan;
  }
}

class Chromatograms : public rawfixture::StandardRunTest {
protected:
  // Reads one chromatogram of the current stream over the whole run.
  int Read(CRawChro& chro) {
    CRawChro* list[] = {&chro};
    // The 1 starts the traces afresh, where 0 would append to their points, and the two -1 limits
    // stand for the whole run. The result is 1 on success and 0 when the trace cannot be read from
    // the current stream.
    return file->GetChro(list, 1, nullptr, 1, -1, -1);
  }
};

TEST_F(Chromatograms, MassSpectrometerTraceTypes) {
  file->SetVirtualDataObject(MS_DEVICE, 1);
  CRawChro tic(TRACE_TIC);
  ASSERT_EQ(Read(tic), 1);
  ExpectPoints(tic, {{5, 60}, {6, 27}, {7, 7}, {8, 3}, {9, 19}, {10, 90}, {11, 63}, {12, 9}, {13, 6}, {14, 34}});
  EXPECT_DOUBLE_EQ(tic.GetReadings()[0].position, 1.0);
  EXPECT_FLOAT_EQ(tic.GetReadings()[0].basePeak, 300.0f);
  EXPECT_EQ(tic.GetNumScansRead(), 10);

  const CFilter ms1 = Parse(L"ms");
  CRawChro filtered(TRACE_TIC, &ms1);
  Read(filtered);
  ExpectPoints(filtered, {{5, 60}, {8, 3}, {9, 19}, {10, 90}, {11, 63}, {14, 34}});
  // The filter drops scans 6, 7, 12 and 13 from the points, yet they still count as read.
  // Appending relies on this, because it computes the next scan from this count and not from the
  // number of points.
  EXPECT_EQ(filtered.GetNumScansRead(), 10);

  CRawChro xic(TRACE_MASS_RANGE);
  xic.AddMassRange({99.5, 100.5});
  Read(xic);  // the reference peak of scan 11 is left out
  ExpectPoints(xic, {{5, 10}, {6, 0}, {7, 0}, {8, 1}, {9, 7}, {10, 40}, {11, 0}, {12, 0}, {13, 0}, {14, 12}});

  CRawChro two(TRACE_MASS_RANGE, &ms1, 0.5);
  two.AddMassRange({199.5, 200.5});
  two.AddMassRange({99.0, 101.0});
  two.AddMassRange({100.0, 100.5});  // overlaps: each peak counts once
  two.SetIncludeReference(true);
  Read(two);
  // Scan 5 has 10 near mass 100 and 20 at mass 200, which makes 30; its peak of 30 at mass 300
  // lies outside the ranges.
  ExpectPoints(two, {{5, 30}, {8, 3}, {9, 19}, {10, 90}, {11, 32}, {14, 34}});
  EXPECT_DOUBLE_EQ(two.GetReadings()[0].position, 1.5);  // delay added

  CRawChro saturated(TRACE_MASS_RANGE);
  saturated.AddMassRange({299.5, 300.5});
  Read(saturated);
  // The run starts at scan 5, so index 6 is scan 11.
  EXPECT_EQ(saturated.GetReadings()[6].scanNumber, 11);
  EXPECT_EQ(saturated.GetReadings()[6].flags, kPeakSaturated);

  CRawChro base(TRACE_BASE_PEAK);
  Read(base);
  // A base peak trace carries the height of the highest peak as its intensity and the mass of that
  // peak in basePeak.
  EXPECT_DOUBLE_EQ(base.GetReadings()[0].intensity, 30.0);
  EXPECT_FLOAT_EQ(base.GetReadings()[0].basePeak, 300.0f);
  CRawChro baseInRange(TRACE_BASE_PEAK);
  baseInRange.AddMassRange({99.0, 201.0});
  Read(baseInRange);
  const _vx_data_peak* p = baseInRange.GetReadings();
  // The range shuts out the peak at 300, so the next highest one, 20 at mass 200, takes its place.
  EXPECT_DOUBLE_EQ(p[0].intensity, 20.0);
  EXPECT_FLOAT_EQ(p[0].basePeak, 200.0f);
  EXPECT_DOUBLE_EQ(p[4].intensity, 8.0);  // profile scan 9
  EXPECT_DOUBLE_EQ(p[5].intensity, 50.0);  // both segments of scan 10
  EXPECT_FLOAT_EQ(p[5].basePeak, 200.0f);

  CRawChro fragment(TRACE_NEUTRAL_FRAGMENT);
  fragment.SetFragmentMass(18.0);  // products at the last precursor - 18, within 500 mmu
  Read(fragment);
  // Points appear just for the four scans that the "ms" filter left out above. A scan without a
  // matching product still gets a point, with intensity 0.
  ExpectPoints(fragment, {{6, 7}, {7, 3}, {12, 0}, {13, 0}});
}

TEST_F(Chromatograms, DetectorTraceTypes) {
  file->SetVirtualDataObject(PDA_DEVICE, 1);
  CRawChro band(TRACE_WAVELENGTH_RANGE);
  band.AddMassRange({203.0, 207.0});
  CRawChro total(TRACE_TOTAL_SCAN);
  CRawChro maximum(TRACE_SPECTRUM_MAXIMUM);
  CRawChro maximumInRange(TRACE_SPECTRUM_MAXIMUM);
  maximumInRange.AddMassRange({200.0, 205.0});
  CRawChro* all[] = {&band, &total, &maximum, &maximumInRange};
  int added = -1;
  ASSERT_EQ(file->GetChro(all, 4, &added, 1, -1, -1), 1);
  // The count is per trace: four traces over three scans report 3, not 12.
  EXPECT_EQ(added, 3);
  ExpectPoints(band, {{1, 7}, {2, 14}, {3, 2}});
  ExpectPoints(total, {{1, 21}, {2, 42}, {3, 14}});
  ExpectPoints(maximum, {{1, 6}, {2, 12}, {3, 9}});
  EXPECT_FLOAT_EQ(maximum.GetReadings()[2].basePeak, 210.0f);
  ExpectPoints(maximumInRange, {{1, 3}, {2, 6}, {3, 1}});
  // The maximum of scan 3 lies at 210, outside 200 to 205, so the limited trace falls back to 1 at
  // 200.
  EXPECT_FLOAT_EQ(maximumInRange.GetReadings()[2].basePeak, 200.0f);
  EXPECT_DOUBLE_EQ(total.GetReadings()[1].position, 1.5);

  file->SetVirtualDataObject(UV_DEVICE, 1);
  CRawChro channel1(static_cast<ChroTraceTypes>(UV_CHANNEL_1));
  CRawChro channel2(static_cast<ChroTraceTypes>(UV_CHANNEL_1 + 1));
  // The channel trace types follow one another, so the third channel is the first plus 2. Asking
  // for one that is absent yields zeros and does not fail the call for the other two.
  CRawChro channel3(static_cast<ChroTraceTypes>(UV_CHANNEL_1 + 2));
  CRawChro* uv[] = {&channel1, &channel2, &channel3};
  ASSERT_EQ(file->GetChro(uv, 3, nullptr, 1, -1, -1), 1);
  ExpectPoints(channel1, {{1, 10}, {2, 11}, {3, 12}, {4, 13}});
  ExpectPoints(channel2, {{1, 100}, {2, 110}, {3, 120}, {4, 130}});
  ExpectPoints(channel3, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});  // a channel the detector lacks

  file->SetVirtualDataObject(ANALOG_DEVICE, 2);
  CRawChro pressure(static_cast<ChroTraceTypes>(ANALOG_CHANNEL_1));
  ASSERT_EQ(Read(pressure), 1);
  ExpectPoints(pressure, {{1, 300}, {2, 301}});

  // Trace types that do not belong to the stream.
  CRawChro tic(TRACE_TIC);
  // A trace type foreign to the current stream makes the read return 0 and leaves the trace
  // without points.
  EXPECT_EQ(Read(tic), 0);
  EXPECT_EQ(tic.GetNumReadings(), 0);
  file->SetVirtualDataObject(UV_DEVICE, 1);
  CRawChro analogOnUV(static_cast<ChroTraceTypes>(ANALOG_CHANNEL_1));
  EXPECT_EQ(Read(analogOnUV), 0);
  file->SetVirtualDataObject(AD_CARD_DEVICE, 1);  // none: nothing is current
  // This trace was read from the UV stream before; it fails now because the selection above left
  // no current stream.
  EXPECT_EQ(Read(channel1), 0);
}

TEST_F(Chromatograms, DifferenceAndSumPointByPoint) {
  file->SetVirtualDataObject(MS_DEVICE, 1);
  const std::vector<Point> tic = {{5, 60}, {6, 27}, {7, 7}, {8, 3}, {9, 19}, {10, 90}, {11, 63}, {12, 9}, {13, 6}, {14, 34}};
  const std::vector<Point> xic = {{5, 10}, {6, 0}, {7, 0}, {8, 1}, {9, 7}, {10, 40}, {11, 0}, {12, 0}, {13, 0}, {14, 12}};
  for (int op : {CHRO_OPERATOR_MINUS, CHRO_OPERATOR_PLUS}) {
    // Both traces are built anew for each operator, because CalcChro overwrites the first one with
    // the result.
    CRawChro a(TRACE_TIC);
    CRawChro b(TRACE_MASS_RANGE);
    b.AddMassRange({99.5, 100.5});
    CRawChro* pair[] = {&a, &b};
    ASSERT_EQ(file->GetChro(pair, 2, nullptr, 1, -1, -1), 1);
    ASSERT_EQ(file->CalcChro(&a, op, &b, false), 1);
    std::vector<Point> expected;
    for (size_t i = 0; i < tic.size(); ++i)
      expected.push_back({tic[i].scan, tic[i].intensity + (op == CHRO_OPERATOR_MINUS ? -1 : 1) * xic[i].intensity});
    ExpectPoints(a, expected);
    EXPECT_EQ(a.GetOperator(), op);
    EXPECT_EQ(a.GetTraceType(), TRACE_TIC);
    // The result keeps its own trace type and records the type and mass ranges of the operand as
    // its second definition.
    EXPECT_EQ(a.GetTraceType2(), TRACE_MASS_RANGE);
    ASSERT_EQ(a.NumberMassRanges2(), 1);
    EXPECT_DOUBLE_EQ(a.MassRange2(0).low, 99.5);
    ExpectPoints(b, xic);  // the operand stays as it was
  }
  // Scans the second trace lacks count as 0; a negative result can be clipped.
  const CFilter ms1 = Parse(L"ms");
  CRawChro a(TRACE_MASS_RANGE);
  a.AddMassRange({99.5, 100.5});
  CRawChro b(TRACE_TIC, &ms1);
  CRawChro* pair[] = {&a, &b};
  file->GetChro(pair, 2, nullptr, 1, 5, 6);
  EXPECT_EQ(CalcChro(&a, CHRO_OPERATOR_MINUS, &b, true), 1);
  // Scan 5 gives 10 - 60 = -50, which is clipped to 0. The filtered trace has no point for scan 6,
  // so there it is 0 - 0.
  ExpectPoints(a, {{5, 0}, {6, 0}});
  // An operator that is neither plus nor minus is refused with 0, as is a null trace below.
  EXPECT_EQ(CalcChro(&a, 3, &b, false), 0);
  EXPECT_EQ(CalcChro(nullptr, CHRO_OPERATOR_PLUS, &b, false), 0);
}

TEST_F(Chromatograms, AppendFromTheMiddleOfARunStartingAtScan5) {
  file->SetVirtualDataObject(MS_DEVICE, 1);
  const runheader& header = file->GetRunHeader();
  ASSERT_EQ(header.firstScan, 5);

  // Reference result: the whole run read in one call and subtracted once. The stepwise traces
  // below must end up equal to it.
  CRawChro full(TRACE_TIC), fullB(TRACE_MASS_RANGE);
  fullB.AddMassRange({99.5, 100.5});
  CRawChro* fullPair[] = {&full, &fullB};
  file->GetChro(fullPair, 2, nullptr, 1, -1, -1);
  CalcChro(&full, CHRO_OPERATOR_MINUS, &fullB, false);

  CRawChro a(TRACE_TIC), b(TRACE_MASS_RANGE);
  b.AddMassRange({99.5, 100.5});
  CRawChro* pair[] = {&a, &b};
  int added = 0;
  ASSERT_EQ(file->GetChro(pair, 2, &added, 1, 5, 9), 1);
  EXPECT_EQ(added, 5);
  CalcChro(&a, CHRO_OPERATOR_MINUS, &b, false);
  // As a real-time trace does: from the first scan + the scans read, to the
  // first scan + the last scan - 1 (beyond the run: clipped to it).
  const int from = header.firstScan + a.GetNumScansRead();
  const int to = header.firstScan + header.lastScan - 1;
  EXPECT_EQ(from, 10);
  EXPECT_EQ(to, 18);
  ASSERT_EQ(file->GetChro(pair, 2, &added, 0, from, to), 1);
  EXPECT_EQ(added, 5);
  // The points of scans 5 to 9 already hold the difference. Subtracting there again would turn
  // scan 5 from 60 - 10 = 50 into 40.
  CalcChro(&a, CHRO_OPERATOR_MINUS, &b, false);  // only the new points
  ExpectPoints(a, Points(full));
  EXPECT_EQ(a.GetNumScansRead(), 10);
  // Nothing more to read.
  ASSERT_EQ(file->GetChro(pair, 2, &added, 0, header.firstScan + a.GetNumScansRead(), to), 1);
  // The start is now 5 + 10 = 15, past the last scan 14. That is still a success, with nothing
  // added and the old points kept.
  EXPECT_EQ(added, 0);
  EXPECT_EQ(a.GetNumReadings(), 10);
}

TEST(CRawChro, ReadingsFromATimeAndTakingOverPoints) {
  CRawChro chro(TRACE_TIC);
  EXPECT_EQ(chro.GetReadings(), nullptr);
  auto* points = new _vx_data_peak[3]{};
  for (int i = 0; i < 3; ++i) {
    points[i].position = 1.0 + i;
    points[i].intensity = 10.0 * (i + 1);
  }
  chro.SetDataPeakPtr(points, 3);
  int remaining = -1;
  // Gives the first point at or after the time, and the number of points from there to the end.
  // The points lie at 1, 2 and 3, so 1.5 finds the one at 2 with 2 remaining.
  const _vx_data_peak* from = chro.GetReadings(1.5, &remaining);
  ASSERT_NE(from, nullptr);
  EXPECT_DOUBLE_EQ(from->intensity, 20.0);
  EXPECT_EQ(remaining, 2);
  EXPECT_EQ(chro.GetReadings(3.5, &remaining), nullptr);
  EXPECT_EQ(remaining, 0);
  // A time that equals a point's position finds that point, and the count may be left out by
  // passing null.
  ASSERT_NE(chro.GetReadings(2.0, nullptr), nullptr);
  EXPECT_EQ(chro.GetReadings(2.0, nullptr)->position, 2.0);
  chro.SetDataPeakPtr(nullptr, 0);
  EXPECT_EQ(chro.GetNumReadings(), 0);
}

}  // namespace

namespace {

TEST(CRawChro, CopiesKeepDefinitionAndPointsAndShareTheFilter) {
  const CFilter filter = rawfixture::ParseFilter(L"ms");
  CRawChro chro(TRACE_BASE_PEAK, &filter, 0.25, 1, L"trace");
  chro.AddMassRange({100.0, 200.0});
  chro.SetFragmentMass(18.0);
  auto* points = new _vx_data_peak[1]{};
  points[0].intensity = 5.0;
  chro.SetDataPeakPtr(points, 1);
  const CRawChro copy(chro);
  // The copy points to the same filter object, so the filter has to outlive both traces. The
  // points, in contrast, are duplicated, as the differing addresses below show.
  EXPECT_EQ(copy.GetFilter(), &filter);
  EXPECT_EQ(copy.GetName(), L"trace");
  EXPECT_DOUBLE_EQ(copy.GetDelay(), 0.25);
  EXPECT_DOUBLE_EQ(copy.GetFragmentMass(), 18.0);
  ASSERT_EQ(copy.NumberMassRanges(), 1);
  EXPECT_DOUBLE_EQ(copy[0].high, 200.0);
  // One range is defined, so index 1 is out of bounds and yields a zero range.
  EXPECT_EQ(copy.MassRange(1).low, 0.0);
  ASSERT_EQ(copy.GetNumReadings(), 1);
  EXPECT_NE(copy.GetReadings(), chro.GetReadings());
  ASSERT_NE(copy.GetReadings(), nullptr);
  EXPECT_DOUBLE_EQ(copy.GetReadings()->intensity, 5.0);
}

}  // namespace
