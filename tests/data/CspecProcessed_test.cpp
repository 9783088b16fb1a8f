/*
 * Checks how a store runs the processing objects of its eight slots and which object answers a
 * question. A scan given to SetDataArray becomes the store's and is processed at once if the slot
 * has an object, whereas UpdateData processes the held scan only while the slot's changed flag is
 * set. Processing a slot or setting its object makes that slot current. Calls such as
 * GetHighestPeakInRange go to the current slot's object, while the MSn calls, and peak records in
 * MSn mode, go to a separate object that the store owns. TestProcessing records calls, so their
 * order can be compared.
 */
#include "data/CspecProcessed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestProcessing.h"

namespace {

using Calls = std::vector<std::string>;

// A scan of one segment with the given intensities at positions 500, 501, ...
CRawScan* MakeScan(std::vector<double> intensities) {
  std::vector<_vx_data_peak> points(intensities.size());
  for (size_t i = 0; i < points.size(); ++i) {
    points[i].intensity = intensities[i];
    points[i].position = 500.0 + static_cast<double>(i);
  }
  auto* scan = new CRawScan();
  // The vector ends with this function, so the scan must have its own copy of the points. The
  // caller owns the scan until a store takes it.
  scan->SetReadings(points.data(), static_cast<int>(points.size()), 0);
  scan->SetSegmentMassRange(500.0, 600.0, 0);
  return scan;
}

TEST(CspecProcessed, NewStoreHoldsPlaceholderScans) {
  CspecProcessed store;
  for (int slot = 0; slot < CspecProcessed::kSlots; ++slot) {
    ASSERT_EQ(store.GetNumSegments(slot), 1) << slot;
    EXPECT_EQ(store.GetNumDataPoints(0, slot), 100) << slot;
    EXPECT_EQ(store.ParametersHaveChanged(slot), 0);
    EXPECT_EQ(store.ProcessingEnabled(slot), 0);
    EXPECT_TRUE(store.GetResultString(slot).IsEmpty());
    EXPECT_EQ(store.GetProcessingFunctionClassPointer(slot), nullptr);
  }
  // Both ends are checked: point 0 lies at 100 with intensity 0, point 99 at 100 + 99 = 199 with
  // 9900. The mass range reaches 200, one past the last position.
  const _vx_data_peak* points = store.GetProcessedData(0, 3);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points[0].position, 100.0);
  EXPECT_EQ(points[0].intensity, 0.0);
  EXPECT_EQ(points[99].position, 199.0);
  EXPECT_EQ(points[99].intensity, 9900.0);
  double low = 0.0;
  double high = 0.0;
  const CRawScan* scan = store.GetProcessedScan(3);
  scan->GetSegmentMassRange(low, high, 0);
  EXPECT_EQ(low, 100.0);
  EXPECT_EQ(high, 200.0);
  ASSERT_NE(scan->GetScanIndex(), nullptr);
  EXPECT_EQ(scan->GetScanIndex()->lowMass, 100.0);
  EXPECT_EQ(scan->GetScanIndex()->highMass, 200.0);
  EXPECT_EQ(scan->GetScanIndex()->scanNumber, 0);
  EXPECT_EQ(store.GetMSnFunctionClassPointer(), nullptr);
  EXPECT_EQ(store.UseMSnData(), 0);
}

TEST(CspecProcessed, SetDataArrayProcessesTheScanInPlace) {
  CspecProcessed store;
  TestProcessing p;
  p.scale = 3.0;
  store.SetProcessingFunctionClassPointer(&p, 2);
  store.ParametersHaveChanged(2, 1);
  store.SetProcessingFunctionClassPointer(nullptr, 0);  // slot 0 current now

  CRawScan* scan = MakeScan({1.0, 2.0});
  EXPECT_EQ(store.SetDataArray(scan, 2), 1);
  // The object learns its slot before it sees the scan, and its text is asked for only after
  // ProcessData has succeeded.
  EXPECT_EQ(p.calls, (Calls{"DataArrayIndex 2", "ProcessData", "GetMSnDescriptiveString 0"}));
  EXPECT_EQ(p.DataIndex(), 2);
  EXPECT_EQ(store.GetProcessedScan(2), scan);
  EXPECT_EQ(store.GetProcessingFunctionClassPointer(), &p);  // slot 2 became current
  EXPECT_EQ(store.ParametersHaveChanged(2), 0);
  EXPECT_EQ(store.ProcessingEnabled(2), 1);
  EXPECT_EQ(store.GetResultString(2), CString(L"processed"));
  ASSERT_EQ(store.GetNumDataPoints(0, 2), 2);
  // Processing writes into the very scan that was handed over: 2.0 times the scale 3.0.
  EXPECT_EQ(store.GetProcessedData(0, 2)[1].intensity, 6.0);
}

