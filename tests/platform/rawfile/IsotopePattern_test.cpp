// Isotope patterns against an independent computation: per element the
// multinomial distribution of its isotopes, then the elements convolved.
#include "platform/rawfile/IsotopePattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

namespace {

// Abundance of each nominal shift above the lightest isotopologue, and the
// abundance-weighted sum of the masses there.
struct Groups {
  std::vector<double> abundance;
  // Dividing this by the abundance of the same group gives the group's mean mass.
  std::vector<double> massSum;

  void Add(size_t at, double p, double mass) {
    // The lists grow on demand, and skipped shifts stay at zero abundance.
    if (abundance.size() <= at) {
      abundance.resize(at + 1, 0.0);
      massSum.resize(at + 1, 0.0);
    }
    abundance[at] += p;
    massSum[at] += p * mass;
  }
};

struct ElementIsotopeList {
  std::vector<double> abundance;  // lightest first
  std::vector<double> mass;
  std::vector<int> shift;  // mass number above the lightest
};

ElementIsotopeList Isotopes(const wchar_t* symbol) {
  std::vector<const IsotopeData*> found;
  for (const IsotopeData& isotope : AllIsotopes())
    if (std::wcscmp(isotope.symbol, symbol) == 0) found.push_back(&isotope);
  // Sorting by mass number puts the lightest isotope first; the shifts below and the monoisotopic
  // mass in ExpectedPattern rely on that.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->massNumber < b->massNumber; });
  ElementIsotopeList e;
  for (const IsotopeData* isotope : found) {
    e.abundance.push_back(isotope->abundance);
    e.mass.push_back(isotope->mass);
    // Shifts can have gaps: isotopes 35 and 37 get 0 and 2, so a single atom leaves group 1 empty.
    e.shift.push_back(isotope->massNumber - found.front()->massNumber);
  }
  return e;
}

// Every way of sharing `left` atoms among isotopes from `index` on, with the
// multinomial probability of each, added at its nominal shift.
void Share(const ElementIsotopeList& e, size_t index, int left, double logWeight, int shift, double mass,
           Groups& out) {
  // The last isotope has to take all atoms that are left, which ends the recursion with exactly
  // one term per way of sharing.
  if (index + 1 == e.abundance.size()) {
    const double p = std::exp(logWeight + left * std::log(e.abundance[index]) - std::lgamma(left + 1.0));
    out.Add(static_cast<size_t>(shift + left * e.shift[index]), p, mass + left * e.mass[index]);
    return;
  }
  for (int k = 0; k <= left; ++k) {
    // Works in logarithms so that the factorials of large atom counts do not overflow. The caller
    // starts with log n!, and each isotope adds k log a - log k!. For two atoms of two isotopes, k
    // = 1 gives 2! a b / (1! 1!) = 2ab.
    Share(e, index + 1, left - k, logWeight + k * std::log(e.abundance[index]) - std::lgamma(k + 1.0),
          shift + k * e.shift[index], mass + k * e.mass[index], out);
  }
}

Groups ElementDistribution(const wchar_t* symbol, int atoms) {
  Groups out;
  Share(Isotopes(symbol), 0, atoms, std::lgamma(atoms + 1.0), 0, 0.0, out);
  return out;
}

// Shifts add, abundances multiply and mean masses add. Empty groups are skipped because their mean
// mass would be a division by zero.
Groups Convolve(const Groups& a, const Groups& b) {
  Groups out;
  for (size_t i = 0; i < a.abundance.size(); ++i)
    for (size_t j = 0; j < b.abundance.size(); ++j)
      if (a.abundance[i] > 0.0 && b.abundance[j] > 0.0)
        out.Add(i + j, a.abundance[i] * b.abundance[j],
                a.massSum[i] / a.abundance[i] + b.massSum[j] / b.abundance[j]);
  return out;
}

using Formula = std::vector<std::pair<const wchar_t*, int>>;

// The expected groups of [M+H]+, abundances relative to the highest, and
// the m/z of the lightest isotopologue.
struct Expected {
  Groups groups;
  double monoisotopic;
};

Expected ExpectedPattern(const Formula& formula, std::vector<FormulaTerm>& terms) {
  // One group of abundance 1 and mass 0 is the neutral start for the convolutions. The proton goes
  // into the monoisotopic m/z alone, so the group masses stay those of the neutral molecule.
  Expected e{Groups{{1.0}, {0.0}}, FindIsotope(L"H", 1)->mass - kElectronMass};  // the proton
  for (const auto& [symbol, count] : formula) {
    // The terms are filled in the same loop, so the tested function and the expected pattern work
    // from one formula. They are appended, hence the caller passes an empty list.
    terms.push_back({FindIsotope(symbol, 0), count});
    e.groups = Convolve(e.groups, ElementDistribution(symbol, count));
    e.monoisotopic += count * Isotopes(symbol).mass.front();
  }
  const double top = *std::max_element(e.groups.abundance.begin(), e.groups.abundance.end());
  for (size_t k = 0; k < e.groups.abundance.size(); ++k) {
    // Both sums are scaled by the same factor, so their quotient, the mean mass, does not change.
    e.groups.massSum[k] /= top;
    e.groups.abundance[k] /= top;
  }
  return e;
}

// The pattern's groups by nominal shift above the lightest isotopologue.
std::vector<const IsotopePeak*> ByShift(const std::vector<IsotopePeak>& pattern, double monoisotopic, size_t size) {
  // Groups for which the pattern has no peak stay null.
  std::vector<const IsotopePeak*> found(size, nullptr);
  for (const IsotopePeak& peak : pattern) {
    // Rounding recovers the nominal shift as long as the summed mass defects stay below half a
    // unit.
    const long shift = std::lround(peak.mz - monoisotopic);
    EXPECT_GE(shift, 0);
    EXPECT_LT(static_cast<size_t>(shift), size);
    // The range is tested again because a failed EXPECT does not stop the loop. The stored
    // pointers refer into the pattern, which must outlive the result.
    if (shift >= 0 && static_cast<size_t>(shift) < size) found[static_cast<size_t>(shift)] = &peak;
  }
  return found;
}

}  // namespace

