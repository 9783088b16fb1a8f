// The sample run's mass spectrometer: profile MS1 scans with label peaks,
// data-dependent MS2 centroid scans, and the trailer values of every scan.
#include <algorithm>
#include <cmath>

#include "platform/rawfile/SampleRunParts.h"

namespace samplerun {

namespace {

// The MS1 range in m/z. It bounds the noise spikes and is also the mass range declared to the
// controller in WriteMassSpectrometer.
constexpr double kLowMass = 100.0;
constexpr double kHighMass = 1500.0;
constexpr double kMS2LowMass = 50.0;
// Background ions of an LC-MS system (plasticisers, siloxanes) and their
// heights.
constexpr double kBackgroundIons[][2] = {
    {149.02332, 3.0e4}, {279.15909, 2.0e4}, {301.14103, 1.5e4}, {371.10124, 4.0e4}, {391.28429, 3.5e4},
    {413.26623, 1.2e4}, {445.12003, 3.0e4}, {519.13882, 2.0e4}, {536.16537, 1.0e4}, {593.15761, 1.5e4},
};
constexpr int kNoiseSpikes = 25;
constexpr double kPrecursorThreshold = 5.0e4;  // least monoisotopic intensity chosen for MS2
// Carried in every label. An isotope peak gets a label only above three times this value, so above
// 1500.
constexpr double kNoiseLevel = 500.0;

// The order must match the values that Trailer returns, since labels and values are paired only by
// position.
const wchar_t* const kTrailerLabels[] = {
    L"Charge State:",       L"Monoisotopic M/Z:",  L"Ion Injection Time (ms):", L"Elapsed Scan Time (sec):",
    L"Micro Scan Count:",   L"Master Scan Number:", L"AGC:",                    L"Resolution:",
};

// `compound` indexes both Run::compounds and m_lastChosen, so the compound list must not change
// while scans are written.
struct Precursor {
  size_t compound;
  double intensity;  // of the monoisotopic peak in the MS1 scan
};

// A Gaussian profile peak sampled at a quarter of its width.
void AddProfilePeak(std::vector<_vx_data_peak>& points, double mz, double height, double fwhm) {
  // 2.3548 is 2 * sqrt(2 * ln 2), the ratio of a Gaussian's full width at half maximum to its
  // sigma.
  const double sigma = fwhm / 2.354820045;
  const double step = fwhm / 4.0;
  // Eleven points reach 1.25 widths to each side, where the curve is down to about 1.3 % of its
  // height. Points below 1 are dropped, so a peak of height 1000 keeps all eleven and one lower
  // than 1 adds none.
  for (int j = -5; j <= 5; ++j) {
    const double dx = j * step;
    const double y = height * std::exp(-0.5 * (dx / sigma) * (dx / sigma));
    if (y >= 1.0) points.push_back(Point(mz + dx, y));
  }
}

LabelPeak Label(double mz, double height, double resolution) {
  return LabelPeak{mz, static_cast<float>(height), static_cast<float>(resolution), 0.0f,
                   static_cast<float>(kNoiseLevel), 1, 0};
}

std::vector<CString> Trailer(int charge, double mz, double injection, double elapsed, int master,
                             double resolution) {
  return {Number(L"%.0f", charge), Number(L"%.4f", mz), Number(L"%.2f", injection), Number(L"%.2f", elapsed),
          CString(L"1"), Number(L"%.0f", master), CString(L"On"), Number(L"%.0f", resolution)};
}

CScanEvent Event(int order, double precursor, double low, double high) {
  CScanEvent event;
  event.SetPolarity(POLARITY_POSITIVE);
  event.SetMSOrder(order);
  if (order > 1) event.SetPrecursorMass(0, precursor);
  event.SetScanMode(SCAN_MODE_FULL);
  event.SetMassRanges({{low, high}});
  return event;
}

class MassSpectrometer {
public:
  // The far-past start value lets every compound pass the exclusion test the first time, even at
  // time 0.
  explicit MassSpectrometer(Run& run) : m_run(run), m_lastChosen(run.compounds.size(), -1.0e9) {}

