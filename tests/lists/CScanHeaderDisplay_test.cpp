/*
 * Checks the display that shows one scan's header as a table: its values, its filter and the
 * instrument's trailer values. The tests attach a device stream of the run, choose a scan by
 * number, time or pan, and draw, which is when the scan is read. Exported text and recorded
 * drawing calls are then compared. The expectations rest on the fixture run, whose scans lie 0.5
 * minutes apart, from scan 1 at 0.5 to scan 6 at 3.0.
 */
#include "lists/CScanHeaderDisplay.h"

#include "TextDisplayTesting.h"

using namespace texttest;

namespace {

class ScanHeader : public TextRunTest {
protected:
  void Attach(CScanHeaderDisplay& display, VirtualDeviceType type = MS_DEVICE, CRawfile* file = nullptr) {
    // A null file stands for the fixture's own run. The same pointer goes into the data object, so
    // the display and its object refer to one file.
    if (file == nullptr) file = File();
    display.SetDataFile(file, CDataObj(file, type));
  }
};

}  // namespace

TEST_F(ScanHeader, AMassSpectrometerScanWithItsFilterAndTrailerValues) {
  CScanHeaderDisplay display;
  Attach(display);
  EXPECT_EQ(display.SetScanRange(3, 5), 1);
  // The same range a second time changes nothing, and the result says so.
  EXPECT_EQ(display.SetScanRange(3, 5), 0);
  // The display holds a single scan, so a range of 3 to 5 collapses to its first.
  EXPECT_EQ(display.GetLastScan(), 3);
  const Drawing drawing = Draw(display);
  EXPECT_EQ(Export(display),
            L"\r\n"
            L"Total Ion Current:\t        7000.00\r\n"
            L"Scan Low Mass:\t         100.00\r\n"
            L"Scan High Mass:\t        1500.00\r\n"
            L"Scan Start Time (min):\t           1.50\r\n"
            L"Scan Number:\t           3\r\n"
            L"Base Peak Intensity:\t        4000.00\r\n"
            L"Base Peak Mass:\t         300.00\r\n"
            L"Scan Mode:\t+ c full ms [100.00-1500.00]\r\n"
            L"\t\r\n"
            L"Orbit 9 Data:\t\r\n"
            L"=============\t\r\n"
            L"Ion Time (ms):\t13.5\r\n"
            L"Charge State:\t2\r\n");
  EXPECT_EQ(display.BaseTextReport()->GetWidth(0), 28);
  EXPECT_EQ(display.BaseTextReport()->GetWidth(1), 7);
  // The scan number and "#" follow the title without a gap.
  EXPECT_EQ(FirstTexts(drawing, 5), (std::vector<std::wstring>{L"RUN", L"#", L"3", L"RT:", L"1.50"}));
  // The fixture's characters are 20 units wide, and "RUN" has three of them, so "#" starts 60
  // units after the title.
  EXPECT_EQ(drawing.texts[1].x, drawing.texts[0].x + 3 * 20);
}

TEST_F(ScanHeader, APdaScan) {
  CScanHeaderDisplay display;
  Attach(display, PDA_DEVICE);
  // Moves from scan 1, where an attached display starts, to scan 2 at 1.00 minutes.
  display.PanAbove();
  Draw(display);
  EXPECT_EQ(Export(display),
            L"\r\n"
            L"Total Scan:\t           7.00\r\n"
            L"Scan Low Wavelength:\t         200.00\r\n"
            L"Scan High Wavelength:\t         204.00\r\n"
            L"Scan Start Time (min):\t           1.00\r\n"
            L"Scan Number:\t           2\r\n");
}

TEST_F(ScanHeader, OtherStreamsDrawOnlyTheMessageAndNoScansNothing) {
  CScanHeaderDisplay uv;
  Attach(uv, UV_DEVICE);
  const Drawing message = Draw(uv);
  EXPECT_EQ(message.texts, (Texts{{10, 10, L"This detector stream doesn't contain any scan data."}}));
  // The message is the single drawing record, so no frame goes with it.
  EXPECT_EQ(message.records, 1u);

  CScanHeaderDisplay status;
  Attach(status, STATUS_DEVICE);
  EXPECT_EQ(Draw(status).records, 0u) << "a stream without scans: not even the frame";
  CScanHeaderDisplay none;
  EXPECT_EQ(Draw(none).records, 0u);
}

TEST_F(ScanHeader, PansStopAtTheFirstScanAndTheRunsLast) {
  CScanHeaderDisplay display;
  Attach(display);
  EXPECT_EQ(display.GetFirstScan(), 1);
  EXPECT_EQ(display.PanBelow(), 0);
  // 2.9 minutes lies between scan 5 at 2.5 and scan 6 at 3.0, and the nearer one is taken.
  EXPECT_EQ(display.SetTimeRange(2.9, 2.9), 1);
  EXPECT_EQ(display.GetFirstScan(), 6);
  EXPECT_EQ(display.PanAbove(), 0);
  EXPECT_EQ(display.PanBelow(), 1);
  EXPECT_EQ(display.GetFirstScan(), 5);
}

