/*
 * Checks CgraphReport, a page that draws its traces through a graph member and holds the settings,
 * axis names, amplifiers, annotations and markers that go with them. Drawing is judged by what
 * stub traces count and what a metafile or raster context records. Storage is judged from bytes: a
 * page is written to memory, sometimes altered, and loaded, mostly with its schema number set by
 * hand. The last tests use a registry sandbox, because the font bounds are static and read once in
 * a process, by the first page made.
 */
#include "engine/CgraphReport.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/CMarker.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CMetaFileDC.h"
#include "platform/afx/CRasterDC.h"
#include "platform/win32/MessageBeep.h"
#include "support/ArchiveTesting.h"
#include "support/StoredFields.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"
#include "support/TestTraces.h"

namespace {

// A page whose graph the tests can look at.
class TestPage : public CgraphReport {
public:
  using CgraphReport::m_Graph;
  using CgraphReport::m_Settings;
  void Use(Ctrace** traces, int count) {
    m_Graph.SetTrace(traces, count);
    SetRect(RECT{0, 0, 600, 400});
    SetRange(0.0, 10.0);
  }
};

// A trace that draws the markers it was given, as the peak traces do.
class MarkerTrace : public StubTrace {
public:
  using StubTrace::Draw;
  void Draw(CDC* dc) override {
    StubTrace::Draw(dc);
    // The x range 0 to 10 here has to match the one that Use gives the page, or the markers would
    // land beside their places.
    if (m_pMarker)
      m_pMarker->Draw(dc, 0, 0.0, 100.0, -1.0, m_rect.bottom, 0.0, 10.0,
                      (m_rect.right - m_rect.left) / 10.0, m_rect.left, nullptr, 0);
  }
};

CMarker Marker(double y1, double y2, double x1, double x2) {
  CMarker m;
  m.y1 = y1;
  m.y2 = y2;
  m.x1 = x1;
  m.x2 = x2;
  return m;
}

// Only the box of ProcessBoxRequired is drawn in pure red here, while the test's own marker is
// blue, so the count tells the two apart.
int RedLines(const CMetaFileDC& dc) {
  int n = 0;
  for (const gdi::Record* r : recorded::Of(dc, gdi::RecordOp::LineTo))
    if (r->state.pen.lopnColor == RGB(255, 0, 0)) ++n;
  return n;
}

double Low(const CgraphReport& page) {
  double low = 0;
  page.GetNormalization(nullptr, &low, nullptr);
  return low;
}

double High(const CgraphReport& page) {
  double high = 0;
  page.GetNormalization(nullptr, nullptr, &high);
  return high;
}

}  // namespace