  bool Write() {
    // Minutes between two MS1 scans: at 2 scans a second this is 1 / 120, about 0.0083.
    const double cycle = 1.0 / (m_run.settings.ms1PerSecond * 60.0);
    for (double time : ScanTimes(m_run.Duration(), m_run.settings.ms1PerSecond)) {
      std::vector<Precursor> precursors;
      // The number the coming MS1 scan will get. It is taken before WriteMS1, and the MS2 scans
      // carry it as their master scan.
      const int master = m_scans + 1;
      if (!WriteMS1(time, precursors)) return false;
      const std::vector<Precursor> chosen = Choose(precursors, time);
      // The MS2 scans divide the cycle evenly without touching either end: three of them fall at
      // 1/4, 2/4 and 3/4 of it.
      for (size_t j = 0; j < chosen.size(); ++j)
        if (!WriteMS2(time + cycle * static_cast<double>(j + 1) / static_cast<double>(chosen.size() + 1),
                      chosen[j], master))
          return false;
    }
    return true;
  }

private:
  bool WriteMS1(double time, std::vector<Precursor>& precursors) {
    SampleRandom& random = m_run.random;
    const double resolution = m_run.settings.resolution;
    RawScanData scan;
    scan.startTime = time;
    scan.packetType = PACKET_PROFILE;
    scan.tuneSegment = m_run.Segment(time);
    scan.event = Event(1, 0.0, kLowMass, kHighMass);
    RawScanData::Segment segment;
    segment.low = kLowMass;
    segment.high = kHighMass;
    for (size_t c = 0; c < m_run.compounds.size(); ++c) {
      const SampleCompound& compound = m_run.compounds[c];
      const double profile = compound.Profile(time);
      // Leaving here also skips the random draw below, so changing this limit shifts every later
      // random value of the run.
      if (profile < 1e-4) continue;
      // One random factor serves the whole compound, which keeps the ratios of its isotope peaks
      // exact. The clamp at 0 stops a rare large negative draw from giving negative heights.
      const double level = compound.msHeight * profile * std::max(0.0, 1.0 + 0.03 * random.Normal());
      for (const IsotopePeak& peak : compound.pattern) {
        const double height = level * peak.abundance;
        AddProfilePeak(segment.peaks, peak.mz, height, peak.mz / resolution);
        if (height > 3.0 * kNoiseLevel) scan.labels.push_back(Label(peak.mz, height, resolution));
      }
      // front() needs a pattern with at least one peak. Weak compounds are passed on too, and
      // Choose applies the threshold.
      precursors.push_back({c, level * compound.pattern.front().abundance});
    }
    const double organic = m_run.Gradient(time);
    for (const auto& ion : kBackgroundIons) {
      const double height = ion[1] * (0.7 + 0.6 * organic) * std::max(0.0, 1.0 + 0.08 * random.Normal());
      AddProfilePeak(segment.peaks, ion[0], height, ion[0] / resolution);
      scan.labels.push_back(Label(ion[0], height, resolution));
    }
    for (int i = 0; i < kNoiseSpikes; ++i) {
      const double mz = random.Uniform(kLowMass, kHighMass);
      // Turns a uniform draw into an exponentially distributed height with mean 800: a draw of 0.5
      // gives about 555. Small spikes are therefore common and tall ones rare.
      AddProfilePeak(segment.peaks, mz, -800.0 * std::log(1.0 - random.Uniform()), mz / resolution);
    }
    // The sum has to be taken before the segment is moved into the scan below.
    double tic = 0.0;
    for (const _vx_data_peak& point : segment.peaks) tic += point.intensity;
    scan.segments.push_back(std::move(segment));
    if (!m_run.writer.AddScan(m_run.ms, scan)) return false;
    // Counted only once the scan is stored, so m_scans is then the number of that scan, under
    // which its trailer is added.
    ++m_scans;
    // Fewer ions need a longer injection: a sum of 9.0e6 gives 10 ms. An empty scan divides by 1
    // instead of 0 and ends at the upper limit of 50 ms.
    const double injection = std::clamp(30.0 * 3.0e6 / std::max(tic, 1.0), 0.5, 50.0);
    return m_run.writer.AddTrailerExtra(m_run.ms, m_scans,
                                        Trailer(0, 0.0, injection, 0.21 + injection / 1000.0, 0, resolution));
  }

