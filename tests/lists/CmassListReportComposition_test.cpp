/*
 * Checks how a mass list fills its composition columns from an isotope engine. A test attaches an
 * engine to the report, chooses the labelling columns, and calls Build, which passes in one scan,
 * creates the rows and reads the table back. Candidates for a peak start on the peak's own row and
 * continue on rows below it. Some tests keep their pointer to the attached engine and confirm
 * after the build that its tolerance is unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/CmassListReport.h"
#include "support/MassListTesting.h"
#include "support/RegistrySandbox.h"

using namespace masslist;
using Cells = std::vector<std::wstring>;

namespace {

// A composition engine of carbon and hydrogen only, with a tolerance in the
// given unit.
CIsotopeList* Hydrocarbons(double tolerance, WORD unit) {
  // A new list already holds C, H, N and O, so it is cleared before the two elements are added.
  // The caller receives the list: BestMass deletes its own, while the tests pass theirs to the
  // report.
  auto* list = new CIsotopeList;
  list->COMP_ClearIsotopeList();
  list->COMP_AddIsotope(L"C", 0, 0, 60);
  list->COMP_AddIsotope(L"H", 0, 0, 120);
  list->COMP_UseNRule(0);
  list->COMP_SetMassTolerance(CMassTol(tolerance, unit));
  return list;
}

// The theoretical m/z of the engine's best composition near x.
double BestMass(double x) {
  CIsotopeList* list = Hydrocarbons(50.0, kMassUnitMmu);
  list->COMP_CalculateComp(x);
  CString formula;
  double mass = 0.0, rdb = 0.0, error = 0.0;
  // The reset makes reading start at the first result. If no result is written, mass keeps its
  // 0.0, which a check such as ASSERT_GT(exact, 400.0) catches.
  list->COMP_ResetResultList();
  list->COMP_GetNextResult(formula, mass, rdb, error);
  delete list;
  return mass;
}

class MassListComposition : public RegistrySandbox {
protected:
  void SetUp() override {
    RegistrySandbox::SetUp();
    report.SetStyle(1, 20, CmassListReport::OrderByX, 4, 0);
  }
  TableText Build(const CRawScan& scan) {
    // The scan is passed by address, so it must stay alive until Create has built the rows.
    report.SetScans(1, 1, 1, 0.5, 0.5, 1, &scan, nullptr, 0);
    report.Create();
    return ReadTable(report);
  }
  ProbeReport report;
};

}  // namespace

TEST_F(MassListComposition, BestFormulaeOfAPeakFollowItsRow) {
  CIsotopeList* list = new CIsotopeList;  // C, H, N, O: many candidates
  list->COMP_SetMassTolerance(CMassTol(50.0, kMassUnitMmu));
  report.Attach(list);
  // After the switch and the limit of 3 results come the flags for theoretical mass, RDB
  // equivalent and delta. The table orders them differently, with delta ahead of RDB.
  report.SetElemCompLabelling(1, 3, 1, 1, 1, kMassUnitMmu);
  const auto scan = MakeScan(PACKET_CENTROID, {{{181.0707, 1000.0}}});
  const TableText table = Build(*scan);
  EXPECT_EQ(table.heading, (Cells{L"m/z", L"Intensity", L"Relative", L"Theo. Mass", L"Delta (mmu)", L"RDB equiv.",
                                  L"Composition"}));
  ASSERT_EQ(table.rows.size(), 3u) << "three of the candidates";
  EXPECT_EQ(table.rows[0][0], L" 181.0707");
  EXPECT_EQ(table.rows[0][2], L"  100.00");
  // Rows 1 and 2 are further candidates for the same peak. Their peak cells stay blank so that
  // they do not read as peaks of their own.
  for (size_t r = 1; r < 3; ++r) {
    EXPECT_EQ(table.rows[r][0], L"");
    EXPECT_EQ(table.rows[r][1], L"");
    EXPECT_EQ(table.rows[r][2], L"");
    EXPECT_NE(table.rows[r][3], L"");
    EXPECT_NE(table.rows[r][6], L"");
  }
  EXPECT_EQ(table.rows[0][6].back(), L' ') << "the formula as labels show it";
  EXPECT_EQ(report.BaseTextReport()->GetWidth(6), 16);
  EXPECT_EQ(list->COMP_GetMassTolerance(), CMassTol(50.0, kMassUnitMmu)) << "the tolerance is put back";

  report.SetElemCompLabelling(1, 1, 0, 0, 0, kMassUnitMmu);
  EXPECT_EQ(Build(*scan).rows.size(), 1u);
}

TEST_F(MassListComposition, ToleranceIsConvertedToTheDeltaUnit) {
  const double exact = BestMass(500.5);
  ASSERT_GT(exact, 400.0);
  // 3.6 lies between the two search values, 5 and 2.5, so the formula is found in one case and
  // missed in the other.
  const double x = exact + exact * 3.6e-6;  // 3.6 ppm off
  const auto scan = MakeScan(PACKET_CENTROID, {{{x, 1000.0}}});
  struct Case {
    WORD deltaUnit;
    size_t formulaCells;  // non-empty Composition cells
  };
  // 5 ppm read as ppm finds it; as mmu the search value is 5 x 500 / 1000 =
  // 2.5 with the unit field still ppm, which does not.
  const Case cases[] = {{kMassUnitPpm, 1}, {kMassUnitMmu, 0}};
  for (const Case& c : cases) {
    // A new engine for each case keeps results of the previous build out of this one.
    CIsotopeList* list = Hydrocarbons(5.0, kMassUnitPpm);
    report.Attach(list);
    report.SetElemCompLabelling(1, 1, 0, 0, 0, kMassUnitPpm);
    // Called after SetElemCompLabelling, which was given ppm, so that the unit of the case is the
    // one in force.
    report.SetDialogMassDeviationStyle(c.deltaUnit);
    const TableText table = Build(*scan);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].size(), 4u);
    EXPECT_EQ(table.rows[0][3].empty() ? 0u : 1u, c.formulaCells) << c.deltaUnit;
    EXPECT_EQ(table.rows[0][0].empty(), false) << "the peak keeps its row";
    EXPECT_EQ(list->COMP_GetMassTolerance(), CMassTol(5.0, kMassUnitPpm));
  }
}

TEST_F(MassListComposition, LabelPeaksCarryTheirValuesIntoTheFirstRow) {
  const double exact = BestMass(300.3);
  auto scan = MakeScan(PACKET_CENTROID, {{{100.0, 1.0}}});
  // The label sits exactly on a hydrocarbon's mass, so at least one formula matches. Its
  // resolution of 30000 and charge of 1 are what the first row must show.
  SetLabels(*scan, {Label(exact, 50.0f, 0, 30000.0f, 1.0f, 2.0f, 1)});
  report.Attach(Hydrocarbons(50.0, kMassUnitMmu));
  report.SetExtraStyle(1, 1, 0, 1, 0);
  report.SetElemCompLabelling(1, 2, 0, 1, 0, kMassUnitMmu);
  const TableText table = Build(*scan);
  EXPECT_EQ(table.heading, (Cells{L"m/z", L"Intensity", L"Relative", L"Resolution", L"Charge", L"RDB equiv.",
                                  L"Composition"}));
  ASSERT_GE(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0][3], L"30000.00");
  EXPECT_EQ(table.rows[0][4], L"    1.00");
  // A second formula within 50 mmu is not certain, so its row is checked only when there is one.
  if (table.rows.size() > 1) {
    EXPECT_EQ(table.rows[1][3], L"") << "further candidates show no peak values";
  }
}

TEST_F(MassListComposition, StoredFormulaOfAPeakRecord) {
  CIsotopeList* list = Hydrocarbons(50.0, kMassUnitMmu);
  list->COMP_SetFormulaArraySize(3);
  // The index counts from 0, so the formula belongs to the second of the three peaks, at 20.5. In
  // the table, isotope numbers and counts of 1 are left out: "[12]C6 H1 [14]N1" becomes "C6 H N ".
  list->COMP_AddFormula(L"[12]C6 H1 [14]N1", 1);
  report.Attach(list);
  report.SetElemCompLabelling(1, 2, 1, 0, 0, kMassUnitMmu);
  const auto scan = MakeScan(PACKET_CENTROID, {{{10.5, 1.0}, {20.5, 2.0}, {30.5, 3.0}}});
  const TableText table = Build(*scan);
  // The limit of 2 results adds no rows here: with no computed candidates, each peak keeps just
  // its own row.
  ASSERT_EQ(table.rows.size(), 3u) << "no hydrocarbon within 50 mmu";
  EXPECT_EQ(Column(table, 4), (Cells{L"", L"C6 H N ", L""}));
  EXPECT_EQ(Column(table, 3), (Cells{L"", L"0.0000", L""})) << "a stored formula has no theoretical mass";
}
