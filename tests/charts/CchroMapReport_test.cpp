/*
 * Checks the map report from its default settings through row counting and scaling to drawing and
 * storage. Most tests feed a report three small rows through Rows::Into and then read the
 * settings, the row objects or the calls recorded in a metafile context. The row count comes from
 * the step and the mass range, and NumberOfTraces may change the step as it counts. The storage
 * tests work on the last 128 bytes of a record, which hold the settings block, or build a schema-0
 * record by hand. Two tests draw whole displays from small run files to see that huge or undefined
 * mass ranges stay harmless.
 */
#include "charts/CchroMapReport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "charts/CionmapDisplay.h"
#include "charts/CmapDisplayTesting.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/ArchiveTesting.h"
#include "support/StoredFields.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"

using gdi::RecordOp;

namespace {

// Gives each test a registry sandbox; the label test counts on finding nothing configured there.
class MapReport : public RegistrySandbox {};

// A report whose protected parts the tests read.
class OpenMapReport : public CchroMapReport {
public:
  using CchroMapReport::SetTraceBaseModes;
  int ScaledSame() const { return m_Settings.scaledSame; }
  int BaseMode() const { return m_Settings.baseMode; }
  CString ZName() const { return m_sZAxisName; }
  void SetZNamed(Named named) { m_Settings.zNamed = named; }
};

// Three rows of five points over the times 1 to 5.
struct Rows {
  // The highest points of the rows are 8, 5 and 4, so a base value tells which row it came from.
  std::array<std::array<float, 5>, 3> values{{{0, 2, 8, 2, 0}, {1, 3, 5, 3, 1}, {0, 0, 4, 0, 0}}};
  // The pointers lead into this object's own values, which must therefore be declared first. The
  // report reads the rows through them without copying, so a Rows object has to outlive the
  // report's use of it and must not be copied.
  std::array<float*, 3> pointers{values[0].data(), values[1].data(), values[2].data()};
  std::array<double, 5> times{1.0, 2.0, 3.0, 4.0, 5.0};

  void Into(CchroMapReport& report, int rows = 3, TraceType type = TRACE_ORDINARY) {
    report.SetRange(1.0, 5.0);
    // With the default step of 1.0 this counts three rows for 100 to 102. SetTraces is told its
    // row count separately, so a test can pass fewer.
    report.NumberOfTraces(100.0, 102.0);
    const CString title(L"+ full ms");
    report.SetTraces(5, rows, 100.0, 102.0, 0.0, pointers.data(), times.data(), type, &title);
  }
};

std::vector<recorded::Text> DrawnTexts(CchroMapReport& report) {
  CMetaFileDC dc;
  EXPECT_TRUE(dc.Create());
  report.SetRect(RECT{20, 30, 620, 430});
  report.Draw(&dc);
  return recorded::Texts(dc);
}

// Counts the recorded calls of one kind, either all of them or only those made with a given brush
// colour; CLR_INVALID stands for no colour filter.
size_t Drawn(CchroMapReport& report, RecordOp op, COLORREF brush = CLR_INVALID) {
  CMetaFileDC dc;
  EXPECT_TRUE(dc.Create());
  report.SetRect(RECT{0, 0, 600, 400});
  report.Draw(&dc);
  size_t n = 0;
  // Only the low 24 bits are compared, since a COLORREF keeps red, green and blue there.
  for (const gdi::Record* r : recorded::Of(dc, op))
    if (brush == CLR_INVALID || (r->state.brush.lbColor & 0xFFFFFF) == (brush & 0xFFFFFF)) ++n;
  return n;
}

// A schema-0 record: the graph page of its time (no class records, three
// axis names, empty amplifiers, annotations and markers), then the block.
Bytes SchemaZeroRecord(const CchroMapReport::MapSettings& block) {
  return StoreToBytes([&](CArchive& ar) {
    const RECT rect{0, 0, 0, 0};
    ar.Write(&rect, sizeof rect);
    // The page settings fill a fixed 256 bytes: the defaults come first and the rest stays zero.
    BYTE settings[256] = {};
    const CgraphReport::Settings defaults;
    std::memcpy(settings, &defaults, sizeof defaults);
    ar.Write(settings, sizeof settings);
    ar << CString(L"Time (min)") << CString(L"Relative Abundance") << CString(L"m/z");
    // Amplifiers and annotations: a rectangle and the empty flag each; the
    // markers: the empty flag.
    for (int i = 0; i < 2; ++i) {
      ar.Write(&rect, sizeof rect);
      ar << BYTE{1};
    }
    ar << BYTE{1};
    // The block has to come last, right behind the empty marker flag, because nothing in the
    // record says where it starts.
    ar.Write(&block, 128);
  });
}

}  // namespace

