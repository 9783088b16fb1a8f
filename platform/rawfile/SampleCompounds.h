// The compounds of the sample run: a dozen drugs and peptides eluting one
// after another, each with its protonated isotope pattern, its retention time
// and peak width, its response in the mass spectrometer and its UV spectrum.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/rawfile/IsotopePattern.h"

// One absorption band: a Gaussian in wavelength.
struct UVBand {
  double center;  // nm
  double width;   // standard deviation, nm
  double height;  // absorbance at the centre per unit of concentration, mAU
};

struct SampleCompound {
  CString name;
  CString formula;                      // neutral formula ("C8 H10 N4 O2")
  std::vector<IsotopePeak> pattern;     // [M+H]+, monoisotopic first
  double retentionTime = 0.0;           // minutes, apex
  double sigma = 0.0;                   // peak standard deviation, minutes
  double msHeight = 0.0;                // apex intensity of the most abundant isotope
  std::vector<UVBand> uvBands;          // absorbance at the apex
  std::vector<double> fragments;        // product-ion m/z of its MS2 spectrum
  std::vector<double> fragmentHeights;  // relative to the precursor's intensity

  double MonoisotopicMz() const { return pattern.empty() ? 0.0 : pattern.front().mz; }
  // Elution profile at a time, 0 .. 1.
  double Profile(double time) const;
  double Absorbance(double wavelength) const;
};

// Number of compounds the generator knows.
int SampleCompoundCount();

// The first `count` compounds (at most SampleCompoundCount()), spread over a
// run of `duration` minutes between 10 % and 90 % of it, with times, widths,
// heights and fragments drawn from `seed`.
std::vector<SampleCompound> MakeSampleCompounds(int count, double duration, uint64_t seed);
