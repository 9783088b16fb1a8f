/*
 * Tests the lookups of a record by position in an array sorted by ascending position. One finds
 * the first record at or after x, one does the same but first checks the range's end, and one
 * finds the nearest record. Results are pointers into the array, which the tests turn into indexes
 * to compare.
 */
#include "engine/PeakSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<_vx_data_peak> At(std::initializer_list<double> positions) {
  std::vector<_vx_data_peak> r;
  for (double p : positions) r.push_back(_vx_data_peak{1.0, p, 0.0f, 0, 0, {}});
  return r;
}

// Index of the record found, -1 for null.
int Index(const std::vector<_vx_data_peak>& r, const _vx_data_peak* p) {
  return p ? static_cast<int>(p - r.data()) : -1;
}

}  // namespace

TEST(PeakSearch, FindFirstPeakTable) {
  const auto r = At({1.0, 2.0, 3.0, 4.0, 5.0});
  const auto two = At({1.0, 3.0});
  struct Case {
    const std::vector<_vx_data_peak>* records;
    double x;
    int expected;
  };
  // A record exactly at x counts as found: 3.0 gives index 2, while 1.5 moves on to index 1. Past
  // the last record, as at 5.1, the result is null.
  const Case cases[] = {
      {&r, -5.0, 0}, {&r, 1.0, 0}, {&r, 1.5, 1}, {&r, 3.0, 2}, {&r, 4.0, 3},
      {&r, 4.9, 4},  {&r, 5.0, 4}, {&r, 5.1, -1},
      {&two, 2.0, 1},  // two records and x between them: the second
  };
  for (const Case& c : cases)
    EXPECT_EQ(Index(*c.records, FindFirstPeak(c.records->data(), int(c.records->size()), c.x)), c.expected)
        << "x " << c.x;
  EXPECT_EQ(FindFirstPeak(r.data(), 0, 1.0), nullptr);
  EXPECT_EQ(FindFirstPeak(nullptr, 5, 1.0), nullptr);
}

TEST(PeakSearch, FindFirstPeakInRangeRefusesARangeEndingBeforeTheRecords) {
  const auto r = At({10.0, 20.0, 30.0});
  // The range ends at 5, before the first record at 10, so there is no result; an end of exactly
  // 10 is enough.
  EXPECT_EQ(FindFirstPeakInRange(r.data(), 3, 0.0, 5.0), nullptr);
  EXPECT_EQ(Index(r, FindFirstPeakInRange(r.data(), 3, 0.0, 10.0)), 0);
  // The record found is the one at 20, past the end at 12. A caller that needs it inside the range
  // must compare the position itself.
  EXPECT_EQ(Index(r, FindFirstPeakInRange(r.data(), 3, 11.0, 12.0)), 1) << "may lie beyond the range's end";
  EXPECT_EQ(FindFirstPeakInRange(r.data(), 3, 31.0, 40.0), nullptr);
}

TEST(PeakSearch, FindNearestPeakTable) {
  const auto r = At({1.0, 2.0, 4.0});
  struct Case {
    double x;
    int expected;
  };
  const Case cases[] = {
      {0.0, 0}, {1.4, 0}, {1.5, 1} /* halfway: the later */, {1.6, 1}, {2.9, 1},
      {3.0, 2} /* halfway */, {4.0, 2}, {9.0, 2} /* beyond the last */,
  };
  for (const Case& c : cases) EXPECT_EQ(Index(r, FindNearestPeak(r.data(), 3, c.x)), c.expected) << "x " << c.x;
  const auto one = At({5.0});
  // A lone record is the nearest at whatever distance.
  EXPECT_EQ(Index(one, FindNearestPeak(one.data(), 1, 7.0)), 0);
  EXPECT_EQ(FindNearestPeak(r.data(), 0, 1.0), nullptr);
}