TEST_F(MapReport, StartsWithTheMapDefaultsAndTheLabelTexts) {
  OpenMapReport report;
  const CchroMapReport::MapSettings& s = report.GetMapSettings();
  EXPECT_EQ(s.angle1, 30.0);
  EXPECT_EQ(s.angle2, 30.0);
  EXPECT_EQ(s.backdrop, 1);
  EXPECT_EQ(s.layout, CchroMapReport::Density);
  EXPECT_EQ(s.style3d, CchroMapReport::Shaded);
  EXPECT_EQ(s.normalisation, CchroMapReport::NormTimeRange);
  EXPECT_EQ(s.normValue, 1);
  EXPECT_EQ(s.backdropColor, RGB(192, 192, 192));
  EXPECT_EQ(s.shade20, RGB(255, 255, 64));
  EXPECT_EQ(s.factor, 2.0);
  EXPECT_EQ(report.StepSize(), 1.0);
  EXPECT_EQ(report.GetNumberOfTraces(), 0);
  EXPECT_EQ(report.GetXAxisName(), CString(L"Time (min)"));
  EXPECT_EQ(report.GetYAxisName(0), CString(L"Relative Abundance"));
  EXPECT_EQ(report.ZName(), CString(L"m/z"));
  EXPECT_EQ(CchroMapReport::m_MassLabel, CString(L"Mass:"));
  EXPECT_EQ(CchroMapReport::m_NoMatchLabel, CString(L"No scan(s) match the scan filter."));
  EXPECT_EQ(CchroMapReport::m_DaughterMassLabel, CString(L"Product Mass"));
}

TEST_F(MapReport, SettersStoreTheirFieldsAndIgnoreAStepOfZeroOrLess) {
  CchroMapReport report;
  report.SetStyles(45.0, 10.0, 0, CchroMapReport::Overlay, CchroMapReport::SolidColour);
  report.SetColors(1, 2, 3, 4, 5, 6, 7, 8, 9, true, true, 4.5);
  report.SetNormalization(CchroMapReport::NormAllTimes, 0, 5.0, 50.0, Ctrace::FixedRange);
  report.SetGrid(true);
  const CchroMapReport::MapSettings& s = report.GetMapSettings();
  EXPECT_EQ(report.GetOverlay(), 1);
  EXPECT_EQ(report.GetBackdrop(), 0);
  EXPECT_EQ(s.style3d, CchroMapReport::SolidColour);
  EXPECT_EQ(s.backdropColor, 1u);
  EXPECT_EQ(s.shade100, 8u);
  EXPECT_EQ(s.solidColor, 9u);
  // The sum is 3 only if all three switches are on.
  EXPECT_EQ(s.grayScale + s.logScale + s.gridLines, 3);
  EXPECT_EQ(s.normalisation, CchroMapReport::NormAllTimes);
  Ctrace::NormalMode mode;
  double low, high;
  report.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(mode, Ctrace::FixedRange);
  EXPECT_EQ(low, 5.0);
  EXPECT_EQ(high, 50.0);

  // A step of zero or less could not divide a range into rows, so both calls must leave the 1.0 in
  // place.
  report.StepSize(0.0);
  report.StepSize(-1.0);
  EXPECT_EQ(report.StepSize(), 1.0);
  report.StepSize(2.5);
  EXPECT_EQ(report.StepSize(), 2.5);
}

