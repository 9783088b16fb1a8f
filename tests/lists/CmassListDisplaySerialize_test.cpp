/*
 * Stores a mass list display to bytes, checks where its settings land, and loads the bytes back
 * under several schema numbers. The stored form runs in a fixed order: a report part, a settings
 * block, the filter text, range flags and a data object. Tests find the block by measuring the
 * report part and reach the trailing pieces by counting back from the end. Bytes for schemas 2 to
 * 4 are cut from the current form, while those for schema 0 are built by hand. The fixture's
 * display, with its settings changed from the defaults, is the source for the cut and patched
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "lists/CmassListDisplay.h"
#include "support/ArchiveTesting.h"
#include "support/MassListDisplayProbe.h"
#include "support/MassListTesting.h"
#include "support/RegistrySandbox.h"
#include "support/StoredFields.h"

using namespace masslist;

namespace {

// Sizes in bytes of the settings block, the range flags and the data object. The filter text
// between the block and the flags has no constant, since its length depends on the text; a test
// that needs it works it out by subtraction.
constexpr size_t kBlock = 160;
constexpr size_t kFlags = 16;
constexpr size_t kDataObj = 12;

Bytes StoreDisplay(CmassListDisplay& display) {
  return StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
}

// The report part the display writes first: its class record and fields.
Bytes StoreReportPart(CmassListDisplay& display) {
  // The class record is written by hand because it also precedes the settings block; without it, a
  // size taken from this result would place the block too early. The qualified call keeps virtual
  // dispatch from running the display's own Serialize.
  return StoreToBytes([&](CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CmassListReport));
    display.CmassListReport::Serialize(ar);
  });
}

// The schema has to be set here because Serialize is called without ReadObject, which would take
// it from a class record. Passing a number other than 5 makes the display read the bytes as
// another layout.
size_t LoadDisplay(CmassListDisplay& display, const Bytes& bytes, UINT schema) {
  return LoadFromBytes(bytes, [&](CArchive& ar) {
    ar.SetObjectSchema(schema);
    display.Serialize(ar);
  });
}

// from + count must not exceed bytes.size(), as the iterators are not checked.
Bytes Slice(const Bytes& bytes, size_t from, size_t count) {
  return Bytes(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(from + count));
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class MassListDisplayStore : public RegistrySandbox {
protected:
  // Every stored setting away from its default.
  void SetUp() override {
    RegistrySandbox::SetUp();
    display.EnableBkgSubRegion(1, 1);
    // This call also switches region 2 on without EnableBkgSubRegion: the int at offset 12 of the
    // block is expected to be 1.
    display.SubtractReg(2, 0.0, 0.0);
    display.SetSmoothingUsage(1, SMOOTHING_BOXCAR);
    display.SetNumSmoothingPoints(11);
    display.SetRefineUsage(1, 4, 7.5);
    display.UseUserDefined(1);
    display.MassTolerance(20.0);
    display.MassUnit(TOLERANCE_PPM);
    display.IncludeReference(1);
    display.MassPrecision(3);
    CFilter filter;
    display.StrToFilter(L"- p", &filter);
    display.SetFilter(&filter);
    display.DetectorType(PDA_DEVICE);
  }
  ProbeDisplay display;
};

}  // namespace

TEST_F(MassListDisplayStore, StoredFormAndRoundTrip) {
  const Bytes bytes = StoreDisplay(display);
  const Bytes report = StoreReportPart(display);
  ASSERT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(report.size())), report);
  // The settings block starts at b. Its doubles sit at 56 and 72, on 8-byte boundaries, so bytes
  // 52 to 55 and 68 to 71 hold no setting.
  const size_t b = report.size();
  EXPECT_EQ(At<int>(bytes, b + 0), 1);
  EXPECT_EQ(At<int>(bytes, b + 8), 1) << "region 1 on";
  EXPECT_EQ(At<int>(bytes, b + 12), 1) << "region 2 on";
  EXPECT_EQ(At<int>(bytes, b + 36), SMOOTHING_BOXCAR);
  EXPECT_EQ(At<int>(bytes, b + 40), 11);
  EXPECT_EQ(At<int>(bytes, b + 48), 4);
  EXPECT_EQ(At<double>(bytes, b + 56), 7.5);
  EXPECT_EQ(At<int>(bytes, b + 64), 1);
  EXPECT_EQ(At<double>(bytes, b + 72), 20.0);
  EXPECT_EQ(At<int>(bytes, b + 80), TOLERANCE_PPM);
  EXPECT_EQ(At<int>(bytes, b + 84), 1);
  EXPECT_EQ(At<int>(bytes, b + 88), 3);
  // The last setting ends at 92. The 68 bytes from there to 160 must be written as zeros, not left
  // with whatever was in memory.
  for (size_t i = 92; i < kBlock; ++i) EXPECT_EQ(bytes[b + i], 0) << i;
  // Counted from the end, because the filter text before the flags has no fixed length. The 16
  // flag bytes lie just before the data object, so the first flag is at tail - 16 and the last at
  // tail - 4.
  const size_t tail = bytes.size() - kDataObj;
  EXPECT_EQ(At<int>(bytes, tail - kFlags), 1) << "mass-range flag";
  EXPECT_EQ(At<int>(bytes, tail - 4), 0) << "time-range flag";
  EXPECT_EQ(At<int>(bytes, tail + 4), PDA_DEVICE);

  ProbeDisplay loaded;
  EXPECT_EQ(LoadDisplay(loaded, bytes, 5), 0u);
  // Storing the loaded display again also covers settings that are not read through a getter here:
  // one dropped on loading would show as a difference in the bytes.
  EXPECT_EQ(StoreDisplay(loaded), bytes);
  EXPECT_EQ(loaded.GetSmoothingPoints(), 11);
  EXPECT_EQ(loaded.MassUnit(), TOLERANCE_PPM);
  EXPECT_EQ(loaded.DetectorType(), PDA_DEVICE);
  // A layout brings settings but no scan data, so the display must still count its data as unread.
  EXPECT_EQ(loaded.DataValid(), 0);

  ProbeDisplay later;
  EXPECT_EQ(LoadDisplay(later, bytes, 9), 0u) << "a later schema is read as 5";
}

// The settings block with every field its own value: scans, regions on and
// their scans, smoothing on, its type (Gaussian) and points, refining on,
// its noise and window, user resolution, tolerance, its unit (mass units),
// reference peaks, precision.
const StoredFields kDistinctBlock = {
    {0, 4, 21},  {4, 4, 22},  {8, 4, 23},  {12, 4, 24}, {16, 4, 25},  {20, 4, 26},
    {24, 4, 27}, {28, 4, 28}, {32, 4, 29}, {36, 4, SMOOTHING_GAUSSIAN}, {40, 4, 30},
    {44, 4, 31}, {48, 4, 32}, StoredField::Real(56, 8.25), {64, 4, 33}, StoredField::Real(72, 15.5),
    {80, 4, TOLERANCE_AMU}, {84, 4, 34}, {88, 4, 35},
};

TEST_F(MassListDisplayStore, EverySettingIsLoadedFromAndStoredToItsOwnPlace) {
  // Table entries are offset, size and value. The values differ so that two swapped fields are
  // noticed. Region scans rise within a pair (25 to 26, 27 to 28), because loading puts a backward
  // pair in order and the bytes would then no longer match.
  ASSERT_EQ(FixtureFaults(kDistinctBlock), "");
  Bytes bytes = StoreDisplay(display);
  const size_t b = StoreReportPart(display).size();
  const Bytes block = LayOut(kBlock, kDistinctBlock);
  // The block is overwritten in place and keeps its length, so the text, flags and data object
  // behind it stay where loading looks for them.
  std::copy(block.begin(), block.end(), bytes.begin() + static_cast<long>(b));

  ProbeDisplay loaded;
  EXPECT_EQ(LoadDisplay(loaded, bytes, 5), 0u);
  // On/off settings are whole ints and come back as stored: 29 stays 29 and is not reduced to 1.
  EXPECT_EQ(loaded.GetSmoothingEnabled(), 29);
  EXPECT_EQ(loaded.GetSmoothingType(), SMOOTHING_GAUSSIAN);
  EXPECT_EQ(loaded.GetSmoothingPoints(), 30);
  EXPECT_EQ(loaded.GetRefine(), 31);
  EXPECT_EQ(loaded.GetRefNoise(), 32);
  EXPECT_EQ(loaded.GetRefWin(), 8.25);
  EXPECT_EQ(loaded.UseUserDefined(), 33);
  EXPECT_EQ(loaded.MassUnit(), TOLERANCE_AMU);
  EXPECT_EQ(loaded.IncludeReference(), 34);
  EXPECT_EQ(loaded.MassPrecision(), 35);
  const Bytes again = StoreDisplay(loaded);
  ASSERT_EQ(again.size(), bytes.size());
  EXPECT_EQ(FieldDifferences(again, b, kDistinctBlock), "");
  EXPECT_EQ(Slice(again, b, kBlock), block) << "the reserved bytes stay zero";
}

TEST_F(MassListDisplayStore, SchemaTwoTakesFixedDefaults) {
  const Bytes bytes = StoreDisplay(display);
  const size_t b = StoreReportPart(display).size();
  // What is left after taking away the report part and block in front and the flags and data
  // object behind is the length of the filter text.
  const size_t text = bytes.size() - kDataObj - kFlags - (b + kBlock);
  // The schema 2 layout has the first 80 bytes of the block and no range flags. The cut falls just
  // after the tolerance at 72, so the stored 20.0 and the user-defined 1 at 64 are present, yet
  // 500.0 and 0 must win.
  const Bytes two = Concat({Slice(bytes, 0, b + 80), Slice(bytes, b + kBlock, text),
                            Slice(bytes, bytes.size() - kDataObj, kDataObj)});
  ProbeDisplay loaded;
  EXPECT_EQ(LoadDisplay(loaded, two, 2), 0u);
  EXPECT_EQ(loaded.GetSmoothingPoints(), 11);
  EXPECT_EQ(loaded.GetRefWin(), 7.5);
  EXPECT_EQ(loaded.MassTolerance(), 500.0) << "whatever the block holds";
  EXPECT_EQ(loaded.UseUserDefined(), 0);
  EXPECT_EQ(loaded.MassUnit(), TOLERANCE_MMU);
  EXPECT_EQ(loaded.IncludeReference(), 0);
  EXPECT_EQ(loaded.MassPrecision(), 1);
  EXPECT_EQ(loaded.DetectorType(), PDA_DEVICE);

  // Schema 4: the whole block, no range flags.
  const Bytes four = Concat({Slice(bytes, 0, b + kBlock + text), Slice(bytes, bytes.size() - kDataObj, kDataObj)});
  ProbeDisplay fourth;
  EXPECT_EQ(LoadDisplay(fourth, four, 4), 0u);
  EXPECT_EQ(fourth.MassTolerance(), 20.0);
  EXPECT_EQ(fourth.MassPrecision(), 3);
  // Schema 3 is given the same bytes as schema 4. The precision of 3 at offset 88 counts only for
  // schema 4; schema 3 falls back to 1.
  ProbeDisplay three;
  EXPECT_EQ(LoadDisplay(three, four, 3), 0u);
  EXPECT_EQ(three.MassPrecision(), 1);
}

TEST_F(MassListDisplayStore, SchemaZeroHasNoReportRecord) {
  // The border's fields alone, the report's block, 64 bytes of the display's
  // block, an empty filter text and the data object.
  const Bytes border = {0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x90, 0x01, 0, 0,
                        0,    0, 0x96, 0x02, 0x05, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0};
  Bytes reportBlock(128, 0);
  Bytes block(64, 0);
  // Offsets 0 and 40 are where the later block also keeps the first scan and the smoothing points.
  const int first = 42, points = 5;
  std::memcpy(block.data(), &first, 4);
  std::memcpy(block.data() + 40, &points, 4);
  const Bytes empty = StoreToBytes([](CArchive& ar) { ar << CString(); });
  const Bytes object = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  ProbeDisplay loaded;
  EXPECT_EQ(LoadDisplay(loaded, Concat({border, reportBlock, block, empty, object}), 0), 0u);
  EXPECT_EQ(loaded.First(), 42);
  EXPECT_EQ(loaded.GetSmoothingPoints(), 5);
  EXPECT_EQ(loaded.GetRect().right, 300);
  EXPECT_EQ(loaded.DetectorType(), MS_DEVICE);
}

TEST_F(MassListDisplayStore, StoredAsAnObjectOfItsClass) {
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar.WriteObject(&display); });
  const char name[] = "CmassListDisplay";
  // The record MFC writes ahead of an object whose class is new to the archive: the tag 0xFFFF,
  // the schema as a word, the name's length as a word, then the name without its terminating zero.
  // The schema is 5 and the length 16, both low byte first.
  const Bytes record = Concat({{0xFF, 0xFF, 5, 0, static_cast<BYTE>(sizeof name - 1), 0},
                               Bytes(name, name + sizeof name - 1)});
  ASSERT_EQ(Slice(bytes, 0, record.size()), record);
  CObject* object = nullptr;
  // ReadObject takes the schema from the record, so none is set here. It creates the object on the
  // heap and the caller owns it, hence the delete at the end.
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { object = ar.ReadObject(RUNTIME_CLASS(CmassListDisplay)); }), 0u);
  ASSERT_NE(object, nullptr);
  auto* loaded = static_cast<CmassListDisplay*>(object);
  EXPECT_EQ(loaded->GetSmoothingPoints(), 11);
  EXPECT_EQ(loaded->GetFilter(), display.GetFilter());
  delete object;
}
