/*
 * Checks a store of boxes, each given as x0, x1, y0, y1 with y growing downwards. One test asks
 * whether a candidate clashes with a stored box; the other asks for the topmost edge over an x
 * span and then walks the list. Edges are open in both queries, so boxes that merely touch stay
 * apart.
 */
#include "engine/Cclashbox.h"

#include <gtest/gtest.h>

TEST(Cclashbox, OverlapNeedsSharedInteriorBothWays) {
  Cclashbox boxes;
  EXPECT_EQ(boxes.Test(0, 100, 0, 100), 0);
  ASSERT_EQ(boxes.Add(10, 20, 30, 40, nullptr), 0);
  struct Case {
    int x0, x1, y0, y1, clash;
  };
  const Case cases[] = {
      {10, 20, 30, 40, 1}, {19, 30, 39, 50, 1}, {0, 11, 0, 31, 1},
      {20, 30, 30, 40, 0},  // shares the right edge only
      {0, 10, 30, 40, 0},   // the left edge
      {10, 20, 40, 50, 0},  // the bottom edge
      {10, 20, 20, 30, 0},  // the top edge
      {20, 30, 40, 50, 0},  // a corner
  };
  for (const auto& k : cases)
    EXPECT_EQ(boxes.Test(k.x0, k.x1, k.y0, k.y1), k.clash) << k.x0 << "," << k.x1 << "," << k.y0 << "," << k.y1;
}

TEST(Cclashbox, AboveFindsTheHighestTopOverTheSpan) {
  Cclashbox boxes;
  // The odd start value shows that Above leaves its output alone when it finds nothing.
  int top = -7;
  EXPECT_EQ(boxes.Above(0, 100, &top), 0);
  EXPECT_EQ(top, -7);
  int keyA = 0, keyB = 0;
  boxes.Add(0, 10, 50, 60, &keyA);
  boxes.Add(5, 15, 30, 40, &keyB);
  boxes.Add(40, 50, 10, 20, nullptr);
  // Span 0..5 overlaps only the first box, since the second starts at 5. Span 0..20 overlaps both,
  // and the smaller y0 of 50 and 30 wins.
  EXPECT_EQ(boxes.Above(0, 5, &top), 1);
  EXPECT_EQ(top, 50) << "touching at x = 5 does not count";
  EXPECT_EQ(boxes.Above(0, 20, &top), 1);
  EXPECT_EQ(top, 30);
  EXPECT_EQ(boxes.Above(20, 40, &top), 0);

  // Newest first; client data can be forgotten; Clear empties.
  Cclashbox::Box* box = boxes.FirstBox();
  int left = 0, right = 0, t = 0, bottom = 0;
  // Starts non-null so that the null check below proves GetContents wrote it.
  const void* data = &left;
  boxes.GetContents(box, &left, &right, &t, &bottom, &data);
  EXPECT_EQ(left, 40);
  EXPECT_EQ(data, nullptr);
  box = boxes.GetNext(box);
  boxes.GetContents(box, &left, &right, &t, &bottom, &data);
  EXPECT_EQ(data, &keyB);
  Cclashbox::Box* third = boxes.GetNext(box);
  EXPECT_EQ(boxes.GetNext(third), nullptr);
  Cclashbox::Box* none = nullptr;
  EXPECT_EQ(boxes.GetNext(none), nullptr);
  boxes.ClearClientData();
  boxes.GetContents(box, &left, &right, &t, &bottom, &data);
  EXPECT_EQ(data, nullptr);
  boxes.Clear();
  EXPECT_EQ(boxes.FirstBox(), nullptr);
  EXPECT_EQ(boxes.Test(0, 100, 0, 100), 0);
}
