/*
 * Drives a mass list display through its working cycle and checks what comes out. Settings and a
 * raw file go in, Update reads the scan data, Create builds the rows, Heading builds the heading
 * texts, and Draw puts the result on a device context. Some tests refresh the fixture's display
 * and compare table columns and heading lines; others patch stored bytes, load them into a second
 * display and draw that. In the runs made by RunScans, a scan's time equals its number and its
 * first peak is ten times that number, which many expected values rest on.
 */
#include "lists/CmassListDisplay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/analysis/CRefine.h"
#include "platform/composition/CIsotopeList.h"
#include "platform/rawfile/CRawfile.h"
#include "support/ArchiveTesting.h"
#include "support/MassListDisplayProbe.h"
#include "support/MassListTesting.h"
#include "support/RegistrySandbox.h"

using namespace masslist;
using Cells = std::vector<std::wstring>;
using Texts = std::vector<std::wstring>;

namespace {

// Heading colours: labels such as # are expected in black, values taken from the scan in blue, and
// a user filter and the mass range shown with it in red.
constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);
constexpr COLORREF kBlue = PALETTERGB(0, 0, 150);
constexpr COLORREF kRed = PALETTERGB(200, 0, 0);

// Bytes of the report part a display stores before its settings block.
size_t ReportPartSize(CmassListDisplay& display) {
  // The size includes the class record, so it is also the offset of the settings block in what
  // Serialize stores. Tests add a field's offset to it before they overwrite bytes.
  return StoreToBytes([&](CArchive& ar) {
           ar.WriteClass(RUNTIME_CLASS(CmassListReport));
           display.CmassListReport::Serialize(ar);
         })
      .size();
}

class MassListDisplay : public RegistrySandbox {
protected:
  // Opens a run (the earlier ones stay open) and attaches it.
  void Open(const std::vector<RawScanData>& scans) {
    // The display may still point to the previous run, so that run is kept alive in earlier. The
    // size of earlier also numbers the files: the first is Run17, the next Run18, so names stay
    // distinct, and headings show them.
    if (file) earlier.push_back(std::move(file));
    file = rawfixture::OpenRun(dir, (L"Run" + std::to_wstring(17 + earlier.size()) + L".raw").c_str(), scans);
    // A failed assertion returns from Open only; the calling test carries on without the new run
    // attached.
    ASSERT_NE(file, nullptr);
    CDataObj object(file.get(), MS_DEVICE);
    display.SetTheDataObj(object);
  }
  // Reads the data and rebuilds the rows and the heading, as drawing does.
  void Refresh() {
    // Update comes first because the rows and the heading are built from what it has read.
    display.Update(display);
    display.Create();
    display.Heading();
  }

  // Members are destroyed in reverse order: the display, then the runs it may point to, then the
  // directory holding their files. With the display declared above the runs, it would outlive the
  // objects it points to.
  rawfixture::TempDir dir;
  std::vector<std::unique_ptr<CRawfile>> earlier;
  std::unique_ptr<CRawfile> file;
  ProbeDisplay display;
};

}  // namespace

TEST_F(MassListDisplay, DrawsOnlyAMessageWithoutScanData) {
  struct Case {
    bool simulated;
    VirtualDeviceType detector;
    const wchar_t* text;
  };
  Open(RunScans(2));
  // In the last case simulation is on but no simulated scan has been given, so even the MS
  // detector has nothing to list although a run is attached.
  const Case cases[] = {
      {false, ANALOG_DEVICE, L"This detector stream doesn't contain any scan data."},
      {false, PDA_DEVICE, L"There is no data for the requested detector stream"},
      {true, MS_DEVICE, L"This detector stream doesn't contain any scan data."},
  };
  for (const Case& c : cases) {
    display.SimulatedScan(c.simulated ? 1 : 0);
    display.DetectorType(c.detector);
    // The message starts 10 units in from the top left corner of the rectangle: 5 + 10 = 15 across
    // and 7 + 10 = 17 down.
    display.SetRect(RECT{5, 7, 400, 300});
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    display.Draw(&dc);
    // The whole list of texts is compared, so a heading or row drawn beside the message would
    // fail. A new device context per case keeps earlier texts out of it.
    EXPECT_EQ(recorded::Texts(dc), (std::vector<recorded::Text>{{15, 17, c.text}})) << c.text;
    EXPECT_EQ(display.DataValid(), 0);
  }
}

