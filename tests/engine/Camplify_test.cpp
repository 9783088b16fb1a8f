#include "engine/Camplify.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/Cclashbox.h"
#include "engine/Ccollision.h"
#include "platform/afx/CArchiveException.h"
#include "support/ArchiveTesting.h"
#include "support/RecordedCalls.h"
#include "support/TestFont.h"

namespace {

struct Range {
  double factor, from, to;
  bool operator==(const Range&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Range& r) {
  return out << "x" << r.factor << " [" << r.from << ", " << r.to << "]";
}

// The class record of CdrawnRect that precedes the rectangle.
Bytes BaseRecord() {
  return StoreToBytes([](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(CdrawnRect)); });
}

template <class T>
T At(const Bytes& bytes, size_t offset) {
  T v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

// The ranges as the stored records give them back.
std::vector<Range> Ranges(const Camplify& a) {
  Camplify copy(a);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { copy.Serialize(ar); });
  std::vector<Range> out;
  const size_t first = BaseRecord().size() + 16 + 1;
  for (size_t at = first; at + 64 <= bytes.size(); at += 64)
    out.push_back({At<double>(bytes, at + 8), At<double>(bytes, at + 16), At<double>(bytes, at + 24)});
  return out;
}

Camplify Amplifier(const std::vector<Range>& adds) {
  Camplify a;
  for (const Range& r : adds) a.Add(r.factor, r.from, r.to);
  return a;
}

}  // namespace