TEST(CspecProcessed, SetDataArrayResults) {
  struct Case {
    const char* name;
    bool object;
    bool succeed;
    bool hasText;
    int result;
    int changedAfter;     // the flag was set before
    const wchar_t* text;  // the slot's text was "old"
  };
  // Only a successful run clears the changed flag and replaces the text, with an empty one if the
  // object has none. A failed run and a missing object both return 0 and leave the two as they
  // were.
  const Case cases[] = {
      {"success", true, true, true, 1, 0, L"processed"},
      {"success without text", true, true, false, 1, 0, L""},
      {"failure keeps flag and text", true, false, true, 0, 1, L"old"},
      {"no object", false, true, true, 0, 1, L"old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CspecProcessed store;
    TestProcessing p;
    p.text = L"old";
    store.SetProcessingFunctionClassPointer(&p, 1);
    store.SetDataArray(MakeScan({1.0}), 1);  // gives the slot the text "old"
    p.text = L"processed";
    p.succeed = c.succeed;
    p.hasText = c.hasText;
    if (!c.object) store.SetProcessingFunctionClassPointer(nullptr, 1);
    store.ParametersHaveChanged(1, 1);
    EXPECT_EQ(store.SetDataArray(MakeScan({1.0}), 1), c.result);
    EXPECT_EQ(store.ParametersHaveChanged(1), c.changedAfter);
    EXPECT_EQ(store.GetResultString(1), CString(c.text));
    // Enabled in each case: the flag follows from a scan having been set, not from a successful
    // run.
    EXPECT_EQ(store.ProcessingEnabled(1), 1);
  }
}

// Null takes the scan away without processing and without making slot 2 current. The getters then
// answer null or 0 instead of reading a missing scan.
TEST(CspecProcessed, SetDataArrayNullEmptiesTheSlotOnly) {
  CspecProcessed store;
  TestProcessing p;
  store.SetProcessingFunctionClassPointer(&p, 5);
  EXPECT_EQ(store.SetDataArray(nullptr, 2), 0);
  EXPECT_EQ(store.GetProcessedScan(2), nullptr);
  EXPECT_EQ(store.GetProcessedData(0, 2), nullptr);
  EXPECT_EQ(store.GetNumDataPoints(0, 2), 0);
  EXPECT_EQ(store.GetNumSegments(2), 0);
  EXPECT_EQ(store.ProcessingEnabled(2), 0);
  EXPECT_EQ(store.GetProcessingFunctionClassPointer(), &p);  // slot 5 still current
  EXPECT_TRUE(p.calls.empty());
}

TEST(CspecProcessed, SetDataArrayWithTheSlotsOwnScanKeepsIt) {
  CspecProcessed store;
  // The slot must notice that it is given the scan it already holds; deleting the old one first
  // would destroy the new one.
  CRawScan* own = store.GetProcessedScan(1);
  EXPECT_EQ(store.SetDataArray(own, 1), 0);  // no object
  ASSERT_EQ(store.GetProcessedScan(1), own);
  EXPECT_EQ(store.GetNumDataPoints(0, 1), 100);
}

// With the flag clear the result is 1 and nothing is called, even without an object, since there
// is nothing to bring up to date. A failure leaves the flag set, so the next call would process
// the scan again.
TEST(CspecProcessed, UpdateData) {
  struct Case {
    const char* name;
    bool object;
    int changed;
    bool succeed;
    int result;
    int changedAfter;
    Calls calls;
  };
  const Calls run{"DataArrayIndex 4", "ProcessData", "GetMSnDescriptiveString 0"};
  const Case cases[] = {
      {"changed, success", true, 1, true, 1, 0, run},
      {"changed, failure", true, 1, false, 0, 1, {"DataArrayIndex 4", "ProcessData"}},
      {"unchanged", true, 0, true, 1, 0, {}},
      {"no object, changed", false, 1, true, 0, 1, {}},
      {"no object, unchanged", false, 0, true, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CspecProcessed store;
    TestProcessing p;
    p.succeed = c.succeed;
    // Sits in slot 0 as the last object set, so that slot 0 is current until UpdateData switches
    // to slot 4.
    TestProcessing marker;
    store.SetProcessingFunctionClassPointer(c.object ? &p : nullptr, 4);
    store.SetProcessingFunctionClassPointer(&marker, 0);
    store.ParametersHaveChanged(4, c.changed);
    EXPECT_EQ(store.UpdateData(4), c.result);
    EXPECT_EQ(store.ParametersHaveChanged(4), c.changedAfter);
    EXPECT_EQ(p.calls, c.calls);
    EXPECT_NE(store.GetProcessingFunctionClassPointer(), &marker);  // slot 4 current
  }
}

TEST(CspecProcessed, SlotsOutsideTheEightAreIgnored) {
  // -1 and 8 lie directly beside the valid range 0 to 7. Slot 7, which holds the object, has to be
  // current still after the refused calls.
  for (int slot : {-1, 8, 1000}) {
    SCOPED_TRACE(slot);
    CspecProcessed store;
    TestProcessing p;
    store.SetProcessingFunctionClassPointer(&p, 7);
    EXPECT_EQ(store.SetDataArray(MakeScan({1.0}), slot), 0);  // deleted, not leaked
    EXPECT_EQ(store.UpdateData(slot), 0);
    EXPECT_EQ(store.SetProcessingFunctionClassPointer(nullptr, slot), 0);
    EXPECT_EQ(store.GetProcessingFunctionClassPointer(), &p);
    EXPECT_EQ(store.GetProcessedScan(slot), nullptr);
    EXPECT_EQ(store.GetNumSegments(slot), 0);
    EXPECT_EQ(store.GetNumDataPoints(0, slot), 0);
    store.ParametersHaveChanged(slot, 1);
    EXPECT_EQ(store.ParametersHaveChanged(slot), 0);
    store.SetIsotopeListClass(new CIsotopeList, slot);
    EXPECT_EQ(store.GetCIsotopeList(slot), nullptr);
    store.SetElemCompositionInfo(new stElemCompInfo, slot);
    EXPECT_EQ(store.GetElemCompInfo(slot), nullptr);
    EXPECT_EQ(store.GetSimFormulae(slot), nullptr);
    store.SwapData(0, slot);
    store.CopySimData(slot, 0);
    EXPECT_TRUE(p.calls.empty());
  }
}

TEST(CspecProcessed, ForwardsToTheCurrentSlotsObject) {
  CspecProcessed store;
  double mass = 0.0;
  double deviation = 0.0;
  // Starts at -1 so that the 0 below must have been written by the call.
  int count = -1;
  EXPECT_EQ(store.GetHighestPeakInRange(100.0, 200.0, mass), 0);
  EXPECT_EQ(store.GetCalculatedMassAndStdDeviation(mass, deviation), 0);
  EXPECT_EQ(store.GetTesPeakInfo(count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(store.GetTesColorInfo(), nullptr);

  TestProcessing p;
  store.SetProcessingFunctionClassPointer(&p, 6);
  EXPECT_EQ(store.GetHighestPeakInRange(100.0, 200.0, mass), 1);
  EXPECT_EQ(mass, 100.5);
  EXPECT_EQ(store.GetCalculatedMassAndStdDeviation(mass, deviation), 1);
  EXPECT_EQ(mass, 1000.25);
  EXPECT_EQ(store.GetTesPeakInfo(count), p.peaks.data());
  EXPECT_EQ(count, 2);
  EXPECT_EQ(store.GetTesColorInfo(), p.colours);
  // Takes a slot number, so the slot asked for answers and not the current one: slot 5 has no
  // object and gives null.
  EXPECT_EQ(store.GetSimFormulae(6), &p.formulae);
  EXPECT_EQ(store.GetSimFormulae(5), nullptr);
  EXPECT_EQ(p.calls, (Calls{"GetSimFormulae 6"}));

  // Another slot current: its (missing) object answers.
  store.UpdateData(1);
  // UpdateData had nothing to process but still made slot 1 current.
  EXPECT_EQ(store.GetHighestPeakInRange(100.0, 200.0, mass), 0);
}

TEST(CspecProcessed, PeakRecordsComeFromTheMSnObjectInMSnMode) {
  CspecProcessed store;
  TestProcessing slotObject;
  auto* msn = new TestProcessing;  // the store's
  store.SetProcessingFunctionClassPointer(&slotObject, 0);
  store.SetMSnFunctionClassPointer(msn);
  int count = 0;
  EXPECT_EQ(store.GetTesPeakInfo(count), slotObject.peaks.data());
  // The store keeps the 3 as given but tells the object 1, so here a nonzero value means on.
  store.SetUseMSnDataFlag(3);
  EXPECT_EQ(store.UseMSnData(), 3);
  EXPECT_EQ(msn->calls, (Calls{"SetUseMSnData 1"}));
  EXPECT_EQ(store.GetTesPeakInfo(count), msn->peaks.data());
  EXPECT_EQ(store.GetTesColorInfo(), msn->colours);

  // The flag is still set, so there is no falling back to the object of slot 0: without the MSn
  // object the answer is null and a count of 0.
  store.SetMSnFunctionClassPointer(nullptr);  // deletes msn
  EXPECT_EQ(store.GetTesPeakInfo(count), nullptr);
  EXPECT_EQ(count, 0);
}

TEST(CspecProcessed, MSnObjectIsOwnedByTheStore) {
  const int before = TestProcessing::s_live;
  {
    CspecProcessed store;
    auto* first = new TestProcessing;
    EXPECT_EQ(store.SetMSnFunctionClassPointer(first), 1);
    EXPECT_EQ(store.SetMSnFunctionClassPointer(first), 1);  // the same: nothing deleted
    EXPECT_EQ(TestProcessing::s_live, before + 1);
    EXPECT_EQ(store.GetMSnFunctionClassPointer(), first);
    EXPECT_EQ(store.SetMSnFunctionClassPointer(new TestProcessing), 1);
    EXPECT_EQ(TestProcessing::s_live, before + 1);  // first deleted
  }
  EXPECT_EQ(TestProcessing::s_live, before);  // the store's destructor deleted the second
}

TEST(CspecProcessed, MSnForwarders) {
  CspecProcessed store;
  int scan = 0, first = 0, last = 0;
  double start = 0.0, end = 0.0;
  CString text(L"MS2 of 445.12");
  // Without an MSn object the getters give null or false, and the two setters have nothing to
  // write to.
  EXPECT_EQ(store.GetMSnDescriptiveString(0), nullptr);
  EXPECT_FALSE(store.GetMSnLabelingMode());
  EXPECT_EQ(store.GetMSnProcessingFilter(), nullptr);
  store.SetMSnDescriptiveString(&text);
  store.SetMSnProcessingFilter(&text);
  EXPECT_EQ(store.UseMSnProcessingFilter(nullptr, &text, scan, first, last, start, end), nullptr);

  auto* msn = new TestProcessing;
  store.SetMSnFunctionClassPointer(msn);
  store.SetMSnDescriptiveString(&text);
  store.SetMSnProcessingFilter(&text);
  EXPECT_EQ(*store.GetMSnDescriptiveString(0), text);
  EXPECT_EQ(*store.GetMSnProcessingFilter(), text);
  EXPECT_TRUE(store.GetMSnLabelingMode());
  CRawScan* picked = store.UseMSnProcessingFilter(nullptr, &text, scan, first, last, start, end);
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ((std::vector<double>{double(scan), double(first), double(last), start, end}),
            (std::vector<double>{7, 5, 9, 1.5, 2.5}));
  // The caller owns the picked scan; the display hands it to a slot.
  EXPECT_EQ(store.SetDataArray(picked, 0), 0);
  EXPECT_EQ(store.GetProcessedScan(0), picked);
}

TEST(CspecProcessed, ProcessingScanAndTimeAreKept) {
  CspecProcessed store;
  // These values differ from the expected zeros, so the getter has to write all five.
  int values[3] = {-1, -1, -1};
  double start = -1.0;
  double end = -1.0;
  store.GetProcessingScanAndTime(values[0], values[1], values[2], start, end);
  EXPECT_EQ(
      (std::vector<double>{double(values[0]), double(values[1]), double(values[2]), start, end}),
      (std::vector<double>{0, 0, 0, 0.0, 0.0}));
  store.SetProcessingScanAndTime(12, 10, 14, 3.25, 3.75);
  store.GetProcessingScanAndTime(values[0], values[1], values[2], start, end);
  EXPECT_EQ(
      (std::vector<double>{double(values[0]), double(values[1]), double(values[2]), start, end}),
      (std::vector<double>{12, 10, 14, 3.25, 3.75}));
}

}  // namespace