TEST_F(MassListDisplay, OneScanListedUnderItsHeading) {
  Open(RunScans(5));
  // Equal ends select a single scan; the heading then shows one number and one time in place of
  // ranges, and no AV: entry.
  display.SetScanRange(3, 3);
  Refresh();
  EXPECT_EQ(display.DataValid(), 1);
  // Column 1 is the intensity. Scan 3 gives 3 x 10 = 30 for its first peak.
  EXPECT_EQ(Column(ReadTable(display), 1), (Cells{L"30.0", L"50.0", L"100.0"}));
  const auto messages = display.HeadingMessages();
  EXPECT_EQ(Line(messages, 0), (Texts{L"Run17", L"#", L"3", L"RT:", L"3.00"}));
  EXPECT_EQ(Line(messages, 1), (Texts{L"T:", L"+ c full ms"}));
  EXPECT_EQ(Find(messages, L"#")->color, kBlack);
  EXPECT_EQ(Find(messages, L"3.00")->color, kBlue);
  EXPECT_EQ(Line(messages, 2), (Texts{L"m/z= ", L"50.0-2000.0"})) << "the filter has no mass range";
  EXPECT_EQ(display.HeadingHeight(), 3.0);
}

TEST_F(MassListDisplay, AveragedRangeWithBackgroundSmoothingAndRefine) {
  Open(RunScans(8));
  display.SetScanRange(2, 4);
  // Times equal scan numbers in this run, so the regions cover scan 1 and scans 6 to 7. Those
  // three scans are the 3 after SB:, while the 3 after AV: counts scans 2 to 4.
  display.SubtractReg(1, 1.0, 1.0);
  display.SubtractReg(2, 6.0, 7.0);
  display.EnableBkgSubRegion(1, 1);
  display.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
  // The arguments are on, noise and window, but the heading prints the window first: 6.00,3. The
  // number of smoothing points is not set in this test, so the 7 in 7G is the value the display
  // starts with.
  display.SetRefineUsage(1, 3, 6.0);
  Refresh();
  const auto messages = display.HeadingMessages();
  EXPECT_EQ(Line(messages, 0), (Texts{L"Run17", L"#", L"2-4", L"RT:", L"2.00-4.00", L"AV:", L"3", L"SM:", L"7G",
                                      L"RF:", L"6.00,3"}));
  EXPECT_EQ(Line(messages, 1), (Texts{L"SB:", L"3", L"1.00 , 6.00-7.00"}));
  EXPECT_EQ(Line(messages, 2), (Texts{L"T:", L"+ c full ms"}));
}

TEST_F(MassListDisplay, AverageAndBackgroundReachTheTable) {
  Open(RunScans(5));
  display.SetScanRange(2, 4);
  Refresh();
  EXPECT_EQ(Column(ReadTable(display), 1), (Cells{L"30.0", L"50.0", L"100.0"})) << "(20 + 30 + 40) / 3";
  display.SubtractReg(1, 1.0, 1.0);
  // Changing the background must mark the data as unread; otherwise the refresh below could go on
  // showing the old average.
  EXPECT_EQ(display.DataValid(), 0);
  Refresh();
  // The first peak averages 30 and is 10 in scan 1, which leaves 20. The other two are as high in
  // scan 1 as in the average, so they come to 0.
  EXPECT_EQ(Column(ReadTable(display), 1), (Cells{L"20.0"})) << "less scan 1; peaks at 0 are removed";
}

