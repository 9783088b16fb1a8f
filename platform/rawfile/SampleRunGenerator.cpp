/*
 * Checks the settings, opens the writer and runs the steps that fill a sample raw file, stopping
 * at the first that fails. A Run carries the settings, compounds, writer and random generator from
 * step to step. The helpers at the top give those steps a common gradient, pressure curve and scan
 * timing, so that the detectors agree with one another.
 */
#include "platform/rawfile/SampleRunGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/rawfile/SampleRunParts.h"
#include "platform/win32/FileTime.h"

namespace samplerun {

double Run::Gradient(double time) const {
  // 5 % for the first 5 % of the run, up to 95 % at 85 %, held, then back.
  const double x = time / Duration();
  // x is the fraction of the run that has passed. On the ramp, x = 0.45 gives 0.05 + 0.90 * 0.40 /
  // 0.80 = 0.5.
  if (x < 0.05) return 0.05;
  if (x < 0.85) return 0.05 + 0.90 * (x - 0.05) / 0.80;
  if (x < 0.95) return 0.95;
  return 0.05;
}

int Run::Segment(double time) const {
  const int segments = std::max(settings.tuneSegments, 1);
  const int segment = static_cast<int>(std::floor(time / Duration() * segments));
  // At the very end of the run the quotient equals the segment count, so it is clamped to the last
  // index. With 3 segments in 20 minutes, minute 7 gives 1.05 and so segment 1.
  return std::clamp(segment, 0, segments - 1);
}

double Run::Pressure(double time) const {
  // Water-acetonitrile mixtures are most viscous near 20 % acetonitrile.
  const double b = Gradient(time);
  // About 324 bar at 5 % organic, a top near 338 bar around 20 %, and about 155 bar at 95 %.
  return 210.0 + 140.0 * std::exp(-8.0 * (b - 0.2) * (b - 0.2)) - 60.0 * b;
}

_vx_data_peak Point(double position, double intensity) {
  _vx_data_peak point{};
  point.position = position;
  point.intensity = intensity;
  return point;
}

// The format must hold exactly one floating-point conversion, as the value is passed as a double.
CString Number(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

std::vector<double> ScanTimes(double duration, double perSecond) {
  std::vector<double> times;
  if (perSecond <= 0.0 || duration <= 0.0) return times;
  // Rounded down so that the last time stays before the end: 3 minutes at 0.5 per second give 90
  // times, the last at 89 / 30 = 2.97 minutes.
  const long long count = std::llround(std::floor(duration * 60.0 * perSecond));
  for (long long k = 0; k < count; ++k) times.push_back(static_cast<double>(k) / (perSecond * 60.0));
  return times;
}

}  // namespace samplerun

// Fields not set here keep their defaults, such as the seed and the three tune segments.
SampleRunSettings SmallSampleRunSettings() {
  SampleRunSettings settings;
  settings.durationMinutes = 3.0;
  settings.compoundCount = 4;
  settings.ms1PerSecond = 1.0;
  settings.topN = 1;
  settings.pdaPerSecond = 0.5;
  settings.pdaStepNm = 10.0;
  settings.uvPerSecond = 1.0;
  settings.pressurePerSecond = 0.5;
  return settings;
}

namespace {

FILETIME DefaultDate() {
  // The third field is the day of the week, which SystemTimeToFileTime ignores; the day of the
  // month is the fourth.
  const SYSTEMTIME date{2024, 6, 2, 11, 9, 30, 0, 0};
  FILETIME time{};
  SystemTimeToFileTime(&date, &time);
  return time;
}

// Written as conditions that must hold, so a NaN in a tested field is refused. The detector rates
// may be 0, the MS1 rate may not. The compound count is clamped in MakeSampleCompounds instead.
bool Sensible(const SampleRunSettings& s) {
  return s.durationMinutes > 0.0 && s.durationMinutes <= 600.0 && s.ms1PerSecond > 0.0 &&
         s.ms1PerSecond <= 20.0 && s.topN >= 0 && s.topN <= 10 && s.resolution >= 100.0 &&
         s.pdaPerSecond >= 0.0 && s.pdaPerSecond <= 20.0 && s.pdaStepNm >= 0.5 && s.uvPerSecond >= 0.0 &&
         s.uvPerSecond <= 100.0 && s.pressurePerSecond >= 0.0 && s.pressurePerSecond <= 100.0 &&
         s.statusLogSeconds > 0.0 && s.tuneSegments >= 1 && s.tuneSegments <= 100;
}

}  // namespace

bool WriteSampleRun(const std::wstring& path, const SampleRunSettings& settings, CString* error) {
  auto fail = [&](const CString& reason) {
    if (error) *error = reason;
    return false;
  };
  if (!Sensible(settings)) return fail(L"the sample-run settings are out of range");
  CRawfileWriter writer(path.c_str());
  if (!writer.IsOpen()) return fail(writer.GetErrorText());
  // Both halves are tested, because a valid FILETIME can have one half zero.
  const bool dated = settings.created.dwLowDateTime != 0 || settings.created.dwHighDateTime != 0;
  writer.SetCreationDate(dated ? settings.created : DefaultDate());
  samplerun::Run run{settings,
                     MakeSampleCompounds(settings.compoundCount, settings.durationMinutes, settings.seed),
                     writer, SampleRandom(settings.seed)};
  // Evaluated left to right, so nothing is written after a failure, and Close is reached only when
  // every part succeeded. Its result counts too.
  const bool written = samplerun::WriteMassSpectrometer(run) && samplerun::WritePda(run) &&
                       samplerun::WriteUvChannel(run) && samplerun::WritePump(run) &&
                       samplerun::WriteFileRecords(run) && writer.Close();
  // A step can fail without the writer having an error text; the general message keeps the reason
  // from being empty.
  if (!written) return fail(writer.GetErrorText().IsEmpty() ? CString(L"cannot write the sample run")
                                                           : writer.GetErrorText());
  return true;
}
