// Who owns each CPeak handed across a call; AddressSanitizer reports any leak
// or double free these tests would cause.
#include <gtest/gtest.h>

#include <vector>

#include "platform/analysis/CGenericPeakData.h"

namespace {

// The caller owns the returned peak. Each test passes it on to a CPeakList or CGenericPeakData,
// which then has to delete it, so a test deletes a peak itself only after Detach.
CPeak* PeakAt(double apex) {
  auto* p = new CPeak;
  p->Info().m_dApexTime = apex;
  return p;
}

// Eleven points at positions 0 to 10 on the line y = 2t, so data exist only between 0 and 10.
std::vector<_vx_data_peak> Ramp() {
  std::vector<_vx_data_peak> pts(11);
  for (int i = 0; i < 11; ++i) {
    pts[static_cast<size_t>(i)] = _vx_data_peak{};
    pts[static_cast<size_t>(i)].position = i;
    pts[static_cast<size_t>(i)].intensity = 2.0 * i;
  }
  return pts;
}

}  // namespace

TEST(PeakOwnership, ListTakesLendsAndHandsBack) {
  CPeakList list;
  list.Add(PeakAt(1.0));
  // A null pointer adds no entry: four Add calls leave three peaks, with apexes 1.0, 2.0 and 3.0
  // at indices 0 to 2.
  list.Add(static_cast<CPeak*>(nullptr));
  list.Add(PeakAt(2.0));
  list.Add(PeakAt(3.0));
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_EQ(list.GetAt(3), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);

  CPeak* back = list.Detach(1);  // the caller owns it again
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Info().m_dApexTime, 2.0);
  delete back;

  list.RemoveAt(0);  // deletes
  list.RemoveAt(7);  // outside: nothing
  EXPECT_EQ(list.GetSize(), 1);
  // Detach and RemoveAt(0) have left just the peak at 3.0. RemoveIf returns how many peaks it
  // removed.
  EXPECT_EQ(list.RemoveIf([](const CPeak& p) { return p.Info().m_dApexTime > 2.5; }), 1);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(PeakOwnership, CopiesAreDeep) {
  CGenericPeakData data;
  data.AddManualPeak(PeakAt(1.0));
  data.AddAutoPeak(PeakAt(2.0));
  data.List1().GetAt(0)->SetKeyName(L"caffeine");
  CGenericPeakData copy = data;
  copy.List1().GetAt(0)->Info().m_dApexTime = 9.0;
  // Emptying the copy must leave the source's automatic peak in place; the assignment further down
  // then brings that peak back into the copy.
  copy.List2().RemoveAll();
  ASSERT_NE(data.List1().GetAt(0), nullptr);
  EXPECT_EQ(data.List1().GetAt(0)->Info().m_dApexTime, 1.0);
  ASSERT_NE(copy.List1().GetAt(0), nullptr);
  EXPECT_EQ(copy.List1().GetAt(0)->KeyName(), L"caffeine");
  EXPECT_EQ(data.List2().GetSize(), 1);
  EXPECT_NE(copy.List1().GetAt(0), data.List1().GetAt(0));
  copy = data;
  EXPECT_EQ(copy.List2().GetSize(), 1);
}

TEST(PeakOwnership, ManualIntegrationTakesThePeakEitherWay) {
  const auto pts = Ramp();
  CGenericPeakData data;
  CPeak* good = PeakAt(0.0);
  good->Info().m_dStartTime = 2.5;
  good->Info().m_dEndTime = 7.5;
  EXPECT_EQ(data.ManualIntegrate(pts.data(), 11, good, 0), 1);
  ASSERT_EQ(data.List1().GetSize(), 1);
  // The list files the very object it was given, not a copy, so the test must not delete it.
  EXPECT_EQ(data.List1().GetAt(0), good);

  CPeak* outside = PeakAt(0.0);
  outside->Info().m_dStartTime = 20.0;
  outside->Info().m_dEndTime = 30.0;
  // A return of 0 still consumes the peak, so the caller must not delete it after a failed call
  // either.
  EXPECT_EQ(data.ManualIntegrate(pts.data(), 11, outside, 0), 0);  // deleted, not filed
  EXPECT_EQ(data.List1().GetSize(), 1);
  EXPECT_EQ(data.ManualIntegrate(pts.data(), 11, nullptr, 0), 0);
}
