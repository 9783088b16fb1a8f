/*
 * Builds the synthetic compounds of a sample run from a fixed table and a seeded random generator.
 * MakeSampleCompounds takes the first entries, spreads their peaks over the run and lets
 * MakeFragments add the product ions. Profile and Absorbance later give a compound's elution shape
 * and UV response, which callers multiply. The random draws come from one sequence, so adding,
 * removing or reordering one changes the values that follow for the same seed.
 */
#include "platform/rawfile/SampleCompounds.h"

#include <algorithm>
#include <cmath>

#include "platform/rawfile/SampleRandom.h"

namespace {

struct CompoundSpec {
  const wchar_t* name;
  const wchar_t* formula;
  double response;  // relative MS response
  UVBand bands[2];  // second band height 0: none
};

// Elution order of a reversed-phase run; UV maxima as published for each.
const CompoundSpec kCompounds[] = {
    {L"Paracetamol", L"C8 H9 N1 O2", 0.8, {{243.0, 14.0, 1.0}, {0, 0, 0}}},
    {L"Caffeine", L"C8 H10 N4 O2", 1.0, {{273.0, 13.0, 0.9}, {205.0, 10.0, 1.1}}},
    {L"Sulfamethoxazole", L"C10 H11 N3 O3 S1", 0.7, {{268.0, 16.0, 1.0}, {0, 0, 0}}},
    {L"Atrazine", L"C8 H14 Cl1 N5", 0.9, {{222.0, 11.0, 1.2}, {263.0, 12.0, 0.15}}},
    {L"Carbamazepine", L"C15 H12 N2 O1", 0.85, {{285.0, 15.0, 0.8}, {211.0, 9.0, 1.0}}},
    {L"Testosterone", L"C19 H28 O2", 0.6, {{241.0, 13.0, 1.0}, {0, 0, 0}}},
    {L"Diclofenac", L"C14 H11 Cl2 N1 O2", 0.55, {{276.0, 14.0, 0.7}, {0, 0, 0}}},
    {L"Verapamil", L"C27 H38 N2 O4", 1.0, {{229.0, 10.0, 0.9}, {278.0, 10.0, 0.4}}},
    {L"Leucine enkephalin", L"C28 H37 N5 O7", 0.7, {{275.0, 9.0, 0.3}, {0, 0, 0}}},
    {L"Reserpine", L"C33 H40 N2 O9", 0.9, {{268.0, 12.0, 0.9}, {295.0, 11.0, 0.5}}},
    {L"Erythromycin", L"C37 H67 N1 O13", 0.6, {{205.0, 8.0, 0.2}, {0, 0, 0}}},
    {L"Cyclosporin A", L"C62 H111 N11 O12", 0.5, {{205.0, 9.0, 0.3}, {0, 0, 0}}},
};
constexpr int kCompoundCount = static_cast<int>(sizeof(kCompounds) / sizeof(kCompounds[0]));

// Neutral losses the fragments of a precursor show: water, ammonia, carbon
// monoxide, carbon dioxide.
constexpr double kLosses[] = {18.010565, 17.026549, 27.994915, 43.989829};

constexpr double kApexIntensity = 6.0e6;  // most abundant isotope at response 1
constexpr double kApexAbsorbance = 120.0;  // mAU at band height 1

// Fills fragments and fragmentHeights in step, so index i means the same ion in both; they are not
// sorted by m/z. The pattern must be set before, as the precursor m/z comes from it.
void MakeFragments(SampleCompound& compound, SampleRandom& random) {
  const double precursor = compound.MonoisotopicMz();
  for (double loss : kLosses)
    if (precursor - loss > 60.0 && random.Uniform() < 0.6) {
      compound.fragments.push_back(precursor - loss);
      compound.fragmentHeights.push_back(random.Uniform(0.2, 0.9));
    }
  // Uniform() stays below 1, so this gives 4 to 8 further fragments.
  const int others = 4 + static_cast<int>(random.Uniform() * 5);
  for (int i = 0; i < others; ++i) {
    // Rounded to four decimals.
    compound.fragments.push_back(std::round(random.Uniform(55.0, precursor - 25.0) * 1e4) / 1e4);
    compound.fragmentHeights.push_back(random.Uniform(0.05, 1.0));
  }
  compound.fragments.push_back(precursor);  // what is left of the precursor
  compound.fragmentHeights.push_back(0.1);
}

}  // namespace

double SampleCompound::Profile(double time) const {
  // A default compound has sigma 0; this avoids dividing by it.
  if (sigma <= 0.0) return 0.0;
  const double z = (time - retentionTime) / sigma;
  return std::exp(-0.5 * z * z);
}

// Sums the Gaussian bands and scales them to mAU at the apex. Caffeine at 273 nm gives about 120 *
// 0.9 = 108, since its 205 nm band and the far-UV term have faded out there.
double SampleCompound::Absorbance(double wavelength) const {
  double sum = 0.0;
  for (const UVBand& band : uvBands) {
    const double z = (wavelength - band.center) / band.width;
    sum += band.height * std::exp(-0.5 * z * z);
  }
  // Every compound absorbs in the far UV.
  const double z = (wavelength - 190.0) / 12.0;
  return kApexAbsorbance * (sum + 0.6 * std::exp(-0.5 * z * z));
}

int SampleCompoundCount() { return kCompoundCount; }

std::vector<SampleCompound> MakeSampleCompounds(int count, double duration, uint64_t seed) {
  std::vector<SampleCompound> compounds;
  count = std::clamp(count, 0, kCompoundCount);
  // The changed seed keeps these draws apart from the generator WriteSampleRun seeds with the
  // plain value.
  SampleRandom random(seed ^ 0xC0FFEEull);
  // Twelve compounds in 20 minutes lie 16 / 11 = 1.45 minutes apart. A single one would divide by
  // zero, hence the other branch.
  const double spacing = count > 1 ? duration * 0.8 / (count - 1) : duration;
  for (int i = 0; i < count; ++i) {
    const CompoundSpec& spec = kCompounds[i];
    SampleCompound compound;
    compound.name = spec.name;
    compound.formula = spec.formula;
    std::vector<FormulaTerm> terms;
    ParseFormulaText(spec.formula, terms);
    compound.pattern = ProtonatedIsotopePattern(terms, 1, 2e-3);
    // At most 12 % of the spacing either way, so neighbours cannot change places. It is drawn even
    // for a single compound, which does not use it.
    const double jitter = random.Uniform(-0.12, 0.12) * spacing;
    compound.retentionTime = count > 1 ? duration * 0.1 + i * spacing + jitter : duration * 0.5;
    // The 20 % cap takes effect below five compounds, where the spacing would make the peaks too
    // broad.
    compound.sigma = std::min(spacing, duration * 0.2) * random.Uniform(0.07, 0.10);
    compound.msHeight = kApexIntensity * spec.response * random.Uniform(0.85, 1.15);
    // Unused bands have width 0, by which Absorbance would divide.
    for (const UVBand& band : spec.bands)
      if (band.height > 0.0) compound.uvBands.push_back(band);
    MakeFragments(compound, random);
    compounds.push_back(std::move(compound));
  }
  return compounds;
}
