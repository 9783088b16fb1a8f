/*
 * Checks the conversion between formula text and lists of isotope terms, in both directions.
 * ParseFormulaText accepts loose spellings and FormatFormulaText writes one fixed form, so most
 * tests parse a text, compare the terms and write them back. The last test takes its texts from a
 * CIsotopeList search and also recomputes the masses from the parsed terms.
 */
#include "platform/composition/FormulaText.h"

#include <gtest/gtest.h>

#include "platform/composition/CIsotopeList.h"

TEST(FormulaText, ReadsAndWritesFormulaText) {
  // `written` is the fixed form expected after reading `text`.
  struct Case {
    const wchar_t* text;
    const wchar_t* written;
  };
  // In the fixed form carbon comes first, then hydrogen, then the other symbols by alphabet, with
  // a rarer isotope such as [13]C ahead of the common one. A missing count reads as 1, repeated
  // terms add up (C1 C2 gives C3) and a count of zero drops the term. Case separates symbols: Co
  // is cobalt, while SIO2 is sulfur, iodine and oxygen.
  const Case cases[] = {
      {L"C6 H12 O6", L"C6 H12 O6"},
      {L"[13]C1 C5 H12 O6", L"[13]C1 C5 H12 O6"},
      {L"C5 [13]C H12 O6", L"[13]C1 C5 H12 O6"},
      {L"[12]C6 H12 O6", L"C6 H12 O6"},
      {L"C6H12O6", L"C6 H12 O6"},
      {L"O6 H12 C6", L"C6 H12 O6"},
      {L"[2]H2 O1", L"[2]H2 O1"},
      {L"Na1 Cl1", L"Cl1 Na1"},
      {L"H2 O", L"H2 O1"},
      {L"C6 H5 Br", L"C6 H5 Br1"},
      {L"C2.H6.O", L"C2 H6 O1"},
      {L"C1 C2 H0", L"C3"},
      {L"CoCl2", L"Cl2 Co1"},
      {L"CsCl", L"Cl1 Cs1"},
      {L"HfO2", L"Hf1 O2"},
      {L"C2H6OSi", L"C2 H6 O1 Si1"},
      {L"SIO2", L"I1 O2 S1"},
      {L"CH3HgCl", L"C1 H3 Cl1 Hg1"},
      {L"C999999 C1", L"C1000000"},
  };
  for (const Case& c : cases) {
    std::vector<FormulaTerm> terms;
    ASSERT_TRUE(ParseFormulaText(c.text, terms)) << c.text;
    EXPECT_EQ(FormatFormulaText(terms), c.written) << c.text;
  }
  // An isotope may have at most 1,000,000 atoms, and the limit applies to the sum of repeated
  // terms: 600000 + 400001 is one too many, while C999999 C1 above just fits. A blank inside a
  // symbol, as in C o, splits it and leaves a lower-case letter that starts no symbol.
  for (const wchar_t* bad : {L"Xx2", L"[13", L"[13]", L"c6", L"[99]C1", L"C-1", L"C99999999",
                              L"C1000000 C1", L"C1000000 C102220", L"[13]C600000 [13]C400001", L"C o", L"Tc1",
                              L"Hx"}) {
    std::vector<FormulaTerm> terms;
    EXPECT_FALSE(ParseFormulaText(bad, terms)) << bad;
  }
}

