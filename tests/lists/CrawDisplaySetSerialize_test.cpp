#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/CgraphReport.h"
#include "engine/Cgrid.h"
#include "engine/CmarkerList.h"
#include "lists/CrawDisplaySetTesting.h"
#include "lists/TextDisplayTesting.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CRasterDC.h"
#include "platform/rawfile/TraceTypes.h"
#include "support/ArchiveTesting.h"

using namespace displayset;

namespace {

// The bytes `store` writes into an archive over a file of the given name.
Bytes StoreNamed(const wchar_t* name, const std::function<void(CArchive&)>& store) {
  CMemFile file;
  file.SetFilePath(name);
  {
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
  }
  const auto size = static_cast<size_t>(file.GetLength());
  BYTE* data = file.Detach();
  Bytes out(data, data + size);
  std::free(data);
  return out;
}

void LoadNamed(const wchar_t* name, const Bytes& bytes, const std::function<void(CArchive&)>& load) {
  Bytes copy = bytes;
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  file.SetFilePath(name);
  CArchive ar(&file, CArchive::load);
  load(ar);
}

// Where a new class record of `name` starts (its 0xFFFF tag); npos if none.
size_t ClassRecord(const Bytes& bytes, const char* name) {
  std::string needle = "\xFF\xFF";
  needle += std::string(2, '\0');  // schema, patched below
  const std::string text(bytes.begin(), bytes.end());
  const size_t length = std::strlen(name);
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    if (at < 6) continue;
    const auto stored = static_cast<size_t>(static_cast<BYTE>(text[at - 2]) | static_cast<BYTE>(text[at - 1]) << 8);
    if (stored == length && static_cast<BYTE>(text[at - 6]) == 0xFF && static_cast<BYTE>(text[at - 5]) == 0xFF)
      return at - 6;
  }
  return std::string::npos;
}

const char* const kDisplayOrder[] = {"CspecRawDisplay",    "CchroDisplay",       "CmapDisplay",
                                     "CionmapDisplay",     "CmassListDisplay",   "CScanHeaderDisplay",
                                     "CTuneMethodDisplay", "CStatusLogDisplay",  "CScanTypeDisplay",
                                     "CRunHeaderDisplay",  "CexpMethodDisplay",  "CerrorLogDisplay"};

// A grid of four sets over the standard run: chromatogram, raw spectrum,
// map and mass list.
void FillGrid(Cgrid& grid, CRawfile* file) {
  const Kind kinds[4] = {Kind::Chromatogram, Kind::RawSpectrum, Kind::Map, Kind::MassList};
  for (int i = 0; i < 4; ++i) {
    auto* set = new CrawDisplaySet(kinds[i]);
    set->SetDataFile(file, 0, 0);
    set->SetAddTraceWhenLink(i);
    grid.SetClient(i / 2, i % 2, set);
  }
}

void Attach(Cgrid& grid, CRawfile* file) {
  Cgrid::Position at;
  for (CgridClient* client = grid.FirstClient(at); client != nullptr; client = grid.NextClient(at))
    static_cast<CrawDisplaySet*>(client)->SetDataFile(file, 0, 0);
}

std::vector<uint32_t> Draw(Cgrid& grid) {
  CRasterDC dc(400, 300);
  grid.SetRect(RECT{0, 0, 399, 299});
  grid.Draw(&dc);
  return dc.Pixels();
}

// A graph page of schema 0: no class records; the rectangle, the settings,
// the x, y and z names, the amplifiers and annotations as rectangle and
// empty flag, then the markers.
void StoreSchemaZeroPage(CArchive& ar, const wchar_t* x, const wchar_t* y, const wchar_t* z) {
  const RECT rect{0, 0, 0, 0};
  ar.Write(&rect, sizeof rect);
  BYTE settings[256] = {};
  const CgraphReport::Settings defaults;
  std::memcpy(settings, &defaults, sizeof defaults);
  ar.Write(settings, sizeof settings);
  ar << CString(x) << CString(y) << CString(z);
  for (int i = 0; i < 2; ++i) {
    ar.Write(&rect, sizeof rect);
    ar << BYTE{1};
  }
  CmarkerList markers;
  markers.Serialize(ar);
}

void Put(CArchive& ar, const Bytes& bytes) { ar.Write(bytes.data(), static_cast<UINT>(bytes.size())); }

}  // namespace

