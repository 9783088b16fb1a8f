/*
 * Checks how a structure record becomes lines, texts and circles on a device context. The static
 * helpers for bonds, label sides and label wording are driven straight from tables, while whole
 * drawings go through DrawRecord and are read back from the recording. Drawing scales the record
 * in place, so the tests also inspect its coordinates afterwards, and a second drawing starts from
 * what the first one left. Records with unusable counts or extents must leave the recording empty.
 */
#include "charts/CStructureGraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "StructureRecords.h"
#include "support/RecordedCalls.h"

namespace {

using recorded::Segment;
using recorded::Segments;
using recorded::Text;
using recorded::Texts;
using structure_test::Record;

// A recording without an attribute context: no text metrics, texts measure 0.
struct Recording : CMetaFileDC {
  // Fatal assertions cannot be used in a constructor, hence EXPECT.
  Recording() { EXPECT_TRUE(Create()); }
};

// Draws the record with a graph of that rectangle into dc.
void DrawRecord(tagNISTMS_STDATA* record, const RECT& rect, CMetaFileDC& dc) {
  // Each call uses a new graph, so whatever carries over from one drawing to the next is in the
  // record, which the caller keeps owning.
  CStructureGraph graph;
  graph.SetRect(rect);
  graph.SetStructure(record);
  graph.Draw(&dc);
}

// The expected lines are compared as a vector, so their order and the direction of each one count
// too.
struct BondCase {
  const char* name;
  int x1, y1, x2, y2, type, charHeight;
  std::vector<Segment> lines;
};

TEST(StructureGraph, BondsByType) {
  // The slanted case goes from (0, 0) to (30, 40) and is 50 long, so 2 along the normal is (-1.6,
  // 1.2). That gives (-1.6, 1.2) to (28.4, 41.2) on one side and (1.6, -1.2) to (31.6, 38.8) on
  // the other; cutting the fractions toward zero gives the listed points. A character height of 36
  // moves the lines of a double bond 3 off the axis and the outer lines of a triple bond 6.
  const BondCase cases[] = {
      {"single", 0, 0, 100, 0, 0, 0, {{0, 0, 100, 0}}},
      {"double horizontal: two lines 1 apart, no centre line", 0, 0, 100, 0, 1, 0, {{0, 1, 100, 1}, {0, -1, 100, -1}}},
      {"double, a tall font spaces wider", 0, 0, 0, 100, 1, 36, {{-3, 0, -3, 100}, {3, 0, 3, 100}}},
      {"double slanted: 2 along the normal, truncated", 0, 0, 30, 40, 1, 0, {{-1, 1, 28, 41}, {1, -1, 31, 38}}},
      {"triple: centre line and two at 6", 0, 0, 100, 0, 2, 36, {{0, 0, 100, 0}, {0, 6, 100, 6}, {0, -6, 100, -6}}},
      {"triple at least 2 apart", 0, 0, 100, 0, 2, 0, {{0, 0, 100, 0}, {0, 2, 100, 2}, {0, -2, 100, -2}}},
      {"types 3 to 5 draw one line", 5, 5, 9, 9, 5, 0, {{5, 5, 9, 9}}},
      {"other types draw nothing", 0, 0, 100, 0, 6, 0, {}},
      {"a double bond of length 0 draws nothing", 7, 7, 7, 7, 1, 0, {}},
  };
  for (const BondCase& c : cases) {
    // A new recording for each case keeps the segments of earlier cases out of the comparison.
    Recording dc;
    CStructureGraph::DrawABond(&dc, 0, c.charHeight, c.x1, c.y1, c.x2, c.y2, c.type);
    EXPECT_EQ(Segments(dc), c.lines) << c.name;
  }
}

TEST(StructureGraph, LabelSideFromTheBondsDirection) {
  // The table is indexed by the signs of dx and dy, each shifted by 1: dx = 1, dy = 0 reads
  // expected[2][1], side 2. The factors 7 and 3 in the call make the slopes uneven, which shows
  // that the signs decide and not the angle. Two zeros give side 0.
  const int expected[3][3] = {{5, 1, 7}, {3, 0, 4}, {6, 2, 8}};
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      EXPECT_EQ(CStructureGraph::LabelSide(dx * 7, dy * 3), expected[dx + 1][dy + 1]) << dx << "," << dy;
}

// The field bonds is the number of bonds meeting at the atom; with 2 or more the label keeps its
// order.
struct LabelCase {
  const wchar_t* label;
  int side, bonds;
  const wchar_t* drawn;
};

TEST(StructureGraph, LabelsFaceTheirFreeSide) {
  // Sides 1, 5 and 7 are those with a negative dx, and there the text turns so that the hydrogens
  // come first: "CH3" becomes "H3C", the count staying with its H. Sides 0, 2 and 8 put them last,
  // so "H3C" becomes "CH3". "Cl" stays whole as one symbol, "oh" comes out in capitals, and nine
  // letters are cut to seven.
  const LabelCase cases[] = {
      {L"OH", 1, 1, L"HO"},     {L"OH", 2, 1, L"OH"},    {L"HO", 2, 1, L"OH"},    {L"oh", 5, 1, L"HO"},
      {L"CH3", 7, 1, L"H3C"},   {L"H3C", 0, 1, L"CH3"},  {L"NO2", 1, 0, L"O2N"},  {L"O2N", 8, 1, L"NO2"},
      {L"SiH3", 1, 1, L"H3Si"}, {L"NH2", 2, 1, L"NH2"},  {L"NH4", 1, 1, L"H4N"},  {L"COOH", 5, 1, L"HCOO"},
      {L"OH", 1, 2, L"OH"},     {L"HO", 2, 3, L"HO"},    {L"H", 1, 1, L"H"},      {L"Cl", 1, 1, L"Cl"},
      {L"NHC", 1, 1, L"NHC"},   {L"ABCDEFGHI", 2, 1, L"ABCDEFG"},
  };
  for (const LabelCase& c : cases)
    EXPECT_EQ(CStructureGraph::OrientLabel(CString(c.label), c.side, c.bonds), CString(c.drawn))
        << WideToUtf8(c.label) << " side " << c.side << " bonds " << c.bonds;
}

// One horizontal bond in a 200 x 100 rectangle: the height does not limit,
// so the width alone scales it (factor 20), and it is centred vertically.
TEST(StructureGraph, HorizontalBondIsScaledByTheWidthAndCentred) {
  // The caret in "^Cl" does not reach the drawing. With labels measuring 0 the full width is
  // available, so the factor is 200 / 10 = 20.
  auto record = Record({{0, 0, 10, 0}}, {{0, 0, "^Cl"}, {10, 0, "OH"}});
  Recording dc;
  DrawRecord(record.get(), RECT{0, 0, 200, 100}, dc);
  EXPECT_EQ(Segments(dc), (std::vector<Segment>{{0, 0, 200, 0}}));
  EXPECT_EQ(Texts(dc), (std::vector<Text>{{0, 0, L"Cl"}, {200, 0, L"OH"}}));
  const auto origins = recorded::Of(dc, gdi::RecordOp::SetWindowOrg);
  ASSERT_EQ(origins.size(), 2u);
  EXPECT_EQ(origins[0]->points[0].x, 0);
  // A window origin of -50 puts logical y = 0 at half of the 100 high rectangle.
  EXPECT_EQ(origins[0]->points[0].y, -50);
  EXPECT_EQ(origins[1]->points[0].y, 0);  // restored
  EXPECT_EQ(int{record->x[1]}, 200);
  EXPECT_EQ(int{record->labelX[1]}, 200);
  // The radius is taken as 10 in the record's units and scaled like the points: 10 * 20 = 200.
  EXPECT_EQ(int{record->circleRadius}, 200);
}

TEST(StructureGraph, TerminalLabelsTurnToTheirFreeSide) {
  auto left = Record({{0, 0, 10, 0}}, {{0, 0, "OH"}});
  auto right = Record({{0, 0, 10, 0}}, {{10, 0, "OH"}});
  for (auto* record : {left.get(), right.get()}) {
    Recording dc;
    DrawRecord(record, RECT{0, 0, 100, 100}, dc);
    ASSERT_EQ(Texts(dc).size(), 1u);
    // The O stays next to the bond: at the left end the free side is the left, so the H goes
    // first, and at the right end the text stays as it is.
    EXPECT_EQ(Texts(dc)[0].text, record == left.get() ? L"HO" : L"OH");
  }
}

// Benzene: six bonds, every other one double, and the ring circle.
TEST(StructureGraph, RingCircleIsScaledWithTheRecord) {
  auto record = Record({{0, 0, 10, 0, 1}, {10, 0, 10, 10}, {10, 10, 0, 10, 1}, {0, 10, 0, 0}});
  record->nCircles = 1;
  record->circleX[0] = 5;
  record->circleY[0] = 5;
  Recording dc;
  DrawRecord(record.get(), RECT{0, 0, 100, 100}, dc);
  // Factor (100 - 2) / 10 = 9.8 (no labels count 2 wide): radius 98, centre (49, 49).
  const auto ellipses = recorded::Of(dc, gdi::RecordOp::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  const RECT box = ellipses[0]->rect;
  // The box is the centre plus and minus the radius: 49 - 98 = -49 and 49 + 98 = 147. Top is the
  // larger y value.
  EXPECT_EQ(box.left, -49);
  EXPECT_EQ(box.top, 147);
  EXPECT_EQ(box.right, 147);
  EXPECT_EQ(box.bottom, -49);
  EXPECT_EQ(Segments(dc).size(), 6u);  // two double bonds and two single
}

// Records that cannot be drawn draw nothing and read nothing beyond their counts' room.
TEST(StructureGraph, UndrawableRecordsDrawNothing) {
  // The spoil functions are lambdas without captures, which convert to plain function pointers.
  struct Case {
    const char* name;
    void (*spoil)(tagNISTMS_STDATA&);
    int radius;  // 3 untouched; 10 and more when measured before it was refused
  };
  // The radius left in the record tells how far the drawing got. Bad counts are refused before
  // anything is written, so 3 remains. Points in one place have no extent to scale by, but the
  // radius was already set to 10. A bond of length 1 gives the factor 1000 / 1 = 1000, and it is
  // refused after the scaling, hence 10 * 1000 = 10000.
  const Case cases[] = {
      {"too many points", [](tagNISTMS_STDATA& r) { r.nPoints = 255; }, 3},
      {"too many bond ends", [](tagNISTMS_STDATA& r) { r.nBondEnds = 1000; }, 3},
      {"too many labels", [](tagNISTMS_STDATA& r) { r.nLabels = 255; }, 3},
      {"too many circles", [](tagNISTMS_STDATA& r) { r.nCircles = 255; }, 3},
      {"all points at one place", [](tagNISTMS_STDATA& r) { r.x[1] = r.x[0]; r.y[1] = r.y[0]; }, 10},
      {"a factor above 145", [](tagNISTMS_STDATA& r) { r.x[1] = 1; r.y[1] = 0; }, 10000},
  };
  for (const Case& c : cases) {
    // Both the spoiling and the drawing change the record, so each case needs its own.
    auto record = Record({{0, 0, 10, 0}}, {{0, 0, "OH"}});
    record->circleRadius = 3;
    c.spoil(*record);
    Recording dc;
    DrawRecord(record.get(), RECT{0, 0, 1000, 1000}, dc);
    EXPECT_TRUE(dc.Records().empty()) << c.name;
    EXPECT_EQ(int{record->circleRadius}, c.radius) << c.name;
  }
}

TEST(StructureGraph, NegativeCountsDrawNothingAndNoRecordNothing) {
  auto record = Record({{0, 0, 10, 0}}, {{0, 0, "OH"}});
  record->nBondEnds = -2;
  record->nPoints = -2;
  record->nLabels = -1;
  record->nCircles = -7;
  Recording dc;
  DrawRecord(record.get(), RECT{0, 0, 100, 100}, dc);
  EXPECT_TRUE(Segments(dc).empty());
  EXPECT_TRUE(Texts(dc).empty());
  EXPECT_TRUE(recorded::Of(dc, gdi::RecordOp::Ellipse).empty());

  CStructureGraph empty;
  empty.SetRect(RECT{0, 0, 100, 100});
  Recording none;
  empty.Draw(&none);
  // Without a structure not even a change of the window origin is recorded.
  EXPECT_TRUE(none.Records().empty());
}

// A record refused for its factor keeps its new size, so the next drawing
// (factor near 1) shows it.
TEST(StructureGraph, RefusedForItsFactorDrawsTheNextTime) {
  auto record = Record({{0, 0, 1, 0}});
  Recording first;
  DrawRecord(record.get(), RECT{0, 0, 200, 100}, first);
  EXPECT_TRUE(Segments(first).empty());
  EXPECT_EQ(int{record->x[1]}, 198);  // (200 - 2) / 1, the empty label set counting 2 wide
  Recording second;
  // The extent is now 198, so the factor is (200 - 2) / 198 = 1, well under the limit, and the
  // bond is drawn.
  DrawRecord(record.get(), RECT{0, 0, 200, 100}, second);
  EXPECT_EQ(Segments(second).size(), 1u);
}

// An atom with two bonds keeps its text whatever side is free.
TEST(StructureGraph, AtomWithTwoBondsKeepsItsText) {
  // Both bonds run to the right, so the left side is free, and with a single bond the text would
  // turn to "HO".
  auto record = Record({{0, 0, 10, 5}, {0, 0, 10, -5}}, {{0, 0, "OH"}});
  Recording dc;
  DrawRecord(record.get(), RECT{0, 0, 100, 100}, dc);
  ASSERT_EQ(Texts(dc).size(), 1u);
  EXPECT_EQ(Texts(dc)[0].text, L"OH");
}

}  // namespace
