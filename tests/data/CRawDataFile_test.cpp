// Plot data objects: range clipping against the standard run's run header
// (MS scans 5 .. 14, masses 50 .. 1000, times 1.00 .. 1.90) and the
// configured mass limits, the copy rules of the flags, the stored schemas.
#include "data/CRawDataFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/afx/CArchiveException.h"
#include "platform/registry/QuarrionDefaults.h"
#include "platform/win32/RegistryStore.h"
#include "support/ArchiveTesting.h"
#include "support/StandardRunTest.h"

namespace {

using win32::RegRoot;

// Builds the 16-byte registry value for a mass range: the low limit in bytes 0 to 7 and the high
// limit in bytes 8 to 15, both as raw doubles.
std::vector<BYTE> RangeValue(double low, double high) {
  std::vector<BYTE> bytes(16);
  std::memcpy(bytes.data(), &low, 8);
  std::memcpy(bytes.data() + 8, &high, 8);
  return bytes;
}

// Each test starts with an empty registry and limits not yet read.
class RegistryLimits {
protected:
  static win32::RegistryStore& Store() { return win32::RegistryStore::Instance(); }
  static void Reset() {
    Store().DisablePersistence();
    Store().Clear();
    // The limits are static and outlive each plot. Clearing the flag makes the next constructed
    // plot read the registry again instead of keeping an earlier test's values.
    CRawDataFile::m_bInitialized = 0;
  }
  static void SetMassRange(double low, double high) {
    Store().SetValue(RegRoot::CurrentUser, kMassSpecDefaultsPath, L"Mass Range", RangeValue(low, high));
  }
};

class ClipOnRun : public rawfixture::StandardRunTest, protected RegistryLimits {
protected:
  void SetUp() override {
    StandardRunTest::SetUp();
    Reset();
    // The range must be stored before the plot is made, because the constructor reads it. It is
    // wider than the file's 50 to 1000, so the results show which of the two limits was used.
    SetMassRange(20.0, 1500.0);
    plot = std::make_unique<CRawDataFile>();  // reads the limits
    plot->Rawfile(file.get());
    plot->DetectorType(MS_DEVICE);
    // Clipping does nothing while the trace is off, so every clip test depends on this call.
    plot->EnableTrace(1);
  }
  void TearDown() override { Reset(); }

  std::unique_ptr<CRawDataFile> plot;
  CRawDataFile& object() { return *plot; }
};

// A plot whose protected binding the tests call.
class Plot : public CRawDataFile {
public:
  using CRawDataFile::SetTheDataObjToPlot;
};

struct MassCase {
  double lo, hi;
  double wantLo, wantHi;
};

// A range that overlaps the run is cut to it, so 60..3000 becomes 60..1000. One wholly outside,
// such as 5..8 or 3000..4000, becomes the full 50..1000. A reversed range shrinks to its low end,
// so 100..50 becomes 100..100.
TEST_F(ClipOnRun, MassRangeToTheRunHeader) {
  const MassCase cases[] = {
      {5.0, 8.0, 50.0, 1000.0},     {60.0, 3000.0, 60.0, 1000.0}, {3000.0, 4000.0, 50.0, 1000.0},
      {100.0, 50.0, 100.0, 100.0},  {20.0, 30.0, 50.0, 1000.0},   {20.0, 500.0, 50.0, 500.0},
      {200.0, 300.0, 200.0, 300.0}, {40.0, 45.0, 50.0, 1000.0},
  };
  for (const MassCase& c : cases) {
    double lo = c.lo, hi = c.hi;
    object().ClipMassRangeToFiles(lo, hi);
    EXPECT_EQ(lo, c.wantLo) << c.lo << ".." << c.hi;
    EXPECT_EQ(hi, c.wantHi) << c.lo << ".." << c.hi;
  }
}

TEST_F(ClipOnRun, WithoutFileLimitsMassesClipToTheRegistryAndTimesAndScansStay) {
  // With file limits off, masses follow the same rules against the registry's 20..1500: 50..3000
  // becomes 50..1500 and 5..8 becomes 20..1500. Times and scans have no registry limits and stay
  // as given.
  object().UseLimitsFromFile(0);
  const MassCase cases[] = {
      {5.0, 8.0, 20.0, 1500.0}, {50.0, 3000.0, 50.0, 1500.0}, {3000.0, 4000.0, 20.0, 1500.0}, {100.0, 50.0, 100.0, 100.0}};
  for (const MassCase& c : cases) {
    double lo = c.lo, hi = c.hi;
    object().ClipMassRangeToFiles(lo, hi);
    EXPECT_EQ(lo, c.wantLo) << c.lo << ".." << c.hi;
    EXPECT_EQ(hi, c.wantHi) << c.lo << ".." << c.hi;
  }
  double start = 0.0, end = 9.0;
  object().ClipTimeRangeToFiles(start, end);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 9.0);
  int first = 0, last = 600;
  object().ClipScanRangeToFiles(first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 600);
}

