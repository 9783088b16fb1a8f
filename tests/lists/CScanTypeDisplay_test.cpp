/*
 * Checks the display that lists the distinct scan filters found in a range of scans, one row each,
 * under a heading with the range's scans and times. The tests attach a stream, set the range by
 * command, and draw before they look at the rows or the times, since drawing does the reading. The
 * remaining tests cover streams without filters and the stored form.
 */
#include "lists/CScanTypeDisplay.h"

#include "TextDisplayTesting.h"

using namespace texttest;

namespace {

class ScanTypes : public TextRunTest {
protected:
  void Attach(CScanTypeDisplay& display, VirtualDeviceType type = MS_DEVICE) {
    display.SetDataFile(File(), CDataObj(File(), type));
  }
};

constexpr const wchar_t* kFull = L"+ c full ms [100.00-1500.00]";
constexpr const wchar_t* kMS2 = L"+ c full ms2 400.25 [100.00-410.00]";

}  // namespace

TEST_F(ScanTypes, OneRowPerFilterOfTheRangeWithItsFilterAsClientData) {
  CScanTypeDisplay display;
  Attach(display);
  EXPECT_EQ(display.GetFirstScan(), 1) << "attaching clips into the file";
  Draw(display);
  // Only scan 1 is in the range after attaching, so the MS2 filter appears first when the range
  // covers the whole run.
  EXPECT_EQ(Export(display), std::wstring(L"\r\n") + kFull + L"\r\n");
  EXPECT_EQ(display.RangeFull(), 1);
  const Drawing drawing = Draw(display);
  EXPECT_EQ(Export(display), std::wstring(L"\r\n") + kFull + L"\r\n" + kMS2 + L"\r\n");
  ASSERT_EQ(display.GetFilters().GetSize(), 2);
  // Title, scan range; times; then the rows.
  EXPECT_EQ(drawing.texts.size(), 11u);
  EXPECT_EQ(FirstTexts(drawing, 9), (std::vector<std::wstring>{L"RUN", L"Start S#:", L"1", L"End S#:", L"6",
                                                                L"Start Time:", L"0.50", L"End Time:", L"3.00"}));
  // "Start S#:" 1.0 character after the title, its value 0.5 after it.
  EXPECT_EQ(drawing.texts[1].x - drawing.texts[0].x, 4 * 20);
  EXPECT_EQ(drawing.texts[2].x - drawing.texts[1].x, 9 * 20 + 10);
  EXPECT_EQ(drawing.texts[1].y, drawing.texts[0].y);
  EXPECT_GT(drawing.texts[5].y, drawing.texts[0].y);
  const auto outs = recorded::Of(*drawing.dc, gdi::RecordOp::TextOut);
  // The title is drawn in dark blue, the labels after it in black.
  EXPECT_EQ(outs[0]->state.textColor, PALETTERGB(0, 0, 150));
  EXPECT_EQ(outs[1]->state.textColor, PALETTERGB(0, 0, 0));
}

TEST_F(ScanTypes, RangeCommands) {
  CScanTypeDisplay display;
  Attach(display);
  Draw(display);
  EXPECT_EQ(display.RangeFull(), 1);
  EXPECT_EQ(display.RangeFull(), 0) << "the whole file already";
  // The range already ends at the run's last scan, 6, so it cannot move up.
  EXPECT_EQ(display.PanAbove(), 0);
  EXPECT_EQ(display.SetScanRange(4, 5), 1);
  Draw(display);
  EXPECT_EQ(display.RangeZoom(), 1);
  EXPECT_EQ(display.GetFirstScan(), 5) << "a two-scan range zooms to the later scan";
  EXPECT_EQ(display.GetLastScan(), 5);
  Draw(display);
  // Zero width: 0.01 minutes each side, then doubling, until scan 4 (2.0
  // minutes, 0.5 before) comes nearer than scan 5.
  EXPECT_EQ(display.RangeExpand(), 1);
  // At 0.16 minutes the low end is 2.34, still nearer to scan 5 at 2.5. At 0.32 it is 2.18, nearer
  // to scan 4, and the high end of 2.82 is nearer to scan 6 at 3.0.
  EXPECT_EQ(display.GetFirstScan(), 4);
  EXPECT_EQ(display.GetLastScan(), 6);
  EXPECT_EQ(display.SetScanRange(1, 1), 1);
  EXPECT_EQ(display.PanBelow(), 0) << "the run's first scan";
  EXPECT_EQ(display.PanAbove(), 1);
  EXPECT_EQ(display.GetFirstScan(), 2);
  EXPECT_EQ(display.SetTimeRange(1.0, 2.5), 1);
  // Unlike a display of one scan, this one keeps both ends: 1.0 minutes is scan 2 and 2.5 is scan
  // 5.
  EXPECT_EQ(display.GetLastScan(), 5);
  EXPECT_EQ(display.IsExpandX(CrawDisplay::XAxis), 1);
}

TEST_F(ScanTypes, AStreamWithoutFilterInformationShowsOnlyTheMessage) {
  CScanTypeDisplay display;
  Attach(display, PDA_DEVICE);
  const Drawing drawing = Draw(display);
  EXPECT_EQ(drawing.texts, (Texts{{10, 10, L"This detector stream doesn't contain any scan filter information."}}));
  EXPECT_EQ(drawing.records, 1u);
}

TEST_F(ScanTypes, TheTimeRangeBeforeAndAfterReading) {
  CScanTypeDisplay display;
  double start = 0.0, end = 0.0;
  display.GetTimeRange(&start, &end);
  EXPECT_EQ(end, 200.0);
  Attach(display);
  display.GetTimeRange(&start, &end);
  EXPECT_EQ(start, 1.0);
  // A placeholder until the first drawing: scan 1, the current range, lies at 0.5 minutes.
  EXPECT_EQ(end, 1.001);
  display.SetScanRange(2, 3);
  Draw(display);
  display.GetTimeRange(&start, &end);
  EXPECT_EQ(start, 1.0);
  EXPECT_EQ(end, 1.5);
}

TEST_F(ScanTypes, StoresTheScanRangeAndReservedBytes) {
  CScanTypeDisplay display;
  Attach(display);
  display.SetScanRange(2, 4);
  const Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &display; });
  EXPECT_EQ(stored, Concat({BaseRecords("CScanTypeDisplay", 1, "CScanTypeReport"), Ints({2, 4, 0, 0})}));
  Bytes reserved = stored;
  // Changes a byte in the last of the two zero integers. With a value other than zero, the
  // comparison after loading can tell bytes that were kept from bytes written afresh as zero.
  reserved.back() = 0x11;
  CScanTypeDisplay* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(reserved, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetFirstScan(), 2);
  EXPECT_EQ(loaded->GetLastScan(), 4);
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << loaded; }), reserved);
  // Reading from the archive created the object, and the test owns it.
  delete loaded;
}
