/*
 * Checks a grid of cells, from pixel layout to stored bytes, through a client class that records
 * the calls it receives. Tests typically fill cells with clients whose values encode their
 * position, issue commands, lay the grid out again with UpdateGridSize and ask which client lies
 * under a point. With no rectangle set, the grid runs from 0 to 1000 both ways, which explains the
 * bare probe coordinates. The storage tests rely on fixed byte offsets into a 2 x 2 record. A
 * client accepted by a cell belongs to the grid until it is detached.
 */
#include "engine/Cgrid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "platform/afx/CArchiveException.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/afx/CSimpleException.h"
#include "platform/win32/SysColors.h"
#include "support/ArchiveTesting.h"
#include "support/RecordedCalls.h"
#include "support/StoredFields.h"

// A client that says what the grid did to it.
class GridTestClient : public CgridClient {
  // Archives create clients by class name, which needs a constructor callable without arguments;
  // the default value on the constructor below provides it.
  DECLARE_SERIAL(GridTestClient)

public:
  using CgridClient::Draw;
  explicit GridTestClient(int value = 0) : m_nValue(value) {}
  // The copy takes over the value and notes withData, while its counters start afresh. A client
  // whose m_nCopiedWithData is still -1 was not made here, which is how tests tell a copy from an
  // original.
  CgridClient* Copy(int withData) const override {
    auto* copy = new GridTestClient(m_nValue);
    copy->m_nCopiedWithData = withData;
    return copy;
  }
  void Covered() override { ++m_nCovered; }
  // Keeps the arguments for inspection and replies with m_nAnswer, so a test decides beforehand
  // what the grid hears from this client.
  int UpdateLink(const void* link, int visible) override {
    m_pLink = link;
    m_nVisible = visible;
    return m_nAnswer;
  }
  void Draw(CDC*) override { ++m_nDraws; }
  // The base part goes first in both directions. The hand-built version 11 record relies on this
  // order: four LONGs of rectangle, then the value.
  void Serialize(CArchive& ar) override {
    CgridClient::Serialize(ar);
    if (ar.IsStoring())
      ar << static_cast<LONG>(m_nValue);
    else {
      LONG v = 0;
      ar >> v;
      m_nValue = v;
    }
  }
  int m_nValue;
  int m_nCopiedWithData = -1;
  int m_nCovered = 0;
  const void* m_pLink = nullptr;
  // -1 means that UpdateLink has not been called, as distinct from a call with visible 0.
  int m_nVisible = -1;
  int m_nAnswer = 0;
  int m_nDraws = 0;
};

// The class name and schema number 1 are spelled out byte for byte in the version 11 test, so
// renaming the class or raising the schema means changing that record too.
IMPLEMENT_SERIAL(GridTestClient, CgridClient, 1)

namespace {

// Null when the point hits no client, for instance in an empty cell or one hidden by a zoom, so
// check the result before using it.
GridTestClient* ClientAt(const Cgrid& grid, const CPoint& p) {
  return dynamic_cast<GridTestClient*>(grid.GetClientFromPoint(p));
}

// Fills every cell with a client whose value is 10 x row + column.
void FillClients(Cgrid& grid, int rows, int columns) {
  // The grid takes over the new clients. Their values stay distinct up to ten columns: row 1,
  // column 0 gives 10.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) grid.SetClient(i, j, new GridTestClient(10 * i + j));
}

// Probes at y = 10, which lies in the first row in these tests. -1 stands for separators and
// points outside the cells.
int ColumnAt(const Cgrid& grid, int x) {
  Cgrid::Position p;
  return grid.FindCell(CPoint(x, 10), p) ? p.m_nColumn : -1;
}

// Overwrites four bytes in place without growing the record, so at + 4 must not exceed its size.
void Set(Bytes& bytes, size_t at, LONG value) { std::memcpy(bytes.data() + at, &value, sizeof value); }

}  // namespace

TEST(Cgrid, ColumnEdgesFollowTheRelativeWidthsAndTheSeparators) {
  struct Case {
    RECT rect;
    int columns;
    double firstWidth;
    std::vector<std::pair<int, int>> probes;  // x, column (-1: none)
  };
  // Both rectangle edges count, so 0 to 1000 is 1001 pixels. One goes to the separator and 1000
  // are shared: 0 to 499, separator 500, then 501 to 1000. Three columns in 1000 pixels get 998 /
  // 3, cut to 332, and the two pixels left over at 998 and 999 belong to no column. Widths 0.5 and
  // 1.0 share 1000 as 333 and 666, which leaves x = 1000 outside.
  const Case cases[] = {
      {{0, 0, 1000, 1000}, 2, 1.0, {{0, 0}, {499, 0}, {500, -1}, {501, 1}, {1000, 1}, {1001, -1}}},
      {{0, 0, 999, 999}, 3, 1.0, {{331, 0}, {332, -1}, {333, 1}, {664, 1}, {665, -1}, {666, 2}, {997, 2}, {998, -1}}},
      {{0, 0, 1000, 1000}, 2, 0.5, {{332, 0}, {333, -1}, {334, 1}, {999, 1}, {1000, -1}}},
  };
  for (const Case& c : cases) {
    Cgrid grid(1, c.columns);
    grid.SetRect(c.rect);
    grid.SetCellSize(0, 0, 1.0, c.firstWidth);
    // The edges are worked out here from the rectangle and the relative widths, so both are set
    // before it.
    grid.UpdateGridSize();
    for (const auto& [x, column] : c.probes) EXPECT_EQ(ColumnAt(grid, x), column) << "x " << x;
  }
  // Counts below one are raised to one, so this is a 1 x 1 grid.
  Cgrid one(0, -3);
  double h = 0, w = 0;
  int zw = -1, zh = -1, zs = -1;
  one.GetCellInfo(0, 0, &h, &w, &zw, &zh, &zs);
  EXPECT_EQ(h, 1.0);
  EXPECT_EQ(w, 1.0);
  EXPECT_EQ(ColumnAt(one, 1000), 0) << "one cell over the whole rectangle";
  // Starting from 7 shows that GetPosition writes both members.
  Cgrid::Position p{7, 7};
  one.GetPosition(&p);
  EXPECT_EQ(p.m_nRow + p.m_nColumn, 0);
}

