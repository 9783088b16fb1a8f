// Status logs, tune data, trailer values, error log, file information,
// sequence row and file header of raw files written in the tests.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

#include "platform/rawfile/CRawfile.h"
#include "platform/rawfile/RecordReaders.h"
#include "platform/win32/FileTime.h"
#include "support/RawFixture.h"

namespace {

using rawfixture::Scan;
using rawfixture::Segment;

// Turns literals into the vector type that the writer takes and the readers fill, so one notation
// serves for input and for expected results.
std::vector<CString> Texts(std::initializer_list<const wchar_t*> texts) {
  return std::vector<CString>(texts.begin(), texts.end());
}

// Changes a finished raw file directly as an SQLite database, for states the tests do not reach
// through the writer. The ASSERT macros return without a value, so the function has to be void.
// They leave only this function: after a failed statement the caller goes on, with the failure
// recorded.
void Execute(const std::wstring& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(WideToUtf8(path).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The status log of the MS stream: entries at 1.0, 1.1, 1.1 (a tie) and
// 1.3 minutes, each with the readings "Temp:" and "Flow:".
constexpr float kEntryTimes[] = {1.0f, 1.1f, 1.1f, 1.3f};

// The time of day is fixed at 12:30:15, which the file header test expects to read back. The zero
// after the month is the day of the week, which SystemTimeToFileTime ignores.
FILETIME Date(WORD year, WORD month, WORD day) {
  const SYSTEMTIME time{year, month, 0, day, 12, 30, 15, 0};
  FILETIME out{};
  EXPECT_TRUE(SystemTimeToFileTime(&time, &out));
  return out;
}

// Writes the run that most tests here read: an MS stream with five scans at 1.0 to 1.4 minutes, a
// PDA stream with one scan and a status stream with none. The order of the AddController calls
// matters, because the file information test expects the PDA at position 1 and the status device
// at position 2.
bool WriteRecordsRun(const std::wstring& path) {
  CRawfileWriter writer(path.c_str());
  writer.SetCreationDate(Date(1850, 3, 1));
  RawControllerSettings settings;
  const int ms = writer.AddController(MS_DEVICE, settings);
  for (int s = 0; s < 5; ++s)
    if (!writer.AddScan(ms, Scan(1.0 + 0.1 * s, PACKET_CENTROID, {Segment({{100.0, 10.0}})}))) return false;
  const int pda = writer.AddController(PDA_DEVICE, settings);
  if (!writer.AddScan(pda, Scan(1.0, PACKET_PROFILE, {Segment({{200.0, 1.0}, {202.0, 2.0}})}))) return false;
  const int status = writer.AddController(STATUS_DEVICE, settings);

  bool ok = writer.SetStatusLogHeader(ms, Texts({L"Temp:", L"Flow:"}));
  for (size_t i = 0; i < std::size(kEntryTimes); ++i) {
    CString temp, flow;
    // The readings count up with the entry, so the two entries at 1.1 minutes can be told apart: i
    // = 1 logs "271" and "0.2", i = 2 logs "272" and "0.3".
    temp.Format(L"%d", 270 + static_cast<int>(i));
    flow.Format(L"%.1f", 0.1 * static_cast<double>(i + 1));
    // Since ok comes first in the condition, nothing more is written after the first refusal, and
    // the function returns false at the end.
    ok = ok && writer.AddStatusLogEntry(ms, kEntryTimes[i], {temp, flow});
  }
  ok = ok && writer.SetStatusLogHeader(status, Texts({L"Vacuum:"})) &&
       writer.AddStatusLogEntry(status, 0.5f, Texts({L"1e-5"})) &&
       writer.AddStatusLogEntry(status, 2.5f, Texts({L"2e-5"}));
  // Each segment brings its own labels, and the three differ in length (2, 1 and 3), so a reader
  // that reused the labels of a neighbouring segment would be noticed.
  ok = ok && writer.AddTuneSegment(ms, Texts({L"Capillary Temp", L"Sheath Gas"}), Texts({L"270", L"35"})) &&
       writer.AddTuneSegment(ms, Texts({L"Capillary Temp"}), Texts({L"280"})) &&
       writer.AddTuneSegment(ms, Texts({L"Capillary Temp", L"Sheath Gas", L"Polarity"}),
                             Texts({L"290", L"45", L"Positive"}));
  // Only scans 2 and 4 get values. Scans 1, 3 and 5 share the labels but have no trailer of their
  // own, which the tests for empty and damaged trailers rely on.
  ok = ok && writer.SetTrailerExtraHeader(ms, Texts({L"Charge State:", L"Injection Time (ms):"})) &&
       writer.AddTrailerExtra(ms, 2, Texts({L"2", L"12.50"})) &&
       writer.AddTrailerExtra(ms, 4, Texts({L"1", L"3.25"}));
  ok = ok && writer.AddErrorLogEntry(0.25f, L"Vacuum low") && writer.AddErrorLogEntry(1.5f, L"Spray unstable") &&
       writer.AddErrorLogEntry(7.75f, L"Pump pressure high");
  const CString labels[kUserTextCount] = {L"Study", L"Client", L"Laboratory", L"Company", L"Phone"};
  CSeqRow row;
  row.SetSampleName(L"Mix 7");
  row.SetComment(L"first line\r\nsecond line\r\n\r\nthird line");
  // Each user text contains its own label, so text 2 must read back as "text Laboratory" and a
  // shift by one position would show.
  for (int n = 0; n < kUserTextCount; ++n) row.SetUserText(n, CString(L"text ") + labels[n]);
  row.SetInstMethod(L"lcms-method");
  row.SetProcMethod(L"quan-method");
  row.SetVial(L"B7");
  row.SetLevel(L"High");
  row.SetSampleId(L"ID-77");
  // The numbers are row number, sample type, injection volume, sample weight, sample volume,
  // internal standard amount and dilution factor. They are all different, so two swapped fields
  // cannot go unnoticed.
  row.SetRowInfo(seqrowinfo{12, SAMPLE_STD_BRACKET, 2.5, 0.125, 1000.0, 4.0, 10.0});
  ok = ok && writer.SetUserLabels(labels) && writer.SetSeqRow(row);
  // Close runs only if every record was accepted, and its own result counts too.
  return ok && writer.Close();
}

// The run is written once for the whole suite and only read by its tests, while each test opens
// its own CRawfile. A test that changed the file on disk would affect those after it, so the
// damage tests below write their own files.
class RawRecords : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_dir = new rawfixture::TempDir();
    s_path = s_dir->File(L"records.rawdb");
    ASSERT_TRUE(WriteRecordsRun(s_path));
  }
  static void TearDownTestSuite() {
    delete s_dir;
    s_dir = nullptr;
  }
  void SetUp() override {
    file = std::make_unique<CRawfile>(s_path.c_str(), 0);
    ASSERT_FALSE(file->IsError()) << file->GetErrorText().ToUtf8();
    // This also selects the stream that calls on the file itself, such as IsStatusLogExist and
    // GetRunHeader, answer for. A test that selects another stream changes those answers from then
    // on.
    ms = file->SetVirtualDataObject(MS_DEVICE, 1);
    ASSERT_NE(ms, nullptr);
  }
  static rawfixture::TempDir* s_dir;
  static std::wstring s_path;
  // Destroyed with the fixture after each test, so the reader is gone before TearDownTestSuite
  // deletes the directory object.
  std::unique_ptr<CRawfile> file;
  CVirtualData* ms = nullptr;
};

rawfixture::TempDir* RawRecords::s_dir = nullptr;
std::wstring RawRecords::s_path;

TEST_F(RawRecords, StatusLogEntryInForceAtExactTimesBetweenThemAndAtTies) {
  EXPECT_EQ(file->IsStatusLogExist(), 1);
  ASSERT_EQ(ms->StatusLogEntryCount(), 4);
  EXPECT_EQ(file->GetRunHeader().statusLogCount, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ms->GetStatusLogTime(i), kEntryTimes[i]) << i;

  struct Case {
    double time;
    float entryTime;
    const wchar_t* temp;  // which entry answered
  };
  // The entry times are floats but the question is a double. As a double, 1.1f is about
  // 1.10000002, which lies above 1.1, so a plain comparison in double would answer with the entry
  // at 1.0 and "270". The row for 1.1 requires the two to count as equal. The temperature tells
  // which of the tied entries was chosen.
  const Case cases[] = {
      {0.2, 1.0f, L"270"},    // before the first entry: the first
      {1.0, 1.0f, L"270"},    // at an entry's time: that entry
      {1.05, 1.0f, L"270"},   // between two: the earlier
      {1.1, 1.1f, L"272"},    // a tie: the last of the entries with that time
      {1.2999, 1.1f, L"272"},
      {1.3, 1.3f, L"273"},    // 1.3 as a double meets the entry logged as 1.3f
      {99.0, 1.3f, L"273"},   // after the last: the last
  };
  for (const Case& c : cases) {
    // A value that no entry has, so the check below proves that the call set the time.
    float time = -7.0f;
    std::vector<CString> labels, values;
    ASSERT_EQ(GetStatusLogAtTime(c.time, time, labels, values, ms), 1) << c.time;
    EXPECT_EQ(time, c.entryTime) << c.time;
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], L"Temp:");
    EXPECT_EQ(labels[1], L"Flow:");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], c.temp) << c.time;
  }
}