// A refused zoom returns 0, beeps once and leaves the window alone; a zoom that is only partly
// possible is cut to the limit and counts as a change.
TEST(CgraphReport, VerticalZoomStopsWithABeepAtItsLimits) {
  struct Case {
    const char* what;
    Ctrace::NormalMode mode;
    double low, high;
    bool expand;
    double factor;
    int changed;
    double newLow, newHigh;
  };
  // Expanding divides the window's height and keeps its low end: 10 to 50 by 4 gives 10 to 20.
  // Contracting multiplies it: 50 to 99 by 2 would reach 148 and is cut to 100. A fixed range is
  // first replaced by 0 to 100 percent, so 3 to 7 expanded by 2 gives 0 to 50. The smallest height
  // is 0.1, and 99.995 counts as the top already.
  const Case cases[] = {
      {"expand at the smallest window", Ctrace::PercentOfBase, 0.0, 0.1, true, 2.0, 0, 0.0, 0.1},
      {"expand to the smallest window", Ctrace::PercentOfBase, 0.0, 0.05, true, 2.0, 1, 0.0, 0.1},
      {"expand", Ctrace::PercentOfBase, 10.0, 50.0, true, 4.0, 1, 10.0, 20.0},
      {"expand from a fixed range", Ctrace::FixedRange, 3.0, 7.0, true, 2.0, 1, 0.0, 50.0},
      {"contract at the top", Ctrace::PercentOfBase, 50.0, 99.995, false, 2.0, 0, 50.0, 99.995},
      {"contract to the top", Ctrace::PercentOfBase, 50.0, 99.0, false, 2.0, 1, 50.0, 100.0},
      {"contract from a fixed range", Ctrace::FixedRange, 3.0, 7.0, false, 2.0, 1, 0.0, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPage page;
    page.SetNormalization(c.mode, c.low, c.high);
    // The beep count is shared by the whole process, so it is cleared before each case.
    win32::ResetMessageBeeps();
    EXPECT_EQ(c.expand ? page.ExpandVertical(c.factor) : page.ContractVertical(c.factor), c.changed);
    EXPECT_EQ(win32::MessageBeepCount(), c.changed ? 0 : 1);
    EXPECT_DOUBLE_EQ(Low(page), c.newLow);
    EXPECT_DOUBLE_EQ(High(page), c.newHigh);
  }
}

TEST(CgraphReport, EverySegmentIsScaledToTheLargestOfItsTrace) {
  TestPage page;
  StubTrace trace;
  trace.segments = {StubTrace(100.0), StubTrace(50.0), StubTrace(0.0)};
  Ctrace* one[] = {&trace};
  page.Use(one, 1);
  page.SetNormalization(Ctrace::PercentOfBase, 0.0, 80.0);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  page.Draw(&dc);
  // The factor is the trace's largest maximum over the segment's own: 100 / 50 = 2, so the second
  // segment's high end is 80 x 2 = 160 percent of 50, the same intensity as 80 percent of 100. A
  // segment whose maximum is 0 keeps factor 1, as there is nothing to divide by.
  const double expected[] = {80.0, 160.0, 80.0};  // factors 1, 2 and 1
  for (int s = 0; s < 3; ++s) {
    double low = -1, high = -1;
    trace.segments[static_cast<size_t>(s)].GetScalingMode(nullptr, nullptr, nullptr, nullptr, &low, &high);
    EXPECT_EQ(low, 0.0) << s;
    EXPECT_DOUBLE_EQ(high, expected[s]) << s;
  }
}

TEST(CgraphReport, SplitPagesDrawOneStripPerSliceUnlessATraceHasSegments) {
  struct Case {
    int segments;
    int draws;
  };
  // A plain trace is drawn once for each of the three strips. With two segments the split is left
  // out and the trace is drawn once.
  for (const Case c : {Case{1, 3}, Case{2, 1}}) {
    TestPage page;
    StubTrace trace;
    if (c.segments > 1) trace.segments.resize(static_cast<size_t>(c.segments));
    Ctrace* one[] = {&trace};
    page.Use(one, 1);
    page.SetSplits(1, 3);
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    page.Draw(&dc);
    EXPECT_EQ(trace.draws, c.draws) << c.segments;
  }
}

TEST(CgraphReport, HostileStoredSettingsAreClampedOrRefusedAndDrawnAtOnce) {
  // A stored page with splitting on, one value of its settings block (at
  // offset 32 of the stored form) changed, loaded and drawn 20,000 pixels
  // high (room for 256 strips).
  // A split count below 1 draws one strip and loads as 1; one above what a
  // page has room for, or an offset, range, window or gap that is not a
  // finite number, is damage.
  struct Case {
    const char* name;
    size_t offset;
    int64_t value;  // an int, or the bits of a double at offsets 32 .. 56 and 88 .. 136
    bool refused;
    int count;  // once loaded
    int strips;
  };
  const auto real = [](double v) { return std::bit_cast<int64_t>(v); };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"split count 0", 68, 0, false, 1, 1},
      {"split count INT_MIN", 68, INT_MIN, false, 1, 1},
      {"split count 3", 68, 3, false, 3, 3},
      {"split count 256", 68, 256, false, 256, 256},
      {"split count 257", 68, 257, true, 0, 0},
      {"split count 100,000", 68, 100000, true, 0, 0},
      {"split count INT_MAX", 68, INT_MAX, true, 0, 0},
      {"x offset NaN", 32, real(nan), true, 0, 0},
      {"y offset infinite", 40, real(inf), true, 0, 0},
      {"x range low NaN", 48, real(nan), true, 0, 0},
      {"x range high minus infinity", 56, real(-inf), true, 0, 0},
      {"normalisation low NaN", 88, real(nan), true, 0, 0},
      {"normalisation high infinite", 96, real(inf), true, 0, 0},
      {"first gap NaN", 104, real(nan), true, 0, 0},
      {"second gap infinite", 112, real(inf), true, 0, 0},
      {"real-time low NaN", 128, real(nan), true, 0, 0},
      {"real-time high infinite", 136, real(inf), true, 0, 0},
  };
  TestPage page;
  page.SetSplits(1, 2);
  const Bytes sound = StoreToBytes([&](CArchive& ar) { page.Serialize(ar); });
  constexpr size_t kBlock = 32;  // the CdrawnRect class record and the rectangle
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the sound bytes, so only the one field is changed.
    Bytes bytes = sound;
    // Good for the offsets in this table only: the fields at 0 to 28 are ints as well, but no case
    // uses them.
    const bool isDouble = c.offset < 64 || (c.offset >= 88 && c.offset != 120 && c.offset != 124);
    if (isDouble) {
      std::memcpy(bytes.data() + kBlock + c.offset, &c.value, 8);
    } else {
      const auto word = static_cast<int32_t>(c.value);
      std::memcpy(bytes.data() + kBlock + c.offset, &word, 4);
    }
    TestPage loaded;
    const int cause = CauseOf<CArchiveException>([&] {
      LoadFromBytes(bytes, [&](CArchive& ar) {
        // Serialize is called directly, past the operator that would take the schema from a class
        // record, so the schema is set by hand.
        ar.SetObjectSchema(3);
        loaded.Serialize(ar);
      });
    });
    if (c.refused) {
      EXPECT_EQ(cause, CArchiveException::genericException);
      continue;
    }
    ASSERT_EQ(cause, -1);
    EXPECT_EQ(loaded.GetSettings().splitCount, c.count);
    StubTrace trace;
    Ctrace* one[] = {&trace};
    loaded.Use(one, 1);
    // Has to follow Use, which would set the height back to 400.
    loaded.SetRect(RECT{0, 0, 600, 20000});
    CMetaFileDC dc;
    ASSERT_TRUE(dc.Create());
    loaded.Draw(&dc);
    EXPECT_EQ(trace.draws, c.strips);
  }
}

