/*
 * Checks which traces the raw display shows, how they are bound to a data file, what a draw
 * records, and who owns the scans it hands out. The first fixture leaves opening a run to its
 * tests, while the second binds trace 0 to the standard run before each test. A read made outside
 * a draw hands its scans to the test, which deletes them and then has the display forget them.
 * Scans of the processed store are the exception: they stay the store's, and the tests compare
 * pointers to prove it.
 */
#include <gtest/gtest.h>

#include "charts/CspecRawDisplay.h"
#include "platform/afx/CMetaFileDC.h"
#include "support/RecordedCalls.h"
#include "support/RegistrySandbox.h"
#include "support/SpecDataRunTest.h"
#include "support/StandardRunTest.h"
#include "support/TestProcessing.h"

namespace {

class RawSpecDisplay : public rawfixture::SpecDataRunTest {};

TEST_F(RawSpecDisplay, EightTracesWithTraceZeroEnabled) {
  CspecRawDisplay d;
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(d[i], nullptr);
    EXPECT_EQ(d.IsTraceEnabled(i), i == 0 ? 1 : 0);
    EXPECT_EQ(d[i]->Rawfile(), nullptr);
  }
  EXPECT_NE(d[0], d[7]);
  EXPECT_EQ(d.GetHighLight(), 0);
  EXPECT_EQ(d.EnableHighlight(1), 0);
  // Trace 0 is enabled, so the lowest free one is 1.
  EXPECT_EQ(d.GetFirstUnusedTrace(), 1);
}

TEST_F(RawSpecDisplay, ShownTraceNumbering) {
  CspecRawDisplay d;
  d.EnableTrace(2, 1);
  d.EnableTrace(5, 1);
  // Shown numbers count the enabled traces from 0: data traces 0, 2 and 5 become 0, 1 and 2. A
  // disabled trace, or a shown number past the end, gives 0, which is also the valid answer for
  // the first trace, so 0 alone does not tell a caller that the lookup failed.
  EXPECT_EQ(d.GetShownTraceNumFromDataTraceNum(5), 2);
  EXPECT_EQ(d.GetShownTraceNumFromDataTraceNum(3), 0);
  EXPECT_EQ(d.GetDataTraceNumFromShownTraceNum(1), 2);
  EXPECT_EQ(d.GetDataTraceNumFromShownTraceNum(3), 0);
  EXPECT_EQ(d.GetTotalShownTrace(), 3);
}

TEST_F(RawSpecDisplay, DataObjectToAllTracesOrOne) {
  file = Open(dir, L"run.rawdb", Scans(3));
  ASSERT_NE(file, nullptr);
  CspecRawDisplay d;
  d.EnableTrace(3, 1);
  // Index -1 addresses the whole set of traces, but only the enabled ones, here 0 and 3, take the
  // file.
  d.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), -1, 1);
  EXPECT_EQ(d[0]->Rawfile(), file.get());
  EXPECT_EQ(d[3]->Rawfile(), file.get());
  EXPECT_EQ(d[1]->Rawfile(), nullptr);  // disabled traces lose their file
  // An empty data object cannot be bound. The last argument, insure, decides what follows for
  // trace 3: with 0 it stays enabled, with 1 it is switched off. Trace 0 is not addressed and
  // keeps its file.
  d.SetTheDataObjToPlot(CDataObj(), 3, 0);
  EXPECT_EQ(d[0]->Rawfile(), file.get());
  EXPECT_EQ(d.IsTraceEnabled(3), 1);  // a failed binding without insure keeps the trace
  d.SetTheDataObjToPlot(CDataObj(), 3, 1);
  EXPECT_EQ(d.IsTraceEnabled(3), 0);
  // The failed bindings of trace 3 do not disturb the detector type set by the earlier good one.
  EXPECT_EQ(d.DetectorType(), MS_DEVICE);
}

