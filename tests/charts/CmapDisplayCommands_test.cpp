// The map display's answers to the display interface.
#include <gtest/gtest.h>

#include <memory>

#include "charts/CmapDisplay.h"
#include "charts/CmapDisplayTesting.h"

using namespace maptest;

namespace {

// A run of 0.0 to 30.0 min over m/z 50 to 1000.
class MapCommands : public MapDisplayTest {
protected:
  // The four scans each hold a single peak at m/z 100, with intensities 1, 11, 21 and 31. The mass
  // limits the tests expect, 50 to 1000, therefore come from the controller's range and not from
  // the peaks.
  void SetUp() override {
    MapDisplayTest::SetUp();
    Controller run{MS_DEVICE, 50.0, 1000.0, {}};
    for (double t : {0.0, 10.0, 20.0, 30.0}) run.scans.push_back(MsScan(t, {{100.0, t + 1.0}}));
    file = OpenFile(dir, L"run.rawdb", {run});
    // A fatal failure here keeps Google Test from running the test body, so the tests can use file
    // without checking it again.
    ASSERT_TRUE(file);
    display.SwitchToANewRawfile(CDataObj(file.get()));
  }
  // Puts the two output values in a pair, so that one comparison checks both ends of a range.
  std::pair<double, double> Time() {
    double low, high;
    display.GetTimeRange(&low, &high);
    return {low, high};
  }
  std::pair<double, double> Mass() {
    double low, high;
    display.GetMassRange(&low, &high);
    return {low, high};
  }
  using Range = std::pair<double, double>;

  // The display is handed a plain pointer to this file. Members are destroyed in reverse order of
  // declaration, so with file declared first the display goes away while the run still exists.
  std::unique_ptr<CRawfile> file;
  CmapDisplay display;
};

}  // namespace

TEST_F(MapCommands, AnswersWhatItCanDo) {
  EXPECT_EQ(display.IsAnnotation(), 0);
  // Sums check several yes/no answers in one line: with answers of 0 or 1, the total is reached
  // only if every one of them is 1.
  EXPECT_EQ(display.IsExpandX(CrawDisplay::XAxis) + display.IsExpandY(CrawDisplay::YAxis), 2);
  EXPECT_EQ(display.IsPanDrag() + display.IsPanScan() + display.IsAmplify() + display.IsOther() + display.IsRange(), 5);
  EXPECT_EQ(display.IsSubtractReg() + display.IsAutoFilter() + display.AutoFilter(), 0);
  EXPECT_EQ(display.VScroll(0, 0, nullptr, nullptr), 0);
  EXPECT_EQ(display.Options(), 0);
  EXPECT_EQ(display.OptionsRanges(0, nullptr, 0), 0);
  double limitLow, limitHigh;
  display.GetTimeLimits(&limitLow, &limitHigh);
  EXPECT_EQ(Range(limitLow, limitHigh), Range(0.0, 30.0));
  display.GetMassLimits(&limitLow, &limitHigh);
  EXPECT_EQ(Range(limitLow, limitHigh), Range(50.0, 1000.0));
  // A display that was never given a file answers 0 to 200 for both axes.
  CmapDisplay none;
  none.GetMassLimits(&limitLow, &limitHigh);
  EXPECT_EQ(Range(limitLow, limitHigh), Range(0.0, 200.0));
  none.GetTimeLimits(&limitLow, &limitHigh);
  EXPECT_EQ(Range(limitLow, limitHigh), Range(0.0, 200.0));
}

TEST_F(MapCommands, TimeRangesExpandAndZoomWithinTheRun) {
  struct Case {
    Range before;
    // A pointer to member lets one table drive different commands. result is what the command
    // returns: 1 if it moved the range, 0 if the range was already at its limit.
    int (CmapDisplay::*op)();
    int result;
    Range after;
  };
  // Expanding adds half the width at each end: 2 to 4 becomes 1 to 5, and 0.5 to 2.5 would start
  // at -0.5 but stops at 0. Zooming takes a quarter off each end, so 400 to 800 becomes 500 to
  // 700. A pan moves by a tenth of the width and keeps the width: 28 to 29.95 would move by 0.195,
  // but only 0.05 is left before 30.
  const Case cases[] = {
      {{2.0, 4.0}, &CmapDisplay::RangeExpand, 1, {1.0, 5.0}},
      {{0.5, 2.5}, &CmapDisplay::RangeExpand, 1, {0.0, 3.5}},
      {{0.0, 30.0}, &CmapDisplay::RangeExpand, 0, {0.0, 30.0}},
      {{400.0, 800.0}, &CmapDisplay::RangeZoom, 1, {500.0, 700.0}},
      {{2.0, 4.0}, &CmapDisplay::RangeFull, 1, {0.0, 30.0}},
      {{0.0, 30.0}, &CmapDisplay::RangeFull, 0, {0.0, 30.0}},
      {{28.0, 29.95}, &CmapDisplay::PanHigher, 1, {28.05, 30.0}},
      {{28.05, 30.0}, &CmapDisplay::PanHigher, 0, {28.05, 30.0}},
      {{5.0, 6.0}, &CmapDisplay::PanHigher, 1, {5.1, 6.1}},
      {{5.0, 6.0}, &CmapDisplay::PanLower, 1, {4.9, 5.9}},
      {{0.05, 1.05}, &CmapDisplay::PanLower, 1, {0.0, 1.0}},
      {{0.0, 1.0}, &CmapDisplay::PanLower, 0, {0.0, 1.0}},
  };
  for (const Case& c : cases) {
    // All rows share one display, so each sets its own starting range. SetRange takes 400 to 800
    // as given, although the run ends at 30 min.
    display.SetRange(c.before.first, c.before.second);
    EXPECT_EQ((display.*c.op)(), c.result) << c.before.first << " " << c.before.second;
    // The tenth and quarter steps are computed in floating point, so the ends are compared with a
    // tolerance.
    EXPECT_NEAR(Time().first, c.after.first, 1e-12) << c.before.first;
    EXPECT_NEAR(Time().second, c.after.second, 1e-12) << c.before.first;
  }
}

