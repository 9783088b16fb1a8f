// The map display's stored form, and the records of older schemas.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>
#include <memory>

#include "charts/CmapDisplay.h"
#include "charts/CmapDisplayTesting.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/StoredFields.h"

using namespace maptest;

namespace {

// Change moves a display away from its defaults, so a field lost in storing shows up as its
// default after loading. OldRecord writes the layout of a chosen older schema by hand, and Loaded
// reads such bytes back under the schema number it is given.
class MapStore : public MapDisplayTest {
protected:
  // A display with every stored field away from its default.
  void Change(CmapDisplay& display) {
    display.SetMassRange(0.0, 0.0);  // no file: nothing
    display.SetStyles(45.0, 15.0, 0, CchroMapReport::Stack, CchroMapReport::SolidColour);
    display.SetBasePeak(0);
    display.SetEntireFile(1);
    display.SetFixScale(1);
    display.SetUserScale(250.0);
    // One step doubles the expansion factor from its starting 1, which is why the tests expect 2.
    display.ExpandVertical();
    // One flag of the four is cleared and the others stay 1, so a load that mixes up their order
    // is noticed.
    display.SetRangeFromFile(CmapDisplay::MassHighFromFile, 0);
    display.SetBandWidth(4.0);
    display.DetectorType(PDA_DEVICE);
    CFilter filter;
    display.StrToFilter(CString(L"- ms"), &filter);
    display.SetFilter(&filter);
  }

  // The stored bytes of an older schema: the report, the settings, the
  // filter text and what that schema had of the rest.
  Bytes OldRecord(const CmapDisplay& source, UINT schema) {
    // Serialize serves loading and storing alike and so is not const; the cast lets a const source
    // be stored.
    auto& display = const_cast<CmapDisplay&>(source);
    return StoreToBytes([&](CArchive& ar) {
      // The report part has a class record in front of its data. Without it the settings and all
      // that follows would be read from the wrong place.
      ar.WriteClass(RUNTIME_CLASS(CchroMapReport));
      display.CchroMapReport::Serialize(ar);
      // The block is written raw for schema 1 as well, although loading that schema puts defaults
      // in place of its values.
      ar.Write(&display.GetDisplaySettings(), 64);
      ar << display.GetFilterText();
      // LONG fixes the stored width at 4 bytes. The factor exists from schema 3 on and the four
      // range flags from schema 4 on; the band width is not written here at all, since these
      // schemas lack it.
      if (schema >= 3) ar << LONG{display.GetExpansionFactor()};
      if (schema >= 4)
        for (int i = 0; i < 4; ++i) ar << LONG{display.GetRangeFromFile(static_cast<CmapDisplay::RangeFromFile>(i))};
      CDataObj object;
      object.DetectorType(PDA_DEVICE);
      object.Serialize(ar);
    });
  }
  // The check inside is an EXPECT because an ASSERT returns without a value and cannot stand in a
  // function that returns a display.
  CmapDisplay Loaded(const Bytes& bytes, UINT schema) {
    CmapDisplay display;
    EXPECT_EQ(LoadFromBytes(bytes,
                            [&](CArchive& ar) {
                              // Bytes written by calling Serialize directly carry no schema number
                              // for the display itself, so the number must be set before Serialize
                              // asks for it.
                              ar.SetObjectSchema(schema);
                              display.Serialize(ar);
                            }),
              0u);
    return display;
  }
};

}  // namespace

TEST_F(MapStore, TheStoredFormRoundTripsThroughTheArchive) {
  CmapDisplay display;
  Change(display);
  // WriteObject puts the class record before the object, so ReadObject can create the right class
  // by itself. The other tests call Serialize directly and have to supply the schema.
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar.WriteObject(&display); });

  CObject* object = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { object = ar.ReadObject(RUNTIME_CLASS(CmapDisplay)); });
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(CmapDisplay)));
  // ReadObject creates the object on the heap and the caller has to delete it. The kind is checked
  // first because static_cast does not check it.
  std::unique_ptr<CmapDisplay> loaded(static_cast<CmapDisplay*>(object));
  EXPECT_EQ(std::memcmp(&loaded->GetDisplaySettings(), &display.GetDisplaySettings(), 64), 0);
  EXPECT_EQ(loaded->GetFilterText(), CString(L"- ms"));
  EXPECT_EQ(loaded->Filter(), display.Filter());
  EXPECT_EQ(loaded->GetExpansionFactor(), 2);
  EXPECT_EQ(loaded->GetRangeFromFile(CmapDisplay::MassHighFromFile), 0);
  EXPECT_EQ(loaded->GetRangeFromFile(CmapDisplay::TimeLowFromFile), 1);
  ASSERT_NE(loaded->GetExtData(), nullptr);
  EXPECT_EQ(loaded->GetExtData()->m_dBinStep, 4.0);
  EXPECT_EQ(loaded->DetectorType(), PDA_DEVICE);
  EXPECT_EQ(loaded->GetLayout(), CchroMapReport::Stack);
  EXPECT_EQ(loaded->GetMapSettings().style3d, CchroMapReport::SolidColour);
  // A loaded display starts without valid tables; they are built by drawing.
  EXPECT_EQ(loaded->TablesValid(), 0);
  EXPECT_EQ(loaded->Rawfile(), nullptr);
}

