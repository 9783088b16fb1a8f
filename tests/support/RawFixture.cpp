/*
 * Supplies temporary folders for raw files, small builders for scan events, segments and scans,
 * and one standard run made with them. WriteStandardRun adds an MS, a PDA, a UV and two analog
 * controllers to one writer, each followed directly by its scans, and closes the file last.
 * Readings are small round numbers that differ by scan or channel, so a test can tell from a value
 * where it came from. A refused scan ends the run with false before Close is reached.
 */
#include "support/RawFixture.h"

#include <unistd.h>

#include <atomic>

#include "platform/afx/CString.h"

namespace rawfixture {

namespace {

// Shared by the whole process, so two TempDir objects alive together never get the same folder;
// the process id in the name separates test programs running at once.
std::atomic<int> g_folders{0};

RawScanData MS(double time, int packet, std::vector<RawScanData::Segment> segments,
               const CScanEvent& event) {
  return Scan(time, packet, std::move(segments), event);
}

}  // namespace

TempDir::TempDir() {
  m_path = std::filesystem::temp_directory_path() /
           ("kstrl-raw-" + std::to_string(::getpid()) + "-" + std::to_string(g_folders++));
  // Process ids are reused, so a folder of this name may remain from an earlier program that ended
  // without its destructor running. Clearing it first makes each test start empty.
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
  // With an error code, remove_all reports failure instead of throwing; an exception leaving a
  // destructor would end the program. A folder that can't be removed is simply left behind.
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

// Only builds the path, creating nothing; the name passes through UTF-8 to join m_path and the
// result is widened again.
std::wstring TempDir::File(const wchar_t* name) const {
  return Utf8ToWide((m_path / WideToUtf8(name)).string());
}

CScanEvent Event(BYTE polarity, int order, std::vector<double> precursors, ScanMode mode,
                 std::vector<_mass_range> ranges) {
  CScanEvent event;
  event.SetPolarity(polarity);
  event.SetMSOrder(order);
  // Precursors are indexed from 0 in the order given: {300.0, 250.0} for an order 3 event puts 300
  // at index 0 and 250 at index 1.
  for (size_t i = 0; i < precursors.size(); ++i) event.SetPrecursorMass(static_cast<int>(i), precursors[i]);
  event.SetScanMode(mode);
  event.SetMassRanges(std::move(ranges));
  return event;
}

RawScanData::Segment Segment(std::vector<Peak> peaks, double low, double high) {
  RawScanData::Segment segment;
  segment.low = low;
  segment.high = high;
  for (const Peak& p : peaks) {
    // Value-initialised, so the record's fields not set below are zero.
    _vx_data_peak peak{};
    peak.position = p.position;
    peak.intensity = p.intensity;
    peak.flags = p.flags;
    segment.peaks.push_back(peak);
  }
  return segment;
}

RawScanData Scan(double time, int packetType, std::vector<RawScanData::Segment> segments,
                 const CScanEvent& event) {
  RawScanData scan;
  scan.startTime = time;
  scan.packetType = packetType;
  scan.segments = std::move(segments);
  scan.event = event;
  return scan;
}

bool WriteStandardRun(const std::wstring& path) {
  CRawfileWriter writer(path.c_str());
  FILETIME date{};
  date.dwHighDateTime = 0x01D9A000;  // mid 2023
  writer.SetCreationDate(date);

  RawControllerSettings ms;
  ms.firstScan = kFirstMSScan;
  ms.lowMass = 50.0;
  ms.highMass = 1000.0;
  // 500 mmu is half a mass unit.
  ms.massTolerance = 500.0;
  ms.toleranceUnit = TOLERANCE_MMU;
  // At two decimals both 500.004 and 499.996 round to 500.00, which is what lets the last two ms2
  // events share a filter.
  ms.filterMassPrecision = 2;
  ms.inst.SetInstName(L"Fixture MS");
  ms.inst.SetModel(L"Bench Trap");
  ms.inst.SetYaxis(L"Counts");
  const int m = writer.AddController(MS_DEVICE, ms);

  const CScanEvent fullPlus = Event(POLARITY_POSITIVE, 1, {}, SCAN_MODE_FULL, {{50.0, 1000.0}});
  const CScanEvent fullMinus = Event(POLARITY_NEGATIVE, 1, {}, SCAN_MODE_FULL, {{50.0, 1000.0}});
  const CScanEvent ms2 = Event(POLARITY_POSITIVE, 2, {300.0}, SCAN_MODE_FULL, {{50.0, 310.0}});
  const CScanEvent ms3 = Event(POLARITY_POSITIVE, 3, {300.0, 250.0}, SCAN_MODE_FULL, {{50.0, 260.0}});
  const CScanEvent sim = Event(POLARITY_POSITIVE, 1, {}, SCAN_MODE_SIM, {{99.0, 101.0}, {199.0, 201.0}});
  const CScanEvent ms2b = Event(POLARITY_POSITIVE, 2, {500.004}, SCAN_MODE_FULL, {{50.0, 510.0}});
  const CScanEvent ms2c = Event(POLARITY_POSITIVE, 2, {499.996}, SCAN_MODE_FULL, {{50.0, 510.0}});
  const RawScanData scans[] = {
      // 5: + full ms, centroid
      MS(1.00, PACKET_CENTROID, {Segment({{100.0, 10.0}, {200.0, 20.0}, {300.0, 30.0}}, 50.0, 1000.0)}, fullPlus),
      // 6: + ms2 300, centroid; 282 = 300 - 18
      MS(1.10, PACKET_CENTROID, {Segment({{150.0, 5.0}, {250.0, 15.0}, {282.0, 7.0}}, 50.0, 310.0)}, ms2),
      // 7: + ms3 300 250, centroid; 232 = 250 - 18
      MS(1.20, PACKET_CENTROID, {Segment({{120.0, 4.0}, {232.0, 3.0}}, 50.0, 260.0)}, ms3),
      // 8: - full ms, centroid
      MS(1.30, PACKET_CENTROID, {Segment({{100.0, 1.0}, {200.0, 2.0}}, 50.0, 1000.0)}, fullMinus),
      // 9: + full ms, profile
      MS(1.40, PACKET_PROFILE,
         {Segment({{99.9, 1.0}, {100.0, 5.0}, {100.1, 1.0}, {199.9, 2.0}, {200.0, 8.0}, {200.1, 2.0}}, 50.0, 1000.0)},
         fullPlus),
      // 10: + sim ms, two segments
      MS(1.50, PACKET_CENTROID, {Segment({{100.0, 40.0}}, 99.0, 101.0), Segment({{200.0, 50.0}}, 199.0, 201.0)}, sim),
      // 11: + full ms with a reference peak (R) and a saturated one (S)
      MS(1.60, PACKET_CENTROID,
         {Segment({{100.0, 11.0, kPeakReference}, {200.0, 21.0}, {300.0, 31.0, kPeakSaturated}}, 50.0, 1000.0)},
         fullPlus),
      // 12, 13: + ms2 at 500.004 and 499.996 (one filter at 2 decimals)
      MS(1.70, PACKET_CENTROID, {Segment({{400.0, 9.0}}, 50.0, 510.0)}, ms2b),
      MS(1.80, PACKET_CENTROID, {Segment({{400.0, 6.0}}, 50.0, 510.0)}, ms2c),
      // 14: + full ms, centroid, with label peaks
      MS(1.90, PACKET_CENTROID, {Segment({{100.0, 12.0}, {200.0, 22.0}}, 50.0, 1000.0)}, fullPlus),
  };
  for (const RawScanData& scan : scans) {
    RawScanData copy = scan;
    // The loop variable is a reference, so its address identifies the array element. Index 9 is
    // the scan marked 14, as the table starts at 5; inserting a scan before it would move the
    // labels to another one. They are listed with 200 before 100, so not in mass order.
    if (&scan == &scans[9]) {
      LabelPeak a{200.0, 22.0f, 40000.0f, 1.0f, 0.5f, 1, 0};
      LabelPeak b{100.0, 12.0f, 30000.0f, 1.0f, 0.5f, 1, kLabelReference};
      copy.labels = {a, b};
    }
    if (!writer.AddScan(m, copy)) return false;
  }

  RawControllerSettings pda;
  pda.inst.SetInstName(L"Fixture PDA");
  pda.inst.SetYaxis(L"mAU");
  const int p = writer.AddController(PDA_DEVICE, pda);
  // Rows are scans and columns are wavelengths from 200 to 210 in steps of 2. The second row
  // doubles the first, and the third is flat except for 9 at 210.
  const double absorbance[3][6] = {{1, 2, 3, 4, 5, 6}, {2, 4, 6, 8, 10, 12}, {1, 1, 1, 1, 1, 9}};
  for (int s = 0; s < 3; ++s) {
    std::vector<Peak> points;
    for (int i = 0; i < 6; ++i) points.push_back({200.0 + 2.0 * i, absorbance[s][i]});
    if (!writer.AddScan(p, Scan(1.0 + 0.5 * s, PACKET_PROFILE, {Segment(points, 200.0, 210.0)}))) return false;
  }

  RawControllerSettings uv;
  uv.inst.SetInstName(L"Fixture UV");
  uv.inst.SetYaxis(L"mAU");
  uv.inst.SetChannelLabels({CString(L"UV 254 nm"), CString(L"UV 280 nm")});
  const int u = writer.AddController(UV_DEVICE, uv);
  // Times run 1.0, 1.25, 1.5, 1.75; channel 1 reads 10 to 13 and channel 2 reads 100 to 130 in
  // tens.
  for (int s = 0; s < 4; ++s)
    if (!writer.AddScan(u, Scan(1.0 + 0.25 * s, PACKET_CHANNELS,
                                {Segment({{1.0, 10.0 + s}, {2.0, 100.0 + 10.0 * s}})})))
      return false;

  RawControllerSettings analog;
  analog.inst.SetInstName(L"Pump");
  analog.inst.SetChannelLabels({CString(L"Pressure")});
  const int a1 = writer.AddController(ANALOG_DEVICE, analog);
  for (int s = 0; s < 3; ++s)
    if (!writer.AddScan(a1, Scan(0.5 * s, PACKET_CHANNELS, {Segment({{1.0, 200.0 + s}})}))) return false;
  // The second analog controller reuses the same settings, label included, so only its readings
  // from 300 and its two scans instead of three set it apart.
  const int a2 = writer.AddController(ANALOG_DEVICE, analog);
  for (int s = 0; s < 2; ++s)
    if (!writer.AddScan(a2, Scan(0.5 * s, PACKET_CHANNELS, {Segment({{1.0, 300.0 + s}})}))) return false;
  return writer.Close();
}

}  // namespace rawfixture
