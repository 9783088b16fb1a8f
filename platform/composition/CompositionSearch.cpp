#include "platform/composition/CompositionSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

constexpr int kMaxElements = 24;
// Loop steps after which a search counts as runaway and is given up; a
// 1000 u search over C, H, N, O, S and P within 2 ppm takes about 1 % of it.
constexpr long long kStepBudget = 2'000'000;

using Counts = std::array<int, kMaxElements>;

// Whole-number rounding without the library call the baseline instruction
// set needs: adding and taking away 1.5 * 2^52 rounds to the nearest whole
// number. The search's values are finite and far smaller than 2^50; larger
// ones are held to that.
double Floor(double v) {
  constexpr double kLimit = 1125899906842624.0;  // 2^50
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  v = std::clamp(v, -kLimit, kLimit);
  double t = (v + kShift) - kShift;
  return t - (t > v ? 1.0 : 0.0);
}
double Ceil(double v) { return -Floor(-v); }

struct Candidate {
  Counts counts;  // in search order
  double composition;
  int twiceRdbe;
  double absDelta;
};

bool ByDelta(const Candidate& a, const Candidate& b) {
  if (a.absDelta != b.absDelta) return a.absDelta < b.absDelta;
  return a.composition < b.composition;
}

// Constants of the last two elements (a the heavier, b the lighter), fixed
// for one search.
struct PairConstants {
  double residue;     // ma / mb less the nearest whole number
  double invResidue;  // 1 / residue (0 when the residue is too small to use)
  double eps;         // tolerance in counts of b
  double rdbSlope;    // change of twice the RDB equivalent per count of a
  double invRdbSlope; // 1 / rdbSlope (0 when a does not change it)
  double rdbSlack;    // what the tolerance can move twice the RDB equivalent
  double dvPerMassB;  // (valence of b - 2) / mb
};

// Depth-first walk over the counts of the elements, heaviest first; the
// lightest element's count is solved from the remaining mass. Each level's
// count range is cut to what the remaining mass allows, and the level above
// the last also to what the RDB range allows.
class Search {
public:
  explicit Search(const CompositionQuery& q) : m_q(q) {}

  bool Run(std::vector<CompositionHit>& hits);

private:
  bool Prepare();
  void PreparePair();
  bool MassWindow(int k, double remaining, double& lo, double& hi) const;
  bool RdbWindow(double remaining, int valence, double& lo, double& hi) const;
  void Level(int k, double remaining, int valence);
  void Pair(double remaining, int valence);
  void Last(double remaining, int valence);
  void Offer(int twiceRdbe);
  CompositionHit ToHit(const Candidate& c) const;

  const CompositionQuery& m_q;
  int m_n = 0;
  std::array<int, kMaxElements> m_order{};  // search position -> query index
  std::array<double, kMaxElements> m_mass{};
  std::array<double, kMaxElements> m_invMass{};
  std::array<int, kMaxElements> m_dv{};  // valence - 2
  std::array<int, kMaxElements> m_protons{};
  std::array<int, kMaxElements> m_min{}, m_max{};
  std::array<double, kMaxElements + 1> m_sufMin{}, m_sufMax{};
  PairConstants m_pair{};
  double m_target = 0.0;  // composition mass sought
  double m_tol = 0.0;     // in composition mass
  double m_tLow = 0.0, m_tHigh = 0.0;  // twice the RDB range
  int m_absCharge = 1;
  Counts m_counts{};
  std::vector<Candidate> m_best;  // max-heap on ByDelta, at most keep entries
  long long m_steps = 0;
};

bool Search::Prepare() {
  const auto& els = m_q.elements;
  m_n = static_cast<int>(els.size());
  if (m_n == 0 || m_n > kMaxElements || m_q.keep <= 0) return false;
  if (!std::isfinite(m_q.mass) || m_q.mass <= 0.0) return false;
  if (!std::isfinite(m_q.toleranceAmu) || m_q.toleranceAmu <= 0.0) return false;
  if (!std::isfinite(m_q.rdbLow) || !std::isfinite(m_q.rdbHigh)) return false;
  if (std::abs(static_cast<long long>(m_q.charge)) > 1000) return false;
  for (const SearchElement& e : els)
    if (!e.isotope || e.minCount < 0 || e.maxCount < e.minCount) return false;

  std::iota(m_order.begin(), m_order.begin() + m_n, 0);
  std::stable_sort(m_order.begin(), m_order.begin() + m_n, [&](int a, int b) {
    return els[a].isotope->mass > els[b].isotope->mass;
  });
  for (int k = 0; k < m_n; ++k) {
    const SearchElement& e = els[m_order[k]];
    m_mass[k] = e.isotope->mass;
    m_invMass[k] = 1.0 / e.isotope->mass;
    m_dv[k] = e.isotope->valence - 2;
    m_protons[k] = e.isotope->atomicNumber;
    m_min[k] = e.minCount;
    m_max[k] = e.maxCount;
  }
  for (int k = m_n - 1; k >= 0; --k) {
    m_sufMin[k] = m_sufMin[k + 1] + m_min[k] * m_mass[k];
    m_sufMax[k] = m_sufMax[k + 1] + m_max[k] * m_mass[k];
  }
  m_absCharge = std::abs(m_q.charge);
  int z = std::max(m_absCharge, 1);
  m_target = m_q.mass * z + m_q.charge * kElectronMass;
  m_tol = m_q.toleranceAmu * z;
  m_tLow = 2.0 * m_q.rdbLow;
  m_tHigh = 2.0 * m_q.rdbHigh;
  if (m_n >= 2) PreparePair();
  return true;
}