TEST(Camplify, AddKeepsRangesSortedApartAndMerged) {
  struct Case {
    std::vector<Range> adds;
    std::vector<Range> result;
  };
  const Case cases[] = {
      // The arguments are (factor, from, to).
      {{{4, 1, 2}}, {{4, 1, 2}}},
      {{{2, 10, 20}, {2, 20, 30}}, {{2, 10, 30}}},
      {{{2, 10, 20}, {3, 20, 30}}, {{2, 10, 20}, {3, 20, 30}}},
      {{{2, 10, 30}, {3, 12, 15}}, {{2, 10, 12}, {3, 12, 15}, {2, 15, 30}}},
      {{{2, 10, 20}, {2, 30, 40}, {2, 20, 30}}, {{2, 10, 40}}},
      {{{2, 30, 40}, {3, 0, 5}, {2, 10, 20}}, {{3, 0, 5}, {2, 10, 20}, {2, 30, 40}}},
      {{{2, 10, 20}, {3, 15, 25}, {5, 0, 40}}, {{5, 0, 40}}},
      // A range that ends where the new one ends keeps no zero-width rest.
      {{{2, 0, 10}, {3, 5, 10}}, {{2, 0, 5}, {3, 5, 10}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Ranges(Amplifier(c.adds)), c.result) << c.adds.size() << " adds";
}

TEST(Camplify, ClearCutsSplitsAndRemoves) {
  struct Case {
    std::vector<Range> adds;
    double from, to;
    std::vector<Range> result;
  };
  const Case cases[] = {
      {{{2, 0, 10}}, 5, 5, {}},                    // a point strictly inside
      {{{2, 0, 10}}, 10, 10, {{2, 0, 10}}},        // a point at an end
      {{{2, 0, 10}}, 0, 0, {{2, 0, 10}}},
      {{{2, 0, 10}, {3, 12, 20}}, 5, 15, {{2, 0, 5}, {3, 15, 20}}},
      {{{2, 0, 10}}, 2, 4, {{2, 0, 2}, {2, 4, 10}}},
      {{{2, 0, 10}}, -5, 20, {}},
      {{{2, 0, 10}}, 0, 5, {{2, 5, 10}}},
      {{{2, 0, 10}}, 5, 10, {{2, 0, 5}}},
      {{{2, 0, 10}}, 10, 20, {{2, 0, 10}}},
      {{{2, 0, 10}, {3, 20, 30}}, 12, 18, {{2, 0, 10}, {3, 20, 30}}},
  };
  for (const auto& c : cases) {
    Camplify a = Amplifier(c.adds);
    a.Clear(c.from, c.to);
    EXPECT_EQ(Ranges(a), c.result) << "Clear(" << c.from << ", " << c.to << ")";
    EXPECT_EQ(a.Filled(), c.result.empty() ? 0 : 1);
  }
  Camplify a = Amplifier({{2, 0, 10}});
  a.ClearAll();
  EXPECT_EQ(a.Filled(), 0);
}

TEST(Camplify, FactorWalksWithRisingX) {
  Camplify a = Amplifier({{2, 10, 30}, {3, 40, 50}});
  a.BeginPlot();
  struct Case {
    double x, factor;
  };
  for (const Case c : {Case{5, 1}, {10, 2}, {20, 2}, {30, 2}, {30.0001, 1}, {40, 3}, {50, 3}, {60, 1}})
    EXPECT_EQ(a.Factor(c.x), c.factor) << c.x;
  a.BeginPlot();
  EXPECT_EQ(a.Factor(10), 2) << "BeginPlot restarts the walk";
  EXPECT_EQ(FactorAt(&a, 45), 3);
  EXPECT_EQ(FactorAt(&a, 20), 2) << "FactorAt restarts every time";
  EXPECT_EQ(FactorAt(nullptr, 20), 1);
}

TEST(Camplify, StoredFormIsTheRectangleAFlagAnd64ByteRecords) {
  Camplify a;
  a.SetRect(RECT{1, 2, 3, 4});
  const Bytes base = BaseRecord();
  Bytes empty = StoreToBytes([&](CArchive& ar) { a.Serialize(ar); });
  ASSERT_EQ(empty.size(), base.size() + 17);
  EXPECT_EQ(Bytes(empty.begin(), empty.begin() + static_cast<std::ptrdiff_t>(base.size())), base);
  EXPECT_EQ(At<int32_t>(empty, base.size() + 12), 4);
  EXPECT_EQ(empty.back(), 1);

  a.Add(2.0, 10.0, 20.0);
  a.Add(2.5, 30.0, 40.0);
  Bytes full = StoreToBytes([&](CArchive& ar) { a.Serialize(ar); });
  const size_t first = base.size() + 17;
  ASSERT_EQ(full.size(), first + 2 * 64);
  EXPECT_EQ(full[first - 1], 0);
  EXPECT_EQ(At<uint32_t>(full, first), 1u);
  EXPECT_EQ(At<uint32_t>(full, first + 64), 0u);
  EXPECT_EQ(At<double>(full, first + 64 + 8), 2.5);
  EXPECT_EQ(At<double>(full, first + 64 + 16), 30.0);
  EXPECT_EQ(At<double>(full, first + 64 + 24), 40.0);
  for (size_t at : {first, first + 64}) {
    EXPECT_EQ(At<uint32_t>(full, at + 4), 0u);
    for (size_t k = 32; k < 64; ++k) EXPECT_EQ(full[at + k], 0) << "reserved byte " << k;
  }

  // Loading replaces what was there; a continuation word is never an
  // address, and reserved bytes are ignored.
  std::memcpy(full.data() + first, "\x78\x56\x34\x12", 4);
  full[first + 40] = 0xAB;
  Camplify loaded = Amplifier({{7, 0, 1}});
  EXPECT_EQ(LoadFromBytes(full, [&](CArchive& ar) {
              ar.SetObjectSchema(1);
              loaded.Serialize(ar);
            }),
            0u);
  EXPECT_EQ(Ranges(loaded), (std::vector<Range>{{2, 10, 20}, {2.5, 30, 40}}));
  EXPECT_EQ(loaded.GetRect().right, 3);

  // Schema 0 (no class record of its own): no base record precedes the rectangle.
  const Bytes old(full.begin() + static_cast<std::ptrdiff_t>(base.size()), full.end());
  EXPECT_EQ(LoadFromBytes(old, [&](CArchive& ar) { loaded.Serialize(ar); }), 0u);
  EXPECT_EQ(Ranges(loaded).size(), 2u);
  EXPECT_EQ(LoadFromBytes(Bytes(empty.begin() + static_cast<std::ptrdiff_t>(base.size()), empty.end()),
                          [&](CArchive& ar) { loaded.Serialize(ar); }),
            0u);
  EXPECT_EQ(loaded.Filled(), 0);

  // A truncated record is refused and leaves the list as it was.
  loaded.Add(3, 1, 2);
  const Bytes cut(old.begin(), old.end() - 10);
  EXPECT_TRUE(Raises<CArchiveException>([&] { LoadFromBytes(cut, [&](CArchive& ar) { loaded.Serialize(ar); }); }));
  EXPECT_EQ(Ranges(loaded), (std::vector<Range>{{3, 1, 2}}));
}

namespace {

// A 1000 x 100 trace area showing x 0..100, with a 15-pixel font measured
// without an attribute context (10 x 15 per character).
class CamplifyDraw : public testing::Test {
protected:
  void SetUp() override {
    a.SetRect(RECT{0, 0, 1000, 100});
    a.SetRange(0.0, 100.0);
    a.SetFontAttributes(&font);
  }

  CfontAttributes font = TestFont(-15);
  RecordingWithFont dc{font};
  Camplify a;
};

}  // namespace

TEST_F(CamplifyDraw, BracketsWithFactorTextWhereItFits) {
  ASSERT_EQ(font.GetSize(), CSize(10, 15));
  a.Add(1.5, -20, -10);  // left of the range: skipped
  a.Add(2, 10, 30);
  a.Add(2.5, 50, 51);    // narrower than its text: a bare bracket
  a.Add(3, 90, 120);     // cut at the right edge
  a.Add(4, 100, 110);    // begins at the edge: not drawn
  a.Draw(&dc);
  // Bar 2 x 15 / 5 = 6 below the top, legs 7 long, text margin 2.
  using S = recorded::Segment;
  const std::vector<S> expected = {
      {100, 6, 100, 13}, {300, 6, 300, 13}, {100, 6, 188, 6}, {300, 6, 212, 6},
      {500, 6, 500, 13}, {510, 6, 510, 13}, {500, 6, 510, 6},
      {900, 6, 900, 13}, {1000, 6, 1000, 13}, {900, 6, 938, 6}, {1000, 6, 962, 6},
  };
  EXPECT_EQ(recorded::Segments(dc), expected);
  EXPECT_EQ(recorded::Texts(dc), (std::vector<recorded::Text>{{200, 0, L"x2"}, {950, 0, L"x3"}}));
  const auto aligns = recorded::Of(dc, gdi::RecordOp::SetTextAlign);
  ASSERT_FALSE(aligns.empty());
  EXPECT_EQ(aligns.front()->args[0], TA_TOP | TA_CENTER);
}

TEST_F(CamplifyDraw, BracketsSitAboveTracesAndLabelsOrLeanWithTheSkew) {
  Ccollision skyline(0, 999, 100);
  skyline.TraceHeight(150, 40);
  Cclashbox boxes;
  boxes.Add(250, 260, 30, 35, nullptr);
  a.SetCollision(&skyline);
  a.SetClashbox(&boxes);
  a.Add(2, 10, 30);
  a.Draw(&dc);
  // The label box is higher than the trace: the text goes 15 above it.
  EXPECT_EQ(recorded::Texts(dc), (std::vector<recorded::Text>{{200, 15, L"x2"}}));
  EXPECT_EQ(recorded::Segments(dc).front(), (recorded::Segment{100, 21, 100, 28}));

  RecordingWithFont skewed(font);
  a.SetSkew(30.0);
  a.Draw(&skewed);
  // Sides from (x + 50, 6) down to (x, 93): trunc(tan 30 x 87) = 50.
  using S = recorded::Segment;
  const std::vector<S> expected = {{150, 6, 100, 93}, {350, 6, 300, 93}, {100, 93, 100, 100}, {300, 93, 300, 100},
                                   {150, 6, 238, 6},  {350, 6, 262, 6}};
  EXPECT_EQ(recorded::Segments(skewed), expected);
  EXPECT_EQ(recorded::Texts(skewed), (std::vector<recorded::Text>{{250, 0, L"x2"}}));
}
