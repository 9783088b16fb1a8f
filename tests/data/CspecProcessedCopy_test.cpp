/*
 * Checks three ways in which slots travel: the copy constructor, CopyData for one slot from
 * another store, and SwapData between two slots of one store. FilledStore prepares a source for
 * the two copies. Recorded calls are cleared first, so that what is recorded later comes from the
 * operation under test. The copies make scans of their own, while a swap exchanges the scan
 * pointers; the slots' processing objects are passed on by pointer in all three.
 */
#include <gtest/gtest.h>

#include "data/CspecProcessed.h"
#include "support/TestProcessing.h"

namespace {

// A store whose slot 1 has been processed once and carries a list, settings
// and composition results; slot 6 is current.
struct FilledStore {
  // Declared before the store, which holds its address, so that it is destroyed after the store.
  TestProcessing p;
  CspecProcessed store;
  FilledStore() {
    store.SetProcessingFunctionClassPointer(&p, 1);
    // The object is in place first, so this call processes the scan and gives slot 1 its text.
    store.SetDataArray(new CRawScan(1, nullptr), 1);
    store.SetIsotopeListClass(new CIsotopeList, 1);
    SimulationParams params;
    params.values.simulationMode = 1;
    store.SetSimInfo(&params, 1);
    store.SetElemCompositionInfo(new stElemCompInfo, 1);
    store.SetProcessingScanAndTime(4, 3, 5, 1.0, 2.0);
    // Makes slot 6 current although it has no object, so a copy that answers null for the current
    // object has taken over the current slot too.
    store.UpdateData(6);
    p.calls.clear();
  }
};

TEST(CspecProcessedCopy, CopyConstructor) {
  for (int useMSn : {0, 1}) {
    SCOPED_TRACE(useMSn);
    FilledStore f;
    f.store.SetMSnFunctionClassPointer(new TestProcessing);
    f.store.SetUseMSnDataFlag(useMSn);
    const CspecProcessed copy(f.store);

    // Scans: copies with MSn data, empty scans without.
    ASSERT_NE(copy.GetProcessedScan(0), nullptr);
    EXPECT_NE(copy.GetProcessedScan(0), f.store.GetProcessedScan(0));
    EXPECT_EQ(copy.GetNumDataPoints(0, 0), useMSn ? 100 : 0);
    EXPECT_EQ(copy.ProcessingEnabled(1), 1);
    EXPECT_EQ(copy.ProcessingEnabled(0), 0);
    // Each slot of the copy is marked as changed, so that the next UpdateData on a slot with an
    // object processes it again.
    for (int slot = 0; slot < CspecProcessed::kSlots; ++slot) {
      EXPECT_EQ(copy.ParametersHaveChanged(slot), 1) << slot;
    }
    EXPECT_EQ(copy.GetProcessingFunctionClassPointer(1), &f.p);
    EXPECT_EQ(copy.GetResultString(1), CString(L"processed"));
    ASSERT_NE(copy.GetCIsotopeList(1), nullptr);
    EXPECT_NE(copy.GetCIsotopeList(1), f.store.GetCIsotopeList(1));
    ASSERT_NE(copy.GetSimInfo(1), nullptr);
    EXPECT_NE(copy.GetSimInfo(1), f.store.GetSimInfo(1));
    EXPECT_EQ(copy.GetSimInfo(1)->values.simulationMode, 1);
    // A set changed flag would hide a chain that had been copied. It is cleared on a second,
    // non-const copy, so the null below means that there is no chain.
    CspecProcessed probe(copy);
    probe.ParametersHaveChanged(1, 0);
    EXPECT_EQ(probe.GetElemCompInfo(1), nullptr);  // not copied
    EXPECT_EQ(copy.UseMSnData(), useMSn);
    EXPECT_EQ(copy.GetMSnFunctionClassPointer(), nullptr);
    int scan = 0, first = 0, last = 0;
    double start = 0.0, end = 0.0;
    copy.GetProcessingScanAndTime(scan, first, last, start, end);
    EXPECT_EQ(scan, 4);
    EXPECT_EQ(end, 2.0);
    EXPECT_EQ(copy.GetProcessingFunctionClassPointer(), nullptr);  // slot 6 current
    EXPECT_TRUE(f.p.calls.empty());
  }
}

TEST(CspecProcessedCopy, CopyDataTakesOneSlotAndDropsTheMSnObject) {
  FilledStore f;
  CspecProcessed target;
  const int before = TestProcessing::s_live;
  target.SetMSnFunctionClassPointer(new TestProcessing);
  // Set beforehand, so the 0 expected below is the work of CopyData.
  target.ParametersHaveChanged(1, 1);

  target.CopyData(f.store, 1);
  ASSERT_NE(target.GetProcessedScan(1), nullptr);
  EXPECT_NE(target.GetProcessedScan(1), f.store.GetProcessedScan(1));
  EXPECT_EQ(target.GetNumSegments(1), 1);
  EXPECT_EQ(target.ParametersHaveChanged(1), 0);
  EXPECT_EQ(target.ProcessingEnabled(1), 1);
  EXPECT_EQ(target.GetProcessingFunctionClassPointer(1), &f.p);
  EXPECT_TRUE(target.GetResultString(1).IsEmpty());  // texts stay
  EXPECT_EQ(target.GetMSnFunctionClassPointer(), nullptr);
  EXPECT_EQ(TestProcessing::s_live, before);  // the dropped MSn object was deleted

  // A source slot without scan empties the slot; the store as its own
  // source keeps its data.
  f.store.SetDataArray(nullptr, 2);
  target.CopyData(f.store, 2);
  EXPECT_EQ(target.GetProcessedScan(2), nullptr);
  target.CopyData(target, 1);
  EXPECT_EQ(target.GetNumSegments(1), 1);
  EXPECT_EQ(target.GetProcessingFunctionClassPointer(1), &f.p);
}

TEST(CspecProcessedCopy, SwapDataExchangesSlotsAndTellsTheObject) {
  struct Case {
    bool objectInA;
    bool objectInB;
  };
  const Case cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.objectInA << c.objectInB);
    CspecProcessed store;
    TestProcessing pa;
    TestProcessing pb;
    pb.text = L"from b";
    // Both objects are set at first so that slot 3 is processed and gets the text of pb. The
    // case's own combination is put in only afterwards and leaves that text alone.
    store.SetProcessingFunctionClassPointer(&pa, 0);
    store.SetProcessingFunctionClassPointer(&pb, 3);
    store.SetDataArray(new CRawScan(2, nullptr), 3);
    store.SetProcessingFunctionClassPointer(c.objectInA ? &pa : nullptr, 0);
    store.SetProcessingFunctionClassPointer(c.objectInB ? &pb : nullptr, 3);
    store.ParametersHaveChanged(0, 1);
    pa.calls.clear();
    pb.calls.clear();
    // Addresses taken before the swap show that the scans themselves change places and are not
    // copied.
    CRawScan* scanA = store.GetProcessedScan(0);
    CRawScan* scanB = store.GetProcessedScan(3);

    store.SwapData(0, 3);
    EXPECT_EQ(store.GetProcessedScan(0), scanB);
    EXPECT_EQ(store.GetProcessedScan(3), scanA);
    EXPECT_EQ(store.GetResultString(0), CString(L"from b"));
    EXPECT_EQ(store.ParametersHaveChanged(3), 1);
    EXPECT_EQ(store.ProcessingEnabled(0), 1);
    EXPECT_EQ(store.ProcessingEnabled(3), 0);
    EXPECT_EQ(store.GetProcessingFunctionClassPointer(0), c.objectInB ? &pb : nullptr);
    EXPECT_EQ(store.GetProcessingFunctionClassPointer(3), c.objectInA ? &pa : nullptr);
    // Asked: the object now in slot 0 (B's), else the one now in slot 3.
    const std::vector<std::string> swap{"SwapSimData 0 3"};
    const std::vector<std::string> none;
    // At most one object is told: with both present it is pb alone, with only pa present it is pa,
    // and with neither there is no call.
    EXPECT_EQ(pb.calls, c.objectInB ? swap : none);
    EXPECT_EQ(pa.calls, !c.objectInB && c.objectInA ? swap : none);
  }
}

}  // namespace