void Search::PreparePair() {
  const int a = m_n - 2, b = m_n - 1;
  const double ratio = m_mass[a] / m_mass[b];
  m_pair.residue = ratio - std::round(ratio);
  m_pair.invResidue = std::abs(m_pair.residue) < 1e-6 ? 0.0 : 1.0 / m_pair.residue;
  m_pair.eps = m_tol / m_mass[b];
  m_pair.rdbSlope = m_dv[a] - m_dv[b] * ratio;
  m_pair.invRdbSlope = std::abs(m_pair.rdbSlope) < 1e-12 ? 0.0 : 1.0 / m_pair.rdbSlope;
  m_pair.rdbSlack = std::abs(m_dv[b]) * m_pair.eps + 1e-7;
  m_pair.dvPerMassB = m_dv[b] / m_mass[b];
}

bool Search::Run(std::vector<CompositionHit>& hits) {
  hits.clear();
  if (!Prepare()) return false;
  m_best.reserve(static_cast<size_t>(std::min(m_q.keep, 4096)) + 1);
  Level(0, m_target, 0);
  if (m_steps > kStepBudget) return false;
  std::sort_heap(m_best.begin(), m_best.end(), ByDelta);
  for (const Candidate& c : m_best) hits.push_back(ToHit(c));
  return true;
}

// The counts of element k (whole numbers lo to hi) that leave a remaining
// mass the lighter elements can still make up.
bool Search::MassWindow(int k, double remaining, double& lo, double& hi) const {
  lo = std::max<double>(m_min[k], Ceil((remaining - m_tol - m_sufMax[k + 1]) * m_invMass[k]));
  hi = std::min<double>(m_max[k], Floor((remaining + m_tol - m_sufMin[k + 1]) * m_invMass[k]));
  return lo <= hi;
}

// Cuts the counts x of the element above the last to those for which the RDB
// equivalent, with the last element's count following from the remaining
// mass, can lie within the range. lo and hi need not be whole numbers.
bool Search::RdbWindow(double remaining, int valence, double& lo, double& hi) const {
  double t0 = 2.0 + valence + m_pair.dvPerMassB * remaining;
  double tLow = m_tLow - m_pair.rdbSlack, tHigh = m_tHigh + m_pair.rdbSlack;
  if (m_pair.invRdbSlope == 0.0) return t0 >= tLow && t0 <= tHigh;
  double x1 = (tLow - t0) * m_pair.invRdbSlope, x2 = (tHigh - t0) * m_pair.invRdbSlope;
  lo = std::max(lo, std::min(x1, x2));
  hi = std::min(hi, std::max(x1, x2));
  return lo <= hi;
}

void Search::Level(int k, double remaining, int valence) {
  if (k == m_n - 1) {
    Last(remaining, valence);
    return;
  }
  if (k == m_n - 2) {
    Pair(remaining, valence);
    return;
  }
  double lo, hi;
  if (!MassWindow(k, remaining, lo, hi)) return;
  for (int x = static_cast<int>(lo); x <= static_cast<int>(hi); ++x) {
    if (++m_steps > kStepBudget) return;
    m_counts[k] = x;
    Level(k + 1, remaining - x * m_mass[k], valence + x * m_dv[k]);
  }
  m_counts[k] = 0;
}

