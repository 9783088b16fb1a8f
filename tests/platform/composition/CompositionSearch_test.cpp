/*
 * Compares SearchCompositions with a plain exhaustive walk over the same query. BruteForce tries
 * each combination of counts within the ranges, applies the mass, RDB and electron rules at the
 * end, and returns the count vectors that pass. The test runs both on a set of queries and
 * requires equal sets, so a shortcut in the search that loses or invents a composition shows up.
 */
#include "platform/composition/CompositionSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

// Every composition within the ranges, the plain way.
std::set<std::vector<int>> BruteForce(const CompositionQuery& q) {
  std::set<std::vector<int>> found;
  std::vector<int> counts(q.elements.size());
  // Charge 0 means a neutral mass, which is divided by 1.
  const int z = std::max(std::abs(q.charge), 1);
  // A lambda cannot name itself, so it receives itself as `self` to recurse. Level k fixes the
  // count of element k, and at the last level the composition is complete.
  auto walk = [&](auto&& self, size_t k) -> void {
    if (k == counts.size()) {
      double mass = 0;
      // Twice the RDB value, to stay in integers: 2 plus count * (valence - 2) for each element.
      // C6 H12 O6 gives 2 + 12 - 12 + 0 = 2, an RDB value of 1.
      int twiceRdbe = 2, atoms = 0, protons = 0;
      for (size_t i = 0; i < counts.size(); ++i) {
        mass += counts[i] * q.elements[i].isotope->mass;
        twiceRdbe += counts[i] * (q.elements[i].isotope->valence - 2);
        atoms += counts[i];
        protons += counts[i] * q.elements[i].isotope->atomicNumber;
      }
      // Subtracting charge * electron mass takes electrons off for a positive charge and adds them
      // for a negative one.
      double mz = (mass - q.charge * kElectronMass) / z;
      // Electrons are protons minus charge. Parity is counted this way and not read from the RDB
      // value, because for copper and gadolinium the two disagree.
      bool oddElectrons = (protons - q.charge) % 2 != 0;
      // The empty composition is never a hit, whatever the tolerance.
      if (atoms == 0 || std::fabs(mz - q.mass) > q.toleranceAmu) return;
      if (twiceRdbe < 2 * q.rdbLow || twiceRdbe > 2 * q.rdbHigh) return;
      if (q.rule == NitrogenRule::kEvenElectron && oddElectrons) return;
      if (q.rule == NitrogenRule::kOddElectron && !oddElectrons) return;
      found.insert(counts);
      return;
    }
    for (int c = q.elements[k].minCount; c <= q.elements[k].maxCount; ++c) {
      counts[k] = c;
      self(self, k + 1);
    }
  };
  walk(walk, 0);
  return found;
}

}  // namespace

TEST(CompositionSearch, FindsWhatAnExhaustiveWalkFinds) {
  const std::vector<SearchElement> organic = {{FindIsotope(L"C", 0), 0, 20}, {FindIsotope(L"H", 0), 0, 40},
                                              {FindIsotope(L"N", 0), 0, 4},  {FindIsotope(L"O", 0), 0, 6},
                                              {FindIsotope(L"S", 0), 0, 1},  {FindIsotope(L"C", 13), 0, 1}};
  // Potassium, silicon, and copper and gadolinium, whose valences do not
  // share the parity of their protons.
  const std::vector<SearchElement> inorganic = {{FindIsotope(L"C", 0), 0, 12}, {FindIsotope(L"H", 0), 0, 30},
                                                {FindIsotope(L"O", 0), 0, 6},  {FindIsotope(L"K", 0), 0, 2},
                                                {FindIsotope(L"Si", 0), 0, 3}, {FindIsotope(L"Cu", 0), 0, 1},
                                                {FindIsotope(L"Gd", 0), 0, 1}};
  CompositionQuery q;
  // High enough that ranking cuts nothing off; a shortened hit list could not equal the full set.
  q.keep = 100000;
  struct Case {
    const std::vector<SearchElement>* elements;
    double mass, tolerance;
    int charge;
    NitrogenRule rule;
    double rdbLow, rdbHigh;
  };
  // The ranges keep the walk small, about 120,000 combinations for the organic set and 135,000 for
  // the inorganic one. The cases vary the sign and size of the charge, the rule, the RDB limits
  // and the tolerance.
  const Case cases[] = {
      {&organic, 181.0707, 0.005, 1, NitrogenRule::kEvenElectron, -1, 100},
      {&organic, 250.1, 0.05, 1, NitrogenRule::kOff, -1, 100},
      {&organic, 280.1, 0.05, -1, NitrogenRule::kEvenElectron, 0, 8},
      {&organic, 155.5, 0.01, 2, NitrogenRule::kOddElectron, -1, 100},
      {&organic, 120.05, 0.6, 1, NitrogenRule::kOff, -1, 100},  // wider than half a hydrogen
      {&organic, 200.0, 0.1, 0, NitrogenRule::kOddElectron, 2, 4},
      {&inorganic, 261.02, 0.05, 1, NitrogenRule::kEvenElectron, -1, 100},
      {&inorganic, 300.5, 0.5, 1, NitrogenRule::kOddElectron, -5, 100},
      {&inorganic, 310.0, 0.2, 2, NitrogenRule::kEvenElectron, -5, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mass " << c.mass << " charge " << c.charge);
    // The query object is reused, so each pass must set every field that differs between cases.
    q.elements = *c.elements;
    q.mass = c.mass;
    q.toleranceAmu = c.tolerance;
    q.charge = c.charge;
    q.rule = c.rule;
    q.rdbLow = c.rdbLow;
    q.rdbHigh = c.rdbHigh;
    std::vector<CompositionHit> hits;
    ASSERT_TRUE(SearchCompositions(q, hits));
    std::set<std::vector<int>> found;
    for (const CompositionHit& h : hits) found.insert(h.counts);
    // The set drops duplicates, so equal sizes prove that no composition was reported twice.
    EXPECT_EQ(found.size(), hits.size());
    EXPECT_EQ(found, BruteForce(q));
    // Guards against a case in which both sides agree only because nothing fits.
    EXPECT_FALSE(found.empty());
  }
}