TEST_F(ScanHeader, TheTrailerTitleNamesTheInstrument) {
  const struct {
    const wchar_t* name;
    std::wstring title;
  } cases[] = {
      {L"", L"Instrument Data:"},
      {L"Q", L"Q Data:"},
      {L"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       L"1234567890123456789012345678901234567890123456789012345678901234567890123 Data:"},
  };
  int n = 0;
  for (const auto& c : cases) {
    textrun::Options options;
    options.instName = c.name;
    options.withTrailer = false;
    const std::wstring name = L"inst" + std::to_wstring(n++) + L".raw";
    // Declared before the display, so it is destroyed after it: the display is given only a plain
    // pointer to the run.
    const auto file = OtherRun(name.c_str(), options);
    CScanHeaderDisplay display;
    Attach(display, MS_DEVICE, file.get());
    Draw(display);
    const std::wstring text = Export(display);
    // Without trailer values: the empty row, the title and its underline.
    const std::wstring tail = L"\t\r\n" + c.title + L"\t\r\n" + std::wstring(c.title.size(), L'=') + L"\t\r\n";
    // Keeps the subtraction below from wrapping around when the export is shorter than the
    // expected tail.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << c.name;
  }
  EXPECT_EQ(std::wstring(cases[2].title).size(), 79u);
}

TEST_F(ScanHeader, TheTimeRangeIsTheScansTime) {
  CScanHeaderDisplay display;
  double start = 0.0, end = 0.0;
  display.GetTimeRange(&start, &end);
  EXPECT_EQ(end, 200.0);
  Attach(display);
  display.GetTimeRange(&start, &end);
  // Attaching alone leaves a placeholder range; scan 1 really lies at 0.5 minutes.
  EXPECT_EQ(end, 1.001) << "not read yet";
  display.SetScanRange(2, 2);
  Draw(display);
  display.GetTimeRange(&start, &end);
  EXPECT_EQ(start, 1.0);
  EXPECT_EQ(end, 1.0);
  // The mass range comes from the scan read by the same drawing, its low and high mass.
  display.GetMassRange(&start, &end);
  EXPECT_EQ(start, 100.0);
  EXPECT_EQ(end, 1500.0);
}

TEST_F(ScanHeader, ChangingTheDataObjectDoesNotForceAReading) {
  CScanHeaderDisplay display;
  Attach(display);
  Draw(display);
  display.SetTheDataObj(CDataObj(File(), PDA_DEVICE));
  EXPECT_EQ(display.DetectorType(), PDA_DEVICE);
  Draw(display);
  // The detector type changes at once, but the table is still the one read from the mass
  // spectrometer: a PDA scan would show "Total Scan:" instead.
  EXPECT_NE(Export(display).find(L"Total Ion Current:"), std::wstring::npos);
}

TEST_F(ScanHeader, StoresTheScanAndACopyKeepsIt) {
  CScanHeaderDisplay display;
  Attach(display);
  display.SetScanRange(4, 4);
  const Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &display; });
  // After the base records come the first and last scan, both 4 since the display holds one scan,
  // and two zero integers.
  EXPECT_EQ(stored, Concat({BaseRecords("CScanHeaderDisplay", 1, "CScanHeaderReport"), Ints({4, 4, 0, 0})}));
  CScanHeaderDisplay copy(display);
  EXPECT_EQ(copy.GetFirstScan(), 4);
  EXPECT_EQ(copy.DetectorType(), MS_DEVICE);
  Draw(copy);
  EXPECT_NE(Export(copy).find(L"Scan Number:\t           4"), std::wstring::npos);
}

TEST_F(ScanHeader, TheTimeDialogStartsAtTheScansTimeAndMovesToTheChosenOne) {
  CScanHeaderDisplay display;
  Attach(display);
  display.SetScanRange(5, 5);
  Draw(display);
  VX_RngStruct<double> range;
  display.FillTimeRange(range);
  // The limits are those of the whole run, while the one range offered starts and ends at the time
  // of scan 5.
  EXPECT_EQ(range.m_Limits.first, 0.5);
  EXPECT_EQ(range.m_Limits.second, 3.0);
  ASSERT_EQ(range.m_Ranges.GetSize(), 1);
  EXPECT_EQ(range.m_Ranges[0].first, 2.5);
  EXPECT_EQ(range.m_Ranges[0].second, 2.5);
  range.m_Ranges[0] = VX_Pair<double>(1.0, 2.0);
  EXPECT_EQ(display.ApplyTimeRange(range), 1);
  // Only the start of the chosen range counts: 1.0 minutes is scan 2, and the end at 2.0 is
  // dropped.
  EXPECT_EQ(display.GetFirstScan(), 2);
  range.m_Ranges.RemoveAll();
  EXPECT_EQ(display.ApplyTimeRange(range), 1) << "an empty list changes nothing";
  EXPECT_EQ(display.GetFirstScan(), 2);
}
