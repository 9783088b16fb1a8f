// Loading a grid cannot be tricked into two owners of one client (a stored
// reference to an object already loaded is refused) or into undefined
// arithmetic by the values it holds; a refused load leaves nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/Cgrid.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CObArray.h"
#include "platform/afx/CObList.h"
#include "platform/afx/CRasterDC.h"
#include "support/ArchiveTesting.h"

// A client that owns one child object (read as owned) and counts the live
// instances, so that the tests see leaks and double frees.
class OwningGridClient : public CgridClient {
  DECLARE_SERIAL(OwningGridClient)

public:
  OwningGridClient() { ++s_live; }
  ~OwningGridClient() override {
    if (m_pChild != this) delete m_pChild;
    --s_live;
  }
  void Serialize(CArchive& ar) override {
    CgridClient::Serialize(ar);
    if (ar.IsStoring())
      ar << m_pChild;
    else
      m_pChild = ReadOwned<CObject>(ar);
  }
  CObject* m_pChild = nullptr;  // owned
  static int s_live;
};

IMPLEMENT_SERIAL(OwningGridClient, CgridClient, 0)
int OwningGridClient::s_live = 0;

namespace {

// Loads bytes into a grid that holds one client of its own beforehand;
// returns the archive error's cause (-1 when none).
int LoadIntoGrid(const Bytes& bytes, Cgrid& grid, CObArray* before = nullptr) {
  return CauseOf<CArchiveException>([&] {
    LoadFromBytes(bytes, [&](CArchive& ar) {
      if (before != nullptr) before->Serialize(ar);
      grid.Serialize(ar);
    });
  });
}

}  // namespace

TEST(CgridOwnership, CraftedReferencesAreRefusedAndNothingLeaks) {
  // Each layout is written from a state no real grid has (one client in two
  // cells, a client owning itself, a client that is also an element of an
  // array stored before the grid); the archive writes the second occurrence
  // as a back reference.
  struct Case {
    const char* name;
    int rows, columns;
    bool selfChild;
    bool inArray;
  };
  const Case cases[] = {
      {"a client shared by two cells", 1, 2, false, false},
      {"a client that refers to itself", 1, 1, true, false},
      {"a reference to an element of an earlier array", 1, 1, false, true},
  };
  for (const Case& c : cases) {
    auto shared = std::make_unique<OwningGridClient>();
    if (c.selfChild) shared->m_pChild = shared.get();
    Bytes bytes;
    {
      Cgrid crafted(c.rows, c.columns);
      for (int j = 0; j < c.columns; ++j) crafted.SetClient(0, j, shared.get());
      CObArray array;
      array.Add(shared.get());
      bytes = StoreToBytes([&](CArchive& ar) {
        if (c.inArray) array.Serialize(ar);
        crafted.Serialize(ar);
      });
      crafted.DetachAllGridClients();
    }
    shared->m_pChild = nullptr;
    shared.reset();
    ASSERT_EQ(OwningGridClient::s_live, 0);

    Cgrid grid(1, 3);
    grid.SetClient(0, 2, new OwningGridClient);
    CObArray array;
    EXPECT_EQ(LoadIntoGrid(bytes, grid, c.inArray ? &array : nullptr), CArchiveException::badIndex) << c.name;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) delete array[i];
    Cgrid::Position p;
    EXPECT_NE(grid.FirstClient(p), nullptr) << c.name << ": the grid is as it was";
    EXPECT_EQ(p.m_nColumn, 2) << c.name;
    EXPECT_EQ(OwningGridClient::s_live, 1) << c.name << ": only the grid's own client is left";
  }
}