// Times follow the mass rules: 3.0..4.0 lies outside and becomes 1.0..1.9, while 1.5..1.1 is
// reversed and becomes 1.5..1.5.
TEST_F(ClipOnRun, TimeRangeToTheRunHeader) {
  const MassCase cases[] = {
      {0.0, 0.5, 1.0, 1.9}, {1.2, 5.0, 1.2, 1.9}, {3.0, 4.0, 1.0, 1.9}, {1.5, 1.1, 1.5, 1.5}, {0.5, 1.5, 1.0, 1.5}};
  for (const MassCase& c : cases) {
    double start = c.lo, end = c.hi;
    object().ClipTimeRangeToFiles(start, end);
    EXPECT_DOUBLE_EQ(start, c.wantLo) << c.lo << ".." << c.hi;
    EXPECT_DOUBLE_EQ(end, c.wantHi) << c.lo << ".." << c.hi;
  }
}

TEST_F(ClipOnRun, ScanRangeOutsideTheRunBecomesItsFirstScanAlone) {
  struct Case {
    int lo, hi, wantLo, wantHi;
  } cases[] = {{0, 0, 5, 5}, {20, 30, 5, 5}, {0, 20, 5, 14}, {10, 8, 10, 10}, {7, 7, 7, 7}, {12, 40, 12, 14}};
  for (const Case& c : cases) {
    int first = c.lo, last = c.hi;
    object().ClipScanRangeToFiles(first, last);
    EXPECT_EQ(first, c.wantLo) << c.lo << ".." << c.hi;
    EXPECT_EQ(last, c.wantHi) << c.lo << ".." << c.hi;
  }
}

// Each copy differs from the working plot in one respect, so each condition is shown to stop the
// clipping by itself.
TEST_F(ClipOnRun, NothingIsClippedWithTheTraceOffOrWithoutAStream) {
  CRawDataFile off(object());
  off.EnableTrace(0);
  CRawDataFile noStream(object());
  noStream.DetectorIndex(3);  // the file has one MS controller
  CRawDataFile noFile(object());
  noFile.Rawfile(nullptr);
  for (const CRawDataFile* plot : {&off, &noStream, &noFile}) {
    // With clipping active all of these would change: the masses to 50..1000, the times to
    // 1.0..1.9 and the scans to 5..5.
    double lo = 5.0, hi = 8.0, start = 0.0, end = 9.0;
    int first = 0, last = 0;
    plot->ClipMassRangeToFiles(lo, hi);
    plot->ClipTimeRangeToFiles(start, end);
    plot->ClipScanRangeToFiles(first, last);
    EXPECT_EQ(lo, 5.0);
    EXPECT_EQ(hi, 8.0);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 9.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
  }
}