TEST_F(RawRecords, StatusLogOutsideItsEntriesAndOnAStreamWithoutOne) {
  // Valid entry numbers are 0 to 3. Just outside them the time is -1, which no entry in this run
  // has.
  EXPECT_EQ(ms->GetStatusLogTime(-1), -1.0f);
  EXPECT_EQ(ms->GetStatusLogTime(4), -1.0f);
  RawLabelValues entry;
  EXPECT_FALSE(ms->GetStatusLog().GetEntry(4, entry));
  EXPECT_TRUE(entry.IsEmpty());

  CVirtualData* pda = file->SetVirtualDataObject(PDA_DEVICE, 1);
  ASSERT_NE(pda, nullptr);
  // Selecting the PDA stream is enough to change the answers of the file and its run header,
  // although the MS stream still has its log.
  EXPECT_EQ(file->IsStatusLogExist(), 0);
  EXPECT_EQ(pda->StatusLogEntryCount(), 0);
  EXPECT_EQ(file->GetRunHeader().statusLogCount, 0);
  // Without a log the time keeps its old value, while the label and value lists are emptied. A
  // caller must therefore test the return value before using the time.
  float time = 5.0f;
  std::vector<CString> labels{L"stale"}, values{L"stale"};
  EXPECT_EQ(GetStatusLogAtTime(1.0, time, labels, values, pda), 0);
  EXPECT_EQ(time, 5.0f);
  EXPECT_TRUE(labels.empty());
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(GetStatusLogAtTime(1.0, time, labels, values, nullptr), 0);
}