TEST_F(MapCommands, SettingRangesClipsThemToTheRun) {
  EXPECT_EQ(display.SetTimeRange(-5.0, 12.0), 1);
  EXPECT_EQ(Time(), Range(0.0, 12.0));
  // The run has four scans, so the end 9 becomes scan 4 at 30 min, while scan 2 lies at 10 min.
  EXPECT_EQ(display.SetScanRange(2, 9), 1);
  EXPECT_EQ(Time(), Range(10.0, 30.0)) << "scans 2 to 4";
  display.SetMassRange(100.0, 200.0);
  // Creating a Drawing draws the display, which builds the tables. It has to come after
  // SetMassRange, since a changed mass range makes them invalid, as the end of this test shows.
  Drawing drawing(display);
  ASSERT_EQ(display.TablesValid(), 1);
  EXPECT_EQ(display.SetTimeRange(5.0, 15.0), 1);
  EXPECT_EQ(display.TablesValid(), 1) << "a new time range keeps the tables";
  EXPECT_EQ(display.SetMassRange(20.0, 2000.0), 1);
  EXPECT_EQ(Mass(), Range(50.0, 1000.0));
  EXPECT_EQ(display.TablesValid(), 0);
}

TEST_F(MapCommands, MassPansStopAtTheRunsMassesAndRebuildTheTables) {
  struct Case {
    Range before;
    int (CmapDisplay::*op)();
    int result;
    Range after;
  };
  // The step is a tenth of the width here too. For 909 to 999 it would be 9, but only 1 is left
  // below 1000, so the range ends at 910 to 1000 with its width of 90 intact.
  const Case cases[] = {
      {{900.0, 990.0}, &CmapDisplay::PanAbove, 1, {909.0, 999.0}},
      {{909.0, 999.0}, &CmapDisplay::PanAbove, 1, {910.0, 1000.0}},
      {{910.0, 1000.0}, &CmapDisplay::PanAbove, 0, {910.0, 1000.0}},
      {{60.0, 160.0}, &CmapDisplay::PanBelow, 1, {50.0, 150.0}},
      {{50.0, 150.0}, &CmapDisplay::PanBelow, 0, {50.0, 150.0}},
  };
  for (const Case& c : cases) {
    display.SetMassRange(c.before.first, c.before.second);
    // Setting the range for the row may have dropped the tables, so they are built again before
    // the command. Otherwise a pan that doesn't move could not be seen to leave them valid.
    Drawing drawing(display);
    EXPECT_EQ((display.*c.op)(), c.result) << c.before.first;
    EXPECT_EQ(display.TablesValid(), c.result ? 0 : 1) << c.before.first;
    EXPECT_NEAR(Mass().first, c.after.first, 1e-9) << c.before.first;
    EXPECT_NEAR(Mass().second, c.after.second, 1e-9) << c.before.first;
  }
}

TEST_F(MapCommands, AFixedScaleExpandsByItsFactorOtherwiseThePercentRange) {
  display.SetFixScale(1);
  EXPECT_EQ(display.ContractVertical(), 0) << "factor 1";
  // Each expansion doubles the factor, so two of them take it from 1 to 4. Contracting halves it
  // again but never goes below 1.
  EXPECT_EQ(display.ExpandVertical(), 1);
  EXPECT_EQ(display.ExpandVertical(), 1);
  EXPECT_EQ(display.GetExpansionFactor(), 4);
  display.SetUserScale(1000.0);
  display.SetMassRange(90.0, 110.0);
  Drawing drawing(display);
  Ctrace::NormalMode mode;
  double low, high;
  display.GetNormalization(&mode, &low, &high);
  // The top of the scale is the user scale divided by the factor: 1000 / 4 = 250.
  EXPECT_EQ(high, 250.0);
  EXPECT_EQ(display.ContractVertical(), 1);
  EXPECT_EQ(display.GetExpansionFactor(), 2);

  // Resetting undoes the factor and also returns the display to percent of base over 0 to 100.
  EXPECT_EQ(display.ResetVertical(), 1);
  EXPECT_EQ(display.GetExpansionFactor(), 1);
  EXPECT_EQ(display.IsPercent0To100(), 1);
  EXPECT_EQ(display.GetNormMode(), Ctrace::PercentOfBase);

  // Without a fixed scale the factor stays at 1 and the upper percent end moves instead: 100
  // becomes 50, and contracting brings it back to 100.
  display.SetFixScale(0);
  EXPECT_EQ(display.ExpandVertical(), 1);
  display.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(high, 50.0);
  EXPECT_EQ(display.GetExpansionFactor(), 1);
  EXPECT_EQ(display.ContractVertical(), 1);
  EXPECT_EQ(display.ContractVertical(), 0) << "already 0 .. 100";
}