TEST(LayoutFileName, OnlyLayoutFilesOfTheBrowserCarryTheProcessedDisplay) {
  EXPECT_EQ(IsTesRoamerLayoutFile(L"/tmp/view.lay"), 1);
  EXPECT_EQ(IsTesRoamerLayoutFile(L"VIEW.LAY"), 1);
  EXPECT_EQ(IsTesRoamerLayoutFile(L"view.layout"), 0);
  EXPECT_EQ(IsTesRoamerLayoutFile(L".lay"), 0);
  EXPECT_EQ(IsTesRoamerLayoutFile(L""), 0);
  EXPECT_EQ(IsTesRoamerLayoutFile(nullptr), 0);
}

// The set's record: the twelve displays, each after its class record and in
// the fixed order, then the kind (u8) and the link flag (i32).
TEST_F(DisplaySetTest, ASetStoresItsDisplaysInOrderThenKindAndFlag) {
  CrawDisplaySet set(Kind::ScanTypes);
  set.SetAddTraceWhenLink(0x01020304);
  const Bytes bytes = StoreNamed(L"grid.klayout", [&](CArchive& ar) { set.Serialize(ar); });
  // The first record opens the archive: tag, schema 1, name length 15.
  const BYTE opening[] = {0xFF, 0xFF, 0x01, 0x00, 0x0F, 0x00, 'C', 's', 'p', 'e', 'c', 'R', 'a', 'w'};
  ASSERT_GT(bytes.size(), sizeof opening);
  EXPECT_TRUE(std::equal(std::begin(opening), std::end(opening), bytes.begin()));
  size_t last = 0;
  for (const char* name : kDisplayOrder) {
    const size_t at = ClassRecord(bytes, name);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GE(at, last) << name;
    last = at;
  }
  EXPECT_EQ(ClassRecord(bytes, "CspecProcDisplay"), std::string::npos);
  const BYTE tail[] = {0x08, 0x04, 0x03, 0x02, 0x01};
  EXPECT_TRUE(std::equal(std::begin(tail), std::end(tail), bytes.end() - 5));

  CrawDisplaySet loaded(Kind::Chromatogram);
  LoadNamed(L"grid.klayout", bytes, [&](CArchive& ar) {
    ar.SetObjectSchema(1);
    loaded.Serialize(ar);
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
  });
  EXPECT_EQ(loaded.GetReport(), Kind::ScanTypes);
  EXPECT_EQ(loaded.GetAddTraceWhenLink(), 0x01020304);
}

// In a layout file of the browser the processed display's spectrum-display
// part comes first, and the raw spectrum's class record follows it directly.
TEST_F(DisplaySetTest, ALayoutFileCarriesTheProcessedDisplayFirst) {
  CrawDisplaySet set(Kind::ProcessedSpectrum);
  set.ProcessedSpectrumDisplay().SetNumSmoothingPoints(13);
  const Bytes bytes = StoreNamed(L"grid.lay", [&](CArchive& ar) { set.Serialize(ar); });
  ASSERT_EQ(ClassRecord(bytes, "CspecProcDisplay"), 0u);

  // What follows the processed record is exactly its spectrum-display part.
  const Bytes part = StoreNamed(L"x", [&](CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CspecProcDisplay));
    set.ProcessedSpectrumDisplay().SerializeSpecDisplayPart(ar);
  });
  ASSERT_LT(part.size(), bytes.size());
  EXPECT_TRUE(std::equal(part.begin(), part.end(), bytes.begin()));
  EXPECT_EQ(bytes[part.size()], 0xFF);  // the raw spectrum's new class record
  EXPECT_EQ(bytes[part.size() + 1], 0xFF);
  EXPECT_EQ(ClassRecord(bytes, "CspecRawDisplay"), part.size());

  CrawDisplaySet loaded(Kind::Chromatogram);
  LoadNamed(L"grid.lay", bytes, [&](CArchive& ar) {
    ar.SetObjectSchema(1);
    loaded.Serialize(ar);
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
  });
  EXPECT_EQ(loaded.GetReport(), Kind::ProcessedSpectrum);
  EXPECT_EQ(loaded.ProcessedSpectrumDisplay().GetSmoothingPoints(), 13);
}

