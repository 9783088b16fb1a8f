// The filter array: capacity in steps of five, slots created on first use,
// ownership of the filters through resizing, insertion and assignment.
#include "data/QmatArray.h"

#include <gtest/gtest.h>

#include "platform/afx/CSimpleException.h"
#include "platform/rawfile/CFilter.h"
#include "support/ArchiveTesting.h"

namespace {

// Opens the array's capacity and raw slots to the tests. Slot() reads a slot without filling it,
// whereas ElementAt() creates a missing filter, so a check that a slot is empty has to go through
// Slot(). The using for operator= is needed because this class's implicit assignment would
// otherwise hide the base's.
class Filters : public QmatArray<CFilter> {
public:
  using QmatArray<CFilter>::QmatArray;
  using QmatArray<CFilter>::operator=;
  int Cap() const { return Capacity(); }
  // The filter in slot i, or null when the slot is empty.
  const CFilter* Slot(int i) const { return m_slots[static_cast<size_t>(i)].get(); }
};

CFilter Order(int order) {
  CFilter filter;
  filter.SetMSOrder(order);
  return filter;
}

TEST(QmatArray, CapacityIsTheNextMultipleOfFiveAboveTheCount) {
  struct Case {
    // A count that is itself a multiple of five already takes the next step: 4 / 5 * 5 + 5 is 5,
    // but 5 / 5 * 5 + 5 is 10.
    int size, capacity;
  } cases[] = {{0, 5}, {4, 5}, {5, 10}, {9, 10}, {12, 15}};
  for (const Case& c : cases) {
    const Filters filters(c.size);
    EXPECT_EQ(filters.GetSize(), c.size);
    EXPECT_EQ(filters.Cap(), c.capacity) << c.size;
    EXPECT_EQ(filters.GetObjectType(), 4);
  }
  Filters filters(0);
  EXPECT_EQ(filters.OnSave(static_cast<void*>(nullptr)), 1);
  EXPECT_EQ(filters.OnSave(static_cast<IStream*>(nullptr)), 1);
}

TEST(QmatArray, SetSizeMovesCapacityAndDeletesWhatFallsOff) {
  Filters filters(0);
  filters.SetSize(5);
  EXPECT_EQ(filters.Cap(), 10);
  for (int i = 0; i < 5; ++i) filters.ElementAt(i).SetMSOrder(i + 1);
  filters.SetSize(3);
  EXPECT_EQ(filters.Cap(), 5);
  EXPECT_EQ(filters.GetSize(), 3);
  // Slots 3 and 4 are still inside the new capacity of 5, so they can be read and must be empty.
  EXPECT_EQ(filters.Slot(3), nullptr);
  EXPECT_EQ(filters.Slot(4), nullptr);
  EXPECT_EQ(filters.ElementAt(2).GetMSOrder(), 3) << "the ones below stay";

  filters.SetSize(4);  // same capacity: the count only
  EXPECT_EQ(filters.Cap(), 5);
  EXPECT_EQ(filters.Slot(3), nullptr);
  EXPECT_TRUE(filters.ElementAt(3).AllScansPass()) << "made on first access";
  // Slot 3 was filled by the access above, so this shrink has a filter to delete although the
  // capacity stays 5.
  filters.SetSize(2);
  EXPECT_EQ(filters.Slot(2), nullptr);
  EXPECT_EQ(filters.Slot(3), nullptr);
  filters.SetSize(0);
  EXPECT_EQ(filters.GetSize(), 0);
  EXPECT_EQ(filters.Slot(0), nullptr);
  // The index is checked against the count, not the capacity: slot 0 exists here, but the count is
  // 0.
  EXPECT_TRUE(Raises<CInvalidArgException>([&] { filters.ElementAt(0); }));
}

TEST(QmatArray, InsertShiftsTheSlotsAndGrowsWhenTheLastIsTaken) {
  Filters filters(0);
  for (int order = 1; order <= 4; ++order) filters.Add(Order(order));
  EXPECT_EQ(filters.Cap(), 5);
  const CFilter* inserted = filters.InsertAt(0, Order(9));
  EXPECT_EQ(filters.GetSize(), 5);
  EXPECT_EQ(filters.Cap(), 5) << "in place while the last slot is free";
  EXPECT_EQ(inserted, &filters.ElementAt(0));
  const int orders[] = {9, 1, 2, 3, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(filters.ElementAt(i).GetMSOrder(), orders[i]);
  // Order 4 now sits in slot 4, the last of five, so shifting in place would lose it; the array
  // grows to 10 instead.
  filters.InsertAt(2, Order(7));
  EXPECT_EQ(filters.GetSize(), 6);
  EXPECT_EQ(filters.Cap(), 10);
  const int after[] = {9, 1, 7, 2, 3, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(filters.ElementAt(i).GetMSOrder(), after[i]);
  EXPECT_TRUE(Raises<CInvalidArgException>([&] { filters.InsertAt(8, Order(1)); }));
  EXPECT_TRUE(Raises<CInvalidArgException>([&] { filters.InsertAt(-1, Order(1)); }));
}

TEST(QmatArray, InsertIntoAFullCountWithAnUnfilledLastSlotGrows) {
  Filters filters(4);
  filters.InsertAt(0, Order(2));  // count 5 at capacity 5; slot 4 never filled
  ASSERT_EQ(filters.Cap(), 5);
  // The empty last slot alone would suggest room, but the count has reached the capacity, and five
  // slots cannot hold a sixth element.
  filters.InsertAt(0, Order(3));
  EXPECT_EQ(filters.GetSize(), 6);
  EXPECT_EQ(filters.Cap(), 10);
  EXPECT_EQ(filters.ElementAt(0).GetMSOrder(), 3);
  EXPECT_EQ(filters.ElementAt(1).GetMSOrder(), 2);
  EXPECT_TRUE(filters.ElementAt(5).AllScansPass());
}

TEST(QmatArray, AssignmentCopiesFilledSlotsOnly) {
  Filters source(3);
  source.ElementAt(1) = Order(5);
  Filters target(0);
  // Seven filters put the target at capacity 10, so the assignment has to shrink it as well as
  // copy.
  for (int i = 0; i < 7; ++i) target.Add(Order(2));
  target = source;
  EXPECT_EQ(target.GetSize(), 3);
  EXPECT_EQ(target.Cap(), 5);
  EXPECT_EQ(target.Slot(0), nullptr);
  ASSERT_NE(target.Slot(1), nullptr);
  // Different addresses show that the filter was copied, so each array deletes its own.
  EXPECT_NE(target.Slot(1), source.Slot(1));
  EXPECT_EQ(target.Slot(1)->GetMSOrder(), 5);
}

}  // namespace
