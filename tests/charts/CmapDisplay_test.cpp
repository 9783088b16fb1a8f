/*
 * Checks what a map display holds as it is created, copied, given a raw file, parted from it and
 * filtered. The tests write small runs with OpenFile and pass the display a plain pointer inside a
 * CDataObj; the test keeps ownership, so the file has to outlive its use by the display. Time and
 * mass ranges depend on the file, so they are set after one is taken. The band width lives outside
 * the object in a table shared by all displays, which is why its test counts entries relative to a
 * starting size.
 */
#include "charts/CmapDisplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "charts/CmapDisplayTesting.h"
#include "platform/rawfile/CTR_FilterStruct.h"

using namespace maptest;

namespace {

class MapDisplay : public MapDisplayTest {};

}  // namespace

TEST_F(MapDisplay, EachDisplayKeepsItsOwnBandWidthInTheSideTable) {
  ExtDataRegistry& table = ExtDataRegistry::Instance();
  // The table is shared by the whole process, so the test compares with the size found here and
  // not with fixed numbers.
  const std::size_t before = table.Size();
  auto display = std::make_unique<CmapDisplay>();
  ASSERT_NE(display->GetExtData(), nullptr);
  EXPECT_EQ(display->GetExtData()->m_dBinStep, 1.0);
  EXPECT_EQ(table.Size(), before + 1);

  display->SetBandWidth(5.0);
  // The width is changed before copying, so the copy's 5.0 must come from the source and not from
  // the default 1.0.
  auto copy = std::make_unique<CmapDisplay>(*display);
  EXPECT_EQ(table.Size(), before + 2);
  ASSERT_NE(copy->GetExtData(), display->GetExtData()) << "a copy has a block of its own";
  ASSERT_NE(copy->GetExtData(), nullptr);
  EXPECT_EQ(copy->GetExtData()->m_dBinStep, 5.0);
  // Changing the copy must leave the source at 5.0; a shared block would change both.
  copy->SetBandWidth(2.0);
  ASSERT_NE(display->GetExtData(), nullptr);
  EXPECT_EQ(display->GetExtData()->m_dBinStep, 5.0);

  // Removing the copy's entry must neither drop nor move the block of the display that remains.
  const CmapDisplay::ExtData_t* kept = display->GetExtData();
  copy.reset();
  EXPECT_EQ(table.Size(), before + 1);
  EXPECT_EQ(display->GetExtData(), kept);
  display.reset();
  EXPECT_EQ(table.Size(), before);
}

TEST_F(MapDisplay, StartsWithoutAFileWithTheDefaultSettings) {
  CmapDisplay display;
  const CmapDisplay::MapDisplaySettings& s = display.GetDisplaySettings();
  EXPECT_EQ(s.massLow, 0.0);
  EXPECT_EQ(s.massHigh, 0.0);
  EXPECT_EQ(s.stackSize[0], 400);
  EXPECT_EQ(s.densitySize[1], 50);
  EXPECT_EQ(s.basePeak, 1);
  EXPECT_EQ(s.intensityRangeMode, 1);
  EXPECT_EQ(s.userScale, 10000.0);
  EXPECT_EQ(display.GetExpansionFactor(), 1);
  // With all four flags set, the first file taken supplies both ends of the time and the mass
  // range.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(display.GetRangeFromFile(static_cast<CmapDisplay::RangeFromFile>(i)), 1);
  EXPECT_EQ(display.Rawfile(), nullptr);
  EXPECT_EQ(display.DetectorType(), NO_DEVICE);
  EXPECT_TRUE(display.Filter().AllScansPass());
  EXPECT_EQ(display.TablesValid(), 0);
  EXPECT_EQ(display.DisplayMainDataType(), CURSOR_TIME);
  EXPECT_FALSE(display.GetMassRangeKey().IsValid()) << "no mass-spectrometry defaults key";
}

