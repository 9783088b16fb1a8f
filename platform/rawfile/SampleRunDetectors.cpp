// The sample run's PDA, UV channel and pump pressure.
#include <cmath>

#include "platform/rawfile/SampleRunParts.h"

namespace samplerun {

namespace {

constexpr double kLowWavelength = 190.0;
constexpr double kHighWavelength = 800.0;
constexpr double kUVWavelength = 254.0;

// Absorbance of the eluate at a time and wavelength, mAU, without noise:
// the compounds plus a baseline that rises with the organic solvent in the
// far UV.
double Absorbance(const Run& run, double time, double wavelength) {
  // Adds each compound's spectrum weighted by its elution profile at this time.
  double sum = 0.0;
  for (const SampleCompound& compound : run.compounds) {
    const double profile = compound.Profile(time);
    // Skips compounds more than about 4.8 sigma from their apex, which saves the costlier spectrum
    // sum for a negligible share.
    if (profile > 1e-5) sum += profile * compound.Absorbance(wavelength);
  }
  // At 190 nm the baseline goes from 0.7 mAU at 5 % solvent to 4.3 mAU at 95 %, and it fades with
  // a 25 nm standard deviation.
  const double z = (wavelength - kLowWavelength) / 25.0;
  return sum + (0.5 + 4.0 * run.Gradient(time)) * std::exp(-0.5 * z * z);
}

// Wraps one segment as a scan; the segment is moved in, so callers build a new one for each time.
RawScanData Reading(double time, int packetType, RawScanData::Segment segment) {
  RawScanData scan;
  scan.startTime = time;
  scan.packetType = packetType;
  scan.segments.push_back(std::move(segment));
  return scan;
}

}  // namespace

bool WritePda(Run& run) {
  RawControllerSettings settings;
  settings.lowMass = kLowWavelength;
  settings.highMass = kHighWavelength;
  settings.inst.SetInstName(L"Sample PDA");
  settings.inst.SetModel(L"KS-PDA 800");
  settings.inst.SetYaxis(L"mAU");
  // The index returned here is what AddScan needs, so the controller is added before its scans.
  const int pda = run.writer.AddController(PDA_DEVICE, settings);
  if (pda < 0) return false;
  const double step = run.settings.pdaStepNm;
  // The + 1 counts both ends: a 2 nm step gives 306 points. If the step does not divide the range,
  // the last point falls short of 800 nm.
  const int points = static_cast<int>(std::floor((kHighWavelength - kLowWavelength) / step)) + 1;
  // With a rate of 0 ScanTimes is empty, and the controller is written without scans.
  for (double time : ScanTimes(run.Duration(), run.settings.pdaPerSecond)) {
    RawScanData::Segment spectrum;
    spectrum.low = kLowWavelength;
    spectrum.high = kHighWavelength;
    for (int i = 0; i < points; ++i) {
      // Computed from i instead of summed up, so rounding errors do not build up.
      const double wavelength = kLowWavelength + i * step;
      // The noise comes from the generator shared through `run`, so the order of the writers and
      // of their draws decides the file's exact values.
      spectrum.peaks.push_back(Point(wavelength, Absorbance(run, time, wavelength) + 0.05 * run.random.Normal()));
    }
    if (!run.writer.AddScan(pda, Reading(time, PACKET_PROFILE, std::move(spectrum)))) return false;
  }
  return true;
}

bool WriteUvChannel(Run& run) {
  RawControllerSettings settings;
  settings.inst.SetInstName(L"Sample UV");
  settings.inst.SetModel(L"KS-UV 1");
  settings.inst.SetYaxis(L"mAU");
  settings.inst.SetChannelLabels({CString(L"UV 254 nm")});
  const int uv = run.writer.AddController(UV_DEVICE, settings);
  if (uv < 0) return false;
  for (double time : ScanTimes(run.Duration(), run.settings.uvPerSecond)) {
    RawScanData::Segment reading;
    // One reading per scan, to match the single channel label set above; its noise is smaller than
    // the PDA's.
    reading.peaks.push_back(Point(1.0, Absorbance(run, time, kUVWavelength) + 0.02 * run.random.Normal()));
    if (!run.writer.AddScan(uv, Reading(time, PACKET_CHANNELS, std::move(reading)))) return false;
  }
  return true;
}

bool WritePump(Run& run) {
  RawControllerSettings settings;
  settings.inst.SetInstName(L"Sample Pump");
  settings.inst.SetModel(L"KS-BP 600");
  settings.inst.SetYaxis(L"bar");
  settings.inst.SetChannelLabels({CString(L"Pressure")});
  // Kept in `run` instead of a local, so the index outlives this call.
  run.pump = run.writer.AddController(ANALOG_DEVICE, settings);
  if (run.pump < 0) return false;
  for (double time : ScanTimes(run.Duration(), run.settings.pressurePerSecond)) {
    // The pump adds a small ripple.
    const double pressure = run.Pressure(time) + 1.5 * std::sin(time * 60.0 * 6.98) + 0.4 * run.random.Normal();
    RawScanData::Segment reading;
    reading.peaks.push_back(Point(1.0, pressure));
    if (!run.writer.AddScan(run.pump, Reading(time, PACKET_CHANNELS, std::move(reading)))) return false;
  }
  return true;
}

}  // namespace samplerun
