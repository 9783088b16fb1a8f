// Synthetic chromatograms for the analysis tests and benchmarks: Gaussian
// peaks on a polynomial baseline with reproducible normal noise, and PDA runs
// of components with Gaussian elution profiles and absorbance bands.
#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/rawfile/PeakRecords.h"

namespace synthetic {

struct Gaussian {
  double apex;    // minutes
  double height;  // above the baseline
  double sigma;   // minutes
  double Area() const { return height * sigma * std::sqrt(2.0 * std::numbers::pi); }
  double At(double t) const { return height * std::exp(-0.5 * (t - apex) * (t - apex) / (sigma * sigma)); }
};

struct ChroSpec {
  int points = 1001;
  double start = 0.0;             // minutes
  double step = 0.01;             // minutes
  std::vector<double> baseline;   // polynomial coefficients in t, constant first
  std::vector<Gaussian> peaks;
  double noise = 0.0;             // standard deviation
  unsigned seed = 7;
};

inline double Baseline(const ChroSpec& spec, double t) {
  double v = 0.0, power = 1.0;
  for (double c : spec.baseline) {
    v += c * power;
    power *= t;
  }
  return v;
}

inline std::vector<_vx_data_peak> Make(const ChroSpec& spec) {
  std::mt19937 rng(spec.seed);
  std::normal_distribution<double> noise(0.0, spec.noise > 0.0 ? spec.noise : 1.0);
  std::vector<_vx_data_peak> points(static_cast<size_t>(spec.points));
  for (int i = 0; i < spec.points; ++i) {
    _vx_data_peak& p = points[static_cast<size_t>(i)];
    p = _vx_data_peak{};
    p.position = spec.start + i * spec.step;
    double y = Baseline(spec, p.position);
    for (const Gaussian& g : spec.peaks) y += g.At(p.position);
    if (spec.noise > 0.0) y += noise(rng);
    p.intensity = y;
    p.scanNumber = i + 1;
    p.basePeak = static_cast<float>(100.0 + i % 50);
  }
  return points;
}

// Three separated peaks on a sloped baseline with noise (sigma 2), 0..10 min.
inline ChroSpec ThreePeaks() {
  ChroSpec spec;
  spec.baseline = {100.0, 20.0};
  spec.peaks = {{2.0, 1000.0, 0.04}, {4.5, 600.0, 0.05}, {7.0, 300.0, 0.04}};
  spec.noise = 2.0;
  return spec;
}

// One absorbing component of a PDA run.
struct Component {
  Gaussian elution;      // height: the band maximum at the apex, uAU
  double bandCentre;     // nm
  double bandWidth;      // nm, standard deviation
};

struct PdaSpec {
  int scans = 200;                  // scan 1 .. scans
  double step = 0.01;               // minutes between scans
  double firstWavelength = 200.0;   // nm
  double wavelengthStep = 2.0;
  int wavelengths = 101;
  std::vector<Component> components;
  double background = 100.0;        // uAU on every wavelength
  double noise = 20.0;              // uAU
  unsigned seed = 3;

  double Time(int scan) const { return scan * step; }
};

// Spectrum of scan s at index s - 1.
inline std::vector<std::vector<double>> MakePda(const PdaSpec& spec) {
  std::mt19937 rng(spec.seed);
  std::normal_distribution<double> noise(0.0, spec.noise > 0.0 ? spec.noise : 1.0);
  std::vector<std::vector<double>> run(static_cast<size_t>(spec.scans));
  for (int s = 1; s <= spec.scans; ++s) {
    auto& spectrum = run[static_cast<size_t>(s - 1)];
    spectrum.resize(static_cast<size_t>(spec.wavelengths));
    for (int w = 0; w < spec.wavelengths; ++w) {
      const double nm = spec.firstWavelength + w * spec.wavelengthStep;
      double a = spec.background;
      for (const Component& c : spec.components) {
        const double band = std::exp(-0.5 * (nm - c.bandCentre) * (nm - c.bandCentre) / (c.bandWidth * c.bandWidth));
        a += c.elution.At(spec.Time(s)) * band;
      }
      if (spec.noise > 0.0) a += noise(rng);
      spectrum[static_cast<size_t>(w)] = a;
    }
  }
  return run;
}

}  // namespace synthetic
