// The parts of the sample-run generator, each writing one kind of data of
// the run into the open writer. Internal to the generator.
#pragma once

#include <vector>

#include "platform/rawfile/CRawfileWriter.h"
#include "platform/rawfile/SampleCompounds.h"
#include "platform/rawfile/SampleRandom.h"
#include "platform/rawfile/SampleRunGenerator.h"

namespace samplerun {

struct Run {
  const SampleRunSettings& settings;
  std::vector<SampleCompound> compounds;
  CRawfileWriter& writer;
  SampleRandom random;
  int ms = -1;    // writer handles of the controllers, once added
  int pump = -1;

  double Duration() const { return settings.durationMinutes; }
  // Fraction of acetonitrile of the gradient at a time, 0 .. 1.
  double Gradient(double time) const;
  // Tune segment of a time.
  int Segment(double time) const;
  // Column pressure at a time without noise, bar.
  double Pressure(double time) const;
};

// A point of a scan segment.
_vx_data_peak Point(double position, double intensity);
// A number formatted for a status, tune or trailer value.
CString Number(const wchar_t* format, double value);

// Scan times of a detector reading `perSecond` times a second.
std::vector<double> ScanTimes(double duration, double perSecond);

// Scans with their trailer values.
bool WriteMassSpectrometer(Run& run);
bool WritePda(Run& run);
bool WriteUvChannel(Run& run);
bool WritePump(Run& run);
// Status logs and tune data of the streams, error log, instrument methods,
// user labels and sequence row.
bool WriteFileRecords(Run& run);

}  // namespace samplerun
