#include "platform/rawfile/IsotopePattern.h"

#include <algorithm>
#include <span>

namespace {

// Groups below this fraction of the total are dropped as the pattern grows;
// the pattern reaches as far as groups above it do, which for heavy ions
// with many halogens or sulfurs is well beyond M+16.
constexpr double kPrune = 1e-12;

// Abundance and abundance-weighted mass of each nominal shift.
struct Distribution {
  std::vector<double> abundance{1.0};
  std::vector<double> weightedMass{0.0};
};

// Adds one atom drawn from `isotopes` (with the abundance of each).
void AddAtom(Distribution& d, std::span<const IsotopeData> isotopes) {
  const int lightest = isotopes.front().massNumber;
  const size_t size = d.abundance.size() + static_cast<size_t>(isotopes.back().massNumber - lightest);
  Distribution next;
  next.abundance.assign(size, 0.0);
  next.weightedMass.assign(size, 0.0);
  for (size_t k = 0; k < d.abundance.size(); ++k) {
    if (d.abundance[k] <= 0.0) continue;
    for (const IsotopeData& isotope : isotopes) {
      const size_t to = k + static_cast<size_t>(isotope.massNumber - lightest);
      const double p = isotope.abundance;
      next.abundance[to] += d.abundance[k] * p;
      next.weightedMass[to] += (d.weightedMass[k] + d.abundance[k] * isotope.mass) * p;
    }
  }
  for (size_t k = 0; k < size; ++k)
    if (next.abundance[k] < kPrune) next.abundance[k] = next.weightedMass[k] = 0.0;
  // The heavy end holds only what was dropped.
  while (next.abundance.size() > 1 && next.abundance.back() == 0.0) {
    next.abundance.pop_back();
    next.weightedMass.pop_back();
  }
  d = std::move(next);
}

void AddFixedMass(Distribution& d, double mass) {
  for (size_t k = 0; k < d.abundance.size(); ++k) d.weightedMass[k] += d.abundance[k] * mass;
}

}  // namespace

std::vector<IsotopePeak> ProtonatedIsotopePattern(const std::vector<FormulaTerm>& terms, int charge,
                                                  double minAbundance) {
  std::vector<IsotopePeak> peaks;
  if (charge < 1 || terms.empty()) return peaks;
  Distribution d;
  for (const FormulaTerm& term : terms) {
    if (!term.isotope || term.count <= 0) continue;
    if (!IsCommonIsotope(*term.isotope)) {
      for (int i = 0; i < term.count; ++i) AddFixedMass(d, term.isotope->mass);
      continue;
    }
    const std::span<const IsotopeData> isotopes = ElementIsotopes(term.isotope->symbol);
    for (int i = 0; i < term.count; ++i) AddAtom(d, isotopes);
  }
  const double proton = FindIsotope(L"H", 1)->mass - kElectronMass;
  const double top = *std::max_element(d.abundance.begin(), d.abundance.end());
  if (top <= 0.0) return peaks;
  for (size_t k = 0; k < d.abundance.size(); ++k) {
    const double relative = d.abundance[k] / top;
    if (d.abundance[k] <= 0.0 || relative < minAbundance) continue;
    const double mass = d.weightedMass[k] / d.abundance[k];
    peaks.push_back({(mass + charge * proton) / charge, relative});
  }
  return peaks;
}
