// The table of elements and isotopes the composition search knows: exact
// masses, natural abundances and the valences used for the ring-and-double-
// bond equivalent, for every element with a natural isotopic composition.
#pragma once

#include <span>
#include <string_view>

// One stable isotope of an element.
struct IsotopeData {
  const wchar_t* symbol;  // element symbol: "C", "Cl"
  int atomicNumber;       // proton count: 6, 17
  int massNumber;         // nucleon count: 12, 35
  double mass;            // exact mass in u
  double abundance;       // natural mole fraction, 0..1
  int valence;            // bonds the element forms (for the RDB equivalent)
};

// Mass of the electron in u (CODATA 2018).
inline constexpr double kElectronMass = 5.48579909065e-4;

// Every isotope of the table, grouped by element in order of atomic number,
// each element's isotopes lightest first.
std::span<const IsotopeData> AllIsotopes();

// The isotopes of one element, lightest first; empty for an unknown symbol.
std::span<const IsotopeData> ElementIsotopes(std::wstring_view symbol);

// The isotope of an element with that mass number; mass number 0 asks for
// the element's most abundant isotope. Null when the table has none.
const IsotopeData* FindIsotope(std::wstring_view symbol, int massNumber);

// True when the isotope is the most abundant one of its element (the one a
// formula writes without a mass-number prefix).
bool IsCommonIsotope(const IsotopeData& isotope);