TEST_F(MapReport, NumberOfTracesCentresWholeStepsAndEvensOutOthers) {
  struct Case {
    double step, low, high;
    int rows;
    double rowLow, rowHigh, stepAfter;
  };
  // A whole step is kept, and the edges move out to suit: 99.6 to 102.4 at step 1 gives rows at
  // 100, 101 and 102 with edges 99.5 and 102.5. Another step gives int(width / step) + 1 rows and
  // is then evened out: 1950 / 3.75 is 520, so 521 rows of 1950 / 521. A deviation of 0.00005
  // still counts as whole, one of 0.0001 does not.
  const Case cases[] = {
      {1.0, 99.6, 102.4, 3, 99.5, 102.5, 1.0},
      {2.0, 100.0, 110.0, 5, 100.0, 110.0, 2.0},
      {0.5, 100.0, 101.0, 3, 100.0, 101.0, 1.0 / 3.0},
      {1.00005, 99.6, 102.4, 3, 100.0 - 1.00005 / 2, 102.0 + 1.00005 / 2, 1.00005},
      {0.9999, 100.0, 101.0, 2, 100.0, 101.0, 0.5},
      {3.75, 50.0, 2000.0, 521, 50.0, 2000.0, 1950.0 / 521},
      {5.0, 50.0, 2000.0, 390, 49.5, 2000.5, 5.0},
  };
  for (const Case& c : cases) {
    CchroMapReport report;
    // The step must be set first, because NumberOfTraces reads it and may replace it.
    report.StepSize(c.step);
    EXPECT_EQ(report.NumberOfTraces(c.low, c.high), c.rows) << c.step;
    double low, high;
    report.GetRowRange(&low, &high);
    // Steps and edges such as 1.0 / 3.0 are rounded results, so they are compared to within a few
    // units in the last place.
    EXPECT_DOUBLE_EQ(low, c.rowLow) << c.step;
    EXPECT_DOUBLE_EQ(high, c.rowHigh) << c.step;
    EXPECT_DOUBLE_EQ(report.StepSize(), c.stepAfter) << c.step;
  }
  CchroMapReport reversed;
  reversed.StepSize(0.5);
  // The same count gives int(-1 / 0.5) + 1 = -1. Evening out over that would make the step
  // positive or negative by accident, so it is left at 0.5.
  EXPECT_EQ(reversed.NumberOfTraces(101.0, 100.0), -1);
  EXPECT_EQ(reversed.StepSize(), 0.5) << "a reversed range keeps the step usable";
}

// Ranges and steps a caller or a run can give that no int holds: counted in
// doubles, refused when the range is no number, and cut to the most rows a
// map draws.
TEST_F(MapReport, NumberOfTracesOfHugeOrNoRangesStaysWithinTheRowsAMapDraws) {
  constexpr int most = CchroMapReport::kMostRows;
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double step, low, high;
    int rows;
    double rowLow, rowHigh, stepAfter;
  };
  // The limit holds in both directions, so a reversed range can give -most. From -1e308 to 1e308
  // the width is 2e308, more than a double can hold; it becomes infinite and counts as no range,
  // with 0 rows and both edges 0.
  const Case cases[] = {
      {1.0, 0.0, 1e300, most, -0.5, most - 0.5, 1.0},           // whole steps: the first rows of the range
      {1e300, 0.0, 1e300, 1, 0.0, 1e300, 1e300},                 // a whole step beyond every int
      {0.5, 0.0, 1e300, most, 0.0, 1e300, 1e300 / most},         // evened out over the most rows
      {1e-300, 0.0, 1.0, most, 0.0, 1.0, 1.0 / most},            // a band of almost nothing
      {0.5, 1e300, 0.0, -most, 1e300, 0.0, 0.5},                 // reversed: no rows
      {1.0, -1e308, 1e308, 0, 0.0, 0.0, 1.0},                    // a width beyond every double
      {0.5, 0.0, nan, 0, 0.0, 0.0, 0.5},
      {1.0, nan, 100.0, 0, 0.0, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.low << " .. " << c.high);
    CchroMapReport report;
    report.StepSize(c.step);
    EXPECT_EQ(report.NumberOfTraces(c.low, c.high), c.rows);
    double low, high;
    report.GetRowRange(&low, &high);
    EXPECT_DOUBLE_EQ(low, c.rowLow);
    // When whole steps are cut off, the upper edge follows the rows that remain: most rows of 1.0
    // starting at -0.5 end at most - 0.5.
    EXPECT_DOUBLE_EQ(high, c.rowHigh);
    EXPECT_DOUBLE_EQ(report.StepSize(), c.stepAfter);
  }
}