// SetSplits holds the count to 1..256, the range that loading accepts, so a count set here can be
// stored and loaded again: 257 becomes 256.
TEST(CgraphReport, SplitCountsAreKeptWithinWhatAPageLoads) {
  const int cases[][2] = {{-5, 1}, {0, 1}, {1, 1}, {4, 4}, {256, 256}, {257, 256}, {100000, 256}, {INT_MAX, 256}};
  for (const auto& c : cases) {
    TestPage page;
    page.SetSplits(1, c[0]);
    EXPECT_EQ(page.GetSettings().splitCount, c[1]) << c[0];
  }
}

TEST(CgraphReport, AxisNamesOnlyWhenPrintingShowOnPrintersAndMetafiles) {
  TestPage page;
  StubTrace trace;
  Ctrace* one[] = {&trace};
  page.Use(one, 1);
  CString name(L"Relative Abundance");
  page.SetYAxis(1, name, CgraphReport::NamedWhenPrinting, 0);
  CRasterDC screen(600, 400);
  page.Draw(&screen);
  EXPECT_EQ(page.m_Graph.YAxisNamePointer(0), nullptr);
  CMetaFileDC metafile;
  ASSERT_TRUE(metafile.Create());
  // The same page again: the name withheld from the screen must come back for this context.
  page.Draw(&metafile);
  EXPECT_EQ(page.m_Graph.GetYAxisName(0), name);
  bool written = false;
  for (const recorded::Text& t : recorded::Texts(metafile)) written |= t.text == name.str();
  EXPECT_TRUE(written);
}

