#include "platform/rawfile/CRawfile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/rawfile/CRawScan.h"
#include "support/RawFixture.h"

namespace {

namespace fs = std::filesystem;

std::string Narrow(const std::wstring& path) { return WideToUtf8(path); }

// Runs fixed SQL on a file with the plain SQLite API, to damage it on purpose.
void Damage(const std::wstring& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Narrow(path).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string Contents(const std::wstring& path) {
  std::ifstream in(Narrow(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::wstring& path, const std::string& bytes) {
  std::ofstream(Narrow(path), std::ios::binary) << bytes;
}

// Reads everything a display would; must never crash or read out of bounds.
void ReadEverything(CRawfile& file) {
  for (int c = 0; c < file.NumberOfVirtualControllers(); ++c) {
    VirtualDeviceType types[8];
    file.EnumerateVirtualControllers(8, types);
    file.SetVirtualDataObject(types[c], file.ControllerIndexToNumber(types[c], 0));
    const runheader& header = file.GetRunHeader();
    for (int s = header.firstScan; s <= header.lastScan && s > 0; ++s) {
      std::unique_ptr<CRawScan> scan(file.GetScan(s));
      _vx_scan_index index{};
      file.GetScanIndex(index, s);
    }
    file.GetFilterList(header.firstScan, header.lastScan);
  }
}

class BadInput : public ::testing::Test {
protected:
  void SetUp() override {
    path = dir.File(L"run.rawdb");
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
  Damage(foreign, "CREATE TABLE t (x); INSERT INTO t VALUES (1)");
  const std::wstring headless = dir.File(L"headless.rawdb");
  Write(headless, Contents(path));
  Damage(headless, "DELETE FROM file_header");
  const std::wstring tiny = dir.File(L"tiny.rawdb");
  Write(tiny, Contents(path).substr(0, 1000));

  const std::wstring cases[] = {
      dir.File(L"missing.rawdb"), Utf8ToWide(dir.Path().string()), text, empty, foreign,
      headless, tiny, L"",
  };
  for (const std::wstring& c : cases) {
    CRawfile file(c.c_str(), 0);
    EXPECT_TRUE(file.IsError()) << Narrow(c);
    EXPECT_FALSE(file.GetErrorText().IsEmpty()) << Narrow(c);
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
  EXPECT_EQ(file.NumberOfVirtualControllers(), 5);
  CRawfile missing(dir.File(L"none?mode=rwc").c_str(), 0);
  EXPECT_TRUE(missing.IsError());
  EXPECT_FALSE(fs::exists(Narrow(dir.File(L"none"))));
}

TEST_F(BadInput, BlobWhoseLengthDoesNotMatchItsCountGivesAnEmptyScan) {
  Damage(path, "UPDATE scan_segments SET positions = zeroblob(7) WHERE scan_number = 6");
  Damage(path, "UPDATE label_peaks SET peak_count = 3 WHERE scan_number = 14");
  CRawfile file(path.c_str(), 0);
  ASSERT_FALSE(file.IsError());
  std::unique_ptr<CRawScan> good(file.GetScan(5));
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->GetNumPeaks(0), 3);
  EXPECT_TRUE(file.GetErrorText().IsEmpty());

  std::unique_ptr<CRawScan> bad(file.GetScan(6));
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->GetTotalPeaks(), 0);
  ASSERT_NE(bad->GetScanIndex(), nullptr);
  EXPECT_EQ(bad->GetScanIndex()->numPeaks, 3);  // the index still tells what was stored
  EXPECT_NE(file.GetErrorText().Find(L"scan 6"), -1);

  std::unique_ptr<CRawScan> badLabels(file.GetScan(14));
  EXPECT_EQ(badLabels->GetTotalPeaks(), 0);
  EXPECT_EQ(badLabels->GetExtraScanInfo(), nullptr);
}

TEST_F(BadInput, DamagedScanIndexLeavesTheStreamWithoutScans) {
  Damage(path, "DELETE FROM scan_index WHERE controller_id = 1 AND scan_number = 9");
  CRawfile file(path.c_str(), 0);
  ASSERT_FALSE(file.IsError());  // opening reads no scan index
  EXPECT_EQ(file.GetRunHeader().lastScan, 14);
  EXPECT_EQ(file.NumScanIndexes(), 0);
  EXPECT_FALSE(file.GetErrorText().IsEmpty());
  EXPECT_EQ(file.GetScan(5), nullptr);
  EXPECT_EQ(file.FindScanPosition(1.0), -1);
  EXPECT_EQ(file.GetNextScanIndex(5, nullptr), -1);
  file.SetVirtualDataObject(PDA_DEVICE, 1);
  EXPECT_EQ(file.NumScanIndexes(), 3);  // other streams are unaffected
}

TEST_F(BadInput, TruncatedOrCorruptedFilesNeverCrash) {
  const std::string bytes = Contents(path);
  for (double keep : {0.3, 0.6, 0.9}) {
    const std::wstring cut = dir.File(L"cut.rawdb");
    Write(cut, bytes.substr(0, static_cast<size_t>(static_cast<double>(bytes.size()) * keep)));
    CRawfile file(cut.c_str(), 0);
    if (!file.IsError()) ReadEverything(file);
  }
  for (size_t at = 100; at < bytes.size(); at += bytes.size() / 7) {
    std::string damaged = bytes;
    for (size_t i = at; i < std::min(at + 300, damaged.size()); ++i) damaged[i] = static_cast<char>(i * 37);
    const std::wstring garbled = dir.File(L"garbled.rawdb");
    Write(garbled, damaged);
    CRawfile file(garbled.c_str(), 0);
    if (!file.IsError()) ReadEverything(file);
  }
}

TEST_F(BadInput, ReadingNeverChangesTheFile) {
  const std::string before = Contents(path);
  const auto stamp = fs::last_write_time(Narrow(path));
  {
    CRawfile file(path.c_str(), 0);
    ASSERT_FALSE(file.IsError());
    ReadEverything(file);
  }
  // With a journal beside it the file is opened without the immutable
  // promise, and still only read.
  Write(path + L"-journal", "");
  {
    CRawfile file(path.c_str(), 0);
    ASSERT_FALSE(file.IsError()) << file.GetErrorText().ToUtf8();
    ReadEverything(file);
  }
  fs::remove(Narrow(path + L"-journal"));
  EXPECT_EQ(Contents(path), before);
  EXPECT_EQ(fs::last_write_time(Narrow(path)), stamp);
  for (const char* suffix : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(fs::exists(Narrow(path) + suffix)) << suffix;
}

}  // namespace

TEST_F(BadInput, DamagedValuesAreRefusedAndTheRecordNamed) {
  // Little-endian doubles for hand-made blobs: 3, 2, 1 (descending) and NaN.
  constexpr const char* kDescending = "X'0000000000000840' || X'0000000000000040' || X'000000000000F03F'";
  struct Case {
    const char* name;
    std::string sql;
    int reading;          // 0: opening fails; 1: the stream's index; 2: GetScan(5)
    const wchar_t* named;  // what the error text must hold
  };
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
        EXPECT_EQ(file.NumScanIndexes(), 0) << c.name;
      } else {
        std::unique_ptr<CRawScan> scan(file.GetScan(5));
        ASSERT_NE(scan, nullptr) << c.name;
        EXPECT_EQ(scan->GetTotalPeaks(), 0) << c.name;
      }
    }
    EXPECT_NE(file.GetErrorText().Find(c.named), -1) << c.name << ": " << file.GetErrorText().ToUtf8();
  }
}