// A run whose header gives a mass range no int holds, mapped over all of it:
// the mass-spectrometer map has a band per pixel row, the PDA map (whole
// steps from the spectra) no more than the most rows, and both draw.
TEST_F(MapReport, AMapOverAHugeRunRangeDrawsARowCountItCanShow) {
  using namespace maptest;
  rawfixture::TempDir dir;
  Controller ms = MapRunMS();
  // The header range is widened to match the mass range asked for below, so the run itself does
  // not narrow it.
  ms.lowMass = 0.0;
  ms.highMass = 1e300;
  Controller pda = MapRunPDA();
  pda.lowMass = 0.0;
  pda.highMass = 1e6;
  struct Case {
    const wchar_t* name;
    Controller controller;
    double high;
    int fewest, most;
  };
  // The drawing is 300 pixels high, so a band per pixel row cannot give more than about that many
  // rows; the lower limit of 100 rules out a map that collapses to a few bands.
  const Case cases[] = {{L"ms.rawdb", ms, 1e300, 100, 301}, {L"pda.rawdb", pda, 1e6, 1, CchroMapReport::kMostRows}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.name).ToUtf8());
    // Declared before the display, so it is destroyed after it; the data object refers to the file
    // only by a plain pointer.
    const std::unique_ptr<CRawfile> file = OpenFile(dir, c.name, {c.controller});
    ASSERT_TRUE(file);
    CmapDisplay display;
    CDataObj object(file.get(), c.controller.type);
    display.SetTheDataObj(object);
    display.SetTimeRange(1.0, 4.0);
    display.SetMassRange(0.0, c.high);
    // Creating the Drawing draws the display, so both ranges have to be set before it.
    Drawing drawing(display, 400, 300);
    EXPECT_GE(display.GetNumberOfTraces(), c.fewest);
    EXPECT_LE(display.GetNumberOfTraces(), c.most);
    // A map without rows records a single text, so more than ten records means that a map was
    // really drawn.
    EXPECT_GT(drawing.dc.Records().size(), 10u);
  }
}

TEST_F(MapReport, LabelStringsFollowTheDetector) {
  OpenMapReport report;
  // The second argument chooses the scale: 1 gives the relative name, 0 the absolute one.
  report.SetLabelStrings(PDA_DEVICE, 1);
  EXPECT_EQ(report.GetYAxisName(0), CString(L"Relative Absorbance"));
  EXPECT_EQ(report.ZName(), CString(L"nm"));
  // This label is a static member shared by all reports. The MS_DEVICE call further down puts
  // "Mass:" back.
  EXPECT_EQ(CchroMapReport::m_MassLabel, CString(L"wavelength:"));
  report.SetLabelStrings(UV_DEVICE, 0);
  EXPECT_EQ(report.GetYAxisName(0), CString(L"uAU"));
  report.SetLabelStrings(MS_DEVICE, 0);
  EXPECT_EQ(report.GetYAxisName(0), CString(L"Intensity"));
  EXPECT_EQ(report.ZName(), CString(L"m/z"));
  EXPECT_EQ(CchroMapReport::m_MassLabel, CString(L"Mass:"));

  EXPECT_EQ(CchroMapReport::GetDefYName(MS_DEVICE, 1), CString(L"Relative Abundance"));
  EXPECT_EQ(CchroMapReport::GetDefYName(UV_DEVICE, 0), CString(L"uAU"));
  EXPECT_EQ(CchroMapReport::GetDefYName(ANALOG_DEVICE, 1), CString(L"Relative Intensity"));
  // A scale that is neither 0 nor 1 has no name and gives an empty string.
  EXPECT_EQ(CchroMapReport::GetDefYName(MS_DEVICE, 2), CString());

  // Nothing configured: named from the detector, relative scale.
  report.SetPercentYScale(0, 0);
  // The relative scale was switched off just before, so the 1 read below must come from this call.
  report.SetScaleAndLabelsBasedOnQuarrionConfig(MS_DEVICE);
  EXPECT_EQ(report.NameFromDetectorType(0), 1);
  EXPECT_EQ(report.GetPercentYScale(0), 1);
  EXPECT_EQ(report.GetYAxisName(0), CString(L"Relative Abundance"));
}