// A grid of four sets stored and loaded: the same layout of records, and
// once the run is attached again the same pixels.
TEST_F(DisplaySetTest, AGridOfSetsLoadsBackAndDrawsTheSame) {
  Cgrid grid(2, 2);
  FillGrid(grid, file.get());
  const std::vector<uint32_t> before = Draw(grid);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { grid.Serialize(ar); });
  // One class record of the set, then its displays' records in order; the
  // later sets refer back to them.
  size_t last = ClassRecord(bytes, "CrawDisplaySet");
  ASSERT_NE(last, std::string::npos);
  for (const char* name : kDisplayOrder) {
    const size_t at = ClassRecord(bytes, name);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_GT(at, last) << name;
    last = at;
  }

  Cgrid loaded(1, 1);
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
  const Kind kinds[4] = {Kind::Chromatogram, Kind::RawSpectrum, Kind::Map, Kind::MassList};
  Cgrid::Position at;
  int n = 0;
  for (CgridClient* client = loaded.FirstClient(at); client != nullptr; client = loaded.NextClient(at), ++n) {
    auto* set = dynamic_cast<CrawDisplaySet*>(client);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetReport(), kinds[n]);
    EXPECT_EQ(set->GetAddTraceWhenLink(), n);
    EXPECT_EQ(set->GetDataFile(), nullptr);  // no raw file is stored
  }
  EXPECT_EQ(n, 4);
  Attach(loaded, file.get());
  EXPECT_TRUE(Draw(loaded) == before);
  // The same layout stored again gives the same bytes.
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { loaded.Serialize(ar); }), bytes);
}

TEST_F(DisplaySetTest, DamagedSetRecordsAreRefused) {
  CrawDisplaySet set(Kind::Map);
  Bytes bytes = StoreNamed(L"a", [&](CArchive& ar) { set.Serialize(ar); });
  const auto load = [](const Bytes& b) {
    return CauseOf<CArchiveException>([&] {
      CrawDisplaySet loaded(Kind::Chromatogram);
      LoadNamed(L"a", b, [&](CArchive& ar) {
        ar.SetObjectSchema(1);
        loaded.Serialize(ar);
      });
    });
  };
  // A kind outside the thirteen.
  Bytes badKind = bytes;
  badKind[badKind.size() - 5] = 13;
  EXPECT_EQ(load(badKind), CArchiveException::genericException);
  // The first record names another class.
  Bytes wrongClass = bytes;
  wrongClass[6 + 4] = 'P';  // "CspecPawDisplay"
  EXPECT_NE(load(wrongClass), -1);
  // Cut short.
  Bytes shortened(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
  EXPECT_EQ(load(shortened), CArchiveException::endOfFile);
  // A later schema.
  EXPECT_EQ(CauseOf<CArchiveException>([&] {
              CrawDisplaySet loaded(Kind::Chromatogram);
              LoadNamed(L"a", bytes, [&](CArchive& ar) {
                ar.SetObjectSchema(2);
                loaded.Serialize(ar);
              });
            }),
            CArchiveException::badSchema);
}

// A kind outside the thirteen is refused: the set keeps its kind, and the
// layout it stores opens again with that kind.
TEST_F(DisplaySetTest, AKindOutsideTheThirteenIsRefusedAndTheLayoutReopens) {
  for (const int kind : {13, -1, 255, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(kind);
    CrawDisplaySet set(Kind::Map);
    set.SetReport(static_cast<Kind>(kind));
    EXPECT_EQ(set.GetReport(), Kind::Map);
    EXPECT_EQ(set.CurrentDisplay(), &set.MapDisplay());
    const Bytes bytes = StoreNamed(L"a.lay", [&](CArchive& ar) { set.Serialize(ar); });
    CrawDisplaySet loaded(Kind::Chromatogram);
    EXPECT_EQ(CauseOf<CArchiveException>([&] {
                LoadNamed(L"a.lay", bytes, [&](CArchive& ar) {
                  ar.SetObjectSchema(1);
                  loaded.Serialize(ar);
                });
              }),
              -1);
    EXPECT_EQ(loaded.GetReport(), Kind::Map);
  }
}

// A copy shows the same kind with the same settings; with data, the
// chromatogram's traces are copied too.
TEST_F(DisplaySetTest, CopiesAreNewSetsOfTheSameKind) {
  CrawDisplaySet set(Kind::Chromatogram);
  set.SetDataFile(file.get(), 0, 0);
  set.SetAddTraceWhenLink(1);
  set.SetRect(RECT{1, 2, 300, 200});
  std::unique_ptr<CgridClient> shallow(set.Copy(0));
  std::unique_ptr<CgridClient> deep(set.Copy(1));
  for (CgridClient* client : {shallow.get(), deep.get()}) {
    auto* copy = dynamic_cast<CrawDisplaySet*>(client);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &set);
    EXPECT_EQ(copy->GetReport(), Kind::Chromatogram);
    EXPECT_EQ(copy->GetAddTraceWhenLink(), 1);
    EXPECT_EQ(copy->GetRect().right, 300);
    EXPECT_EQ(copy->CurrentDisplay(), &copy->ChromatogramDisplay());
  }
  const Bytes a = StoreToBytes([&](CArchive& ar) { set.Serialize(ar); });
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { shallow->Serialize(ar); }), a);
}

