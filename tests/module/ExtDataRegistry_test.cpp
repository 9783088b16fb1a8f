/*
 * Checks that the table shared by the whole program keeps one block per display address, and that
 * removing one display's block leaves the other's in place.
 */
#include "module/ExtDataRegistry.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ExtDataRegistry, EachDisplayFindsItsOwnBlockUntilItTakesItOut) {
  ExtDataRegistry& table = ExtDataRegistry::Instance();
  // Other entries may already be present, so sizes are compared with this count instead of with
  // zero.
  const std::size_t before = table.Size();
  int displayA = 0, displayB = 0;  // stand-ins for two displays' addresses
  auto blockA = std::make_unique<MapDisplayExtData>();
  auto blockB = std::make_unique<MapDisplayExtData>();
  EXPECT_EQ(table.Find(&displayA), nullptr);
  table.Store(&displayA, blockA.get());
  table.Store(&displayB, blockB.get());
  EXPECT_EQ(table.Find(&displayA), blockA.get());
  EXPECT_EQ(table.Find(&displayB), blockB.get());
  EXPECT_EQ(table.Size(), before + 2);
  EXPECT_EQ(table.Remove(&displayA), blockA.get());
  EXPECT_EQ(table.Remove(&displayA), nullptr);
  EXPECT_EQ(table.Find(&displayA), nullptr);
  EXPECT_EQ(table.Find(&displayB), blockB.get());
  EXPECT_EQ(table.Remove(&displayB), blockB.get());
  EXPECT_EQ(table.Size(), before);
}
