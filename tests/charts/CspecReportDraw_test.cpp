/*
 * Draws small hand-made scan sets through a page into a recording metafile, then checks the
 * recorded texts and the settings, colours and graph state that the drawing leaves behind. Most
 * tests are tables whose cases each get a new page, because a drawing changes the page it is made
 * with. The usual order is to place the page, set colours, style and labelling, show the scans,
 * draw, and only then read the results. The scan set is declared before the page that shows it, so
 * it outlives the page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "SpecPage.h"
#include "SpecScans.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"

using specscans::Centroids;
using specscans::Profile;
using specscans::ScanSet;
using specscans::Show;

namespace {

// Six nonzero values would blur nothing: each colour here is distinct, so reading a trace's colour
// tells both which trace's setting was used and whether it was drawn as sticks or as a profile.
// None of them is 0, the colour a shaded trace reports.
constexpr COLORREF kStick0 = RGB(200, 0, 0), kProfile0 = RGB(0, 200, 0);
constexpr COLORREF kStick1 = RGB(0, 0, 200), kProfile1 = RGB(200, 200, 0);
constexpr COLORREF kRegular = RGB(5, 5, 5);

class SpecReportDraw : public RegistrySandbox {
protected:
  // n centroid scans of two peaks (number i + 1).
  static ScanSet CentroidScans(int n) {
    ScanSet scans;
    // The base peak is 40 and the other peak stands at 25 percent of it, which the threshold and
    // scaling tests count on. The mass 150.123456 has more digits than the labels print, so it
    // shows the effect of the decimals setting. Scan numbers run on without gaps, as the scan axis
    // test needs.
    for (int i = 0; i < n; ++i) scans.Add(Centroids(i + 1, 100.0, 300.0, {{150.123456, 10.0}, {250.5, 40.0}}));
    return scans;
  }
  // Gives own colours to traces 0 and 1 only. A trace beyond the eighth falls back on kRegular
  // when drawn as sticks.
  static void Colour(SpecPage& page) {
    page.SetColors(kRegular, 0, RGB(6, 6, 6), 0, 0, 0, 0, 0, 0, 0, 0);
    page.SetPerTraceColors(0, kStick0, kProfile0);
    page.SetPerTraceColors(1, kStick1, kProfile1);
  }
  static std::vector<std::wstring> DrawTexts(SpecPage& page) {
    CMetaFileDC dc;
    // Not fatal, because ASSERT does not compile in a function that returns a value.
    EXPECT_TRUE(dc.Create());
    page.Draw(&dc);
    std::vector<std::wstring> texts;
    for (const auto& t : recorded::Texts(dc)) texts.push_back(t.text);
    return texts;
  }
  // Compares whole texts: a drawn "150.123" does not count as "150.1", so a label with too many
  // decimals is noticed.
  static bool Has(const std::vector<std::wstring>& texts, const wchar_t* text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(SpecReportDraw, MessagesInPlaceOfTheSpectra) {
  struct Case {
    const char* what;
    std::function<void(SpecPage&)> set;
    std::vector<recorded::Text> texts;
  };
  const Case cases[] = {
      {"no traces", [](SpecPage&) {}, {{110, 60, L"No scan(s) match the scan filter."}}},
      {"detector off", [](SpecPage& p) { p.SetDetectorOk(0); }, {}},
      {"combine not possible",
       [](SpecPage& p) {
         p.m_Spec.combineRequested = 1;
         p.m_Spec.combinePossible = 0;
       },
       {{110, 60, L"Combine cannot be performed. "},
        {110, 75, L"The current spectrum does not lie within "},
        {110, 90, L"a detected chromatographic peak."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScanSet scans = CentroidScans(1);
    SpecPage page;
    // The messages start 10 units in from the left and top edges, at 110 and 60, and further lines
    // follow 15 units apart. A rectangle away from the origin proves that they move with the page.
    page.SetRect(RECT{100, 50, 700, 450});
    // The case with exactly one expected text is the one without traces, so it alone is drawn
    // without scans. A new case with a single message would need another way to ask for its scans.
    if (c.texts.size() != 1) Show(page, scans);
    // Applied after Show, so the case has the last word on the page's state.
    c.set(page);
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    page.Draw(&dc);
    EXPECT_EQ(recorded::Texts(dc), c.texts);
    // An empty text list alone would still allow axes or lines; with the detector off, no drawing
    // operation may be recorded at all.
    if (c.texts.empty()) {
      for (const gdi::Record& r : dc.Records()) EXPECT_FALSE(gdi::IsDrawingOp(r.op)) << gdi::DescribeRecord(r);
    }
  }
}

TEST_F(SpecReportDraw, EachStyleDrawsItsTraces) {
  struct Case {
    CspecReport::Style style;
    COLORREF centroidTrace, profileTrace;  // colour each trace drew with
  };
  // Trace 0 holds centroids and trace 1 a profile. Automatic chooses by the kind of each scan,
  // while the other two styles force one form on both, which shows as the stick or profile colour
  // of the trace.
  const Case cases[] = {
      {CspecReport::Automatic, kStick0, kProfile1},
      {CspecReport::PointToPoint, kProfile0, kProfile1},
      {CspecReport::Stick, kStick0, kStick1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    ScanSet scans;
    scans.Add(Centroids(1, 100.0, 300.0, {{150.0, 10.0}, {250.0, 40.0}}));
    scans.Add(Profile(2, 100.0, 300.0, {{150.0, 10.0}, {151.0, 40.0}, {152.0, 10.0}}));
    SpecPage page;
    page.Place();
    Colour(page);
    page.SetStyle(c.style);
    Show(page, scans);
    // Called for the drawing; the returned texts are not needed.
    DrawTexts(page);
    ASSERT_NE(page.GetTrace(0), nullptr);
    EXPECT_EQ(page.GetTrace(0)->GetColor(), c.centroidTrace);
    ASSERT_NE(page.GetTrace(1), nullptr);
    EXPECT_EQ(page.GetTrace(1)->GetColor(), c.profileTrace);
    // Starts at -1, so the 0 expected below must come from the graph.
    int on = -1;
    double elevation = 0.0, skew = 0.0;
    page.m_Graph.GetOverlay(&on, &elevation, &skew);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(page.GetSettings().firstGap, 2.0);
  }
}

TEST_F(SpecReportDraw, ShadeDrawsOneNominalMapAndPutsTheOffsetBack) {
  ScanSet scans = CentroidScans(3);
  SpecPage page;
  page.Place();
  Colour(page);
  page.SetStyle(CspecReport::Shade);
  // The 3D styles and the offset are asked for before the drawing, so that the missing overlay is
  // the doing of the shade and not a default. The offset is switched off but holds 1.5, and both
  // values must read the same once the drawing is over.
  page.Set3dStyles(1, 40.0, 5.0, 1);
  page.SetAxisOffsets(0, 0.2, 0, 1.5);
  Show(page, scans);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  page.Draw(&dc);
  ASSERT_NE(page.GetTrace(0), nullptr);
  EXPECT_EQ(page.GetTrace(0)->GetColor(), 0u) << "the map paints the bands, not the trace";
  EXPECT_EQ(page.GetSettings().yOffsetOn, 0);
  EXPECT_EQ(page.GetSettings().yOffset, 1.5);
  // A shade fills the plot from edge to edge, with neither gap; the trace styles above keep a
  // first gap of 2.0.
  EXPECT_EQ(page.GetSettings().firstGap, 0.0);
  EXPECT_EQ(page.GetSettings().secondGap, 0.0);
  EXPECT_EQ(page.m_Graph.GetRightOfTrace(), Cgraph::RightAxis);
  int on = -1;
  double elevation = 0.0, skew = 0.0;
  page.m_Graph.GetOverlay(&on, &elevation, &skew);
  EXPECT_EQ(on, 0) << "no overlay under a shade";
  // Bands may be recorded as one of several fill operations, so these are counted together, and
  // only their presence is required, not their number.
  size_t fills = 0;
  for (const gdi::Record& r : dc.Records())
    if (r.op == gdi::RecordOp::FillRect || r.op == gdi::RecordOp::FillSolidRect || r.op == gdi::RecordOp::Rectangle ||
        r.op == gdi::RecordOp::Polygon)
      ++fills;
  EXPECT_GT(fills, 0u) << "bands";
}

TEST_F(SpecReportDraw, TwentyAutomaticTracesAreShaded) {
  // The two sides of the limit: 19 traces are still drawn singly in their own colours, 20 turn
  // into a shade. No style is set, so this rests on the page starting out as Automatic.
  for (int n : {19, 20}) {
    SCOPED_TRACE(n);
    ScanSet scans = CentroidScans(n);
    SpecPage page;
    page.Place();
    Colour(page);
    Show(page, scans);
    DrawTexts(page);
    ASSERT_NE(page.GetTrace(0), nullptr);
    EXPECT_EQ(page.GetTrace(0)->GetColor(), n == 20 ? 0u : kStick0);
    // Traces beyond the eighth take the single centroid colour.
    ASSERT_NE(page.GetTrace(10), nullptr);
    EXPECT_EQ(page.GetTrace(10)->GetColor(), n == 20 ? 0u : kRegular);
    EXPECT_EQ(page.m_Graph.GetRightOfTrace(), Cgraph::RightAxis) << "successive scans: the scan axis";
  }
}

TEST_F(SpecReportDraw, RightHandTitles) {
  struct Case {
    const char* what;
    int traces, scanStack;
    const wchar_t* filter;
    CspecReport::Style style;
    Cgraph::RightOfTrace mode;
    double width;
  };
  // Stacked scans get the scan axis at width 5.0, or scan titles at 7.5 when a filter is named. A
  // single spectrum gets nothing and 2.5, unless it is shaded, which brings the axis back.
  // Overlaid spectra are told apart by level titles once there are two of them.
  const Case cases[] = {
      {"scans without a filter", 2, 1, L"", CspecReport::Stick, Cgraph::RightAxis, 5.0},
      {"one scan", 1, 1, L"", CspecReport::Stick, Cgraph::RightNothing, 2.5},
      {"scans of a filter", 2, 1, L"+ c ms", CspecReport::Stick, Cgraph::RightScanTitle, 7.5},
      {"one shaded scan of a filter", 1, 1, L"+ c ms", CspecReport::Shade, Cgraph::RightAxis, 5.0},
      {"one of a filter", 1, 1, L"+ c ms", CspecReport::Stick, Cgraph::RightNothing, 2.5},
      {"one overlaid spectrum", 1, 0, L"", CspecReport::Stick, Cgraph::RightNothing, 2.5},
      {"overlaid spectra", 2, 0, L"", CspecReport::Stick, Cgraph::RightLevelTitle, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScanSet scans = CentroidScans(c.traces);
    SpecPage page;
    page.Place();
    page.SetStyle(c.style);
    // A named string, because Show takes its address and it has to exist until the page is drawn.
    const CString filter(c.filter);
    Show(page, scans, c.scanStack, -1, &filter);
    DrawTexts(page);
    EXPECT_EQ(page.m_Graph.GetRightOfTrace(), c.mode);
    if (c.width > 0.0) {  // 0: the graph sizes the column itself
      EXPECT_EQ(page.m_Graph.GetTitleWidth(), c.width);
    }
  }
}

TEST_F(SpecReportDraw, LabelSpaceEstimatedBeforeAnyLabel) {
  struct Case {
    const char* what;
    std::function<void(SpecPage&)> set;
    double space;
  };
  // The fourth argument of SetLabelling turns the labels. The cases below capture this helper by
  // reference, so it must be declared before them and live as long.
  const auto rotated = [](SpecPage& p, int mass, int decimals) {
    p.SetLabelling(mass, decimals, 0, 1, 0, 1, 2.0, 0, 0.0, false, false, false, false, false);
  };
  // Upright labels count lines: the mass takes 1 + 0.15 = 1.15, and flags, charge and resolution
  // make it 0.8 + 3 + 0.15 = 3.95. Turned labels count characters at 0.6 each: 3.5 for the three
  // digits of 603.7 and another 3.5 for three decimals give 0.6 * 7 = 4.2. A turned formula counts
  // 14, so with the mass it is 0.6 * 21 = 12.6. With nothing to label, 0.6 remains either way.
  const Case cases[] = {
      {"the mass", [](SpecPage&) {}, 1.15},
      {"nothing", [](SpecPage& p) { p.m_Spec.labelMass = 0; }, 0.6},
      {"flags, charge and resolution",
       [](SpecPage& p) { p.SetLabelling(1, 2, 0, 0, 0, 1, 2.0, 1, 0.0, false, true, false, true, false); }, 3.95},
      {"two formulae with ring equivalents and deviation",
       [](SpecPage& p) { p.SetElemCompLabelling(1, 2, 0, 1, 1); }, 7.65},
      {"composition off counts no formulae", [](SpecPage& p) { p.SetElemCompLabelling(0, 2, 0, 1, 1); }, 1.15},
      {"the extra mass line",
       [](SpecPage& p) {
         int on = 1;
         p.SetExtraLabelling(1, 100.0, &on);
       },
       2.25},
      {"rotated, three decimals", [&](SpecPage& p) { rotated(p, 1, 3); }, 0.6 * (3.5 + 3.5)},
      {"rotated, no decimals", [&](SpecPage& p) { rotated(p, 1, 0); }, 0.6 * 3.5},
      {"rotated formulae with their mass",
       [&](SpecPage& p) {
         rotated(p, 1, 3);
         p.SetElemCompLabelling(1, 1, 1, 0, 0);
       },
       0.6 * 21.0},
      {"rotated formulae",
       [&](SpecPage& p) {
         rotated(p, 0, 3);
         p.SetElemCompLabelling(1, 1, 0, 0, 0);
       },
       0.6 * 14.0},
      {"rotated, nothing", [&](SpecPage& p) { rotated(p, 0, 3); }, 0.6},
      {"rotated flags only",
       [&](SpecPage& p) {
         rotated(p, 0, 3);
         p.SetShowFlags(2);
       },
       1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScanSet scans = CentroidScans(1);
    SpecPage page;
    page.Place();
    page.SetDecimalInReport(2);
    // The range is fixed and does not follow the data, so the number of digits in the highest mass
    // is known to the rotated cases.
    page.m_Settings.lowFollowsData = page.m_Settings.highFollowsData = 0;
    page.m_Settings.rangeLow = 0.0;
    page.m_Settings.rangeHigh = 603.7;  // three characters as an integer
    c.set(page);
    Show(page, scans);
    // With no labels placed, the space can only be estimated from the settings; labels left from a
    // drawing would be measured instead, as the next test does.
    ASSERT_TRUE(page.m_PeakLabels.IsEmpty());
    DrawTexts(page);
    EXPECT_DOUBLE_EQ(page.GetSettings().secondGap, c.space);
  }
}

TEST_F(SpecReportDraw, LabelSpaceFromLabelsAlreadyPlacedAndAnnotations) {
  // Peak labels placed by an earlier drawing: their measured extent counts.
  for (int rotated : {0, 1}) {
    SCOPED_TRACE(rotated);
    ScanSet scans = CentroidScans(1);
    SpecPage page;
    page.Place();
    page.SetLabelling(1, 2, 0, rotated, 0, 1, 2.0, 1, 0.0, true, true, true, true, true);
    // The longest line, "R=50000", has 7 characters and sets the extent when the label is turned;
    // upright, the number of lines counts.
    CString lines[3] = {L"150.12", L"z=2", L"R=50000"};
    page.m_PeakLabels.Add(lines, 3, 0, 0, 0.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignCentre, 1,
                          0, rotated, 150.0, 10.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
    Show(page, scans);
    DrawTexts(page);
    // Upright: 0.8 for flags, three lines and 0.15 make 3.95. Turned: 0.8 + 0.6 * 6.5 + 0.15 =
    // 4.85.
    EXPECT_DOUBLE_EQ(page.GetSettings().secondGap, rotated ? 0.8 + 0.6 * (7 - 1 + 0.5) + 0.15 : 0.8 + 3 + 0.15);
  }

  // Room for annotations above the graph.
  ScanSet scans = CentroidScans(1);
  SpecPage annotated;
  annotated.Place();
  CString text[4] = {L"a", L"b", L"c", L"d"};
  annotated.Annotations().Add(text, 4, 0, 0, 0.0, CtextLabel::xCentre, CtextLabel::yBottom, CtextLabel::alignCentre, 1,
                              0, 0, 200.0, 50.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
  Show(annotated, scans);
  DrawTexts(annotated);
  ASSERT_EQ(annotated.Annotations().MaxLinesAbove(), 4);
  // Four annotation lines and 0.15 give 4.15. The 1.15 estimated for the mass labels is not added
  // on top; the larger need decides.
  EXPECT_DOUBLE_EQ(annotated.GetSettings().secondGap, 4.15);
}

TEST_F(SpecReportDraw, NormalisationModes) {
  struct Case {
    CspecReport::NormMode mode;
    int allTheSame;
    Ctrace::BaseMode pageBase;
    int scaledSame, split;
    Ctrace::BaseMode traceBase;
  };
  // The subsection mode ignores a request to scale alike, so both flags stay 0. In the range mode
  // the request reaches scaledSame, but the split parts are normalised together either way. Only
  // the scan mode changes the base, from the displayed window to the whole trace.
  const Case cases[] = {
      {CspecReport::LargestInSubsection, 1, Ctrace::DisplayedWindow, 0, 0, Ctrace::DisplayedWindow},
      {CspecReport::LargestInRange, 1, Ctrace::DisplayedWindow, 1, 1, Ctrace::DisplayedWindow},
      {CspecReport::LargestInRange, 0, Ctrace::DisplayedWindow, 0, 1, Ctrace::DisplayedWindow},
      {CspecReport::LargestInScan, 1, Ctrace::WholeTrace, 1, 1, Ctrace::WholeTrace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ScanSet scans;
    // Two separate mass segments, so that trace 0 has the two parts read through its index below.
    scans.Add(specscans::Scan(1, PACKET_CENTROID, {{100.0, 101.0, {{100.5, 5.0}}}, {200.0, 201.0, {{200.5, 8.0}}}}));
    SpecPage page;
    page.SetNormalization(c.mode, c.allTheSame, 10.0, 90.0, 0);
    Show(page, scans);
    // The heading step is enough to settle these values; no drawing is needed.
    page.Heading();
    EXPECT_EQ(page.GetSettings().baseMode, c.pageBase);
    EXPECT_EQ(page.GetSettings().scaledSame, c.scaledSame);
    EXPECT_EQ(page.GetSettings().normalLow, 10.0) << "the range stays";
    EXPECT_EQ(page.m_Split.GetNormalizeSame(), c.split);
    for (int j = 0; j < 2; ++j) {
      // SecondRange is expected by none of the cases, so a base that was not filled in fails the
      // comparison.
      Ctrace::BaseMode base = Ctrace::SecondRange;
      (*page.GetTrace(0))[j]->GetScalingMode(nullptr, &base, nullptr, nullptr, nullptr, nullptr);
      EXPECT_EQ(base, c.traceBase) << j;
    }
  }
}

TEST_F(SpecReportDraw, FixedScaleAndAnAbsoluteRange) {
  struct Case {
    const char* what;
    int fixedScale;
    double low, high;  // absolute
    double percentLow, percentHigh;
  };
  // Absolute limits become percentages of the base: 4 and 20 of the largest peak 40 are 10 and 50
  // percent, and so are 1.0e5 and 5.0e5 of the fixed 1.0e6.
  const Case cases[] = {
      {"the data's base", 0, 4.0, 20.0, 10.0, 50.0},
      {"the fixed scale as base", 1, 1.0e5, 5.0e5, 10.0, 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScanSet scans = CentroidScans(1);  // largest peak 40
    SpecPage page;
    page.Place();
    // The value is passed in both cases, so the first one also shows that it has no effect while
    // the switch is 0.
    page.FixScaleValue(1.0e6, c.fixedScale);
    // The qualified name picks the base class's form, which takes absolute limits; the report's
    // own takes a normalisation mode and percentages.
    page.CgraphReport::SetNormalization(Ctrace::FixedRange, c.low, c.high);
    Show(page, scans);
    DrawTexts(page);
    EXPECT_EQ(page.GetSettings().normalMode, Ctrace::PercentOfBase);
    EXPECT_DOUBLE_EQ(page.GetSettings().normalLow, c.percentLow);
    EXPECT_DOUBLE_EQ(page.GetSettings().normalHigh, c.percentHigh);
    ASSERT_NE(page.GetTrace(0), nullptr);
    EXPECT_EQ(page.GetTrace(0)->GetBase(), 40.0) << "the lock ends with the drawing";
  }
}

TEST_F(SpecReportDraw, LabelsShowDecimalsAboveTheThreshold) {
  struct Case {
    int decimals;
    double threshold;
    std::vector<const wchar_t*> shown, hidden;
  };
  // Decimals are rounded and padded: 250.5 prints as 250.500 with three. The threshold is a
  // percentage of the base peak, so 50 asks for at least 20 and keeps only the peak of 40.
  const Case cases[] = {
      {3, 0.0, {L"150.123", L"250.500"}, {}},
      {1, 0.0, {L"150.1", L"250.5"}, {L"150.123"}},
      {3, 50.0, {L"250.500"}, {L"150.123"}},  // 10 is below half of 40
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimals);
    ScanSet scans = CentroidScans(1);
    SpecPage page;
    page.Place();
    page.SetLabelling(1, c.decimals, 0, 0, 0, 1, 2.0, 0, c.threshold, false, false, false, false, false);
    Show(page, scans);
    const auto texts = DrawTexts(page);
    for (const wchar_t* t : c.shown) EXPECT_TRUE(Has(texts, t)) << std::wstring(t);
    for (const wchar_t* t : c.hidden) EXPECT_FALSE(Has(texts, t)) << std::wstring(t);
  }
}

TEST_F(SpecReportDraw, ChargeAndResolutionLinesOfLabelStreams) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    ScanSet scans = CentroidScans(1);
    // The masses and intensities repeat those of the scan; the stream adds resolution and charge.
    // The second peak's 50000 and 2 are what the labels below must print.
    LabelPeak stream[2] = {{150.123456, 10.0f, 40000.0f, 0.0f, 0.0f, 1, 0}, {250.5, 40.0f, 50000.0f, 0.0f, 0.0f, 2, 0}};
    LabelPeak* streams[1] = {stream};
    int counts[1] = {2};
    SpecPage page;
    page.Place();
    page.SetLabelling(1, 2, 0, 0, 0, 1, 2.0, 0, 0.0, false, on, false, on, false);
    // SetScans is called directly to pass the label streams: one count and one stream pointer for
    // the single trace.
    page.SetScans(1, 1, 1, scans.Array(), 1, -1, nullptr, nullptr, nullptr, 0, counts, streams, nullptr);
    const auto texts = DrawTexts(page);
    // The mass label is expected in both runs, so a missing charge or resolution line is due to
    // its switch and not to a label that was never drawn.
    EXPECT_TRUE(Has(texts, L"250.50"));
    EXPECT_EQ(Has(texts, L"z=2"), on);
    EXPECT_EQ(Has(texts, L"R=50000"), on);
  }
}

TEST_F(SpecReportDraw, LabelRegionsAreMadeAfreshByEachDrawing) {
  // Probes a 640 by 480 area at steps of two, which still hits a region that is at least two units
  // wide and high.
  const auto anyRegion = [](const CcursorInput& regions) {
    for (int x = 0; x < 640; x += 2)
      for (int y = 0; y < 480; y += 2)
        if (regions.Find(x, y, static_cast<DWORD>(-1))) return true;
    return false;
  };
  ScanSet scans = CentroidScans(1);
  SpecPage page;
  page.Place();
  Show(page, scans);
  DrawTexts(page);
  EXPECT_TRUE(anyRegion(*page.GetPeakLabelRegions())) << "one region per drawn label";
  // Takes the scans away but draws nothing yet. The next drawing places no labels, so a region
  // found after it could only be left over from the first.
  page.SetScans(0, 0, 0, nullptr, 1, -1, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
  DrawTexts(page);
  EXPECT_FALSE(anyRegion(*page.GetPeakLabelRegions()));
}

}  // namespace
