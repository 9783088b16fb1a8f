/*
 * Keeps the search settings and the element list between calls, turns them into a query for
 * SearchCompositions and holds the answers as formula text. Callers set up first, then call
 * COMP_CalculateComp, then read results one at a time until 0 comes back. The isotope list and the
 * results each have a cursor, which the methods that clear or shorten them also adjust. The
 * formulas attached to peaks are stored apart and take no part in the search.
 */
#include "platform/composition/CIsotopeList.h"

#include <algorithm>
#include <cmath>

#include "platform/composition/FormulaText.h"

namespace {
constexpr int kMaxIsotopeCount = 100000;
}

CIsotopeList::CIsotopeList() {
  COMP_AddIsotope(L"C", 0, 0, 100);
  COMP_AddIsotope(L"H", 0, 0, 200);
  COMP_AddIsotope(L"N", 0, 0, 10);
  COMP_AddIsotope(L"O", 0, 0, 20);
}

void CIsotopeList::COMP_ClearIsotopeList() {
  m_isotopes.clear();
  m_nextIsotope = 0;
}

int CIsotopeList::COMP_AddIsotope(const CString& symbol, int massNumber, int minCount, int maxCount) {
  const IsotopeData* isotope = FindIsotope(symbol.str(), massNumber);
  if (!isotope || minCount < 0 || maxCount < minCount || maxCount > kMaxIsotopeCount) return 0;
  // An isotope already listed keeps its position and only takes the new range, so the list does
  // not hold it twice.
  auto same = std::find_if(m_isotopes.begin(), m_isotopes.end(),
                           [isotope](const SearchElement& e) { return e.isotope == isotope; });
  if (same != m_isotopes.end())
    *same = {isotope, minCount, maxCount};
  else
    m_isotopes.push_back({isotope, minCount, maxCount});
  return 1;
}

void CIsotopeList::COMP_ResetIsotopeList() { m_nextIsotope = 0; }

int CIsotopeList::COMP_GetNextIsotope(CString& symbol, int& massNumber, int& minCount, int& maxCount) {
  if (m_nextIsotope >= m_isotopes.size()) return 0;
  const SearchElement& e = m_isotopes[m_nextIsotope++];
  symbol = e.isotope->symbol;
  massNumber = e.isotope->massNumber;
  minCount = e.minCount;
  maxCount = e.maxCount;
  return 1;
}

void CIsotopeList::COMP_GetRingAndDbEquiv(double& low, double& high) const {
  low = m_rdbLow;
  high = m_rdbHigh;
}

void CIsotopeList::COMP_SetRingAndDbEquiv(double low, double high) {
  m_rdbLow = low;
  m_rdbHigh = high;
}

void CIsotopeList::COMP_KeepBest(int count) {
  // A count of 0 or less is stored as 0, with which the next search returns 0. Results are held
  // best first, so cutting the tail drops the worst.
  m_keep = std::max(count, 0);
  if (m_results.size() > static_cast<size_t>(m_keep)) m_results.resize(m_keep);
  m_nextResult = std::min(m_nextResult, m_results.size());
}

CompositionQuery CIsotopeList::BuildQuery(double mass, double toleranceAmu) const {
  CompositionQuery q;
  q.elements = m_isotopes;
  q.mass = mass;
  q.charge = m_charge;
  q.toleranceAmu = toleranceAmu;
  q.rdbLow = m_rdbLow;
  q.rdbHigh = m_rdbHigh;
  q.rule = !m_useNRule ? NitrogenRule::kOff
           : m_nRuleEven ? NitrogenRule::kOddElectron
                         : NitrogenRule::kEvenElectron;
  q.keep = m_keep;
  return q;
}

int CIsotopeList::COMP_CalculateComp(double mass) {
  // Cleared before any check, so a refused mass cannot leave the previous results readable.
  m_results.clear();
  m_nextResult = 0;
  if (!std::isfinite(mass) || mass <= 0.0) return 0;
  std::vector<CompositionHit> hits;
  // An unusable tolerance arrives here as -1, which the search refuses, as it does an empty list.
  if (!SearchCompositions(BuildQuery(mass, m_tolerance.ToAmu(mass)), hits)) return 0;
  for (const CompositionHit& hit : hits) {
    std::vector<FormulaTerm> terms;
    // Counts come back in query order, which is the order of m_isotopes, so index i names the same
    // isotope in both. Zero counts are dropped later by the formatter.
    for (size_t i = 0; i < hit.counts.size(); ++i) terms.push_back({m_isotopes[i].isotope, hit.counts[i]});
    m_results.push_back({FormatFormulaText(std::move(terms)), hit.mass, hit.rdbe,
                         m_tolerance.FromAmu(hit.delta, hit.mass)});
  }
  return 1;
}

int CIsotopeList::COMP_GetNextResult(CString& formula, double& mass, double& rdbe, double& error) {
  if (m_nextResult >= m_results.size()) return 0;
  const Result& r = m_results[m_nextResult++];
  formula = r.formula;
  mass = r.mass;
  rdbe = r.rdbe;
  error = r.error;
  return 1;
}

void CIsotopeList::COMP_SetFormulaArraySize(int count) { m_formulas.resize(std::max(count, 0)); }

int CIsotopeList::COMP_AddFormula(const CString& formula, int peakIndex) {
  if (peakIndex < 0 || static_cast<size_t>(peakIndex) >= m_formulas.size()) return 0;
  m_formulas[peakIndex].push_back(formula);
  return 1;
}

int CIsotopeList::GetFormulaCount(int peakIndex) const {
  if (peakIndex < 0 || static_cast<size_t>(peakIndex) >= m_formulas.size()) return 0;
  return static_cast<int>(m_formulas[peakIndex].size());
}

CString CIsotopeList::GetFormula(int peakIndex) const {
  if (GetFormulaCount(peakIndex) == 0) return CString();
  return m_formulas[peakIndex].front();
}