TEST_F(RawSpecDisplay, DrawsARunOrTheMessageOfAStreamItCannotShow) {
  CspecRawDisplay empty;
  empty.SetRect(RECT{0, 0, 400, 300});
  CMetaFileDC dc1;
  ASSERT_TRUE(dc1.Create());
  // Trace 0 is enabled but has no file, so the draw records one message and no other text.
  empty.Draw(&dc1);
  const auto texts = recorded::Texts(dc1);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], (recorded::Text{10, 10, L"This detector stream doesn't contain any scan data."}));

  file = Open(dir, L"run.rawdb", Scans(3));
  ASSERT_NE(file, nullptr);
  CspecRawDisplay d;
  d.SetRect(RECT{0, 0, 400, 300});
  d.SetDataFile(file.get());
  // Choosing a range does not read it: the data stay invalid here, and the draw below does the
  // reading.
  d[0]->SetScanRange(1, 3, 0, 0);
  EXPECT_EQ(d[0]->IsDataValid(), 0);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create());
  d.Draw(&dc);
  EXPECT_FALSE(recorded::Texts(dc).empty());
  EXPECT_EQ(d.GetNumScans(), 0);  // the spectra are released after the draw
}

// The display with the release of a read's spectra open to the tests.
class RawDisplayProbe : public CspecRawDisplay {
public:
  using CspecDisplay::ForgetScans;
};

class RawSpecDisplayOnStandardRun : public rawfixture::StandardRunTest {
protected:
  // The base SetUp must run first, because the binding below takes the file it has opened.
  void SetUp() override {
    StandardRunTest::SetUp();
    d.SetRect(RECT{0, 0, 400, 300});
    d.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), 0, 1);
  }
  std::vector<recorded::Text> DrawTexts() {
    CMetaFileDC dc;
    // EXPECT instead of ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(dc.Create());
    d.Draw(&dc);
    return recorded::Texts(dc);
  }

  RawDisplayProbe d;
};

// The store keeps every scan a draw takes from it, an empty one as well:
// drawing twice frees nothing twice (the sanitizer would report it).
TEST_F(RawSpecDisplayOnStandardRun, AnEmptyScanOfAProcessingSlotStaysTheStores) {
  TestProcessing processing;
  d.SetProcessingFunctionClassPointer(&processing, 0);
  // The slot takes over this scan, so the test must not delete it.
  d.SetDataArray(new CRawScan(), 0);
  ASSERT_NE(d.GetProcessedStore().GetProcessedScan(0), nullptr);
  DrawTexts();
  DrawTexts();
  EXPECT_NE(d.GetProcessedStore().GetProcessedScan(0), nullptr);
  EXPECT_EQ(d.GetNumScans(), 0);
}

// A slot with a processing object that was never handed a scan is read
// with the data traces: its scan, the store's, goes out as a copy, so the
// caller owns every entry it is given (the sanitizer reports a scan freed
// twice otherwise).
TEST_F(RawSpecDisplayOnStandardRun, TheLastPlottedSpectraAreAllTheCallers) {
  TestProcessing processing;
  d.EnableTrace(1, 1);
  d.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), 1, 1);
  d.SetProcessingFunctionClassPointer(&processing, 0);
  // The processing object alone does not enable processing; that needs a scan given through
  // SetDataArray, which is left out here on purpose.
  ASSERT_EQ(d.GetProcessedStore().ProcessingEnabled(0), 0);
  const CRawScan* slotScan = d.GetProcessedStore().GetProcessedScan(0);
  // Null entries let the loop below delete the full array, although only two traces are enabled.
  CRawScan* scans[8] = {};
  bool callerOwns = false;
  // The result 1 means success and is not a count: two scans come back.
  ASSERT_EQ(d.GetLastPlottedData(scans, 8, callerOwns), 1);
  EXPECT_TRUE(callerOwns);
  ASSERT_NE(scans[0], nullptr);
  ASSERT_NE(scans[1], nullptr);
  EXPECT_NE(scans[0], slotScan);
  EXPECT_EQ(d.GetNumScans(), 0) << "the report keeps no pointer into the caller's array";
  for (CRawScan* scan : scans) delete scan;
  EXPECT_EQ(d.GetProcessedStore().GetProcessedScan(0), slotScan);
}

