/*
 * Checks a status log display against a recorded run: which log entry a scan, a time or a pan
 * leads to, the text it exports and draws, and what survives storing, loading and copying. A
 * display gets its file first, then a device, then a position, and it is drawn before it is
 * exported so that its report is up to date. For the mass spectrometer the position is a scan
 * whose time selects the entry; for the status-only device it is the entry's own number. The pump
 * pressures end in that number (303 for entry 3), so a wrong entry shows in the text.
 */
#include "lists/CStatusLogDisplay.h"

#include <limits>

#include "TextDisplayTesting.h"
#include "platform/afx/CArchiveException.h"

using namespace texttest;

namespace {

class StatusLog : public TextRunTest {
protected:
  // A display of the run's mass spectrometer (or of its status-only device).
  void Attach(CStatusLogDisplay& display, VirtualDeviceType type = MS_DEVICE) {
    // The file has to be there before the device is chosen. The empty range names no time, so a
    // test picks its position afterwards, mostly through SetScanRange.
    display.SetDataFile(File());
    display.ApplyRangeChoice(type, 0, VX_RngStruct<double>());
  }
};

// A report with readings of its own.
class Readings : public CStatusLogReport {
public:
  // Label and value go in as a pair, so the two arrays stay the same length and share their index.
  // They become rows only when Create runs.
  void Add(const wchar_t* label, const wchar_t* value) {
    m_Labels.Add(label);
    m_Values.Add(value);
  }
};

}  // namespace

TEST_F(StatusLog, TheEntryInForceAtTheScansTime) {
  CStatusLogDisplay display;
  Attach(display);
  // Scans lie half a minute apart, so scan 3 is at 1.5 minutes. The result tells whether the
  // position changed, which is why the same call gives 0 the second time.
  EXPECT_EQ(display.SetScanRange(3, 3), 1);  // 1.5 minutes: the entry of 1.4
  EXPECT_EQ(display.SetScanRange(3, 3), 0);
  const Drawing drawing = Draw(display);
  EXPECT_EQ(Export(display),
            L"\r\n"
            L"Source Temp:                    101.5\r\n"
            L"Spray Voltage (kV):              3.60\r\n"
            L"\r\n");
  EXPECT_EQ(display.BaseTextReport()->GetWidth(0), 40);
  // "#" and the number, then "Status Log Time:" and the entry's own time.
  EXPECT_EQ(FirstTexts(drawing, 4), (std::vector<std::wstring>{L"#", L"3", L"Status Log Time:", L"1.40"}));
  double start = 0.0, end = 0.0;
  // The range reports the scan's time, 1.5, while the heading above shows the entry's, 1.40. The
  // two differ whenever an entry was logged before the scan.
  display.GetTimeRange(&start, &end);
  EXPECT_EQ(start, 1.5);
  EXPECT_EQ(end, 1.5);
}

// The first label has 30 characters and loses its last two. A value shorter than 9 is padded on
// the left, so 1.23 gets five spaces. A longer one is not cut: the ten digits make that row 38
// characters instead of 37.
TEST_F(StatusLog, ReadingsAreALabelOf28AndAValueRightAlignedIn9) {
  Readings report;
  report.Add(L"A label of thirty characters..", L"1.23");
  report.Add(L"Ten chars:", L"0.5");
  report.Add(L"Long value", L"1234567890");
  report.Create();
  EXPECT_EQ(Export(report),
            L"\r\n"
            L"A label of thirty characters     1.23\r\n"
            L"Ten chars:                        0.5\r\n"
            L"Long value                  1234567890\r\n"
            L"\r\n");
}

