/*
 * Builds a two-node chain, copies it and deletes the source before it reads the copy, so a copy
 * that still shared nodes with its source would be caught. Copying null gives null, and deleting
 * null is allowed.
 */
#include "platform/composition/stElemCompInfo.h"

#include <gtest/gtest.h>

TEST(stElemCompInfo, ChainCopiesNodeByNode) {
  stElemCompInfo* head = new stElemCompInfo;
  head->count = 2;
  head->number = 1;
  head->formula = L"C6 H13 O6 ";
  head->next = new stElemCompInfo;
  head->next->count = 2;
  head->next->number = 2;
  head->next->rdbe = 1.5;
  stElemCompInfo* copy = CopyElemCompInfoChain(head);
  DeleteElemCompInfoChain(head);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->formula, L"C6 H13 O6 ");
  ASSERT_NE(copy->next, nullptr);
  EXPECT_EQ(copy->next->number, 2);
  EXPECT_EQ(copy->next->rdbe, 1.5);
  EXPECT_EQ(copy->next->next, nullptr);
  DeleteElemCompInfoChain(copy);
  EXPECT_EQ(CopyElemCompInfoChain(nullptr), nullptr);
  DeleteElemCompInfoChain(nullptr);
}