TEST_F(RawSpecDisplayOnStandardRun, AProcessedSlotIsShownAsASimulatedTrace) {
  TestProcessing processing;
  processing.text = L"C6H12O6";
  d.EnableTrace(1, 1);
  d.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE), 1, 1);
  d.SetProcessingFunctionClassPointer(&processing, 0);
  // A copy, because the slot takes ownership of what it is given and the original already belongs
  // to the store.
  auto* scan = new CRawScan(*d.GetProcessedStore().GetProcessedScan(0));
  d.SetDataArray(scan, 0);
  DrawTexts();
  EXPECT_EQ(d.IsTraceSimulated(0), 1);
  EXPECT_EQ(d.IsTraceSimulated(1), 0);
  EXPECT_EQ(d.GetProcessedStore().GetProcessedScan(0), scan);
}

TEST_F(RawSpecDisplayOnStandardRun, MSnDataComeFromSlotZeroWithTheirDescriptiveText) {
  auto* msn = new TestProcessing;  // the store's
  msn->text = L"MSn of 300.00";
  d.SetMSnFunctionClassPointer(msn);
  d.SetUseMSnDataFlag(1);
  // Remembered so that the read, the last plotted data and the draw can each be shown to use this
  // very object and leave it in place.
  const CRawScan* slotScan = d.GetProcessedStore().GetProcessedScan(0);
  CRawScan* scans[8] = {};
  ASSERT_EQ(d.UpdateData(scans, 8, 0, d), 1);
  EXPECT_EQ(scans[0], slotScan);
  EXPECT_EQ(d.GetMSnDescriptiveString(), &msn->text);
  EXPECT_EQ(d[0]->IsProcessedData(), 1);
  EXPECT_EQ(d.GetLabelDecimals(), 0);  // the host reported peaks
  // Starts as true, so the false expected below must have been written by the call.
  bool callerOwns = true;
  CRawScan* last[1] = {};
  EXPECT_EQ(d.GetLastPlottedData(last, 1, callerOwns), 1);
  EXPECT_EQ(last[0], slotScan);
  EXPECT_FALSE(callerOwns);

  bool shown = false;
  // Searched for as a part, since the drawn title may hold more than the descriptive text.
  for (const auto& t : DrawTexts()) shown = shown || t.text.find(L"MSn of 300.00") != std::wstring::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(d.GetProcessedStore().GetProcessedScan(0), slotScan);
}

TEST_F(RawSpecDisplayOnStandardRun, CentroidLabelsOfAProfileSpectrum) {
  d.SetScanRange(9, 9);  // profile: two peaks at 100 and 200
  d.SetCalcLabelsFromCentroid(1);
  CRawScan* scans[8] = {};
  ASSERT_EQ(d.UpdateData(scans, 8, 0, d), 1);
  EXPECT_EQ(d.IsLabelStreamData(0), 1);
  // The scan is the caller's after a read outside a draw. ForgetScans follows the delete so that
  // the display keeps no pointer to the freed scan.
  delete scans[0];
  d.ForgetScans();
}

TEST_F(RawSpecDisplayOnStandardRun, FiltersParseAtTheFilePrecisionAndTitlesNameTheTrace) {
  CFilter filter;
  d.StrToFilter(L"+ c Full ms [50.00-1000.00]", &filter);
  EXPECT_EQ(filter, rawfixture::ParseFilter(L"+ c Full ms [50.00-1000.00]"));
  // Text that does not parse resets the filter to the default; it does not leave the result of the
  // earlier call standing.
  d.StrToFilter(L"not a filter", &filter);
  EXPECT_EQ(filter, CFilter());
  d.SetScanRange(5, 5);
  CRawScan* scans[8] = {};
  ASSERT_EQ(d.UpdateData(scans, 8, 0, d), 1);
  CString first, second;
  const CRawScan* shown[1] = {scans[0]};
  d.GetTitleStrings(shown, 1, first, second);
  EXPECT_NE(first.Find(L"standard"), -1);
  delete scans[0];
  d.ForgetScans();
}

}  // namespace
