/*
 * Checks the isotope table for consistent contents and its lookup functions for agreement with it.
 * The first test walks the table element by element and compares each entry with what
 * ElementIsotopes, FindIsotope and IsCommonIsotope return for it. The others pin down selected
 * values and the lookups that must find nothing.
 */
#include "platform/composition/IsotopeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/afx/CString.h"

namespace {

// Test messages need narrow text. The view is copied into a string first because it need not end
// in a null character.
std::string Name(std::wstring_view symbol) { return CString(std::wstring(symbol).c_str()).ToUtf8(); }

}  // namespace

TEST(IsotopeTable, EveryNaturalElementHydrogenToUranium) {
  int elements = 0;
  int lastNumber = 0;
  std::span<const IsotopeData> all = AllIsotopes();
  // Advances by the number of isotopes, so i always stands on an element's first entry. An empty
  // span would make the step zero; the assertion below leaves the test before that can loop
  // forever.
  for (size_t i = 0; i < all.size(); i += ElementIsotopes(all[i].symbol).size(), ++elements) {
    const std::wstring_view symbol = all[i].symbol;
    SCOPED_TRACE(Name(symbol));
    const std::span<const IsotopeData> isotopes = ElementIsotopes(symbol);
    ASSERT_FALSE(isotopes.empty());
    // Compares addresses: the span must point into the table itself.
    EXPECT_EQ(isotopes.data(), &all[i]) << "an element's isotopes lie together";
    EXPECT_GT(isotopes[0].atomicNumber, lastNumber) << "elements in order of atomic number";
    lastNumber = isotopes[0].atomicNumber;
    double abundance = 0.0;
    const IsotopeData* common = &isotopes[0];
    for (size_t k = 0; k < isotopes.size(); ++k) {
      const IsotopeData& iso = isotopes[k];
      SCOPED_TRACE(iso.massNumber);
      EXPECT_EQ(std::wstring_view(iso.symbol), symbol);
      EXPECT_EQ(iso.atomicNumber, isotopes[0].atomicNumber);
      EXPECT_EQ(iso.valence, isotopes[0].valence);
      EXPECT_GE(iso.valence, 0);
      EXPECT_LE(iso.valence, 7);
      if (k > 0) {
        EXPECT_GT(iso.massNumber, isotopes[k - 1].massNumber) << "lightest first";
      }
      EXPECT_GE(iso.massNumber, iso.atomicNumber);
      // An atom's mass stays within half a unit of its mass number, so a mistyped digit before the
      // decimal point is caught.
      EXPECT_LT(std::fabs(iso.mass - iso.massNumber), 0.5);
      EXPECT_GT(iso.abundance, 0.0);
      abundance += iso.abundance;
      // Strictly greater, so on a tie the lighter isotope remains the common one.
      if (iso.abundance > common->abundance) common = &iso;
      EXPECT_EQ(FindIsotope(symbol, iso.massNumber), &iso);
    }
    // Abundances are fractions of 1, and the margin allows for their rounding.
    EXPECT_NEAR(abundance, 1.0, 2e-6);
    EXPECT_EQ(FindIsotope(symbol, 0), common);
    for (const IsotopeData& iso : isotopes) EXPECT_EQ(IsCommonIsotope(iso), &iso == common) << iso.massNumber;
  }
  // Hydrogen to uranium are 92 elements, less the eight without a table entry: Tc, Pm and the six
  // from Po to Ac.
  EXPECT_EQ(elements, 84);
  EXPECT_EQ(std::wstring_view(all.front().symbol), L"H");
  EXPECT_EQ(std::wstring_view(all.back().symbol), L"U");
}

TEST(IsotopeTable, KeepsTheNewerEvaluationOfTheFirstElements) {
  struct Row {
    const wchar_t* symbol;
    int massNumber;
    double mass, abundance;
  };
  const Row rows[] = {
      {L"H", 1, 1.00782503223, 0.999885},   {L"C", 13, 13.00335483507, 0.0107},
      {L"N", 14, 14.00307400443, 0.99636},  {L"O", 18, 17.99915961286, 0.00205},
      {L"F", 19, 18.99840316273, 1.0},      {L"Na", 23, 22.9897692820, 1.0},
      {L"P", 31, 30.97376199842, 1.0},      {L"S", 34, 33.967867004, 0.0425},
      {L"Cl", 37, 36.965902602, 0.2424},    {L"Br", 81, 80.9162897, 0.4931},
  };
  for (const Row& row : rows) {
    const IsotopeData* iso = FindIsotope(row.symbol, row.massNumber);
    ASSERT_NE(iso, nullptr) << Name(row.symbol);
    // Exact comparison works because the same decimal literal always converts to the same double.
    EXPECT_EQ(iso->mass, row.mass) << Name(row.symbol);
    EXPECT_EQ(iso->abundance, row.abundance) << Name(row.symbol);
  }
  // Exactly 12, since the atomic mass unit is defined by carbon-12.
  EXPECT_EQ(FindIsotope(L"C", 12)->mass, 12.0);
}

TEST(IsotopeTable, SymbolsWithoutANaturalElement) {
  // Technetium, promethium and polonium to actinium have no stable isotope.
  for (const wchar_t* symbol : {L"Tc", L"Pm", L"Po", L"At", L"Rn", L"Fr", L"Ra", L"Ac", L"Np", L"Xx", L"", L"c",
                                L"co", L"CO", L"Coo", L"[C"}) {
    // Lookup is case-sensitive and matches whole symbols, so neither CO nor Coo finds cobalt.
    EXPECT_EQ(FindIsotope(symbol, 0), nullptr) << Name(symbol);
    EXPECT_TRUE(ElementIsotopes(symbol).empty()) << Name(symbol);
  }
  // The element exists but this mass number does not, and the lookup must not fall back to the
  // common isotope.
  EXPECT_EQ(FindIsotope(L"Se", 79), nullptr);
  EXPECT_EQ(FindIsotope(L"U", 236), nullptr);
}
