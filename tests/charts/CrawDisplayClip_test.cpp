// Clamping of ranges to a raw file's run header and to the registry limits.
#include <gtest/gtest.h>

#include <memory>

#include "BareDisplay.h"
#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"
#include "support/RegistrySandbox.h"

namespace {

// One mass spectrometer over m/z 50 .. 650 with scans 1 .. 500 at
// 0.01 .. 5.00 minutes.
class ClipToFile : public RegistrySandbox {
protected:
  // The run is written once for all the tests here, since they just read it and 500 scans need not
  // be written each time.
  static void SetUpTestSuite() {
    s_dir = std::make_unique<rawfixture::TempDir>();
    const std::wstring path = s_dir->File(L"clip.rawdb");
    CRawfileWriter writer(path.c_str());
    RawControllerSettings ms;
    ms.firstScan = 1;
    ms.lowMass = 50.0;
    ms.highMass = 650.0;
    const int c = writer.AddController(MS_DEVICE, ms);
    // Scan i lies at 0.01 * i minutes, so a scan number and its time can be converted by hand:
    // scan 400 is at 4.00.
    for (int i = 1; i <= 500; ++i)
      ASSERT_TRUE(writer.AddScan(c, rawfixture::Scan(0.01 * i, PACKET_CENTROID,
                                                     {rawfixture::Segment({{100.0, 1.0}}, 50.0, 650.0)})));
    // The writer has to finish the file before CRawfile opens it.
    ASSERT_TRUE(writer.Close());
    s_file = std::make_unique<CRawfile>(path.c_str());
    ASSERT_EQ(s_file->IsError(), 0);
  }
  static void TearDownTestSuite() {
    // The file is closed before the folder that holds it is removed.
    s_file.reset();
    s_dir.reset();
  }
  void SetUp() override {
    RegistrySandbox::SetUp();
    // The limits are static and one test changes them, so they are set anew before each test.
    CrawDisplay::m_RegLimits = {10.0, 2000.0};
  }

  static std::unique_ptr<rawfixture::TempDir> s_dir;
  static std::unique_ptr<CRawfile> s_file;
  // Must stay declared before the reference below, which is bound to the object it owns.
  std::unique_ptr<BareDisplay> owner = std::make_unique<BareDisplay>();
  BareDisplay& display = *owner;
};

std::unique_ptr<rawfixture::TempDir> ClipToFile::s_dir;
std::unique_ptr<CRawfile> ClipToFile::s_file;

// The range handed in and the range expected after clipping; for times, low and high are the start
// and the end.
struct RangeCase {
  double low, high;
  double wantLow, wantHigh;
};

TEST_F(ClipToFile, MassRangeToTheFilesLimits) {
  const RangeCase cases[] = {
      {20.0, 40.0, 50.0, 650.0},    // wholly below
      {700.0, 800.0, 50.0, 650.0},  // wholly above
      {600.0, 700.0, 600.0, 650.0},
      {40.0, 700.0, 50.0, 650.0},
      {100.0, 200.0, 100.0, 200.0},
      {300.0, 200.0, 300.0, 300.0},  // high raised to low
      {40.0, 50.0, 50.0, 50.0},
  };
  for (const RangeCase& c : cases) {
    // Clipping changes its arguments in place, so each case works on copies and keeps the
    // originals for the message.
    double low = c.low, high = c.high;
    display.ClipMassRangeToFiles(s_file.get(), low, high);
    EXPECT_EQ(low, c.wantLow) << c.low << " .. " << c.high;
    EXPECT_EQ(high, c.wantHigh) << c.low << " .. " << c.high;
  }
}

TEST_F(ClipToFile, MassRangeWithoutFileLimitsGoesToTheRegistryLimits) {
  CrawDisplay::m_RegLimits = {100.0, 500.0};
  display.UseLimitsFromFile(0);
  const RangeCase cases[] = {{20.0, 40.0, 100.0, 500.0}, {50.0, 300.0, 100.0, 300.0}, {400.0, 900.0, 400.0, 500.0}};
  // With file limits turned off the file plays no part, so the results must agree with and without
  // one. The cast gives both list elements the same type.
  for (CRawfile* file : {s_file.get(), static_cast<CRawfile*>(nullptr)}) {
    for (const RangeCase& c : cases) {
      double low = c.low, high = c.high;
      display.ClipMassRangeToFiles(file, low, high);
      EXPECT_EQ(low, c.wantLow);
      EXPECT_EQ(high, c.wantHigh);
    }
  }
  // With file limits but no file the range stays.
  display.UseLimitsFromFile(1);
  // The range 20 .. 40 lies outside the registry limits 100 .. 500 as well, so a fall back to them
  // would show.
  double low = 20.0, high = 40.0;
  display.ClipMassRangeToFiles(nullptr, low, high);
  EXPECT_EQ(low, 20.0);
  EXPECT_EQ(high, 40.0);
}

TEST_F(ClipToFile, TimeRangeToTheRun) {
  const RangeCase cases[] = {
      {6.0, 7.0, 0.01, 5.0},  // wholly after the run: the whole run
      {0.0, 0.005, 0.01, 5.0},
      {4.0, 6.0, 4.0, 5.0},
      {0.0, 1.0, 0.01, 1.0},
      {3.0, 2.0, 3.0, 3.0},
  };
  for (const RangeCase& c : cases) {
    double start = c.low, end = c.high;
    display.ClipTimeRangeToFiles(s_file.get(), start, end);
    // The times are products of 0.01 and may differ in the last bits, hence the tolerant
    // comparison.
    EXPECT_DOUBLE_EQ(start, c.wantLow) << c.low << " .. " << c.high;
    EXPECT_DOUBLE_EQ(end, c.wantHigh) << c.low << " .. " << c.high;
  }
}

TEST_F(ClipToFile, ScanRangeToTheRun) {
  const struct {
    int first, last, wantFirst, wantLast;
  } cases[] = {
      {900, 950, 1, 1},  // wholly after the run: its first scan alone
      {-5, 0, 1, 1},
      {400, 600, 400, 500},
      {50, 20, 50, 50},
      {0, 30, 1, 30},
      {600, 400, 500, 500},
      {10, 10, 10, 10},
  };
  // A range wholly outside gives the first scan alone, where a time range would give the whole
  // run. In 600 .. 400 the last scan is inside, so the first is lowered to 500 and the last then
  // raised to it.
  for (const auto& c : cases) {
    int first = c.first, last = c.last;
    display.ClipScanRangeToFiles(s_file.get(), first, last);
    EXPECT_EQ(first, c.wantFirst) << c.first << " .. " << c.last;
    EXPECT_EQ(last, c.wantLast) << c.first << " .. " << c.last;
  }
}

TEST_F(ClipToFile, TimeAndScanRangesStayWithoutFileLimitsOrFile) {
  for (int use : {0, 1}) {
    display.UseLimitsFromFile(use);
    // Each pass lacks one of the two conditions: first the file is there but its limits are off,
    // then the limits are on but there is no file.
    CRawfile* file = use ? nullptr : s_file.get();
    double start = 6.0, end = 7.0;
    int first = 900, last = 950;
    display.ClipTimeRangeToFiles(file, start, end);
    display.ClipScanRangeToFiles(file, first, last);
    EXPECT_EQ(start, 6.0);
    EXPECT_EQ(end, 7.0);
    EXPECT_EQ(first, 900);
    EXPECT_EQ(last, 950);
  }
}

}  // namespace