TEST_F(MapDisplay, ACopyTakesTheSettingsButNoTables) {
  auto file = OpenFile(dir, L"ms.rawdb", {MapRunMS()});
  ASSERT_TRUE(file);
  CmapDisplay display;
  // The file comes first, because setting a range has no effect without one.
  display.SwitchToANewRawfile(CDataObj(file.get()));
  display.SetMassRange(100.0, 104.0);
  display.SetFixScale(1);
  display.SetRangeFromFile(CmapDisplay::TimeLowFromFile, 0);
  display.ExpandVertical();
  CString text(L"ms");
  CFilter filter;
  display.StrToFilter(text, &filter);
  display.SetFilter(&filter);
  // Drawing gives the source real tables; without it the copy's 0 rows would prove nothing.
  Drawing drawing(display);
  ASSERT_GT(display.GetNumberOfRows(), 0);

  CmapDisplay copy(display);
  // Both displays now point to the same file, which still belongs to the test.
  EXPECT_EQ(copy.Rawfile(), file.get());
  EXPECT_EQ(copy.DetectorType(), MS_DEVICE);
  EXPECT_EQ(copy.GetDisplaySettings().massHigh, 104.0);
  EXPECT_EQ(copy.GetDisplaySettings().fixScale, 1);
  EXPECT_EQ(copy.GetExpansionFactor(), 2);
  EXPECT_EQ(copy.GetRangeFromFile(CmapDisplay::TimeLowFromFile), 0);
  EXPECT_EQ(copy.GetFilterText(), CString(L"ms"));
  EXPECT_EQ(copy.GetNumberOfRows(), 0);
  EXPECT_EQ(copy.TablesValid(), 0);
}

TEST_F(MapDisplay, ANewFileKeepsAMappableDetectorOrTakesTheFilesFirst) {
  const Controller pda = MapRunPDA();
  Controller ms = MapRunMS();
  Controller uv{UV_DEVICE, 0.0, 0.0, {Scan(1.0, PACKET_CHANNELS, {Segment({{1.0, 10.0}})})}};
  Controller analog{ANALOG_DEVICE, 0.0, 0.0, {Scan(1.0, PACKET_CHANNELS, {Segment({{1.0, 20.0}})})}};
  auto pdaThenMs = OpenFile(dir, L"pda-ms.rawdb", {pda, ms});
  auto uvAnalog = OpenFile(dir, L"uv-analog.rawdb", {uv, analog});
  auto msOnly = OpenFile(dir, L"ms.rawdb", {ms});
  ASSERT_TRUE(pdaThenMs && uvAnalog && msOnly);

  struct Case {
    VirtualDeviceType before;
    CRawfile* file;
    VirtualDeviceType after;
  };
  // MS and PDA can be mapped. A display set to one of them keeps it even if the file lacks it, as
  // PDA does with the MS-only file. Otherwise the file's first mappable detector is taken, so UV
  // becomes PDA. With no such detector in the file the type stays as it was, even NO_DEVICE.
  const Case cases[] = {
      {UV_DEVICE, pdaThenMs.get(), PDA_DEVICE},  {UV_DEVICE, uvAnalog.get(), UV_DEVICE},
      {NO_DEVICE, uvAnalog.get(), NO_DEVICE},    {MS_DEVICE, uvAnalog.get(), MS_DEVICE},
      {PDA_DEVICE, msOnly.get(), PDA_DEVICE},    {NO_DEVICE, msOnly.get(), MS_DEVICE},
  };
  for (const Case& c : cases) {
    CmapDisplay display;
    display.DetectorType(c.before);
    display.SwitchToANewRawfile(CDataObj(c.file));
    EXPECT_EQ(display.DetectorType(), c.after) << c.before;
    // The file is taken even when it has no detector that can be mapped.
    EXPECT_EQ(display.Rawfile(), c.file);
  }
}