TEST_F(MapReport, RowsAreTracesOverTheCallersArraysWithTheirAxisKind) {
  Rows rows;
  CchroMapReport report;
  rows.Into(report);
  ASSERT_EQ(report.GetNumberOfTraces(), 3);
  EXPECT_EQ(report.GetTitle(), CString(L"+ full ms"));
  const float* data = nullptr;
  int count = 0;
  report.GetRow(1)->GetData(&data, &count);
  // The same address proves that the row reads the caller's array and holds no copy.
  EXPECT_EQ(data, rows.values[1].data());
  EXPECT_EQ(count, 5);
  ASSERT_NE(report.GetRow(0), nullptr);
  EXPECT_EQ(report.GetRow(0)->GetXType(), CURSOR_TIME);
  // One past the last row gives null.
  EXPECT_EQ(report.GetRow(3), nullptr);
  double first, last;
  report.GetXRangeOfRows(&first, &last);
  EXPECT_EQ(first, 100.0);
  EXPECT_EQ(last, 102.0);

  // A second SetTraces replaces the three rows instead of adding to them, and the trace type
  // decides the kind of x axis.
  rows.Into(report, 2, TRACE_IONMAP);
  EXPECT_EQ(report.GetNumberOfTraces(), 2);
  EXPECT_EQ(report.GetRow(0)->GetXType(), CURSOR_IONMAP);
  ASSERT_NE(report.GetRow(0), nullptr);
  EXPECT_EQ(report.GetRow(0)->GetTraceType(), TRACE_IONMAP);

  CchroMapReport copy(report);
  EXPECT_EQ(copy.GetNumberOfTraces(), 0) << "a copy has no rows";
  EXPECT_EQ(copy.GetTitle(), report.GetTitle());
}

