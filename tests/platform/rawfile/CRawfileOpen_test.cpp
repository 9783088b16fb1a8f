/*
 * Checks what an opened run reports about its controllers, headers, scan index and times, then
 * writes small runs with CRawfileWriter and reads one back. An open file has one current stream,
 * which decides what the scan and header calls answer, so tests select a stream before they ask
 * about it. The expected numbers come from the standard run, whose mass spectrometer has scans 5
 * to 14 at 1.0 to 1.9 minutes; a change to that run has to be matched here.
 */
#include "platform/rawfile/CRawfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/rawfile/CRawfileWriter.h"
#include "support/StandardRunTest.h"

namespace {

using StandardRun = rawfixture::StandardRunTest;

TEST_F(StandardRun, ControllersInFileOrderWithNumbersPerType) {
  VirtualDeviceType types[8] = {};
  ASSERT_EQ(file->NumberOfVirtualControllers(), 5);
  EXPECT_EQ(file->EnumerateVirtualControllers(8, types), 5);
  const VirtualDeviceType expected[] = {MS_DEVICE, PDA_DEVICE, UV_DEVICE, ANALOG_DEVICE, ANALOG_DEVICE};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(types[i], expected[i]) << i;
  // With room for 2 of the 5 controllers, the call fills what fits and returns 2, not the total.
  EXPECT_EQ(file->EnumerateVirtualControllers(2, types), 2);

  struct Case {
    VirtualDeviceType type;
    int index;
    int number;
  };
  // Indexes count from 0 within one device type and numbers from 1. The second analog controller
  // has index 1 and number 2, although it is the fifth in the file. An index past the end, a type
  // the file lacks and a negative index each give -1.
  const Case cases[] = {
      {MS_DEVICE, 0, 1}, {ANALOG_DEVICE, 0, 1}, {ANALOG_DEVICE, 1, 2},
      {ANALOG_DEVICE, 2, -1}, {AD_CARD_DEVICE, 0, -1}, {MS_DEVICE, -1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(file->ControllerIndexToNumber(c.type, c.index), c.number);
  EXPECT_EQ(file->ControllerNumberToIndex(ANALOG_DEVICE, 2), 1);
  EXPECT_EQ(file->ControllerNumberToIndex(ANALOG_DEVICE, 3), -1);
  EXPECT_EQ(file->ControllerNumberToIndex(STATUS_DEVICE, 1), -1);
  EXPECT_TRUE(file->IsThereMSData());
  EXPECT_TRUE(file->IsThereDataOfType(PDA_DEVICE));
  EXPECT_FALSE(file->IsThereDataOfType(AD_CARD_DEVICE));
}

TEST_F(StandardRun, SelectingAStreamIsSharedByEveryUserOfTheFile) {
  // Both pointers refer to the same object. They stand for two users of one file and show that a
  // selection made by one changes what the other reads.
  CRawfile* chromatogramView = file.get();
  CRawfile* spectrumView = file.get();
  // After opening, the first controller is current.
  ASSERT_NE(spectrumView->GetVirtualDataObject(), nullptr);
  ASSERT_NE(spectrumView->GetVirtualDataObject(), nullptr);
  EXPECT_EQ(spectrumView->GetVirtualDataObject()->DeviceType(), MS_DEVICE);

  CVirtualData* analog2 = chromatogramView->SetVirtualDataObject(ANALOG_DEVICE, 2);
  ASSERT_NE(analog2, nullptr);
  EXPECT_EQ(spectrumView->GetVirtualDataObject(), analog2);
  EXPECT_EQ(spectrumView->GetRunHeader().lastScan, 2);
  // NO_DEVICE changes nothing and returns the stream that is current already.
  EXPECT_EQ(spectrumView->SetVirtualDataObject(NO_DEVICE, 1), analog2);

  // A controller the file lacks: null, and no stream is current any more.
  EXPECT_EQ(chromatogramView->SetVirtualDataObject(AD_CARD_DEVICE, 1), nullptr);
  EXPECT_EQ(spectrumView->GetVirtualDataObject(), nullptr);
  // Without a current stream the calls still answer with neutral values: 0 scans, a null scan and
  // position -1.
  EXPECT_EQ(spectrumView->NumScanIndexes(), 0);
  EXPECT_EQ(spectrumView->GetScan(1), nullptr);
  EXPECT_EQ(spectrumView->FindScanPosition(1.0), -1);

  // GetVirtualMS finds the MS stream whatever is current, and selects nothing.
  ASSERT_NE(spectrumView->GetVirtualMS(), nullptr);
  EXPECT_EQ(spectrumView->GetVirtualDataObject(), nullptr);
}

TEST_F(StandardRun, RunHeadersAndInstrument) {
  const runheader& ms = file->SetVirtualDataObject(MS_DEVICE, 1)->RunHeader();
  EXPECT_EQ(ms.deviceType, MS_DEVICE);
  EXPECT_EQ(ms.controllerNumber, 1);
  EXPECT_EQ(ms.firstScan, 5);
  EXPECT_EQ(ms.lastScan, 14);
  EXPECT_DOUBLE_EQ(ms.lowMass, 50.0);
  EXPECT_DOUBLE_EQ(ms.highMass, 1000.0);
  EXPECT_DOUBLE_EQ(ms.startTime, 1.0);
  EXPECT_DOUBLE_EQ(ms.endTime, 1.9);
  EXPECT_DOUBLE_EQ(ms.massTolerance, 500.0);
  EXPECT_EQ(ms.toleranceUnit, TOLERANCE_MMU);
  EXPECT_EQ(ms.filterMassPrecision, 2);
  // Compares addresses: the file returns the current stream's own header, not a copy, so the
  // reference follows the selection only when it is fetched again.
  EXPECT_EQ(&file->GetRunHeader(), &ms);

  const runheader& pda = file->SetVirtualDataObject(PDA_DEVICE, 1)->RunHeader();
  EXPECT_EQ(pda.firstScan, 1);
  EXPECT_EQ(pda.lastScan, 3);
  EXPECT_DOUBLE_EQ(pda.lowMass, 200.0);  // from the spectra
  EXPECT_DOUBLE_EQ(pda.highMass, 210.0);

  const CInstID& uv = file->SetVirtualDataObject(UV_DEVICE, 1)->GetInstID();
  EXPECT_EQ(uv.InstName(), L"Fixture UV");
  EXPECT_EQ(uv.Yaxis(), L"mAU");
  ASSERT_EQ(uv.NumChannelLabels(), 2);
  // Channel labels count from 1. Channel 2 exists but has no text, so the count is 2 and its label
  // is empty.
  EXPECT_EQ(uv.ChannelLabel(1), L"UV 280 nm");
  EXPECT_EQ(uv.ChannelLabel(2), L"");

  EXPECT_EQ(file->FormatRevision(), 25);
  // Checks only the upper 32 bits of the FILETIME.
  EXPECT_EQ(file->CreationDate().dwHighDateTime, 0x01D9A000u);
  EXPECT_EQ(file->FileName(), CString(s_path.c_str()));
}

TEST_F(StandardRun, ScanIndexOfEveryForm) {
  file->SetVirtualDataObject(MS_DEVICE, 1);
  EXPECT_EQ(file->NumScanIndexes(), 10);
  _vx_scan_index index{};
  ASSERT_EQ(file->GetScanIndex(index, 5), 1);
  EXPECT_EQ(index.scanNumber, 5);
  EXPECT_DOUBLE_EQ(index.startTime, 1.0);
  EXPECT_DOUBLE_EQ(index.tic, 60.0);
  EXPECT_DOUBLE_EQ(index.basePeakIntensity, 30.0);
  EXPECT_DOUBLE_EQ(index.basePeakMass, 300.0);
  EXPECT_EQ(index.numPeaks, 3);
  ASSERT_EQ(file->GetScanIndex(index, 10), 1);
  EXPECT_EQ(index.numSegments, 2);
  EXPECT_DOUBLE_EQ(index.lowMass, 99.0);
  EXPECT_DOUBLE_EQ(index.highMass, 201.0);
  ASSERT_EQ(file->GetScanIndex(index, 9), 1);
  EXPECT_EQ(index.packetType, PACKET_PROFILE);
  // A marker value: the two failed lookups below, just outside scans 5 to 14, must leave the
  // caller's record untouched.
  index.scanNumber = -7;
  EXPECT_EQ(file->GetScanIndex(index, 4), 0);
  EXPECT_EQ(file->GetScanIndex(index, 15), 0);
  EXPECT_EQ(index.scanNumber, -7);
  _vx_uv_scan_index uv{};
  EXPECT_EQ(file->GetUVScanIndex(uv, 5), 0);  // no UV form for a mass spectrometer

  file->SetVirtualDataObject(PDA_DEVICE, 1);
  // The UV record is filled for PDA and UV streams; the mass spectrometer above returned 0 for it.
  ASSERT_EQ(file->GetUVScanIndex(uv, 2), 1);
  EXPECT_DOUBLE_EQ(uv.startTime, 1.5);
  EXPECT_DOUBLE_EQ(uv.total, 42.0);
  EXPECT_DOUBLE_EQ(uv.lowWavelength, 200.0);
  EXPECT_DOUBLE_EQ(uv.highWavelength, 210.0);
  EXPECT_DOUBLE_EQ(uv.basePeakWavelength, 210.0);
  EXPECT_EQ(uv.numPoints, 6);
  ASSERT_EQ(file->GetScanIndex(index, 2), 1);  // the same as a generic record
  EXPECT_DOUBLE_EQ(index.tic, 42.0);

  file->SetVirtualDataObject(UV_DEVICE, 1);
  ASSERT_EQ(file->GetUVScanIndex(uv, 4), 1);
  EXPECT_EQ(uv.numChannels, 2);
  EXPECT_DOUBLE_EQ(file->StartTime(4), 1.75);
  // Scan 5 lies past the last UV scan, and its time comes back as 0.0. That is also a valid start
  // time, so the result alone does not tell a missing scan.
  EXPECT_DOUBLE_EQ(file->StartTime(5), 0.0);
}

TEST_F(StandardRun, TimeToScanNearestTiesToTheEarlierClamped) {
  file->SetVirtualDataObject(MS_DEVICE, 1);  // scans 5 .. 14 at 1.0, 1.1, .. 1.9
  struct Case {
    double time;
    int scan;
  };
  // Times outside the run clamp to its first or last scan. Inside it the nearest wins: 1.849 is
  // 0.049 from scan 13 at 1.8 and 0.051 from scan 14 at 1.9, so the answer is 13.
  const Case cases[] = {
      {-5.0, 5}, {0.0, 5}, {1.0, 5}, {1.04, 5}, {1.06, 6}, {1.3, 8},
      {1.45, 9},  // midway between 9 (1.4) and 10 (1.5): the earlier
      {1.849, 13}, {1.9, 14}, {2.5, 14}, {1e9, 14},
  };
  for (const Case& c : cases) EXPECT_EQ(file->FindScanPosition(c.time), c.scan) << c.time;
  file->SetVirtualDataObject(ANALOG_DEVICE, 2);  // scans 1, 2 at 0.0, 0.5
  // 0.25 is midway between 0.0 and 0.5, and all three are exact in binary, so this is a true tie
  // without rounding.
  EXPECT_EQ(file->FindScanPosition(0.25), 1);
  EXPECT_EQ(file->FindScanPosition(0.26), 2);
}

}  // namespace

namespace {

TEST(CRawfileWriter, RefusesScansOutOfTimeOrderAndLeavesNothingUnclosed) {
  rawfixture::TempDir dir;
  const std::wstring path = dir.File(L"written.rawdb");
  {
    // The inner scope destroys the writer without a call to Close, which is the case checked after
    // it.
    CRawfileWriter writer(path.c_str());
    ASSERT_TRUE(writer.IsOpen());
    const int ms = writer.AddController(MS_DEVICE, RawControllerSettings());
    const int status = writer.AddController(STATUS_DEVICE, RawControllerSettings());
    EXPECT_GE(ms, 0);
    EXPECT_TRUE(writer.AddScan(ms, rawfixture::Scan(2.0, PACKET_CENTROID, {rawfixture::Segment({{100.0, 1.0}})})));
    // Goes back from 2.0 to 1.0 minutes on the same controller.
    EXPECT_FALSE(writer.AddScan(ms, rawfixture::Scan(1.0, PACKET_CENTROID, {})));
    EXPECT_FALSE(writer.GetErrorText().IsEmpty());
    // Time 3.0 is later than the scan accepted before, so order cannot be the cause: a status
    // controller takes no scans, and 7 is not a controller of this file.
    EXPECT_FALSE(writer.AddScan(status, rawfixture::Scan(3.0, PACKET_CENTROID, {})));
    EXPECT_FALSE(writer.AddScan(7, rawfixture::Scan(3.0, PACKET_CENTROID, {})));
    // Also shows that the refusals above do not stop the writer from taking a valid scan.
    EXPECT_TRUE(writer.AddScan(ms, rawfixture::Scan(2.0, PACKET_CENTROID, {})));  // equal times are fine
    // Not closed: nothing appears under the name.
  }
  EXPECT_FALSE(std::filesystem::exists(WideToUtf8(path)));
  // The partly written file under the temporary name has to be gone too.
  EXPECT_FALSE(std::filesystem::exists(WideToUtf8(path) + ".part"));

  CRawfileWriter writer(path.c_str());
  const int ms = writer.AddController(MS_DEVICE, RawControllerSettings());
  writer.AddController(STATUS_DEVICE, RawControllerSettings());
  ASSERT_TRUE(writer.AddScan(ms, rawfixture::Scan(0.5, PACKET_CENTROID, {rawfixture::Segment({{100.0, 1.0}})})));
  // Only after Close may the run be expected under its final name.
  ASSERT_TRUE(writer.Close());
  CRawfile file(path.c_str(), 0);
  ASSERT_FALSE(file.IsError());
  // The settings gave no mass range, so it is taken from the scan's single peak at 100.
  EXPECT_EQ(file.GetRunHeader().lowMass, 100.0);  // the range of the scans
  ASSERT_NE(file.SetVirtualDataObject(STATUS_DEVICE, 1), nullptr);
  // A stream without scans can be selected and has last scan 0, no index entries and no position
  // for any time.
  EXPECT_EQ(file.GetRunHeader().lastScan, 0);
  EXPECT_EQ(file.NumScanIndexes(), 0);
  EXPECT_EQ(file.FindScanPosition(1.0), -1);
}

}  // namespace