TEST(CgridOwnership, ARefusedArrayFreesTheElementsItHadLoaded) {
  CObArray source;
  OwningGridClient first, second;
  source.Add(&first);
  source.Add(&second);
  source.Add(&first);  // a reference to an element of the same array is allowed
  const Bytes full = StoreToBytes([&](CArchive& ar) { source.Serialize(ar); });
  const int liveBefore = OwningGridClient::s_live;
  for (size_t n = 0; n < full.size(); ++n) {
    const Bytes cut(full.begin(), full.begin() + static_cast<long>(n));
    CObArray loaded;
    const int cause = CauseOf<CArchiveException>([&] { LoadFromBytes(cut, [&](CArchive& ar) { loaded.Serialize(ar); }); });
    EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << n;
    EXPECT_EQ(loaded.GetSize(), 0) << "cut at " << n;
    EXPECT_EQ(OwningGridClient::s_live, liveBefore) << "cut at " << n;
  }
  CObArray loaded;
  LoadFromBytes(full, [&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(loaded.GetSize(), 3);
  EXPECT_EQ(loaded[2], loaded[0]);
  delete loaded[0];
  delete loaded[1];
}

TEST(CgridOwnership, ARefusedListFreesTheElementsItHadLoadedAndKeepsItsOwn) {
  OwningGridClient first, second;
  CObList source;
  source.AddTail(&first);
  source.AddTail(&second);
  const Bytes full = StoreToBytes([&](CArchive& ar) { source.Serialize(ar); });
  const int liveBefore = OwningGridClient::s_live;
  const Bytes cut(full.begin(), full.end() - 1);
  CObList loaded;
  loaded.AddTail(&first);  // loading appends; what was there stays
  EXPECT_EQ(CauseOf<CArchiveException>([&] { LoadFromBytes(cut, [&](CArchive& ar) { loaded.Serialize(ar); }); }),
            CArchiveException::endOfFile);
  EXPECT_EQ(loaded.GetCount(), 1);
  EXPECT_EQ(loaded.GetHead(), &first);
  EXPECT_EQ(OwningGridClient::s_live, liveBefore);
}

TEST(CgridHostileValues, StoredWidthsAndSizesOutsideTheirRangesAreRefused) {
  // A 1 x 1 grid: version, class record, rectangle, then the settings block
  // at 36, the row height at 166, the column width at 176, the cell's frame
  // (after its has-client word, its class record and the back reference to
  // the drawable's) with its width at 223.
  const Bytes good = StoreToBytes([](CArchive& ar) {
    Cgrid grid(1, 1);
    grid.Serialize(ar);
  });
  double stored = 0.0;
  std::memcpy(&stored, good.data() + 166, sizeof stored);
  ASSERT_EQ(stored, 1.0);
  LONG frameWidth = 0;
  std::memcpy(&frameWidth, good.data() + 223, sizeof frameWidth);
  ASSERT_EQ(frameWidth, 5);

  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    size_t at;
    LONG value;      // written when `size` is 0
    double size = 0;
  };
  const Case cases[] = {
      {"cell frame width INT_MAX", 36 + 28, INT_MAX},
      {"separator width 0x7F000001", 36 + 12, 0x7F000001},
      {"separator width -1", 36 + 12, -1},
      {"frame width INT_MAX", 223, INT_MAX},
      {"row height NaN", 166, 0, std::nan("")},
      {"row height inf", 166, 0, inf},
      {"column width 0", 176, 0, -0.0},
      {"column width -1", 176, 0, -1.0},
      {"column width 1e300", 176, 0, 1e300},
  };
  for (const Case& c : cases) {
    Bytes bytes = good;
    if (c.size != 0.0 || std::signbit(c.size))
      std::memcpy(bytes.data() + c.at, &c.size, sizeof c.size);
    else
      std::memcpy(bytes.data() + c.at, &c.value, sizeof c.value);
    Cgrid grid(1, 2);
    EXPECT_EQ(LoadIntoGrid(bytes, grid), CArchiveException::genericException) << c.name;
    Cgrid::Position p;
    grid.FindCell(CPoint(999, 10), p);
    EXPECT_EQ(p.m_nColumn, 1) << c.name << ": the grid is as it was";
  }
}

TEST(CgridHostileValues, LayoutArithmeticHoldsForAnySizeAndRectangle) {
  // Sizes given through the interface are not checked; the layout still
  // keeps every edge inside int's range.
  CRasterDC dc(200, 200);
  for (double size : {1e300, 1e-300, std::nan(""), -1.0, 0.0}) {
    Cgrid grid(2, 2);
    grid.SetCellSize(0, 0, size, size);
    grid.SetRect(RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    grid.UpdateGridSize();
    grid.SetRect(RECT{0, 0, 199, 199});
    grid.Draw(&dc);
  }
}
