/*
 * Fitting sums the normal equations over the flagged points, solves them by Cholesky factorisation
 * and stores the coefficients that evaluation combines with the same basis. Until a fit succeeds
 * the polynomial is zero, and a failed fit keeps the previous coefficients.
 */
#include "platform/analysis/PolynomialFit.h"

#include <algorithm>
#include <cmath>

// An empty or reversed range gets half-width 1, so the mapping never divides by zero.
PolynomialFit::PolynomialFit(int coefficients, double tLow, double tHigh)
    : m_count(std::max(coefficients, 1)),
      m_mid(0.5 * (tLow + tHigh)),
      m_half(tHigh > tLow ? 0.5 * (tHigh - tLow) : 1.0),
      m_coef(static_cast<size_t>(m_count), 0.0) {}

void PolynomialFit::Basis(double t, double* out) const {
  const double u = (t - m_mid) / m_half;
  out[0] = 1.0;
  if (m_count > 1) out[1] = u;
  // For u = 0.5 the terms run 1, 0.5, -0.5.
  for (int k = 2; k < m_count; ++k) out[k] = 2.0 * u * out[k - 1] - out[k - 2];
}

bool PolynomialFit::Fit(const std::vector<double>& t, const std::vector<double>& y, const std::vector<char>& use) {
  const size_t k = static_cast<size_t>(m_count);
  std::vector<double> a(k * k, 0.0), b(k, 0.0), row(k);
  int distinct = 0;
  double lastT = 0.0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!use[i]) continue;
    // Equal times count once only when adjacent, so t should be in order: 1, 1, 2 counts two.
    if (distinct == 0 || t[i] != lastT) ++distinct;
    lastT = t[i];
    Basis(t[i], row.data());
    for (size_t r = 0; r < k; ++r) {
      b[r] += row[r] * y[i];
      for (size_t c = 0; c <= r; ++c) a[r * k + c] += row[r] * row[c];
    }
  }
  if (distinct < m_count) return false;
  // Cholesky factorisation of the normal matrix (lower triangle).
  for (size_t j = 0; j < k; ++j) {
    double d = a[j * k + j];
    for (size_t p = 0; p < j; ++p) d -= a[j * k + p] * a[j * k + p];
    // The diagonal still holds its unreduced value here, making the tolerance relative above 1;
    // the negated test also rejects NaN.
    if (!(d > 1e-12 * std::max(1.0, a[j * k + j]))) return false;
    a[j * k + j] = std::sqrt(d);
    for (size_t r = j + 1; r < k; ++r) {
      double s = a[r * k + j];
      for (size_t p = 0; p < j; ++p) s -= a[r * k + p] * a[j * k + p];
      a[r * k + j] = s / a[j * k + j];
    }
  }
  std::vector<double> z(k);
  for (size_t r = 0; r < k; ++r) {
    double s = b[r];
    for (size_t p = 0; p < r; ++p) s -= a[r * k + p] * z[p];
    z[r] = s / a[r * k + r];
  }
  // Back substitution with the transposed factor runs from the last coefficient, since each needs
  // those after it.
  for (size_t r = k; r-- > 0;) {
    double s = z[r];
    for (size_t p = r + 1; p < k; ++p) s -= a[p * k + r] * m_coef[p];
    m_coef[r] = s / a[r * k + r];
  }
  return true;
}

double PolynomialFit::At(double t) const {
  double row[64];
  std::vector<double> big;
  double* basis = row;
  if (m_count > 64) {
    big.resize(static_cast<size_t>(m_count));
    basis = big.data();
  }
  Basis(t, basis);
  double v = 0.0;
  for (int i = 0; i < m_count; ++i) v += m_coef[static_cast<size_t>(i)] * basis[i];
  return v;
}
