// Scan averaging: the centroid road from the most intense scan, the profile
// sum from the last, the FT road and its registry switch, and the lifetime
// of the average scan.
#include "data/CspecListAverager.h"

#include <gtest/gtest.h>

#include "data/CspecList.h"
#include "platform/rawfile/CRawScan.h"
#include "support/RegistrySandbox.h"
#include "support/ScanRun.h"

namespace {

using rawfixture::OpenRun;
using rawfixture::RunScan;
using rawfixture::TempDir;
using win32::RegRoot;

class AveragerTest : public RegistrySandbox {
protected:
  // Reads scans 1 .. n of a run of these scans into the list.
  void Read(const std::vector<RawScanData>& scans) {
    // The list and its scans are dropped before the assignment below destroys the run they came
    // from.
    list.Clear();
    // Each run gets a new number because the previous file is still open while OpenRun writes the
    // new one; it is released only by the assignment afterwards.
    file = OpenRun(dir, (L"run" + std::to_wstring(++runs) + L".rawdb").c_str(), scans);
    ASSERT_NE(file, nullptr);
    list.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
    ASSERT_EQ(list.SetScanRange(1, static_cast<int>(scans.size()), nullptr, 0, 0, nullptr, 0), 1);
    // The averager works on scans lent by the list and may still refer to those of the previous
    // run, so its array is emptied before the new ones are added.
    averager.ClearScanArray();
    averager.AddScansToArray(&list);
  }
  int Average() {
    // Starts at -1, so an averager that never sets the count cannot pass for one that averaged
    // nothing.
    int count = -1;
    averager.AverageScansEx(1, 250.0, TOLERANCE_PPM, count);
    return count;
  }
  // Needs an existing average scan; the pointer is not checked.
  int AverageNumber() const { return averager.GetAverageScan()->GetScanIndex()->scanNumber; }
  static void SetSwitch(const wchar_t* value) {
    Store().SetValue(RegRoot::LocalMachine, L"Global", L"WithNewAveraging", std::wstring(value));
  }

