#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Cgrid.h"
#include "lists/CrawDisplaySetTesting.h"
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