TEST_F(RawRecords, StatusOnlyStreamCountsItsEntriesInTheRunHeader) {
  CVirtualData* status = file->SetVirtualDataObject(STATUS_DEVICE, 1);
  ASSERT_NE(status, nullptr);
  // The stream has entries but no scans, so the header's count cannot depend on scans being there.
  EXPECT_EQ(file->GetRunHeader().statusLogCount, 2);
  EXPECT_EQ(file->NumScanIndexes(), 0);
  EXPECT_EQ(status->GetStatusLogTime(1), 2.5f);
  RawLabelValues entry;
  float time = 0.0f;
  // The overload that fills one RawLabelValues follows the same rule: 2.0 lies between the entries
  // at 0.5 and 2.5, so the earlier one answers.
  ASSERT_EQ(GetStatusLogAtTime(2.0, time, entry, status), 1);
  EXPECT_EQ(time, 0.5f);
  EXPECT_EQ(entry.values, Texts({L"1e-5"}));
}

TEST_F(RawRecords, TuneSegmentsByNumber) {
  ASSERT_EQ(ms->TuneSegmentCount(), 3);
  std::vector<CString> labels, values;
  // Segments are numbered from 0, so 2 is the last of three. Reading segment 1 into the same
  // vectors afterwards must replace the three items with one rather than add to them.
  ASSERT_EQ(GetTuneDataAtSegment(2, labels, values, ms), 1);
  EXPECT_EQ(labels, Texts({L"Capillary Temp", L"Sheath Gas", L"Polarity"}));
  EXPECT_EQ(values, Texts({L"290", L"45", L"Positive"}));
  ASSERT_EQ(GetTuneDataAtSegment(1, labels, values, ms), 1);
  EXPECT_EQ(values, Texts({L"280"}));
  for (int segment : {-1, 3})
    EXPECT_EQ(GetTuneDataAtSegment(segment, labels, values, ms), 0) << segment;
  // The vectors still held segment 1 before the loop, so finding them empty shows that a failed
  // read clears them.
  EXPECT_TRUE(labels.empty());
  EXPECT_EQ(file->SetVirtualDataObject(PDA_DEVICE, 1)->TuneSegmentCount(), 0);
}

