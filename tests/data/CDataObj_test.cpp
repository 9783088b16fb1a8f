// Data objects over the standard run: stream selection, detector and
// controller choice, assignment, and the stored form.
#include "data/CDataObj.h"

#include <gtest/gtest.h>

#include "data/CopyRngStruct.h"
#include "support/ArchiveTesting.h"
#include "support/StandardRunTest.h"

namespace {

using rawfixture::StandardRunTest;

class DataObjOnRun : public StandardRunTest {
protected:
  // The device type and number of the file's current stream (-1, 0: none).
  std::pair<int, int> Current() const {
    // NO_DEVICE asks for whichever stream is current and selects nothing, so looking does not
    // disturb what a test has set up.
    const CVirtualData* stream = file->GetVirtualDataObject(NO_DEVICE);
    return stream ? std::pair<int, int>{stream->DeviceType(), stream->ControllerNumber()} : std::pair<int, int>{-1, 0};
  }
};

// The run has analog controller 2 and UV controller 1, but no third analog controller and no A/D
// card. A missing file, NO_DEVICE or a controller the file lacks each yield null.
TEST_F(DataObjOnRun, StreamIsSelectedOnlyForAFileDetectorAndControllerItHas) {
  struct Case {
    bool withFile;
    VirtualDeviceType type;
    int controller;
    bool stream;
  } cases[] = {
      {true, ANALOG_DEVICE, 2, true},  {true, UV_DEVICE, 1, true},     {true, NO_DEVICE, 1, false},
      {false, MS_DEVICE, 1, false},    {true, ANALOG_DEVICE, 3, false}, {true, AD_CARD_DEVICE, 1, false},
  };
  for (const Case& c : cases) {
    const CDataObj object(c.withFile ? file.get() : nullptr, c.type, TRACE_NONE, c.controller);
    const CVirtualData* stream = object.GetVirtualData();
    EXPECT_EQ(stream != nullptr, c.stream) << c.type << "/" << c.controller;
    // The refused cases end here, because there is no stream whose type and number could be
    // compared.
    if (!stream) continue;
    EXPECT_EQ(stream, file->GetVirtualDataObject(NO_DEVICE)) << "made current";
    EXPECT_EQ(Current(), (std::pair<int, int>{c.type, c.controller}));
  }
}

// An accepted type also replaces the trace with that device's default, so PDA gives
// TRACE_TOTAL_SCAN. A refused value such as 7 or -2 changes neither the type nor the trace.
TEST_F(DataObjOnRun, DetectorTypeSetterTakesMinusOneToFourWithTheDeviceDefaultTrace) {
  struct Case {
    int type;
    int device, trace;  // afterwards, starting from MS with trace 0
  } cases[] = {
      {MS_DEVICE, 0, TRACE_TIC},         {PDA_DEVICE, 3, TRACE_TOTAL_SCAN}, {ANALOG_DEVICE, 1, ANALOG_CHANNEL_1},
      {UV_DEVICE, 4, UV_CHANNEL_1},      {AD_CARD_DEVICE, 2, AD_CHANNEL_1}, {NO_DEVICE, -1, TRACE_NONE},
      {STATUS_DEVICE, 0, TRACE_MASS_RANGE}, {7, 0, TRACE_MASS_RANGE},      {-2, 0, TRACE_MASS_RANGE},
  };
  for (const Case& c : cases) {
    // The start trace differs from the MS default TRACE_TIC, so the first case shows that setting
    // MS again still resets the trace, and the refused cases show that it stays.
    CDataObj object(file.get(), MS_DEVICE, TRACE_MASS_RANGE);
    object.DetectorType(static_cast<VirtualDeviceType>(c.type));
    EXPECT_EQ(object.DetectorType(), c.device) << c.type;
    EXPECT_EQ(object.TraceType(), c.trace) << c.type;
  }
}

// An explicit controller is kept from 1 to 10, whether or not the file has it. With 0 or 11 the
// object falls back to controller 1 and clears the valid flag. When no controller is given it
// comes from the file, and without a file it is 1 with the flag clear.
TEST_F(DataObjOnRun, ConstructorsChooseTheControllerAndTraceType) {
  const CDataObj none;
  EXPECT_EQ(none.m_bControllerValid, 0);
  EXPECT_EQ(none.DetectorIndex(), 1);
  EXPECT_EQ(none.Rawfile(), nullptr);
  EXPECT_EQ(none.DetectorType(), NO_DEVICE);
  EXPECT_EQ(none.TraceType(), TRACE_NONE);
  // The short constructor must equal the one with its defaults written out.
  EXPECT_EQ(CDataObj(file.get()), CDataObj(file.get(), NO_DEVICE, TRACE_NONE, 0));

  struct Case {
    CDataObj object;
    int controller, valid, trace;
  } cases[] = {
      {CDataObj(file.get(), PDA_DEVICE), 1, 1, TRACE_TOTAL_SCAN},
      {CDataObj(file.get(), MS_DEVICE), 1, 1, TRACE_TIC},
      // The file has no A/D card: its number is negative, so controller 1.
      {CDataObj(file.get(), AD_CARD_DEVICE), 1, 1, AD_CHANNEL_1},
      // Any type is taken by the constructor, unlike the setter.
      {CDataObj(file.get(), STATUS_DEVICE, TRACE_TIC), 1, 1, TRACE_TIC},
      {CDataObj(nullptr, MS_DEVICE), 1, 0, TRACE_TIC},
      {CDataObj(file.get(), ANALOG_DEVICE, ANALOG_CHANNEL_1, 10), 10, 1, ANALOG_CHANNEL_1},
      {CDataObj(file.get(), ANALOG_DEVICE, ANALOG_CHANNEL_1, 11), 1, 0, ANALOG_CHANNEL_1},
      {CDataObj(file.get(), ANALOG_DEVICE, ANALOG_CHANNEL_1, 0), 1, 0, ANALOG_CHANNEL_1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.object.DetectorIndex(), c.controller) << c.object.DetectorType();
    EXPECT_EQ(c.object.m_bControllerValid, c.valid) << c.object.DetectorType();
    EXPECT_EQ(c.object.TraceType(), c.trace) << c.object.DetectorType();
  }
}

// The controller is copied only if the source's flag is set and its file really has that
// controller. File, type, trace and flag are copied in every case.
TEST_F(DataObjOnRun, AssignmentTakesTheControllerOnlyWhenTheSourceFileHasIt) {
  const CDataObj known(file.get(), ANALOG_DEVICE, ANALOG_CHANNEL_1, 2);
  // Controller 3 lies within 1 to 10, so the flag is set although the run has no such analog
  // controller. The assignment therefore has to ask the file as well.
  const CDataObj unknown(file.get(), ANALOG_DEVICE, ANALOG_CHANNEL_1, 3);
  CDataObj invalid(file.get(), ANALOG_DEVICE, ANALOG_CHANNEL_1, 2);
  // Controller 2 exists in the file, so only the cleared flag can keep it from being copied.
  invalid.m_bControllerValid = 0;
  CDataObj noFile(nullptr, ANALOG_DEVICE, ANALOG_CHANNEL_1, 2);
  struct Case {
    const CDataObj* source;
    int controller, valid;
  } cases[] = {{&known, 2, 1}, {&unknown, 5, 1}, {&invalid, 5, 0}, {&noFile, 5, 1}};
  for (const Case& c : cases) {
    // Controller 5 and the UV type occur in none of the sources, so a 5 afterwards means that the
    // target kept its own controller.
    CDataObj target(nullptr, UV_DEVICE, UV_CHANNEL_1, 5);
    EXPECT_EQ(target.Copy(*c.source), &target);
    EXPECT_EQ(target.DetectorIndex(), c.controller);
    EXPECT_EQ(target.m_bControllerValid, c.valid);
    EXPECT_EQ(target.Rawfile(), c.source->Rawfile());
    EXPECT_EQ(target.DetectorType(), ANALOG_DEVICE);
    EXPECT_EQ(target.TraceType(), ANALOG_CHANNEL_1);
  }
  CDataObj target(known);
  EXPECT_EQ(target, known) << "the copy constructor copies as it is";
  EXPECT_NE(target, unknown);
  EXPECT_EQ(*target.Copy(nullptr), CDataObj()) << "null means Init";
}

// Validation returns the wanted type and selects its stream if the file has it. Otherwise it
// returns the file's default type and leaves the current stream alone.
TEST_F(DataObjOnRun, DefaultAndValidatedDetectorTypes) {
  EXPECT_EQ(CDataObj::GetDefaultDetectorType(file.get()), MS_DEVICE);
  EXPECT_EQ(CDataObj::GetDefaultDetectorType(nullptr), NO_DEVICE);
  EXPECT_EQ(CDataObj::ValidateDetectorForRawfile(nullptr, MS_DEVICE), NO_DEVICE);

  // A current stream other than the default makes an unwanted selection visible in the next check.
  file->SetVirtualDataObject(ANALOG_DEVICE, 2);
  EXPECT_EQ(CDataObj::ValidateDetectorForRawfile(file.get(), AD_CARD_DEVICE), MS_DEVICE);
  EXPECT_EQ(Current(), (std::pair<int, int>{ANALOG_DEVICE, 2})) << "nothing selected for a type it lacks";
  EXPECT_EQ(CDataObj::ValidateDetectorForRawfile(file.get(), UV_DEVICE), UV_DEVICE);
  EXPECT_EQ(Current(), (std::pair<int, int>{UV_DEVICE, 1}));
}

TEST(DataObj, FileWithoutControllersHasNoDetector) {
  rawfixture::TempDir dir;
  const std::wstring path = dir.File(L"empty.rawdb");
  {
    // The writer lives in its own block, so it is closed and destroyed before the file is opened
    // for reading.
    CRawfileWriter writer(path.c_str());
    ASSERT_TRUE(writer.Close());
  }
  CRawfile empty(path.c_str(), 0);
  // A run without controllers is still a valid file, so the NO_DEVICE answers below do not come
  // from a failed open.
  ASSERT_FALSE(empty.IsError());
  EXPECT_EQ(CDataObj::GetDefaultDetectorType(&empty), NO_DEVICE);
  EXPECT_EQ(CDataObj::ValidateDetectorForRawfile(&empty, MS_DEVICE), NO_DEVICE);
}

// The record starts with the new-class tag FFFF, schema 2, the name length 8 and the name. Then
// come controller 2, type 3 and trace 21, each as a four-byte integer with the low byte first.
TEST(DataObj, StoredAsThreeIntegersWithoutFileOrValidFlag) {
  CDataObj object(nullptr, PDA_DEVICE, TRACE_WAVELENGTH_RANGE, 2);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &object; });
  const Bytes expected = {0xFF, 0xFF, 0x02, 0x00, 0x08, 0x00, 'C', 'D', 'a', 't', 'a', 'O', 'b', 'j',
                          2,    0,    0,    0,    3,    0,    0,    0,    21,  0,   0,   0};
  EXPECT_EQ(bytes, expected);

  CDataObj* loaded = nullptr;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; }), 0u);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->DetectorIndex(), 2);
  EXPECT_EQ(loaded->DetectorType(), PDA_DEVICE);
  EXPECT_EQ(loaded->TraceType(), TRACE_WAVELENGTH_RANGE);
  EXPECT_EQ(loaded->m_bControllerValid, 0) << "load leaves the flag as constructed";
  EXPECT_EQ(loaded->Rawfile(), nullptr);
  // Reading through the pointer made the object on the heap, and the test owns it.
  delete loaded;
}

