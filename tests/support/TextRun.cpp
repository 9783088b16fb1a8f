/*
 * Writes a small raw file with known contents and, on request, opens it for reading. Devices come
 * first with their scans and logs, then the run-wide records, and closing the writer comes last; a
 * failure reported by a checked step ends the work at once. The index AddController returns ties
 * later scans and log entries to their device. Many values are computed from the loop counter, so
 * a displayed number tells which record it came from.
 */
#include "support/TextRun.h"

#include "platform/rawfile/CRawfileWriter.h"
#include "support/RawFixture.h"

namespace textrun {

namespace {

using rawfixture::Event;
using rawfixture::Scan;
using rawfixture::Segment;

bool WriteMS(CRawfileWriter& writer, const Options& options) {
  RawControllerSettings settings;
  settings.lowMass = 100.0;
  settings.highMass = 1500.0;
  settings.inst.SetInstName(options.instName);
  const int ms = writer.AddController(MS_DEVICE, settings);
  const CScanEvent full = Event(POLARITY_POSITIVE, 1, {}, SCAN_MODE_FULL, {{100.0, 1500.0}});
  const CScanEvent ms2 = Event(POLARITY_POSITIVE, 2, {400.25}, SCAN_MODE_FULL, {{100.0, 410.0}});
  for (int k = 1; k <= kMSScans; ++k) {
    const bool odd = k % 2 == 1;
    // The peak at 300 stays at 4000 while the one at 200 grows by 1000 a scan: 300 is the stronger
    // up to scan 3, they tie in scan 4, and 200 leads in scans 5 and 6. The segment's upper limit
    // matches the event chosen, 1500 for odd scans and 410 for even ones.
    RawScanData scan = Scan(0.5 * k, PACKET_CENTROID,
                            {Segment({{200.0, 1000.0 * k}, {300.0, 4000.0}}, 100.0, odd ? 1500.0 : 410.0)},
                            odd ? full : ms2);
    // Integer division pairs the scans: 1 and 2 get segment 0, 3 and 4 get 1, 5 and 6 get 2. That
    // gives the indexes of the three tune segments added below.
    scan.tuneSegment = (k - 1) / 2;
    if (!writer.AddScan(ms, scan)) return false;
  }
  if (options.withTrailer) {
    if (!writer.SetTrailerExtraHeader(ms, {L"Ion Time (ms):", L"Charge State:"})) return false;
    for (int k = 1; k <= kMSScans; ++k) {
      CString time;
      // Scan 1 gets "11.5" and scan 6 "16.5"; the values follow the order of the header labels.
      time.Format(L"%d.5", 10 + k);
      if (!writer.AddTrailerExtra(ms, k, {time, L"2"})) return false;
    }
  }
  if (options.withTuneData) {
    for (int s = 0; s < 3; ++s) {
      CString temp, gas;
      temp.Format(L"%d", 275 + 5 * s);
      gas.Format(L"%d", 40 + s);
      if (!writer.AddTuneSegment(ms, {L"Capillary Temp (C):", L"Sheath Gas:"}, {temp, gas})) return false;
    }
  }
  if (options.withStatusLog) {
    if (!writer.SetStatusLogHeader(ms, {L"Source Temp:", L"Spray Voltage (kV):"})) return false;
    // No entry shares its time with a scan, as scans fall on multiples of 0.5 minutes.
    const float times[] = {0.4f, 1.4f, 2.4f};
    for (int e = 0; e < 3; ++e) {
      CString temp, volts;
      temp.Format(L"%d.5", 100 + e);
      // Gives 3.50, 3.60 and 3.70; the counter supplies only the first decimal.
      volts.Format(L"3.%d0", 5 + e);
      if (!writer.AddStatusLogEntry(ms, times[e], {temp, volts})) return false;
    }
  }
  return true;
}

bool WriteDetectors(CRawfileWriter& writer) {
  RawControllerSettings pda;
  pda.inst.SetInstName(L"Diode Array");
  const int p = writer.AddController(PDA_DEVICE, pda);
  for (int s = 0; s < kPDAScans; ++s)
    if (!writer.AddScan(p, Scan(0.5 * (s + 1), PACKET_PROFILE,
                                {Segment({{200.0, 1.0 + s}, {202.0, 2.0}, {204.0, 3.0}}, 200.0, 204.0)})))
      return false;
  RawControllerSettings uv;
  uv.inst.SetChannelLabels({CString(L"UV 254 nm")});
  const int u = writer.AddController(UV_DEVICE, uv);
  for (int s = 0; s < 2; ++s)
    if (!writer.AddScan(u, Scan(0.5 * (s + 1), PACKET_CHANNELS, {Segment({{1.0, 10.0 + s}})}))) return false;
  // This device gets log entries but no scans.
  const int status = writer.AddController(STATUS_DEVICE, RawControllerSettings());
  if (!writer.SetStatusLogHeader(status, {L"Pump Pressure:"})) return false;
  for (int e = 1; e <= kStatusOnlyEntries; ++e) {
    CString pressure;
    pressure.Format(L"%d", 300 + e);
    if (!writer.AddStatusLogEntry(status, 0.2f * e, {pressure})) return false;
  }
  return true;
}

bool WriteRecords(CRawfileWriter& writer, const Options& options) {
  if (options.withErrors) {
    if (!writer.AddErrorLogEntry(0.75f, L"Spray unstable") || !writer.AddErrorLogEntry(1.5f, L"Vacuum low") ||
        !writer.AddErrorLogEntry(12.25f, L"Lock mass lost"))
      return false;
  }
  if (options.withMethods) {
    // The texts differ in form: the first holds a blank line and ends with a line break, the
    // second does neither.
    if (!writer.AddInstrumentMethodText(L"Pump", L"", L"Flow 0.3\r\n\r\nGradient B\r\n") ||
        !writer.AddInstrumentMethodText(L"MS", L"Mass Spectrometer", L"Scan full\r\nPolarity +") ||
        !writer.AddInstrumentMethod(L"Autosampler", L"", {{L"Data", {1, 2, 3, 4}}}))
      return false;
  }
  const CString labels[kUserTextCount] = {L"Study", L"Client", L"Lab", L"Analyst", L"Batch"};
  if (!writer.SetUserLabels(labels)) return false;
  CSeqRow row;
  row.SetSampleName(L"Caffeine");
  row.SetComment(L"line one\r\nline two");
  // The third text is empty although its label is not, which gives a labelled field without a
  // value.
  const wchar_t* texts[kUserTextCount] = {L"S-1", L"ACME", L"", L"Kim", L"B7"};
  for (int n = 0; n < kUserTextCount; ++n) row.SetUserText(n, texts[n]);
  row.SetInstMethod(L"LCMS_fast");
  row.SetProcMethod(L"Quant");
  row.SetVial(L"A1");
  row.SetLevel(L"L2");
  row.SetSampleId(L"ID-42");
  row.SetRowInfo(seqrowinfo{7, SAMPLE_STD_BRACKET, 2.5, 1.25, 100.0, 0.5, 10.0});
  return writer.SetSeqRow(row);
}

}  // namespace

bool WriteTextRun(const std::wstring& path, const Options& options) {
  CRawfileWriter writer(path.c_str());
  writer.SetRevision(options.revision);
  // Without the mass spectrometer, the status log, tune data and trailer options have no effect,
  // since only WriteMS reads them.
  if (options.withMS && !WriteMS(writer, options)) return false;
  if (!WriteDetectors(writer) || !WriteRecords(writer, options)) return false;
  return writer.Close();
}

std::unique_ptr<CRawfile> OpenTextRun(const std::wstring& path, const Options& options) {
  if (!WriteTextRun(path, options)) return nullptr;
  auto file = std::make_unique<CRawfile>(path.c_str());
  // Null covers both a failed write and a file that opens with an error.
  if (file->IsError()) return nullptr;
  return file;
}

}  // namespace textrun
