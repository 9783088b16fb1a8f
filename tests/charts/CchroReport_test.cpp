/*
 * Exercises CchroReport through its public surface: trace titles, peak labels and markers,
 * scaling, drawing, registry defaults and the stored form. Most tests follow one path: settings
 * are put on a report, InitialiseReport makes room for traces, AddTrace fills it, and then either
 * BindOptionsToTraces builds labels and markers or Draw records onto a metafile whose records are
 * inspected. Serialization tests store a report to bytes and treat the last 256 of them as the
 * settings block, which they compare, alter or cut before loading. Some names and labels are
 * static members shared by all reports, so constructing a report or setting its label strings also
 * changes what others see.
 */
#include "charts/CchroReport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ChroReportTesting.h"
#include "engine/CMarker.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/registry/CKRegKey.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/rawfile/TraceTypes.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"
#include "support/StandardRunTest.h"
#include "support/StoredFields.h"

namespace {

// Opens two inherited members to the tests through using-declarations, so labels and markers can
// be built and measured without drawing the report.
class BindingReport : public TestReport {
public:
  using CchroReport::BindOptionsToTraces;
  using CchroReport::LabelSpaceAbove;
};

std::vector<std::wstring> Lines(const CtextLabel::Label& label) {
  std::vector<std::wstring> lines;
  for (const CString& line : label.lines) lines.push_back(line.str());
  return lines;
}

// Walks the list from its head, and the tests below rely on the newest marker coming first. The
// pointers still belong to the list, so use them before the report binds again.
std::vector<const CMarker*> Markers(const CmarkerList& list) {
  std::vector<const CMarker*> markers;
  for (const CMarker* m = list.GetFirst(); m; m = m->next) markers.push_back(m);
  return markers;
}

CArray<_mass_range> Ranges(std::initializer_list<_mass_range> ranges) {
  CArray<_mass_range> list;
  for (const _mass_range& r : ranges) list.Add(r);
  return list;
}

// Takes the expected wording from the library's own translation, so these cases check how
// CchroReport places a name and not how the name is spelled.
std::wstring Library(int type) { return TranslateTraceTypeToString(type).str(); }

}  // namespace

// Each case builds one chromatogram and compares the whole title. An op of 0 means a single trace,
// 1 joins the second part with a minus and 2 with a plus.
TEST(CchroReport, TitlesNameTheTraceItsRangesFilterAndOperator) {
  const CFilter filter = rawfixture::ParseFilter(L"+ c ms");
  // The filter text is made with mass precision 2, so each case whose title carries it must also
  // ask for precision 2.
  const std::wstring f = L" F: " + filter.GetFilterString(-1, -1, 2).str();
  const CFilter allPass;
  struct Case {
    const char* what;
    ChroTraceTypes type;
    std::vector<_mass_range> ranges;
    int op;
    ChroTraceTypes type2;
    std::vector<_mass_range> ranges2;
    const CFilter* filter;
    int precision;
    std::wstring title;
  };
  // Wavelengths print one decimal whatever the precision: 254 at precision 4 is still "nm=254.0".
  // Wavelength and analog parts leave the filter out. In a combination the filter appears once, on
  // the first part that can carry it: after the first of two mass ranges, but after the second
  // part when the first is a wavelength. A range with equal ends prints as one number.
  const Case cases[] = {
      {"TIC", TRACE_TIC, {}, 0, TRACE_NONE, {}, nullptr, 2, L"TIC"},
      {"single mass", TRACE_MASS_RANGE, {{150, 150}}, 0, TRACE_NONE, {}, nullptr, 2, L"m/z= 150.00"},
      {"two ranges", TRACE_MASS_RANGE, {{100, 200}, {300, 300}}, 0, TRACE_NONE, {}, nullptr, 2,
       L"m/z= 100.00-200.00+300.00"},
      {"no ranges", TRACE_MASS_RANGE, {}, 0, TRACE_NONE, {}, nullptr, 2, L"m/z= "},
      {"filter", TRACE_TIC, {}, 0, TRACE_NONE, {}, &filter, 2, L"TIC" + f},
      {"filter passing all", TRACE_TIC, {}, 0, TRACE_NONE, {}, &allPass, 2, L"TIC"},
      {"TIC plus TIC", TRACE_TIC, {}, 2, TRACE_TIC, {}, nullptr, 2, L"TIC + " + Library(TRACE_TIC)},
      {"base peak", TRACE_BASE_PEAK, {}, 0, TRACE_NONE, {}, nullptr, 1, L"Base Peak"},
      {"base peak of a range", TRACE_BASE_PEAK, {{100, 200}}, 0, TRACE_NONE, {}, nullptr, 1,
       L"Base Peak m/z= 100.0-200.0"},
      {"neutral fragment", TRACE_NEUTRAL_FRAGMENT, {}, 0, TRACE_NONE, {}, nullptr, 2, L"Neutral Fragment 57.00"},
      {"wavelength", TRACE_WAVELENGTH_RANGE, {{254, 254}}, 0, TRACE_NONE, {}, &filter, 4, L"nm=254.0"},
      {"no wavelength", TRACE_WAVELENGTH_RANGE, {}, 0, TRACE_NONE, {}, nullptr, 2,
       Library(TRACE_WAVELENGTH_RANGE)},
      {"spectrum maximum", TRACE_SPECTRUM_MAXIMUM, {{200, 300}}, 0, TRACE_NONE, {}, nullptr, 2,
       Library(TRACE_SPECTRUM_MAXIMUM) + L" nm=200.0-300.0"},
      {"analog channel", static_cast<ChroTraceTypes>(12), {}, 0, TRACE_NONE, {}, &filter, 2, Library(12)},
      {"filter once", TRACE_MASS_RANGE, {{100, 100}}, 1, TRACE_MASS_RANGE, {{200, 200}}, &filter, 2,
       L"m/z= 100.00" + f + L" - m/z= 200.00"},
      {"filter on the second part", TRACE_WAVELENGTH_RANGE, {{254, 254}}, 1, TRACE_BASE_PEAK, {{200, 300}},
       &filter, 2, L"nm=254.0 - Base Peak m/z= 200.00-300.00" + f},
      {"second wavelength list empty", TRACE_WAVELENGTH_RANGE, {{254, 254}}, 2, TRACE_WAVELENGTH_RANGE, {}, nullptr,
       2, L"nm=254.0 + " + Library(TRACE_WAVELENGTH_RANGE)},
  };
  TestReport report;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ten points are enough for a title; with zero points the title comes out empty, as checked
    // after the loop.
    auto chro = MakeChro(c.type, 10);
    for (const _mass_range& r : c.ranges) chro->AddMassRange(r);
    if (c.type == TRACE_NEUTRAL_FRAGMENT) chro->SetFragmentMass(57.0);
    chro->SetFilter(c.filter);
    // The combination is set after the ranges, fragment mass and filter of the first part, and
    // brings its own type and range list.
    if (c.op) {
      CArray<_mass_range> second;
      for (const _mass_range& r : c.ranges2) second.Add(r);
      chro->SetCombination(c.op, c.type2, second);
    }
    EXPECT_EQ(report.GenerateTitleString(chro.get(), 0, c.precision).str(), c.title);
  }
  EXPECT_TRUE(report.GenerateTitleString(nullptr, 0, 2).IsEmpty());
  EXPECT_TRUE(report.GenerateTitleString(MakeChro(TRACE_TIC, 0).get(), 0, 2).IsEmpty());
  // 1.25 is exact in binary and so a true tie at one decimal; the expected text rounds it to the
  // even digit, 1.2.
  EXPECT_EQ(CchroReport::RangeString(L"m/z= ", Ranges({{1.25, 1.25}, {2, 3}}), 1).str(), L"m/z= 1.2+2.0-3.0");
}

