// The band tables of the map display, built by drawing it.
#include <gtest/gtest.h>

#include <memory>

#include "charts/CmapDisplay.h"
#include "charts/CmapDisplayTesting.h"

using namespace maptest;

namespace {

// Opens a run for the display and reads back the tables, which exist only after a Drawing has been
// made.
class MapTables : public MapDisplayTest {
protected:
  void OpenMS(Controller run = MapRunMS()) {
    file = OpenFile(dir, L"map.rawdb", {run});
    ASSERT_TRUE(file);
    display.SwitchToANewRawfile(CDataObj(file.get()));
  }
  // Taking the data object clips the first time range 0 .. 1 to 1 .. 1, which would leave out the
  // second spectrum at 2.0 min, so the range is widened afterwards.
  void OpenPDA() {
    file = OpenFile(dir, L"pda.rawdb", {MapRunPDA()});
    ASSERT_TRUE(file);
    CDataObj object(file.get(), PDA_DEVICE);
    display.SetTheDataObj(object);
    display.SetTimeRange(1.0, 2.0);
  }
  // Column `column` of every band.
  std::vector<float> Column(int column) const {
    std::vector<float> values;
    for (int r = 0; r < display.GetNumberOfRows(); ++r) values.push_back(display.GetValue(r, column));
    return values;
  }

  // Declared before the display so that it is destroyed after it; the display holds a plain
  // pointer to this file.
  std::unique_ptr<CRawfile> file;
  CmapDisplay display;
};

}  // namespace

TEST_F(MapTables, BandsTakeTheBasePeakOrTheSumOfTheirPeaks) {
  OpenMS();
  display.SetMassRange(100.0, 104.0);
  Drawing first(display);
  ASSERT_EQ(display.TablesValid(), 1);
  EXPECT_EQ(display.GetNumberOfPoints(), 6);
  // The upper end 104.0 opens a band of its own, so steps of 1 from 100 give five bands, the last
  // being 104 .. 105.
  EXPECT_EQ(display.GetNumberOfRows(), 5);
  EXPECT_EQ(display.StepSize(), 1.0);
  EXPECT_EQ(display.GetFirstLowerEdge(), 100.0);
  EXPECT_EQ(display.GetTimes(), (std::vector<double>{1.0, 1.5, 2.0, 2.5, 3.0, 4.0}));
  // 103.0 lies on the upper edge of band 2 and so in band 3.
  EXPECT_EQ(Column(0), (std::vector<float>{10, 7, 0, 4, 0}));
  // Column 2 is the scan at 2.0 min: 100.5 falls in band 0 and 102.2 in band 2.
  EXPECT_EQ(Column(2), (std::vector<float>{20, 0, 30, 0, 0}));
  EXPECT_EQ(Column(4), (std::vector<float>{0, 0, 0, 0, 8}));
  EXPECT_EQ(display.GetLargestBasePeak(), 60.0);

  // Changing how peaks are combined makes the tables invalid until the next drawing. Band 0 of the
  // first scan then holds 10 + 5 = 15 where the base peak gave 10.
  display.SetBasePeak(0);
  EXPECT_EQ(display.TablesValid(), 0);
  Drawing summed(display);
  EXPECT_EQ(Column(0), (std::vector<float>{15, 7, 0, 4, 0}));
}

TEST_F(MapTables, OnlyScansPassingTheFilterBecomeColumns) {
  OpenMS();
  display.SetMassRange(100.0, 104.0);
  CFilter ms2;
  display.StrToFilter(CString(L"ms2"), &ms2);
  ASSERT_EQ(display.SetFilter(&ms2), 1);
  Drawing drawing(display);
  EXPECT_EQ(display.GetNumberOfPoints(), 2);
  EXPECT_EQ(display.GetTimes(), (std::vector<double>{1.5, 2.5}));
  // Columns count the passing scans, so column 0 is now the scan at 1.5 min with its peak at
  // 101.2.
  EXPECT_EQ(Column(0), (std::vector<float>{0, 50, 0, 0, 0}));
  EXPECT_EQ(display.GetLargestBasePeak(), 60.0);

  CFilter ms1;
  display.StrToFilter(CString(L"ms"), &ms1);
  display.SetFilter(&ms1);
  Drawing again(display);
  EXPECT_EQ(display.GetNumberOfPoints(), 4);
  // The 60 belongs to an MS2 scan and no longer counts; the largest peak left is the 30 at 2.0
  // min.
  EXPECT_EQ(display.GetLargestBasePeak(), 30.0);
}

