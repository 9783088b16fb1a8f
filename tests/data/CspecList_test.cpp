// Scan lists: reading only what a moved range lacks, re-reading after
// in-place processing, the same-type and filter-mass selections, filtered
// and low-memory reads, and the copy rules.
#include "data/CspecList.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/analysis/CProcMethod.h"
#include "platform/analysis/CRsltFile.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/win32/MemoryStatus.h"
#include "support/ScanRun.h"
#include "support/StandardRunTest.h"

namespace {

using rawfixture::Event;
using rawfixture::OpenRun;
using rawfixture::RunScan;
using rawfixture::TempDir;

int NumberOf(const CRawScan* scan) { return scan->GetScanIndex()->scanNumber; }

// Gives the scan numbers in the order the list holds them. They are numbers within the run,
// starting at 1, and not positions in the list.
std::vector<int> Numbers(const CspecList& list) {
  std::vector<int> numbers;
  for (int i = 0; i < list.GetScansRead(); ++i) numbers.push_back(NumberOf(list[i]));
  return numbers;
}

// Collects the addresses of the held scans. The braces select the range constructor, since
// GetScans points to an array of scan pointers. Comparing two such sets tells scans that were kept
// from scans that were read again.
std::set<const CRawScan*> Held(const CspecList& list) {
  return {list.GetScans(), list.GetScans() + list.GetScansRead()};
}

class ScanListTest : public ::testing::Test {
protected:
  // Binds the list to the MS stream of a run of these scans.
  void Bind(const std::vector<RawScanData>& scans) {
    // The file name is fixed, so a test that binds more than once has to clear the list and
    // release the file in between.
    file = OpenRun(dir, L"run.rawdb", scans);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(list.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE)), nullptr);
  }
  // n centroid full scans, scan k with intensity k at 100 and 200.
  static std::vector<RawScanData> Plain(int n, int packet = PACKET_CENTROID) {
    std::vector<RawScanData> scans;
    for (int k = 1; k <= n; ++k)
      scans.push_back(RunScan(0.1 * k, packet, {{100.0, 1.0 * k}, {100.1, 3.0 * k}, {100.2, 1.0 * k}, {200.0, 2.0 * k}}));
    return scans;
  }
  // Scans of these packet types, in order.
  static std::vector<RawScanData> Kinds(std::initializer_list<int> packets) {
    std::vector<RawScanData> scans;
    double t = 0.0;
    // Retention times grow by 0.1 per scan, so scan k lies at about 0.1 * k.
    for (int packet : packets) scans.push_back(RunScan(t += 0.1, packet, {{100.0, 1.0}, {200.0, 2.0}}));
    return scans;
  }

  // Destroyed in reverse order, so the list goes before the file it reads from and the file before
  // its directory.
  TempDir dir;
  std::unique_ptr<CRawfile> file;
  CspecList list;
};

