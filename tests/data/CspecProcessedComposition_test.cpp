/*
 * Checks what a slot holds beside its scan: chains of stElemCompInfo nodes, an isotope list and
 * simulation settings. A test hands objects to numbered slots, then copies, swaps or replaces them
 * and reads the slots back. Comparing pointers as well as contents tells shared, moved and
 * duplicated data apart. Chains and isotope lists are allocated with new and pass to the store,
 * settings are duplicated from the caller's object, and processing objects stay local variables of
 * the test.
 */
#include <gtest/gtest.h>

#include "data/CspecProcessed.h"
#include "support/TestProcessing.h"

namespace {

// Builds a chain in the order of the formulae. end is the address of the link to fill next, at
// first that of head itself, so the first node needs no special case and an empty list gives null.
// The caller owns the nodes until a store takes them.
stElemCompInfo* Chain(std::initializer_list<const wchar_t*> formulae) {
  stElemCompInfo* head = nullptr;
  stElemCompInfo** end = &head;
  for (const wchar_t* f : formulae) {
    *end = new stElemCompInfo;
    (*end)->formula = f;
    end = &(*end)->next;
  }
  return head;
}

std::vector<CString> Formulae(const stElemCompInfo* chain) {
  std::vector<CString> out;
  for (; chain; chain = chain->next) out.push_back(chain->formula);
  return out;
}

TEST(CspecProcessedComposition, ElemCompChainsAppendAndHideWhileChanged) {
  CspecProcessed store;
  store.SetElemCompositionInfo(Chain({L"C6 H12 O6"}), 3);
  store.SetElemCompositionInfo(Chain({L"C2 H6 O", L"C H4"}), 3);
  EXPECT_EQ(Formulae(store.GetElemCompInfo(3)),
            (std::vector<CString>{L"C6 H12 O6", L"C2 H6 O", L"C H4"}));
  // The flag only hides the chain: the getter answers null while it is 1 and finds the chain again
  // once it is 0.
  store.ParametersHaveChanged(3, 1);
  EXPECT_EQ(store.GetElemCompInfo(3), nullptr);
  store.ParametersHaveChanged(3, 0);
  ASSERT_NE(store.GetElemCompInfo(3), nullptr);

  // A node the store holds already is refused (it would close a cycle).
  store.SetElemCompositionInfo(store.GetElemCompInfo(3)->next, 3);
  // A third node linked back to the second would keep Formulae from ever ending, so 3 also shows
  // that the chain still ends.
  EXPECT_EQ(Formulae(store.GetElemCompInfo(3)).size(), 3u);

  store.SwapElemCompositionInfo(3, 4);
  EXPECT_EQ(store.GetElemCompInfo(3), nullptr);
  EXPECT_EQ(Formulae(store.GetElemCompInfo(4)).size(), 3u);
  // Null deletes the chain, whereas a non-null chain is appended to what the slot has.
  store.SetElemCompositionInfo(nullptr, 4);
  EXPECT_EQ(store.GetElemCompInfo(4), nullptr);
}

TEST(CspecProcessedComposition, SharedChainIsDeletedOnce) {
  // Deleting one slot's chain clears every slot that shares it.
  {
    CspecProcessed store;
    store.SetElemCompositionInfo(Chain({L"C6 H12 O6"}), 0);
    // CopySimData shares the pointer instead of duplicating nodes, so after both copies three
    // slots lead to one chain.
    store.CopySimData(0, 1);
    store.CopySimData(0, 2);
    EXPECT_EQ(store.GetElemCompInfo(1), store.GetElemCompInfo(0));
    store.SetElemCompositionInfo(nullptr, 1);
    for (int slot : {0, 1, 2}) EXPECT_EQ(store.GetElemCompInfo(slot), nullptr) << slot;
  }
  // A shared chain that the store still holds is freed once at destruction,
  // and a chain replaced through CopySimData is freed when no slot holds it.
  {
    CspecProcessed store;
    store.SetElemCompositionInfo(Chain({L"C6 H12 O6"}), 0);
    store.SetElemCompositionInfo(Chain({L"C H4"}), 5);
    // Slot 5 was the sole holder of the C H4 chain, so this copy has to free it. The closing brace
    // then destroys the store while slots 0 and 5 share the other one.
    store.CopySimData(0, 5);
    EXPECT_EQ(Formulae(store.GetElemCompInfo(5)), (std::vector<CString>{L"C6 H12 O6"}));
  }
}

TEST(CspecProcessedComposition, CopySimData) {
  CspecProcessed store;
  TestProcessing p;
  store.SetProcessingFunctionClassPointer(&p, 2);
  store.SetDataArray(new CRawScan(1, nullptr), 2);  // result text "processed"
  auto* list = new CIsotopeList;
  list->SetCharge(3);
  store.SetIsotopeListClass(list, 2);
  // Drops the calls recorded while slot 2 was processed, so that the copy's own call stands alone
  // below.
  p.calls.clear();

  store.CopySimData(2, 6);
  EXPECT_EQ(store.GetResultString(6), CString(L"processed"));
  EXPECT_EQ(p.calls, (std::vector<std::string>{"CopySimData 2 6"}));
  ASSERT_NE(store.GetCIsotopeList(6), nullptr);
  EXPECT_NE(store.GetCIsotopeList(6), list);
  EXPECT_EQ(store.GetCIsotopeList(6)->GetCharge(), 3);
  EXPECT_EQ(store.GetProcessingFunctionClassPointer(6), nullptr);  // objects stay

  store.CopySimData(0, 6);  // slot 0 has no list: slot 6 loses its copy
  EXPECT_EQ(store.GetCIsotopeList(6), nullptr);
  store.CopySimData(2, 2);  // onto itself: the list survives its own copy
  ASSERT_NE(store.GetCIsotopeList(2), nullptr);
  EXPECT_EQ(store.GetCIsotopeList(2)->GetCharge(), 3);
}

TEST(CspecProcessedComposition, IsotopeListsAreOwned) {
  CspecProcessed store;
  auto* first = new CIsotopeList;
  store.SetIsotopeListClass(first, 1);
  store.SetIsotopeListClass(first, 1);  // the same list again stays
  EXPECT_EQ(store.GetCIsotopeList(1), first);
  store.SetIsotopeListClass(new CIsotopeList, 1);  // first deleted
  EXPECT_NE(store.GetCIsotopeList(1), nullptr);
  store.SetIsotopeListClass(nullptr, 1);
  EXPECT_EQ(store.GetCIsotopeList(1), nullptr);
}

TEST(CspecProcessedComposition, SimInfoCopyClearsTheUncopiedValue) {
  CspecProcessed store;
  SimulationParams params;
  params.texts[1] = L"C6 H12 O6";
  params.values.simulationMode = 1;
  params.values.hostBytes16[0] = 0x5A;
  params.values.notCopied = 77;
  params.values.hostBytes92[83] = 0xA5;
  store.SetSimInfo(&params, 4);
  SimulationParams* copy = store.GetSimInfo(4);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &params);
  EXPECT_EQ(copy->texts[1], params.texts[1]);
  EXPECT_EQ(copy->values.simulationMode, 1);
  EXPECT_EQ(copy->values.hostBytes16[0], 0x5A);
  EXPECT_EQ(copy->values.hostBytes92[83], 0xA5);
  EXPECT_EQ(copy->values.notCopied, 0);