TEST(CopyRngStruct, CopiesLimitsWithTheirIntegersAndReplacesTheList) {
  VX_RngStruct<double> source(1.0, 2.0);
  source.m_Limits.nFirstFlag = 7;
  source.m_Limits.nSecondFlag = 8;
  source.m_Ranges.Add(VX_Pair<double>(1.2, 1.4, 1, 0));
  source.m_Ranges.Add(VX_Pair<double>(1.5, 1.9, 0, 1));
  // The target starts with three ranges against the source's two, so a copy that only overwrote or
  // appended would leave the wrong size.
  VX_RngStruct<double> target(5.0, 6.0);
  target.m_Ranges.Add(VX_Pair<double>(5.5, 5.6));
  target.m_Ranges.Add(VX_Pair<double>(5.6, 5.7));
  target.m_Ranges.Add(VX_Pair<double>(5.7, 5.8));
  CopyRngStruct(source, target);
  EXPECT_EQ(target.m_Limits, source.m_Limits);
  ASSERT_EQ(target.m_Ranges.GetSize(), 2);
  EXPECT_EQ(target.m_Ranges[0], source.m_Ranges[0]);
  EXPECT_EQ(target.m_Ranges[1], source.m_Ranges[1]);
  // Source and target are the same object here, so a copy that emptied the target's list first
  // would lose the ranges it is about to read.
  CopyRngStruct(source, source);
  EXPECT_EQ(source.m_Ranges.GetSize(), 2) << "onto itself: unchanged";
  EXPECT_EQ(source.m_Ranges[1], VX_Pair<double>(1.5, 1.9, 0, 1));
}

}  // namespace