// Five equal centroid scans: noise of 1 at 101 .. 105, a peak of 10 at 110
// and a small one of 4 at 120.  The list refines with the noise threshold
// and the window in the order the raw spectrum hands them to the refiner:
// with its default settings (3, 6.0) the spectrum keeps only the peak at
// 110, and so must the list; the settings the other way round keep both.
TEST_F(MassListDisplay, RefineKeepsWhatTheSpectrumKeeps) {
  std::vector<RawScanData> scans;
  for (int i = 1; i <= 5; ++i)
    scans.push_back(rawfixture::RunScan(i, PACKET_CENTROID,
                                        {{101.0, 1.0}, {102.0, 1.0}, {103.0, 1.0}, {104.0, 1.0}, {105.0, 1.0},
                                         {110.0, 10.0}, {120.0, 4.0}},
                                        50.0, 2000.0));
  Open(scans);
  display.SetScanRange(3, 3);
  struct Case {
    int on, noise;
    double window;
    Cells masses;
  };
  // With refining off, all seven peaks stay. The last row has the two numbers exchanged and keeps
  // the peak of 4 at 120 as well, so a mix-up of noise and window inside the display would change
  // the second row's result.
  const Case cases[] = {
      {0, 3, 6.0, {L"101.0", L"102.0", L"103.0", L"104.0", L"105.0", L"110.0", L"120.0"}},
      {1, 3, 6.0, {L"110.0"}},
      {1, 6, 3.0, {L"110.0", L"120.0"}},
  };
  for (const Case& c : cases) {
    display.SetRefineUsage(c.on, c.noise, c.window);
    // The data is marked unread by hand, so the case does not depend on SetRefineUsage doing it.
    display.SetDataValid(0);
    Refresh();
    EXPECT_EQ(Column(ReadTable(display), 0), c.masses) << c.noise << " " << c.window;
  }
  // The caller holds the scan that GetScan returns. RefineScan changes it in place, so the peaks
  // are counted on the same object afterwards.
  std::unique_ptr<CRawScan> spectrum(file->GetScan(3));
  ASSERT_NE(spectrum, nullptr);
  CRefine(3, 6.0).RefineScan(*spectrum, *file);
  EXPECT_EQ(spectrum->GetNumPeaks(0), 1) << "the raw spectrum's refiner with the same settings";
}

TEST_F(MassListDisplay, SingleScanMovesToTheNearestPassingScan) {
  // negative lists the scans of the run that pass the "-" filter, requested is the scan asked for,
  // and shown is the one the display must settle on.
  struct Case {
    std::vector<int> negative;
    int requested;
    int shown;
  };
  // From 5, scans 4 and 7 are 1 and 2 away, so 4 is shown. From 4, scans 6 and 9 are 2 and 5 away,
  // so 6 is shown. From 5, scans 3 and 7 are both 2 away and the earlier one wins.
  const Case cases[] = {
      {{4, 7}, 5, 4},  // nearer before
      {{6, 9}, 4, 6},  // nearer after
      {{3, 7}, 5, 3},  // equal distance: the earlier
      {{}, 5, 1},      // none: the range -1 .. -1, clipped to the file
  };
  for (const Case& c : cases) {
    Open(RunScans(10, c.negative));
    display.SetScanRange(c.requested, c.requested);
    const CString filter(L"-");
    CFilter parsed;
    display.StrToFilter(filter, &parsed);
    display.SetFilter(&parsed);
    Refresh();
    EXPECT_EQ(display.First(), c.shown) << c.requested;
    EXPECT_EQ(display.Last(), c.shown);
    // When no scan passes, First and Last still name scan 1 after clipping, but the scan count is
    // 0. A valid First is therefore no proof that a passing scan was found.
    EXPECT_EQ(display.Scans(), c.negative.empty() ? 0 : 1);
  }
}

TEST_F(MassListDisplay, FilterLineShowsTheUserFilterWhenTheScanPassesIt) {
  Open(RunScans(3));
  display.SetScanRange(2, 2);
  CFilter own;
  display.StrToFilter(L"+ c full ms", &own);
  // SetFilter reports whether anything changed: 1 for a new filter, 0 when an equal one is already
  // set.
  EXPECT_EQ(display.SetFilter(&own), 1);
  EXPECT_EQ(display.SetFilter(&own), 0);
  Refresh();
  auto messages = display.HeadingMessages();
  EXPECT_EQ(Line(messages, 1), (Texts{L"F:", L"+ c full ms"}));
  EXPECT_EQ(Find(messages, L"F:")->color, kBlack);
  EXPECT_EQ(messages[Line(messages, 0).size() + 1].color, kRed);
  EXPECT_EQ(Line(messages, 2)[1], L"50.0-2000.0");
  EXPECT_EQ(Find(messages, L"50.0-2000.0")->color, kRed) << "the heading shows a filter";

  // A filter the displayed scan does not pass: the scan's own, in blue.
  display.SetFilter(nullptr);
  Refresh();
  CFilter profile;
  display.StrToFilter(L"+ p", &profile);
  display.SetFilter(&profile);
  // Heading is called alone here. A full refresh would go looking for a scan that passes the new
  // filter, whereas this checks how the heading describes the scan already read.
  display.Heading();
  messages = display.HeadingMessages();
  EXPECT_EQ(Line(messages, 1), (Texts{L"T:", L"+ c full ms"}));
  EXPECT_EQ(Find(messages, L"+ c full ms")->color, kBlue);
}

