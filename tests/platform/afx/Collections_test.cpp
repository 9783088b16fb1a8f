// The collection templates: index checks, insertion and removal, lists with
// positions, and their stored forms.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/afx/CArray.h"
#include "platform/afx/CArchiveException.h"
#include "platform/afx/CList.h"
#include "platform/afx/CObArray.h"
#include "platform/afx/CObList.h"
#include "platform/afx/CPtrArray.h"
#include "platform/afx/CStringArray.h"
#include "platform/afx/CTypedPtrArray.h"
#include "platform/afx/CTypedPtrList.h"
#include "support/ArchiveTesting.h"

namespace {

template <class A>
std::vector<int> Values(const A& a) {
  std::vector<int> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i]);
  return out;
}

// GetNext returns the element at p and moves p on; p turns null after the tail, which ends the
// loop. An empty list starts with a null position and gives an empty vector.
std::vector<int> Values(const CList<int, int>& list) {
  std::vector<int> out;
  for (POSITION p = list.GetHeadPosition(); p;) out.push_back(list.GetNext(p));
  return out;
}

struct Range {
  double low;
  double high;
};

}  // namespace

TEST(CArray, IndexOutsideRaisesInvalidArg) {
  CArray<int, int> a;
  a.Add(1);
  a.Add(2);
  // The calls share one array, so each must throw before it changes anything; the comparison with
  // {1, 2} at the end would show a partial change. RemoveAt(1, 2) starts at a valid index but
  // would end at 3, past the size of 2.
  const std::function<void()> bad[] = {
      [&] { a[2]; },
      [&] { a[-1]; },
      [&] { a.GetAt(2); },
      [&] { a.SetAt(2, 0); },
      [&] { a.ElementAt(-1); },
      [&] { a.RemoveAt(1, 2); },
      [&] { a.RemoveAt(-1); },
      [&] { a.InsertAt(-1, 0); },
      [&] { a.SetAtGrow(-1, 0); },
      [&] { a.SetSize(-1); },
  };
  for (const auto& f : bad) EXPECT_TRUE(Raises<CInvalidArgException>(f));
  // A size that is not negative but whose byte count overflows (INTPTR_MAX times 4) counts as a
  // memory failure, not as an invalid argument.
  EXPECT_TRUE(Raises<CMemoryException>([&] { a.SetSize(INTPTR_MAX); }));
  EXPECT_EQ(Values(a), (std::vector<int>{1, 2}));
}

TEST(CArray, InsertAndRemove) {
  struct Case { const char* what; std::function<void(CArray<int, int>&)> op; std::vector<int> expected; };
  // Each operation starts from {1, 2, 3}. InsertAt(5, 9) fills indexes 3 and 4 with zeros before
  // it places 9, giving six elements; SetAtGrow(4, 7) fills index 3 likewise. Append returns the
  // old size, 3, which is the index of the first element added.
  const Case cases[] = {
      {"insert in the middle", [](auto& a) { a.InsertAt(1, 9, 2); }, {1, 9, 9, 2, 3}},
      {"insert at the end", [](auto& a) { a.InsertAt(3, 9); }, {1, 2, 3, 9}},
      {"insert past the end grows", [](auto& a) { a.InsertAt(5, 9); }, {1, 2, 3, 0, 0, 9}},
      {"remove a run", [](auto& a) { a.RemoveAt(0, 2); }, {3}},
      {"remove the last", [](auto& a) { a.RemoveAt(2); }, {1, 2}},
      {"set at grow", [](auto& a) { a.SetAtGrow(4, 7); }, {1, 2, 3, 0, 7}},
      {"add its own element", [](auto& a) { a.Add(a[0]); }, {1, 2, 3, 1}},
      {"append itself", [](auto& a) { EXPECT_EQ(a.Append(a), 3); }, {1, 2, 3, 1, 2, 3}},
      {"shrink", [](auto& a) { a.SetSize(1, 16); }, {1}},
      {"insert an array", [](auto& a) { CArray<int, int> b; b.Add(8); a.InsertAt(1, &b); }, {1, 8, 2, 3}},
  };
  for (const auto& c : cases) {
    CArray<int, int> a;
    for (int v : {1, 2, 3}) a.Add(v);
    c.op(a);
    EXPECT_EQ(Values(a), c.expected) << c.what;
    EXPECT_EQ(a.GetUpperBound(), a.GetSize() - 1);
  }
}

TEST(CArray, PlainElementsStoreAsRawBytes) {
  CArray<Range> ranges;
  ranges.Add({1.0, 2.0});
  ranges.Add({3.5, 4.5});
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { ranges.Serialize(ar); });
  // A 2-byte count, low byte first, then the two doubles of each Range without padding: 34 bytes.
  ASSERT_EQ(bytes.size(), 2u + 2 * 16);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 0);
  CArray<Range> back;
  // Loading must replace this element, not append to it: the size is then 2, not 3.
  back.Add({9, 9});
  LoadFromBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back[1].low, 3.5);
  EXPECT_EQ(back[1].high, 4.5);
}