TEST_F(MapStore, TheSettingsAre64BytesAfterTheReportThenTheRest) {
  CmapDisplay display;
  Change(display);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
  // The tail: band width (8), data object (12).
  ASSERT_GT(bytes.size(), 20u);
  double width = 0.0;
  // The position is counted back from the end, 12 bytes of data object plus 8 of width, so the
  // length of the filter text before it does not matter. The copy avoids reading a double at an
  // unaligned address.
  std::memcpy(&width, bytes.data() + bytes.size() - 20, 8);
  EXPECT_EQ(width, 4.0);
  int32_t device = 0;
  // The data object starts 12 bytes before the end, so the detector type lies 4 bytes into it.
  std::memcpy(&device, bytes.data() + bytes.size() - 8, 4);
  EXPECT_EQ(device, PDA_DEVICE);
}

// The display's settings with every field its own value: the mass range,
// the three kept sizes, base peak, entire file, fixed scale, the intensity
// range mode and the user scale.
const StoredFields kDistinctSettings = {
    StoredField::Real(0, 1.5), StoredField::Real(8, 2.5), {16, 2, 401}, {18, 2, 51}, {20, 2, 151},
    {22, 2, 152}, {24, 2, 53}, {26, 2, 54}, {28, 1, 2}, {29, 1, 3}, {30, 1, 4}, {32, 4, 5},
    StoredField::Real(40, 250.5),
};

// A plain round trip would not notice two fields swapped both in loading and in storing. The block
// is therefore patched by byte offset, read by field name, then stored again and compared by
// offset.
TEST_F(MapStore, EverySettingIsLoadedFromAndStoredToItsOwnPlace) {
  ASSERT_EQ(FixtureFaults(kDistinctSettings), "");
  CmapDisplay source;
  Change(source);
  Bytes bytes = StoreToBytes([&](CArchive& ar) { source.Serialize(ar); });
  // Storing just what precedes the settings gives their offset, so the test needs no fixed number
  // for the size of the report.
  const size_t at = StoreToBytes([&](CArchive& ar) {
                      ar.WriteClass(RUNTIME_CLASS(CchroMapReport));
                      source.CchroMapReport::Serialize(ar);
                    }).size();
  const Bytes table = LayOut(64, kDistinctSettings);
  // The 64 bytes are replaced in place; the length and the fields after them stay as they were.
  std::copy(table.begin(), table.end(), bytes.begin() + static_cast<long>(at));

  const CmapDisplay loaded = Loaded(bytes, 5);
  const CmapDisplay::MapDisplaySettings& s = loaded.GetDisplaySettings();
  EXPECT_EQ(s.massLow, 1.5);
  EXPECT_EQ(s.massHigh, 2.5);
  EXPECT_EQ(s.stackSize[0], 401);
  EXPECT_EQ(s.stackSize[1], 51);
  EXPECT_EQ(s.overlaySize[0], 151);
  EXPECT_EQ(s.overlaySize[1], 152);
  EXPECT_EQ(s.densitySize[0], 53);
  EXPECT_EQ(s.densitySize[1], 54);
  // The one-byte switches come back as 2, 3 and 4: loading keeps the stored number and does not
  // reduce it to 0 or 1.
  EXPECT_EQ(s.basePeak, 2);
  EXPECT_EQ(s.entireFile, 3);
  EXPECT_EQ(s.fixScale, 4);
  EXPECT_EQ(s.intensityRangeMode, 5);
  EXPECT_EQ(s.userScale, 250.5);
  auto& again = const_cast<CmapDisplay&>(loaded);
  const Bytes stored = StoreToBytes([&](CArchive& ar) { again.Serialize(ar); });
  ASSERT_EQ(stored.size(), bytes.size());
  EXPECT_EQ(Bytes(stored.begin() + static_cast<long>(at), stored.begin() + static_cast<long>(at + 64)), table)
      << FieldDifferences(stored, at, kDistinctSettings);
}

