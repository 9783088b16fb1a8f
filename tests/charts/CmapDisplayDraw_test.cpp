// What the map display draws: its messages, the heading and the scale.
#include <gtest/gtest.h>

#include <memory>

#include "charts/CmapDisplay.h"
#include "charts/CmapDisplayTesting.h"
#include "engine/CbaseFormat.h"

using namespace maptest;

namespace {

// Each test opens the run it needs through Open, sets up the display and then creates a Drawing,
// whose recorded output it examines.
class MapDrawing : public MapDisplayTest {
protected:
  // Returns void because ASSERT_TRUE leaves the function with a plain return on failure.
  void Open(std::vector<Controller> controllers, VirtualDeviceType type) {
    file = OpenFile(dir, L"map.rawdb", controllers);
    ASSERT_TRUE(file);
    CDataObj object(file.get(), type);
    display.SetTheDataObj(object);
    // This is the range the heading test later looks for as "1.00 - 4.00".
    display.SetTimeRange(1.0, 4.0);
  }
  std::unique_ptr<CRawfile> file;
  CmapDisplay display;
};

constexpr const wchar_t* kNoScanData = L"This detector stream doesn't contain any scan data.";

}  // namespace

TEST_F(MapDrawing, DrawsNothingWithoutAFile) {
  // No data object was set, so not even a message may be recorded.
  Drawing drawing(display);
  EXPECT_TRUE(drawing.dc.Records().empty());
}

TEST_F(MapDrawing, StreamsThatCannotBeMappedShowAMessage) {
  Controller uv{UV_DEVICE, 0.0, 0.0, {Scan(1.0, PACKET_CHANNELS, {Segment({{1.0, 10.0}})})}};
  Open({uv}, UV_DEVICE);
  Drawing drawing(display, 400, 300);
  const auto texts = recorded::Texts(drawing.dc);
  // Fatal, because the next line reads the first text. The count also shows that the message
  // replaces the heading and the axes instead of joining them.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], (recorded::Text{10, 10, kNoScanData}));

  CmapDisplay empty;
  // A mass spectrometer could be mapped, but this run has no scans and gets the same message as
  // the UV stream.
  auto noScans = OpenFile(dir, L"empty.rawdb", {{MS_DEVICE, 50.0, 1000.0, {}}});
  ASSERT_TRUE(noScans);
  CDataObj object(noScans.get(), MS_DEVICE);
  empty.SetTheDataObj(object);
  EXPECT_TRUE(Drawing(empty).Shows(kNoScanData));
}

TEST_F(MapDrawing, AMassRangeOfNoWidthIsRefusedAfterReading) {
  Open({MapRunMS()}, MS_DEVICE);
  // The ends differ by only 0.0004, which the display treats as no width. The scans are read
  // before the refusal, so the tables are valid although there are no traces.
  display.SetMassRange(100.0004, 100.0008);
  Drawing drawing(display);
  EXPECT_TRUE(drawing.Shows(L"Invalid mass or wavelength range values. No plot possible."));
  EXPECT_EQ(display.TablesValid(), 1);
  EXPECT_EQ(display.GetNumberOfTraces(), 0);
}

TEST_F(MapDrawing, TheMassRangeIsClippedToTheRunBeforeDrawing) {
  Open({MapRunMS()}, MS_DEVICE);
  display.UseLimitsFromFile(0);  // the range is taken as it is given
  display.SetMassRange(20.0, 5000.0);
  // With the file limits off, SetMassRange leaves 20 to 5000 alone, and it is the drawing that
  // narrows it to the run's 50 to 1000.
  Drawing drawing(display);
  double low, high;
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 50.0);
  EXPECT_EQ(high, 1000.0);
}