// Without a file only the frame is drawn and no text at all. With a file that lacks a log, the
// message is the single text drawn, and the entry time stays 0.
TEST_F(StatusLog, ANewEntryWithoutAFileAndAFileWithoutALog) {
  CStatusLogDisplay none;
  const Drawing frame = Draw(none);
  EXPECT_GT(frame.records, 0u) << "the empty frame";
  EXPECT_TRUE(frame.texts.empty());
  EXPECT_EQ(none.PanBelow(), 0);

  textrun::Options options;
  options.withStatusLog = false;
  const auto file = OtherRun(L"nolog.raw", options);
  CStatusLogDisplay display;
  display.SetDataFile(file.get());
  display.ApplyRangeChoice(MS_DEVICE, 0, VX_RngStruct<double>());
  const Drawing drawing = Draw(display);
  EXPECT_EQ(Export(display), L"\r\nNo status log present.\r\n");
  ASSERT_EQ(drawing.texts.size(), 1u) << "the heading is empty";
  EXPECT_EQ(display.GetStatusLogTime(), 0.0f);
}

TEST_F(StatusLog, AStatusOnlyDeviceIsShownByEntryNumber) {
  CStatusLogDisplay display;
  Attach(display, STATUS_DEVICE);
  EXPECT_EQ(display.SetScanRange(3, 3), 1);
  const Drawing drawing = Draw(display);
  EXPECT_EQ(Export(display), L"\r\nPump Pressure:                    303\r\n\r\n");
  EXPECT_EQ(FirstTexts(drawing, 4), (std::vector<std::wstring>{L"#", L"3", L"Status Log Time:", L"0.60"}));
  EXPECT_EQ(display.PanUpValid(), 1);
  // Halfway between entries 6 and 7: a tie goes to the later one.
  const double halfway = (static_cast<double>(0.2f * 6) + static_cast<double>(0.2f * 7)) / 2.0;
  // The products are formed as floats, like the entry times, and only then widened. The midpoint,
  // about 1.3, is therefore equally far from both entries; computed from double 0.2 it could fall
  // to one side.
  EXPECT_EQ(display.SetTimeRange(halfway, halfway), 1);
  EXPECT_EQ(display.GetFirstEntry(), 7);
}

