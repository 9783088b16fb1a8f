// The isotope pattern of a heavy halogenated ion against an independent
// computation: per element the multinomial distribution of its isotopes,
// then the elements convolved.
#include "platform/rawfile/IsotopePattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

namespace {

struct ElementIsotopes {
  std::vector<double> abundance;  // lightest first
  std::vector<int> shift;         // mass number above the lightest
};

ElementIsotopes Isotopes(const wchar_t* symbol) {
  std::vector<const IsotopeData*> found;
  for (const IsotopeData& isotope : AllIsotopes())
    if (std::wcscmp(isotope.symbol, symbol) == 0) found.push_back(&isotope);
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->massNumber < b->massNumber; });
  ElementIsotopes e;
  for (const IsotopeData* isotope : found) {
    e.abundance.push_back(isotope->abundance);
    e.shift.push_back(isotope->massNumber - found.front()->massNumber);
  }
  return e;
}

// Every way of sharing `left` atoms among isotopes from `index` on, with the
// multinomial probability of each, added at its nominal shift.
void Share(const ElementIsotopes& e, size_t index, int left, double logWeight, int shift, std::vector<double>& out) {
  if (index + 1 == e.abundance.size()) {
    const double p = std::exp(logWeight + left * std::log(e.abundance[index]) - std::lgamma(left + 1.0));
    const size_t at = static_cast<size_t>(shift + left * e.shift[index]);
    if (out.size() <= at) out.resize(at + 1, 0.0);
    out[at] += p;
    return;
  }
  for (int k = 0; k <= left; ++k) {
    Share(e, index + 1, left - k, logWeight + k * std::log(e.abundance[index]) - std::lgamma(k + 1.0),
          shift + k * e.shift[index], out);
  }
}

std::vector<double> ElementDistribution(const wchar_t* symbol, int atoms) {
  std::vector<double> out;
  Share(Isotopes(symbol), 0, atoms, std::lgamma(atoms + 1.0), 0, out);
  return out;
}

std::vector<double> Convolve(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> out(a.size() + b.size() - 1, 0.0);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
  return out;
}

}  // namespace

TEST(IsotopePattern, HeavyHalogenatedIonMatchesTheConvolutionPastM16) {
  const std::vector<std::pair<const wchar_t*, int>> formula = {{L"C", 100}, {L"H", 200}, {L"S", 4}, {L"Br", 4},
                                                               {L"Cl", 4}};
  std::vector<FormulaTerm> terms;
  std::vector<double> expected{1.0};
  double monoisotopic = FindIsotope(L"H", 1)->mass - kElectronMass;  // the proton
  for (const auto& [symbol, count] : formula) {
    terms.push_back({FindIsotope(symbol, 0), count});
    expected = Convolve(expected, ElementDistribution(symbol, count));
    double lightest = HUGE_VAL;
    for (const IsotopeData& isotope : AllIsotopes())
      if (std::wcscmp(isotope.symbol, symbol) == 0) lightest = std::min(lightest, isotope.mass);
    monoisotopic += count * lightest;
  }
  const double top = *std::max_element(expected.begin(), expected.end());
  for (double& v : expected) v /= top;

  const double minimum = 5e-4;
  const std::vector<IsotopePeak> pattern = ProtonatedIsotopePattern(terms, 1, minimum);
  std::vector<double> found(expected.size(), 0.0);
  for (const IsotopePeak& peak : pattern) {
    const long shift = std::lround(peak.mz - monoisotopic);
    ASSERT_GE(shift, 0);
    ASSERT_LT(static_cast<size_t>(shift), found.size());
    found[static_cast<size_t>(shift)] = peak.abundance;
  }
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