TEST(CArray, ForgedElementCountIsRefused) {
  // 1000 elements of 4 bytes claimed, 1000 bytes present.
  const Bytes bytes = [] {
    // Low byte first, this reads as 0x03E8, or 1000. The elements would need 4000 bytes, so
    // loading runs out of data.
    Bytes b = {0xE8, 0x03};
    b.resize(2 + 1000);
    return b;
  }();
  CArray<DWORD, DWORD> a;
  EXPECT_EQ(CauseOf<CArchiveException>([&] { LoadFromBytes(bytes, [&](CArchive& ar) { a.Serialize(ar); }); }),
            CArchiveException::endOfFile);
}

TEST(CStringArray, StoresCountAndStrings) {
  CStringArray names;
  names.Add(L"ab");
  names.Add(L"");
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { names.Serialize(ar); });
  // The count 2, then for each string the bytes FF FE FF, its length in characters and two bytes
  // per character. The empty string still takes four bytes.
  const Bytes expected = {0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b', 0, 0xFF, 0xFE, 0xFF, 0x00};
  EXPECT_EQ(bytes, expected);
  CStringArray back;
  LoadFromBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back[0], L"ab");
  EXPECT_EQ(back[1], L"");
  EXPECT_TRUE(back.IsKindOf(RUNTIME_CLASS(CStringArray)));
}

TEST(CObArray, StoresObjectsOnceAndTypedAccessCasts) {
  CTypedPtrArray<CObArray, CStringArray*> arrays;
  auto owned = std::make_unique<CStringArray>();
  owned->Add(L"x");
  arrays.Add(owned.get());
  arrays.Add(owned.get());
  arrays.Add(nullptr);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { arrays.Serialize(ar); });
  CTypedPtrArray<CObArray, CStringArray*> back;
  LoadFromBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  ASSERT_EQ(back.GetSize(), 3);
  // Loading creates the object on the heap and leaves it to the caller. One owner is enough,
  // because back[1] must be the same pointer.
  std::unique_ptr<CStringArray> loaded(back[0]);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(back[1], back[0]);
  EXPECT_EQ(back[2], nullptr);
  EXPECT_EQ(loaded->GetAt(0), L"x");
}

TEST(CPtrArray, HasNoStoredForm) {
  int x = 0;
  CPtrArray pointers;
  pointers.Add(&x);
  EXPECT_EQ(CauseOf<CArchiveException>([&] { StoreToBytes([&](CArchive& ar) { pointers.Serialize(ar); }); }),
            CArchiveException::genericException);
}

TEST(CList, PositionsWalkInsertAndRemove) {
  CList<int, int> list;
  // This position must stay valid while elements are added around it: InsertAfter and, later,
  // RemoveAt use it.
  const POSITION two = list.AddTail(2);
  list.AddHead(1);
  list.AddTail(4);
  list.InsertAfter(two, 3);
  list.InsertBefore(list.GetHeadPosition(), 0);
  EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list.GetCount(), 5);
  EXPECT_EQ(list.Find(3), list.FindIndex(3));
  // The search begins after the given position, so the single 2 is not found again.
  EXPECT_EQ(list.Find(2, list.Find(2)), nullptr);
  EXPECT_EQ(list.FindIndex(5), nullptr);

  // GetPrev returns the element at p, then moves p towards the head: it yields 4 and leaves p on
  // 3.
  POSITION p = list.GetTailPosition();
  EXPECT_EQ(list.GetPrev(p), 4);
  EXPECT_EQ(list.GetAt(p), 3);
  list.RemoveAt(two);
  EXPECT_EQ(list.RemoveHead(), 0);
  EXPECT_EQ(list.RemoveTail(), 4);
  EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
  EXPECT_EQ(list.GetHead(), 1);
  EXPECT_EQ(list.GetTail(), 3);

  // Appending a list to itself must add just the elements it had at the start; a walk that
  // followed the growing tail would never end.
  list.AddTail(&list);
  EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 1, 3}));
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_TRUE(Raises<CInvalidArgException>([&] { list.GetHead(); }));
  EXPECT_TRUE(Raises<CInvalidArgException>([&] { list.RemoveTail(); }));
  EXPECT_TRUE(Raises<CInvalidArgException>([&] { list.GetAt(nullptr); }));
}

TEST(CList, StoredFormRoundTrips) {
  CList<int, int> list;
  for (int v : {5, -6, 7}) list.AddTail(v);
  const Bytes bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar); });
  EXPECT_EQ(bytes.size(), 2u + 3 * 4);
  CList<int, int> back;
  LoadFromBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(Values(back), (std::vector<int>{5, -6, 7}));

  CTypedPtrList<CObList, CStringArray*> objects;
  CStringArray one;
  objects.AddTail(&one);
  // The same address is stored twice, and loading must give one heap object with two entries,
  // hence the single delete below.
  objects.AddTail(&one);
  CTypedPtrList<CObList, CStringArray*> loaded;
  LoadFromBytes(StoreToBytes([&](CArchive& ar) { objects.Serialize(ar); }),
                [&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(loaded.GetCount(), 2);
  EXPECT_EQ(loaded.GetHead(), loaded.GetTail());
  delete loaded.GetHead();
}
