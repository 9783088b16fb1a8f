/*
 * Checks how a mass list display moves and limits its ranges: mass, relative intensity, scans,
 * times and background regions. Move calls return 1 if something changed and 0 at a limit or
 * without a file. Some changes only rebuild the rows from data already read, while others set
 * DataValid to 0, and Refresh has to read again before the new state shows. Scans lie one minute
 * apart, so scan numbers and times match.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lists/CmassListDisplay.h"
#include "platform/rawfile/CRawfile.h"
#include "support/MassListDisplayProbe.h"
#include "support/MassListTesting.h"
#include "support/RegistrySandbox.h"

using namespace masslist;
using Cells = std::vector<std::wstring>;

namespace {

class MassListDisplayRanges : public RegistrySandbox {
protected:
  // The scans listed in negative have negative polarity, so a "+" filter passes over them. The
  // file is attached but nothing is read until Refresh.
  void Open(int n, std::vector<int> negative = {}) {
    file = rawfixture::OpenRun(dir, L"Ranges.raw", RunScans(n, std::move(negative)));
    ASSERT_NE(file, nullptr);
    CDataObj object(file.get(), MS_DEVICE);
    display.SetTheDataObj(object);
  }
  // Update reads the data for the current settings, and Create builds the rows from it.
  void Refresh() {
    display.Update(display);
    display.Create();
  }
  // The display turns the text into a filter itself, so tests can write one as a user would.
  void Filter(const wchar_t* text) {
    CFilter filter;
    display.StrToFilter(text, &filter);
    display.SetFilter(&filter);
  }
  std::pair<double, double> Mass() {
    double low = 0.0, high = 0.0;
    display.GetMassRange(&low, &high);
    return {low, high};
  }
  std::pair<double, double> Window() {
    double low = 0.0, high = 0.0;
    display.GetRelativeWindow(low, high);
    return {low, high};
  }
  std::pair<int, int> ScanRange() { return {display.First(), display.Last()}; }

  rawfixture::TempDir dir;
  std::unique_ptr<CRawfile> file;
  ProbeDisplay display;
};

using Range = std::pair<double, double>;
using Scans_ = std::pair<int, int>;

}  // namespace

TEST_F(MassListDisplayRanges, WithoutAFileNothingMoves) {
  EXPECT_EQ(display.PanHigher(), 0);
  EXPECT_EQ(display.RangeFull(), 0);
  EXPECT_EQ(display.RangeExpand(), 0);
  EXPECT_EQ(display.SetScanRange(2, 3), 0);
  EXPECT_EQ(display.SetTimeRange(2.0, 3.0), 0);
  EXPECT_EQ(display.PanAbove(), 0);
  EXPECT_EQ(display.ExpandVertical(), 0);
  // Starting from -1 shows that both values are really written: without a file the limits are 0 to
  // 200.
  double a = -1.0, b = -1.0;
  display.GetTimeRange(&a, &b);
  EXPECT_EQ(Range(a, b), Range(0.0, 200.0));
  display.GetMassLimits(&a, &b);
  EXPECT_EQ(Range(a, b), Range(0.0, 200.0));
  EXPECT_EQ(display.TimeOfScan(3, 1), 1.0);
}

TEST_F(MassListDisplayRanges, MassPansStopAtTheFileEnds) {
  Open(3);
  display.SetMassRange(1000.0, 2000.0);
  EXPECT_EQ(display.PanHigher(), 0);
  // A pan moves by a tenth of the width, here 99.9, but only 1 is left below the upper end at
  // 2000. The step is shortened instead of the range, which stays 999 wide.
  display.SetMassRange(1000.0, 1999.0);
  EXPECT_EQ(display.PanHigher(), 1);
  EXPECT_EQ(Mass(), Range(1001.0, 2000.0)) << "moved up by 1 only";
  display.SetMassRange(100.0, 200.0);
  EXPECT_EQ(display.PanLower(), 1);
  EXPECT_EQ(Mass(), Range(90.0, 190.0));
  display.SetMassRange(100.0, 200.0);
  // Expanding adds half the width on each side: 100 to 200 becomes 50 to 250. Zooming below takes
  // a quarter off each side and gives 125 to 175.
  EXPECT_EQ(display.RangeExpand(), 1);
  EXPECT_EQ(Mass(), Range(50.0, 250.0));
  EXPECT_EQ(display.RangeFull(), 1);
  EXPECT_EQ(display.RangeFull(), 0);
  EXPECT_EQ(display.RangeExpand(), 0);
  display.SetMassRange(100.0, 200.0);
  Refresh();
  EXPECT_EQ(display.RangeZoom(), 1);
  EXPECT_EQ(Mass(), Range(125.0, 175.0));
  EXPECT_EQ(display.DataValid(), 0);
}

TEST_F(MassListDisplayRanges, MassRangeRebuildsTheRowsOfValidData) {
  Open(3);
  display.SetScanRange(2, 2);
  Refresh();
  EXPECT_EQ(Column(ReadTable(display), 0), (Cells{L"100.0", L"200.0", L"300.0"}));
  // With valid data the rows are rebuilt at once and no Refresh is needed: 100.0 falls out of the
  // range.
  display.SetMassRange(150.0, 350.0);
  EXPECT_EQ(Column(ReadTable(display), 0), (Cells{L"200.0", L"300.0"}));
  display.SetRelativeWindow(60.0, 100.0);
  // The reset lifts the window of 60 to 100 again, and DataValid stays 1 throughout, unlike after
  // ContractVertical.
  display.ResetVertical();
  EXPECT_EQ(Column(ReadTable(display), 0), (Cells{L"200.0", L"300.0"}));
  EXPECT_EQ(display.DataValid(), 1);
}

TEST_F(MassListDisplayRanges, IntensityWindow) {
  Open(3);
  EXPECT_EQ(display.IsPercent0To100(), 1);
  EXPECT_EQ(display.ExpandVertical(), 0);
  // Contracting takes a quarter of the span off each side, and expanding adds half of the smaller
  // span back, so the pair returns to 0 to 100.
  EXPECT_EQ(display.ContractVertical(), 1);
  EXPECT_EQ(Window(), Range(25.0, 75.0));
  EXPECT_EQ(display.DataValid(), 0);
  EXPECT_EQ(display.IsPercent0To100(), 0);
  EXPECT_EQ(display.ExpandVertical(), 1);
  EXPECT_EQ(Window(), Range(0.0, 100.0));
  // Limits this close to 0 and 100 still count as the full window, so small rounding errors do not
  // matter.
  display.SetRelativeWindow(0.0005, 99.9995);
  EXPECT_EQ(display.IsPercent0To100(), 1);
}

TEST_F(MassListDisplayRanges, ScanPansHoldThePassingScans) {
  // The passing scans are 1 to 10, 13, 14 and 16. A range keeps its number of passing scans when
  // it moves: 9-11 holds two (9 and 10), then 10-13, 13-14 and 14-16 hold two each, although their
  // widths differ.
  Open(16, {11, 12, 15});
  Filter(L"+");
  display.SetScanRange(10, 10);
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(ScanRange(), Scans_(13, 13));
  EXPECT_EQ(display.PanBelow(), 1);
  EXPECT_EQ(ScanRange(), Scans_(10, 10));
  display.SetScanRange(9, 11);  // 9 and 10 pass
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(ScanRange(), Scans_(10, 13));
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(ScanRange(), Scans_(13, 14));
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(ScanRange(), Scans_(14, 16));
  EXPECT_EQ(display.PanAbove(), 0) << "at the last scan";
  display.SetScanRange(1, 2);
  EXPECT_EQ(display.PanBelow(), 0) << "at the first scan";
  EXPECT_EQ(display.DataValid(), 0);
}

TEST_F(MassListDisplayRanges, TimesAndBackgroundRegions) {
  Open(6);
  EXPECT_EQ(display.SetTimeRange(2.0, 4.0), 1);
  EXPECT_EQ(ScanRange(), Scans_(2, 4));
  // The same range again changes nothing and returns 0.
  EXPECT_EQ(display.SetTimeRange(2.0, 4.0), 0);
  double a = 0.0, b = 0.0;
  display.GetTimeRange(&a, &b);
  // Until the data is read the display gives a fixed short range and not the times just set; after
  // Refresh it gives 2 to 4.
  EXPECT_EQ(Range(a, b), Range(1.0, 1.001)) << "data not read yet";
  Refresh();
  display.GetTimeRange(&a, &b);
  EXPECT_EQ(Range(a, b), Range(2.0, 4.0));
  display.GetTimeLimits(&a, &b);
  EXPECT_EQ(Range(a, b), Range(1.0, 6.0));
  EXPECT_EQ(display.RangeTimeFull(), 1);
  EXPECT_EQ(ScanRange(), Scans_(1, 6));

  // Nothing is being subtracted yet, so there is nothing to clear. Only regions 1 and 2 exist, and
  // 3 is refused.
  EXPECT_EQ(display.ClearSubtract(1), 0);
  EXPECT_EQ(display.SubtractReg(3, 1.0, 2.0), 0);
  EXPECT_EQ(display.SubtractReg(2, 5.0, 6.0), 1);
  EXPECT_EQ(display.SubtractReg(1, 1.0, 2.0), 1);
  CrawDisplay::SubtractSettings s;
  // A null pointer is accepted: the call still gives its result and fills nothing in.
  EXPECT_EQ(display.GetSubtractSettings(nullptr), 1);
  display.GetSubtractSettings(&s);
  EXPECT_EQ(s.useRegion1, 1);
  EXPECT_EQ(s.useRegion2, 0) << "region 1 switches region 2 off";
  EXPECT_EQ(s.region1Start, 1.0);
  EXPECT_EQ(s.region1End, 2.0);
  EXPECT_EQ(s.region2End, 0.0);
  // Reading again first makes the data valid, so the 0 below comes from ClearSubtract alone.
  Refresh();
  EXPECT_EQ(display.ClearSubtract(1), 1);
  EXPECT_EQ(display.DataValid(), 0);
}

TEST_F(MassListDisplayRanges, ProcessingSettingsClearDataValidOnlyWhenTheyChange) {
  Open(2);
  Refresh();
  display.SetSmoothingUsage(0, SMOOTHING_GAUSSIAN);
  display.SetNumSmoothingPoints(7);
  display.SetRefineUsage(1, 4, 8.0);
  EXPECT_EQ(display.DataValid(), 1);
  // Smoothing is off, yet a new point count still clears the data. The same goes for the change to
  // boxcar below.
  display.SetNumSmoothingPoints(9);
  EXPECT_EQ(display.DataValid(), 0);
  Refresh();
  display.SetSmoothingUsage(0, SMOOTHING_BOXCAR);
  EXPECT_EQ(display.DataValid(), 0);
}
