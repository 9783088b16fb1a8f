#include "platform/composition/FormulaText.h"

#include <gtest/gtest.h>

#include "platform/composition/CIsotopeList.h"

TEST(FormulaText, ReadsAndWritesFormulaText) {
  struct Case {
    const wchar_t* text;
    const wchar_t* written;
  };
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
      {L"C999999 C1", L"C1000000"},
  };
  for (const Case& c : cases) {
    std::vector<FormulaTerm> terms;
    ASSERT_TRUE(ParseFormulaText(c.text, terms)) << c.text;
    EXPECT_EQ(FormatFormulaText(terms), c.written) << c.text;
  }
  for (const wchar_t* bad : {L"Xx2", L"[13", L"[13]", L"c6", L"[99]C1", L"C-1", L"C99999999",
                              L"C1000000 C1", L"C1000000 C102220", L"[13]C600000 [13]C400001"}) {
    std::vector<FormulaTerm> terms;
    EXPECT_FALSE(ParseFormulaText(bad, terms)) << bad;
  }
}

TEST(FormulaText, SearchResultsReadBackToTheirMass) {
  CIsotopeList list;
  list.COMP_AddIsotope(L"C", 13, 0, 1);
  list.COMP_AddIsotope(L"S", 0, 0, 2);
  list.COMP_AddIsotope(L"Cl", 37, 0, 1);
  list.COMP_SetMassTolerance(CMassTol(20.0, kMassUnitMmu));
  list.COMP_KeepBest(50);
  ASSERT_TRUE(list.COMP_CalculateComp(301.1));
  ASSERT_GT(list.COMP_GetResultCount(), 10);
  CString formula;
  double mass, rdbe, error;
  while (list.COMP_GetNextResult(formula, mass, rdbe, error)) {
    std::vector<FormulaTerm> terms;
    ASSERT_TRUE(ParseFormulaText(formula.str(), terms)) << formula.ToUtf8();
    EXPECT_EQ(FormatFormulaText(terms), formula);
    double sum = 0.0;
    for (const FormulaTerm& t : terms) sum += t.count * t.isotope->mass;
    EXPECT_NEAR(sum - kElectronMass, mass, 1e-9) << formula.ToUtf8();
  }
}