TEST(CgraphReport, TheProcessBoxIsDrawnButNeitherKeptNorStoredAndUserMarkersStay) {
  TestPage page;
  MarkerTrace trace;
  // The trace draws from the page's own list, the one the Remove calls below are tried on.
  trace.SetMarker(&page.Markers());
  Ctrace* one[] = {&trace};
  page.Use(one, 1);
  // A user's line without end symbols, the kind the box is made of.
  page.Markers().Add(CmarkerList::Line, 0, 5.0, 5.0, 1.0, 2.0, 0, 0, 0, RGB(0, 0, 255), RGB(0, 0, 255),
                     Csymbol::none, 0, 0.0, 0.0, eFillAbove);
  page.ProcessBoxRequired(3.0, 6.0);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  page.Draw(&dc);
  page.Draw(&dc);
  // A box left in the list by the first Draw could be drawn again beside the new one and give more
  // than 8.
  EXPECT_EQ(RedLines(dc), 8);  // four sides, twice
  // The box as it would be if kept as a marker: x 3 to 6 over the full height of 0 to 100. Remove
  // returns 0 when the list has no such marker.
  const CMarker box = Marker(0.0, 100.0, 3.0, 6.0);
  EXPECT_EQ(page.Markers().Remove(box), 0);

  // Stored as an object pointer, so the class goes with it and loading creates a new page, which
  // the test then owns.
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << static_cast<CObject*>(&page); });
  CgraphReport* loaded = nullptr;
  LoadFromBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
  std::unique_ptr<CgraphReport> owner(loaded);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Markers().Remove(box), 0);
  EXPECT_EQ(loaded->Markers().Remove(Marker(5.0, 5.0, 1.0, 2.0)), 1);
  EXPECT_EQ(page.Markers().Remove(Marker(5.0, 5.0, 1.0, 2.0)), 1);
}

// The settings block with every field its own value, from the start of
// the block (after the CdrawnRect class record and the rectangle).
const StoredFields kDistinctSettings = {
    {0, 4, 11},  {4, 4, 12},  {8, 4, 13},  {12, 4, 14}, {16, 4, 15}, {20, 4, 16}, {24, 4, 17}, {28, 4, 18},
    StoredField::Real(32, 0.25), StoredField::Real(40, 1.5), StoredField::Real(48, 2.75),
    StoredField::Real(56, 3.5), {64, 4, 19}, {68, 4, 20}, {72, 4, 21}, {76, 4, 22}, {80, 4, 23},
    StoredField::Real(88, 4.25), StoredField::Real(96, 5.5), StoredField::Real(104, 6.75),
    StoredField::Real(112, 7.25), {120, 4, 24}, {124, 4, 25}, StoredField::Real(128, 8.5),
    StoredField::Real(136, 9.75), {144, 4, 26},
};

TEST(CgraphReport, EverySettingIsStoredInAndLoadedFromItsOwnPlace) {
  ASSERT_EQ(FixtureFaults(kDistinctSettings), "");
  TestPage page;
  CgraphReport::Settings& s = page.m_Settings;
  // Each field gets its own number so that two swapped fields show up. The split count of 20 and
  // the finite doubles also pass the checks made on loading.
  s.xNamed = 11, s.yNamed = 12, s.zNamed = 13, s.xOption = 14, s.yOption = 15, s.zOption = 16;
  s.xOffsetOn = 17, s.yOffsetOn = 18, s.xOffset = 0.25, s.yOffset = 1.5, s.rangeLow = 2.75, s.rangeHigh = 3.5;
  s.splitOn = 19, s.splitCount = 20, s.baseMode = 21, s.normalMode = 22, s.scaledSame = 23;
  s.normalLow = 4.25, s.normalHigh = 5.5, s.firstGap = 6.75, s.secondGap = 7.25, s.lowFollowsData = 24;
  s.highFollowsData = 25, s.realTimeLow = 8.5, s.realTimeHigh = 9.75, s.lastWord = 26;
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { page.Serialize(ar); });
  constexpr size_t kBlock = 32;  // the CdrawnRect class record and the rectangle
  ASSERT_GT(bytes.size(), kBlock + 256);
  // Compares all 256 bytes, gaps included, such as 84 to 87 between the int at 80 and the double
  // at 88.
  EXPECT_EQ(Bytes(bytes.begin() + kBlock, bytes.begin() + kBlock + 256), LayOut(256, kDistinctSettings))
      << FieldDifferences(bytes, kBlock, kDistinctSettings);

  // Loads from the expected table, not from what was stored. A field misplaced alike on storing
  // and loading would survive a round trip, but not this.
  Bytes table = bytes;
  const Bytes block = LayOut(256, kDistinctSettings);
  std::copy(block.begin(), block.end(), table.begin() + kBlock);
  TestPage loaded;
  EXPECT_EQ(LoadFromBytes(table, [&](CArchive& ar) {
              ar.SetObjectSchema(3);
              loaded.Serialize(ar);
            }),
            0u);
  // Reads the settings as raw bytes, which needs the struct in memory to have the stored offsets.
  const auto* read = reinterpret_cast<const BYTE*>(&loaded.GetSettings());
  EXPECT_EQ(FieldDifferences(Bytes(read, read + sizeof(CgraphReport::Settings)), 0, kDistinctSettings), "");
}

