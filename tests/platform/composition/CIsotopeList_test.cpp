/*
 * Checks CIsotopeList, which looks for the elemental compositions that fit a measured m/z. A test
 * sets isotopes, charge, tolerance and rules, calls COMP_CalculateComp, then rewinds with
 * COMP_ResetResultList and reads results until COMP_GetNextResult returns false; Search wraps
 * these last steps. Settings stay in the list between searches, so several tests change one
 * setting at a time and search again. Other tests cover the isotope list itself, formulas stored
 * by peak index, and copying.
 */
#include "platform/composition/CIsotopeList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// One result row. `error` is in the unit of the tolerance that was set: amu, mmu or ppm.
struct Found {
  std::wstring formula;
  double mass, rdbe, error;
};

// Every result of a search, best first; empty when the search did not run.
std::vector<Found> Search(CIsotopeList& list, double mass) {
  std::vector<Found> all;
  if (!list.COMP_CalculateComp(mass)) return all;
  // Puts the read position back at the best result before the walk.
  list.COMP_ResetResultList();
  CString formula;
  double m, rdbe, error;
  while (list.COMP_GetNextResult(formula, m, rdbe, error)) all.push_back({formula.str(), m, rdbe, error});
  return all;
}

// Compares the whole text, so the order of the elements, the blanks and the written counts of 1
// must match too.
bool Contains(const std::vector<Found>& found, const wchar_t* formula) {
  for (const Found& f : found)
    if (f.formula == formula) return true;
  return false;
}

// Arguments for COMP_AddIsotope: the range of atoms allowed for one isotope. Mass number 0 picks
// the element's most abundant isotope.
struct Isotope {
  const wchar_t* symbol;
  int massNumber, min, max;
};

// Ion compositions of known compounds, at their monoisotopic m/z (the
// electron mass taken off for each positive charge, added for a negative one).
struct KnownIon {
  const char* name;
  double mz;
  int charge;
  // Added to the default list of C, H, N and O. An entry for an isotope already there replaces its
  // range, as for angiotensin, whose 13 nitrogens exceed the default limit of 10.
  std::vector<Isotope> extra;
  const wchar_t* formula;
  double rdbe;
};

// The rdbe column follows from the formula: C6 H13 O6 gives 1 + 6 - 13/2 = 0.5, and C6 H5 Br1
// gives 1 + 6 - 6/2 = 4. At charge 1 a half value marks an even-electron ion and a whole one a
// radical.
const KnownIon kKnownIons[] = {
    {"glucose [M+H]+", 181.07066, 1, {}, L"C6 H13 O6", 0.5},
    {"glucose [M-H]-", 179.056112, -1, {}, L"C6 H11 O6", 1.5},
    {"caffeine [M+H]+", 195.08765, 1, {}, L"C8 H11 N4 O2", 5.5},
    {"ATP [M+H]+", 508.003023, 1, {{L"P", 0, 0, 4}, {L"S", 0, 0, 2}}, L"C10 H17 N5 O13 P3", 6.5},
    {"angiotensin II [M+H]+", 1046.541791, 1, {{L"N", 0, 0, 20}}, L"C50 H72 N13 O12", 21.5},
    {"angiotensin II [M+2H]2+", 523.774534, 2, {{L"N", 0, 0, 20}}, L"C50 H73 N13 O12", 21.0},
    {"13C glucose [M+H]+", 182.074019, 1, {{L"C", 13, 0, 1}}, L"[13]C1 C5 H13 O6", 0.5},
    {"bromobenzene M+.", 155.956914, 1, {{L"Br", 0, 0, 2}}, L"C6 H5 Br1", 4.0},
    {"glucose [M+K]+", 219.026546, 1, {{L"K", 0, 0, 1}, {L"Si", 0, 0, 4}}, L"C6 H12 K1 O6", 0.5},
    {"hexamethylcyclotrisiloxane [M+K]+", 261.019532, 1, {{L"K", 0, 0, 1}, {L"Si", 0, 0, 4}},
     L"C6 H18 K1 O3 Si3", 0.5},
};

}  // namespace