TEST_F(MassListDisplay, SimulationTitles) {
  auto scan = MakeScan(PACKET_CENTROID, {{{150.0, 10.0}, {250.0, 20.0}}});
  // With no raw file attached, these segment limits are what GetMassLimits is expected to return
  // at the end of the test.
  scan->SetSegmentMassRange(150.0, 250.0, 0);
  display.SimulatedScan(1);
  display.SetSimulatedScan(scan.get());
  scan.reset();  // the display keeps its own copy
  struct Case {
    std::wstring title;
    Texts line0, line1;
  };
  // The two lengths lie on either side of the limit for one line: a title of 29 characters stays
  // whole, one of 30 is split.
  const std::wstring t29(29, L'x');
  const std::wstring t30 = L"Glucose and its friends, " + std::wstring(5, L'y');  // no " p" or " c"
  // An empty title gives the composition search text without the Simulated: prefix. The resolution
  // title breaks at the space before profile, and that space is shown on neither line.
  const Case cases[] = {
      {L"", {L"Elemental composition search on mass 50000.0"}, {}},
      {t29, {L"Simulated: " + t29}, {}},
      {L"C6 H12 O6 simulated at resolution 5000 profile", {L"Simulated: C6 H12 O6 simulated at resolution 5000"},
       {L"profile"}},
      {t30, {L"Simulated: Glucose and its frie"}, {L"ds, yyyyy"}},  // the 21st character is the split
  };
  for (const Case& c : cases) {
    display.SimulatedScanHeadingInfo(c.title.c_str());
    display.Update(display);
    display.Create();
    display.Heading();
    const auto messages = display.HeadingMessages();
    EXPECT_EQ(Line(messages, 0), c.line0) << WideToUtf8(c.title);
    EXPECT_EQ(Line(messages, 1), c.line1);
    EXPECT_EQ(messages[0].color, kBlue);
  }
  EXPECT_EQ(Column(ReadTable(display), 0), (Cells{L"150.0", L"250.0"}));
  double low = 0.0, high = 0.0;
  display.GetMassLimits(&low, &high);
  EXPECT_EQ(low, 150.0);
  EXPECT_EQ(high, 250.0);
}

TEST_F(MassListDisplay, CompositionBlockShowsTheToleranceInTheDeltaUnit) {
  auto scan = MakeScan(PACKET_CENTROID, {{{550.0, 10.0}}});
  display.SimulatedScan(1);
  display.SetSimulatedScan(scan.get());
  display.SimulatedScanHeadingInfo(L"title");
  display.SetMassRange(500.0, 600.0);
  auto* list = new CIsotopeList;
  list->COMP_SetMassTolerance(CMassTol(5.0, kMassUnitPpm));
  display.SetIsotopeListClass(list, 0, 0);
  display.SetElemCompLabelling(1, 2, 0, 0, 0);
  display.SetShowSimHeader(1);
  struct Case {
    WORD unit;
    const wchar_t* line;
  };
  // At m/z 550, 5 ppm is 550 x 5 / 1000000 = 0.00275 amu. Two decimals show that as 0.00 amu, or
  // as 2.75 when the unit is mmu.
  const Case cases[] = {{kMassUnitAmu, L"Mass tolerance 0.00 amu"}, {kMassUnitMmu, L"Mass tolerance 2.75 mmu"}};
  for (const Case& c : cases) {
    display.SetDialogMassDeviationStyle(c.unit);
    display.Update(display);
    display.Heading();
    const auto messages = display.HeadingMessages();
    EXPECT_EQ(Line(messages, 3), (Texts{L"Isotope  Min   Max"}));
    EXPECT_EQ(Line(messages, 4), (Texts{L"C-12       0   100"}));
    EXPECT_EQ(Line(messages, 8), (Texts{L"Charge 1"}));
    EXPECT_EQ(Line(messages, 9), (Texts{c.line}));
    EXPECT_EQ(Line(messages, 10), (Texts{L"Nitrogen rule : Even electron ions"}));
    EXPECT_EQ(Line(messages, 11), (Texts{L"RDB equiv -1.00-100.00"}));
    EXPECT_EQ(Line(messages, 12), (Texts{L"max results 2"}));
    EXPECT_EQ(display.HeadingHeight(), 6 + 4 + 1 + 0 + 2);
  }
  // Taking the list away must also switch composition labelling off, since no engine is left to
  // supply formulae.
  display.SetIsotopeListClass(nullptr, 0, 0);
  EXPECT_EQ(display.IsElemCompLabellingEnabled(), 0);
}