  // Members are destroyed in reverse order: the averager goes before the list that lends it scans,
  // the list before its file, and the file before the directory.
  TempDir dir;
  int runs = 0;
  std::unique_ptr<CRawfile> file;
  CspecList list;
  CspecListAverager averager;
};

TEST_F(AveragerTest, OneCentroidScanIsCopiedWithTheCallersSettings) {
  Read({RunScan(0.1, PACKET_CENTROID, {{100.0, 4.0}})});
  EXPECT_EQ(Average(), 1);
  const CRawScan* average = averager.GetAverageScan();
  EXPECT_EQ(average->GetMassResolution(), 250.0);
  EXPECT_EQ(average->GetToleranceUnit(), TOLERANCE_PPM);
  EXPECT_EQ(average->GetUseUserResolution(), 1);
  ASSERT_EQ(averager.GetNumDataPoints(0), 1);
  EXPECT_EQ(averager.GetAverageData(0)[0].intensity, 4.0) << "not divided";
  EXPECT_EQ(averager.GetNumSegments(), 1);
}

TEST_F(AveragerTest, CentroidsMergeOutwardFromTheFirstMostIntenseScan) {
  Read({RunScan(0.1, PACKET_CENTROID, {{100.0, 5.0}}), RunScan(0.2, PACKET_CENTROID, {{100.0, 9.0}}),
        RunScan(0.3, PACKET_CENTROID, {{100.0, 9.0}})});
  EXPECT_EQ(Average(), 3);
  // Scans 2 and 3 tie at 9.0 and the first of them is the start, so the average carries number 2.
  // The intensity is (5 + 9 + 9) / 3.
  EXPECT_EQ(AverageNumber(), 2);
  EXPECT_DOUBLE_EQ(averager.GetAverageData(0)[0].intensity, 23.0 / 3);

  // A scan of another layout is not merged.
  Read({RunScan(0.1, PACKET_CENTROID, {{100.0, 5.0}}, 50.0, 500.0), RunScan(0.2, PACKET_CENTROID, {{100.0, 9.0}}),
        RunScan(0.3, PACKET_CENTROID, {{100.0, 3.0}})});
  // Scan 1 ends at mass 500 and so has another layout. It is missing from both the sum and the
  // divisor: (9 + 3) / 2 = 6.
  EXPECT_EQ(Average(), 2);
  EXPECT_DOUBLE_EQ(averager.GetAverageData(0)[0].intensity, 6.0);
}

TEST_F(AveragerTest, ProfilesAreSummedFromTheLastScanAndDivided) {
  std::vector<RawScanData> scans;
  // Scan k has intensities k and 2k. The sums are 10 and 20, and divided by four scans they give
  // 2.5 and 5.0.
  for (int k = 1; k <= 4; ++k) scans.push_back(RunScan(0.1 * k, PACKET_PROFILE, {{100.0, 1.0 * k}, {100.1, 2.0 * k}}));
  Read(scans);
  EXPECT_EQ(Average(), 4);
  EXPECT_EQ(AverageNumber(), 4);
  ASSERT_EQ(averager.GetNumDataPoints(0), 2);
  EXPECT_DOUBLE_EQ(averager.GetAverageData(0)[0].intensity, 2.5);
  EXPECT_DOUBLE_EQ(averager.GetAverageData(0)[1].intensity, 5.0);
}

TEST_F(AveragerTest, FourierTransformScansGoToTheFTAveragerUnlessTheSwitchIsZero) {
  // The two scans have no mass in common, so the number of points alone tells which way was taken:
  // two on the first scan's grid, or four when every point enters the sum.
  const std::vector<RawScanData> scans = {
      RunScan(0.1, PACKET_FT_PROFILE, {{100.0, 2.0}, {100.2, 4.0}}),
      RunScan(0.2, PACKET_FT_PROFILE, {{100.1, 6.0}, {100.3, 6.0}}),
  };
  struct Case {
    const wchar_t* value;  // null: absent
    // The text counts as a whole number with its fraction cut off: 2.7 reads as 2 and stays on,
    // while 0.5, -0.9 and a word all read as 0. An absent value means on.
    bool ft;
  } cases[] = {{nullptr, true}, {L"1", true}, {L"2.7", true}, {L"0", false}, {L"0.5", false}, {L"many", false},
               {L"-0.9", false}};
  for (const Case& c : cases) {
    Store().Clear();
    if (c.value) SetSwitch(c.value);
    Read(scans);
    const int count = Average();
    EXPECT_EQ(count, 2) << (c.value ? c.value : L"absent");
    // The FT averager keeps the first scan's grid; the sum takes every point
    // and starts from the last scan.
    EXPECT_EQ(averager.GetNumDataPoints(0), c.ft ? 2 : 4) << (c.value ? c.value : L"absent");
    EXPECT_EQ(AverageNumber(), c.ft ? 1 : 2);
  }
  Store().Clear();
  // A hundred digits would be far from zero if they were converted, so the four points show that
  // the overlong text was not used.
  SetSwitch(std::wstring(100, L'1').c_str());
  Read(scans);
  Average();
  EXPECT_EQ(averager.GetNumDataPoints(0), 4) << "a text that does not fit the buffer reads as 0";
}

TEST_F(AveragerTest, NullListDeletesTheAverageAndAnEmptyArrayLeavesIt) {
  Read({RunScan(0.1, PACKET_CENTROID, {{100.0, 4.0}})});
  // A null list deletes the average but not the array of lent scans, which is why the next call to
  // Average still counts one scan without any being added.
  averager.AddScansToArray(nullptr);
  EXPECT_EQ(averager.GetAverageScan(), nullptr);
  EXPECT_EQ(averager.GetNumSegments(), 0);
  EXPECT_EQ(averager.GetNumDataPoints(0), 0);
  EXPECT_EQ(averager.GetAverageData(0), nullptr);
  EXPECT_EQ(Average(), 1) << "the scans still lent get a new average scan";

  // With no scans left the count is set to 0 and the existing average stays, the same object as
  // before. A caller must look at the count to know whether the average is new.
  averager.ClearScanArray();
  const CRawScan* before = averager.GetAverageScan();
  EXPECT_EQ(Average(), 0);
  EXPECT_EQ(averager.GetAverageScan(), before);
  EXPECT_EQ(averager.GetNumDataPoints(0), 1);

  const CspecListAverager copy(averager);
  EXPECT_EQ(copy.GetAverageScan(), nullptr) << "nothing is copied";
}

}  // namespace