TEST(Cgrid, OwnsItsClientsAndIteratesOverThem) {
  Cgrid grid(2, 2);
  grid.SetClient(0, 1, new GridTestClient(1));
  grid.SetClient(1, 0, new GridTestClient(10));
  // Lives on the stack: had the grid accepted it, the grid would later delete an object that new
  // did not create.
  GridTestClient outside;
  grid.SetClient(0, 2, &outside);  // a column beyond the grid: nothing happens
  Cgrid::Position p;
  // The walk goes row by row and skips empty cells: (0, 1) comes first, then (1, 0). After the
  // last client NextClient returns null and the position is back on row 0.
  CgridClient* c = grid.FirstClient(p);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(p.m_nRow * 10 + p.m_nColumn, 1);
  c = grid.NextClient(p);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(static_cast<GridTestClient*>(c)->m_nValue, 10);
  EXPECT_EQ(grid.NextClient(p), nullptr);
  EXPECT_EQ(p.m_nRow, 0);
  grid.SetClient(0, 1, new GridTestClient(2));  // the old one is deleted (sanitizers would say otherwise)
  ASSERT_NE(ClientAt(grid, CPoint(900, 100)), nullptr);
  EXPECT_EQ(ClientAt(grid, CPoint(900, 100))->m_nValue, 2);

  std::vector<std::unique_ptr<CgridClient>> kept;  // the host's after detaching
  // The walk must finish before detaching, since it reads the clients from the cells. Until then
  // the grid and kept point at the same objects, and without DetachAllGridClients both would
  // delete them.
  for (CgridClient* k = grid.FirstClient(p); k != nullptr; k = grid.NextClient(p)) kept.emplace_back(k);
  grid.DetachAllGridClients();
  EXPECT_EQ(grid.GetClientFromPoint(CPoint(100, 900)), nullptr);
  Cgrid::Position none;
  EXPECT_EQ(grid.FirstClient(none), nullptr);
}