TEST_F(ScanListTest, MovedRangeReadsOnlyTheMissingScan) {
  Bind(Plain(20));
  // Both ends belong to the range, so 3 to 13 makes 11 scans.
  EXPECT_EQ(list.SetScanRange(3, 13, nullptr, 0, 0, nullptr, 0), 1);
  ASSERT_EQ(list.GetScansRead(), 11);
  EXPECT_EQ(list.GetLowestScanIndexRead(), 3);
  EXPECT_EQ(list.GetHighestScanIndexRead(), 13);
  const std::set<const CRawScan*> before = Held(list);

  EXPECT_EQ(list.SetScanRange(4, 14, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  int kept = 0;
  // Scans 4 to 13 keep their addresses and count as kept. Scan 3 is dropped and scan 14 is the one
  // newly read, so 10 of the 11 are old.
  for (const CRawScan* scan : Held(list)) kept += before.count(scan) ? 1 : 0;
  EXPECT_EQ(kept, 10) << "one scan read";
  EXPECT_EQ(list.GetLowestScanIndexRead(), 4);
  EXPECT_EQ(list.GetHighestScanIndexRead(), 14);

  const std::set<const CRawScan*> moved = Held(list);
  // The return value says whether the set of held scans changed, not whether the call succeeded:
  // repeating a range gives 0.
  EXPECT_EQ(list.SetScanRange(4, 14, nullptr, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(Held(list), moved) << "nothing read";
  EXPECT_EQ(list.SetScanRange(5, 12, nullptr, 0, 0, nullptr, 0), 1) << "fewer scans is a change";
  EXPECT_EQ(list.GetScansRead(), 8);
}

TEST_F(ScanListTest, RangeReachingOutsideTheRunHoldsNothing) {
  Bind(Plain(20));
  // A range that sticks out of the run is not clipped in a full read: 0 to 5 holds nothing
  // although scans 1 to 5 exist. The call still returns 1, so callers have to look at the number
  // of scans.
  EXPECT_EQ(list.SetScanRange(0, 5, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 0);
  EXPECT_EQ(list.GetLowestScanIndexRead(), -1);
  // An index beyond the scans held gives null.
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list.SetScanRange(15, 21, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 0);
  CspecList unbound;
  EXPECT_EQ(unbound.SetScanRange(1, 2, nullptr, 0, 0, nullptr, 0), 0) << "no raw file";
}

TEST_F(ScanListTest, AnInvertedRangeHoldsNothingAndAFarReachingOneOnlyTheRunsScans) {
  Bind(Plain(20));
  // A full read of an inverted range.
  EXPECT_EQ(list.SetScanRange(8, 3, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 0);
  EXPECT_EQ(list.GetLowestScanIndexRead(), -1);
  // An inverted range that overlaps the scans held moves them out.
  ASSERT_EQ(list.SetScanRange(3, 8, nullptr, 0, 0, nullptr, 0), 1);
  ASSERT_EQ(list.GetScansRead(), 6);
  // 6 to 5 lies within the held 3 to 8, so this goes through the code for moved ranges instead of
  // a full read. It has to end empty as well, and leave the list fit for the normal read that
  // follows.
  EXPECT_EQ(list.SetScanRange(6, 5, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 0);
  EXPECT_EQ(list.GetHighestScanIndexRead(), -1);
  EXPECT_EQ(list.SetScanRange(4, 9, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{4, 5, 6, 7, 8, 9}));
  // A moved range reaching to the largest scan number holds the scans of
  // the run from its first on.
  EXPECT_EQ(list.SetScanRange(18, INT_MAX, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 0) << "no overlap: a full read of a range reaching outside the run";
  ASSERT_EQ(list.SetScanRange(17, 19, nullptr, 0, 0, nullptr, 0), 1);
  // Scans 18 and 19 are already held, so only what follows is read, and reading stops at scan 20,
  // the end of the run. The upper end is the largest int, so adding one to it anywhere would
  // overflow.
  EXPECT_EQ(list.SetScanRange(18, INT_MAX, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{18, 19, 20}));
}

TEST_F(ScanListTest, ScansChangedInPlaceAreReadAgain) {
  Bind(Plain(10, PACKET_PROFILE));
  ASSERT_EQ(list.SetScanRange(2, 6, nullptr, 0, 0, nullptr, 0), 1);
  // Index 1 is the point at 100.1. Scan 2 was written with 2, 6, 2 around it, so smoothing over
  // three points has to change it.
  const double original = list[0]->GetPeaks(0)[1].intensity;
  list.SmoothScansInList(SMOOTHING_BOXCAR, 3);
  ASSERT_NE(list[0]->GetPeaks(0)[1].intensity, original);
  // The range is the same, but the scans were altered in place, so they are read again. The result
  // is still 0 because the same scan numbers are held.
  EXPECT_EQ(list.SetScanRange(2, 6, nullptr, 0, 0, nullptr, 0), 0) << "a re-read is no change";
  EXPECT_EQ(list[0]->GetPeaks(0)[1].intensity, original);

  // A separate copy, because the subtraction also changes the list's own scan at this position
  // while it runs.
  const CRawScan background(*list[4]);
  list.SubtractThisScanFromList(&background);
  // Moving from 2 to 6 on to 3 to 7 would normally keep four scans. After the subtraction they
  // cannot be kept, and the 3.0 at mass 100 in scan 3 shows the value as written.
  EXPECT_EQ(list.SetScanRange(3, 7, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(list[0]->GetPeaks(0)[0].intensity, 3.0) << "all read again";
}

// Without a reference the larger group of packet kinds wins, and centroid wins a tie. A reference
// scan decides by its own kind, even for the smaller group.
TEST_F(ScanListTest, SameTypeKeepsTheMajorityKindOrThatOfTheReference) {
  const int C = PACKET_CENTROID, P = PACKET_PROFILE;
  struct Case {
    std::initializer_list<int> packets;
    int reference;  // -1: none
    std::vector<int> kept;
  } cases[] = {
      {{C, P, C, P, C}, -1, {1, 3, 5}},
      {{P, C, P, C}, -1, {2, 4}},        // a tie keeps the centroid scans
      {{P, P, P, C}, -1, {1, 2, 3}},
      {{C, P, C, P, C}, P, {2, 4}},      // a profile reference beats the majority
      {{C, C}, C, {1, 2}},
  };
  for (const Case& c : cases) {
    Bind(Kinds(c.packets));
    // The reference is scan 2 for profile and scan 1 for centroid. A new row with a reference
    // needs a scan of that kind at that place.
    std::unique_ptr<CRawScan> reference(c.reference == -1 ? nullptr : file->GetScan(c.reference == P ? 2 : 1));
    EXPECT_EQ(list.SetScanRange(1, static_cast<int>(c.packets.size()), nullptr, 0, CspecList::kSameType,
                                reference.get(), 0),
              1);
    EXPECT_EQ(Numbers(list), c.kept);
    EXPECT_EQ(list.AllScansAreSameType(), 1);
    EXPECT_EQ(list.CallerForcedToSameType(), 1);
    // The list lets go of its scans before the file is closed, and the file is closed before the
    // next Bind writes to the same name.
    list.Clear();
    file.reset();
  }
}

TEST_F(ScanListTest, SameTypeKeepsTheLargestSegmentLayout) {
  // The scans differ only in the upper end of their mass range. Those ending at 900 form the
  // larger group, with scans 2, 3 and 5 against 1 and 4.
  const auto scan = [](double t, double high) { return RunScan(t, PACKET_CENTROID, {{100.0, 1.0}}, 50.0, high); };
  Bind({scan(0.1, 500.0), scan(0.2, 900.0), scan(0.3, 900.0), scan(0.4, 500.0), scan(0.5, 900.0)});
  EXPECT_EQ(list.SetScanRange(1, 5, nullptr, 0, CspecList::kSameType, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{2, 3, 5}));
  // Within scans 1 and 2 each layout occurs once, so the group of scan 1 is kept. Scan 1 was
  // removed by the call before and has to be read again for this.
  EXPECT_EQ(list.SetScanRange(1, 2, nullptr, 0, CspecList::kSameType, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{1})) << "equal groups: the first to appear";
}

TEST_F(ScanListTest, ReferenceKeepsScansOfItsScanModeAndOrder) {
  Bind({RunScan(0.1, PACKET_CENTROID, {{100.0, 1.0}}), RunScan(0.2, PACKET_CENTROID, {{100.0, 1.0}}, 50.0, 1000.0,
                                                                                 Event(POLARITY_POSITIVE, 2, {300.0})),
        RunScan(0.3, PACKET_CENTROID, {{100.0, 1.0}}, 50.0, 1000.0, Event(POLARITY_NEGATIVE, 1))});
  std::unique_ptr<CRawScan> reference(file->GetScan(1));
  EXPECT_EQ(list.SetScanRange(1, 3, nullptr, 0, CspecList::kSameType, reference.get(), 0), 1);
  // Scan 2 is dropped for its order. Scan 3 stays although its polarity is the opposite of the
  // reference's, so polarity plays no part here.
  EXPECT_EQ(Numbers(list), (std::vector<int>{1, 3}));
}

TEST_F(ScanListTest, FilterMassesOfTheMostIntenseScanDecideAndModeChangesReadAgainOnlyFromSameType) {
  const auto ms2 = [](double t, double precursor, double intensity, int packet = PACKET_CENTROID) {
    return RunScan(t, packet, {{150.0, intensity}}, 50.0, 1000.0, Event(POLARITY_POSITIVE, 2, {precursor}));
  };
  // Scan 2 is the most intense and sets the mass at 300.0. Scan 3 is 0.4 away and stays, scan 1 is
  // 0.6 away and goes. Scan 4 stays although it is a profile, since this mode does not look at the
  // packet type.
  Bind({ms2(0.1, 300.6, 1.0), ms2(0.2, 300.0, 9.0), ms2(0.3, 300.4, 1.0), ms2(0.4, 300.0, 1.0, PACKET_PROFILE)});
  EXPECT_EQ(list.SetScanRange(1, 4, nullptr, 0, CspecList::kSameFilterMasses, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(list.SetScanRange(1, 4, nullptr, 0, 0, nullptr, 0), 0) << "no read after mode 2";
  EXPECT_EQ(list.GetScansRead(), 3);

  // This selection works on the scans still held, 2, 3 and 4. Two are centroid and one is profile,
  // so 2 and 3 remain.
  EXPECT_EQ(list.SetScanRange(1, 4, nullptr, 0, CspecList::kSameType, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{2, 3})) << "scan 1 stays away: nothing was read";
  // Leaving the same-type mode does lead to a read, unlike leaving the filter-mass mode above, so
  // scans 1 and 4 are back as well.
  EXPECT_EQ(list.SetScanRange(1, 4, nullptr, 0, 0, nullptr, 0), 1) << "the removed scans come back";
  EXPECT_EQ(list.GetScansRead(), 4);
}

TEST_F(ScanListTest, SameTypeRequestSurvivesAReadOfAMovedRange) {
  Bind(Kinds({PACKET_CENTROID, PACKET_CENTROID, PACKET_PROFILE, PACKET_CENTROID, PACKET_PROFILE}));
  list.SetScanRange(1, 2, nullptr, 0, 0, nullptr, 0);
  // Any change in place would do, so subtracting the list's own first scan needs no copy here; the
  // resulting values are not looked at.
  list.SubtractThisScanFromList(list[0]);  // the next move reads the whole range
  EXPECT_EQ(list.SetScanRange(1, 5, nullptr, 0, CspecList::kSameType, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 3);
  // The list still knows that its last read was thinned out to one type, although that read took
  // the way for altered scans. Otherwise the two profile scans would stay away.
  EXPECT_EQ(list.SetScanRange(1, 5, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 5);
}

TEST_F(ScanListTest, LowAddressSpaceStopsTheRead) {
  Bind(Plain(8));
  // One byte below the limit of 102400000 stops the read before its first scan; exactly the limit
  // lets it go on.
  win32::SetAvailableVirtualMemoryOverride(102400000ull - 1);
  EXPECT_EQ(list.SetScanRange(2, 6, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 0);
  // After a stopped read the highest index is the last scan reached, here one before the start at
  // 2, while the lowest is -1 because nothing is held.
  EXPECT_EQ(list.GetHighestScanIndexRead(), 1);
  EXPECT_EQ(list.GetLowestScanIndexRead(), -1);
  win32::SetAvailableVirtualMemoryOverride(102400000ull);
  EXPECT_EQ(list.SetScanRange(3, 7, nullptr, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 5);
  // The override is not part of the fixture and would carry over into later tests. The checks
  // above do not end the test when they fail, so this line is still reached.
  win32::SetAvailableVirtualMemoryOverride(std::nullopt);
}

// There are three rules: the copy constructor takes nothing over, assignment takes scans, file,
// filter and same-type state, and CopyData takes the scans but keeps the target's own trace type
// and same-type state.
TEST_F(ScanListTest, CopiesKeepWhatTheirRuleSays) {
  Bind(Plain(6));
  CFilter filter;
  filter.SetMSOrder(1);
  list.SetScanRange(2, 4, &filter, 0, CspecList::kSameType, nullptr, 1);

  const CspecList copied(list);
  EXPECT_EQ(copied.GetScansRead(), 0);
  EXPECT_EQ(copied.Rawfile(), nullptr);
  EXPECT_EQ(copied.DetectorType(), NO_DEVICE);

  CspecList assigned;
  assigned = list;
  ASSERT_EQ(assigned.GetScansRead(), 3);
  // The scans are copies with their own addresses, while the file pointer is shared and stays in
  // the fixture's ownership.
  EXPECT_NE(assigned[0], list[0]);
  EXPECT_EQ(assigned.Rawfile(), file.get());
  EXPECT_EQ(assigned.CallerForcedToSameType(), 1);
  // The repeated request counts as unchanged only if the filter, the mode and the reference
  // setting were assigned along with the scans.
  EXPECT_EQ(assigned.SetScanRange(2, 4, &filter, 0, CspecList::kSameType, nullptr, 1), 0) << "same filter";

  CspecList data;
  data.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE, TRACE_BASE_PEAK));
  data.CopyData(list);
  EXPECT_EQ(Numbers(data), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(data.TraceType(), TRACE_BASE_PEAK);
  EXPECT_EQ(data.CallerForcedToSameType(), 0);

  // The returned pointer is still owned by the fixture and must not be deleted. Releasing the file
  // also empties the list.
  EXPECT_EQ(data.ReleaseTheRawfile(), file.get());
  EXPECT_EQ(data.GetScansRead(), 0);
  EXPECT_EQ(data.Rawfile(), nullptr);
  EXPECT_EQ(data.GetVirtualMS(), nullptr);
  EXPECT_NE(data.SwitchToANewRawfile(list), nullptr);
  EXPECT_EQ(data.TraceType(), TRACE_BASE_PEAK) << "only the file is taken";
}

class ScanListOnRun : public rawfixture::StandardRunTest {};

TEST_F(ScanListOnRun, FilteredReadHoldsThePassingScansAndTheirPeaks) {
  CspecList list;
  list.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  CFilter ms2 = rawfixture::ParseFilter(L"ms2");
  EXPECT_EQ(list.SetScanRange(5, 14, &ms2, 0, 0, nullptr, 0), 1);
  // Only the scans that pass are held, and the lowest and highest index follow them: 6 and 13, not
  // the 5 and 14 asked for.
  EXPECT_EQ(Numbers(list), (std::vector<int>{6, 12, 13}));
  EXPECT_EQ(list.GetLowestScanIndexRead(), 6);
  EXPECT_EQ(list.GetHighestScanIndexRead(), 13);

  int count = 0;
  _vx_scan_index index{};
  // GetPeaks takes a scan number, not a position in the list. Null may be passed for the count and
  // the index when they are not wanted.
  const _vx_data_peak* peaks = list.GetPeaks(6, &count, &index);
  ASSERT_NE(peaks, nullptr);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(index.scanNumber, 6);
  EXPECT_EQ(peaks[2].position, 282.0);
  EXPECT_EQ(list.GetPeaks(7, &count, nullptr), nullptr) << "in the range, not held";
  EXPECT_EQ(list.GetPeaks(15, nullptr, nullptr), nullptr) << "outside the range";

  // Precursors match within 0.4 on instruments other than the MRX Helix.
  CFilter near = rawfixture::ParseFilter(L"ms2 300.30");
  // 300.30 still matches scan 6, while 300.50 lies outside the tolerance and leaves the list
  // empty. Both calls use the same range, so the changed filter alone makes them read.
  EXPECT_EQ(list.SetScanRange(5, 14, &near, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(Numbers(list), (std::vector<int>{6}));
  CFilter far = rawfixture::ParseFilter(L"ms2 300.50");
  EXPECT_EQ(list.SetScanRange(5, 14, &far, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 0);
}

TEST_F(ScanListOnRun, IncludeReferenceReadsTheReferencePeaks) {
  CspecList list;
  list.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  list.SetScanRange(11, 11, nullptr, 0, 0, nullptr, 0);
  EXPECT_EQ(list[0]->GetNumPeaks(0), 2);
  // Nothing but the last argument changes, and that is enough for a new read: the reference peak
  // joins the two others.
  EXPECT_EQ(list.SetScanRange(11, 11, nullptr, 0, 0, nullptr, 1), 1);
  EXPECT_EQ(list[0]->GetNumPeaks(0), 3);
}

TEST_F(ScanListOnRun, OtherDetectorsReadWithoutFilter) {
  CspecList list;
  list.SetTheDataObjToPlot(CDataObj(file.get(), PDA_DEVICE));
  CFilter ms2 = rawfixture::ParseFilter(L"ms2");
  // The same filter that drops most MS scans has no effect on the PDA stream, so all three scans
  // are held.
  EXPECT_EQ(list.SetScanRange(1, 3, &ms2, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(list.GetScansRead(), 3);
  EXPECT_EQ(list.GetHighestScanIndexRead(), 3);
  EXPECT_EQ(list.GetVirtualMS(), nullptr);
}

TEST_F(ScanListOnRun, CombiningNeedsAPeakEnclosingTheScan) {
  CspecList list;
  list.SetTheDataObjToPlot(CDataObj(file.get(), MS_DEVICE));
  list.SetScanRange(9, 9, nullptr, 0, 0, nullptr, 0);
  CProcMethod method;
  method.m_bSpectrumEnhancement = true;
  method.m_nEnhanceMode = CProcMethod::eCombine;
  CRsltFile results;
  _vx_scan_index index{};
  list.GetPeaks(9, nullptr, &index);
  // The peak ends at 1.40 and does not enclose scan 9, so combining has nothing to work with and
  // the call returns 0.
  _peak_info far{};
  far.m_dStartTime = 1.00;
  far.m_dEndTime = 1.40;  // scans 5 .. 9: 9 is not inside
  results.AddPeak(1, CPeak(far));
  EXPECT_EQ(list.SpecEnhanceScansInList(&results, &method, 9), 0);
  _peak_info around{};
  around.m_dStartTime = 1.30;
  around.m_dEndTime = 1.50;
  // Added beside the first peak, not in place of it: one enclosing peak among several is enough.
  results.AddPeak(1, CPeak(around));
  EXPECT_EQ(list.SpecEnhanceScansInList(&results, &method, 9), 1);
  method.m_nEnhanceMode = CProcMethod::eThreshold;
  EXPECT_EQ(list.SpecEnhanceScansInList(nullptr, &method, 9), 1) << "thresholds need no peak";
}

}  // namespace