TEST(IsotopePattern, IonsOfTheHeavierElementsMatchTheConvolution) {
  struct Case {
    const char* name;
    Formula formula;
  };
  const Case cases[] = {
      {"iodobenzene", {{L"C", 6}, {L"H", 5}, {L"I", 1}}},
      {"potassium chloride", {{L"K", 1}, {L"Cl", 1}}},
      {"dimethylsilanone", {{L"C", 2}, {L"H", 6}, {L"O", 1}, {L"Si", 1}}},
      {"selenomethionine", {{L"C", 5}, {L"H", 11}, {L"N", 1}, {L"O", 2}, {L"Se", 1}}},
      {"dibutyltin dichloride", {{L"C", 8}, {L"H", 18}, {L"Cl", 2}, {L"Sn", 1}}},
  };
  const double minimum = 1e-6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<FormulaTerm> terms;
    const Expected expected = ExpectedPattern(c.formula, terms);
    const std::vector<IsotopePeak> pattern = ProtonatedIsotopePattern(terms, 1, minimum);
    ASSERT_FALSE(pattern.empty());
    EXPECT_NEAR(pattern.front().mz, expected.monoisotopic, 1e-9) << "the lightest isotopologue comes first";
    EXPECT_TRUE(std::is_sorted(pattern.begin(), pattern.end(),
                               [](const IsotopePeak& a, const IsotopePeak& b) { return a.mz < b.mz; }));
    const std::vector<double>& abundance = expected.groups.abundance;
    const std::vector<const IsotopePeak*> found = ByShift(pattern, expected.monoisotopic, abundance.size());
    for (size_t k = 0; k < abundance.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "M+" << k);
      // The limit is relative to the highest group, and groups under it must be absent from the
      // pattern, not merely small.
      if (abundance[k] < minimum) {
        EXPECT_EQ(found[k], nullptr) << "lies below the minimum";
        continue;
      }
      ASSERT_NE(found[k], nullptr);
      EXPECT_NEAR(found[k]->abundance, abundance[k], 1e-9);
      // The group masses are those of the neutral molecule, so the proton is added here before
      // comparing with the m/z.
      const double mz = expected.groups.massSum[k] / abundance[k] + FindIsotope(L"H", 1)->mass - kElectronMass;
      EXPECT_NEAR(found[k]->mz, mz, 1e-8);
    }
  }
}

TEST(IsotopePattern, HeavyHalogenatedIonMatchesTheConvolutionPastM16) {
  std::vector<FormulaTerm> terms;
  const Expected e = ExpectedPattern({{L"C", 100}, {L"H", 200}, {L"S", 4}, {L"Br", 4}, {L"Cl", 4}}, terms);
  const std::vector<double>& expected = e.groups.abundance;

  const double minimum = 5e-4;
  const std::vector<IsotopePeak> pattern = ProtonatedIsotopePattern(terms, 1, minimum);
  // Groups missing from the pattern remain exactly 0, which the check for those below the minimum
  // relies on.
  std::vector<double> found(expected.size(), 0.0);
  const std::vector<const IsotopePeak*> byShift = ByShift(pattern, e.monoisotopic, expected.size());
  for (size_t k = 0; k < byShift.size(); ++k)
    if (byShift[k]) found[k] = byShift[k]->abundance;
  size_t beyond16 = 0;
  for (size_t k = 0; k < expected.size(); ++k) {
    if (expected[k] >= minimum) {
      EXPECT_NEAR(found[k], expected[k], 1e-4) << "M+" << k;
      beyond16 += k > 16 ? 1 : 0;
    } else {
      EXPECT_EQ(found[k], 0.0) << "M+" << k << " lies below the minimum";
    }
  }
  // M+17 to M+19: 0.78 %, 0.29 % and 0.10 % of the highest group.
  EXPECT_EQ(beyond16, 3u);
  EXPECT_NEAR(found[17], 0.0078, 2e-4);
  EXPECT_NEAR(found[18], 0.0029, 2e-4);
  EXPECT_NEAR(found[19], 0.0010, 2e-4);
}