  // The change tells the store's copy from params, whose mode is 1. Passing that copy in again
  // must not delete it before it is read.
  copy->values.simulationMode = 2;
  store.SetSimInfo(copy, 4);  // its own copy again: nothing changes
  EXPECT_EQ(store.GetSimInfo(4), copy);
  ASSERT_NE(store.GetSimInfo(4), nullptr);
  EXPECT_EQ(store.GetSimInfo(4)->values.simulationMode, 2);
  store.SetSimInfo(nullptr, 4);
  EXPECT_EQ(store.GetSimInfo(4), nullptr);
}

// Binding returns 1 when the slot has both an object and a list. It then empties the list, and of
// the modes tried only 1 fills it with the object's two formulae; without an object the list is
// left as it was.
TEST(CspecProcessedComposition, BindSimFormulaeToIsotopeList) {
  struct Case {
    const char* name;
    bool object;
    bool list;
    int mode;  // -1: no simulation settings
    int result;
    int formulaCount;  // formulae in the list afterwards (the list held one)
  };
  const Case cases[] = {
      {"no object", false, true, 0, 0, 1},
      {"no list", true, false, 0, 0, 0},
      {"no settings: cleared only", true, true, -1, 1, 0},
      {"mode 2: cleared only", true, true, 2, 1, 0},
      {"mode 1: loaded", true, true, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CspecProcessed store;
    TestProcessing p;
    if (c.object) store.SetProcessingFunctionClassPointer(&p, 3);
    CIsotopeList* list = nullptr;
    if (c.list) {
      list = new CIsotopeList;
      list->COMP_SetFormulaArraySize(1);
      // One old formula makes the outcomes distinct: a total of 1 means untouched, 0 cleared and 2
      // loaded.
      list->COMP_AddFormula(L"old", 0);
      store.SetIsotopeListClass(list, 3);
    }
    if (c.mode >= 0) {
      SimulationParams params;
      params.values.simulationMode = c.mode;
      store.SetSimInfo(&params, 3);
    }
    EXPECT_EQ(store.BindSimFormulaeToIsotopeList(3), c.result);
    if (!list) continue;
    int total = 0;
    for (int i = 0; i < 4; ++i) total += list->GetFormulaCount(i);
    EXPECT_EQ(total, c.formulaCount);
    if (c.formulaCount == 2) {
      EXPECT_EQ(list->GetFormula(0), CString(L"C6 H12 O6"));
      EXPECT_EQ(list->GetFormula(1), CString(L"C2 H6 O"));
    }
  }
}

}  // namespace