TEST_F(MapReport, NormalisationSetsTheSplitPageAndRowBaseModes) {
  struct Case {
    CchroMapReport::NormMode mode;
    int value, scaledSame, baseMode;
  };
  // NormSubsection scales the rows alike even though its value is 0. NormAllTimes is the mode that
  // takes the base from the whole trace instead of the displayed window.
  const Case cases[] = {{CchroMapReport::NormSubsection, 0, 1, Ctrace::DisplayedWindow},
                        {CchroMapReport::NormTimeRange, 0, 0, Ctrace::DisplayedWindow},
                        {CchroMapReport::NormAllTimes, 1, 1, Ctrace::WholeTrace}};
  for (const Case& c : cases) {
    Rows rows;
    OpenMapReport report;
    rows.Into(report);
    report.SetNormalization(c.mode, c.value, 0.0, 100.0, Ctrace::PercentOfBase);
    // The base mode is handed to rows that already exist, so Into() has to come before this call.
    report.SetTraceBaseModes();
    EXPECT_EQ(report.ScaledSame(), c.scaledSame) << c.mode;
    EXPECT_EQ(report.BaseMode(), c.baseMode) << c.mode;
    Ctrace::BaseMode mode;
    // Only the base mode is wanted; the other outputs may be null. The cast is needed because
    // GetRow returns a const row.
    const_cast<CchroMapTrace*>(report.GetRow(2))->GetScalingMode(nullptr, &mode, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(mode, c.baseMode) << c.mode;
  }
}

TEST_F(MapReport, AFixedScaleLocksEveryRowUntilReset) {
  Rows rows;
  CchroMapReport report;
  rows.Into(report);
  auto* row = const_cast<CchroMapTrace*>(report.GetRow(2));
  // Unlocked, the base is the row's own highest point, the 4 in {0, 0, 4, 0, 0}.
  EXPECT_EQ(row->GetBase(), 4.0);
  report.SetTracesFixScale(50.0);
  EXPECT_EQ(row->GetBase(), 50.0);
  report.ResetTracesFixScale();
  EXPECT_EQ(row->GetBase(), 4.0);
}

TEST_F(MapReport, WithoutRowsOnlyTheNoMatchTextIsDrawn) {
  CchroMapReport report;
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  report.SetRect(RECT{20, 30, 620, 430});
  report.Draw(&dc);
  const auto texts = recorded::Texts(dc);
  ASSERT_EQ(texts.size(), 1u);
  // The text stands 10 units in from the left and top of the rectangle: 20 + 10 and 30 + 10.
  EXPECT_EQ(texts[0], (recorded::Text{30, 40, L"No scan(s) match the scan filter."}));
  // The text is the only record, so no axes, frame or saved context are written either.
  EXPECT_EQ(dc.Records().size(), 1u);
}

TEST_F(MapReport, EachLayoutDrawsTheRowsItsOwnWay) {
  Rows rows;
  CchroMapReport report;
  rows.Into(report);
  report.SetStyles(30.0, 30.0, 1, CchroMapReport::Stack, CchroMapReport::Shaded);
  // A stack already fills some rectangles, so this count serves as the baseline for the density
  // map's cells.
  const size_t stackRects = Drawn(report, RecordOp::FillSolidRect);
  EXPECT_GE(Drawn(report, RecordOp::Polyline), 3u) << "one line per row";

  report.SetStyles(30.0, 30.0, 1, CchroMapReport::Density, CchroMapReport::Shaded);
  EXPECT_GT(Drawn(report, RecordOp::FillSolidRect), stackRects) << "a cell per non-zero point";

  report.SetStyles(30.0, 30.0, 1, CchroMapReport::Overlay, CchroMapReport::SolidColour);
  // No colours were set, so this is the default solid colour.
  EXPECT_GT(Drawn(report, RecordOp::Polygon, RGB(255, 0, 255)), 0u) << "quadrilaterals in the solid colour";
  report.SetStyles(30.0, 30.0, 1, CchroMapReport::Stack, CchroMapReport::SolidColour);
  // The 3-D style matters to the overlay only; a stack with the same style draws no such polygons.
  EXPECT_EQ(Drawn(report, RecordOp::Polygon, RGB(255, 0, 255)), 0u);
}

TEST_F(MapReport, TheDepthAxisIsNamedByItsNameMode) {
  Rows rows;
  OpenMapReport report;
  rows.Into(report);
  report.SetStyles(30.0, 30.0, 1, CchroMapReport::Stack, CchroMapReport::Shaded);
  auto named = [&] {
    for (const recorded::Text& t : DrawnTexts(report))
      if (t.text == L"m/z") return true;
    return false;
  };
  // In its initial mode the name is drawn as soon as there are several rows.
  EXPECT_TRUE(named());
  report.SetZNamed(CgraphReport::NeverNamed);
  EXPECT_FALSE(named());
  report.SetZNamed(CgraphReport::AlwaysNamed);
  // A single row must suppress the name even in AlwaysNamed mode, the strongest case for drawing
  // it.
  rows.Into(report, 1);
  EXPECT_FALSE(named()) << "one row has no depth axis";
}

TEST_F(MapReport, StoresItsSettingsAsOneBlockAfterTheGraphPage) {
  CchroMapReport report;
  report.SetStyles(45.0, 15.0, 0, CchroMapReport::Overlay, CchroMapReport::ShadedFramed);
  report.SetColors(RGB(1, 2, 3), RGB(4, 5, 6), 7, 8, 9, 10, 11, 12, 13, true, false, 6.0);
  report.SetGrid(true);
  report.SetNormalization(CchroMapReport::NormAllTimes, 0, 0.0, 100.0, Ctrace::PercentOfBase);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
  ASSERT_GE(bytes.size(), 128u);
  CchroMapReport::MapSettings block;
  // The block is found by counting back from the end, so the test does not depend on the length of
  // the graph page before it.
  std::memcpy(&block, bytes.data() + bytes.size() - 128, 128);
  EXPECT_EQ(block.angle1, 45.0);
  EXPECT_EQ(block.style3d, CchroMapReport::ShadedFramed);
  // The stored order differs from that of SetColors: shade100 is its eighth colour argument but
  // lies ahead of shade20, the fourth, in the block.
  EXPECT_EQ(block.shade100, 12u);
  EXPECT_EQ(block.shade20, 8u);
  EXPECT_EQ(bytes[bytes.size() - 128 + 72], 1) << "gray scale";
  EXPECT_EQ(bytes[bytes.size() - 128 + 73], 1) << "grid lines";
  EXPECT_EQ(bytes[bytes.size() - 128 + 74], 0) << "log scale";
  // Bytes 75 to 79 fill up to the double at offset 80, and those from 88 on follow its end. They
  // must be zero, so that equal settings always give equal records.
  for (size_t i = 75; i < 80; ++i) EXPECT_EQ(bytes[bytes.size() - 128 + i], 0);
  for (size_t i = 88; i < 128; ++i) EXPECT_EQ(bytes[bytes.size() - 128 + i], 0);

  CchroMapReport loaded;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
  EXPECT_EQ(std::memcmp(&loaded.GetMapSettings(), &report.GetMapSettings(), 128), 0);
}

// The settings block with every field its own value, at its offset (the
// layout, 3-D style and normalisation from their sets; the three byte flags
// are read as 0 or 1 and have rows of their own below).
const StoredFields kDistinctMapSettings = {
    StoredField::Real(0, 45.5), StoredField::Real(8, 15.25), {16, 4, 11}, {20, 4, CchroMapReport::Overlay},
    {24, 4, CchroMapReport::ShadedFramed}, {28, 4, CchroMapReport::NormAllTimes}, {32, 4, 15}, {36, 4, 0x010203}, {40, 4, 0x020304}, {44, 4, 0x030405}, {48, 4, 0x040506},
    {52, 4, 0x050607}, {56, 4, 0x060708}, {60, 4, 0x070809}, {64, 4, 0x08090A}, {68, 4, 0x090A0B},
    StoredField::Real(80, 6.5),
};

TEST_F(MapReport, EverySettingIsLoadedFromAndStoredToItsOwnPlace) {
  ASSERT_EQ(FixtureFaults(kDistinctMapSettings), "");
  // Each row sets one of the byte flags (grey scale, grid lines, log scale).
  for (size_t flag = 0; flag < 3; ++flag) {
    SCOPED_TRACE(flag);
    StoredFields fields = kDistinctMapSettings;
    // One flag is set per round. With all three on at once, two flags that had changed places
    // would go unnoticed.
    fields.push_back({72 + flag, 1, 1});
    CchroMapReport report;
    Bytes bytes = StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
    ASSERT_GE(bytes.size(), 128u);
    const size_t at = bytes.size() - 128;
    const Bytes table = LayOut(128, fields);
    // A real record supplies the graph page, and only its last 128 bytes are replaced by the
    // table.
    std::copy(table.begin(), table.end(), bytes.begin() + static_cast<long>(at));

    CchroMapReport loaded;
    EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
    const CchroMapReport::MapSettings& s = loaded.GetMapSettings();
    EXPECT_EQ(s.angle1, 45.5);
    EXPECT_EQ(s.angle2, 15.25);
    EXPECT_EQ(s.backdrop, 11);
    EXPECT_EQ(s.layout, CchroMapReport::Overlay);
    EXPECT_EQ(s.style3d, CchroMapReport::ShadedFramed);
    EXPECT_EQ(s.normalisation, CchroMapReport::NormAllTimes);
    EXPECT_EQ(s.normValue, 15);
    EXPECT_EQ(s.backdropColor, 0x010203u);
    EXPECT_EQ(s.lineColor, 0x020304u);
    EXPECT_EQ(s.shade0, 0x030405u);
    EXPECT_EQ(s.shade100, 0x040506u);
    EXPECT_EQ(s.solidColor, 0x050607u);
    EXPECT_EQ(s.shade20, 0x060708u);
    EXPECT_EQ(s.shade40, 0x070809u);
    EXPECT_EQ(s.shade60, 0x08090Au);
    EXPECT_EQ(s.shade80, 0x090A0Bu);
    EXPECT_EQ(s.grayScale, flag == 0 ? 1 : 0);
    EXPECT_EQ(s.gridLines, flag == 1 ? 1 : 0);
    EXPECT_EQ(s.logScale, flag == 2 ? 1 : 0);
    EXPECT_EQ(s.factor, 6.5);
    // Storing again must reproduce the table byte for byte, which catches a field that is read
    // from one offset and written to another.
    const Bytes stored = StoreToBytes([&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(stored.size(), bytes.size());
    EXPECT_EQ(Bytes(stored.begin() + static_cast<long>(at), stored.end()), table)
        << FieldDifferences(stored, at, fields);
  }
}

TEST_F(MapReport, OlderRecordsShiftTheStyleAndAZeroFactorTurnsLogScaleOn) {
  CchroMapReport report;
  report.SetStyles(30.0, 30.0, 1, CchroMapReport::Overlay, CchroMapReport::ColouredLines);
  // The log switch is passed as false, so the 1 expected after loading can come only from the zero
  // factor, which is itself replaced by 3.0.
  report.SetColors(1, 2, 3, 4, 5, 6, 7, 8, 9, false, false, 0.0);
  const Bytes old = SchemaZeroRecord(report.GetMapSettings());

  CchroMapReport loaded;
  EXPECT_EQ(LoadFromBytes(old,
                          [&](CArchive& ar) {
                            ar.SetObjectSchema(0);
                            loaded.Serialize(ar);
                          }),
            0u);
  // Schema-0 style numbers are raised by 2 on loading, which turns the stored ColouredLines into
  // SolidColour.
  EXPECT_EQ(loaded.GetMapSettings().style3d, CchroMapReport::SolidColour);
  EXPECT_EQ(loaded.GetMapSettings().logScale, 1);
  EXPECT_EQ(loaded.GetMapSettings().factor, 3.0);
}

TEST_F(MapReport, TheContextComesBackAsItWentForWhatIsDrawnNext) {
  Rows rows;
  CchroMapReport report;
  rows.Into(report);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  report.SetRect(RECT{0, 0, 600, 400});
  report.Draw(&dc);
  // Makes sure that cells were filled at all. FillSolidRect changes the context's background
  // colour, and without such a call the white found below would prove nothing.
  ASSERT_GT(recorded::Of(dc, RecordOp::FillSolidRect).size(), 0u);
  const gdi::Record& last = dc.Records().back();
  EXPECT_EQ(last.op, RecordOp::RestoreDC);
  EXPECT_EQ(last.state.bkColor, RGB(255, 255, 255)) << "not the last density cell's colour";
}

TEST_F(MapReport, StoredStylesLayoutsAndNormalisationsOutsideTheirSetsAreRefused) {
  struct Case {
    // A pointer to a member lets one table cover three different fields; block.*c.field below
    // writes to the chosen one.
    int32_t CchroMapReport::MapSettings::*field;
    int32_t value;
    UINT schema;
  };
  using S = CchroMapReport::MapSettings;
  // The style is checked after the shift for schema 0 and as stored for schema 1, so 4 is refused
  // in the first and 6 in the second.
  const Case cases[] = {
      {&S::style3d, INT32_MAX, 0},  // a schema-0 style that would overflow when shifted
      {&S::style3d, 4, 0},          // 4 + 2 is no style
      {&S::style3d, 6, 1},
      {&S::style3d, -1, 1},
      {&S::layout, 3, 1},
      {&S::normalisation, -1, 1},
  };
  for (const Case& c : cases) {
    CchroMapReport report;
    CchroMapReport::MapSettings block = report.GetMapSettings();
    block.*c.field = c.value;
    Bytes bytes;
    // Storing always writes the current form, so a schema-0 record has to be put together by hand,
    // while for schema 1 it is enough to replace the last 128 bytes.
    if (c.schema == 0) {
      bytes = SchemaZeroRecord(block);
    } else {
      bytes = StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
      std::memcpy(bytes.data() + bytes.size() - 128, &block, 128);
    }
    CchroMapReport loaded;
    const int cause = CauseOf<CArchiveException>([&] {
      LoadFromBytes(bytes, [&](CArchive& ar) {
        ar.SetObjectSchema(c.schema);
        loaded.Serialize(ar);
      });
    });
    EXPECT_EQ(cause, CArchiveException::genericException) << "value " << c.value << " schema " << c.schema;
    // A refused style must not have reached the settings: Shaded is what a new report starts with.
    EXPECT_EQ(loaded.GetMapSettings().style3d, CchroMapReport::Shaded);
  }
}

// The ion map's product window is its rows' range as it was given (or
// stored): one that is no number draws no rows.
TEST_F(MapReport, AnIonMapOfAProductWindowOfNoNumberHasNoRows) {
  using namespace maptest;
  rawfixture::TempDir dir;
  const std::unique_ptr<CRawfile> file = OpenFile(dir, L"ions.rawdb", {MapRunMS()});
  ASSERT_TRUE(file);
  CionmapDisplay display;
  display.SwitchToANewRawfile(CDataObj(file.get()));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A difference of two NaN values is NaN again, so no row count can be formed. It has to end as 0
  // and not as a converted number.
  display.SetMassRange(nan, nan);
  Drawing drawing(display);
  EXPECT_EQ(display.GetNumberOfTraces(), 0);
  // Without rows the display falls back to the same text as a report that was never given any.
  EXPECT_TRUE(drawing.Shows(L"No scan(s) match the scan filter."));
}
