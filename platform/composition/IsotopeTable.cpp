#include "platform/composition/IsotopeTable.h"

#include <array>

namespace {

// Relative atomic masses and representative isotopic compositions as the
// NIST Physical Measurement Laboratory publishes them in "Atomic Weights and
// Isotopic Compositions with Relative Atomic Masses" (masses from the 2016
// Atomic Mass Evaluation, compositions from the IUPAC Commission on Isotopic
// Abundances and Atomic Weights, 2013).
constexpr std::array<IsotopeData, 20> kIsotopes{{
    {L"H", 1, 1.00782503223, 0.999885, 1},
    {L"H", 2, 2.01410177812, 0.000115, 1},
    {L"C", 12, 12.0, 0.9893, 4},
    {L"C", 13, 13.00335483507, 0.0107, 4},
    {L"N", 14, 14.00307400443, 0.99636, 3},
    {L"N", 15, 15.00010889888, 0.00364, 3},
    {L"O", 16, 15.99491461957, 0.99757, 2},
    {L"O", 17, 16.99913175650, 0.00038, 2},
    {L"O", 18, 17.99915961286, 0.00205, 2},
    {L"F", 19, 18.99840316273, 1.0, 1},
    {L"Na", 23, 22.9897692820, 1.0, 1},
    {L"P", 31, 30.97376199842, 1.0, 3},
    {L"S", 32, 31.9720711744, 0.9499, 2},
    {L"S", 33, 32.9714589098, 0.0075, 2},
    {L"S", 34, 33.967867004, 0.0425, 2},
    {L"S", 36, 35.96708071, 0.0001, 2},
    {L"Cl", 35, 34.968852682, 0.7576, 1},
    {L"Cl", 37, 36.965902602, 0.2424, 1},
    {L"Br", 79, 78.9183376, 0.5069, 1},
    {L"Br", 81, 80.9162897, 0.4931, 1},
}};

const IsotopeData* MostAbundant(std::wstring_view symbol) {
  const IsotopeData* best = nullptr;
  for (const IsotopeData& iso : kIsotopes)
    if (symbol == iso.symbol && (!best || iso.abundance > best->abundance)) best = &iso;
  return best;
}

}  // namespace

std::span<const IsotopeData> AllIsotopes() { return kIsotopes; }

const IsotopeData* FindIsotope(std::wstring_view symbol, int massNumber) {
  if (massNumber == 0) return MostAbundant(symbol);
  for (const IsotopeData& iso : kIsotopes)
    if (symbol == iso.symbol && iso.massNumber == massNumber) return &iso;
  return nullptr;
}

bool IsCommonIsotope(const IsotopeData& isotope) {
  return MostAbundant(isotope.symbol) == &isotope;
}