// The last two elements: the count x of the heavier one a within what mass
// and RDB range allow; the lighter one's count y = (remaining - x ma) / mb
// must lie within eps of a whole number. With ma / mb = n + d (n the nearest
// whole number), that holds exactly when remaining / mb - d x lies within eps
// of a whole number k, so instead of trying every x the walk visits each k
// the window can reach and the few x that belong to it. A tolerance of half
// the lighter mass or more, or a mass ratio too close to a whole number,
// falls back to trying every x.
void Search::Pair(double remaining, int valence) {
  const int a = m_n - 2;
  double lo = std::max<double>(m_min[a], (remaining - m_tol - m_sufMax[a + 1]) * m_invMass[a]);
  double hi = std::min<double>(m_max[a], (remaining + m_tol - m_sufMin[a + 1]) * m_invMass[a]);
  if (!RdbWindow(remaining, valence, lo, hi)) return;
  lo = Ceil(lo);
  hi = Floor(hi);
  if (lo > hi) return;
  auto visit = [&](int x) {
    ++m_steps;
    m_counts[a] = x;
    Last(remaining - x * m_mass[a], valence + x * m_dv[a]);
  };
  const PairConstants& p = m_pair;
  if (p.eps >= 0.5 || p.invResidue == 0.0) {
    for (int x = static_cast<int>(lo); x <= static_cast<int>(hi) && m_steps <= kStepBudget; ++x) visit(x);
  } else {
    double f0 = remaining * m_invMass[a + 1];
    double hLo = f0 - p.residue * lo, hHi = f0 - p.residue * hi;
    double kFirst = Ceil(std::min(hLo, hHi) - p.eps), kLast = Floor(std::max(hLo, hHi) + p.eps);
    for (double k = kFirst; k <= kLast && m_steps <= kStepBudget; ++k) {
      ++m_steps;
      double x1 = (f0 - k - p.eps) * p.invResidue, x2 = (f0 - k + p.eps) * p.invResidue;
      double xFrom = std::max(lo, Ceil(std::min(x1, x2)));
      double xTo = std::min(hi, Floor(std::max(x1, x2)));
      for (double x = xFrom; x <= xTo && m_steps <= kStepBudget; ++x) visit(static_cast<int>(x));
    }
  }
  m_counts[a] = 0;
}

void Search::Last(double remaining, int valence) {
  const int k = m_n - 1;
  double lo = std::max<double>(m_min[k], Ceil((remaining - m_tol) * m_invMass[k]));
  double hi = std::min<double>(m_max[k], Floor((remaining + m_tol) * m_invMass[k]));
  for (double y = lo; y <= hi && m_steps <= kStepBudget; ++y) {
    ++m_steps;
    m_counts[k] = static_cast<int>(y);
    Offer(2 + valence + m_counts[k] * m_dv[k]);
  }
  m_counts[k] = 0;
}

void Search::Offer(int twiceRdbe) {
  if (twiceRdbe < m_tLow - 1e-9 || twiceRdbe > m_tHigh + 1e-9) return;
  double composition = 0.0;
  int atoms = 0;
  int protons = 0;  // modulo 2
  for (int k = 0; k < m_n; ++k) {
    composition += m_counts[k] * m_mass[k];
    atoms += m_counts[k];
    protons += (m_counts[k] & 1) * (m_protons[k] & 1);
  }
  // The nitrogen rule, stated for any element: the parity of the ion's
  // electrons (the protons less the charge).
  bool oddElectrons = ((protons - m_q.charge) % 2) != 0;
  if (m_q.rule == NitrogenRule::kEvenElectron && oddElectrons) return;
  if (m_q.rule == NitrogenRule::kOddElectron && !oddElectrons) return;
  double absDelta = std::abs(composition - m_target);
  if (atoms == 0 || absDelta > m_tol) return;
  Candidate c{m_counts, composition, twiceRdbe, absDelta};
  if (static_cast<int>(m_best.size()) == m_q.keep) {
    if (!ByDelta(c, m_best.front())) return;
    std::pop_heap(m_best.begin(), m_best.end(), ByDelta);
    m_best.back() = c;
  } else {
    m_best.push_back(c);
  }
  std::push_heap(m_best.begin(), m_best.end(), ByDelta);
}

CompositionHit Search::ToHit(const Candidate& c) const {
  CompositionHit hit;
  hit.counts.assign(m_n, 0);
  for (int k = 0; k < m_n; ++k) hit.counts[m_order[k]] = c.counts[k];
  double ion = c.composition - m_q.charge * kElectronMass;
  hit.mass = m_absCharge > 0 ? ion / m_absCharge : ion;
  hit.rdbe = c.twiceRdbe / 2.0;
  hit.delta = m_q.mass - hit.mass;
  return hit;
}

}  // namespace

bool SearchCompositions(const CompositionQuery& query, std::vector<CompositionHit>& hits) {
  Search search(query);
  bool ok = search.Run(hits);
  if (!ok) hits.clear();
  return ok;
}