TEST_F(MassListDisplay, AnInvertedBackgroundRegionFromALayoutIsPutInOrder) {
  // A layout whose first region runs from scan 5 back to scan 2, loaded by
  // a display that keeps ranges as given: the region is scans 2 to 5.
  display.SubtractReg(1, 0.0, 0.0);
  Bytes bytes = StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
  const int inverted[2] = {5, 2};
  // The first and last scans of region 1 are the ints at offsets 16 and 20 of the settings block,
  // so one copy of two ints replaces both.
  std::memcpy(bytes.data() + ReportPartSize(display) + 16, inverted, sizeof inverted);
  ProbeDisplay loaded;
  ASSERT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              ar.SetObjectSchema(5);
              loaded.Serialize(ar);
            }),
            0u);
  EXPECT_EQ(loaded.RegionFirst(0), 2);
  EXPECT_EQ(loaded.RegionLast(0), 5);
  loaded.UseLimitsFromFile(0);
  // The run is opened directly because Open would attach it to the fixture's display and not to
  // loaded.
  file = rawfixture::OpenRun(dir, L"Run.raw", RunScans(6));
  ASSERT_NE(file, nullptr);
  CDataObj object(file.get(), MS_DEVICE);
  loaded.SetTheDataObj(object);
  loaded.SetScanRange(6, 6);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  loaded.SetRect(RECT{0, 0, 400, 300});
  EXPECT_NO_THROW(loaded.Draw(&dc));
  EXPECT_EQ(loaded.DataValid(), 1);
  // The average is (20 + 30 + 40 + 50) / 4 = 35. The other two peaks are equally high in all these
  // scans, cancel to 0 and are removed, so a single row is left.
  EXPECT_EQ(Column(ReadTable(loaded), 1), (Cells{L"25.0"})) << "60 less the average 35 of scans 2 to 5";
}