// A set of schema 0, from before the ion map: the displays without their
// class records and without the ion map, each in its own schema-0 form,
// then the kind and the flag; what follows the set is left for the caller.
TEST_F(DisplaySetTest, ASchemaZeroSetLoadsEveryDisplayItCarries) {
  using texttest::DefaultBorderFields;
  using texttest::Ints;
  constexpr LONG kSentinel = 0x5EED1234;
  CspecRawDisplay spectrum;  // stores its traces in their own form
  spectrum.EnableTrace(5, 1);
  CchroDisplay chro;
  chro.SetStyles(CchroReport::Stick, 1, 40.0, 10.0, 0);
  chro[3]->EnableTrace(1);
  chro[3]->SetFilterString(L"+ c ms");
  CchroMapReport::MapSettings mapBlock = CchroMapReport().GetMapSettings();
  mapBlock.style3d = CchroMapReport::SolidColour - 2;  // schema 0 numbered the styles two lower
  CmapDisplay::MapDisplaySettings mapSettings;
  mapSettings.massLow = 120.0;
  mapSettings.massHigh = 480.0;
  mapSettings.userScale = 250.0;  // older schemas take the default
  CDataObj pda;
  pda.DetectorType(PDA_DEVICE);
  Bytes massListBlock(64, 0);
  const int firstScan = 42, massListPoints = 5;
  std::memcpy(massListBlock.data(), &firstScan, 4);
  std::memcpy(massListBlock.data() + 40, &massListPoints, 4);
  Bytes errorLogBorder = DefaultBorderFields();
  const RECT cell{1, 2, 300, 400};
  std::memcpy(errorLogBorder.data(), &cell, sizeof cell);

  const Bytes bytes = StoreNamed(L"grid.klayout", [&](CArchive& ar) {
    // Raw spectrum: the spectrum display part of schema 0, then the traces.
    StoreSchemaZeroPage(ar, L"m/z", L"Relative Abundance", L"Scan");
    const CspecReport::SpecSettings specBlock = spectrum.GetSpecSettings();
    ar.Write(&specBlock, sizeof specBlock);
    Put(ar, Ints({1, 1, SMOOTHING_GAUSSIAN, 9, 1, 4}));
    ar << 7.5;
    for (int k = 0; k < 8; ++k) spectrum[k]->Serialize(ar);
    // Chromatogram: the report, the display's class record, the traces.
    chro.CchroReport::Serialize(ar);
    ar.WriteClass(RUNTIME_CLASS(CchroDisplay));
    for (int k = 0; k < 8; ++k) chro[k]->Serialize(ar);
    // Map: the report's page and block, the display's settings, filter text
    // and data object.
    StoreSchemaZeroPage(ar, L"Time (min)", L"Relative Abundance", L"m/z");
    ar.Write(&mapBlock, sizeof mapBlock);
    ar.Write(&mapSettings, sizeof mapSettings);
    ar << CString(L"- ms");
    pda.Serialize(ar);
    // Mass list: the report's border and block, 64 bytes of the display's
    // block, the filter text and the data object.
    Put(ar, DefaultBorderFields());
    Put(ar, Bytes(128, 0));
    Put(ar, massListBlock);
    ar << CString();
    pda.Serialize(ar);
    // The text displays: each report's border, then the display's block.
    Put(ar, DefaultBorderFields());  // scan header
    Put(ar, Ints({12, 34, 0, 0}));
    Put(ar, DefaultBorderFields());  // tune method
    Put(ar, Ints({2, 0}));
    Put(ar, DefaultBorderFields());  // status log: no device before schema 2
    Put(ar, Ints({3, 9, PDA_DEVICE, 1}));
    Put(ar, DefaultBorderFields());  // scan types
    Put(ar, Ints({5, 6, 0, 0}));
    Put(ar, DefaultBorderFields());  // run header
    Put(ar, DefaultBorderFields());  // instrument method
    Put(ar, Ints({7}));
    Put(ar, Bytes(124, 0));
    Put(ar, errorLogBorder);  // error log
    ar << static_cast<BYTE>(Kind::StatusLog) << LONG{0x01020304};
    ar << kSentinel;
  });

  CrawDisplaySet loaded(Kind::Chromatogram);
  CionmapDisplay& ionMap = loaded.IonMapDisplay();
  const Bytes ionMapBefore = StoreToBytes([&](CArchive& ar) { ionMap.Serialize(ar); });
  LONG sentinel = 0;
  LoadNamed(L"grid.klayout", bytes, [&](CArchive& ar) {
    ar.SetObjectSchema(0);
    loaded.Serialize(ar);
    ar >> sentinel;
    EXPECT_EQ(ar.GetBytesLeft(), 0u);
  });
  EXPECT_EQ(sentinel, kSentinel);
  EXPECT_EQ(loaded.GetReport(), Kind::StatusLog);
  EXPECT_EQ(loaded.CurrentDisplay(), &loaded.StatusLogDisplay());
  EXPECT_EQ(loaded.GetAddTraceWhenLink(), 0x01020304);

  CspecRawDisplay& raw = loaded.RawSpectrumDisplay();
  EXPECT_EQ(raw.GetSmoothingType(), SMOOTHING_GAUSSIAN);
  EXPECT_EQ(raw.GetSmoothingPoints(), 9);
  EXPECT_EQ(raw.GetRefNoise(), 4);
  EXPECT_DOUBLE_EQ(raw.GetRefWin(), 7.5);
  EXPECT_EQ(raw.IsTraceEnabled(5), 1);

  CchroDisplay& chroLoaded = loaded.ChromatogramDisplay();
  EXPECT_EQ(std::memcmp(&chroLoaded.GetChroSettings(), &chro.GetChroSettings(), sizeof(CchroReport::ChroSettings)), 0);
  EXPECT_EQ(chroLoaded[3]->GetFilterString(), CString(L"+ c ms"));
  EXPECT_EQ(chroLoaded.GetHighLight(), 3);
  EXPECT_EQ(chroLoaded.GetBlock().m_nSmoothingPoints, 7) << "schema 0 has no settings block";

  CmapDisplay& map = loaded.MapDisplay();
  EXPECT_EQ(map.GetMapSettings().style3d, CchroMapReport::SolidColour);
  EXPECT_EQ(map.GetDisplaySettings().massLow, 120.0);
  EXPECT_EQ(map.GetDisplaySettings().massHigh, 480.0);
  EXPECT_EQ(map.GetDisplaySettings().userScale, 10000.0);
  EXPECT_EQ(map.GetFilterText(), CString(L"- ms"));
  EXPECT_EQ(map.DetectorType(), PDA_DEVICE);

  EXPECT_EQ(loaded.MassListDisplay().GetSmoothingPoints(), 5);
  EXPECT_EQ(loaded.MassListDisplay().DetectorType(), PDA_DEVICE);
  EXPECT_EQ(loaded.ScanHeaderDisplay().GetFirstScan(), 12);
  EXPECT_EQ(loaded.ScanHeaderDisplay().GetLastScan(), 34);
  EXPECT_EQ(loaded.TuneMethodDisplay().GetSegment(), 2);
  EXPECT_EQ(loaded.StatusLogDisplay().GetFirstEntry(), 3);
  EXPECT_EQ(loaded.StatusLogDisplay().GetDeviceIndex(), 0);
  EXPECT_EQ(loaded.ScanTypesDisplay().GetFirstScan(), 5);
  EXPECT_EQ(loaded.ErrorLogDisplay().GetRect().right, 300);
  // The ion map is not part of the record: it keeps what it had.
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ionMap.Serialize(ar); }), ionMapBefore);
}
