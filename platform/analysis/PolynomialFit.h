// Weighted least-squares polynomial of a given number of coefficients over
// points (t, y), in Chebyshev polynomials of t mapped onto [-1, 1] so that
// higher orders stay well conditioned.
#pragma once

#include <vector>

class PolynomialFit {
public:
  // The mapping of t onto [-1, 1] covers tLow..tHigh.
  PolynomialFit(int coefficients, double tLow, double tHigh);

  // Fits to the points whose use flag is set; false when they cannot carry
  // that many coefficients (fewer distinct times than coefficients).
  bool Fit(const std::vector<double>& t, const std::vector<double>& y, const std::vector<char>& use);
  double At(double t) const;
  int Coefficients() const { return m_count; }

private:
  void Basis(double t, double* out) const;

  int m_count;
  double m_mid;
  double m_half;
  std::vector<double> m_coef;
};