TEST_F(MassListDisplay, HostileStoredScanNumbersAreRefusedOrClippedAndDrawnAtOnce) {
  // Scan numbers of a layout's settings block (requested range at 0 and 4,
  // region 1 at 16 and 20, region 2 at 24 and 28, both regions on), loaded,
  // bound to a run of six scans and drawn. A scan number below "none" (-1)
  // is damage; any other is loaded, a region stored backwards put in order,
  // and the run clips what lies outside it; a region whose width the
  // clipping changed is switched off.
  struct Case {
    const char* name;
    size_t offset;
    int values[2];
    bool refused;
    int first, last;         // the range at the offset once loaded
    int clippedFirst, clippedLast;  // and once the run is attached
    bool regionOn;           // region at the offset, after attaching
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // In a run of six scans, 1 to INT_MAX becomes 1 to 6, a new width, so the region goes off.
  // INT_MAX alone becomes scan 1 alone, still of width 0, and stays on. INT_MAX - 1 to INT_MAX
  // becomes 1 to 1, its width falling from 1 to 0, and goes off. INT_MAX less -1 does not fit an
  // int, so a width must not be taken as a plain int difference.
  const Case cases[] = {
      {"region 1 from INT_MIN", 16, {kMin, 3}, true, 0, 0, 0, 0, false},
      {"region 2 to INT_MIN + 1", 24, {1, kMin + 1}, true, 0, 0, 0, 0, false},
      {"requested range from -2", 0, {-2, 3}, true, 0, 0, 0, 0, false},
      {"region 1 from none to INT_MAX", 16, {-1, kMax}, false, -1, kMax, 1, 6, false},
      {"region 2 from INT_MAX back to none", 24, {kMax, -1}, false, -1, kMax, 1, 6, false},
      {"region 1 at INT_MAX alone", 16, {kMax, kMax}, false, kMax, kMax, 1, 1, true},
      {"region 2 from 1 to INT_MAX", 24, {1, kMax}, false, 1, kMax, 1, 6, false},
      {"region 1 from INT_MAX - 1 to INT_MAX", 16, {kMax - 1, kMax}, false, kMax - 1, kMax, 1, 1, false},
      {"requested range from none to INT_MAX", 0, {-1, kMax}, false, -1, kMax, 1, 6, true},
      {"requested range from INT_MAX back to 2", 0, {kMax, 2}, false, kMax, 2, 6, 6, true},
  };
  display.SubtractReg(1, 0.0, 0.0);
  display.SubtractReg(2, 0.0, 0.0);
  display.EnableBkgSubRegion(1, 1);
  const Bytes sound = StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
  const size_t block = ReportPartSize(display);
  file = rawfixture::OpenRun(dir, L"Run.raw", RunScans(6));
  ASSERT_NE(file, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case patches its own copy of the sound bytes, so the numbers of one case cannot reach
    // the next.
    Bytes bytes = sound;
    std::memcpy(bytes.data() + block + c.offset, c.values, sizeof c.values);
    ProbeDisplay loaded;
    // A cause of -1 stands for a load that threw no archive exception; the accepted cases assert
    // it below.
    const int cause = CauseOf<CArchiveException>([&] {
      LoadFromBytes(bytes, [&](CArchive& ar) {
        ar.SetObjectSchema(5);
        loaded.Serialize(ar);
      });
    });
    if (c.refused) {
      EXPECT_EQ(cause, CArchiveException::genericException);
      continue;
    }
    ASSERT_EQ(cause, -1);
    const bool requested = c.offset == 0;
    // RegionFirst, RegionLast and RegionOn count regions from 0, while SubtractReg counts from 1.
    // For a requested-range case this value is not used.
    const int region = c.offset == 16 ? 0 : 1;
    const auto range = [&] {
      return requested ? std::pair(loaded.First(), loaded.Last())
                       : std::pair(loaded.RegionFirst(region), loaded.RegionLast(region));
    };
    // Loading puts only regions in order. A requested range from INT_MAX back to 2 is kept as
    // stored, and attaching the run then makes it 6 to 6.
    EXPECT_EQ(range(), std::pair(c.first, c.last));
    CDataObj object(file.get(), MS_DEVICE);
    loaded.SetTheDataObj(object);
    EXPECT_EQ(range(), std::pair(c.clippedFirst, c.clippedLast));
    if (!requested) EXPECT_EQ(loaded.RegionOn(region), c.regionOn ? 1 : 0);
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    loaded.SetRect(RECT{0, 0, 400, 300});
    EXPECT_NO_THROW(loaded.Draw(&dc));
    EXPECT_EQ(loaded.DataValid(), 1);
    EXPECT_NO_THROW(loaded.PanAbove());
    EXPECT_NO_THROW(loaded.PanBelow());
  }
}

TEST_F(MassListDisplay, HostileStoredCountsAreClampedAndDrawnAtOnce) {
  // Counts whose work grows with them: a smoothing window (with smoothing
  // on) and the decimals of every listed mass. Loaded, they are kept within
  // what a list can use, and the display draws at once.
  struct Case {
    int points, decimals;
    int loadedPoints, loadedDecimals;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  // Points are cut to at most 999 and decimals to 0 to 15, so 1000 loads as 999 and -5 as 0. The
  // pair 999 and 15 is the largest that loads unchanged. Points have no lower limit here: -1 comes
  // back as -1, and drawing must cope with it.
  const Case cases[] = {{kMax, kMax, 999, 15}, {1000, 100000, 999, 15}, {999, 15, 999, 15}, {7, 3, 7, 3},
                        {-1, -5, -1, 0}};
  file = rawfixture::OpenRun(dir, L"Run.raw", RunScans(3));
  ASSERT_NE(file, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    ProbeDisplay stored;
    // Smoothing has to be on, or drawing would have no use for the window and its size would not
    // be put to the test.
    stored.SetSmoothingUsage(1, SMOOTHING_GAUSSIAN);
    stored.SetNumSmoothingPoints(c.points);
    stored.SetStyle(0, 20, CmassListReport::OrderByX, c.decimals, 0);
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { stored.Serialize(ar); });
    ProbeDisplay loaded;
    ASSERT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
                ar.SetObjectSchema(5);
                loaded.Serialize(ar);
              }),
              0u);
    EXPECT_EQ(loaded.GetSmoothingPoints(), c.loadedPoints);
    EXPECT_EQ(loaded.GetRepDecimals(), c.loadedDecimals);
    CDataObj object(file.get(), MS_DEVICE);
    loaded.SetTheDataObj(object);
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    loaded.SetRect(RECT{0, 0, 400, 300});
    EXPECT_NO_THROW(loaded.Draw(&dc));
    EXPECT_EQ(loaded.DataValid(), 1);
  }
}