TEST_F(ClipOnRun, BindingClearsDataValidAndSelectsTheStream) {
  Plot plot;
  // The flag is set first so that its clearing by the binding can be seen.
  plot.DataValid(1);
  const CDataObj uv(file.get(), UV_DEVICE);
  const CVirtualData* stream = plot.SetTheDataObjToPlot(uv);
  // The returned stream must also be the file's current one, since binding selects it in the file
  // and does not merely look it up.
  EXPECT_EQ(stream, file->GetVirtualDataObject(NO_DEVICE));
  ASSERT_NE(file->GetVirtualDataObject(NO_DEVICE), nullptr);
  EXPECT_EQ(file->GetVirtualDataObject(NO_DEVICE)->DeviceType(), UV_DEVICE);
  EXPECT_EQ(plot.IsDataValid(), 0);
  EXPECT_EQ(*plot.GetDataObj(), uv);
  CDataObj out;
  // This overload fills the caller's object and returns its address.
  EXPECT_EQ(plot.GetDataObj(out), &out);
  EXPECT_EQ(out, uv);
  // The run has no A/D card, so binding to one returns null.
  EXPECT_EQ(plot.SetTheDataObjToPlot(CDataObj(file.get(), AD_CARD_DEVICE)), nullptr);
}

class LimitsTest : public ::testing::Test, protected RegistryLimits {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
};

TEST_F(LimitsTest, ReadOnceTheDefaultsKeyOpensUntilThenTenToTwoThousand) {
  // Values other than the built-in 10 and 2000 show that the constructor writes the defaults
  // itself.
  CRawDataFile::m_RegLimits = {1.0, 2.0};
  { CRawDataFile first; }
  EXPECT_EQ(CRawDataFile::m_bInitialized, 0) << "no defaults key: the next object tries again";
  EXPECT_EQ(CRawDataFile::m_RegLimits.low, 10.0);
  EXPECT_EQ(CRawDataFile::m_RegLimits.high, 2000.0);

  // Storing the value also creates the defaults key, so the next constructor finds it and sets the
  // flag.
  SetMassRange(50.0, 650.0);
  const CRawDataFile second;
  EXPECT_EQ(CRawDataFile::m_bInitialized, 1);
  EXPECT_EQ(CRawDataFile::m_RegLimits.low, 50.0);
  EXPECT_EQ(CRawDataFile::m_RegLimits.high, 650.0);

  SetMassRange(70.0, 700.0);
  // The flag is already set, so this object keeps 50..650 and the new 70..700 goes unread. Only
  // Reset makes a later plot read again.
  const CRawDataFile third(second);
  EXPECT_EQ(CRawDataFile::m_RegLimits.high, 650.0) << "read at most once";
}

TEST(RawDataFile, CopyConstructionClearsDataValidAndAssignmentKeepsIt) {
  CRawDataFile source;
  source.EnableTrace(1);
  source.DataValid(1);
  source.UseLimitsFromFile(0);
  source.DetectorCBIndex(3);
  source.DataSimulated(1);
  // Setting the type also sets the trace to the PDA default, which is why the copies are expected
  // to hold TRACE_TOTAL_SCAN.
  source.DetectorType(PDA_DEVICE);

  const CRawDataFile copy(source);
  CRawDataFile assigned;
  assigned = source;
  CRawDataFile copied;
  copied.CopyData(source);
  const CRawDataFile* plots[] = {&copy, &assigned, &copied};
  for (const CRawDataFile* plot : plots) {
    EXPECT_EQ(plot->IsTraceEnabled(), 1);
    EXPECT_EQ(plot->UseLimitsFromFile(), 0);
    EXPECT_EQ(plot->DetectorCBIndex(), 3);
    EXPECT_EQ(plot->IsDataSimulated(), 1);
    EXPECT_EQ(plot->DetectorType(), PDA_DEVICE);
    EXPECT_EQ(plot->TraceType(), TRACE_TOTAL_SCAN);
  }
  // Only the copy constructor drops the valid flag; assignment and CopyData carry it over with the
  // other fields.
  EXPECT_EQ(copy.IsDataValid(), 0);
  EXPECT_EQ(assigned.IsDataValid(), 1);
  EXPECT_EQ(copied.IsDataValid(), 1);
}

