/*
 * Tests scan filters from text to scan selection: a text is parsed into a CFilter, compared with
 * the filters that the scans of a standard run have, and printed again. The fixture class opens
 * that run and offers helpers that list the passing scans or build a scan's own filter. Further
 * tests cover merging, tolerances, the list of distinct filters and stepping through passing
 * scans. A randomised test ties equality to the printed text, the rule that the distinct list
 * relies on.
 */
#include "platform/rawfile/CFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CTR_FilterStruct.h"
#include "platform/rawfile/FilterText.h"
#include "support/StandardRunTest.h"

namespace {

using rawfixture::ParseFilter;
CFilter Parse(const wchar_t* text, int* ok = nullptr) { return ParseFilter(text, ok); }

class FilterOnRun : public rawfixture::StandardRunTest {
protected:
  void SetUp() override {
    StandardRunTest::SetUp();
    // Fetched after the base class has opened the run, since the helpers below read scans through
    // this pointer.
    ms = file->GetVirtualMS();
  }
  // Scans 5 .. 14 that pass the filter text.
  std::vector<int> Passing(const wchar_t* text) const {
    const CFilter filter = Parse(text);
    std::vector<int> scans;
    for (int s = rawfixture::kFirstMSScan; s <= rawfixture::kLastMSScan; ++s)
      if (ms->ScanPasses(s, &filter)) scans.push_back(s);
    return scans;
  }
  // Builds the filter from the scan's index entry and the stream rather than from a text, so it
  // holds the masses unrounded.
  CFilter ScanFilter(int scan) const { return CFilter(*ms->GetScanIndex(scan), ms); }