TEST_F(MapDrawing, TheHeadingNamesTheFileTheRangesTheLevelAndTheFilter) {
  Open({MapRunMS()}, MS_DEVICE);
  display.SetMassRange(100.0, 104.0);
  CFilter ms1;
  display.StrToFilter(CString(L"+ ms"), &ms1);
  display.SetFilter(&ms1);
  Drawing drawing(display, 600, 400);
  for (const wchar_t* text : {L"map", L"RT:", L"1.00 - 4.00", L"Mass:", L"100.00 - 104.00", L"NL:", L"F:", L"+ ms"})
    EXPECT_TRUE(drawing.Shows(text)) << CString(text).ToUtf8();
  // The bands are 1 wide, so 100 to 104 gives the five traces 100, 101, 102, 103 and 104.
  EXPECT_EQ(display.GetNumberOfTraces(), 5);
  EXPECT_TRUE(drawing.Shows(L"m/z")) << "the depth axis";
}

TEST_F(MapDrawing, APdaHeadingShowsWavelengthsInMicroAU) {
  Open({MapRunPDA()}, PDA_DEVICE);
  // For a PDA run the mass range holds wavelengths, and the heading shows both ends with two
  // decimals.
  display.SetMassRange(200.3, 210.0);
  Drawing drawing(display, 600, 400);
  EXPECT_TRUE(drawing.Shows(L"wavelength:"));
  EXPECT_TRUE(drawing.Shows(L"microAU"));
  EXPECT_TRUE(drawing.Shows(L"200.30 - 210.00"));
  EXPECT_FALSE(drawing.Shows(L"F:")) << "no filter";
}

TEST_F(MapDrawing, TheEntireFileScaleIsTheLargestBasePeakForOneDrawing) {
  Open({MapRunMS()}, MS_DEVICE);
  display.SetMassRange(100.0, 104.0);
  // The scale then comes from the largest base peak of the whole file, 60, instead of from the
  // rows drawn.
  display.SetEntireFile(1);
  display.ExpandVertical();
  Drawing drawing(display);
  Ctrace::NormalMode mode;
  double low, high;
  display.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(mode, Ctrace::FixedRange);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 30.0) << "60 halved by the expansion";
  // The whole-file base applies only while drawing. Afterwards the first row must have its own
  // base of 20 back, or later scaling would start from the wrong value.
  EXPECT_EQ(const_cast<CchroMapTrace*>(display.GetRow(0))->GetBase(), 20.0) << "the row's own base again";
  EXPECT_TRUE(drawing.Shows(CbaseFormat(30.0).Value()));
}

TEST_F(MapDrawing, AnAbsoluteIntensityRangeBecomesPercentOfTheBase) {
  Open({MapRunMS()}, MS_DEVICE);
  display.SetMassRange(100.0, 104.0);
  // The absolute range stays as it is until the next drawing, when the base is known. With a base
  // of 60, 6 becomes 10 percent and 30 becomes 50 percent.
  EXPECT_EQ(display.SetIntensityRange(6.0, 30.0), 1);
  EXPECT_EQ(display.GetNormMode(), Ctrace::FixedRange);
  Drawing drawing(display);
  Ctrace::NormalMode mode;
  double low, high;
  display.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(mode, Ctrace::PercentOfBase);
  EXPECT_DOUBLE_EQ(low, 10.0);
  EXPECT_DOUBLE_EQ(high, 50.0);

  // A fixed scale takes precedence over the percent range left by the first drawing, so the top is
  // the user scale itself.
  display.SetFixScale(1);
  display.SetUserScale(500.0);
  Drawing fixed(display);
  display.GetNormalization(&mode, &low, &high);
  EXPECT_EQ(mode, Ctrace::FixedRange);
  EXPECT_EQ(high, 500.0);
}

TEST_F(MapDrawing, EveryLayoutDrawsTheBands) {
  Open({MapRunMS()}, MS_DEVICE);
  display.SetMassRange(100.0, 104.0);
  for (CchroMapReport::MapLayout layout : {CchroMapReport::Stack, CchroMapReport::Overlay, CchroMapReport::Density}) {
    display.SetStyles(30.0, 30.0, 1, layout, CchroMapReport::Shaded);
    Drawing drawing(display);
    EXPECT_EQ(display.GetNumberOfTraces(), 5) << layout;
    // The number of records depends on the layout, so only a lower bound is checked.
    EXPECT_GT(drawing.dc.Records().size(), 50u) << layout;
  }
}
