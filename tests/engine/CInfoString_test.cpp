/*
 * Checks a string list that is filled with AddItem and read through a cursor stored in the object
 * itself. GotoFirstItem rewinds the cursor and returns false when there is nothing to read;
 * GetNextItem then delivers items in order until it fails.
 */
#include "engine/CInfoString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CString> ReadAll(CInfoString& s) {
  std::vector<CString> items;
  CString item;
  if (!s.GotoFirstItem()) return items;
  while (s.GetNextItem(item)) items.push_back(item);
  EXPECT_TRUE(item.IsEmpty()) << "a failed read leaves the item empty";
  return items;
}

}  // namespace

TEST(CInfoString, ItemsReadBackInOrderIncludingEmptyOnes) {
  CInfoString s;
  EXPECT_FALSE(s.GotoFirstItem());
  EXPECT_EQ(s.AddItem(L"first"), 1);
  EXPECT_EQ(s.AddItem(L""), 2);
  EXPECT_EQ(s.AddItem(L"third"), 3);
  EXPECT_EQ(ReadAll(s), (std::vector<CString>{L"first", L"", L"third"}));
  // A second pass reads the same items again.
  EXPECT_EQ(ReadAll(s).size(), 3u);
}

TEST(CInfoString, LoneEmptyItemCounts) {
  CInfoString s;
  s.AddItem(L"");
  EXPECT_EQ(ReadAll(s), (std::vector<CString>{L""}));
}

TEST(CInfoString, ItemHoldingCarriageReturnIsCutThere) {
  CInfoString s;
  // Reading stops at the carriage return, and the rest does not turn up as a second item.
  s.AddItem(L"left\rright");
  EXPECT_EQ(ReadAll(s), (std::vector<CString>{L"left"}));
}

TEST(CInfoString, CopyKeepsTheReadCursorAndResetEmpties) {
  CInfoString s;
  s.AddItem(L"a");
  s.AddItem(L"b");
  CString item;
  ASSERT_TRUE(s.GotoFirstItem());
  ASSERT_TRUE(s.GetNextItem(item));
  // s has already handed out "a", so both the copy and the assignment must go on at "b" without a
  // rewind.
  CInfoString copy(s);
  ASSERT_TRUE(copy.GetNextItem(item));
  EXPECT_EQ(item, L"b");
  EXPECT_FALSE(copy.GetNextItem(item));
  CInfoString assigned;
  assigned = s;
  ASSERT_TRUE(assigned.GetNextItem(item));
  EXPECT_EQ(item, L"b");
  s.ResetString();
  EXPECT_FALSE(s.GotoFirstItem());
  EXPECT_FALSE(s.GetNextItem(item));
}