// Two-letter symbols against the one-letter symbols they are made of: each
// text reads as its terms and writes back as it stands.
TEST(FormulaText, TwoLetterSymbolsAndAdjacentOneLetterOnes) {
  // The mass number is spelled out even for common isotopes, so the table shows which isotope a
  // bare symbol must select.
  struct Term {
    const wchar_t* symbol;
    int massNumber;
    int count;
  };
  struct Case {
    const wchar_t* text;
    std::vector<Term> terms;
  };
  const Case cases[] = {
      {L"Co1", {{L"Co", 59, 1}}},
      {L"C1 O1", {{L"C", 12, 1}, {L"O", 16, 1}}},
      {L"Cs2", {{L"Cs", 133, 2}}},
      {L"C1 S2", {{L"C", 12, 1}, {L"S", 32, 2}}},
      {L"Hf1", {{L"Hf", 180, 1}}},
      {L"F1 H1", {{L"F", 19, 1}, {L"H", 1, 1}}},
      {L"C1 H1 F1", {{L"C", 12, 1}, {L"H", 1, 1}, {L"F", 19, 1}}},
      {L"C2 H6 O1 Si1", {{L"C", 12, 2}, {L"H", 1, 6}, {L"O", 16, 1}, {L"Si", 28, 1}}},
      {L"C6 H5 I1", {{L"C", 12, 6}, {L"H", 1, 5}, {L"I", 127, 1}}},
      {L"Cl1 K1", {{L"Cl", 35, 1}, {L"K", 39, 1}}},
      {L"C1 N1 Nb1 Sn1", {{L"C", 12, 1}, {L"N", 14, 1}, {L"Nb", 93, 1}, {L"Sn", 120, 1}}},
      {L"C1 Ca1 Cd1 Ce1 Cl1 Co1 Cr1 Cs1 Cu1",
       {{L"C", 12, 1}, {L"Ca", 40, 1}, {L"Cd", 114, 1}, {L"Ce", 140, 1}, {L"Cl", 35, 1}, {L"Co", 59, 1},
        {L"Cr", 52, 1}, {L"Cs", 133, 1}, {L"Cu", 63, 1}}},
      {L"C5 H11 N1 O2 [74]Se1", {{L"C", 12, 5}, {L"H", 1, 11}, {L"N", 14, 1}, {L"O", 16, 2}, {L"Se", 74, 1}}},
      {L"B1 I1 Os1 S1 Sc1 U1", {{L"B", 11, 1}, {L"I", 127, 1}, {L"Os", 192, 1}, {L"S", 32, 1}, {L"Sc", 45, 1},
                                {L"U", 238, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.text).ToUtf8());
    std::vector<FormulaTerm> expected;
    for (const Term& t : c.terms) {
      expected.push_back({FindIsotope(t.symbol, t.massNumber), t.count});
      // Stops on a row that names an isotope the table does not have, before the null pointer is
      // used.
      ASSERT_NE(expected.back().isotope, nullptr);
    }
    std::vector<FormulaTerm> terms;
    ASSERT_TRUE(ParseFormulaText(c.text, terms));
    // The order counts as well, so the rows list their terms in the order of the fixed form.
    EXPECT_EQ(terms, expected);
    EXPECT_EQ(FormatFormulaText(terms), c.text);
  }
}

// Every isotope of the table, alone and next to a one-letter symbol written
// without blanks, reads back as itself.
TEST(FormulaText, EverySymbolOfTheTable) {
  const IsotopeData* hydrogen = FindIsotope(L"H", 0);
  for (const IsotopeData& iso : AllIsotopes()) {
    CString prefix;
    // Only the less common isotopes need their mass number: carbon-12 is written C1, carbon-13
    // [13]C1.
    if (!IsCommonIsotope(iso)) prefix.Format(L"[%d]", iso.massNumber);
    const CString written = prefix + iso.symbol + L"1";
    SCOPED_TRACE(written.ToUtf8());
    std::vector<FormulaTerm> terms;
    ASSERT_TRUE(ParseFormulaText(written.str(), terms));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(terms, (std::vector<FormulaTerm>{{&iso, 1}}));
    EXPECT_EQ(FormatFormulaText(terms), written);

    // When the isotope is hydrogen-1 itself, both entries name the same isotope, so sorting and
    // parsing must treat repeats alike.
    std::vector<FormulaTerm> expected{{&iso, 1}, {hydrogen, 1}};
    SortFormulaTerms(expected);
    // `terms` still holds the previous result, which the parser has to replace and not extend.
    ASSERT_TRUE(ParseFormulaText((prefix + iso.symbol + L"H").str(), terms));
    EXPECT_EQ(terms, expected);
  }
}

TEST(FormulaText, SearchResultsReadBackToTheirMass) {
  CIsotopeList list;
  // Carbon-13 and chlorine-37 bring bracketed mass numbers into the texts.
  list.COMP_AddIsotope(L"C", 13, 0, 1);
  list.COMP_AddIsotope(L"S", 0, 0, 2);
  list.COMP_AddIsotope(L"Cl", 37, 0, 1);
  list.COMP_SetMassTolerance(CMassTol(20.0, kMassUnitMmu));
  list.COMP_KeepBest(50);
  ASSERT_TRUE(list.COMP_CalculateComp(301.1));
  // Makes sure the loop below has enough formulas to be worth running.
  ASSERT_GT(list.COMP_GetResultCount(), 10);
  CString formula;
  double mass, rdbe, error;
  while (list.COMP_GetNextResult(formula, mass, rdbe, error)) {
    std::vector<FormulaTerm> terms;
    ASSERT_TRUE(ParseFormulaText(formula.str(), terms)) << formula.ToUtf8();
    EXPECT_EQ(FormatFormulaText(terms), formula);
    double sum = 0.0;
    for (const FormulaTerm& t : terms) sum += t.count * t.isotope->mass;
    // The list reports the m/z at its default charge of 1, which is the sum of the atoms' masses
    // less one electron.
    EXPECT_NEAR(sum - kElectronMass, mass, 1e-9) << formula.ToUtf8();
  }
}