TEST_F(RawRecords, TrailerPairsOfOneScan) {
  std::vector<CString> labels, values;
  ASSERT_EQ(GetTrailerExtraDataAtScan(2, labels, values, file->GetVirtualMS()), 1);
  EXPECT_EQ(labels, Texts({L"Charge State:", L"Injection Time (ms):"}));
  EXPECT_EQ(values, Texts({L"2", L"12.50"}));
  ASSERT_EQ(GetTrailerExtraDataAtScan(4, labels, values, ms), 1);
  EXPECT_EQ(values, Texts({L"1", L"3.25"}));
  // A scan without values, scans outside the run, a stream without trailers.
  for (int scan : {1, 0, 6})
    EXPECT_EQ(GetTrailerExtraDataAtScan(scan, labels, values, ms), 0) << scan;
  // Scan 1 is in the run but has no values; 0 and 6 lie on either side of the valid numbers 1 to
  // 5. They all end the same way, with 0 returned and the lists cleared.
  EXPECT_TRUE(labels.empty());
  EXPECT_EQ(GetTrailerExtraDataAtScan(1, labels, values, file->SetVirtualDataObject(PDA_DEVICE, 1)), 0);
}

TEST_F(RawRecords, ErrorLogOfThreeEntries) {
  ASSERT_EQ(file->GetErrorCount(), 3);
  const float times[] = {0.25f, 1.5f, 7.75f};
  const wchar_t* texts[] = {L"Vacuum low", L"Spray unstable", L"Pump pressure high"};
  for (int i = 0; i < 3; ++i) {
    CErrorLogItem item;
    ASSERT_EQ(file->GetErrorLog(i, item), 1);
    EXPECT_EQ(item.Time(), times[i]);
    EXPECT_EQ(item.ErrorText(), texts[i]);
  }
  // Entry numbers run from 0 to 2. Unlike the label and value readers, a failed GetErrorLog leaves
  // the caller's item as it was.
  CErrorLogItem untouched(9.0f, L"kept");
  EXPECT_EQ(file->GetErrorLog(3, untouched), 0);
  EXPECT_EQ(file->GetErrorLog(-1, untouched), 0);
  EXPECT_EQ(untouched.ErrorText(), L"kept");
}

TEST_F(RawRecords, SequenceRowWithAMultiLineCommentAndFileInformation) {
  const CSeqRow& row = file->GetSeqRow();
  EXPECT_EQ(row.SampleName(), L"Mix 7");
  EXPECT_EQ(row.Comment(), L"first line\r\nsecond line\r\n\r\nthird line");
  EXPECT_EQ(row.UserText(2), L"text Laboratory");
  // There are five user texts, numbered 0 to 4. Asking for the next one gives an empty string, and
  // the same holds for the user labels below.
  EXPECT_EQ(row.UserText(5), L"");
  EXPECT_EQ(row.InstMethod(), L"lcms-method");
  EXPECT_EQ(row.ProcMethod(), L"quan-method");
  EXPECT_EQ(row.Vial(), L"B7");
  EXPECT_EQ(row.Level(), L"High");
  EXPECT_EQ(row.SampleId(), L"ID-77");
  const seqrowinfo& info = row.RowInfo();
  EXPECT_EQ(info.rowNumber, 12);
  EXPECT_EQ(info.sampleType, SAMPLE_STD_BRACKET);
  EXPECT_EQ(info.injectionVolume, 2.5);
  EXPECT_EQ(info.sampleWeight, 0.125);
  EXPECT_EQ(info.sampleVolume, 1000.0);
  EXPECT_EQ(info.istdAmount, 4.0);
  EXPECT_EQ(info.dilutionFactor, 10.0);

  const CRawfileInfo& fileInfo = file->GetRawfileInfo();
  EXPECT_EQ(fileInfo.UserLabel(0), L"Study");
  EXPECT_EQ(fileInfo.UserLabel(4), L"Phone");
  EXPECT_EQ(fileInfo.UserLabel(5), L"");
  ASSERT_EQ(fileInfo.NumberOfVirtualControllers(), 3);
  EXPECT_EQ(fileInfo.VirtualControllerData(1).virtualDeviceType, PDA_DEVICE);
  EXPECT_EQ(fileInfo.VirtualControllerData(2).virtualDeviceType, STATUS_DEVICE);
  // The first position after the three streams answers NO_DEVICE.
  EXPECT_EQ(fileInfo.VirtualControllerData(3).virtualDeviceType, NO_DEVICE);
  EXPECT_EQ(fileInfo.RawfileInfo().methodFilePresent, 0);
}