TEST(Cgrid, ScreenDrawingShowsFramesAndPinsThatPrinterAndMetafileLeaveOut) {
  Cgrid grid(1, 2);
  FillClients(grid, 1, 2);
  // Right and bottom are inclusive, so this matches the 200 x 100 raster below. One separator
  // leaves 199 pixels for two cells, 99 each after cutting: 0 to 98, separator 99, then 100 to
  // 198.
  grid.SetRect(RECT{0, 0, 199, 99});
  CMetaFileDC metafile;
  ASSERT_TRUE(metafile.Create());
  grid.Draw(&metafile);
  EXPECT_TRUE(recorded::Of(metafile, gdi::RecordOp::BitBlt).empty()) << "no pin buttons";
  EXPECT_TRUE(recorded::Of(metafile, gdi::RecordOp::FillSolidRect).empty()) << "no frames";
  ASSERT_NE(ClientAt(grid, CPoint(10, 10)), nullptr);
  EXPECT_EQ(ClientAt(grid, CPoint(10, 10))->m_nDraws, 1);

  CDC printer;
  ASSERT_TRUE(printer.CreateDC(L"PDF", nullptr, nullptr, nullptr));
  grid.Draw(&printer);
  ASSERT_NE(ClientAt(grid, CPoint(10, 10)), nullptr);
  EXPECT_EQ(ClientAt(grid, CPoint(10, 10))->m_nDraws, 2);

  CRasterDC screen(200, 100);
  grid.Draw(&screen);
  EXPECT_EQ(screen.GetPixel(1, 50), GetSysColor(COLOR_BTNFACE)) << "the current cell's frame";
  EXPECT_EQ(screen.GetPixel(99, 50), RGB(0, 0, 0)) << "the separator";
  // The right cell spans 100 to 198; its pin button is (174, 5) to (194, 25),
  // raised, with the plain picture at (176, 7).
  EXPECT_EQ(screen.GetPixel(193, 15), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(screen.GetPixel(184, 15), RGB(255, 0, 0)) << "the pin's barrel";
  grid.EnableTarget(0);
  // A fresh raster is needed, because the pin drawn before would still be visible in the old one.
  CRasterDC plain(200, 100);
  grid.Draw(&plain);
  EXPECT_EQ(plain.GetPixel(184, 15), RGB(255, 255, 255));
}

// Stored forms.

TEST(Cgrid, StoredAndLoadedAgainHoldsTheSameGrid) {
  Cgrid grid(2, 3);
  FillClients(grid, 2, 2);  // column 2 stays empty
  grid.SetCellSize(1, 2, 0.5, 1.5);
  // Zooming and pinning act on the current cell, so (1, 1) is selected first.
  grid.SelectCell(nullptr, 1, 1);
  grid.SetZoomFullWidth(1);
  grid.PinCurrentCell();
  grid.SetRect(RECT{5, 5, 600, 400});
  grid.UpdateGridSize();
  const Bytes stored = StoreToBytes([&](CArchive& ar) { grid.Serialize(ar); });
  LONG version = 0;
  std::memcpy(&version, stored.data(), 4);
  EXPECT_EQ(version, 16);

  Cgrid loaded(1, 1);
  // Loading replaces the contents instead of merging them, so neither this client nor the 1 x 1
  // shape may survive.
  loaded.SetClient(0, 0, new GridTestClient(99));
  EXPECT_EQ(LoadFromBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
  EXPECT_EQ(loaded.GetRect().right, 1000) << "the host sets the rectangle again";
  double h = 0, w = 0;
  int zw = 0, zh = 0, zs = 0;
  loaded.GetCellInfo(1, 2, &h, &w, &zw, &zh, &zs);
  EXPECT_EQ(h, 0.5);
  EXPECT_EQ(w, 1.5);
  loaded.GetCellInfo(1, 1, &h, &w, &zw, &zh, &zs);
  EXPECT_EQ(zw, 1);
  EXPECT_EQ(loaded.IsCurrentCellPinned(), 1);
  EXPECT_EQ(loaded.GridHasFullWidth(), 1);
  ASSERT_NE(loaded.GetCurrentClient(), nullptr);
  EXPECT_EQ(static_cast<GridTestClient*>(loaded.GetCurrentClient())->m_nValue, 11);

  // The stored bytes contain the rectangle, but loading does not take it over. The same one has to
  // be set and laid out again before the two records can match.
  loaded.SetRect(RECT{5, 5, 600, 400});
  loaded.UpdateGridSize();
  EXPECT_EQ(StoreToBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored) << "nothing lost or changed";
}

// The nine flags of each cell of a 2 x 2 grid without clients, as stored:
// zoomed to the full width, height and size, hidden, linked to the row and
// to the column, marked as linked, drawn without frame, pinned. The first
// cell's flags follow its class record, the others' a class reference.
constexpr size_t kCellFlags[4] = {251, 327, 403, 479};
// The last cell's flags end the record: 479 + 9 x 4 = 515. Cells are 76 bytes apart, 36 of flags
// and 40 of other cell data.
constexpr size_t kTwoByTwoSize = 515;

// Turns nine values per cell, for at most four cells, into fields at their stored offsets. Cell 1,
// flag 3 lands at 327 + 4 x 3 = 339. Zeros are left out, so checking for them takes a loop of its
// own, as at the end of the next test.
StoredFields CellFlags(std::initializer_list<std::array<int64_t, 9>> cells) {
  StoredFields fields;
  size_t cell = 0;
  for (const auto& flags : cells) {
    for (size_t k = 0; k < 9; ++k)
      if (flags[k] != 0) fields.push_back({kCellFlags[cell] + 4 * k, 4, flags[k]});
    ++cell;
  }
  return fields;
}

TEST(Cgrid, EveryCellFlagIsLoadedFromAndStoredToItsOwnPlace) {
  Cgrid source(2, 2);
  Bytes bytes = StoreToBytes([&](CArchive& ar) { source.Serialize(ar); });
  // The flag offsets hold for this record size alone, so stop before patching anything else.
  ASSERT_EQ(bytes.size(), kTwoByTwoSize);
  // Every flag of every cell its own value (hidden and marked as linked are
  // worked out again from the others after loading).
  const StoredFields read = CellFlags({{2, 3, 4, 5, 6, 7, 8, 9, 10},
                                       {12, 13, 14, 15, 16, 17, 18, 19, 20},
                                       {22, 23, 24, 25, 26, 27, 28, 29, 30},
                                       {32, 33, 34, 35, 36, 37, 38, 39, 40}});
  ASSERT_EQ(FixtureFaults(read), "");
  const Bytes table = LayOut(kTwoByTwoSize, read);
  // Copies just the flag bytes; the rest of the record must stay as stored to remain loadable.
  for (const StoredField& f : read) std::memcpy(bytes.data() + f.offset, table.data() + f.offset, 4);

  Cgrid loaded;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
  double h = 0, w = 0;
  int zw = 0, zh = 0, zs = 0;
  // Row 1, column 0 is the third cell in stored order, hence 22 to 24.
  loaded.GetCellInfo(1, 0, &h, &w, &zw, &zh, &zs);
  EXPECT_EQ(zw, 22);
  EXPECT_EQ(zh, 23);
  EXPECT_EQ(zs, 24);
  // The stored number comes back as it is, not reduced to 0 or 1: this is the ninth flag of the
  // current cell (0, 0).
  EXPECT_EQ(loaded.IsCurrentCellPinned(), 10);
  const Bytes again = StoreToBytes([&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(again.size(), kTwoByTwoSize);
  EXPECT_EQ(FieldDifferences(again, 0, CellFlags({{2, 3, 4, 0, 6, 7, 0, 9, 10},
                                                  {12, 13, 14, 0, 16, 17, 0, 19, 20},
                                                  {22, 23, 24, 0, 26, 27, 0, 29, 30},
                                                  {32, 33, 34, 0, 36, 37, 0, 39, 40}})),
            "");

  // Hidden and marked as linked on different cells: the top row zoomed to
  // the full width hides the top right cell; the bottom row linked marks
  // the bottom right cell.
  Cgrid grid(2, 2);
  grid.SelectCell(nullptr, 0, 0);
  grid.SetZoomFullWidth(1);
  grid.SelectCell(nullptr, 1, 0);
  grid.SetLinkToRow(nullptr, 1);
  grid.UpdateGridSize();
  const Bytes stored = StoreToBytes([&](CArchive& ar) { grid.Serialize(ar); });
  ASSERT_EQ(stored.size(), kTwoByTwoSize);
  // The zoom is kept on the zoomed cell alone, while linking the bottom row sets the row link on
  // both its cells. The seventh flag then marks just the partner (1, 1), not the cell (1, 0) from
  // which the link was made.
  const StoredFields expected = CellFlags({{1, 0, 0, 0, 0, 0, 0, 0, 0},
                                           {0, 0, 0, 1, 0, 0, 0, 0, 0},
                                           {0, 0, 0, 0, 1, 0, 0, 0, 0},
                                           {0, 0, 0, 0, 1, 0, 1, 0, 0}});
  EXPECT_EQ(FieldDifferences(stored, 0, expected), "");
  for (size_t cell = 0; cell < 4; ++cell)  // and every other flag zero
    for (size_t k = 0; k < 9; ++k) {
      const size_t at = kCellFlags[cell] + 4 * k;
      // The expected flags are 0 or 1 and a LONG is stored low byte first, so the first byte of a
      // field tells them apart.
      if (LayOut(kTwoByTwoSize, expected)[at] == 0) {
        EXPECT_EQ(stored[at], 0) << "cell " << cell << " flag " << k;
      }
    }
}

TEST(Cgrid, AVersion11RecordWithoutClassRecordsLoads) {
  Bytes bytes;
  auto put = [&](LONG v) {
    const BYTE* b = reinterpret_cast<const BYTE*>(&v);
    bytes.insert(bytes.end(), b, b + 4);
  };
  auto putDouble = [&](double v) {
    const BYTE* b = reinterpret_cast<const BYTE*>(&v);
    bytes.insert(bytes.end(), b, b + 8);
  };
  put(11);
  for (LONG v : {0, 0, 1000, 1000}) put(v);                      // rectangle
  // One row and two columns; the fifth and sixth values make row 0, column 1 the current cell,
  // which is checked after loading.
  for (LONG v : {1, 2, 1, 1, 0, 1, 1, 4, 0x0000FF, 0x00FF00, 0}) put(v);  // settings
  bytes.insert(bytes.end(), 84, 0);
  // A 16-bit count precedes each array of doubles: one row height, then two column widths.
  bytes.insert(bytes.end(), {1, 0});
  putDouble(1.0);
  bytes.insert(bytes.end(), {2, 0});
  putDouble(0.25);
  putDouble(2.0);
  for (int j = 0; j < 2; ++j) {
    put(j);                                                      // has client: the second cell
    for (LONG v : {0, 0, 10, 10, 0xFFFFFF, 4, 1, 1}) put(v);     // frame
    for (int k = 0; k < 9; ++k) put(0);                          // flags
  }
  // A class new to the archive starts with the marker 0xFFFF, then its schema 1, the name length
  // 14 and the name without a terminator. The object's own data follows directly.
  const BYTE clientRecord[] = {0xFF, 0xFF, 1, 0, 14, 0, 'G', 'r', 'i', 'd', 'T', 'e', 's', 't', 'C', 'l', 'i', 'e', 'n', 't'};
  bytes.insert(bytes.end(), std::begin(clientRecord), std::end(clientRecord));
  for (LONG v : {0, 0, 0, 0, 42}) put(v);                        // its rectangle and value

  Cgrid grid;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) { grid.Serialize(ar); }), 0u);
  double h = 0, w = 0;
  int zw = 0, zh = 0, zs = 0;
  grid.GetCellInfo(0, 0, &h, &w, &zw, &zh, &zs);
  EXPECT_EQ(w, 0.25);
  Cgrid::Position p;
  grid.GetPosition(&p);
  EXPECT_EQ(p.m_nColumn, 1);
  ASSERT_NE(grid.GetCurrentClient(), nullptr);
  EXPECT_EQ(static_cast<GridTestClient*>(grid.GetCurrentClient())->m_nValue, 42);
  EXPECT_EQ(grid.GetSeparators(), 1);
}

TEST(Cgrid, UnknownVersionsAndCorruptRecordsAreRefusedAndLeaveTheGrid) {
  Cgrid source(2, 2);
  const Bytes good = StoreToBytes([&](CArchive& ar) { source.Serialize(ar); });
  struct Case {
    size_t at;
    LONG value;
    int cause;  // -2: another exception class
    bool flagged;
  };
  // The class record takes 16 bytes: marker, schema and name length at two each, plus the ten
  // letters of CdrawnRect. The row count is therefore at offset 36 and the current row four LONGs
  // further, at 52.
  const size_t block = 4 + 16 + 16;  // version, CdrawnRect's class record, rectangle
  // Versions 12 and 17 are refused by number and set the flag. The other records have a valid
  // version and fail on their contents, so the flag stays false.
  const Case cases[] = {
      {0, 12, CArchiveException::badSchema, true},
      {0, 17, CArchiveException::badSchema, true},
      {block, 0, CArchiveException::genericException, false},            // no rows
      {block, 200000, CArchiveException::endOfFile, false},              // far more cells than bytes
      {block + 16, 5, -2, false},                                         // current row outside: invalid argument
  };
  for (const Case& c : cases) {
    Bytes bytes = good;
    Set(bytes, c.at, c.value);
    // Shape and client differ from the record's, so a half-finished load would show in the probes.
    // Three columns share 999 pixels at 333 each, which puts x = 999 in the third.
    Cgrid grid(1, 3);
    grid.SetClient(0, 2, new GridTestClient(7));
    bool flag = false;
    grid.SetSerializeFlags(&flag);
    const int cause = CauseOf<CArchiveException>([&] { LoadFromBytes(bytes, [&](CArchive& ar) { grid.Serialize(ar); }); });
    EXPECT_EQ(cause, c.cause) << "value " << c.value;
    EXPECT_EQ(flag, c.flagged);
    EXPECT_EQ(ColumnAt(grid, 999), 2) << "the grid is as it was";
    ASSERT_NE(ClientAt(grid, CPoint(999, 10)), nullptr);
    EXPECT_EQ(ClientAt(grid, CPoint(999, 10))->m_nValue, 7);
  }
  // The flag serves one Serialize only; without one the version still raises.
  bool flag = false;
  Cgrid grid;
  grid.SetSerializeFlags(&flag);
  // A successful load uses up the flag pointer, so the refusal that follows raises without
  // touching flag.
  LoadFromBytes(good, [&](CArchive& ar) { grid.Serialize(ar); });
  Bytes v17 = good;
  Set(v17, 0, 17);
  EXPECT_TRUE(Raises<CArchiveException>([&] { LoadFromBytes(v17, [&](CArchive& ar) { grid.Serialize(ar); }); }));
  EXPECT_FALSE(flag);
}

// Commands.

namespace {

// The predicates in one word: one letter per predicate that holds.
std::string Available(const Cgrid& g) {
  // Position counts as well as letter. Lower case r and c add, upper case R and C delete; l links
  // to the row and L to the column.
  std::string s;
  s += g.AddRowAvailable() ? 'r' : '-';
  s += g.AddColumnAvailable() ? 'c' : '-';
  s += g.DeleteRowAvailable() ? 'R' : '-';
  s += g.DeleteColumnAvailable() ? 'C' : '-';
  s += g.DeleteAllAvailable() ? 'A' : '-';
  s += g.ZoomFullWidthAvailable() ? 'w' : '-';
  s += g.ZoomFullHeightAvailable() ? 'h' : '-';
  s += g.ZoomFullSizeAvailable() ? 's' : '-';
  s += g.OptionsCellSizeAvailable() ? 'o' : '-';
  s += g.LinkToRowAvailable() ? 'l' : '-';
  s += g.LinkToColAvailable() ? 'L' : '-';
  s += g.ReduceCellAvailable() ? 'x' : '-';
  return s;
}

}  // namespace

TEST(Cgrid, PredicatesFollowTheCurrentCellAndTheGrid) {
  struct Case {
    const char* what;
    int rows, columns;
    std::function<void(Cgrid&)> setUp;
    const char* available;
  };
  // A zoom or link keeps its own letter, since the same command takes it back. Zooming to the full
  // width removes the column commands and both links; linking to the row also removes the zooms,
  // deleting the rest and the cell size option. A single row offers neither link, and once it is
  // zoomed just one cell is shown, so o and x drop out too.
  const Case cases[] = {
      {"one cell", 1, 1, [](Cgrid&) {}, "rc----------"},
      {"2 x 2", 2, 2, [](Cgrid&) {}, "rcRCAwhsolLx"},
      {"zoomed to the full width", 2, 2, [](Cgrid& g) { g.SetZoomFullWidth(1); }, "r-R-Aw-so--x"},
      {"zoomed to the full height", 2, 2, [](Cgrid& g) { g.SetZoomFullHeight(1); }, "-c-CA-hso--x"},
      {"zoomed to the full size", 2, 2, [](Cgrid& g) { g.SetZoomFullSize(1); }, "----A--s----"},
      {"linked to its row", 2, 2, [](Cgrid& g) { g.SetLinkToRow(nullptr, 1); }, "r-R------l-x"},
      {"linked to its column", 2, 2, [](Cgrid& g) { g.SetLinkToCol(nullptr, 1); }, "-c-C------Lx"},
      {"one row", 1, 3, [](Cgrid&) {}, "rc-CAw-so--x"},
      {"one row, zoomed", 1, 3, [](Cgrid& g) { g.SetZoomFullWidth(1); }, "r---Aw-s----"},
  };
  for (const Case& c : cases) {
    Cgrid grid(c.rows, c.columns);
    // A new grid has (0, 0) as its current cell, so setUp can act without selecting one.
    c.setUp(grid);
    EXPECT_EQ(Available(grid), c.available) << c.what;
  }
}

TEST(Cgrid, RefusedCommandsChangeNothing) {
  Cgrid grid(0, -3);
  grid.SetClient(0, 0, new GridTestClient(5));
  // The commands check for themselves whether they apply, so calling them on a single cell leaves
  // it as it is.
  grid.SetZoomFullWidth(1);
  grid.SetZoomFullHeight(1);
  grid.SetZoomFullSize(1);
  grid.SetLinkToRow(nullptr, 1);
  grid.SetLinkToCol(nullptr, 1);
  grid.DeleteRow();
  grid.DeleteColumn();
  grid.DeleteAll();
  EXPECT_EQ(grid.ReduceCell(0.5), 0);
  EXPECT_EQ(grid.OptionsCellSize(), 0);
  EXPECT_EQ(grid.GetZoomed() + grid.GetLinked(), 0);
  ASSERT_NE(grid.GetCurrentClient(), nullptr);
  EXPECT_EQ(static_cast<GridTestClient*>(grid.GetCurrentClient())->m_nValue, 5);
  EXPECT_EQ(ColumnAt(grid, 1000), 0);

  Cgrid linked(2, 2);
  linked.SetLinkToCol(nullptr, 1);
  linked.AddColumnLeft();  // allowed: the column link does not stop columns
  linked.AddRowAbove();    // refused
  double h = 0, w = 0;
  int zw = 0, zh = 0, zs = 0;
  linked.GetCellInfo(2, 0, &h, &w, &zw, &zh, &zs);
  EXPECT_EQ(h, 1.0) << "no third row";
  linked.GetCellInfo(0, 2, &h, &w, &zw, &zh, &zs);
  Cgrid::Position p;
  linked.GetPosition(&p);
  EXPECT_EQ(p.m_nColumn, 1) << "the current column follows the inserted one";
}

TEST(Cgrid, InsertedRowsCopyTheClientsAndTheZoomOfTheirRow) {
  Cgrid grid(2, 2);
  FillClients(grid, 2, 2);
  grid.SetZoomFullWidth(1);  // (0, 0) hides (0, 1)
  grid.UpdateGridSize();
  ASSERT_NE(ClientAt(grid, CPoint(900, 100)), nullptr);
  EXPECT_EQ(ClientAt(grid, CPoint(900, 100))->m_nValue, 0) << "the zoomed cell spans the row";
  // Row 0 is copied into a new row 1 and the old row 1 becomes row 2. The copy in (1, 0) brings
  // its zoom along, so (1, 1) is hidden just as (0, 1) is.
  grid.AddRowBelow();
  // 1500 pixels less two separators give three rows 499 each: 0 to 498, 500 to 998 and 1000 to
  // 1498. The probes at y = 700 and 1400 hit rows 1 and 2.
  grid.SetRect(RECT{0, 0, 1000, 1499});
  grid.UpdateGridSize();
  double h = 0, w = 0;
  int zw = 0, zh = 0, zs = 0;
  grid.GetCellInfo(1, 0, &h, &w, &zw, &zh, &zs);
  EXPECT_EQ(zw, 1);
  grid.SelectCell(nullptr, 1, 0);
  auto* copy = static_cast<GridTestClient*>(grid.GetCurrentClient());
  EXPECT_EQ(copy->m_nValue, 0);
  EXPECT_EQ(copy->m_nCopiedWithData, 1);
  // While (1, 0) is zoomed it lies over its neighbour, so the zoom has to go before the copy in
  // (1, 1) can be found by point.
  grid.SetZoomFullWidth(0);
  grid.UpdateGridSize();
  auto* hiddenCopy = ClientAt(grid, CPoint(900, 700));
  ASSERT_NE(hiddenCopy, nullptr);
  EXPECT_EQ(hiddenCopy->m_nValue, 1);
  EXPECT_EQ(hiddenCopy->m_nCopiedWithData, 0) << "a hidden cell is copied without data";
  ASSERT_NE(ClientAt(grid, CPoint(900, 1400)), nullptr);
  EXPECT_GT(ClientAt(grid, CPoint(900, 1400))->m_nValue, 0) << "the old second row moved down";
}

TEST(Cgrid, DeleteAllKeepsACopyOfTheCurrentClient) {
  Cgrid grid(2, 2);
  FillClients(grid, 2, 2);
  // Sizes other than 1.0 show that the remaining cell does not inherit them.
  grid.SetCellSize(1, 0, 2.0, 0.5);
  ASSERT_EQ(grid.SelectCell(nullptr, 1, 0), 1);
  grid.DeleteAll();
  EXPECT_EQ(ColumnAt(grid, 1000), 0);
  double h = 0, w = 0;
  int zw = 0, zh = 0, zs = 0;
  grid.GetCellInfo(0, 0, &h, &w, &zw, &zh, &zs);
  EXPECT_EQ(h, 1.0);
  EXPECT_EQ(w, 1.0);
  auto* left = static_cast<GridTestClient*>(grid.GetCurrentClient());
  EXPECT_EQ(left->m_nValue, 10);
  EXPECT_EQ(left->m_nCopiedWithData, 1);
  EXPECT_EQ(Available(grid), "rc----------");
}

TEST(Cgrid, ReduceCellSetsOneSizeAndSaysWhenItIsThere) {
  Cgrid grid(1, 2);
  EXPECT_EQ(grid.ReduceCell(0.5), 1);
  EXPECT_EQ(grid.CellReduced(), 1);
  // The comparison has a tolerance: 0.504 counts as the 0.5 that is set.
  EXPECT_EQ(grid.CellReduced(0.504), 1);
  EXPECT_EQ(grid.ReduceCell(0.5), 0) << "already that size";
  grid.UpdateGridSize();
  // Widths 0.5 and 1.0 share 1000 pixels as 333 and 666, so the separator is at x = 333, between
  // the two probes.
  EXPECT_EQ(ColumnAt(grid, 332), 0);
  EXPECT_EQ(ColumnAt(grid, 334), 1);
  // NaN is unequal to any number, itself included. The second reset returning 0 shows that it was
  // really replaced.
  grid.SetCellSize(0, 1, std::nan(""), 1.0);
  EXPECT_EQ(grid.ResetRelativeCellSizes(), 1);
  EXPECT_EQ(grid.ResetRelativeCellSizes(), 0);
  Cgrid other(1, 2);
  other.SetCellSize(0, 1, 1.0, 3.0);
  // Sizes are accepted from a grid with the same rows and columns; the 2 x 2 grid below is
  // refused.
  EXPECT_EQ(grid.SetCellSizes(other), 1);
  EXPECT_EQ(grid.SetCellSizes(Cgrid(2, 2)), 0);
}

TEST(Cgrid, PinClicksHoldTheSelectionOnOneCell) {
  // Cells A (0 to 499) and B (501 to 1000); pins 20 pixels square inside the
  // 5-pixel frame at the top right: A's at x 474 to 494, B's at 975 to 995.
  Cgrid grid(1, 2);
  CRasterDC screen(1001, 1001);
  int pinChanged = -1, selected = -1;
  EXPECT_EQ(grid.SelectCell(&screen, CPoint(700, 500), &pinChanged, &selected), 1);
  EXPECT_EQ(selected, 1);
  grid.PinCurrentCell();  // B

  EXPECT_EQ(grid.SelectCell(&screen, CPoint(100, 100), &pinChanged, &selected), 0) << "B holds the pin";
  EXPECT_EQ(grid.InCurrentCell(CPoint(700, 500)), 1);
  EXPECT_EQ(grid.SelectCell(&screen, 0, 0), 1) << "a program's selection ignores pins";
  EXPECT_EQ(grid.SelectCell(&screen, 0, 1), 1);

  // A click on a pin gets past the hold of another cell: A takes both the pin and the selection
  // from B.
  EXPECT_EQ(grid.SelectCell(&screen, CPoint(480, 10), &pinChanged, &selected), 1) << "A's pin";
  EXPECT_EQ(pinChanged, 1);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(grid.InCurrentCell(CPoint(100, 100)), 1);
  EXPECT_EQ(grid.IsCurrentCellPinned(), 1);

  // Goes back to B with the pin still on A. The next click moves the pin over, and another at the
  // same point releases it.
  grid.SelectCell(&screen, 0, 1);
  EXPECT_EQ(grid.SelectCell(&screen, CPoint(980, 25), &pinChanged, &selected), 1) << "B's pin: B takes it";
  EXPECT_EQ(grid.SelectCell(&screen, CPoint(980, 25), &pinChanged, &selected), 1) << "and gives it up";
  EXPECT_EQ(pinChanged, 1);
  EXPECT_EQ(grid.IsCurrentCellPinned(), 0);
  // With no cell pinned, an ordinary click moves the selection again. pinChanged was 1 before and
  // is written anew by this call.
  EXPECT_EQ(grid.SelectCell(&screen, CPoint(100, 100), &pinChanged, &selected), 1);
  EXPECT_EQ(pinChanged, 0);

  grid.EnableTarget(0);
  EXPECT_EQ(grid.SelectCell(&screen, CPoint(980, 10), &pinChanged, &selected), 1);
  EXPECT_EQ(pinChanged, 0) << "no pins without pin buttons";
  EXPECT_EQ(grid.SelectCell(&screen, CPoint(500, 10), &pinChanged, &selected), 0) << "the separator";
}

TEST(Cgrid, LinksReachTheLinkedCellsOnly) {
  Cgrid grid(2, 2);
  FillClients(grid, 2, 2);
  // Links the row of the current cell (0, 0), so the partner is (0, 1) and the cell below stays
  // out.
  grid.SetLinkToRow(nullptr, 1);
  EXPECT_EQ(grid.GridHasLinkedRow(), 1);
  auto* partner = ClientAt(grid, CPoint(900, 100));
  auto* other = ClientAt(grid, CPoint(100, 900));
  partner->m_nAnswer = 1;
  const int record = 3;
  EXPECT_EQ(grid.UpdateLinks(&record), 1);
  EXPECT_EQ(partner->m_pLink, &record);
  EXPECT_EQ(partner->m_nVisible, 1);
  EXPECT_EQ(other->m_pLink, nullptr);
  ASSERT_NE(grid.GetCurrentClient(), nullptr);
  EXPECT_EQ(static_cast<GridTestClient*>(grid.GetCurrentClient())->m_pLink, nullptr) << "not to itself";
  grid.SetLinkToRow(nullptr, 0);
  // The partner would still answer 1, so the 0 shows that it is no longer asked.
  EXPECT_EQ(grid.UpdateLinks(&record), 0);
}

TEST(Cgrid, ZoomingToTheFullSizeCoversTheOthers) {
  Cgrid grid(2, 2);
  FillClients(grid, 2, 2);
  grid.SetZoomFullSize(1);
  // Hiding takes effect with the zoom itself, but the zoomed cell gets its larger rectangle from
  // UpdateGridSize. In between, a point over a hidden cell hits no client.
  auto* covered = ClientAt(grid, CPoint(100, 900));
  EXPECT_EQ(covered, nullptr) << "only the zoomed cell is shown";
  grid.UpdateGridSize();
  ASSERT_NE(ClientAt(grid, CPoint(900, 900)), nullptr);
  EXPECT_EQ(ClientAt(grid, CPoint(900, 900))->m_nValue, 0) << "it covers the grid";
  EXPECT_EQ(grid.OnlyOneCellShown(), 1);
  // A hidden cell cannot become the current one.
  EXPECT_EQ(grid.SelectCell(nullptr, 1, 1), 0);
}

TEST(Cgrid, ZoomedCellsSpanTheGridAndTheCellsTheyHideAreCovered) {
  // The edges of each client before any zoom.
  auto rectOf = [](const Cgrid& g, int row, int column) {
    Cgrid::Position p;
    p.m_nRow = row;
    p.m_nColumn = column;
    // The walk reaches hidden clients as well, which a lookup by point would miss.
    for (CgridClient* c = g.FirstClient(p); c != nullptr; c = g.NextClient(p)) {
      auto* client = static_cast<GridTestClient*>(c);
      if (client->m_nValue == 10 * row + column) return client->GetRect();
    }
    // Marks a client that was not found; no cell of a grid starting at 0 has these edges.
    return RECT{-1, -1, -1, -1};
  };
  auto covered = [](const Cgrid& g) {
    std::string counts;
    Cgrid::Position p;
    for (CgridClient* c = g.FirstClient(p); c != nullptr; c = g.NextClient(p))
      counts += static_cast<GridTestClient*>(c)->m_nCovered > 0 ? 'c' : '-';
    return counts;
  };
  for (int fullSize = 0; fullSize <= 1; ++fullSize) {
    SCOPED_TRACE(fullSize ? "full size" : "full height");
    Cgrid grid(2, 2);
    FillClients(grid, 2, 2);
    grid.SetRect(RECT{0, 0, 400, 300});
    grid.UpdateGridSize();
    // The edges before the zoom serve as the yardstick, so frame and separator widths need not be
    // known here.
    const RECT topLeft = rectOf(grid, 0, 0), bottomRight = rectOf(grid, 1, 1);
    ASSERT_LT(topLeft.bottom, bottomRight.top);
    ASSERT_LT(topLeft.right, bottomRight.left);
    // From (0, 1) the two zooms differ at the left edge: full height keeps that of the right
    // column, full size moves to that of the left one.
    ASSERT_EQ(grid.SelectCell(nullptr, 0, 1), 1);
    if (fullSize)
      grid.SetZoomFullSize(1);
    else
      grid.SetZoomFullHeight(1);
    grid.UpdateGridSize();
    const RECT zoomed = rectOf(grid, 0, 1);
    EXPECT_EQ(zoomed.top, topLeft.top);
    EXPECT_EQ(zoomed.bottom, bottomRight.bottom);
    EXPECT_EQ(zoomed.left, fullSize ? topLeft.left : bottomRight.left);
    EXPECT_EQ(zoomed.right, bottomRight.right);
    // Clients in row order: 0, 1, 10, 11; the zoomed one is never covered.
    EXPECT_EQ(covered(grid), fullSize ? "c-cc" : "---c");
    // Lies just inside the bottom right corner of the old cell (1, 1), which both zooms hide.
    auto* shown = ClientAt(grid, CPoint(bottomRight.right - 1, bottomRight.bottom - 1));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_nValue, 1) << "the zoomed cell lies over the one it hides";
  }
}
