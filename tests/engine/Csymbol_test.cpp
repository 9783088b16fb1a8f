/*
 * Checks the exact GDI calls behind each symbol type. The local Draw helper records one symbol
 * with a red pen selected, and the tests compare strokes, arcs or fills with coordinates worked
 * out for that size and centre.
 */
#include "engine/Csymbol.h"

#include <gtest/gtest.h>

#include "platform/afx/CMetaFileDC.h"
#include "support/RecordedCalls.h"

using gdi::RecordOp;
using recorded::Segment;
using Segments = std::vector<Segment>;

namespace {

// Draws one symbol of size 7 at (10, 10): L = T = 7, R = B = 14.
std::unique_ptr<CMetaFileDC> Draw(Csymbol::SymbolType type) {
  // The context is returned to the caller, so its records can be read after the pen is gone.
  auto dc = std::make_unique<CMetaFileDC>();
  dc->Create();
  CPen pen(PS_SOLID, 0, RGB(200, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  Csymbol(type).Draw(dc.get(), 10, 10, 7);
  // The pen is destroyed when this function returns, so it must be deselected first while the
  // context lives on.
  dc->SelectObject(old);
  return dc;
}

}  // namespace

TEST(Csymbol, StrokesOfEachLineSymbol) {
  struct Case {
    Csymbol::SymbolType type;
    Segments strokes;
  };
  // Order and direction of the strokes count in the comparison. Plus and cross run to 15, one past
  // the edge at 14, since LineTo does not paint its end point; the closed outlines return to their
  // starting point instead.
  const Case cases[] = {
      {Csymbol::asterisk, {{7, 10, 14, 10}, {8, 12, 13, 7}, {8, 8, 13, 13}}},
      {Csymbol::openSquare, {{7, 7, 7, 14}, {7, 14, 14, 14}, {14, 14, 14, 7}, {14, 7, 7, 7}}},
      {Csymbol::plus, {{7, 10, 15, 10}, {10, 7, 10, 15}}},
      {Csymbol::diamond, {{10, 7, 14, 10}, {14, 10, 10, 14}, {10, 14, 7, 10}, {7, 10, 10, 7}}},
      {Csymbol::cross, {{7, 14, 15, 6}, {7, 7, 15, 15}}},
      {Csymbol::hash, {{9, 13, 9, 6}, {11, 13, 11, 6}, {7, 11, 14, 11}, {7, 9, 14, 9}}},
      {Csymbol::triangle, {{10, 7, 7, 14}, {7, 14, 14, 14}, {14, 14, 10, 7}}},
  };
  for (const auto& c : cases) {
    const auto dc = Draw(c.type);
    EXPECT_EQ(recorded::Segments(*dc), c.strokes) << "type " << c.type;
    for (const auto* line : recorded::Of(*dc, RecordOp::LineTo))
      EXPECT_EQ(line->state.pen.lopnColor, RGB(200, 0, 0)) << "the current pen draws";
  }
}

TEST(Csymbol, CircleIsAFullArc) {
  const auto dc = Draw(Csymbol::circle);
  const auto arcs = recorded::Of(*dc, RecordOp::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0]->rect.left, 6);
  EXPECT_EQ(arcs[0]->rect.top, 6);
  EXPECT_EQ(arcs[0]->rect.right, 14);
  EXPECT_EQ(arcs[0]->rect.bottom, 14);
  // Equal start and end points make Arc draw the whole ellipse.
  EXPECT_EQ(arcs[0]->points[0].x, arcs[0]->points[1].x);
  EXPECT_EQ(arcs[0]->points[0].y, arcs[0]->points[1].y);
}

TEST(Csymbol, FilledSquareTakesThePenColour) {
  const auto dc = Draw(Csymbol::filledSquare);
  const auto fills = recorded::Of(*dc, RecordOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0]->rect.left, 7);
  EXPECT_EQ(fills[0]->rect.top, 7);
  // FillRect leaves out the right and bottom edges, so 15 paints up to 14.
  EXPECT_EQ(fills[0]->rect.right, 15);
  EXPECT_EQ(fills[0]->rect.bottom, 15);
  EXPECT_EQ(fills[0]->args[0], RGB(200, 0, 0));
  // A context with no current pen gets nothing.
  CDC none;
  // No expectation follows: the check is that the call returns.
  Csymbol(Csymbol::filledSquare).Draw(&none, 10, 10, 7);
}

TEST(Csymbol, TypesAboveEightDrawNothing) {
  for (int type : {9, 10}) {
    const auto dc = Draw(static_cast<Csymbol::SymbolType>(type));
    // The pen selection may be recorded too, so the list is searched for drawing operations and
    // not expected to be empty.
    for (const auto& r : dc->Records()) EXPECT_FALSE(gdi::IsDrawingOp(r.op)) << type;
  }
}