TEST_F(RawRecords, FileHeaderDateBefore1900) {
  EXPECT_EQ(file->FormatRevision(), 25);
  // A FILETIME counts from 1601, so it can hold a date in 1850. The test checks that the date
  // comes back to the second through both writer and reader.
  const FILETIME date = file->CreationDate();
  SYSTEMTIME time{};
  ASSERT_TRUE(FileTimeToSystemTime(&date, &time));
  EXPECT_EQ(time.wYear, 1850);
  EXPECT_EQ(time.wMonth, 3);
  EXPECT_EQ(time.wDay, 1);
  EXPECT_EQ(time.wHour, 12);
  EXPECT_EQ(time.wMinute, 30);
  EXPECT_EQ(time.wSecond, 15);
}

TEST(RawRecordsMissing, AFileWithoutRecordsAnswersNone) {
  rawfixture::TempDir dir;
  const std::wstring path = dir.File(L"plain.rawdb");
  ASSERT_TRUE(rawfixture::WriteStandardRun(path));
  // A file written before the record tables existed lacks them altogether.
  const std::wstring old = dir.File(L"old.rawdb");
  ASSERT_TRUE(rawfixture::WriteStandardRun(old));
  // DROP TABLE without IF EXISTS fails on a missing table, so this succeeds only if the standard
  // run has every one of these tables. The loop below thus compares a file whose record tables are
  // present with one that lacks them.
  Execute(old,
          "DROP TABLE status_log_labels; DROP TABLE status_log_entries; DROP TABLE status_log_values;"
          "DROP TABLE tune_data; DROP TABLE trailer_labels; DROP TABLE trailer_values; DROP TABLE error_log;"
          "DROP TABLE file_info; DROP TABLE sequence_row; DROP TABLE method_streams;"
          "DROP TABLE method_storages;");
  for (const std::wstring& p : {path, old}) {
    CRawfile file(p.c_str(), 0);
    ASSERT_FALSE(file.IsError());
    // Missing tables are an ordinary state of the file and must not leave an error text behind.
    EXPECT_EQ(file.GetErrorText(), L"");
    EXPECT_EQ(file.GetErrorCount(), 0);
    EXPECT_EQ(file.GetSeqRow().SampleName(), L"");
    // The default dilution factor is 1, not 0.
    EXPECT_EQ(file.GetSeqRow().RowInfo().dilutionFactor, 1.0);
    EXPECT_EQ(file.GetRawfileInfo().UserLabel(0), L"");
    // Both files must report the same five streams, so the count cannot rest on the dropped
    // tables.
    EXPECT_EQ(file.GetRawfileInfo().NumberOfVirtualControllers(), 5);
    EXPECT_EQ(file.GetRawfileInfo().RawfileInfo().methodFilePresent, 0);
    EXPECT_EQ(file.GetMethodFile().GetMethodStg(), nullptr);
    CVirtualData* ms = file.SetVirtualDataObject(MS_DEVICE, 1);
    EXPECT_EQ(file.IsStatusLogExist(), 0);
    EXPECT_EQ(ms->TuneSegmentCount(), 0);
    RawLabelValues out;
    float time = 0.0f;
    EXPECT_EQ(GetStatusLogAtTime(1.0, time, out, ms), 0);
    EXPECT_EQ(GetTuneDataAtSegment(0, out, ms), 0);
    EXPECT_EQ(GetTrailerExtraDataAtScan(rawfixture::kFirstMSScan, out, ms), 0);
  }
}