// Distance decides, not order: 0.65 is 0.05 from entry 3 and 0.15 from entry 4, and 0.75 the
// reverse. Times outside the log give the first or last entry instead of failing.
TEST_F(StatusLog, TheEntryNearestToATime) {
  CStatusLogDisplay display;
  Attach(display, STATUS_DEVICE);
  // Entries 1 .. 7 at 0.2, 0.4 .. 1.4 minutes (float times).
  const struct {
    double time;
    int entry;
  } cases[] = {
      {0.6f, 3},          // its own time
      {0.65, 3},          // nearer the earlier
      {0.75, 4},          // nearer the later
      {0.0, 1},           // before the first
      {5.0, 7},           // after the newest five
      {0.1, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(display.FindScanPosition(c.time), c.entry) << c.time;
}

TEST_F(StatusLog, PansMoveByOneEntry) {
  CStatusLogDisplay display;
  Attach(display);
  // Positions count scans here, so 6 is the end of the run and one pan down gives 5. First and
  // last entry move together.
  display.SetScanRange(6, 6);
  EXPECT_EQ(display.PanAbove(), 0) << "the run's last scan";
  EXPECT_EQ(display.PanBelow(), 1);
  EXPECT_EQ(display.GetFirstEntry(), 5);
  EXPECT_EQ(display.GetLastEntry(), 5);
  display.SetScanRange(1, 1);
  EXPECT_EQ(display.PanBelow(), 0);
}

TEST_F(StatusLog, DrawingAgainReadsNothingUntilTheEntryChanges) {
  textrun::Options options;
  options.withStatusLog = false;
  const auto file = OtherRun(L"nolog2.raw", options);
  CStatusLogDisplay display;
  display.SetDataFile(file.get());
  Draw(display);
  // Emptying the report behind the display's back shows whether a second draw fills it. In a file
  // without a log it does, so the message is not lost.
  display.BaseTextReport()->Clear();
  Draw(display);
  EXPECT_EQ(Export(display), L"\r\nNo status log present.\r\n") << "the message is set again";
}

TEST_F(StatusLog, StoresEntriesAndDeviceAndReadsOldRecordsAsTheMassSpectrometer) {
  CStatusLogDisplay display;
  Attach(display, PDA_DEVICE);
  display.SetScanRange(2, 2);
  const Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &display; });
  // The display's own fields follow the base records: first entry, last entry, device type, device
  // index.
  EXPECT_EQ(stored, Concat({BaseRecords("CStatusLogDisplay", 2, "CStatusLogReport"), Ints({2, 2, 3, 0})}));

  CStatusLogDisplay* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(stored, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetFirstEntry(), 2);
  EXPECT_EQ(loaded->GetDeviceType(), PDA_DEVICE);
  delete loaded;

  // A schema 1 record with the same four numbers: the entries are taken over, but the 3 and the 2
  // do not reach the device, which ends up as the mass spectrometer with index 0.
  Bytes old = Concat({BaseRecords("CStatusLogDisplay", 1, "CStatusLogReport"), Ints({4, 4, 3, 2})});
  EXPECT_EQ(LoadFromBytes(old, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetFirstEntry(), 4);
  EXPECT_EQ(loaded->GetDeviceType(), MS_DEVICE);
  EXPECT_EQ(loaded->GetDeviceIndex(), 0);
  delete loaded;
}

TEST_F(StatusLog, AStoredDeviceIndexOutsideWhatControllersAreNumberedIsRefused) {
  // The index is 0-based, its controller number one more: INT_MAX would
  // overflow it, a negative one names no controller.
  for (const int index : {std::numeric_limits<int>::max(), -1, std::numeric_limits<int>::min()}) {
    const Bytes stored = Concat({BaseRecords("CStatusLogDisplay", 2, "CStatusLogReport"), Ints({2, 2, 8, index})});
    CStatusLogDisplay* loaded = nullptr;
    EXPECT_EQ(CauseOf<CArchiveException>([&] { LoadFromBytes(stored, [&](CArchive& ar) { ar >> loaded; }); }),
              CArchiveException::genericException)
        << index;
    // The pointer starts as null, and deleting null does nothing, so this holds whether or not the
    // failed load handed out an object.
    delete loaded;
  }
  // The largest index accepted: one more gives exactly INT_MAX as controller number, which still
  // fits.
  const Bytes largest =
      Concat({BaseRecords("CStatusLogDisplay", 2, "CStatusLogReport"), Ints({2, 2, 8, std::numeric_limits<int>::max() - 1})});
  CStatusLogDisplay* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(largest, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetDeviceIndex(), std::numeric_limits<int>::max() - 1);
  delete loaded;
}

TEST_F(StatusLog, ACopyKeepsEntryAndDevice) {
  CStatusLogDisplay display;
  Attach(display, STATUS_DEVICE);
  display.SetScanRange(5, 5);
  CStatusLogDisplay copy(display);
  EXPECT_EQ(copy.GetFirstEntry(), 5);
  EXPECT_EQ(copy.GetDeviceType(), STATUS_DEVICE);
  EXPECT_EQ(copy.GetDataFile(), File());
  // The source was never drawn, so the copy has to read entry 5 itself from the file it shares.
  Draw(copy);
  EXPECT_EQ(Export(copy), L"\r\nPump Pressure:                    305\r\n\r\n");
}

TEST_F(StatusLog, TheRangeDialogsChoiceOfDeviceAndTime) {
  CStatusLogDisplay display;
  // The dialog's device falls back in steps: none without a file, then the file's current stream,
  // and the display's own choice once one was made.
  EXPECT_EQ(display.DialogDeviceType(), NO_DEVICE);
  display.SetDataFile(File());
  File()->SetVirtualDataObject(PDA_DEVICE, 1);
  EXPECT_EQ(display.DialogDeviceType(), PDA_DEVICE) << "none chosen: the file's current stream";
  VX_RngStruct<double> range;
  range.m_Ranges.Add(VX_Pair<double>(0.8, 0.8));
  EXPECT_EQ(display.ApplyRangeChoice(STATUS_DEVICE, 0, range), 1);
  EXPECT_EQ(display.DialogDeviceType(), STATUS_DEVICE);
  EXPECT_EQ(display.GetFirstEntry(), 4) << "the entry at 0.8 minutes";
  Draw(display);
  EXPECT_EQ(Export(display), L"\r\nPump Pressure:                    304\r\n\r\n");
}
