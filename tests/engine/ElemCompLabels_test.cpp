/*
 * Tests the route from a mass to the composition lines of a peak label. A search yields a linked
 * chain of results, each of which adds a formula line and, as the options ask, further lines for
 * RDBE and error. The tests pin the chain's numbering, the unit conversion, the limits on how many
 * lines are added, and the case where a formula stored for the peak replaces the search.
 */
#include "engine/ElemCompLabels.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/composition/CIsotopeList.h"

namespace {

// C, H, N, O with a wide tolerance, so that an m/z near 181.07 has many
// compositions.
CIsotopeList WideEngine() {
  CIsotopeList list;
  list.COMP_SetMassTolerance(CMassTol(50.0, kMassUnitMmu));
  return list;
}

int ChainLength(const stElemCompInfo* head) {
  int n = 0;
  for (; head; head = head->next) ++n;
  return n;
}

}  // namespace

TEST(ElemCompLabels, DoElemCompOnMassChainsTheResultsInOrder) {
  CIsotopeList list = WideEngine();
  EXPECT_EQ(DoElemCompOnMass(nullptr, 181.07), nullptr);
  stElemCompInfo* head = DoElemCompOnMass(&list, -181.0707);  // searched as 181.0707
  ASSERT_NE(head, nullptr);
  const int n = ChainLength(head);
  EXPECT_GE(n, 5);
  int number = 1;
  for (const stElemCompInfo* r = head; r; r = r->next, ++number) {
    EXPECT_EQ(r->count, n);
    EXPECT_EQ(r->number, number);
    EXPECT_EQ(r->mass, r->theoreticalMass);
    EXPECT_EQ(r->formula.str().back(), L' ') << "rewritten for labels";
  }
  // The caller owns the chain and frees it as a whole through its head.
  DeleteElemCompInfoChain(head);
  // With the isotope list emptied the search has no elements to work with, and the result is null
  // just as for a null engine.
  list.COMP_ClearIsotopeList();
  EXPECT_EQ(DoElemCompOnMass(&list, 181.07), nullptr) << "a calculation that cannot run";
}

TEST(ElemCompLabels, ConvertMassErrorTable) {
  struct Case {
    double error;
    int from, to;
    double expected;
  };
  // At mass 500, 2 mmu is 0.002 amu, and 0.002 / 500 x 1e6 gives 4 ppm. Unit 7 is none of the
  // known ones, so on either side it leaves the error as it was.
  const Case cases[] = {
      {2.0, kElemCompMmu, kElemCompPpm, 4.0},    {2.0, kElemCompMmu, kElemCompAmu, 0.002},
      {0.002, kElemCompAmu, kElemCompMmu, 2.0},  {4.0, kElemCompPpm, kElemCompMmu, 2.0},
      {4.0, kElemCompPpm, kElemCompAmu, 0.002},  {0.002, kElemCompAmu, kElemCompPpm, 4.0},
      {3.0, 7, kElemCompAmu, 3.0},               {3.0, kElemCompAmu, 7, 3.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ConvertMassError(c.error, c.from, c.to, 500.0), c.expected, 1e-12) << c.from << " to " << c.to;
}

TEST(ElemCompLabels, LinesPerResultAndTheCapOfElevenLines) {
  CIsotopeList list = WideEngine();
  ElemCompLabelling o;
  o.count = 3;
  ApexLabelText t;
  ASSERT_TRUE(AddCompositionLines(t, o, &list, 4, 0.0, 181.0707, 0));
  ASSERT_EQ(t.count, 3) << "three of the five or more results";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.formula[i]);

  o.rdbe = o.error = o.mass = 1;
  ApexLabelText nine;
  // The cap is tested between results, not within one. Nine lines leave room to start the first
  // result, whose formula with mass, RDBE and error bring the total to 12; the second result is
  // then not begun, although `count` allows three.
  for (int i = 0; i < 9; ++i) nine.Add(L"x");
  ASSERT_TRUE(AddCompositionLines(nine, o, &list, 4, 0.0, 181.0707, 0));
  ASSERT_EQ(nine.count, 12) << "the first result's three lines and no more";
  const std::wstring formula = nine.lines[9].str();
  EXPECT_NE(formula.find(L" = 181.0"), std::wstring::npos) << WideToUtf8(formula);
  EXPECT_NE(nine.lines[10].str().find(L" RDBE"), std::wstring::npos);
  EXPECT_EQ(nine.lines[11].str().substr(nine.lines[11].GetLength() - 4), L" mmu");
}

TEST(ElemCompLabels, ErrorLinePrintedInTheDisplayUnit) {
  CIsotopeList list = WideEngine();
  ElemCompLabelling o;
  o.count = 1;
  o.error = 1;
  // The error unit and the display unit differ here, so the line must be converted before it is
  // printed: its ending is ppm, not mmu.
  o.errorUnit = kElemCompMmu;
  o.displayUnit = kElemCompPpm;
  ApexLabelText t;
  ASSERT_TRUE(AddCompositionLines(t, o, &list, 1, 0.0, 181.0707, 0));
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t.lines[1].str().substr(t.lines[1].GetLength() - 4), L" ppm");
}

TEST(ElemCompLabels, PeakFormulaTakesThePlaceOfTheSearch) {
  CIsotopeList list = WideEngine();
  // The last argument of AddCompositionLines picks a stored formula by index; the earlier tests
  // pass 0 and get the search. Indexes 1 and 2 are used here, hence the size of 3.
  list.COMP_SetFormulaArraySize(3);
  list.COMP_AddFormula(L"C6 H12 N1 O6", 1);
  // A formula of 120 characters is too long for a label. The call then returns false and does not
  // fall back to the search.
  list.COMP_AddFormula(CString(L'C', 120), 2);
  ElemCompLabelling o;
  o.count = 3;
  o.mass = 1;
  ApexLabelText t;
  ASSERT_TRUE(AddCompositionLines(t, o, &list, 4, 0.0, 181.0707, 1));
  ASSERT_EQ(t.count, 1);
  EXPECT_EQ(t.lines[0], CString(L"C6 H12 N O6 ")) << "one line, no mass";
  EXPECT_TRUE(t.formula[0]);
  ApexLabelText tooLong;
  EXPECT_FALSE(AddCompositionLines(tooLong, o, &list, 4, 0.0, 181.0707, 2)) << "no label at all";
}