TEST(RawRecordsDamaged, DamagedRecordsReadAsNoneWithAReason) {
  rawfixture::TempDir dir;
  const std::wstring path = dir.File(L"damaged.rawdb");
  ASSERT_TRUE(WriteRecordsRun(path));
  // A gap in the entry numbers, a tune item without its predecessor and a
  // trailer value beyond the labels.
  Execute(path,
          "UPDATE status_log_entries SET entry = 7 WHERE entry = 2;"
          "DELETE FROM tune_data WHERE segment = 1;"
          "INSERT INTO trailer_values VALUES (1, 3, 5, 'stray');");
  CRawfile file(path.c_str(), 0);
  ASSERT_FALSE(file.IsError());
  CVirtualData* ms = file.SetVirtualDataObject(MS_DEVICE, 1);
  // Moving entry 2 to number 7 leaves 0, 1, 3 and 7. One gap is enough for the whole log of the
  // stream to count as missing, and the run header has to agree with that.
  EXPECT_EQ(file.IsStatusLogExist(), 0);
  EXPECT_EQ(file.GetRunHeader().statusLogCount, 0);
  // With segment 1 deleted, segments 0 and 2 remain, and neither is offered.
  EXPECT_EQ(ms->TuneSegmentCount(), 0);
  EXPECT_NE(ms->ReadError().find("tune"), std::string::npos);
  RawLabelValues out;
  // Trailer damage stays with its scan. The stray value at position 5, where there are just two
  // labels, spoils scan 3 but not scan 2. The reason is checked directly after the read that ran
  // into the damage.
  EXPECT_EQ(GetTrailerExtraDataAtScan(3, out, ms), 0);
  EXPECT_NE(ms->ReadError().find("trailer"), std::string::npos);
  EXPECT_EQ(GetTrailerExtraDataAtScan(2, out, ms), 1);  // the sound scans still read
  // The status-only stream's log is unharmed.
  file.SetVirtualDataObject(STATUS_DEVICE, 1);
  EXPECT_EQ(file.IsStatusLogExist(), 1);
}

// A refused record returns false and must leave the writer usable. The order of the calls matters:
// the accepted ones in between create the state that the next refusal depends on, such as the
// header that can be set only once.
TEST(RawRecordsWriter, RefusesRecordsItCannotStore) {
  rawfixture::TempDir dir;
  CRawfileWriter writer(dir.File(L"refused.rawdb").c_str());
  const int ms = writer.AddController(MS_DEVICE, RawControllerSettings());
  const int pda = writer.AddController(PDA_DEVICE, RawControllerSettings());
  ASSERT_TRUE(writer.AddScan(ms, Scan(1.0, PACKET_CENTROID, {Segment({{100.0, 1.0}})})));
  EXPECT_FALSE(writer.AddStatusLogEntry(ms, 1.0f, Texts({L"1"})));  // no header yet
  ASSERT_TRUE(writer.SetStatusLogHeader(ms, Texts({L"A:"})));
  EXPECT_FALSE(writer.SetStatusLogHeader(ms, Texts({L"B:"})));  // only once
  EXPECT_FALSE(writer.AddStatusLogEntry(ms, 1.0f, Texts({L"1", L"2"})));  // one value per label
  ASSERT_TRUE(writer.AddStatusLogEntry(ms, 1.0f, Texts({L"1"})));
  // Times may repeat but not decrease: the run above logs two entries at 1.1 minutes, while 0.5
  // after 1.0 is refused.
  EXPECT_FALSE(writer.AddStatusLogEntry(ms, 0.5f, Texts({L"1"})));  // back in time
  EXPECT_FALSE(writer.AddTuneSegment(pda, Texts({L"A"}), Texts({L"1"})));  // not a mass spectrometer
  EXPECT_FALSE(writer.AddTuneSegment(ms, {}, {}));
  EXPECT_FALSE(writer.AddTuneSegment(ms, Texts({L"A"}), {}));
  ASSERT_TRUE(writer.SetTrailerExtraHeader(ms, Texts({L"A:"})));
  EXPECT_FALSE(writer.AddTrailerExtra(ms, 2, Texts({L"1"})));  // no such scan
  ASSERT_TRUE(writer.AddTrailerExtra(ms, 1, Texts({L"1"})));
  EXPECT_FALSE(writer.AddTrailerExtra(ms, 1, Texts({L"1"})));  // only once per scan
  EXPECT_FALSE(writer.AddStatusLogEntry(7, 1.0f, Texts({L"1"})));  // no such controller
  // None of the refusals closed the writer, and the file can still be completed.
  EXPECT_TRUE(writer.IsOpen());
  EXPECT_TRUE(writer.Close());
}

}  // namespace