TEST_F(MapTables, ScansAreReadOnceAsTheyComeIntoTheShownTimes) {
  OpenMS();
  display.SetMassRange(100.0, 104.0);
  display.SetTimeRange(1.0, 2.0);
  Drawing first(display);
  // The scans at 1.0, 1.5 and 2.0 min are read. Columns for the later ones exist already but hold
  // zeros.
  EXPECT_EQ(display.ScansRead(), 3);
  EXPECT_EQ(display.GetValue(4, 4), 0.0f) << "the scan at 3.0 min is not read yet";
  display.SetTimeRange(1.0, 3.0);
  Drawing wider(display);
  EXPECT_EQ(display.ScansRead(), 5);
  EXPECT_EQ(display.GetValue(4, 4), 8.0f);
  display.SetTimeRange(1.0, 2.0);
  Drawing narrower(display);
  display.SetTimeRange(1.0, 3.0);
  Drawing wideAgain(display);
  EXPECT_EQ(display.ScansRead(), 5) << "read columns are kept";
  Drawing resized(display, 400, 320);
  EXPECT_EQ(display.ScansRead(), 5) << "a new cell rebuilds and reads the shown scans again";
  display.SetTimeRange(1.0, 2.0);
  // With the narrow range the rebuild reads 3 scans, which shows that the count starts again with
  // new tables; the 5 before could not show it.
  Drawing resizedNarrow(display, 400, 300);
  EXPECT_EQ(display.ScansRead(), 3);
}

TEST_F(MapTables, NormalisingOverAllTimesReadsEveryScanUnlessTheScaleIsTheFiles) {
  OpenMS();
  display.SetMassRange(100.0, 104.0);
  display.SetTimeRange(1.0, 1.5);
  display.SetNormalization(CchroMapReport::NormAllTimes, 1, 0.0, 100.0, Ctrace::PercentOfBase);
  Drawing all(display);
  // Two scans are shown, but the largest value over all times is known only after all six are
  // read.
  EXPECT_EQ(display.ScansRead(), 6);

  display.SetEntireFile(1);
  // The changed height makes a new cell, so the count starts again and shows the two scans in
  // view.
  Drawing entireFile(display, 400, 301);
  EXPECT_EQ(display.ScansRead(), 2);
}

TEST_F(MapTables, TheBandStepHasNoMoreBandsThanPixelRows) {
  Controller run = MapRunMS();
  // The run header has to reach 2000, or the mass range set below would be clipped to 1000.
  run.highMass = 2000.0;
  OpenMS(run);
  display.SetMassRange(50.0, 2000.0);
  // 1 cm is 38 pixels at 96 dpi: 600 pixels keep 600 - 76, 200 keep 200 - 38,
  // 150 keep all 150.
  struct Case {
    int height, usable;
  };
  for (const Case c : {Case{600, 524}, Case{200, 162}, Case{150, 150}}) {
    Drawing drawing(display, 400, c.height);
    // The number of bands may differ by one from rounding; step times bands must still cover 2000
    // - 50 = 1950.
    EXPECT_NEAR(display.GetNumberOfRows(), c.usable, 1) << c.height;
    EXPECT_NEAR(display.StepSize() * display.GetNumberOfRows(), 1950.0, 1e-6) << c.height;
    EXPECT_EQ(display.GetFirstLowerEdge(), 50.0);
  }
  display.SetBandWidth(5.0);
  Drawing wide(display, 400, 600);
  EXPECT_EQ(display.StepSize(), 5.0);
  // 1950 / 5 = 390 bands, which fit in the 524 usable rows, so the chosen width is used as it is.
  EXPECT_EQ(display.GetNumberOfRows(), 390);
  EXPECT_EQ(display.GetFirstLowerEdge(), 50.0);
}

TEST_F(MapTables, PdaBandsFollowTheFirstSpectrumsWavelengths) {
  OpenPDA();
  display.SetMassRange(200.3, 210.0);
  Drawing drawing(display);
  EXPECT_EQ(display.StepSize(), 2.0);
  // Bands are centred on the wavelengths 2 nm apart: 200.3 belongs to 200, whose band is 199 ..
  // 201. The first spectrum stores w - 189, hence 11 there.
  EXPECT_EQ(display.GetFirstLowerEdge(), 199.0);
  EXPECT_EQ(display.GetNumberOfRows(), 5);
  EXPECT_EQ(Column(0), (std::vector<float>{11, 13, 15, 17, 19}));
  // 199.0 and 200.0 share band 0 and give (4 + 6) / 2 = 5; 203.0 lies on a lower edge and so
  // belongs to band 2.
  EXPECT_EQ(Column(1), (std::vector<float>{5, 0, 10, 0, 0})) << "two readings in a band are averaged";
  EXPECT_EQ(display.GetLargestBasePeak(), 0.0);

  display.SetMassRange(185.0, 210.0);
  Drawing below(display);
  EXPECT_EQ(display.GetFirstLowerEdge(), 184.5) << "below the first wavelength";
}

TEST_F(MapTables, APdaRunWithOneWavelengthUsesUnitBands) {
  file = OpenFile(dir, L"pda1.rawdb", {{PDA_DEVICE, 180.0, 220.0, {PdaScan(1.0, {{200.0, 3.0}})}}});
  ASSERT_TRUE(file);
  CDataObj object(file.get(), PDA_DEVICE);
  display.SetTheDataObj(object);
  display.SetMassRange(195.2, 205.0);
  Drawing drawing(display);
  // A single wavelength has no neighbour to take a distance from, so the step is 1. The value
  // 195.2 then falls in the band 194.5 .. 195.5.
  EXPECT_EQ(display.StepSize(), 1.0);
  EXPECT_EQ(display.GetFirstLowerEdge(), 194.5);
}