// One peak per case, so the report must hold exactly one label, whose lines follow a fixed order
// whatever the order of the switches.
TEST(CchroReport, DetectedPeakLabelsFollowTheLabelSettings) {
  struct Case {
    const char* what;
    int rt, purity, scan, name, area, height, sn, bp;
    bool manual;
    double apexTime, areaValue, heightValue, noise;
    int rms;
    std::vector<std::wstring> lines;
  };
  // Areas and heights below 100 keep two decimals and from 100 on none: 99.5 gives "99.50", 100
  // gives "100". The first letter is M for a manual peak and A for an automatic one. A negative
  // noise reads as not available, zero as infinite, and otherwise the value is height over noise:
  // 10 / 2.5 = 4.
  const Case cases[] = {
      {"time, purity and area", 1, 1, 0, 0, 1, 0, 0, 0, false, 5.432, 250.0, 100.0, -1.0, 0,
       {L"RT: 5.43", L"Peak Purity: 987", L"AA: 250"}},
      {"small area", 0, 0, 0, 0, 1, 0, 0, 0, false, 5.0, 99.5, 100.0, -1.0, 0, {L"AA: 99.50"}},
      {"area of 100", 0, 0, 0, 0, 1, 0, 0, 0, false, 5.0, 100.0, 100.0, -1.0, 0, {L"AA: 100"}},
      {"manual peak", 0, 0, 0, 0, 1, 1, 0, 0, true, 5.0, 12.5, 150.0, -1.0, 0, {L"MA: 12.50", L"MH: 150"}},
      {"automatic height", 0, 0, 0, 0, 0, 1, 0, 0, false, 5.0, 12.5, 42.25, -1.0, 0, {L"AH: 42.25"}},
      {"noise not available", 0, 0, 0, 0, 0, 0, 1, 0, false, 5.0, 1.0, 10.0, -1.0, 0, {L"SN: NA"}},
      {"no noise", 0, 0, 0, 0, 0, 0, 1, 0, false, 5.0, 1.0, 10.0, 0.0, 0, {L"SN: INF"}},
      {"RMS noise", 0, 0, 0, 0, 0, 0, 1, 0, false, 5.0, 1.0, 10.0, 2.0, 1, {L"SN: 5<RMS>"}},
      {"peak-to-peak noise", 0, 0, 0, 0, 0, 0, 1, 0, false, 5.0, 1.0, 10.0, 2.5, 0, {L"SN: 4"}},
      {"scan and base peak", 0, 0, 1, 0, 0, 0, 0, 1, false, 5.001, 1.0, 10.0, -1.0, 0, {L"S#: 501", L"BP: 150.25"}},
      {"component name", 0, 0, 0, 1, 0, 0, 0, 0, false, 5.0, 1.0, 10.0, -1.0, 0, {L"Caffeine"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BindingReport report;
    report.SetLabelling(c.rt, 2, c.scan, c.bp, 0, 0, 1, 3.5, 0, 0.0, c.name);
    report.SetDetectedPeakLabelling(c.area, c.sn, c.height);
    report.EnablePurity(0, c.purity);
    _peak_info r = PeakRecord(4.8, c.apexTime, 5.2, c.heightValue);
    r.m_dArea = c.areaValue;
    r.m_dNoise = c.noise;
    r.m_bNoiseIsRMS = c.rms;
    // Purity is shown in thousandths with the rest cut off: 0.9876 becomes 987, where rounding
    // would give 988.
    r.m_dPurity = 0.9876;
    CGenericPeakData peaks;
    auto* peak = new CPeak(r);
    peak->SetKeyName(L"Caffeine");
    // The container's two lists decide between the M and A prefixes; the peak record itself is the
    // same in both branches.
    if (c.manual)
      peaks.AddManualPeak(peak);
    else
      peaks.AddAutoPeak(peak);
    auto chro = MakeChro();
    // The first argument is the number of traces the list can hold, so this must come before
    // AddTrace. The last three are the smoothing switch, its type and its width in points.
    report.InitialiseReport(8, 0, 0, SMOOTHING_BOXCAR, 7);
    report.AddTrace(chro.get(), 0.0, 0, &peaks, 1, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
    // Labels exist only after this call, which reads the label settings and the peak containers of
    // the traces added so far.
    report.BindOptionsToTraces();
    ASSERT_EQ(report.m_PeakLabels.Labels().size(), 1u);
    const CtextLabel::Label& label = report.m_PeakLabels.Labels()[0];
    EXPECT_EQ(Lines(label), c.lines);
    // The priority is the height without its fraction, so 42.25 ranks as 42.
    EXPECT_EQ(label.priority, std::trunc(c.heightValue));
    EXPECT_EQ(label.x, c.apexTime);
    // The fixture's baseline is 11 at the apex, so a height of 42.25 puts the label at 53.25, the
    // top of the peak in data units.
    EXPECT_EQ(label.y, 11.0 + c.heightValue);
    EXPECT_EQ(label.xAnchor, CtextLabel::xCentre);
    EXPECT_EQ(label.yAnchor, CtextLabel::yBottom);
    EXPECT_EQ(label.justAboveGraph, 1);
    // A formula goes with the label only when a ratio was really computed; the NA and INF cases
    // must leave it empty.
    const bool computedNoise = c.sn && c.noise > 0.0;
    EXPECT_EQ(!label.formula.empty() && label.formula[0], computedNoise);
  }
}

// The name switch is on, but names are disallowed for the report. With no other item chosen the
// label has no lines, and a label without lines must not be added at all.
TEST(CchroReport, ComponentNamesAndEmptyLabelsAddNoLine) {
  BindingReport report;
  report.SetLabelling(0, 2, 0, 0, 0, 0, 1, 3.5, 0, 0.0, 1);
  report.ComponentNamesAllowed(false);
  CGenericPeakData peaks;
  peaks.AddAutoPeak(new CPeak(PeakRecord(4.8, 5.0, 5.2, 10.0)));
  auto chro = MakeChro();
  report.InitialiseReport(8, 0, 0, SMOOTHING_BOXCAR, 7);
  report.AddTrace(chro.get(), 0.0, 0, &peaks, 1, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
  report.BindOptionsToTraces();
  EXPECT_TRUE(report.m_PeakLabels.IsEmpty());
  EXPECT_EQ(Markers(report.m_DetectedMarkers).size(), 1u);  // the marker still comes
}

// The first trace has no containers, so markers numbered 1 prove that the trace number comes from
// the owning trace and not from a count of marker lists.
TEST(CchroReport, DetectedAndPurityMarkersComeFromTheContainers) {
  BindingReport report;
  report.SetPkdSymbol(Csymbol::diamond);
  CGenericPeakData peaks, purity;
  _peak_info manual = PeakRecord(1.0, 1.5, 2.0, 50.0);
  _peak_info automatic = PeakRecord(4.0, 5.0, 6.0, 900.0);
  // Set on the automatic peak alone, so the fill direction checked below must have been copied
  // from that peak's own record.
  automatic.m_nFillDirection = eFillBelow;
  peaks.AddManualPeak(new CPeak(manual));
  peaks.AddAutoPeak(new CPeak(automatic));
  purity.AddAutoPeak(new CPeak(PeakRecord(4.0, 5.0, 6.0, 900.0)));
  auto chro = MakeChro();
  report.InitialiseReport(8, 0, 0, SMOOTHING_BOXCAR, 7);
  report.AddTrace(chro.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
  // The two containers each come with a switch that draws them, and the argument after the
  // highlight flag is the display slot, here 1.
  report.AddTrace(chro.get(), 0.0, 0, &peaks, 1, &purity, 1, 0, 1, nullptr, 0, 2, nullptr);
  // Purity must be enabled for slot 1 as well as passed to AddTrace before its markers appear.
  report.EnablePurity(1, 1);
  report.BindOptionsToTraces();

  const auto detected = Markers(report.m_DetectedMarkers);
  ASSERT_EQ(detected.size(), 2u);
  // Automatic peaks are bound after manual ones and new markers go to the head, so the automatic
  // peak is element 0.
  const CMarker& newest = *detected[0];  // list 2 is added after list 1
  EXPECT_EQ(newest.traceNumber, 1);
  EXPECT_EQ(newest.x1, 4.0);
  EXPECT_EQ(newest.x2, 6.0);
  EXPECT_EQ(newest.y1, 10.0);  // the bases
  EXPECT_EQ(newest.y2, 12.0);
  EXPECT_EQ(newest.base1, 11.0);  // height + base
  EXPECT_EQ(newest.base2, 14.0);
  EXPECT_EQ(newest.dropLines, 1);
  // A COLORREF keeps blue in its high byte, so this is blue and the purity pen below is green.
  EXPECT_EQ(newest.penColour, 0xFF0000u);
  EXPECT_EQ(newest.symbol, Csymbol::diamond);
  EXPECT_EQ(newest.fillDirection, eFillBelow);
  EXPECT_EQ(detected[1]->x1, 1.0);

  const auto raised = Markers(report.m_PurityMarkers);
  ASSERT_EQ(raised.size(), 1u);
  // h = ((12 + 10) / 2 + 2 x 10) / 3
  const double h = (11.0 + 20.0) / 3.0;
  // h is 31 / 3, about 10.33. The ends keep their own heights of 1 and 2 on top of it, which puts
  // the raised line at about 11.33 and 12.33, clear of the detected peak's baseline.
  EXPECT_DOUBLE_EQ(raised[0]->y1, 1.0 + h);
  EXPECT_DOUBLE_EQ(raised[0]->y2, 2.0 + h);
  EXPECT_EQ(raised[0]->penColour, 0x00FF00u);
  EXPECT_EQ(raised[0]->symbol, Csymbol::none);
  EXPECT_EQ(raised[0]->dropLines, 0);
  ASSERT_EQ(report.m_PeakLabels.Labels().size(), 2u);  // purity results are not labelled
}

TEST(CchroReport, PurityAndColoursFollowTheDisplaysSlotNotThePosition) {
  // Slot 0 is empty: the trace of slot 1 is the report's first.
  BindingReport report;
  // All optional lines are off, so purity is the one item that can give this label a line.
  report.SetLabelling(0, 2, 0, 0, 0, 0, 1, 3.5, 0, 0.0, 0);
  // The first colour is the background and the next eight belong to slots 0 to 7. Distinct values
  // show which slot was looked up: slot 1 must give 0x20, while position 0 would give 0x10.
  report.SetColors(0xFFFFFF, 0x000010, 0x000020, 0x000030, 0x000040, 0x000050, 0x000060, 0x000070, 0x000080);
  CGenericPeakData peaks, purity;
  _peak_info r = PeakRecord(4.0, 5.0, 6.0, 900.0);
  r.m_dPurity = 0.5;
  peaks.AddAutoPeak(new CPeak(r));
  purity.AddAutoPeak(new CPeak(r));
  auto chro = MakeChro();
  report.InitialiseReport(8, 0, 0, SMOOTHING_BOXCAR, 7);
  report.AddTrace(chro.get(), 0.0, 0, &peaks, 1, &purity, 1, 0, 1, nullptr, 0, 2, nullptr);
  report.EnablePurity(1, 1);
  report.BindOptionsToTraces();
  EXPECT_EQ(Markers(report.m_PurityMarkers).size(), 1u);
  ASSERT_EQ(report.m_PeakLabels.Labels().size(), 1u);
  EXPECT_EQ(Lines(report.m_PeakLabels.Labels()[0]), (std::vector<std::wstring>{L"Peak Purity: 500"}));
  // GetTrace counts by position in the report, so the trace of slot 1 is found at index 0.
  ASSERT_NE(report.GetTrace(0), nullptr);
  EXPECT_EQ(report.GetTrace(0)->GetColor(), 0x000020u) << "plot colour 2";

  // The flag of slot 0 is not the trace's.
  report.EnablePurity(1, 0);
  report.EnablePurity(0, 1);
  // Binding again replaces the earlier result: the marker and label made above must be gone, not
  // kept beside the new ones.
  report.BindOptionsToTraces();
  EXPECT_TRUE(Markers(report.m_PurityMarkers).empty());
  EXPECT_TRUE(report.m_PeakLabels.IsEmpty());
}

// The space reserved above a plot is in units of character height and depends on which labels are
// on, how they are turned and how many digits they need.
TEST(CchroReport, LabelSpaceAboveTheTraces) {
  struct Case {
    const char* what;
    int rt, decimals, scan, bp, rotated, flags;
    double space;
  };
  // Range 0 .. 10 (two digits), mass precision 2, no labels yet.
  const Case cases[] = {
      {"nothing labelled", 0, 2, 0, 0, 0, 0, 0.6},
      {"flags only", 0, 2, 0, 0, 0, 2, 1.4},
      {"time and scan", 1, 2, 1, 0, 0, 0, 2.15},
      {"time, scan and base peak, one flag", 1, 2, 1, 1, 0, 1, 3.85},
      {"switches stored as INT_MAX count as on", INT_MAX, 2, INT_MAX, INT_MAX, 0, 1, 3.85},
      {"rotated time", 1, 2, 0, 0, 1, 0, (2 + 0.5 + 2 + 0.5) * 0.6},
      {"rotated time without decimals", 1, 0, 0, 0, 1, 0, (2 + 0.5) * 0.6},
      {"rotated base peak", 1, 2, 0, 1, 1, 0, (2 + 4 + 0.5) * 0.6},
      {"rotated scan", 0, 2, 1, 0, 1, 0, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BindingReport report;
    // The upper end of the range fixes the digit count of times, so it is set before the space is
    // asked for.
    report.SetRange(0.0, 10.0);
    report.SetLabelling(c.rt, c.decimals, c.scan, c.bp, c.rotated, 0, 1, 3.5, c.flags, 0.0, 0);
    report.MassPrecision(2);
    // The 0.6 floor matches the first case: even with nothing labelled some room stays above the
    // traces.
    EXPECT_NEAR(report.LabelSpaceAbove(), std::max(c.space, 0.6), 1e-12);
  }
}

// AddTrace reports nothing back, so a refused trace shows only in the counts and in settings that
// did not change.
TEST(CchroReport, TheTraceListIgnoresWhatItCannotHold) {
  TestReport report;
  auto chro = MakeChro();
  auto empty = MakeChro(TRACE_TIC, 0);
  // Room for two traces. The null and the empty chromatogram are turned away without using up a
  // place, so both later ones still fit.
  report.InitialiseReport(2, 0, 0, SMOOTHING_BOXCAR, 7);
  report.AddTrace(nullptr, 0.0, 0, nullptr, 0, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
  report.AddTrace(empty.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
  EXPECT_EQ(report.GetTraceCount(), 0);
  report.AddTrace(chro.get(), 0.0, 0, nullptr, 0, nullptr, 0, 1, 0, nullptr, 0, 3, nullptr);
  report.AddTrace(chro.get(), 0.0, 990, nullptr, 0, nullptr, 0, 0, 1, nullptr, 0, 4, nullptr);
  report.AddTrace(chro.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 2, nullptr, 0, 5, nullptr);  // full
  EXPECT_EQ(report.GetTraceCount(), 2);
  EXPECT_EQ(report.m_Graph.GetNumTraces(), 2);
  // The trace that found the list full came with precision 5. The report stays at 4, so a refused
  // trace leaves no setting behind.
  EXPECT_EQ(report.MassPrecision(), 4);
  ASSERT_NE(report.GetTrace(1), nullptr);
  int points = 0;
  report.GetTrace(1)->GetPeaks(&points);
  // The chromatogram has 1001 points, so starting at index 990 leaves 1001 - 990 = 11.
  EXPECT_EQ(points, 11);  // from point 990 on
  ASSERT_NE(report.GetTrace(0), nullptr);
  EXPECT_EQ(report.GetTrace(0)->GetHighlight(), 1);
  EXPECT_EQ(report.GetTrace(0)->GetTitle(), CString(L"TIC"));
  EXPECT_EQ(report.GetTrace(2), nullptr);
  // Both ends of the index are checked: one past the last trace and a negative value give null.
  EXPECT_EQ(report.GetTrace(-1), nullptr);

  // Clearing gives up the room as well as the traces, and takes the traces out of the graph too.
  // InitialiseReport has to run before another AddTrace can succeed.
  report.ClearTraceList();
  EXPECT_EQ(report.GetTrace(0), nullptr);
  EXPECT_EQ(report.m_Graph.GetNumTraces(), 0);
  report.AddTrace(chro.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
  EXPECT_EQ(report.GetTraceCount(), 0);  // no room until the list is initialised again
}

// Goes through the base class's SetNormalization by its qualified name, since the chromatogram
// report has one of its own with other arguments. Draw then turns the window 0 to 500000 into 0 to
// 50 percent, because 500000 / 1e6 is one half.
TEST(CchroReport, FixedScalesAreLockedOnlyWhileDrawing) {
  TestReport report;
  report.SetRect(RECT{0, 0, 800, 600});
  report.SetRange(0.0, 10.0);
  auto chro = MakeChro();
  report.InitialiseReport(8, 1, 0, SMOOTHING_BOXCAR, 7);
  report.AddTrace(chro.get(), 0.0, 0, nullptr, 0, nullptr, 0, 1, 0, nullptr, 0, 2, nullptr);
  // A fixed absolute window becomes a percentage of the locked base 1e6.
  report.CgraphReport::SetNormalization(Ctrace::FixedRange, 0.0, 500000.0);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  report.Draw(&dc);
  Ctrace::NormalMode mode;
  double low = 0, high = 0;
  // The converted window stays in the settings after the drawing, while the lock on the trace's
  // base does not.
  report.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(mode, Ctrace::PercentOfBase);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, 50.0);
  // GetTrace hands out a const trace, so the cast is needed to ask for its base.
  auto* trace = const_cast<CpeaksTrace*>(report.GetTrace(0));
  EXPECT_DOUBLE_EQ(trace->GetBase(), 1010.0);  // unlocked again: the data maximum
}

TEST(CchroReport, EachOfTwoPlotsReadsZeroToOneHundredOfItsOwnBase) {
  // Two plots, the lower one about a thousand times lower, whole and with
  // the time range split in two.
  for (const int split : {0, 1}) {
    SCOPED_TRACE(split);
    TestReport report;
    report.SetRect(RECT{0, 0, 800, 600});
    report.SetRange(0.0, 10.0);
    report.SetSplits(split, 2);
    // The last argument scales the data, so the upper trace is about a thousand times the lower
    // one and the two bases cannot be confused.
    auto high = MakeChro(TRACE_TIC, 1001, 100000.0);
    auto low = MakeChro(TRACE_TIC, 1001, 100.0);
    report.InitialiseReport(8, 0, 0, SMOOTHING_BOXCAR, 7);
    report.AddTrace(high.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
    report.AddTrace(low.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 1, nullptr, 0, 2, nullptr);
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    report.Draw(&dc);
    int tops = 0;
    for (const auto& t : recorded::Texts(dc)) tops += t.text == L"100" ? 1 : 0;
    // One axis top per plot and strip: 2 plots x 1 strip = 2 when whole, 2 x 2 = 4 when split.
    EXPECT_EQ(tops, split ? 4 : 2) << "every plot's axis, in every strip, ends at 100";
  }
}

// Each report mode must reach the trace as its own base mode. The mode is read after a drawing,
// with null passed for the scaling values that are not wanted.
TEST(CchroReport, NormalisationModesGiveTheTracesTheirBaseModes) {
  struct Case {
    CchroReport::NormMode mode;
    Ctrace::BaseMode base;
  };
  const Case cases[] = {{CchroReport::NormSubsection, Ctrace::DisplayedWindow},
                        {CchroReport::NormSelectedRange, Ctrace::SecondRange},
                        {CchroReport::NormAllTimes, Ctrace::WholeTrace}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TestReport report;
    report.SetRect(RECT{0, 0, 800, 600});
    // The shown window is narrower than the data, so displayed window and whole trace are really
    // different choices here.
    report.SetRange(4.0, 6.0);
    report.SetNormalization(c.mode, 0.0, 100.0, 0);
    auto chro = MakeChro();
    report.InitialiseReport(8, 0, 0, SMOOTHING_BOXCAR, 7);
    report.AddTrace(chro.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    report.Draw(&dc);
    Ctrace::BaseMode base;
    const_cast<CpeaksTrace*>(report.GetTrace(0))->GetScalingMode(nullptr, &base, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(report.m_Settings.scaledSame, 0);
  }
  TestReport report;
  // Nothing is drawn from here on: the limits 5 and 95 and the mode must be readable straight
  // after the call.
  report.SetNormalization(CchroReport::NormAllTimes, 5.0, 95.0, 3);
  Ctrace::NormalMode mode;
  double low = 0, high = 0;
  report.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(mode, Ctrace::AutoRange);
  EXPECT_EQ(low, 5.0);
  EXPECT_EQ(high, 95.0);
  EXPECT_EQ(report.GetChroSettings().normalisation, CchroReport::NormAllTimes);
}

TEST(CchroReport, DrawsEachTraceInItsPlotColourAndStyle) {
  TestReport report;
  report.SetRect(RECT{0, 0, 800, 600});
  report.SetRange(0.0, 10.0);
  // Two unusual pen colours identify the traces in the recording, since axes and text are not
  // drawn with them.
  report.SetColors(0xFFFFFF, RGB(1, 2, 3), RGB(4, 5, 6), 0, 0, 0, 0, 0, 0);
  auto chro = MakeChro();
  report.InitialiseReport(8, 0, 0, SMOOTHING_BOXCAR, 7);
  report.AddTrace(chro.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 0, nullptr, 0, 2, nullptr);
  report.AddTrace(chro.get(), 0.0, 0, nullptr, 0, nullptr, 0, 0, 1, nullptr, 0, 2, nullptr);
  // Strokes of the pen in the colour: LineTos and segments of polylines.
  auto count = [](const CMetaFileDC& dc, COLORREF colour) {
    int n = 0;
    for (const gdi::Record& r : dc.Records()) {
      if (r.state.pen.lopnColor != colour) continue;
      if (r.op == gdi::RecordOp::LineTo) ++n;
      // A figure of n points is n - 1 strokes, so polylines and single LineTo calls add up in the
      // same unit.
      for (const auto& figure : recorded::FiguresOf(r)) n += static_cast<int>(figure.second) - 1;
    }
    return n;
  };
  CMetaFileDC lines;
  ASSERT_TRUE(lines.Create());
  report.Draw(&lines);
  const int first = count(lines, RGB(1, 2, 3));
  EXPECT_GT(first, 0);
  EXPECT_GT(count(lines, RGB(4, 5, 6)), 0);

  // Redraws the same report with the style changed to sticks. A different stroke count in the same
  // colour shows that the style reached the trace while its colour stayed.
  report.SetStyles(CchroReport::Stick, 0, 30.0, 0.0, 1);
  CMetaFileDC sticks;
  ASSERT_TRUE(sticks.Create());
  report.Draw(&sticks);
  EXPECT_NE(count(sticks, RGB(1, 2, 3)), first);
  EXPECT_GT(count(sticks, RGB(1, 2, 3)), 0);
}

// The heading is drawn alone on its own metafile, so its texts can be compared as a complete,
// ordered list. The smoothing part appears only with the switch on: width 7 followed by B for
// boxcar or G for Gaussian.
TEST(CchroReport, HeadingShowsTheRangeAndTheSmoothing) {
  struct Case {
    int smoothing;
    SmoothingTypes type;
    std::vector<std::wstring> texts;
  };
  const Case cases[] = {{0, SMOOTHING_BOXCAR, {L"RT:", L"1.25 - 7.50"}},
                        {1, SMOOTHING_BOXCAR, {L"RT:", L"1.25 - 7.50", L"SM:", L"7B"}},
                        {1, SMOOTHING_GAUSSIAN, {L"RT:", L"1.25 - 7.50", L"SM:", L"7G"}}};
  for (const Case& c : cases) {
    TestReport report;
    report.SetRange(1.25, 7.5);
    report.InitialiseReport(8, 0, c.smoothing, c.type, 7);
    // Composes the texts from the current range and smoothing, so it follows SetRange and
    // InitialiseReport.
    report.Heading();
    CfontAttributes font(-12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial", 0);
    report.m_Heading.SetFontAttributes(&font);
    report.m_Heading.SetRect(RECT{0, 0, 2000, 40});
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    report.m_Heading.Draw(&dc);
    std::vector<std::wstring> texts;
    for (const recorded::Text& t : recorded::Texts(dc)) texts.push_back(t.text);
    EXPECT_EQ(texts, c.texts);
  }
}

// Covers what depends on the detector type: the noise floor, the axis and mass labels, the message
// for a missing detector and the bounds of the purity flags.
TEST(CchroReport, DetectorsGiveNoiseLabelsAndMessages) {
  TestReport report;
  struct Noise {
    VirtualDeviceType device;
    double minimum;
  };
  // Analog, A/D card and UV signals use a floor of 1e-9, the others 1.0.
  for (const Noise& n : {Noise{MS_DEVICE, 1.0}, Noise{ANALOG_DEVICE, 1e-9}, Noise{AD_CARD_DEVICE, 1e-9},
                         Noise{PDA_DEVICE, 1.0}, Noise{UV_DEVICE, 1e-9}, Noise{STATUS_DEVICE, 1.0},
                         Noise{NO_DEVICE, 1.0}}) {
    report.SetMinimumNoise(n.device);
    EXPECT_EQ(report.GetMinimumNoise(), n.minimum) << n.device;
  }

  // The arguments are device, plot and whether the scale is relative. One call sets the plot's Y
  // name, the Z name, the shared mass label and the noise floor.
  report.SetLabelStrings(ANALOG_DEVICE, 2, 1);
  EXPECT_EQ(report.GetZAxisName(), CString(L"nm"));
  EXPECT_EQ(report.GetYAxisName(2), CString(L"Relative Intensity"));
  EXPECT_EQ(CchroReport::m_MZlabel, CString(L"nm="));
  EXPECT_EQ(report.GetMinimumNoise(), 1e-9);
  // With the relative switch at 0 the axis takes the detector's unit instead of a relative name.
  report.SetLabelStrings(PDA_DEVICE, 0, 0);
  EXPECT_EQ(report.GetYAxisName(0), CString(L"uAU"));
  report.SetLabelStrings(MS_DEVICE, 1, 1);
  EXPECT_EQ(report.GetZAxisName(), CString(L"m/z"));
  EXPECT_EQ(report.GetYAxisName(1), CString(L"Relative Abundance"));
  // The label is static and was "nm=" a few lines above; the MS call puts back "m/z= " for every
  // report.
  EXPECT_EQ(CchroReport::m_MZlabel, CString(L"m/z= "));
  report.SetLabelStrings(MS_DEVICE, 9, 1);  // no such plot: the names stay
  EXPECT_EQ(report.GetYAxisName(1), CString(L"Relative Abundance"));

  report.SetDetectorOk(0, UV_DEVICE);
  EXPECT_EQ(report.IsDetectorOk(), 0);
  EXPECT_EQ(report.MissingDetectorText(), CString(L"The data file does not contain any UV information."));
  report.SetDetectorOk(0, STATUS_DEVICE);
  // A status device has no name to insert, which leaves two spaces in the message.
  EXPECT_EQ(report.MissingDetectorText(), CString(L"The data file does not contain any  information."));

  // Valid slots are 0 to 7. One past the end and a negative slot must be ignored without touching
  // a neighbouring flag.
  report.EnablePurity(8, 1);
  report.EnablePurity(-1, 1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(report.IsPurityEnabled(i), 0);
}

// The default names live in a static table that the constructor fills again. A name set by
// SetDefYName therefore lasts until the next report is constructed, which is why the changed name
// is checked before that happens.
TEST(CchroReport, EveryNewReportStartsFromTheTablesDefaultYNames) {
  CchroReport::SetDefYName(UV_DEVICE, L"Volts", 0, 3);
  EXPECT_EQ(CchroReport::GetDefYName(PDA_DEVICE, 0, 3), CString(L"Volts"));  // PDA and UV share a table
  // The middle argument chooses absolute (0) or relative (1) names, so 2 is out of range and gives
  // an empty string.
  EXPECT_EQ(CchroReport::GetDefYName(PDA_DEVICE, 2, 3), CString());
  CchroReport report;
  EXPECT_EQ(CchroReport::GetDefYName(UV_DEVICE, 0, 3), CString(L"uAU"));
  EXPECT_EQ(CchroReport::GetDefYName(STATUS_DEVICE, 1, 7), CString(L"Relative Intensity"));
  EXPECT_EQ(report.GetXAxisName(), CString(L"Time (min)"));
  EXPECT_EQ(report.GetYAxisName(0), CString(L"Relative Abundance"));
}

class CchroReportRegistry : public RegistrySandbox {};

TEST_F(CchroReportRegistry, DeviceDefaultsFromTheRegistry) {
  {
    // The inner scope closes the key before a report reads the values.
    CKRegKey key(HKEY_CURRENT_USER, (CString(kQuarrionDevicesPath) + L"\\" + QuarrionDeviceKeyName(UV_DEVICE)), 1, 0);
    key.WriteDWORD(L"Label From Detector", 0);
    // A stored scaling of 1 means absolute, so the percent flag checked below becomes 0.
    key.WriteDWORD(L"Scaling", 1);
    key.WriteStr(L"User Label", L"Volts");
  }
  CchroReport report;
  report.SetScaleAndLabelsBasedOnQuarrionConfig(UV_DEVICE, 1);
  EXPECT_EQ(report.NameFromDetectorType(1), 0);
  EXPECT_EQ(report.GetPercentYScale(1), 0);
  EXPECT_EQ(report.GetYAxisName(1), CString(L"Volts"));
  // Nothing was written for this device, so the fallbacks apply: name from the detector, percent
  // scale, and no user label.
  report.SetScaleAndLabelsBasedOnQuarrionConfig(MS_DEVICE, 2);
  EXPECT_EQ(report.NameFromDetectorType(2), 1);
  EXPECT_EQ(report.GetPercentYScale(2), 1);
  EXPECT_EQ(report.GetYAxisName(2), CString());
}

TEST_F(CchroReportRegistry, RetentionTimeDecimalsComeFromTheRegistry) {
  // The precision is read while a report is being constructed, so each check makes a new one; a
  // report that already exists would keep its 2.
  EXPECT_EQ(CchroReport().GetChroSettings().retentionTimeDecimals, 2);
  {
    CKRegKey key(HKEY_CURRENT_USER, kQuarrionDefaultsPath, 1, 0);
    key.WriteDWORD(L"Retention Time Precision", 3);
  }
  EXPECT_EQ(CchroReport().GetChroSettings().retentionTimeDecimals, 3);
}

namespace {

// The 256-byte settings block of a stored report: its settings, then zeros.
Bytes SettingsBlock(const CchroReport::ChroSettings& settings) {
  Bytes block(256, 0);
  // Copies the structure byte for byte, so its memory layout is the file layout. The settings take
  // the first 144 bytes and the remaining 112 stay zero.
  std::memcpy(block.data(), &settings, sizeof settings);
  return block;
}

// A graph page of schema 0 (no class records, three names), then the block.
Bytes SchemaZeroReport(const CchroReport::ChroSettings& settings) {
  // The loader reads in sequence without markers between the parts, so the order here is the
  // format: page rectangle, page settings, names, amplifiers, annotations, markers, report
  // settings.
  return StoreToBytes([&](CArchive& ar) {
    const RECT rect{0, 0, 100, 50};
    ar.Write(&rect, sizeof rect);
    CgraphReport::Settings page;
    // A range end unlike a default, so the test can tell that the page's settings were really
    // read.
    page.rangeHigh = 42.0;
    BYTE block[256] = {};
    std::memcpy(block, &page, sizeof page);
    ar.Write(block, sizeof block);
    ar << CString(L"Time") << CString(L"Counts") << CString(L"Z");
    const BYTE empty = 1;
    ar.Write(&rect, sizeof rect);  // the amplifiers: rectangle and empty flag
    ar << empty;
    ar.Write(&rect, sizeof rect);  // the annotations
    ar << empty;
    CmarkerList().Serialize(ar);
    const Bytes tail = SettingsBlock(settings);
    ar.Write(tail.data(), static_cast<UINT>(tail.size()));
  });
}

void Load(CchroReport& report, const Bytes& bytes, UINT schema) {
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              // The schema decides how Serialize reads the bytes, so it is set on the archive
              // first.
              ar.SetObjectSchema(schema);
              report.Serialize(ar);
            }),
            0u);
}

}  // namespace

// Gives the settings values that differ from each other where it can, stores them once and loads
// the same bytes as schema 1 and as schema 2; both must give the same settings.
TEST(CchroReport, StoredSettingsBlockRoundTrips) {
  TestReport report;
  report.SetStyles(CchroReport::Stick, 1, 45.0, 12.5, 0);
  report.SetColors(1, 2, 3, 4, 5, 6, 7, 8, 9);
  report.SetLabelling(0, 3, 1, 1, 1, 1, 0, 2.25, 2, 7.5, 1);
  report.SetDetectedPeakLabelling(1, 1, 1);
  report.SetNormalization(CchroReport::NormAllTimes, 0.0, 100.0, 0);
  report.SetDetectorOk(0, PDA_DEVICE);
  report.SetRange(1.0, 9.0);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
  ASSERT_GT(bytes.size(), 256u);
  const Bytes tail(bytes.end() - 256, bytes.end());
  EXPECT_EQ(tail, SettingsBlock(report.GetChroSettings()));

  for (UINT schema : {1u, 2u}) {
    SCOPED_TRACE(schema);
    TestReport loaded;
    // Switched off beforehand, so finding it on afterwards shows that loading changed it.
    loaded.ComponentNamesAllowed(false);
    Load(loaded, bytes, schema);
    // Comparing raw memory works because the two reserved words fill the gaps in front of the
    // doubles, leaving no padding with undefined content.
    EXPECT_EQ(std::memcmp(&loaded.GetChroSettings(), &report.GetChroSettings(), sizeof(CchroReport::ChroSettings)),
              0);
    EXPECT_TRUE(loaded.ComponentNamesAllowed());
    EXPECT_EQ(loaded.m_Settings.rangeHigh, 9.0);
  }
}

// The settings block with every field its own value, at its offset.
const StoredFields kDistinctChroSettings = {
    {0, 4, 11},   StoredField::Real(8, 31.5), StoredField::Real(16, 12.25), {24, 4, 12}, {28, 4, 0x0A0B0C},
    {32, 4, 0x100001}, {36, 4, 0x100002}, {40, 4, 0x100003}, {44, 4, 0x100004},
    {48, 4, 0x100005}, {52, 4, 0x100006}, {56, 4, 0x100007}, {60, 4, 0x100008},
    {64, 4, 13},  {68, 4, 14},  {72, 4, 15},  {76, 4, 16},  {80, 4, 17},  {84, 4, 18},  {88, 4, 19},
    {92, 4, 20},  {96, 4, 21},  {100, 4, 22}, StoredField::Real(104, 3.75), {112, 4, 23},
    StoredField::Real(120, 4.5), {128, 4, 24}, {132, 4, 25}, {136, 4, 26}, {140, 4, 27},
};

// Storing and loading are each checked against the table of offsets. A round trip alone would miss
// two fields swapped in both directions.
TEST(CchroReport, EverySettingIsStoredInAndLoadedFromItsOwnPlace) {
  // Checks the table itself first, so a mistake in it is not taken for one in the report.
  ASSERT_EQ(FixtureFaults(kDistinctChroSettings), "");
  TestReport report;
  // Written directly, past the setters, so each field can hold a value of its own even where it is
  // normally a switch. The offset size must stay within 0 to 9, or loading would change it.
  CchroReport::ChroSettings& s = report.m_ChroSettings;
  s.overlay = 11, s.elevation = 31.5, s.skew = 12.25, s.backdrop = 12, s.backdropColour = 0x0A0B0C;
  for (int i = 0; i < CchroReport::kPlots; ++i) s.plotColours[i] = 0x100001 + i;
  s.labelRetentionTime = 13, s.retentionTimeDecimals = 14, s.labelScanNumber = 15, s.labelBasePeak = 16;
  s.labelArea = 17, s.labelSignalToNoise = 18, s.labelHeight = 19, s.rotatedLabels = 20, s.boxedLabels = 21;
  s.offsetLabels = 22, s.offsetSize = 3.75, s.labelFlags = 23, s.labelThreshold = 4.5, s.normalisation = 24;
  s.style = 25, s.detectorPresent = 26, s.labelComponentName = 27;
  // The table has no entries at offsets 4 and 116, so these values would show up as differences if
  // they were stored.
  s.reserved4 = s.reserved116 = 99;  // stored as zeros
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
  ASSERT_GT(bytes.size(), 256u);
  const size_t block = bytes.size() - 256;
  EXPECT_EQ(Bytes(bytes.begin() + static_cast<long>(block), bytes.end()), LayOut(256, kDistinctChroSettings))
      << FieldDifferences(bytes, block, kDistinctChroSettings);

  // The load starts from a block laid out by the table and not from the bytes just stored, which
  // keeps it independent of the storing half.
  Bytes table = bytes;
  const Bytes laid = LayOut(256, kDistinctChroSettings);
  std::copy(laid.begin(), laid.end(), table.begin() + static_cast<long>(block));
  TestReport loaded;
  Load(loaded, table, 2);
  const auto* read = reinterpret_cast<const BYTE*>(&loaded.GetChroSettings());
  EXPECT_EQ(FieldDifferences(Bytes(read, read + sizeof(CchroReport::ChroSettings)), 0, kDistinctChroSettings), "");
}

TEST(CchroReport, AStoredLabelOffsetLoadsWithinWhatTheLabelPageOffers) {
  // Labels are tried at every pixel step of the offset (block offset 104):
  // one of 1e300 characters never finished drawing.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Values are held to 0 to 9: 9.5 becomes 9, -1 becomes 0 and 3.5 stays. NaN fails every
  // comparison, so an ordinary pair of limit checks would let it through; it must load as 0.
  const double cases[][2] = {{1e300, 9.0}, {9.5, 9.0}, {9.0, 9.0}, {3.5, 3.5}, {0.0, 0.0}, {-1.0, 0.0}, {nan, 0.0}};
  for (const auto& c : cases) {
    TestReport report;
    Bytes bytes = StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
    // Counts back from the end because the settings block is the last 256 bytes. memcpy is used
    // since the position need not be aligned for a double.
    std::memcpy(bytes.data() + bytes.size() - 256 + 104, &c[0], 8);
    TestReport loaded;
    Load(loaded, bytes, 2);
    EXPECT_EQ(loaded.GetChroSettings().offsetSize, c[1]) << c[0];
  }
}

TEST(CchroReport, ReservedWordsOfTheBlockAreStoredAsZero) {
  TestReport report;
  Bytes bytes = StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
  const size_t block = bytes.size() - 256;
  // Nonzero patterns, one of them negative, stand in the reserved words of the input. Loading must
  // accept them and the next store must write zeros.
  const int32_t poked[2] = {0x01020304, -9};
  std::memcpy(bytes.data() + block + 4, &poked[0], 4);
  std::memcpy(bytes.data() + block + 116, &poked[1], 4);
  TestReport loaded;
  Load(loaded, bytes, 2);
  const Bytes again = StoreToBytes([&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(again.size(), bytes.size());
  const Bytes zero(4, 0);
  EXPECT_EQ(Bytes(again.begin() + static_cast<long>(block) + 4, again.begin() + static_cast<long>(block) + 8), zero);
  EXPECT_EQ(Bytes(again.begin() + static_cast<long>(block) + 116, again.begin() + static_cast<long>(block) + 120),
            zero);
  // Everything in front of the first reserved word must be unchanged, so clearing the words
  // disturbs neither the page nor the overlay setting.
  EXPECT_EQ(Bytes(again.begin(), again.begin() + static_cast<long>(block) + 4),
            Bytes(bytes.begin(), bytes.begin() + static_cast<long>(block) + 4));
}

// One value is checked from each part of the old layout: overlay and component name from the last
// block, "Counts" from the second name, and 42 from the page's settings. A part read at the wrong
// place would upset those after it.
TEST(CchroReport, SchemaZeroHasNoPageRecord) {
  CchroReport::ChroSettings settings;
  settings.overlay = 1;
  settings.labelComponentName = 1;
  TestReport loaded;
  Load(loaded, SchemaZeroReport(settings), 0);
  EXPECT_EQ(loaded.GetOverlay(), 1);
  EXPECT_EQ(loaded.GetChroSettings().labelComponentName, 1);
  EXPECT_EQ(loaded.GetYAxisName(0), CString(L"Counts"));
  EXPECT_EQ(loaded.m_Settings.rangeHigh, 42.0);
}

// Schema 2 is the highest accepted here, so 3 must raise badSchema even though the bytes
// themselves are well formed.
TEST(CchroReport, ALaterSchemaIsRefused) {
  TestReport report;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { report.Serialize(ar); });
  EXPECT_EQ(CauseOf<CArchiveException>([&] {
              LoadFromBytes(bytes, [&](CArchive& ar) {
                ar.SetObjectSchema(3);
                report.Serialize(ar);
              });
            }),
            CArchiveException::badSchema);
  // A truncated block is refused and leaves the settings alone.
  const Bytes shortened(bytes.begin(), bytes.end() - 10);
  TestReport loaded;
  // Sets an overlay of 1 before the load, so the last check shows that the failed load did not
  // overwrite it.
  loaded.SetStyles(CchroReport::Stick, 1, 10.0, 0.0, 1);
  EXPECT_TRUE(Raises<CArchiveException>([&] {
    LoadFromBytes(shortened, [&](CArchive& ar) {
      ar.SetObjectSchema(2);
      loaded.Serialize(ar);
    });
  }));
  EXPECT_EQ(loaded.GetOverlay(), 1);
}