TEST(CgraphReport, StoredAtSchemaThreeAndLoadedBack) {
  TestPage page;
  CString x(L"Time (min)"), z(L"m/z");
  page.SetXAxis(1, x, CgraphReport::AlwaysNamed);
  page.SetYAxisName(0, L"Counts");
  page.SetYAxisName(7, L"Absorbance");
  page.SetZAxis(0, z, CgraphReport::NeverNamed);
  page.SetPercentYScale(3, 0);
  page.NameFromDetectorType(5, 0);
  page.SetGlobalYAxisLabel(0);
  page.SetRange(2.5, 7.5);
  page.SetNormalization(Ctrace::FixedRange, Ctrace::WholeTrace, 0, 10.0, 1000.0);
  page.Amplifiers().Add(5.0, 3.0, 4.0);
  CString label(L"note");
  page.Annotations().Add(&label, 1, 0, 0, 0.0, CtextLabel::xLeft, CtextLabel::yTop, CtextLabel::alignLeft, 0, 0, 0,
                         3.0, 40.0, 0, 0.0, 0.0, 0, nullptr, nullptr, nullptr);
  page.SetRect(RECT{1, 2, 3, 4});

  const Bytes bytes = StoreToBytes([&](CArchive& ar) { page.Serialize(ar); });
  // The CdrawnRect class record (16 bytes) and the rectangle, then the
  // settings padded with zeros to 256 bytes.
  ASSERT_GT(bytes.size(), 32u + 256u);
  // The settings take 152 bytes, the last int at 144 and four bytes of padding after it, so the
  // zeros run from there to 256.
  for (size_t i = 32 + 152; i < 32 + 256; ++i) EXPECT_EQ(bytes[i], 0) << i;

  TestPage loaded;
  EXPECT_EQ(LoadFromBytes(bytes, [&](CArchive& ar) {
              ar.SetObjectSchema(3);
              loaded.Serialize(ar);
            }),
            0u);
  EXPECT_EQ(loaded.GetXAxisName(), x);
  EXPECT_EQ(loaded.GetYAxisName(0), CString(L"Counts"));
  EXPECT_EQ(loaded.GetYAxisName(7), CString(L"Absorbance"));
  EXPECT_EQ(loaded.GetZAxisName(), z);
  EXPECT_EQ(loaded.GetPercentYScale(3), 0);
  // The graph holds these values too, so loading has to pass them on.
  EXPECT_EQ(loaded.m_Graph.GetPercentYScale(3), 0);
  EXPECT_EQ(loaded.NameFromDetectorType(5), 0);
  EXPECT_EQ(loaded.GetGlobalYAxisLabel(), 0);
  EXPECT_EQ(loaded.m_Graph.GlobalYAxisLabel(), 0);
  // memcmp also covers the padding between the fields, so both structs need equal bytes there as
  // well.
  EXPECT_EQ(std::memcmp(&loaded.GetSettings(), &page.GetSettings(), sizeof(CgraphReport::Settings)), 0);
  // 3.5 lies in the amplified range 3.0 to 4.0, whose factor is 5.
  EXPECT_EQ(loaded.Amplifiers().Factor(3.5), 5.0);
  ASSERT_EQ(loaded.Annotations().Labels().size(), 1u);
  EXPECT_EQ(loaded.Annotations().Labels()[0].lines[0], label);
  EXPECT_EQ(loaded.GetRect().right, 3);
}

