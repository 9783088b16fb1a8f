// Damaged copies of the sample run through `render`: a run the reader
// refuses in part is reported (exit 1, one line naming the run and the
// damage), and where nothing of it can be drawn no picture is written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "host/HostTesting.h"

namespace {

class DamagedRuns : public HostTest {
protected:
  // A copy of the sample run with `sql` run on it.
  static std::string DamagedCopy(const std::string& sql) {
    const std::string path = Path("damaged.rawdb");
    std::filesystem::remove(path);
    std::filesystem::copy_file(SampleRun(), path);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string all = "PRAGMA ignore_check_constraints = ON; " + sql;
    EXPECT_EQ(sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return path;
  }
};

struct Damage {
  const char* sql;
  const char* named;  // what the line says of the damage
  bool drawn;         // whether a picture is still written
};

// Scan 100 is a full MS1 scan of the sample run, read by the map; stream 1
// is its mass spectrometer, stream 3 its UV detector.
const Damage kDamages[] = {
    // the scan index refused: nothing can be drawn
    {"UPDATE scan_index SET start_time = 0.5 WHERE controller_id = 1 AND scan_number = 101",
     "damaged scan index of controller 1: scan 101 at 0.50 min comes before scan 100 at", false},
    {"DELETE FROM scan_index WHERE controller_id = 1 AND scan_number = 57",
     "damaged scan index of controller 1: scan 57 is missing between 56 and 58", false},
    {"DELETE FROM scan_events WHERE controller_id = 1",
     "damaged scan index of controller 1: scan 1 refers to a missing scan event 0", false},
    {"UPDATE run_headers SET last_scan = last_scan + 5 WHERE controller_id = 1",
     "damaged scan index of controller 1: the run header's last scan 200 lies beyond the index, which ends at scan 195",
     false},
    {"DROP TABLE scan_segments", "damaged scan segments: no such table: scan_segments", false},
    {"UPDATE scan_index SET num_channels = 2147483647 WHERE controller_id = 1 AND scan_number = 5",
     "damaged scan index of controller 1: scan 5: channel count 2147483647", false},
    // one scan's peaks damaged: the picture stays, the run is reported
    {"UPDATE scan_segments SET positions = substr(positions, 9) WHERE controller_id = 1 AND scan_number = 100",
     "damaged peaks of scan 100 (scan 100 segment 0: positions hold", true},
    {"UPDATE scan_index SET num_peaks = num_peaks + 1 WHERE controller_id = 1 AND scan_number = 100",
     "damaged peaks of scan 100 (peak count disagrees with the segments)", true},
    {"UPDATE scan_segments SET flags = zeroblob(3) WHERE controller_id = 1 AND scan_number = 100",
     "damaged peaks of scan 100 (scan 100 segment 0: flags hold 3 bytes for", true},
    {"UPDATE scan_segments SET low_mass = high_mass + 1 WHERE controller_id = 1 AND scan_number = 100",
     "damaged peaks of scan 100 (scan 100 segment 0: low mass 1501 above high mass 1500)", true},
    // records read when the run opens
    {"UPDATE channel_labels SET channel = -1 WHERE controller_id = 3",
     "damaged channel labels of controller 3: channel -1 where 1 was expected", false},
    {"UPDATE channel_labels SET channel = 2147483647 WHERE controller_id = 3",
     "damaged channel labels of controller 3: channel 2147483647 where 1 was expected", false},
    {"UPDATE file_header SET created = 'yesterday'", "damaged file header: the creation time is not a time", false},
    {"UPDATE sequence_row SET sample_type = 99", "damaged sequence row: sample type 99", true},
    {"UPDATE sequence_row SET row_number = -1", "damaged sequence row: row number -1", true},
    {"UPDATE sequence_row SET dilution_factor = 0", "damaged sequence row: dilution factor 0", true},
};

}  // namespace

TEST_F(DamagedRuns, EachDamageIsReportedAndNothingBlankIsDrawn) {
  const std::string picture = Path("damaged.png");
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.sql);
    std::filesystem::remove(picture);
    const std::string run = DamagedCopy(damage.sql);
    std::string error;
    EXPECT_EQ(Run({"render", run, picture, "--size", "400x300"}, &error), 1);
    EXPECT_EQ(error.rfind("kstrl-host: ", 0), 0u) << error;
    EXPECT_NE(error.find(run), std::string::npos) << error;
    EXPECT_NE(error.find(damage.named), std::string::npos) << error;
    EXPECT_EQ(Lines(error), 1) << error;
    EXPECT_EQ(std::filesystem::exists(picture), damage.drawn);
  }
  // The sample run itself draws without a word.
  std::string error;
  EXPECT_EQ(Run({"render", SampleRun(), picture, "--size", "400x300"}, &error), 0);
  EXPECT_EQ(error, "");
}

// The layout and filters commands report a refused index as render does,
// and write no layout of a run they cannot read.
TEST_F(DamagedRuns, LayoutAndFiltersReportARefusedIndex) {
  const std::string run = DamagedCopy(kDamages[1].sql);
  const std::string layout = Path("damaged.klayout");
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"layout", run, layout}, std::vector<std::string>{"filters", run}}) {
    std::string error, output;
    EXPECT_EQ(Run(words, &error, &output), 1);
    EXPECT_NE(error.find(kDamages[1].named), std::string::npos) << error;
    EXPECT_EQ(Lines(error), 1) << error;
    EXPECT_EQ(output, "");
  }
  EXPECT_FALSE(std::filesystem::exists(layout));
}
