/*
 * Writes intact runs to a temporary directory, damages them through plain SQL or raw bytes, opens
 * them with CRawfile and checks how the reader reacts. Depending on the damage, the reader refuses
 * the file at opening, gives the stream no scans, returns an empty scan, or records a complaint
 * about one part. Opening leaves many parts unread, so the broad tests first drive the reader
 * through each kind of data and gather the error texts afterwards; gathered earlier, they would
 * miss faults that only reading brings out. A damaged file has to be closed by both SQLite and
 * CRawfile before the next case rewrites it.
 */
#include "platform/rawfile/CRawfile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/rawfile/CRawChro.h"
#include "platform/rawfile/CRawScan.h"
#include "support/RawFixture.h"
#include "support/TextRun.h"

namespace {

namespace fs = std::filesystem;

// Gives UTF-8, the encoding sqlite3_open expects for a file name.
std::string Narrow(const std::wstring& path) { return WideToUtf8(path); }

// Runs fixed SQL on a file with the plain SQLite API, to damage it on purpose.
void Damage(const std::wstring& path, const char* sql) {
  // A failed ASSERT leaves only this function, not the test that called it; the test runs on with
  // the failure recorded.
  sqlite3* db = nullptr;
  // Creates the database if the file does not exist, which the foreign-file case relies on.
  ASSERT_EQ(sqlite3_open(Narrow(path).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string Contents(const std::wstring& path) {
  // Binary mode keeps line-end translation from altering bytes that are later compared or written
  // back.
  std::ifstream in(Narrow(path), std::ios::binary);
  // The empty braces make the end-of-stream iterator. A file that cannot be opened yields an empty
  // string, not an error.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::wstring& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // next open sees the full content. An existing file is truncated first, which lets tests reuse
  // one name for several cases.
  std::ofstream(Narrow(path), std::ios::binary) << bytes;
}

// Reads everything a display would; must never crash or read out of bounds.
// Returns what was read, one line per stream: its type and number, its
// scans and the peaks of each.
std::string ReadEverything(CRawfile& file) {
  // Holds only scan and peak counts. Filters, logs, tune data, trailer values and methods are read
  // for their side effect on the error texts, so a change in those values alone does not alter the
  // summary.
  std::string summary;
  VirtualDeviceType types[8];
  // The count returned is bounded by the capacity passed in, so the loop stays inside the array.
  const int count = file.EnumerateVirtualControllers(8, types);
  for (int c = 0; c < count; ++c) {
    // Selecting the stream comes first, because the header and scan calls on the file below answer
    // for whichever stream is current.
    CVirtualData* stream = file.SetVirtualDataObject(types[c], file.ControllerIndexToNumber(types[c], 0));
    if (stream == nullptr) continue;
    const runheader& header = file.GetRunHeader();
    summary += std::to_string(types[c]) + "/" + std::to_string(stream->ControllerNumber()) + ":";
    // The second condition ends the loop at once when the first scan is 0 or negative, as scan
    // numbers start at 1.
    for (int s = header.firstScan; s <= header.lastScan && s > 0; ++s) {
      // The caller owns the returned scan.
      std::unique_ptr<CRawScan> scan(file.GetScan(s));
      // A dash marks a scan that could not be had at all, while 0 marks a scan object without
      // peaks. Keeping them apart lets a comparison of summaries notice a change from one to the
      // other.
      summary += " " + (scan ? std::to_string(scan->GetTotalPeaks()) : std::string("-"));
      _vx_scan_index index{};
      file.GetScanIndex(index, s);
      RawLabelValues values;
      stream->GetTrailerExtra(s, values);
    }
    summary += "\n";
    file.GetFilterList(header.firstScan, header.lastScan);
    stream->GetStatusLog();
    stream->GetTuneData();
  }
  file.GetMethodFile();
  return summary;
}

// What the file and its streams complained of after reading everything.
std::string Complaints(CRawfile& file) {
  // Starts with the file's own text and adds each stream's read error after a bar. The bar is
  // added only together with an error, so an empty result means that nothing consulted here
  // complained. Call it after ReadEverything, or faults in parts read later stay unseen.
  std::string text = file.GetErrorText().ToUtf8();
  VirtualDeviceType types[8];
  const int count = file.EnumerateVirtualControllers(8, types);
  for (int c = 0; c < count; ++c) {
    const CVirtualData* stream = file.GetVirtualDataObject(types[c], file.ControllerIndexToNumber(types[c], 0));
    if (stream != nullptr && !stream->ReadError().empty()) text += "|" + stream->ReadError();
  }
  return text;
}

// GoogleTest builds a new fixture for each test, so damage done to the run in one test does not
// reach another.
class BadInput : public ::testing::Test {
protected:
  void SetUp() override {
    path = dir.File(L"run.rawdb");
    // A fatal failure in SetUp keeps the test body from running, so no test works on a run that
    // was not written.
    ASSERT_TRUE(rawfixture::WriteStandardRun(path));
  }
  rawfixture::TempDir dir;
  std::wstring path;
};

TEST_F(BadInput, FilesThatAreNoRawFileSetIsError) {
  const std::wstring text = dir.File(L"notes.txt");
  Write(text, "This is not a raw file.\n");
  const std::wstring empty = dir.File(L"empty.rawdb");
  Write(empty, "");
  const std::wstring foreign = dir.File(L"foreign.db");
  // The file does not exist yet, so SQLite creates it: a valid database that has none of a raw
  // file's tables.
  Damage(foreign, "CREATE TABLE t (x); INSERT INTO t VALUES (1)");
  const std::wstring headless = dir.File(L"headless.rawdb");
  Write(headless, Contents(path));
  // Everything but the header row stays in place, so the reader cannot take the presence of the
  // tables as proof enough.
  Damage(headless, "DELETE FROM file_header");
  const std::wstring tiny = dir.File(L"tiny.rawdb");
  // Keeps SQLite's own 100-byte header, so the file starts like a database but breaks off soon
  // after.
  Write(tiny, Contents(path).substr(0, 1000));

  // Besides the damaged files, the list holds a name that does not exist and the temporary
  // directory itself, so failures of the open call are covered along with bad content.
  const std::wstring cases[] = {
      dir.File(L"missing.rawdb"), Utf8ToWide(dir.Path().string()), text, empty, foreign,
      headless, tiny, L"",
  };
  for (const std::wstring& c : cases) {
    CRawfile file(c.c_str(), 0);
    EXPECT_TRUE(file.IsError()) << Narrow(c);
    EXPECT_FALSE(file.GetErrorText().IsEmpty()) << Narrow(c);
    // A refused file must still answer calls, in the way of a file with no controllers: count 0,
    // no current stream, no scans.
    EXPECT_EQ(file.NumberOfVirtualControllers(), 0);
    EXPECT_EQ(file.GetVirtualDataObject(), nullptr);
    EXPECT_EQ(file.GetScan(1), nullptr);
  }
}

TEST_F(BadInput, PathCharactersCannotAddOpenOptions) {
  // A name that would read as URI parameters if it were not encoded.
  const std::wstring odd = dir.File(L"run?mode=rwc&immutable=0#x%41.rawdb");
  fs::copy_file(Narrow(path), Narrow(odd));
  CRawfile file(odd.c_str(), 0);
  EXPECT_FALSE(file.IsError()) << file.GetErrorText().ToUtf8();
  // The full count of five shows that the copied run itself was opened and not a new, empty
  // database.
  EXPECT_EQ(file.NumberOfVirtualControllers(), 5);
  // If mode=rwc were taken as an option, SQLite would create a file called "none". So the test
  // wants both an error and no such file on disk.
  CRawfile missing(dir.File(L"none?mode=rwc").c_str(), 0);
  EXPECT_TRUE(missing.IsError());
  EXPECT_FALSE(fs::exists(Narrow(dir.File(L"none"))));
}

TEST_F(BadInput, BlobWhoseLengthDoesNotMatchItsCountGivesAnEmptyScan) {
  // Three positions are 8-byte doubles and need 24 bytes; 7 bytes do not even make one whole
  // value.
  Damage(path, "UPDATE scan_segments SET positions = zeroblob(7) WHERE scan_number = 6");
  Damage(path, "UPDATE label_peaks SET peak_count = 3 WHERE scan_number = 14");
  CRawfile file(path.c_str(), 0);
  ASSERT_FALSE(file.IsError());
  std::unique_ptr<CRawScan> good(file.GetScan(5));
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->GetNumPeaks(0), 3);
  // Scan 6 is already damaged on disk, but nothing has read it. The text must still be empty here,
  // which also ties the later message to the read of scan 6.
  EXPECT_TRUE(file.GetErrorText().IsEmpty());

  std::unique_ptr<CRawScan> bad(file.GetScan(6));
  // The scan object exists but has no peaks. This differs from the null returned when the stream
  // has no usable index.
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->GetTotalPeaks(), 0);
  ASSERT_NE(bad->GetScanIndex(), nullptr);
  EXPECT_EQ(bad->GetScanIndex()->numPeaks, 3);  // the index still tells what was stored
  EXPECT_NE(file.GetErrorText().Find(L"scan 6"), -1);

  std::unique_ptr<CRawScan> badLabels(file.GetScan(14));
  EXPECT_EQ(badLabels->GetTotalPeaks(), 0);
  // Label data that fails its count check is dropped together with the peaks, so no half-read
  // extra information is handed out.
  EXPECT_EQ(badLabels->GetExtraScanInfo(), nullptr);
}

TEST_F(BadInput, DamagedScanIndexLeavesTheStreamWithoutScans) {
  // Leaves a gap inside the run header's range 5 to 14; the rows on both sides stay valid.
  Damage(path, "DELETE FROM scan_index WHERE controller_id = 1 AND scan_number = 9");
  CRawfile file(path.c_str(), 0);
  ASSERT_FALSE(file.IsError());  // opening reads no scan index
  // The run header is stored apart from the index and keeps its range, so it cannot tell whether
  // scans are available.
  EXPECT_EQ(file.GetRunHeader().lastScan, 14);
  // This call makes the reader load and check the index, so it has to come before the check of the
  // error text.
  EXPECT_EQ(file.NumScanIndexes(), 0);
  EXPECT_FALSE(file.GetErrorText().IsEmpty());
  // Scan 5 has an intact row of its own. It is refused because one gap discards the whole index,
  // not just the scans near it.
  EXPECT_EQ(file.GetScan(5), nullptr);
  EXPECT_EQ(file.FindScanPosition(1.0), -1);
  EXPECT_EQ(file.GetNextScanIndex(5, nullptr), -1);
  // A chromatogram of the stream is a failure, not an empty success.
  CRawChro tic(TRACE_TIC);
  CRawChro* chros[] = {&tic};
  EXPECT_EQ(file.GetChro(chros, 1, nullptr, 1, -1, -1), 0);
  EXPECT_EQ(tic.GetNumReadings(), 0);
  EXPECT_TRUE(file.GetVirtualDataObject()->IsIndexRefused());
  file.SetVirtualDataObject(PDA_DEVICE, 1);
  EXPECT_EQ(file.NumScanIndexes(), 3);  // other streams are unaffected
  EXPECT_FALSE(file.GetVirtualDataObject()->IsIndexRefused());
  // Uses the same chromatogram object that failed above, so a failed call must leave it fit for
  // another one.
  EXPECT_EQ(file.GetChro(chros, 1, nullptr, 1, -1, -1), 1);
}

TEST_F(BadInput, TruncatedOrCorruptedFilesNeverCrash) {
  const std::string bytes = Contents(path);
  // Baseline for the comparison below. It must come with no complaints, otherwise a complaint from
  // a damaged copy would prove nothing.
  std::string intact;
  {
    CRawfile file(path.c_str(), 0);
    ASSERT_FALSE(file.IsError());
    intact = ReadEverything(file);
    ASSERT_EQ(Complaints(file), "");
  }
  // Each file is refused with a reason, or reads as the intact run, or
  // says what it could not read.
  auto check = [&](const std::wstring& damaged) {
    CRawfile file(damaged.c_str(), 0);
    if (file.IsError()) {
      // A refusal without a reason would fail here, since the user would have nothing to act on.
      EXPECT_FALSE(file.GetErrorText().IsEmpty());
      EXPECT_EQ(file.NumberOfVirtualControllers(), 0);
      EXPECT_EQ(file.GetScan(5), nullptr);
      return;
    }
    const std::string read = ReadEverything(file);
    // A different result is accepted only if something was reported. An equal result passes with
    // or without a complaint, because the damage may lie in bytes that do not affect the counts.
    if (read != intact) {
      EXPECT_NE(Complaints(file), "") << read;
    }
  };
  // Cuts at 30, 60 and 90 percent of the length, so different parts of the run are lost each time.
  for (double keep : {0.3, 0.6, 0.9}) {
    SCOPED_TRACE(keep);
    const std::wstring cut = dir.File(L"cut.rawdb");
    Write(cut, bytes.substr(0, static_cast<size_t>(static_cast<double>(bytes.size()) * keep)));
    check(cut);
  }
  // Starts just behind SQLite's 100-byte file header, so that header survives, and steps by a
  // seventh of the file. This gives seven places spread from the first page to near the end.
  for (size_t at = 100; at < bytes.size(); at += bytes.size() / 7) {
    SCOPED_TRACE(at);
    std::string damaged = bytes;
    // The pattern is fixed, so a failure can be repeated. At offset 100 the byte is 3700 modulo
    // 256, which is 116. As 37 is odd, any 256 neighbouring bytes are all different. The bound
    // keeps the last block within the file.
    for (size_t i = at; i < std::min(at + 300, damaged.size()); ++i) damaged[i] = static_cast<char>(i * 37);
    const std::wstring garbled = dir.File(L"garbled.rawdb");
    Write(garbled, damaged);
    check(garbled);
  }
}

// Each damaged run: the run it starts from (the standard run, or the text
// run with logs, tune data, trailer values and methods), the damage, and the
// complaint it must draw, at opening or when the part is read.
struct DamagedRun {
  // Picks the writer: the standard run lacks the records that the log, tune, trailer, sequence and
  // method rows damage.
  bool textRun;
  const char* damage;
  // Compared as a substring, so a row may give just the part that matters.
  const char* complaint;  // empty: read without one
};

const DamagedRun kDamagedRuns[] = {
    {false, "SELECT 1", ""},
    {true, "SELECT 1", ""},
    // file header and controller list: refused at opening
    {false, "DELETE FROM file_header", "raw file without a header"},
    {false, "UPDATE file_header SET magic = 'other'", "not a raw file"},
    {false, "PRAGMA application_id = 7", "not a raw file"},
    {false, "UPDATE file_header SET revision = 0", "raw file of an unknown revision"},
    {false, "DROP TABLE run_headers", "damaged controller list: no such table: run_headers"},
    {false, "UPDATE run_headers SET first_scan = 15 WHERE controller_id = 1", "damaged run header"},
    {false, "UPDATE run_headers SET first_scan = 0 WHERE controller_id = 1", "damaged run header"},
    {false, "UPDATE controllers SET device_type = 6 WHERE id = 1", "damaged run header"},
    {false, "UPDATE controllers SET device_type = -1 WHERE id = 1", "damaged run header"},
    {false, "UPDATE controllers SET number = 0 WHERE id = 1", "damaged run header"},
    {false, "DROP TABLE channel_labels", "damaged channel labels: no such table: channel_labels"},
    {false, "UPDATE channel_labels SET channel = -1 WHERE controller_id = 3 AND channel = 1",
     "damaged channel labels of controller 3: channel -1 where 1 was expected"},
    {false, "UPDATE channel_labels SET channel = 2147483647 WHERE controller_id = 3 AND channel = 2",
     "damaged channel labels of controller 3: channel 2147483647 where 2 was expected"},
    {false, "UPDATE file_header SET created = 'yesterday'", "damaged file header: the creation time is not a time"},
    {false, "UPDATE file_header SET created = -1", "damaged file header: the creation time is not a time"},
    {false, "UPDATE file_header SET created = 1.5", "damaged file header: the creation time is not a time"},
    // scan index: the stream keeps no scans
    {false, "DELETE FROM scan_index WHERE controller_id = 1 AND scan_number = 9",
     "damaged scan index of controller 1: scan 9 is missing between 8 and 10"},
    {false, "DELETE FROM scan_index WHERE controller_id = 1 AND scan_number IN (5, 6)",
     "damaged scan index of controller 1: scans 5 to 6 are missing before 7"},
    {false, "DELETE FROM scan_index WHERE controller_id = 1", "the index holds none of the run header's scans 5 to 14"},
    {false, "UPDATE run_headers SET last_scan = 16 WHERE controller_id = 1",
     "damaged scan index of controller 1: the run header's last scan 16 lies beyond the index, which ends at scan 14"},
    {false, "UPDATE scan_index SET scan_number = 15 WHERE controller_id = 1 AND scan_number = 14",
     "damaged scan index of controller 1: scan 15 lies beyond the run header's last scan 14"},
    {false, "UPDATE run_headers SET first_scan = 6 WHERE controller_id = 1",
     "damaged scan index of controller 1: scan 5 lies before the run header's first scan 6"},
    {false, "UPDATE scan_index SET start_time = 1.05 WHERE controller_id = 1 AND scan_number = 7",
     "damaged scan index of controller 1: scan 7 at 1.05 min comes before scan 6 at 1.10 min"},
    {false, "UPDATE scan_index SET start_time = 1.096 WHERE controller_id = 1 AND scan_number = 7",
     "damaged scan index of controller 1: scan 7 at 1.096 min comes before scan 6 at 1.100 min"},
    {false, "UPDATE scan_index SET start_time = 1e999 WHERE controller_id = 1 AND scan_number = 7",
     "damaged scan index of controller 1: the time of scan 7 is not finite"},
    {false, "UPDATE scan_index SET num_peaks = -1 WHERE controller_id = 1 AND scan_number = 5",
     "damaged scan index of controller 1: scan 5: peak count -1"},
    {false, "UPDATE scan_index SET num_segments = -1 WHERE controller_id = 1 AND scan_number = 5",
     "damaged scan index of controller 1: scan 5: segment count -1"},
    {false, "UPDATE scan_index SET num_channels = 2147483647 WHERE controller_id = 3 AND scan_number = 2",
     "damaged scan index of controller 3: scan 2: channel count 2147483647 for 2 readings"},
    {false, "UPDATE scan_index SET num_channels = 1 WHERE controller_id = 1 AND scan_number = 5",
     "damaged scan index of controller 1: scan 5: channel count 1 for 3 points of a scan without channels"},
    {false, "UPDATE scan_index SET num_peaks = 1099511627776 WHERE controller_id = 1 AND scan_number = 5",
     "damaged scan index of controller 1: a number out of range in the row of scan 5"},
    {false, "DROP TABLE scan_index", "damaged scan index of controller 1: no such table: scan_index"},
    {false, "DROP TABLE scan_segments", "damaged scan segments: no such table: scan_segments"},
    {false, "UPDATE scan_index SET event_index = 99 WHERE controller_id = 1 AND scan_number = 5",
     "damaged scan index of controller 1: scan 5 refers to a missing scan event 99"},
    {false, "DELETE FROM scan_events WHERE controller_id = 1",
     "damaged scan index of controller 1: scan 5 refers to a missing scan event 0"},
    // scan events
    {false, "UPDATE scan_events SET event_index = 99 WHERE controller_id = 1 AND event_index = 0",
     "scan events out of order"},
    {false, "UPDATE scan_events SET precursors = zeroblob(7) WHERE controller_id = 1 AND ms_order = 2",
     "damaged precursor masses of scan event 1 of controller 1"},
    {false, "UPDATE scan_events SET precursors = zeroblob(16) WHERE controller_id = 1 AND ms_order = 2",
     "damaged precursor masses of scan event 1 of controller 1"},  // two masses for one reaction
    {false, "UPDATE scan_events SET mass_ranges = zeroblob(9) WHERE controller_id = 1 AND event_index = 0",
     "damaged mass ranges of scan event 0 of controller 1"},
    {false, "DROP TABLE scan_events", "damaged scan events: no such table: scan_events"},
    // a scan's peaks: each blob against its count
    {false, "UPDATE scan_segments SET positions = zeroblob(16) WHERE controller_id = 1 AND scan_number = 6",
     "damaged peaks of scan 6 (scan 6 segment 0: positions hold 16 bytes for 3 peaks)"},
    {false, "UPDATE scan_segments SET intensities = zeroblob(32) WHERE controller_id = 1 AND scan_number = 6",
     "damaged peaks of scan 6 (scan 6 segment 0: intensities hold 32 bytes for 3 peaks)"},
    {false, "UPDATE scan_segments SET flags = zeroblob(2) WHERE controller_id = 1 AND scan_number = 6",
     "damaged peaks of scan 6 (scan 6 segment 0: flags hold 2 bytes for 3 peaks)"},
    {false, "UPDATE scan_segments SET flags = zeroblob(4) WHERE controller_id = 1 AND scan_number = 6",
     "damaged peaks of scan 6 (scan 6 segment 0: flags hold 4 bytes for 3 peaks)"},
    {false, "UPDATE scan_segments SET low_mass = 311 WHERE controller_id = 1 AND scan_number = 6",
     "damaged peaks of scan 6 (scan 6 segment 0: low mass 311 above high mass 310)"},
    {false, "UPDATE scan_segments SET peak_count = 4 WHERE controller_id = 1 AND scan_number = 6",
     "damaged peaks of scan 6"},
    {false, "DELETE FROM scan_segments WHERE controller_id = 1 AND scan_number = 6", "damaged peaks of scan 6"},
    {false, "UPDATE label_peaks SET peak_count = peak_count + 1 WHERE controller_id = 1 AND scan_number = 14",
     "damaged peaks of scan 14"},
    // records
    {true, "UPDATE status_log_labels SET position = 9 WHERE position = 0", "damaged status log labels"},
    {true, "UPDATE status_log_entries SET time = 0.0 WHERE entry = 1 AND controller_id = 1", "damaged status log"},
    {true, "UPDATE status_log_values SET position = 9 WHERE controller_id = 1 AND entry = 0 AND position = 0", "damaged status log values"},
    {true, "UPDATE tune_data SET position = 5 WHERE segment = 1 AND position = 1", "damaged tune data"},
    {true, "UPDATE trailer_labels SET position = 5 WHERE position = 1", "damaged trailer labels"},
    {true, "UPDATE trailer_values SET position = 5 WHERE position = 1", "damaged trailer values"},
    {true, "UPDATE error_log SET time = 1e999", "damaged error log"},
    {true, "ALTER TABLE file_info RENAME COLUMN user_label_5 TO other", "damaged file information"},
    {true, "ALTER TABLE sequence_row RENAME COLUMN vial TO other", "damaged sequence row"},
    {true, "UPDATE sequence_row SET sample_type = 99", "damaged sequence row: sample type 99"},
    {true, "UPDATE sequence_row SET row_number = -1", "damaged sequence row: row number -1"},
    {true, "UPDATE sequence_row SET dilution_factor = 0", "damaged sequence row: dilution factor 0"},
    {true, "UPDATE sequence_row SET injection_volume = 1e999", "damaged sequence row: injection volume inf"},
    {true, "UPDATE method_streams SET storage = 99 WHERE storage = (SELECT MIN(storage) FROM method_streams)", "damaged instrument method streams"},
    {true, "ALTER TABLE method_storages RENAME COLUMN description TO other", "damaged instrument methods"},
};

TEST_F(BadInput, EachDamageDrawsItsComplaint) {
  for (const DamagedRun& run : kDamagedRuns) {
    // Prints the SQL with any failure in this pass, as the rows have no names of their own.
    SCOPED_TRACE(run.damage);
    const std::wstring damaged = dir.File(run.textRun ? L"text.rawdb" : L"damaged.rawdb");
    // Removes the result of the previous row, so damage does not add up. Removing a file that does
    // not exist is no error.
    fs::remove(Narrow(damaged));
    if (run.textRun) {
      ASSERT_TRUE(textrun::WriteTextRun(damaged));
    } else {
      Write(damaged, Contents(path));
    }
    Damage(damaged, (std::string("PRAGMA ignore_check_constraints = ON; ") + run.damage).c_str());
    CRawfile file(damaged.c_str(), 0);
    // For a refused file the reason is already in its error text, so reading is skipped and
    // Complaints returns that text alone.
    if (!file.IsError()) ReadEverything(file);
    const std::string complaints = Complaints(file);
    // An empty expectation is checked for equality, because searching for an empty string would
    // succeed in any text.
    if (*run.complaint == 0) {
      EXPECT_EQ(complaints, "");
    } else {
      EXPECT_NE(complaints.find(run.complaint), std::string::npos) << "complaints: " << complaints;
    }
  }
}

TEST_F(BadInput, ReadingNeverChangesTheFile) {
  const std::string before = Contents(path);
  const auto stamp = fs::last_write_time(Narrow(path));
  {
    // The inner scope closes the file before the journal is put beside it, so the second opening
    // decides anew how to open.
    CRawfile file(path.c_str(), 0);
    ASSERT_FALSE(file.IsError());
    ReadEverything(file);
  }
  // With a journal beside it the file is opened without the immutable
  // promise, and still only read.
  Write(path + L"-journal", "");
  {
    // An empty journal holds nothing to roll back, so SQLite has no reason to restore pages, and
    // the content must stay as it was.
    CRawfile file(path.c_str(), 0);
    ASSERT_FALSE(file.IsError()) << file.GetErrorText().ToUtf8();
    ReadEverything(file);
  }
  // The test made this journal itself and has to remove it before the check for leftover side
  // files.
  fs::remove(Narrow(path + L"-journal"));
  EXPECT_EQ(Contents(path), before);
  // Also catches a write that put the same bytes back, which comparing the content cannot show.
  EXPECT_EQ(fs::last_write_time(Narrow(path)), stamp);
  // These are the side files SQLite creates for write-ahead logging and rollback.
  for (const char* suffix : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(fs::exists(Narrow(path) + suffix)) << suffix;
}

}  // namespace

TEST_F(BadInput, DamagedValuesAreRefusedAndTheRecordNamed) {
  // Little-endian doubles for hand-made blobs: 3, 2, 1 (descending) and NaN.
  constexpr const char* kDescending = "X'0000000000000840' || X'0000000000000040' || X'000000000000F03F'";
  // Each case tells how far the reader must get before it can notice the damage, so the test also
  // fixes the stage at which a fault is reported, not just its text.
  struct Case {
    const char* name;
    std::string sql;
    int reading;          // 0: opening fails; 1: the stream's index; 2: GetScan(5)
    const wchar_t* named;  // what the error text must hold
  };
  // The descending and NaN blobs are 24 bytes long, right for the 3 peaks of scan 5, so they pass
  // the length check and reach the check of the values. The last case changes only the index, to 4
  // peaks; the segment still holds 3, and the conflict shows only when the scan itself is read.
  const Case cases[] = {
      {"tolerance unit", "UPDATE run_headers SET tolerance_unit = 7 WHERE controller_id = 1", 0, L"controller 1"},
      {"filter mass precision", "UPDATE run_headers SET filter_mass_precision = 40 WHERE controller_id = 1", 0,
       L"filter mass precision"},
      {"infinite tolerance", "UPDATE run_headers SET mass_tolerance = 1e999 WHERE controller_id = 1", 0,
       L"mass tolerance"},
      {"missing run header", "DELETE FROM run_headers WHERE controller_id = 2", 0, L"controller 2 has no run header"},
      {"polarity", "UPDATE scan_events SET polarity = 5 WHERE controller_id = 1 AND event_index = 0", 1,
       L"scan event 0 of controller 1: polarity"},
      {"scan mode", "UPDATE scan_events SET scan_mode = 9 WHERE controller_id = 1", 1, L"scan mode"},
      {"data kind", "UPDATE scan_events SET data_kind = -2 WHERE controller_id = 1", 1, L"data kind"},
      {"oversized range blob", "UPDATE scan_events SET mass_ranges = zeroblob(70000) WHERE controller_id = 1", 1,
       L"too many mass ranges"},
      {"packet type", "UPDATE scan_index SET packet_type = 7 WHERE controller_id = 1 AND scan_number = 9", 1,
       L"scan 9: packet type"},
      {"infinite total", "UPDATE scan_index SET tic = -1e999 WHERE controller_id = 1 AND scan_number = 9", 1,
       L"scan 9: value not finite"},
      {"positions not ascending",
       std::string("UPDATE scan_segments SET positions = ") + kDescending +
           " WHERE controller_id = 1 AND scan_number = 5 AND segment = 0",
       2, L"scan 5 segment 0: positions not ascending"},
      {"NaN intensity",
       "UPDATE scan_segments SET intensities = X'000000000000F87F' || X'000000000000F87F' || X'000000000000F87F'"
       " WHERE controller_id = 1 AND scan_number = 5",
       2, L"scan 5 segment 0: peak 0 not finite"},
      {"peak count", "UPDATE scan_index SET num_peaks = 4 WHERE controller_id = 1 AND scan_number = 5", 2,
       L"peak count disagrees"},
  };
  // Taken before the first damage and written back for each case, so one case cannot hide the
  // effect of the next.
  const std::string pristine = Contents(path);
  for (const Case& c : cases) {
    Write(path, pristine);
    Damage(path, c.sql.c_str());
    CRawfile file(path.c_str(), 0);
    if (c.reading == 0) {
      EXPECT_TRUE(file.IsError()) << c.name;
    } else {
      ASSERT_FALSE(file.IsError()) << c.name;
      file.SetVirtualDataObject(MS_DEVICE, 1);
      if (c.reading == 1) {
        // Asking for the count loads the index. Without this call the error text checked at the
        // end of the loop would not yet name the record.
        EXPECT_EQ(file.NumScanIndexes(), 0) << c.name;
      } else {
        std::unique_ptr<CRawScan> scan(file.GetScan(5));
        // Damage inside one scan leaves the index usable, so an object without peaks is expected,
        // not null.
        ASSERT_NE(scan, nullptr) << c.name;
        EXPECT_EQ(scan->GetTotalPeaks(), 0) << c.name;
      }
    }
    EXPECT_NE(file.GetErrorText().Find(c.named), -1) << c.name << ": " << file.GetErrorText().ToUtf8();
  }
}