namespace {

// A page record of an older schema: schema 0 has no class records, schema 2
// stores the eight y names without their flags.
Bytes OldPage(UINT schema) {
  // Writes by hand the order in which an older page was stored: rectangle, settings block, names,
  // amplifiers, annotations, markers. The order must stay as it is, since the parts of a record
  // are found by their position.
  return StoreToBytes([&](CArchive& ar) {
    if (schema >= 1) ar.WriteClass(RUNTIME_CLASS(CdrawnRect));
    const RECT rect{0, 0, 100, 50};
    ar.Write(&rect, sizeof rect);
    CgraphReport::Settings settings;
    settings.rangeHigh = 42.0;
    BYTE block[256] = {};
    std::memcpy(block, &settings, sizeof settings);
    ar.Write(block, sizeof block);
    ar << CString(L"Time");
    if (schema == 2) {
      for (int i = 0; i < 8; ++i) ar << CString(i == 1 ? L"Second" : L"Counts");
      // The two zeros exist in schema 2 alone, where GetGlobalYAxisLabel then gives 0; the older
      // schemas have no such value and give 1.
      ar << CString(L"Z") << LONG{0} << LONG{0};
    } else {
      ar << CString(L"Counts") << CString(L"Z");
    }
    CmarkerList markers;
    markers.Add(CmarkerList::Box, 0, 1.0, 2.0, 3.0, 4.0, 0, 1, 0, 0, 0, Csymbol::none, 0, 0, 0, eFillAbove);
    const BYTE empty = 1;
    if (schema >= 1) {
      Camplify amplifiers;
      ar.WriteClass(RUNTIME_CLASS(Camplify));
      amplifiers.Serialize(ar);
      CtextLabel labels;
      ar.WriteClass(RUNTIME_CLASS(CtextLabel));
      labels.Serialize(ar);
      ar.WriteClass(RUNTIME_CLASS(CmarkerList));
    } else {
      ar.Write(&rect, sizeof rect);  // the amplifiers: rectangle and empty flag
      ar << empty;
      ar.Write(&rect, sizeof rect);  // the annotations
      ar << empty;
    }
    // Last in each schema. Finding its one box after loading shows that the parts before it were
    // read at their right length.
    markers.Serialize(ar);
  });
}

}  // namespace

TEST(CgraphReport, OlderSchemasLoad) {
  for (UINT schema : {0u, 1u, 2u}) {
    SCOPED_TRACE(schema);
    TestPage page;
    EXPECT_EQ(LoadFromBytes(OldPage(schema), [&](CArchive& ar) {
                ar.SetObjectSchema(schema);
                page.Serialize(ar);
              }),
              0u);
    EXPECT_EQ(page.GetXAxisName(), CString(L"Time"));
    EXPECT_EQ(page.GetYAxisName(0), CString(L"Counts"));
    EXPECT_EQ(page.GetYAxisName(1), CString(schema == 2 ? L"Second" : L""));
    EXPECT_EQ(page.GetZAxisName(), CString(L"Z"));
    EXPECT_EQ(page.GetGlobalYAxisLabel(), schema == 2 ? 0 : 1);
    EXPECT_EQ(page.GetSettings().rangeHigh, 42.0);
    EXPECT_EQ(page.Markers().Remove(Marker(1.0, 2.0, 3.0, 4.0)), 1);
  }
}

TEST(CgraphReport, ALaterSchemaIsRefused) {
  TestPage page;
  // The bytes are a schema 1 page that loads under its own number, so the number 4 alone has to
  // cause the refusal.
  const Bytes bytes = OldPage(1);
  EXPECT_EQ(CauseOf<CArchiveException>([&] {
              LoadFromBytes(bytes, [&](CArchive& ar) {
                ar.SetObjectSchema(4);
                page.Serialize(ar);
              });
            }),
            CArchiveException::badSchema);
}