// Controller 2, UV, trace 31, then detector list position 4 and
// use-limits-from-file 0.
const Bytes kDataObjFields = {2, 0, 0, 0, 4, 0, 0, 0, 31, 0, 0, 0};
const Bytes kOwnFields = {4, 0, 0, 0, 0, 0, 0, 0};
// The new-class tag FFFF, schema 2, the name length 12 and the name. The record below differs only
// in its schema number, 1.
const Bytes kRawDataFileRecord2 = {0xFF, 0xFF, 0x02, 0x00, 0x0C, 0x00, 'C', 'R', 'a', 'w', 'D', 'a', 't', 'a', 'F', 'i', 'l', 'e'};
const Bytes kRawDataFileRecord1 = {0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00, 'C', 'R', 'a', 'w', 'D', 'a', 't', 'a', 'F', 'i', 'l', 'e'};
const Bytes kDataObjRecord = {0xFF, 0xFF, 0x02, 0x00, 0x08, 0x00, 'C', 'D', 'a', 't', 'a', 'O', 'b', 'j'};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The expected fields are the same for both schemas. The file is never part of a record, so a
// loaded plot has none until one is set.
void ExpectSample(const CRawDataFile& plot) {
  EXPECT_EQ(plot.DetectorIndex(), 2);
  EXPECT_EQ(plot.DetectorType(), UV_DEVICE);
  EXPECT_EQ(plot.TraceType(), UV_CHANNEL_1);
  EXPECT_EQ(plot.DetectorCBIndex(), 4);
  EXPECT_EQ(plot.UseLimitsFromFile(), 0);
  EXPECT_EQ(plot.Rawfile(), nullptr);
}

TEST(RawDataFile, StoredWithTheDataObjectRecordAndLoadedFromBothSchemas) {
  CRawDataFile plot;
  // The stored trace 31 comes from this call, which sets the UV default UV_CHANNEL_1.
  plot.DetectorType(UV_DEVICE);
  plot.DetectorIndex(2);
  plot.DetectorCBIndex(4);
  plot.UseLimitsFromFile(0);
  plot.EnableTrace(1);
  plot.DataValid(1);
  plot.DataSimulated(1);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << &plot; });
  // Schema 2 stores the data object as an object with its own class record, 18 + 14 + 12 + 8 = 52
  // bytes in all.
  EXPECT_EQ(bytes, Concat({kRawDataFileRecord2, kDataObjRecord, kDataObjFields, kOwnFields}));

  // Schema 1 holds the same integers without the inner class record, 18 + 12 + 8 = 38 bytes. The
  // loader has to tell the layouts apart by the schema number, or it would take the controller for
  // a class tag.
  const Bytes schema1 = Concat({kRawDataFileRecord1, kDataObjFields, kOwnFields});
  for (const Bytes* stored : {&bytes, &schema1}) {
    CRawDataFile* loaded = nullptr;
    EXPECT_EQ(LoadFromBytes(*stored, [&](CArchive& ar) { ar >> loaded; }), 0u);
    ASSERT_NE(loaded, nullptr);
    ExpectSample(*loaded);
    EXPECT_EQ(loaded->IsTraceEnabled(), 0) << "not stored";
    EXPECT_EQ(loaded->IsDataValid(), 0);
    EXPECT_EQ(loaded->IsDataSimulated(), 0);
    delete loaded;
  }
}

TEST(RawDataFile, TruncatedRecordIsRefused) {
  // The record ends after two bytes of the detector list position, so the load fails inside the
  // plot's own fields, after the data object has been read.
  const Bytes cut = Concat({kRawDataFileRecord2, kDataObjRecord, kDataObjFields, {4, 0}});
  EXPECT_TRUE(Raises<CArchiveException>([&] {
    CRawDataFile* loaded = nullptr;
    LoadFromBytes(cut, [&](CArchive& ar) { ar >> loaded; });
    delete loaded;
  }));
}

}  // namespace