  const CVirtualMS* ms = nullptr;
};

// The fixture's scans: 5 + ms, 6 + ms2 300, 7 + ms3 300 250, 8 - ms,
// 9 + profile ms, 10 + sim ms (two ranges), 11 + ms, 12 + ms2 500.004,
// 13 + ms2 499.996, 14 + ms. All full scans except 10, centroid except 9.
TEST_F(FilterOnRun, GrammarTableOfTextAndScanToPass) {
  using V = std::vector<int>;
  const V all = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  struct Case {
    const wchar_t* text;
    V passing;
  };
  // A filter constrains only the fields it names: \"ms\" takes scans of both polarities, profile
  // and sim, while \"c full ms\" drops 9 for being profile and 10 for being sim. A mass range list
  // has to match as a whole, so one of scan 10's two ranges is not enough.
  const Case cases[] = {
      {L"", all},
      {L"ms", {5, 8, 9, 10, 11, 14}},
      {L"ms2", {6, 12, 13}},
      {L"MS2", {6, 12, 13}},
      {L"ms3", {7}},
      {L"ms4", {}},
      {L"+", {5, 6, 7, 9, 10, 11, 12, 13, 14}},
      {L"- ms", {8}},
      {L"p", {9}},
      {L"c full ms", {5, 8, 11, 14}},
      {L"sim", {10}},
      {L"ms2 300.00", {6}},
      {L"ms2 500.00", {12, 13}},  // within half a unit of the second decimal
      {L"ms2 500.01", {}},
      {L"ms3 300.00", {7}},       // the first precursor only
      {L"ms3 300.00 250.00", {7}},
      {L"ms3 300.00 251.00", {}},
      {L"+ c full ms [50.00-1000.00]", {5, 11, 14}},
      {L"[99.00-101.00,199.00-201.00]", {10}},
      {L"[ 99 - 101 , 199 - 201 ]", {10}},
      {L"[99.00-101.00]", {}},
      // Texts that are no filter read as the empty filter.
      {L"garbage", all},
      {L"ms11", all},
      {L"ms2 300 400", all},
      {L"ms 300", all},
      {L"c +", all},
      {L"[100-50]", all},
      {L"ms2 -300", all},
  };
  // An unreadable text widens the selection to every scan instead of emptying it, so callers that
  // must tell the two apart need the ok flag.
  for (const Case& c : cases) EXPECT_EQ(Passing(c.text), c.passing) << WideToUtf8(c.text);
}

TEST_F(FilterOnRun, ScanFiltersRoundTripThroughTheirText) {
  for (int s = rawfixture::kFirstMSScan; s <= rawfixture::kLastMSScan; ++s) {
    const CFilter filter = ScanFilter(s);
    const CString text = filter.GetFilterString(2, -1, 2);
    int ok = 0;
    const CFilter back = Parse(text, &ok);
    EXPECT_EQ(ok, 1) << text.ToUtf8();
    // For scan 12 the text holds 500.00 while the filter built from the scan holds 500.004. They
    // are equal because masses are compared as rounded to the filter's precision.
    EXPECT_EQ(back, filter) << text.ToUtf8();
    EXPECT_EQ(back.GetFilterString(2, -1, 2), text);
    EXPECT_TRUE(ms->ScanPasses(s, &back)) << text.ToUtf8();
  }
  EXPECT_EQ(ScanFilter(7).GetFilterString(2, -1, 2), L"+ c full ms3 300.00 250.00 [50.00-260.00]");
  // The first argument gives the decimals of the precursor masses and the second those of the
  // ranges. A second argument of -1 follows the first, as the next line shows, and a first of -1
  // uses the filter's own precision.
  EXPECT_EQ(ScanFilter(10).GetFilterString(-1, 1, 2), L"+ c sim ms [99.0-101.0,199.0-201.0]");
  EXPECT_EQ(ScanFilter(12).GetFilterString(3, -1, 2), L"+ c full ms2 500.004 [50.000-510.000]");
}

TEST(CFilter, TextsAreReadIntoTheCanonicalForm) {
  struct Case {
    const wchar_t* text;
    const wchar_t* canonical;
  };
  // The canonical form is lower case with single blanks and fixed decimals: 250.006 becomes 250.01
  // and .5 becomes 0.50. Missing fields stay missing.
  const Case cases[] = {
      {L"", L""},
      {L"  +   P  Full  MS2   300.1 ", L"+ p full ms2 300.10"},
      {L"-ms3 300 250.006", L"- ms3 300.00 250.01"},
      {L"srm ms2 .5 [1-2]", L"srm ms2 0.50 [1.00-2.00]"},
      {L"c[100-200,300-400]", L"c [100.00-200.00,300.00-400.00]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text).GetFilterString(-1, -1, 2), c.canonical) << WideToUtf8(c.text);

  for (int order = 1; order <= 10; ++order) {
    CString text;
    // Order 1 is written without a digit, and 10 is the highest order tested as valid; the table
    // above treats ms11 as no filter.
    text.Format(order == 1 ? L"ms" : L"ms%d", order);
    int ok = 0;
    const CFilter filter = Parse(text, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(filter.GetMSOrder(), order);
    EXPECT_EQ(filter.NumMasses(), 0);
    EXPECT_FALSE(filter.AllScansPass());
    EXPECT_EQ(filter.GetFilterString(-1, -1, 2), text);
  }
  // The flag starts at the opposite of each expected answer, so the parse has to write it both on
  // failure and on success.
  int ok = 1;
  EXPECT_TRUE(Parse(L"no filter", &ok).AllScansPass());
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(Parse(L"", &ok).AllScansPass());
  EXPECT_EQ(ok, 1);
}

TEST(CFilter, PrecisionEqualityAndMerge) {
  CTR_FilterStruct three(9, 3, 2);
  // Passing -1 keeps the structure's precision of 3, which the filter made from it takes over.
  three.ParseFilterStructString(L"ms2 500.004", -1);
  CFilter fine;
  three.ToCFilter(fine);
  EXPECT_EQ(fine.FilterMassPrecision(), 3);
  EXPECT_EQ(fine.GetFilterString(), L"ms2 500.004");
  // The default tolerance is half a unit of the last decimal: 0.5 * 0.001 = 0.0005.
  EXPECT_DOUBLE_EQ(fine.MassTolerance(), 0.0005);
  const CFilter coarse = Parse(L"ms2 499.996");
  EXPECT_EQ(fine, coarse);  // equal at the coarser precision: both 500.00
  EXPECT_NE(Parse(L"ms2 500.00"), Parse(L"ms2 500.01"));
  // A filter that names no precursor is not equal to one that does, although it would pass the
  // same scan.
  EXPECT_NE(Parse(L"ms2"), Parse(L"ms2 500.00"));

  // A precision given to the parse replaces the structure's.
  CTR_FilterStruct parser;
  parser.ParseFilterStructString(L"ms2 1.23456", 4);
  EXPECT_EQ(parser.MassPrecision(), 4);
  CFilter four;
  parser.ToCFilter(four);
  EXPECT_EQ(four.GetFilterString(), L"ms2 1.2346");

  // Merging keeps what both filters agree on and opens the rest. The precursors 300 and 500 and
  // the two ranges differ and go first; then the polarity goes, and last the MS order.
  CFilter merged = Parse(L"+ c full ms2 300.00 [50.00-310.00]");
  merged += Parse(L"+ c full ms2 500.00 [50.00-510.00]");
  EXPECT_EQ(merged.GetFilterString(), L"+ c full ms2");
  merged += Parse(L"- c full ms2");
  EXPECT_EQ(merged.GetFilterString(), L"c full ms2");
  merged += Parse(L"c full ms");
  EXPECT_EQ(merged.GetFilterString(), L"c full");
  CFilter same = Parse(L"ms3 300.00 250.00");
  same += Parse(L"ms3 300.00 260.00");
  // Precursors are kept up to the first difference: 300.00 is shared, while 250.00 and 260.00 are
  // not.
  EXPECT_EQ(same.GetFilterString(), L"ms3 300.00");
}

TEST_F(FilterOnRun, PassFilterWithExplicitTolerances) {
  const CFilter scan6 = ScanFilter(6);  // + c full ms2 300.00 [50.00-310.00]
  // The first tolerance is for precursors: 300.30 is 0.30 from 300.00, inside 0.4 but outside
  // 0.005. The second is for range ends, so 310.02 fails against 310.00 with 0.01.
  EXPECT_TRUE(Parse(L"ms2 300.30").PassFilter(scan6, 0.4, 0.01));
  EXPECT_FALSE(Parse(L"ms2 300.50").PassFilter(scan6, 0.4, 0.01));
  EXPECT_FALSE(Parse(L"ms2 300.30").PassFilter(scan6, 0.005, 0.01));
  EXPECT_TRUE(Parse(L"[50.00-310.00]").PassFilter(scan6, 0.4, 0.01));
  EXPECT_FALSE(Parse(L"[50.00-310.02]").PassFilter(scan6, 0.4, 0.01));
  EXPECT_TRUE(CFilter().PassFilter(scan6, 0.4, 0.01));
  // A filter field the scan's filter leaves open does not match.
  EXPECT_FALSE(Parse(L"+").PassFilter(Parse(L"ms2"), 0.4, 0.01));

  // TestScan uses the filter's own tolerance: 0.4 as the scan lists set it.
  CFilter wide = Parse(L"ms2 300.30");
  const CRawScan tester(ms);
  const _vx_scan_index& index = *ms->GetScanIndex(6);
  // The tolerance is still the 0.005 that goes with two decimals, too narrow for a gap of 0.30.
  EXPECT_FALSE(tester.TestScan(wide, index, ms, *ms->GetScanEvent(index)));
  wide.SetMassTolerance(0.4);
  EXPECT_TRUE(tester.TestScan(wide, index, ms, *ms->GetScanEvent(index)));
  // The scan event is passed in, so the answer is the same without a stream.
  EXPECT_TRUE(tester.TestScan(wide, index, nullptr, *ms->GetScanEvent(index)));
}

// An array with the two operations GetFilters needs.
struct FilterArray {
  std::vector<CFilter> items;
  void SetSize(int n) { items.resize(static_cast<size_t>(n)); }
  void Add(const CFilter& f) { items.push_back(f); }
};

TEST_F(FilterOnRun, GetFiltersAreDistinctInFirstAppearanceOrder) {
  FilterArray filters;
  // Starts with three empty filters to show that GetFilters replaces the old contents instead of
  // adding to them.
  filters.items.resize(3);
  file->SetVirtualDataObject(MS_DEVICE, 1);
  file->GetFilters(filters, 5, 14);
  std::vector<CString> texts;
  for (const CFilter& f : filters.items) texts.push_back(f.GetFilterString(2, -1, 2));
  // Ten scans give seven filters, because 5, 11 and 14 share one text and 12 and 13 another.
  const std::vector<CString> expected = {
      L"+ c full ms [50.00-1000.00]",
      L"+ c full ms2 300.00 [50.00-310.00]",
      L"+ c full ms3 300.00 250.00 [50.00-260.00]",
      L"- c full ms [50.00-1000.00]",
      L"+ p full ms [50.00-1000.00]",
      L"+ c sim ms [99.00-101.00,199.00-201.00]",
      L"+ c full ms2 500.00 [50.00-510.00]",  // scans 12 and 13: one text
  };
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(file->GetFilterList(8, 8).size(), 1u);
  // Scan numbers beyond the stream are cut to its real range, and a first scan above the last
  // gives an empty list.
  EXPECT_EQ(file->GetFilterList(0, 100).size(), expected.size());
  EXPECT_TRUE(file->GetFilterList(9, 8).empty());

  file->SetVirtualDataObject(PDA_DEVICE, 1);
  file->GetFilters(filters, 1, 3);
  // A stream without filter information yields one filter that passes everything, not an empty
  // list.
  ASSERT_EQ(filters.items.size(), 1u);
  EXPECT_TRUE(filters.items[0].AllScansPass());
}

TEST_F(FilterOnRun, NextAndPreviousPassingScanAndCounts) {
  file->SetVirtualDataObject(MS_DEVICE, 1);
  const CFilter ms2 = Parse(L"ms2");
  const CFilter negative = Parse(L"-");
  const CFilter none = Parse(L"ms4");
  struct Case {
    const CFilter* filter;
    int from;
    int next;
    int previous;
  };
  // Both searches leave out the starting scan and return -1 when nothing is left. The start may
  // lie outside the run: from 4 the next scan is 5, and from 100 the previous one is 14.
  const Case cases[] = {
      {nullptr, 4, 5, -1},  {nullptr, 5, 6, -1},  {nullptr, 14, -1, 13}, {nullptr, 100, -1, 14},
      {&ms2, 5, 6, -1},     {&ms2, 6, 12, -1},    {&ms2, 12, 13, 6},     {&ms2, 13, -1, 12},
      {&ms2, 1, 6, -1},     {&negative, 5, 8, -1}, {&negative, 14, -1, 8}, {&none, 9, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file->GetNextScanIndex(c.from, c.filter), c.next) << c.from;
    EXPECT_EQ(file->GetPrevScanIndex(c.from, c.filter), c.previous) << c.from;
  }
  EXPECT_EQ(file->GetNextScanIndex(6, ms2), 12);
  // The six are scans 5, 8, 9, 10, 11 and 14. Both ends of the range count, and the next line
  // shows that ends outside the run are cut to it.
  EXPECT_EQ(file->CountScans(Parse(L"ms"), 5, 14), 6);
  EXPECT_EQ(file->CountScans(Parse(L"ms"), -100, 100), 6);
  EXPECT_EQ(file->CountScans(ms2, 7, 11), 0);
  EXPECT_EQ(file->CountScans(nullptr, 9, 9), 1);
  // Streams without filter information pass every scan.
  file->SetVirtualDataObject(UV_DEVICE, 1);
  EXPECT_EQ(file->GetNextScanIndex(1, ms2), 2);
  EXPECT_EQ(file->CountScans(ms2, 1, 4), 4);
}

}  // namespace

TEST(CFilter, OneRoundingRuleForTextAndEquality) {
  // The pair that printed alike and compared unequal under a second rule.
  EXPECT_EQ(Parse(L"ms2 300.125"), Parse(L"ms2 300.124"));
  // 300.125 is exact in binary and so a true tie at the second decimal. It prints as 300.12, like
  // 300.124, so equality has to round the tie the same way.
  EXPECT_EQ(Parse(L"ms2 300.125").GetFilterString(), Parse(L"ms2 300.124").GetFilterString());

  // The fixed seed repeats the same cases on each run, so a failure can be reproduced.
  std::mt19937 random(21);
  std::uniform_real_distribution<double> mass(0.0, 2000.0);
  std::uniform_int_distribution<int> decimals(0, 6);
  // Measured in units of the last decimal. The average shift is 0.01 of a unit, so about one pair
  // in a hundred, some 20 of the 2000, falls on two sides of a rounding step; the others print
  // alike.
  std::uniform_real_distribution<double> nudge(-0.02, 0.02);
  // The range starts at half the mass, so its ends need rounding as well and the text tests both
  // kinds of number.
  auto make = [](double m, double low, int precision) {
    CFilter f;
    f.FilterMassPrecision(precision);
    f.SetPolarity(POLARITY_POSITIVE);
    f.SetMSOrder(2);
    f.AddMass(m);
    f.SetMassRanges({_mass_range{low, low + 100.0}});
    return f;
  };
  for (int i = 0; i < 2000; ++i) {
    const int precision = decimals(random);
    const double m = mass(random);
    const CFilter a = make(m, m / 2, precision);
    // Read back at its precision, it is the same filter.
    CFilter back;
    back.FilterMassPrecision(precision);
    ASSERT_TRUE(ParseFilterText(a.GetFilterString(), 1, back)) << a.GetFilterString().ToUtf8();
    EXPECT_EQ(back, a) << a.GetFilterString().ToUtf8();
    EXPECT_EQ(back.GetFilterString(), a.GetFilterString());
    // A neighbour is equal exactly when it prints the same text.
    const CFilter b = make(m + nudge(random) * std::pow(10.0, -precision), m / 2, precision);
    // Checks both directions: equal filters with different texts fail, and so do unequal filters
    // with the same text.
    EXPECT_EQ(a == b, a.GetFilterString() == b.GetFilterString())
        << a.GetFilterString().ToUtf8() << " / " << b.GetFilterString().ToUtf8();
  }
}
