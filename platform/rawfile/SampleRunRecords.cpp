// The sample run's status logs, tune data, error log, instrument methods,
// user labels and sequence row.
#include <cmath>

#include "platform/rawfile/SampleRunParts.h"

namespace samplerun {

namespace {

// One status reading: label, format, nominal value and noise.
struct Reading {
  const wchar_t* label;
  const wchar_t* format;
  double value;
  double noise;
};

// Labels and values of the log both come from this table, so a reading added here appears in both.
// A noise of 0 gives a constant value.
const Reading kMSStatus[] = {
    {L"Source Voltage (kV):", L"%.2f", 4.50, 0.01},
    {L"Source Current (uA):", L"%.2f", 3.20, 0.15},
    {L"Sheath Gas Flow Rate:", L"%.1f", 40.0, 0.2},
    {L"Aux Gas Flow Rate:", L"%.1f", 10.0, 0.1},
    {L"Capillary Temp (C):", L"%.1f", 275.0, 0.3},
    {L"Capillary Voltage (V):", L"%.2f", 35.0, 0.05},
    {L"Tube Lens Offset (V):", L"%.2f", 110.0, 0.05},
    {L"Ion Gauge Pressure (1e-5 Torr):", L"%.2f", 1.05, 0.03},
    {L"Convectron Gauge (Torr):", L"%.3f", 0.952, 0.004},
    {L"Multiplier 1 (V):", L"%.0f", -1050.0, 0.0},
    {L"Turbo Pump Speed (Hz):", L"%.0f", 1000.0, 0.5},
};

// WritePumpStatusLog lists its values in this order.
const wchar_t* const kPumpStatus[] = {L"Flow (ml/min):", L"Solvent B (%):", L"Pressure (bar):",
                                      L"Column Oven (C):"};

// WriteTuneData lists its values in this order, one for each label.
const wchar_t* const kTuneLabels[] = {
    L"Capillary Temp (C)",    L"Sheath Gas Flow",   L"Aux Gas Flow",          L"Source Voltage (kV)",
    L"Capillary Voltage (V)", L"Tube Lens (V)",     L"Multipole 1 Offset (V)", L"Ion Polarity",
    L"AGC Target MS1",        L"AGC Target MS2",    L"Collision Energy (%)",
};

// Taking the array by reference lets the compiler deduce its length; a plain pointer is not
// accepted.
template <size_t N>
std::vector<CString> Texts(const wchar_t* const (&texts)[N]) {
  return std::vector<CString>(std::begin(texts), std::end(texts));
}

bool WriteMSStatusLog(Run& run) {
  std::vector<CString> labels;
  for (const Reading& reading : kMSStatus) labels.push_back(reading.label);
  if (!run.writer.SetStatusLogHeader(run.ms, labels)) return false;
  const double interval = run.settings.statusLogSeconds / 60.0;
  // The interval is added up repeatedly, so the last time can land a hair past the duration. The
  // 1e-9 still admits that entry. statusLogSeconds must be above zero, or time would never
  // advance.
  for (double time = 0.0; time <= run.Duration() + 1e-9; time += interval) {
    std::vector<CString> values;
    // Each reading draws from the generator shared by the whole run, even one with zero noise.
    // Adding or reordering readings therefore changes all random values that follow.
    for (const Reading& reading : kMSStatus)
      values.push_back(Number(reading.format, reading.value + reading.noise * run.random.Normal()));
    if (!run.writer.AddStatusLogEntry(run.ms, static_cast<float>(time), values)) return false;
  }
  return true;
}

bool WritePumpStatusLog(Run& run) {
  if (!run.writer.SetStatusLogHeader(run.pump, Texts(kPumpStatus))) return false;
  const double interval = run.settings.statusLogSeconds / 60.0;
  for (double time = 0.0; time <= run.Duration() + 1e-9; time += interval) {
    // A braced list is evaluated from left to right, so pressure takes the first random draw and
    // oven temperature the second. The gradient fraction becomes a percentage: 0.35 is written as
    // 35.0.
    const std::vector<CString> values = {Number(L"%.3f", 0.300), Number(L"%.1f", 100.0 * run.Gradient(time)),
                                         Number(L"%.1f", run.Pressure(time) + 0.4 * run.random.Normal()),
                                         Number(L"%.1f", 40.0 + 0.05 * run.random.Normal())};
    if (!run.writer.AddStatusLogEntry(run.pump, static_cast<float>(time), values)) return false;
  }
  return true;
}

bool WriteTuneData(Run& run) {
  const std::vector<CString> labels = Texts(kTuneLabels);
  for (int segment = 0; segment < run.settings.tuneSegments; ++segment) {
    // Later segments elute heavier compounds: hotter capillary, more gas,
    // more collision energy.
    const double s = segment;
    // Segment 0 gets a 270 C capillary and 30 % collision energy; segment 2 gets 290 C and 40 %.
    const std::vector<CString> values = {
        Number(L"%.0f", 270.0 + 10.0 * s), Number(L"%.0f", 35.0 + 5.0 * s), Number(L"%.0f", 8.0 + 2.0 * s),
        Number(L"%.2f", 4.50),             Number(L"%.1f", 30.0 + 5.0 * s), Number(L"%.1f", 100.0 + 15.0 * s),
        Number(L"%.2f", -3.50),            CString(L"Positive"),            CString(L"3e7"),
        CString(L"1e4"),                   Number(L"%.0f", 30.0 + 5.0 * s)};
    if (!run.writer.AddTuneSegment(run.ms, labels, values)) return false;
  }
  return true;
}

// The entries lie at fixed fractions of the run: 2.3 and 7.1 minutes for a run of 10 minutes. If
// the first cannot be written, the second is not tried.
bool WriteErrorLog(Run& run) {
  return run.writer.AddErrorLogEntry(static_cast<float>(run.Duration() * 0.23),
                                     L"Ion gauge pressure above the warning level (2.1e-5 Torr)") &&
         run.writer.AddErrorLogEntry(static_cast<float>(run.Duration() * 0.71),
                                     L"Pump pressure ripple above its limit; check the valves");
}

CString PumpMethod(const Run& run) {
  const double d = run.Duration();
  CString text;
  // The six times fill the six %8.2f fields in order. A run of 10 minutes gives 0.00, 0.50, 8.50,
  // 9.50, 9.51 and 10.00, so the return to 5 % B takes 0.01 minutes. A literal percent sign must
  // be doubled in this format string.
  text.Format(L"Binary pump method\r\n"
              L"Solvent A: water + 0.1 %% formic acid\r\n"
              L"Solvent B: acetonitrile + 0.1 %% formic acid\r\n"
              L"Flow: 0.300 ml/min\r\n"
              L"Column oven: 40.0 C\r\n"
              L"\r\n"
              L"Gradient\r\n"
              L"  Time (min)   %%B\r\n"
              L"  %8.2f   5.0\r\n"
              L"  %8.2f   5.0\r\n"
              L"  %8.2f  95.0\r\n"
              L"  %8.2f  95.0\r\n"
              L"  %8.2f   5.0\r\n"
              L"  %8.2f   5.0\r\n",
              0.0, 0.05 * d, 0.85 * d, 0.95 * d, 0.95 * d + 0.01, d);
  return text;
}

// The mass range and the minimum signal are repeated here as literals. They must follow kLowMass,
// kHighMass and kPrecursorThreshold in SampleRunMS.cpp, or the method text no longer describes the
// scans. A topN of 3 reads as scan events 2-4.
CString MSMethod(const Run& run) {
  CString text;
  text.Format(L"Ion trap method\r\n"
              L"Acquisition time: %.2f min\r\n"
              L"Source: electrospray, positive\r\n"
              L"\r\n"
              L"Scan event 1: full MS, %.0f-%.0f m/z, profile\r\n"
              L"Scan events 2-%d: MS2 of the %d most intense ions of event 1, centroid\r\n"
              L"  Minimum signal: 50000\r\n"
              L"  Isolation width: 2.0 m/z\r\n"
              L"  Dynamic exclusion: %.1f s\r\n",
              run.Duration(), 100.0, 1500.0, run.settings.topN + 1, run.settings.topN,
              run.settings.exclusionSeconds);
  return text;
}

bool WriteMethods(Run& run) {
  return run.writer.AddInstrumentMethodText(L"LC Pump", L"Binary Pump", PumpMethod(run)) &&
         run.writer.AddInstrumentMethodText(L"MS", L"Ion Trap Mass Spectrometer", MSMethod(run));
}

bool WriteSequence(Run& run) {
  const CString labels[kUserTextCount] = {L"Study", L"Client", L"Laboratory", L"Company", L"Phone"};
  if (!run.writer.SetUserLabels(labels)) return false;
  CSeqRow row;
  CString name;
  // The cast is needed because %d reads an int from the variable arguments, while size() returns a
  // size_t.
  name.Format(L"Drug mix, %d compounds", static_cast<int>(run.compounds.size()));
  row.SetSampleName(name);
  row.SetComment(L"Reference mix of drugs and peptides\r\nC18 column, 2.1 x 100 mm, 1.8 um\r\n"
                 L"Gradient 5-95 % acetonitrile");
  // Same order as the labels above: "Drug screen" is the text for "Study".
  const wchar_t* const texts[kUserTextCount] = {L"Drug screen", L"Sample client", L"LC-MS lab 2", L"kstrl",
                                                L"555-0100"};
  for (int n = 0; n < kUserTextCount; ++n) row.SetUserText(n, texts[n]);
  row.SetInstMethod(L"drug-screen-lcms");
  row.SetProcMethod(L"drug-screen-quan");
  row.SetVial(L"A1");
  row.SetLevel(L"Mid");
  row.SetSampleId(L"MIX-012");
  row.SetRowInfo(seqrowinfo{1, SAMPLE_QC, 5.0, 0.0, 1000.0, 0.0, 1.0});
  return run.writer.SetSeqRow(row);
}

}  // namespace

// run.ms and run.pump must already hold their controllers' handles, so this comes after
// WriteMassSpectrometer and the adding of the pump. The chain stops at the first failure. The two
// status logs draw from the shared random generator, so swapping them would change their values.
bool WriteFileRecords(Run& run) {
  return WriteMSStatusLog(run) && WritePumpStatusLog(run) && WriteTuneData(run) && WriteErrorLog(run) &&
         WriteMethods(run) && WriteSequence(run);
}

}  // namespace samplerun
