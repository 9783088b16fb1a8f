#include "engine/ApexLabelThinning.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// n candidates at positions 0..n-1 whose intensity repeats 0..39.
std::vector<PeakLabel> Candidates(int n) {
  std::vector<PeakLabel> c(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    c[i].position = i;
    c[i].intensity = i % 40;
    c[i].recordIndex = i;
  }
  return c;
}

}  // namespace

TEST(ApexLabelThinning, OverTheLimitEachBinKeepsItsMostIntenseInOrder) {
  const auto c = Candidates(1001);  // over 50 x 20
  const auto kept = ThinApexCandidates(c.data(), c.data() + c.size(), 20);
  // The span 0..1000 cut in 50 bins of 20 positions; the last bin (its bound
  // raised by 1.0) also takes 1000, whose intensity 0 is below all of 980..999.
  ASSERT_EQ(kept.size(), 1000u);
  for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i].recordIndex, int(i)) << "position order";
}

TEST(ApexLabelThinning, ReplacesTheLeastIntenseOfAFullBin) {
  // Bins of width 2; 101 candidates are over 50 x 2.
  std::vector<PeakLabel> c(101);
  for (int i = 0; i < 101; ++i) {
    c[i].position = i;
    c[i].intensity = 1.0;
    c[i].recordIndex = i;
  }
  c[100].intensity = 9.0;
  c[99].intensity = 0.5;  // the last bin holds 98, 99, 100
  const auto kept = ThinApexCandidates(c.data(), c.data() + c.size(), 2);
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_EQ(kept[98].recordIndex, 98);
  EXPECT_EQ(kept[99].recordIndex, 100) << "99, the least intense of the last bin, went";
}

TEST(ApexLabelThinning, AtTheLimitNothingIsThinned) {
  const auto c = Candidates(1000);
  EXPECT_EQ(ThinApexCandidates(c.data(), c.data() + c.size(), 20).size(), 1000u);
  EXPECT_EQ(ThinApexCandidates(c.data(), c.data() + c.size(), 10).size(), 500u) << "10 a bin with compositions";
}
