// Speed of the raw-file reader on a generated run of 10,000 scans of 1,000
// peaks each: opening with the first run header, one scan, the TIC (from the
// scan index), an extracted-ion chromatogram over one mass range (one pass
// over the peaks), the distinct filters of the run, and, for comparison, a
// bare read of every peak blob with SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/CRawfileWriter.h"

namespace {

// The query in BM_ReadAllPeakBlobs spells out 10000 as its last scan, so a change here has to be
// made there too.
constexpr int kScans = 10000;
constexpr int kPeaks = 1000;

// Writes the run once per process into the temporary folder.
class GeneratedRun {
public:
  static const std::wstring& Path() {
    // The first call writes the file and later calls return the same path. The destructor removes
    // the folder at process exit, so callers need no cleanup. Call it before a timed loop, as the
    // benchmarks do.
    static GeneratedRun run;
    return run.m_path;
  }

private:
  GeneratedRun() {
    // The process id keeps two benchmark processes running at once out of each other's folder.
    m_dir = std::filesystem::temp_directory_path() / ("kstrl-raw-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    m_path = Utf8ToWide((m_dir / "run.rawdb").string());
    CRawfileWriter writer(m_path.c_str());
    RawControllerSettings settings;
    settings.lowMass = 100.0;
    settings.highMass = 1100.0;
    const int ms = writer.AddController(MS_DEVICE, settings);
    // One scan object is refilled for all 10,000 scans, so the peak array is allocated only once.
    RawScanData scan;
    scan.packetType = PACKET_CENTROID;
    scan.segments.resize(1);
    scan.segments[0].low = 100.0;
    scan.segments[0].high = 1100.0;
    scan.segments[0].peaks.resize(kPeaks);
    for (int s = 0; s < kScans; ++s) {
      scan.startTime = s / 120.0;
      // Every fourth scan an MS2 scan of one of five precursors.
      const bool tandem = s % 4 == 3;
      // Starts from an empty event each time; otherwise the precursor of an MS2 scan would carry
      // over into the MS1 scan after it.
      scan.event = CScanEvent();
      scan.event.SetMSOrder(tandem ? 2 : 1);
      // Scans s = 3, 7, 11, 15 and 19 get 400, 450, 500, 550 and 600, and s = 23 starts again at
      // 400.
      if (tandem) scan.event.SetPrecursorMass(0, 400.0 + 50.0 * ((s / 4) % 5));
      for (int i = 0; i < kPeaks; ++i) {
        _vx_data_peak& p = scan.segments[0].peaks[static_cast<size_t>(i)];
        // The shift of at most 0.006 is far below the spacing of 1, so positions stay in ascending
        // order. Intensities stay between 500 and 1500.
        p.position = 100.0 + i + 0.001 * (s % 7);
        p.intensity = 1000.0 + 500.0 * std::sin(0.01 * s + i);
      }
      writer.AddScan(ms, scan);
    }
    // Without a complete file none of the benchmarks would measure anything meaningful, so the
    // process stops here.
    if (!writer.Close()) std::abort();
  }
  ~GeneratedRun() {
    // The error_code overload reports a failed removal instead of throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  std::filesystem::path m_dir;
  std::wstring m_path;
};

void BM_OpenAndFirstRunHeader(benchmark::State& state) {
  const std::wstring& path = GeneratedRun::Path();
  for (auto _ : state) {
    // Opened and closed again in each iteration, so the destructor is part of the time.
    CRawfile file(path.c_str(), 0);
    benchmark::DoNotOptimize(file.GetRunHeader().lastScan);
  }
}
BENCHMARK(BM_OpenAndFirstRunHeader)->Unit(benchmark::kMicrosecond);

void BM_GetScan(benchmark::State& state) {
  CRawfile file(GeneratedRun::Path().c_str(), 0);
  // The result is unused: calling it here keeps whatever a first call has to do out of the timed
  // loop.
  file.NumScanIndexes();
  int scan = 1;
  for (auto _ : state) {
    std::unique_ptr<CRawScan> read(file.GetScan(scan));
    benchmark::DoNotOptimize(read->GetNumPeaks(0));
    // Walks scans 1 to 10,000 and wraps: 10000 % 10000 + 1 = 1. Successive iterations therefore
    // read different scans.
    scan = scan % kScans + 1;
  }
  state.SetItemsProcessed(state.iterations() * kPeaks);
}
BENCHMARK(BM_GetScan)->Unit(benchmark::kMicrosecond);

void BM_TicFromTheIndex(benchmark::State& state) {
  CRawfile file(GeneratedRun::Path().c_str(), 0);
  file.NumScanIndexes();
  for (auto _ : state) {
    // A new chromatogram per iteration, so each GetChro call starts from an empty one.
    CRawChro tic(TRACE_TIC);
    CRawChro* list[] = {&tic};
    file.GetChro(list, 1, nullptr, 1, -1, -1);
    benchmark::DoNotOptimize(tic.GetNumReadings());
  }
  state.SetItemsProcessed(state.iterations() * kScans);
}
BENCHMARK(BM_TicFromTheIndex)->Unit(benchmark::kMillisecond);

void BM_ExtractedIonChromatogram(benchmark::State& state) {
  CRawfile file(GeneratedRun::Path().c_str(), 0);
  file.NumScanIndexes();
  for (auto _ : state) {
    CRawChro xic(TRACE_MASS_RANGE);
    // The range 499.5 to 500.5 holds just one peak of each scan, i = 400 at 500.000 to 500.006;
    // its neighbours lie near 499 and 501.
    xic.AddMassRange({500.0 - 0.5, 500.0 + 0.5});
    CRawChro* list[] = {&xic};
    file.GetChro(list, 1, nullptr, 1, -1, -1);
    benchmark::DoNotOptimize(xic.GetNumReadings());
  }
  // Counts the peaks of the whole run, ten million per iteration, not the few that fall in the
  // range, so the rate compares directly with BM_ReadAllPeakBlobs.
  state.SetItemsProcessed(state.iterations() * int64_t{kScans} * kPeaks);
}
BENCHMARK(BM_ExtractedIonChromatogram)->Unit(benchmark::kMillisecond);

void BM_GetFilters(benchmark::State& state) {
  CRawfile file(GeneratedRun::Path().c_str(), 0);
  file.NumScanIndexes();
  for (auto _ : state) benchmark::DoNotOptimize(file.GetFilterList(1, kScans).size());
  state.SetItemsProcessed(state.iterations() * kScans);
}
BENCHMARK(BM_GetFilters)->Unit(benchmark::kMicrosecond);

// The floor the chromatogram reader is measured against: every peak blob
// read with SQLite and touched once.
void BM_ReadAllPeakBlobs(benchmark::State& state) {
  sqlite3* db = nullptr;
  // With immutable=1 SQLite skips locking and change checks, which fits a file that is not written
  // again after Close. The parameter takes effect only with SQLITE_OPEN_URI.
  const std::string uri = "file:" + WideToUtf8(GeneratedRun::Path()) + "?immutable=1";
  sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT positions, intensities FROM scan_segments WHERE controller_id = 1"
                     " AND scan_number BETWEEN 1 AND 10000 ORDER BY scan_number, segment", -1, &stmt,
                     nullptr);
  for (auto _ : state) {
    int64_t bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* positions = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, 0));
      const auto* intensities = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, 1));
      // SQLite returns a null pointer for an empty blob, so reading byte 0 relies on each segment
      // having peaks. The pointers hold only until the next step.
      bytes += sqlite3_column_bytes(stmt, 0) + sqlite3_column_bytes(stmt, 1) + positions[0] + intensities[0];
    }
    // Rewinds the statement, so the next iteration reads from the first row again.
    sqlite3_reset(stmt);
    benchmark::DoNotOptimize(bytes);
  }
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * int64_t{kScans} * kPeaks);
}
BENCHMARK(BM_ReadAllPeakBlobs)->Unit(benchmark::kMillisecond);

}  // namespace
