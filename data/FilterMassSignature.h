// The precursor masses of a scan filter, by which a scan list keeps only the
// scans whose filter masses match those of its most intense scan.
#pragma once

#include <vector>

class CFilter;

struct FilterMassSignature {
  explicit FilterMassSignature(const CFilter& filter);

  // Same mass count and the masses, position by position, less than 0.5 apart.
  bool IsEqual(const FilterMassSignature& other) const;

  std::vector<double> m_Masses;
  int m_nMasses;
};