  // The most intense precursors that have not been chosen lately.
  std::vector<Precursor> Choose(std::vector<Precursor> precursors, double time) {
    // The stable sort keeps precursors of equal intensity in compound order, so ties are always
    // settled the same way.
    std::stable_sort(precursors.begin(), precursors.end(),
                     [](const Precursor& a, const Precursor& b) { return a.intensity > b.intensity; });
    const double exclusion = m_run.settings.exclusionSeconds / 60.0;
    std::vector<Precursor> chosen;
    for (const Precursor& p : precursors) {
      if (static_cast<int>(chosen.size()) >= m_run.settings.topN) break;
      // An excluded compound takes none of the topN places; the next weaker one moves up instead.
      if (p.intensity < kPrecursorThreshold || time - m_lastChosen[p.compound] < exclusion) continue;
      // This is the time of the MS1 scan, not of the MS2 scan that follows, so exclusion is
      // measured from MS1 to MS1.
      m_lastChosen[p.compound] = time;
      chosen.push_back(p);
    }
    return chosen;
  }

  bool WriteMS2(double time, const Precursor& precursor, int master) {
    const SampleCompound& compound = m_run.compounds[precursor.compound];
    const double mz = compound.MonoisotopicMz();
    // The range ends a little above the precursor: m/z 285.17 gives 296.
    const double high = std::ceil(mz + 10.0);
    RawScanData scan;
    scan.startTime = time;
    scan.packetType = PACKET_CENTROID;
    scan.tuneSegment = m_run.Segment(time);
    // The event holds the precursor with two decimals, in line with filterMassPrecision, while the
    // trailer keeps four.
    scan.event = Event(2, std::round(mz * 100.0) / 100.0, kMS2LowMass, high);
    RawScanData::Segment segment;
    segment.low = kMS2LowMass;
    segment.high = high;
    for (size_t i = 0; i < compound.fragments.size(); ++i) {
      const double intensity = precursor.intensity * 0.25 * compound.fragmentHeights[i] *
                               std::max(0.0, 1.0 + 0.05 * m_run.random.Normal());
      // Fragments below 1 are left out. The scan is written even if none remain.
      if (intensity >= 1.0) segment.peaks.push_back(Point(compound.fragments[i], intensity));
    }
    scan.segments.push_back(std::move(segment));
    if (!m_run.writer.AddScan(m_run.ms, scan)) return false;
    ++m_scans;
    // An intensity of 1.0e6 gives 10 ms. At the selection threshold of 5.0e4 the quotient is 200,
    // which is cut to 100 ms.
    const double injection = std::clamp(100.0 * 1.0e5 / std::max(precursor.intensity, 1.0), 1.0, 100.0);
    return m_run.writer.AddTrailerExtra(m_run.ms, m_scans,
                                        Trailer(1, mz, injection, 0.12 + injection / 1000.0, master, 7500.0));
  }

  Run& m_run;
  std::vector<double> m_lastChosen;  // time each compound was last chosen
  // Scans written so far, MS1 and MS2 together, and so the number of the latest one.
  int m_scans = 0;
};

}  // namespace

bool WriteMassSpectrometer(Run& run) {
  RawControllerSettings settings;
  settings.lowMass = kLowMass;
  settings.highMass = kHighMass;
  settings.massTolerance = 500.0;
  settings.toleranceUnit = TOLERANCE_MMU;
  settings.filterMassPrecision = 2;
  settings.inst.SetInstName(L"Sample LC-MS");
  settings.inst.SetModel(L"KS-2000 Ion Trap");
  settings.inst.SetSerialNumber(L"KS20-0042");
  settings.inst.SetSoftwareVersion(L"kstrl sample run 1.0");
  settings.inst.SetHardwareVersion(L"2.1");
  settings.inst.SetYaxis(L"Counts");
  // The handle is kept in the run because the scans and, later, the status log and tune data are
  // written under it.
  run.ms = run.writer.AddController(MS_DEVICE, settings);
  if (run.ms < 0) return false;
  const std::vector<CString> labels(std::begin(kTrailerLabels), std::end(kTrailerLabels));
  if (!run.writer.SetTrailerExtraHeader(run.ms, labels)) return false;
  return MassSpectrometer(run).Write();
}

}  // namespace samplerun