TEST_F(MapDisplay, ANewFileSetsOrClipsTheRangesByTheirFromFileFlags) {
  auto file = OpenFile(dir, L"ms.rawdb", {MapRunMS()});
  ASSERT_TRUE(file);
  CmapDisplay display;
  EXPECT_NE(display.SwitchToANewRawfile(CDataObj(file.get())), nullptr);
  double low, high;
  display.GetTimeRange(&low, &high);
  EXPECT_EQ(low, 1.0);
  EXPECT_EQ(high, 4.0);
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 50.0);
  EXPECT_EQ(high, 1000.0);

  // With the flags cleared, taking a file clips the ranges and does not replace them. Both ranges
  // set here lie inside the run and so come through unchanged.
  for (int i = 0; i < 4; ++i) display.SetRangeFromFile(static_cast<CmapDisplay::RangeFromFile>(i), 0);
  display.SetTimeRange(2.0, 3.0);
  display.SetMassRange(100.0, 104.0);
  display.SwitchToANewRawfile(CDataObj(file.get()));
  display.GetTimeRange(&low, &high);
  EXPECT_EQ(low, 2.0);
  EXPECT_EQ(high, 3.0);
  display.GetMassRange(&low, &high);
  EXPECT_EQ(high, 104.0);

  // Releasing hands back the pointer without deleting the file, which the test still owns.
  EXPECT_EQ(display.ReleaseTheRawfile(), file.get());
  EXPECT_EQ(display.Rawfile(), nullptr);
  EXPECT_EQ(display.SetTimeRange(1.0, 2.0), 0) << "no file, no range";
}

TEST_F(MapDisplay, TakingADataObjectClipsTheRangesToItsFile) {
  auto file = OpenFile(dir, L"ms.rawdb", {MapRunMS()});
  ASSERT_TRUE(file);
  CmapDisplay display;
  CDataObj object(file.get(), MS_DEVICE);
  // Unlike SwitchToANewRawfile, this clips the ranges although their flags are still 1. The
  // starting mass range 0 .. 0 lies wholly below the file's 50 .. 1000 and becomes all of it.
  display.SetTheDataObj(object);
  EXPECT_EQ(display.DetectorType(), MS_DEVICE);
  double low, high;
  display.GetMassRange(&low, &high);
  EXPECT_EQ(low, 50.0) << "a range below the file's becomes the file's";
  EXPECT_EQ(high, 1000.0);
  display.GetTimeRange(&low, &high);
  EXPECT_EQ(low, 1.0);
  EXPECT_EQ(high, 1.0) << "the page's first range 0 .. 1 clipped to the run";
}

TEST_F(MapDisplay, FiltersAreReadFromTheirTextAtTheFilesPrecision) {
  auto file = OpenFile(dir, L"ms.rawdb", {MapRunMS()});
  ASSERT_TRUE(file);
  CmapDisplay display;
  display.SwitchToANewRawfile(CDataObj(file.get()));
  CFilter ms2;
  display.StrToFilter(CString(L"+ ms2 300.00"), &ms2);
  EXPECT_EQ(ms2.GetMSOrder(), 2);
  CFilter none;
  // Text that cannot be read as a filter raises no error and leaves a filter that passes all
  // scans.
  display.StrToFilter(CString(L"no such filter"), &none);
  EXPECT_TRUE(none.AllScansPass());

  EXPECT_EQ(display.SetFilter(&ms2), 1);
  EXPECT_EQ(display.GetFilterText(), CString(L"+ ms2 300.00"));
  // The return value tells whether the filter changed: the same filter again gives 0, and a null
  // pointer clears it and gives 1.
  EXPECT_EQ(display.SetFilter(&ms2), 0);
  EXPECT_EQ(display.SetFilter(nullptr), 1);
  EXPECT_EQ(display.GetFilterText(), CString());

  CTR_FilterStruct structure(9, 2, 2);
  // The text goes into the structure and back, and must come out unchanged.
  display.FillFilter(CString(L"- ms"), &structure);
  CString text;
  display.ReadFilter(structure, &text);
  EXPECT_EQ(text, CString(L"- ms"));
}
