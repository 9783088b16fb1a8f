// Fuzz target: the raw-file reader. An input whose first byte is even is a
// whole file; an odd one is a list of changes to a small sound run, each
// setting one stored value (so the values, not only the structure, are
// damaged). Either way everything a display reads is read.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzTarget.h"
#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/CRawScan.h"
#include "platform/rawfile/CRawfile.h"
#include "support/RawFixture.h"

namespace {

namespace fs = std::filesystem;

// Both names are pasted into SQL text by Apply, so they must come from the fixed table below and
// never from the input.
struct Column {
  const char* table;
  const char* column;
};

// The stored values a change may set.
const Column kColumns[] = {
    {"controllers", "device_type"},        {"controllers", "number"},
    {"run_headers", "first_scan"},         {"run_headers", "last_scan"},
    {"run_headers", "mass_tolerance"},     {"run_headers", "tolerance_unit"},
    {"run_headers", "filter_mass_precision"}, {"run_headers", "low_mass"},
    {"run_headers", "controller_id"},      {"scan_events", "polarity"},
    {"scan_events", "ms_order"},           {"scan_events", "scan_mode"},
    {"scan_events", "data_kind"},          {"scan_events", "precursors"},
    {"scan_events", "mass_ranges"},        {"scan_events", "event_index"},
    {"scan_index", "scan_number"},         {"scan_index", "start_time"},
    {"scan_index", "packet_type"},         {"scan_index", "tic"},
    {"scan_index", "num_peaks"},           {"scan_index", "num_segments"},
    {"scan_index", "tune_segment"},        {"scan_index", "event_index"},
    {"scan_index", "num_channels"},        {"scan_segments", "segment"},
    {"scan_segments", "peak_count"},       {"scan_segments", "positions"},
    {"scan_segments", "intensities"},      {"scan_segments", "flags"},
    {"scan_segments", "low_mass"},         {"label_peaks", "peak_count"},
    {"label_peaks", "records"},            {"status_log_entries", "time"},
    {"status_log_entries", "entry"},       {"status_log_values", "position"},
    {"tune_data", "segment"},              {"trailer_values", "position"},
    {"channel_labels", "channel"},         {"error_log", "time"},
};

// The folder carries the process id, so targets running side by side do not share files. The sound
// run is written once, on the first call; odd inputs change a copy of it, so no change carries
// over to the next input.
const fs::path& Folder() {
  static const fs::path folder = [] {
    auto dir = fs::temp_directory_path() / ("kstrl-fuzz-raw-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::atexit([] { fs::remove_all(Folder()); });
    if (!rawfixture::WriteStandardRun((dir / "sound.rawdb").wstring())) std::abort();
    return dir;
  }();
  return folder;
}

// One change: column, row, kind of value, four bytes of value.
constexpr size_t kChangeSize = 7;

// Needs kChangeSize readable bytes at `change`. For example, 3 2 0 5 0 0 0 picks kColumns[3],
// run_headers.last_scan, in the third row, and on a little-endian machine sets it to the integer
// 5.
void Apply(sqlite3* db, const uint8_t* change, const uint8_t* end) {
  const Column& c = kColumns[change[0] % std::size(kColumns)];
  // SQL parameters can stand for values but not for table or column names, hence the joined text.
  // An offset past the last row makes the subquery null, which matches no rowid, so nothing is
  // updated.
  const std::string sql = std::string("UPDATE ") + c.table + " SET " + c.column + " = ?1 WHERE rowid = (SELECT rowid FROM " +
                          c.table + " LIMIT 1 OFFSET ?2)";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return;
  int32_t value = 0;
  // Copied rather than cast, since a change can start at any alignment.
  std::memcpy(&value, change + 3, sizeof value);
  switch (change[2] % 4) {
    case 0: sqlite3_bind_int(statement, 1, value); break;
    // The same four bits taken as a float: 0x3F800000 gives 1.0. Infinities pass through, while
    // SQLite stores a NaN as null.
    case 1: {
      float real = 0;
      std::memcpy(&real, &value, sizeof real);
      sqlite3_bind_double(statement, 1, real);
      break;
    }
    case 2: {
      // A blob of the next bytes of the input, as long as the value says.
      const size_t left = static_cast<size_t>(end - (change + kChangeSize));
      // The unsigned cast keeps the remainder from going negative: -1 becomes 4294967295 and asks
      // for 4095 bytes, cut to what is left. The bytes taken are not skipped; the caller's loop
      // reads them again as further changes.
      const size_t n = std::min(left, static_cast<size_t>(static_cast<uint32_t>(value) % 4096));
      sqlite3_bind_blob(statement, 1, change + kChangeSize, static_cast<int>(n), SQLITE_TRANSIENT);
      break;
    }
    default: sqlite3_bind_null(statement, 1); break;
  }
  // The row comes from one byte, so only the first 256 rows of a table can be changed.
  sqlite3_bind_int(statement, 2, change[1]);
  sqlite3_step(statement);  // a change the schema refuses is no change
  sqlite3_finalize(statement);
}

void ReadEverything(const fs::path& path) {
  CRawfile file(path.wstring().c_str(), 0);
  VirtualDeviceType types[16];
  const int n = file.EnumerateVirtualControllers(16, types);
  for (int c = 0; c < n; ++c) {
    // The calls below take no controller, so this selection must come before them.
    file.SetVirtualDataObject(types[c], file.ControllerIndexToNumber(types[c], 0));
    const runheader& header = file.GetRunHeader();
    const int last = std::min(header.lastScan, header.firstScan + 400);
    // A first scan of zero or less ends the loop at once: a header running from -3 to 10 reads no
    // scans at all.
    for (int s = header.firstScan; s <= last && s > 0; ++s) {
      std::unique_ptr<CRawScan> scan(file.GetScan(s));
      _vx_scan_index index{};
      file.GetScanIndex(index, s);
    }
    // Filters are listed and counted over the header's full range, not the shortened one of the
    // scan loop.
    const std::vector<CFilter> filters = file.GetFilterList(header.firstScan, header.lastScan);
    for (const CFilter& filter : filters) file.CountScans(filter, header.firstScan, header.lastScan);
    file.FindScanPosition(1.0);
    CRawChro tic(TRACE_TIC);
    CRawChro* chros[] = {&tic};
    file.GetChro(chros, 1, nullptr, 1, -1, -1);
  }
  file.GetRawfileInfo();
  file.GetSeqRow();
  CErrorLogItem item;
  for (int e = 0; e < std::min(file.GetErrorCount(), 50); ++e) file.GetErrorLog(e, item);
  file.IsStatusLogExist();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fs::path work = Folder() / "work.rawdb";
  // copy_file throws when its target exists, so the previous input's file has to go first.
  fs::remove(work);
  if (data[0] % 2 == 0) {
    std::ofstream(work, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  } else {
    fs::copy_file(Folder() / "sound.rawdb", work);
    sqlite3* db = nullptr;
    if (sqlite3_open(work.c_str(), &db) == SQLITE_OK) {
      // Keeps SQLite from writing a rollback journal beside the copy.
      sqlite3_exec(db, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
      const uint8_t* end = data + size;
      // Steps through whole changes only: an input of 16 bytes holds two after its first byte, and
      // the last byte is ignored.
      for (const uint8_t* change = data + 1; change + kChangeSize <= end; change += kChangeSize) Apply(db, change, end);
    }
    // Also needed when opening failed, as SQLite usually hands back a handle even then. Apply has
    // finalized its statements, so the close is not held up, and it comes before the reader opens
    // the file.
    sqlite3_close(db);
  }
  ReadEverything(work);
  return 0;
}
