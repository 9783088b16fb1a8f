/*
 * Rates how uniform the spectra across a chromatogram peak are. PeakPurity copies each peak and
 * hands the copy's record to Assess, which has ReadPeak collect the scans, subtract the background
 * and locate the apex spectrum, then averages each scan's similarity to it. Results go into the
 * copy first; the purity alone passes back to the listed peak, and the copy joins the envelope
 * list.
 */
#include "platform/analysis/CAnalysis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxScansPerPeak = 100000;

using Spectrum = std::vector<double>;

// Starts at 0, so a spectrum wholly below the background yields 0 rather than a negative signal.
double Largest(const Spectrum& s) {
  double m = 0.0;
  for (double v : s) m = std::max(m, v);
  return m;
}

// Opposed shapes, whose cosine is negative, are clamped to 0, and an all-zero spectrum gives 0
// instead of a division by zero.
double Similarity(const Spectrum& a, const Spectrum& b) {
  double ab = 0.0, aa = 0.0, bb = 0.0;
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    ab += a[i] * b[i];
    aa += a[i] * a[i];
    bb += b[i] * b[i];
  }
  return aa > 0.0 && bb > 0.0 ? std::clamp(ab / std::sqrt(aa * bb), 0.0, 1.0) : 0.0;
}

// The corrected spectra of one peak's scans.
struct PeakSpectra {
  std::vector<int> scans;
  std::vector<Spectrum> spectra;
  int apex = -1;  // index into scans
};

bool ReadPeak(const CSpectrumSource& source, const _peak_info& info, PeakSpectra& out) {
  const int first = info.m_nStartScan, last = info.m_nEndScan;
  if (first <= 0 || last < first || last - first >= kMaxScansPerPeak) return false;
  Spectrum s;
  for (int scan = first; scan <= last; ++scan) {
    if (!source.ReadSpectrum(scan, s)) continue;
    // The first spectrum read fixes the length; the others must match it for the element-wise
    // subtraction below.
    if (!out.spectra.empty() && s.size() != out.spectra.front().size()) continue;
    out.scans.push_back(scan);
    out.spectra.push_back(s);
  }
  if (out.spectra.size() < 2) return false;
  // Background: the line between the first and the last spectrum.
  const Spectrum start = out.spectra.front(), end = out.spectra.back();
  // The end spectra were copied because the loop overwrites them in place. With scans 10 to 20
  // read, scan 15 gets f = 0.5.
  const double span = out.scans.back() - out.scans.front();
  for (size_t k = 0; k < out.spectra.size(); ++k) {
    const double f = span > 0 ? (out.scans[k] - out.scans.front()) / span : 0.0;
    for (size_t i = 0; i < start.size(); ++i) out.spectra[k][i] -= start[i] + f * (end[i] - start[i]);
  }
  const auto at = std::find(out.scans.begin(), out.scans.end(), info.m_nApexScan);
  if (at != out.scans.end()) {
    out.apex = static_cast<int>(at - out.scans.begin());
  } else {
    // The recorded apex scan was not read, so the scan with the largest corrected signal stands
    // in; on a tie the earlier one stays.
    out.apex = 0;
    for (size_t k = 1; k < out.spectra.size(); ++k) {
      if (Largest(out.spectra[k]) > Largest(out.spectra[static_cast<size_t>(out.apex)])) out.apex = static_cast<int>(k);
    }
  }
  return true;
}

// Assesses one peak; false when it cannot be assessed.
bool Assess(const CSpectrumSource& source, double threshold, double coverage, _peak_info& info) {
  PeakSpectra p;
  if (!ReadPeak(source, info, p)) return false;
  const Spectrum& apex = p.spectra[static_cast<size_t>(p.apex)];
  const double apexSignal = Largest(apex);
  if (apexSignal < threshold || apexSignal <= 0.0) return false;
  // For an apex signal of 1000 and a coverage of 95 the floor is 50, unless the threshold is
  // higher. It does not exceed the apex signal, so the apex scan itself is compared and weights
  // ends above 0.
  const double floor = std::max(threshold, apexSignal * (1.0 - std::clamp(coverage, 0.0, 100.0) / 100.0));
  double weighted = 0.0, weights = 0.0, lowest = 1.0;
  int compared = 0, firstScan = 0, lastScan = 0;
  for (size_t k = 0; k < p.spectra.size(); ++k) {
    const double signal = Largest(p.spectra[k]);
    if (signal < floor) continue;
    const double sim = Similarity(p.spectra[k], apex);
    weighted += signal * sim;
    weights += signal;
    lowest = std::min(lowest, sim);
    // Scans are in ascending order, so the first and last to pass bound the span; weaker scans
    // between them may have been skipped.
    if (compared++ == 0) firstScan = p.scans[k];
    lastScan = p.scans[k];
  }
  info.m_dPurity = weighted / weights;
  info.m_dLowestSimilarity = lowest;
  info.m_nPurityScans = compared;
  info.m_dLeftWidth = info.m_dApexTime - source.ScanTime(firstScan);
  info.m_dRightWidth = source.ScanTime(lastScan) - info.m_dApexTime;
  return true;
}

}  // namespace

int CAnalysis::PeakPurity(CPeakList& peaks, CPeakList& envelope, const CSpectrumSource& spectra, double threshold,
                          double coverage) const {
  int assessed = 0;
  for (int i = 0; i < peaks.GetSize(); ++i) {
    CPeak* peak = peaks.GetAt(i);
    CPeak result(*peak);
    if (!Assess(spectra, threshold, coverage, result.Info())) continue;
    peak->Info().m_dPurity = result.Info().m_dPurity;
    envelope.Add(new CPeak(result));
    ++assessed;
  }
  return assessed;
}

int CAnalysis::PeakPurity(CPeakList& peaks, CPeakList& envelope, const CVirtualData* stream, double threshold,
                          double coverage) const {
  if (!stream) return 0;
  return PeakPurity(peaks, envelope, CStreamSpectra(stream), threshold, coverage);
}