TEST(CgraphReport, ACopyDrawsOnItsOwnNames) {
  StubTrace trace;
  Ctrace* one[] = {&trace};
  auto original = std::make_unique<TestPage>();
  original->SetXAxisName(L"Time");
  original->SetYAxisName(0, L"Counts");
  original->ProcessBoxRequired(1.0, 2.0);
  TestPage copy(*original);
  // The original goes before the copy is drawn. A graph in the copy that still pointed at the
  // original's names would read freed memory here.
  original.reset();
  EXPECT_EQ(copy.GetYAxisName(0), CString(L"Counts"));
  copy.Use(one, 1);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  copy.Draw(&dc);
  EXPECT_EQ(RedLines(dc), 0);  // the copy has no process box
  EXPECT_EQ(trace.draws, 1);
}

class CgraphReportFont : public RegistrySandbox {
protected:
  void SetUp() override {
    RegistrySandbox::SetUp();
    // Cleared so that the first page of each test reads the sandbox and does not go on with values
    // kept from an earlier page.
    CgraphReport::bRegistryParmsReadOnce = 0;
  }
  void TearDown() override {
    CgraphReport::bRegistryParmsReadOnce = 0;  // the next page reads the defaults again
    RegistrySandbox::TearDown();
  }
  std::optional<win32::RegValue> Value(const wchar_t* name) {
    return Store().GetValue(win32::RegRoot::CurrentUser, L"Global", name);
  }
};

TEST_F(CgraphReportFont, MissingValuesTakeTheirDefaultsAndAreWrittenBack) {
  // Making a page is enough to read the values and write back the missing ones.
  CgraphReport page;
  EXPECT_EQ(std::get<std::wstring>(*Value(L"Kstrl_ProporPitchFontName")), L"Arial");
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMinSize")), 0.111);
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMaxSize")), 0.167);
  EXPECT_STREQ(page.Font().m_szFaceName, L"Arial");
}

TEST_F(CgraphReportFont, BoundsOutOfOrderAreBothReset) {
  Store().SetValue(win32::RegRoot::CurrentUser, L"Global", L"Kstrl_ProporPitchFontName", std::wstring(L"Tahoma"));
  Store().SetValue(win32::RegRoot::CurrentUser, L"Global", L"Kstrl_ProporPitchFontMinSize", 0.3);
  // The minimum of 0.3 is now above the maximum of 0.2. Both go back to their defaults, not just
  // one, while the name Tahoma is kept.
  Store().SetValue(win32::RegRoot::CurrentUser, L"Global", L"Kstrl_ProporPitchFontMaxSize", 0.2);
  CgraphReport page;
  EXPECT_STREQ(page.Font().m_szFaceName, L"Tahoma");
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMinSize")), 0.111);
  EXPECT_EQ(std::get<double>(*Value(L"Kstrl_ProporPitchFontMaxSize")), 0.167);
  EXPECT_EQ(CgraphReport::dMinFontSize, 0.111);
}

TEST_F(CgraphReportFont, TheRegistryIsReadOncePerProcess) {
  Store().SetValue(win32::RegRoot::CurrentUser, L"Global", L"Kstrl_ProporPitchFontMinSize", 0.1);
  Store().SetValue(win32::RegRoot::CurrentUser, L"Global", L"Kstrl_ProporPitchFontMaxSize", 0.2);
  CgraphReport first;
  EXPECT_EQ(CgraphReport::dMinFontSize, 0.1);
  // Changed after the first page has read the bounds: the static 0.1 stays, and the second page
  // does not pick up 0.15.
  Store().SetValue(win32::RegRoot::CurrentUser, L"Global", L"Kstrl_ProporPitchFontMinSize", 0.15);
  CgraphReport second;
  EXPECT_EQ(CgraphReport::dMinFontSize, 0.1);
  EXPECT_EQ(CgraphReport::dMaxFontSize, 0.2);
}