TEST(CIsotopeList, KnownIonsComeFirstWithin2Ppm) {
  for (const KnownIon& ion : kKnownIons) {
    SCOPED_TRACE(ion.name);
    CIsotopeList list;
    for (const Isotope& i : ion.extra) ASSERT_TRUE(list.COMP_AddIsotope(i.symbol, i.massNumber, i.min, i.max));
    list.SetCharge(ion.charge);
    list.COMP_SetMassTolerance(CMassTol(2.0, kMassUnitPpm));
    // Asks for odd-electron ions only where a singly charged ion has a whole RDB value, here
    // bromobenzene. The doubly charged angiotensin ion also has a whole value, 21.0, but is an
    // even-electron ion, hence the test on the charge.
    list.COMP_UseNRuleEven(std::fmod(ion.rdbe, 1.0) == 0.0 && ion.charge == 1);
    std::vector<Found> found = Search(list, ion.mz);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].formula, ion.formula);
    // Two ppm expressed in amu, while the error checked next is already in ppm.
    EXPECT_NEAR(found[0].mass, ion.mz, 2e-6 * ion.mz);
    EXPECT_LE(std::fabs(found[0].error), 2.0);
    EXPECT_DOUBLE_EQ(found[0].rdbe, ion.rdbe);
    // Errors carry a sign and the ranking ignores it. Equal deviations may follow each other.
    for (size_t i = 1; i < found.size(); ++i) EXPECT_GE(std::fabs(found[i].error), std::fabs(found[i - 1].error));
  }
}

TEST(CIsotopeList, NitrogenRuleAndRdbRangeExcludeCandidates) {
  const double caffeine = 195.08765;
  CIsotopeList list;
  list.COMP_SetMassTolerance(CMassTol(10.0, kMassUnitMmu));
  // Large enough that no candidate is cut off; otherwise the sum of counts further down would not
  // hold.
  list.COMP_KeepBest(1000);
  std::vector<Found> evenElectron = Search(list, caffeine);
  ASSERT_TRUE(Contains(evenElectron, L"C8 H11 N4 O2"));
  // The default setting admits even-electron ions only, which at charge 1 have half-integer RDB
  // values with these elements.
  for (const Found& f : evenElectron) EXPECT_EQ(std::fmod(f.rdbe, 1.0), 0.5) << f.formula.c_str();

  list.COMP_UseNRuleEven(1);  // odd-electron ions: whole RDB equivalents
  std::vector<Found> oddElectron = Search(list, caffeine);
  EXPECT_FALSE(Contains(oddElectron, L"C8 H11 N4 O2"));
  ASSERT_FALSE(oddElectron.empty());
  for (const Found& f : oddElectron) EXPECT_EQ(std::fmod(f.rdbe, 1.0), 0.0);

  list.COMP_UseNRule(0);
  std::vector<Found> noRule = Search(list, caffeine);
  // A candidate is either even-electron or odd-electron, so with the rule off the search must
  // return exactly both groups together.
  EXPECT_EQ(noRule.size(), evenElectron.size() + oddElectron.size());

  list.COMP_UseNRule(1);
  list.COMP_UseNRuleEven(0);
  // Caffeine's ion has an RDB value of 5.5, just outside this range, so it must vanish although
  // its mass and electron count fit.
  list.COMP_SetRingAndDbEquiv(0.0, 5.0);
  std::vector<Found> limited = Search(list, caffeine);
  EXPECT_FALSE(Contains(limited, L"C8 H11 N4 O2"));
  for (const Found& f : limited) {
    EXPECT_GE(f.rdbe, 0.0);
    EXPECT_LE(f.rdbe, 5.0);
  }
}

TEST(CIsotopeList, ChargeTwoSearchesTwiceTheMass) {
  CIsotopeList list;
  list.COMP_AddIsotope(L"N", 0, 0, 20);
  list.COMP_SetMassTolerance(CMassTol(2.0, kMassUnitPpm));
  const double doubly = 523.774534;
  // With the default charge of 1 the m/z is taken as the mass of a singly charged ion, half of
  // what this composition weighs.
  EXPECT_FALSE(Contains(Search(list, doubly), L"C50 H73 N13 O12"));
  list.SetCharge(2);
  std::vector<Found> found = Search(list, doubly);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0].formula, L"C50 H73 N13 O12");
  // The same composition at charge 1 (a radical ion) has the composition
  // mass less one electron.
  const double electron = 5.48579909065e-4;
  list.SetCharge(1);
  list.COMP_UseNRuleEven(1);
  // The doubly charged m/z is (M - 2e) / 2, so doubling it and adding one electron mass gives M -
  // e, the m/z at charge 1. The RDB value of 21 is whole there, hence the odd-electron setting
  // above.
  found = Search(list, 2 * doubly + electron);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0].formula, L"C50 H73 N13 O12");
}

