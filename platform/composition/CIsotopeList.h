// CIsotopeList: the composition engine the spectrum traces, the mass list and
// the processed-spectrum slots call: the isotopes to search with their count
// ranges, the search settings, the results of the last search and the
// formulas a processing step attached to the peaks of a simulated spectrum.
#pragma once

#include <vector>

#include "platform/afx/CString.h"
#include "platform/composition/CMassTol.h"
#include "platform/composition/CompositionSearch.h"

class CIsotopeList {
public:
  // C 0-100, H 0-200, N 0-10, O 0-20; charge 1; 5 mmu; RDB equivalent -1 to
  // 100; nitrogen rule on for even-electron ions; the 10 best results kept.
  CIsotopeList();

  // Isotopes searched, in the order they were added.
  void COMP_ClearIsotopeList();
  // Adds an isotope (mass number 0: the element's most abundant one) or sets
  // the count range of one already in the list; 0 for an isotope the table
  // does not know or a range that is not 0 <= min <= max <= 100000.
  int COMP_AddIsotope(const CString& symbol, int massNumber, int minCount, int maxCount);
  void COMP_ResetIsotopeList();
  // The next isotope: element symbol, mass number, count range; 0 after the last.
  int COMP_GetNextIsotope(CString& symbol, int& massNumber, int& minCount, int& maxCount);

  // Signed charge of the ions; 0 searches neutral masses.
  int GetCharge() const { return m_charge; }
  void SetCharge(int charge) { m_charge = charge; }
  CMassTol COMP_GetMassTolerance() const { return m_tolerance; }
  void COMP_SetMassTolerance(const CMassTol& tolerance) { m_tolerance = tolerance; }
  void COMP_GetRingAndDbEquiv(double& low, double& high) const;
  void COMP_SetRingAndDbEquiv(double low, double high);
  // Non-zero when the nitrogen rule filters candidates.
  int COMP_UseNRule() const { return m_useNRule; }
  void COMP_UseNRule(int on) { m_useNRule = on ? 1 : 0; }
  // Non-zero: the rule for odd-electron ions (a singly charged radical ion of
  // even nominal mass has an even number of nitrogens); zero: for
  // even-electron ions (an [M+H]+ of odd nominal mass has an even number).
  int COMP_UseNRuleEven() const { return m_nRuleEven; }
  void COMP_UseNRuleEven(int on) { m_nRuleEven = on ? 1 : 0; }

  // Number of best results a search keeps; also cuts the results held now.
  void COMP_KeepBest(int count);
  int COMP_GetKeepBest() const { return m_keep; }

  // Searches the compositions of an m/z; 0 (and no results) when the search
  // cannot run: a mass that is not positive and finite, no isotopes, a
  // tolerance that is not positive, nothing to keep.
  int COMP_CalculateComp(double mass);
  // Number of compositions the last search found and kept.
  int COMP_GetResultCount() const { return static_cast<int>(m_results.size()); }
  // Starts the result walk again at the best result.
  void COMP_ResetResultList() { m_nextResult = 0; }
  // The next result, best first: formula text ("C6 H13 O6"), theoretical m/z,
  // RDB equivalent and deviation (measured minus theoretical, in the unit of
  // the tolerance); 0 after the last.
  int COMP_GetNextResult(CString& formula, double& mass, double& rdbe, double& error);

  // Formulas attached to peak indexes of a simulated spectrum.
  void COMP_ClearFormulaArray() { m_formulas.clear(); }
  void COMP_SetFormulaArraySize(int count);
  // Attaches a formula to a peak index of the array; 0 for an index outside
  // the array's size.
  int COMP_AddFormula(const CString& formula, int peakIndex);
  int GetFormulaCount(int peakIndex) const;
  // The first formula attached to the peak index; empty when there is none.
  CString GetFormula(int peakIndex) const;

private:
  struct Result {
    CString formula;
    double mass;
    double rdbe;
    double error;
  };

  CompositionQuery BuildQuery(double mass, double toleranceAmu) const;

  std::vector<SearchElement> m_isotopes;
  size_t m_nextIsotope = 0;
  int m_charge = 1;
  CMassTol m_tolerance;
  double m_rdbLow = -1.0;
  double m_rdbHigh = 100.0;
  int m_useNRule = 1;
  int m_nRuleEven = 0;
  int m_keep = 10;
  std::vector<Result> m_results;
  size_t m_nextResult = 0;
  std::vector<std::vector<CString>> m_formulas;
};