TEST_F(MassListDisplay, AttachingAFileClipsRangesAndSwitchesBrokenRegionsOff) {
  // With no file attached the call returns 0 and the range is not taken over: the upper limit
  // still reads 100000.0 afterwards.
  EXPECT_EQ(display.SetMassRange(0.0, 1.0), 0) << "no file";
  double low = 0.0, high = 0.0;
  display.GetMassRange(&low, &high);
  EXPECT_EQ(high, 100000.0);

  Open(RunScans(6));
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 50.0);
  EXPECT_EQ(high, 2000.0);
  display.SetScanRange(5, 6);
  display.SubtractReg(1, 3.0, 4.0);
  display.SubtractReg(2, 1.0, 1.0);
  display.SetMassRange(100.0, 200.0);

  // In a two-scan file the scan range and region 1 lie outside and become
  // scan 1 alone; region 1 changed its width and is switched off.
  Open(RunScans(2));
  CrawDisplay::SubtractSettings s;
  display.GetSubtractSettings(&s);
  EXPECT_EQ(s.useRegion1, 0);
  // Region 2 is scan 1 alone, which exists in the new run, so it keeps its width and stays on
  // whatever happens to region 1.
  EXPECT_EQ(s.useRegion2, 1);
  EXPECT_EQ(s.region2Start, 1.0);
  EXPECT_EQ(display.First(), 1);
  EXPECT_EQ(display.Last(), 1);
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 100.0) << "clipped only";

  CDataObj object(file.get(), MS_DEVICE);
  // SetTheDataObj above kept the lower limit of 100, as it lies within the file's 50 to 2000.
  // SwitchToANewRawfile goes back to the file's full range.
  display.SwitchToANewRawfile(object);
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 50.0) << "the mass-range flags ask for the file's full range";
  // Releasing hands back the pointer and detaches the display without destroying the run, which
  // still belongs to the fixture. The detector type outlives the release.
  EXPECT_EQ(display.ReleaseTheRawfile(), file.get());
  EXPECT_EQ(display.Rawfile(), nullptr);
  EXPECT_EQ(display.DetectorType(), MS_DEVICE);
}

TEST_F(MassListDisplay, CopyKeepsSettingsAndItsOwnSimulatedScan) {
  Open(RunScans(3));
  display.SetScanRange(2, 3);
  display.SetSmoothingUsage(1, SMOOTHING_BOXCAR);
  display.SetNumSmoothingPoints(9);
  auto scan = MakeScan(PACKET_CENTROID, {{{150.0, 10.0}}});
  display.SetSimulatedScan(scan.get());
  Refresh();
  // The copy takes the settings and points to the same raw file, but its data counts as unread
  // even though the source has just been refreshed.
  ProbeDisplay copy(display);
  EXPECT_EQ(copy.DataValid(), 0);
  EXPECT_EQ(copy.First(), 2);
  EXPECT_EQ(copy.GetSmoothingType(), SMOOTHING_BOXCAR);
  EXPECT_EQ(copy.GetSmoothingPoints(), 9);
  EXPECT_EQ(copy.Rawfile(), file.get());
  // Clearing the source's simulated scan must not touch the copy's. If both shared one scan, the
  // copy could no longer list the peak at 150.
  display.SetSimulatedScan(nullptr);
  copy.SimulatedScan(1);
  copy.Update(copy);
  copy.Create();
  EXPECT_EQ(Column(ReadTable(copy), 0), (Cells{L"150.0"}));
}