TEST(CIsotopeList, KeepsTheBestCountRankedByDeviation) {
  CIsotopeList list;
  // Wide enough at mass 500 to leave more than seven candidates, so the keep count decides how
  // many come back.
  list.COMP_SetMassTolerance(CMassTol(50.0, kMassUnitMmu));
  for (int keep : {1, 3, 7}) {
    list.COMP_KeepBest(keep);
    std::vector<Found> found = Search(list, 500.0);
    ASSERT_EQ(static_cast<int>(found.size()), keep);
    EXPECT_EQ(list.COMP_GetResultCount(), keep);
    for (size_t i = 1; i < found.size(); ++i) EXPECT_GE(std::fabs(found[i].error), std::fabs(found[i - 1].error));
  }
  // The keep count is still 7 from the last pass of the loop.
  std::vector<Found> seven = Search(list, 500.0);
  list.COMP_KeepBest(2);  // cuts the held results at once
  EXPECT_EQ(list.COMP_GetResultCount(), 2);
  list.COMP_ResetResultList();
  CString formula;
  double mass, rdbe, error;
  ASSERT_TRUE(list.COMP_GetNextResult(formula, mass, rdbe, error));
  // The cut must drop results from the end of the ranking, so the best one is still first.
  EXPECT_EQ(formula.str(), seven[0].formula);
}

TEST(CIsotopeList, ToleranceInEachUnit) {
  // Caffeine [M+H]+ measured 0.3 mmu (1.538 ppm) high.
  const double measured = 195.087652 + 0.0003;
  struct Case {
    WORD unit;
    double tolerance;
    bool found;
    double error;
  };
  // Each unit is tried with a tolerance just above and just below the deviation. In ppm that is
  // 0.0003 / 195.087652 * 1e6 = 1.5378.
  const Case cases[] = {
      {kMassUnitAmu, 0.0005, true, 0.0003}, {kMassUnitAmu, 0.0002, false, 0},
      {kMassUnitMmu, 0.5, true, 0.3},       {kMassUnitMmu, 0.2, false, 0},
      {kMassUnitPpm, 2.0, true, 1.5378},    {kMassUnitPpm, 1.0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.unit << " tolerance " << c.tolerance);
    CIsotopeList list;
    list.COMP_SetMassTolerance(CMassTol(c.tolerance, c.unit));
    std::vector<Found> found = Search(list, measured);
    ASSERT_EQ(Contains(found, L"C8 H11 N4 O2"), c.found);
    if (c.found) {
      EXPECT_EQ(found[0].formula, L"C8 H11 N4 O2");
      // The expected errors are positive: the error is the measured mass minus the calculated one.
      EXPECT_NEAR(found[0].error, c.error, std::fabs(c.error) * 1e-3);
    }
  }
}

TEST(CIsotopeList, BadInputGivesNoResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double mass;
    CMassTol tolerance;
    bool clearIsotopes;
    int keep;
  };
  // Each row spoils one setting and leaves the others usable, so a failure points to a single
  // check.
  const Case cases[] = {
      {"negative mass", -181.07066, CMassTol(5, kMassUnitMmu), false, 5},
      {"zero mass", 0.0, CMassTol(5, kMassUnitMmu), false, 5},
      {"NaN mass", nan, CMassTol(5, kMassUnitMmu), false, 5},
      {"infinite mass", inf, CMassTol(5, kMassUnitMmu), false, 5},
      {"zero tolerance", 181.07066, CMassTol(0, kMassUnitPpm), false, 5},
      {"negative tolerance", 181.07066, CMassTol(-1, kMassUnitMmu), false, 5},
      {"NaN tolerance", 181.07066, CMassTol(nan, kMassUnitMmu), false, 5},
      {"unknown unit", 181.07066, CMassTol(5, 7), false, 5},
      {"no isotopes", 181.07066, CMassTol(5, kMassUnitMmu), true, 5},
      {"nothing kept", 181.07066, CMassTol(5, kMassUnitMmu), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CIsotopeList list;
    // Must run before the bad settings are applied, so that there are old results which the
    // failing search has to discard.
    ASSERT_TRUE(list.COMP_CalculateComp(181.07066));  // results of an earlier search go
    list.COMP_SetMassTolerance(c.tolerance);
    list.COMP_KeepBest(c.keep);
    if (c.clearIsotopes) list.COMP_ClearIsotopeList();
    // Returns 0, and the walk below must then find nothing left from the first search.
    EXPECT_EQ(list.COMP_CalculateComp(c.mass), 0);
    CString formula;
    double mass, rdbe, error;
    list.COMP_ResetResultList();
    EXPECT_EQ(list.COMP_GetNextResult(formula, mass, rdbe, error), 0);
  }
}

