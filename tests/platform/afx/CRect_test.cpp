// Rectangles with the class library's edge rules.
#include "platform/afx/CRect.h"

#include <gtest/gtest.h>

TEST(CRect, RightAndBottomEdgesAreOutside) {
  const CRect r(0, 0, 10, 5);
  struct Case { CPoint p; bool inside; };
  // Left and top belong to the rectangle, right and bottom do not: with a right edge of 10, x = 9
  // is the last inside.
  const Case cases[] = {{{0, 0}, true}, {{9, 4}, true}, {{10, 0}, false}, {{0, 5}, false}, {{-1, 2}, false}};
  for (const auto& c : cases) EXPECT_EQ(r.PtInRect(c.p), c.inside) << c.p.x << "," << c.p.y;
  EXPECT_TRUE(CRect(3, 3, 3, 9).IsRectEmpty());
  // Reversed edges count as empty too, not just a zero width.
  EXPECT_TRUE(CRect(5, 0, 0, 5).IsRectEmpty());
}

TEST(CRect, SetOperations) {
  struct Case { CRect a, b, intersection, unionRect; bool overlaps; };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, {0, 0, 20, 20}, true},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}, false},  // touching edges do not overlap
      {{0, 0, 10, 10}, {30, 30, 30, 40}, {0, 0, 0, 0}, {0, 0, 10, 10}, false},  // an empty rectangle adds nothing
  };
  for (const auto& c : cases) {
    CRect i, u;
    EXPECT_EQ(i.IntersectRect(&c.a, &c.b) != 0, c.overlaps);
    // Without an overlap the result is reset to all zeros.
    EXPECT_EQ(i, c.intersection);
    u.UnionRect(&c.a, &c.b);
    EXPECT_EQ(u, c.unionRect);
  }
}

TEST(CRect, NormalizeInflateOffset) {
  CRect r(10, 20, 0, 5);
  r.NormalizeRect();
  EXPECT_EQ(r, CRect(0, 5, 10, 20));
  r.InflateRect(2, 3);
  EXPECT_EQ(r, CRect(-2, 2, 12, 23));
  // Each edge moves inwards by 1: -2, 2, 12, 23 becomes -1, 3, 11, 22.
  r.DeflateRect(1, 1, 1, 1);
  EXPECT_EQ(r, CRect(-1, 3, 11, 22));
  // The sum is a new rectangle; r itself stays put, as the centre below shows.
  EXPECT_EQ(r + CPoint(1, -3), CRect(0, 0, 12, 19));
  EXPECT_EQ(r.Size(), CSize(12, 19));
  // Integer halves: (-1 + 11) / 2 = 5, and (3 + 22) / 2 = 12.5 is cut to 12.
  EXPECT_EQ(r.CenterPoint(), CPoint(5, 12));
}