TEST_F(MapCommands, PercentRangeIsZeroToHundredWithinAThousandth) {
  const struct {
    double low, high;
    // Each end must be less than 0.001 from its target. A deviation of 0.0005 at both ends still
    // counts as 0 to 100, while 0.001 at either end alone does not.
    int result;
  } cases[] = {{0.0005, 99.9995, 1}, {0.001, 100.0, 0}, {0.0, 100.001, 0}, {0.0, 100.0, 1}};
  for (const auto& c : cases) {
    display.SetNormalization(Ctrace::PercentOfBase, c.low, c.high);
    EXPECT_EQ(display.IsPercent0To100(), c.result) << c.low << " " << c.high;
  }
}

TEST_F(MapCommands, AnnotationsAndAmplifiersGoOnTheTimeAxisOnly) {
  CrawDisplay::Annotation note;
  note.text = L"peak";
  display.AnnotateAtMass(note, 14.0, 5.0, 14.0, 5.0, 1);
  EXPECT_TRUE(display.Annotations().IsEmpty());
  display.AnnotateAtTime(note, 12.0, 5.0, 12.0, 5.0, 2);
  // The line is put straight into the marker list at time 12 for trace 2, beside the annotation,
  // because the display's own marker calls below answer 0.
  display.Markers().Add(CmarkerList::Line, 0, 0.0, 1.0, 12.0, 12.0, 2, 1, 1, 0, 0, Csymbol::none, 0, 0.0, 0.0,
                        eFillAbove);
  CrawDisplay::Marker marker;
  EXPECT_EQ(display.MarkerTimeIntensity(marker, 1.0, 1.0, 2.0, 2.0, 0), 0);
  EXPECT_EQ(display.MarkerMassIntensity(marker, 1.0, 1.0, 2.0, 2.0, 0), 0);
  // Time 12 lies inside 10 to 20, but both items belong to trace 2, so a deletion for trace 1 must
  // leave them.
  display.DeleteAnnotsInRange(10.0, 20.0, 1);
  EXPECT_FALSE(display.Annotations().IsEmpty()) << "another trace's";
  EXPECT_NE(display.Markers().GetFirst(), nullptr);
  display.DeleteAnnotsInRange(10.0, 20.0, 2);
  EXPECT_TRUE(display.Annotations().IsEmpty());
  EXPECT_EQ(display.Markers().GetFirst(), nullptr);
  // The deletion emptied both lists, so they are filled again to give ClearAnnotations something
  // to remove.
  display.AnnotateAtTime(note, 12.0, 5.0, 12.0, 5.0, 2);
  display.Markers().Add(CmarkerList::Line, 0, 0.0, 1.0, 12.0, 12.0, 2, 1, 1, 0, 0, Csymbol::none, 0, 0.0, 0.0,
                        eFillAbove);
  display.ClearAnnotations();
  EXPECT_TRUE(display.Annotations().IsEmpty());
  EXPECT_EQ(display.Markers().GetFirst(), nullptr);

  display.AmplifyMassRange(2.0, 4.0, 5.0);
  EXPECT_EQ(display.Amplifiers().Filled(), 0);
  display.AmplifyTimeRange(2.0, 4.0, 5.0);
  EXPECT_EQ(display.Amplifiers().Filled(), 1);
  // Time 3 lies inside the amplified 2 to 4, so the factor there is the 5 that was given.
  EXPECT_EQ(display.Amplifiers().Factor(3.0), 5.0);
  // The range 0 to 10 would cover the amplifier by its numbers, but a call for the mass axis must
  // not touch one on the time axis.
  display.ClearMassAmplifiers(0.0, 10.0);
  EXPECT_EQ(display.Amplifiers().Filled(), 1);
  display.ClearTimeAmplifiers(0.0, 10.0);
  EXPECT_EQ(display.Amplifiers().Filled(), 0);
  display.AmplifyTimeRange(2.0, 4.0, 5.0);
  display.ClearAmplifiers();
  EXPECT_EQ(display.Amplifiers().Filled(), 0);
}