TEST_F(MapStore, OlderSchemasLoadWithFixedDefaults) {
  CmapDisplay source;
  Change(source);
  {
    // Schema 4 has the factor and the flags but no band width, so the source's 4.0 is lost and the
    // default 1.0 is loaded.
    const CmapDisplay loaded = Loaded(OldRecord(source, 4), 4);
    ASSERT_NE(loaded.GetExtData(), nullptr);
    EXPECT_EQ(loaded.GetExtData()->m_dBinStep, 1.0);
    EXPECT_EQ(loaded.GetExpansionFactor(), 2);
    EXPECT_EQ(loaded.GetRangeFromFile(CmapDisplay::MassHighFromFile), 0);
    EXPECT_EQ(loaded.GetRangeFromFile(CmapDisplay::MassLowFromFile), 1);
  }
  {
    const CmapDisplay loaded = Loaded(OldRecord(source, 2), 2);
    EXPECT_EQ(loaded.GetExpansionFactor(), 1);
    // A record without flags loads them as 0, not as the 1 of a new display: its stored ranges are
    // kept and clipped when a file is taken, not replaced by the file's.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(loaded.GetRangeFromFile(static_cast<CmapDisplay::RangeFromFile>(i)), 0) << i;
    EXPECT_EQ(loaded.GetDisplaySettings().basePeak, 0) << "schema 2 keeps the block";
    EXPECT_EQ(loaded.GetDisplaySettings().userScale, 250.0);
    EXPECT_EQ(loaded.GetFilterText(), CString(L"- ms"));
  }
  {
    // The record holds the changed settings, such as a user scale of 250, yet the defaults come
    // out. The detector type after the block is still right, so the block was read past and not
    // left in the stream.
    const CmapDisplay loaded = Loaded(OldRecord(source, 1), 1);
    const CmapDisplay::MapDisplaySettings& s = loaded.GetDisplaySettings();
    EXPECT_EQ(s.basePeak, 1);
    EXPECT_EQ(s.entireFile, 0);
    EXPECT_EQ(s.fixScale, 0);
    EXPECT_EQ(s.userScale, 10000.0);
    EXPECT_EQ(s.intensityRangeMode, 1);
    EXPECT_EQ(s.stackSize[0], 400);
    EXPECT_EQ(loaded.DetectorType(), PDA_DEVICE);
  }
}

TEST_F(MapStore, AStoredMassRangeMustBeFiniteAndTheBandWidthLoadsWithinTheAccuracyPage) {
  // The bands are numbered from the mass range (settings offsets 0 and 8):
  // an end that is not a finite number is damage. The band width (stored
  // after the range flags, before the data object) loads within 0.001 .. 50.
  CmapDisplay display;
  const Bytes sound = StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
  const size_t settings = StoreToBytes([&](CArchive& ar) {
                            ar.WriteClass(RUNTIME_CLASS(CchroMapReport));
                            display.CchroMapReport::Serialize(ar);
                          }).size();
  // The 12 bytes of the data object and the 8 of the width itself lie between this offset and the
  // end.
  const size_t band = sound.size() - 12 - 8;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& [offset, value] : {std::pair{settings, nan}, std::pair{settings + 8, inf}, std::pair{settings, -inf}}) {
    Bytes bytes = sound;
    std::memcpy(bytes.data() + offset, &value, 8);
    // A fresh display is used for each damaged record, because the exception leaves loading half
    // done.
    CmapDisplay loaded;
    EXPECT_EQ(CauseOf<CArchiveException>([&] {
                LoadFromBytes(bytes, [&](CArchive& ar) {
                  ar.SetObjectSchema(5);
                  loaded.Serialize(ar);
                });
              }),
              CArchiveException::genericException)
        << offset - settings << " " << value;
  }
  // Each pair is the stored width and the loaded one. Unlike a damaged mass range, a bad width is
  // no error: 50.5 is lowered to 50 and -3 raised to 0.001. NaN has no nearer limit and becomes
  // the default 1.0.
  const double widths[][2] = {{1e300, 50.0}, {50.5, 50.0}, {4.0, 4.0}, {0.001, 0.001}, {1e-300, 0.001},
                              {-3.0, 0.001}, {nan, 1.0}};
  for (const auto& w : widths) {
    Bytes bytes = sound;
    std::memcpy(bytes.data() + band, &w[0], 8);
    const CmapDisplay loaded = Loaded(bytes, 5);
    EXPECT_EQ(loaded.GetExtData()->m_dBinStep, w[1]) << w[0];
  }
}

TEST_F(MapStore, ALaterSchemaIsRefused) {
  CmapDisplay display;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { display.Serialize(ar); });
  CmapDisplay loaded;
  EXPECT_EQ(CauseOf<CArchiveException>([&] {
              LoadFromBytes(bytes, [&](CArchive& ar) {
                // The bytes are those of a current record; the number 6 alone causes the refusal,
                // with a cause of its own and not the one for damaged data.
                ar.SetObjectSchema(6);
                loaded.Serialize(ar);
              });
            }),
            CArchiveException::badSchema);
}