TEST(CIsotopeList, RunawaySearchIsGivenUp) {
  CIsotopeList list;
  list.COMP_ClearIsotopeList();
  // Ten elements with up to 100,000 atoms each, an open RDB range, no nitrogen rule and a window
  // of 10 amu on either side leave almost nothing to narrow the search. It must stop by itself and
  // return 0.
  for (const wchar_t* symbol : {L"C", L"H", L"N", L"O", L"S", L"P", L"Cl", L"Br", L"F", L"Na"})
    list.COMP_AddIsotope(symbol, 0, 0, 100000);
  list.COMP_SetRingAndDbEquiv(-1e6, 1e6);
  list.COMP_UseNRule(0);
  list.COMP_SetMassTolerance(CMassTol(10.0, kMassUnitAmu));
  EXPECT_EQ(list.COMP_CalculateComp(50000.0), 0);
}

TEST(CIsotopeList, IsotopeListWalkAndEdits) {
  CIsotopeList list;
  ASSERT_TRUE(list.COMP_AddIsotope(L"C", 13, 0, 2));
  ASSERT_TRUE(list.COMP_AddIsotope(L"O", 16, 1, 8));  // an isotope already listed takes the new range
  // Refused in turn: an unknown symbol, a mass number the isotope table lacks, and a minimum above
  // the maximum.
  EXPECT_FALSE(list.COMP_AddIsotope(L"Xx", 0, 0, 1));
  EXPECT_FALSE(list.COMP_AddIsotope(L"C", 14, 0, 1));
  EXPECT_FALSE(list.COMP_AddIsotope(L"S", 0, 3, 2));
  struct Row {
    const wchar_t* symbol;
    int mass, min, max;
  };
  // The four default isotopes come first and keep their order. Oxygen stays in its place with the
  // new range, and carbon-13 is appended.
  const Row expected[] = {{L"C", 12, 0, 100}, {L"H", 1, 0, 200}, {L"N", 14, 0, 10}, {L"O", 16, 1, 8}, {L"C", 13, 0, 2}};
  list.COMP_ResetIsotopeList();
  CString symbol;
  int mass, min, max;
  for (const Row& row : expected) {
    ASSERT_TRUE(list.COMP_GetNextIsotope(symbol, mass, min, max));
    EXPECT_EQ(symbol, row.symbol);
    EXPECT_EQ(mass, row.mass);
    EXPECT_EQ(min, row.min);
    EXPECT_EQ(max, row.max);
  }
  // The walk ends after these five rows, so the refused calls added nothing.
  EXPECT_FALSE(list.COMP_GetNextIsotope(symbol, mass, min, max));
}

TEST(CIsotopeList, FormulasAttachedToPeaks) {
  CIsotopeList list;
  EXPECT_EQ(list.GetFormulaCount(0), 0);
  // Size 3 allows the peak indexes 0 to 2, so adding at 3 or at -1 is refused. Reading at an index
  // out of range gives a count of 0.
  list.COMP_SetFormulaArraySize(3);
  EXPECT_TRUE(list.COMP_AddFormula(L"C6 H12 O6", 1));
  EXPECT_FALSE(list.COMP_AddFormula(L"C2 H6 O1", 3));
  EXPECT_FALSE(list.COMP_AddFormula(L"C2 H6 O1", -1));
  EXPECT_EQ(list.GetFormulaCount(1), 1);
  EXPECT_EQ(list.GetFormula(1), L"C6 H12 O6");
  EXPECT_EQ(list.GetFormulaCount(0), 0);
  EXPECT_EQ(list.GetFormula(0), L"");
  EXPECT_EQ(list.GetFormulaCount(-1), 0);
  list.COMP_ClearFormulaArray();
  EXPECT_EQ(list.GetFormulaCount(1), 0);
}

TEST(CIsotopeList, CopiesAreIndependent) {
  CIsotopeList list;
  list.SetCharge(2);
  list.COMP_KeepBest(3);
  list.COMP_SetFormulaArraySize(1);
  list.COMP_AddFormula(L"C1 H4", 0);
  ASSERT_TRUE(list.COMP_CalculateComp(181.07066));
  // The copy constructor, and the assignment below, must carry over settings, results and attached
  // formulas alike.
  CIsotopeList copy(list);
  EXPECT_EQ(copy.GetCharge(), 2);
  EXPECT_EQ(copy.COMP_GetResultCount(), list.COMP_GetResultCount());
  EXPECT_EQ(copy.GetFormula(0), L"C1 H4");
  CIsotopeList assigned;
  assigned = list;
  // Changes the source after the copy was made. The assigned list must keep its charge and its
  // isotopes, without which its own search at the end would fail.
  list.SetCharge(1);
  list.COMP_ClearIsotopeList();
  EXPECT_EQ(assigned.GetCharge(), 2);
  EXPECT_EQ(assigned.COMP_GetKeepBest(), 3);
  EXPECT_TRUE(assigned.COMP_CalculateComp(181.07066));
}
