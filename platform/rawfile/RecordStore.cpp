/*
 * Turns rows of a SQLite database into the record objects of a raw file. The usual path is to
 * reset the output, ask HasTable whether there is anything to read, bind the controller where the
 * query takes one, and pass the rows through ForEachRow to a lambda that stores them and can
 * refuse one. Where numbering matters, a row's number is compared with the size of the vector
 * built so far, so those queries depend on their ORDER BY. The readers share nothing but the
 * database reference, so they can be called in any order.
 */
#include "platform/rawfile/RecordStore.h"

#include <cmath>

#include "platform/rawfile/DamageText.h"
#include "platform/rawfile/SqliteDatabase.h"

namespace rawdb {

namespace {

CString TextOf(const SqliteStatement& row, int column) { return CString(Utf8ToWide(row.Text(column))); }

// Returns false so that a caller can set the reason and leave in one statement. It replaces an
// earlier reason, as ReadStatusLog does with the one from ReadLabels.
bool Fail(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

// Adds the database's last error text, so call it straight after the query that failed.
bool Damaged(std::string& error, const char* what, const SqliteDatabase& db) {
  return Fail(error, std::string("damaged ") + what + ": " + db.LastError());
}

// Runs a prepared query bound to one controller and hands every row on;
// false when the query fails or `row` refuses a row.
template <class OnRow>
bool ForEachRow(SqliteStatement& query, OnRow&& row) {
  // A statement that could not be prepared, for example because a column is absent, has no rows to
  // step through.
  if (!query.IsValid()) return false;
  while (query.Step())
    if (!row(query)) return false;
  // Step gives false both at the end of the rows and on an error; without this test a read cut
  // short would pass as complete.
  return !query.Failed();
}

// What is wrong with the numbers of the sequence row (columns 12 .. 18 of
// the query: row number, sample type, the four amounts, dilution factor);
// "" when nothing.
std::string SeqRowNumbersDamage(const SqliteStatement& row) {
  // Checked as 64 bits so that the cast to int32_t in ReadSeqRow cannot change the value:
  // 2147483648 is refused here.
  const int64_t number = row.Int(12);
  if (number < 0 || number > INT32_MAX) return "row number " + std::to_string(number);
  const int64_t type = row.Int(13);
  if (type < SAMPLE_UNKNOWN || type > SAMPLE_PROGRAM) return "sample type " + std::to_string(type);
  // In column order: entry i names column 14 + i, so the last one is column 17.
  static const char* const kAmounts[] = {"injection volume", "sample weight", "sample volume", "istd amount"};
  for (int i = 0; i < 4; ++i) {
    const double amount = row.Real(14 + i);
    // The isfinite test is needed for NaN, since NaN < 0.0 is false. An amount of zero passes.
    if (!std::isfinite(amount) || amount < 0.0) return std::string(kAmounts[i]) + " " + ValueText(amount);
  }
  const double dilution = row.Real(18);
  // Unlike the amounts, a factor of zero is refused too.
  if (!std::isfinite(dilution) || dilution <= 0.0) return "dilution factor " + ValueText(dilution);
  return {};
}

}  // namespace

bool RecordStore::HasTable(const char* name) const {
  SqliteStatement query = m_db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  query.Bind(1, std::string_view(name));
  return query.Step();
}

// The query must give position and label, sorted by position, and take the controller as ?1. Row i
// has to carry position i: with 0, 1, 3 the third row fails, because out.size() is then 2. No rows
// at all is a success with an empty list.
bool RecordStore::ReadLabels(const char* sql, int64_t controller, std::vector<CString>& out,
                             std::string& error) const {
  out.clear();
  SqliteStatement query = m_db.Prepare(sql);
  query.Bind(1, controller);
  const bool read = ForEachRow(query, [&](const SqliteStatement& row) {
    if (row.Int(0) != static_cast<int64_t>(out.size())) return false;
    out.push_back(TextOf(row, 1));
    return true;
  });
  if (!read) {
    // Drops the labels stored before the bad row.
    out.clear();
    return Fail(error, "damaged labels");
  }
  return true;
}

// Works in three passes whose order matters: the label count sizes the value list of an entry, and
// the entries must exist before values can be placed in them. The result is assigned at the very
// end, so a failure leaves the default log.
bool RecordStore::ReadStatusLog(int64_t controller, CStatusLog& out, std::string& error) const {
  out = CStatusLog();
  if (!HasTable("status_log_entries")) return true;
  std::vector<CString> labels;
  if (!ReadLabels("SELECT position, label FROM status_log_labels WHERE controller_id = ?1 ORDER BY position",
                  controller, labels, error))
    return Fail(error, "damaged status log labels");

  std::vector<StatusLogEntry> entries;
  SqliteStatement times = m_db.Prepare(
      "SELECT entry, time FROM status_log_entries WHERE controller_id = ?1 ORDER BY entry");
  times.Bind(1, controller);
  const bool timesRead = ForEachRow(times, [&](const SqliteStatement& row) {
    const double time = row.Real(1);
    // Times are compared as float, the type they are stored in, so two that round to the same
    // float count as equal, and equal times pass.
    if (row.Int(0) != static_cast<int64_t>(entries.size()) || !std::isfinite(time) ||
        (!entries.empty() && static_cast<float>(time) < entries.back().time))
      return false;
    // One empty string per label is made up front, so a value the table lacks reads as empty text.
    entries.push_back({static_cast<float>(time), std::vector<CString>(labels.size())});
    return true;
  });
  if (!timesRead) return Damaged(error, "status log", m_db);

  // No sorting is needed, since a row names its own slot by entry and position. If a pair occurs
  // twice, the row read last wins.
  SqliteStatement values = m_db.Prepare(
      "SELECT entry, position, value FROM status_log_values WHERE controller_id = ?1");
  values.Bind(1, controller);
  const bool valuesRead = ForEachRow(values, [&](const SqliteStatement& row) {
    const int64_t entry = row.Int(0), position = row.Int(1);
    // Tested while still signed: a negative number cast to size_t would become a huge index. With
    // two labels, position 2 is refused.
    if (entry < 0 || entry >= static_cast<int64_t>(entries.size()) || position < 0 ||
        position >= static_cast<int64_t>(labels.size()))
      return false;
    entries[static_cast<size_t>(entry)].values[static_cast<size_t>(position)] = TextOf(row, 2);
    return true;
  });
  if (!valuesRead) return Damaged(error, "status log values", m_db);
  out = CStatusLog(std::move(labels), std::move(entries));
  return true;
}

bool RecordStore::ReadTuneData(int64_t controller, CTuneData& out, std::string& error) const {
  out = CTuneData();
  if (!HasTable("tune_data")) return true;
  std::vector<RawLabelValues> segments;
  SqliteStatement query = m_db.Prepare(
      "SELECT segment, position, label, value FROM tune_data WHERE controller_id = ?1"
      " ORDER BY segment, position");
  query.Bind(1, controller);
  const bool read = ForEachRow(query, [&](const SqliteStatement& row) {
    const int64_t segment = row.Int(0), position = row.Int(1);
    // Segments are numbered from 0 without gaps, as are the items of each.
    if (segment == static_cast<int64_t>(segments.size()) && position == 0) segments.emplace_back();
    // With segment 0 holding two items, the next row may be (0, 2) or (1, 0). A row (1, 1) has
    // opened no segment and fails on the segment number; (0, 3) fails on the position. The empty()
    // test comes first because back() needs an element.
    if (segments.empty() || segment != static_cast<int64_t>(segments.size()) - 1 ||
        position != static_cast<int64_t>(segments.back().labels.size()))
      return false;
    segments.back().labels.push_back(TextOf(row, 2));
    segments.back().values.push_back(TextOf(row, 3));
    return true;
  });
  if (!read) return Damaged(error, "tune data", m_db);
  out = CTuneData(std::move(segments));
  return true;
}

bool RecordStore::ReadTrailerLabels(int64_t controller, std::vector<CString>& out, std::string& error) const {
  out.clear();
  if (!HasTable("trailer_labels")) return true;
  // Fail runs only if ReadLabels gave false; it puts in the more exact reason and keeps the result
  // false.
  return ReadLabels("SELECT position, label FROM trailer_labels WHERE controller_id = ?1 ORDER BY position",
                    controller, out, error) ||
         Fail(error, "damaged trailer labels");
}

// labelCount should be the size of the list ReadTrailerLabels gives for the same controller,
// because it bounds the positions accepted here.
bool RecordStore::ReadTrailerValues(int64_t controller, int scan, size_t labelCount, std::vector<CString>& out,
                                    bool& found, std::string& error) const {
  out.clear();
  found = false;
  if (!HasTable("trailer_values")) return true;
  std::vector<CString> values(labelCount);
  SqliteStatement query = m_db.Prepare(
      "SELECT position, value FROM trailer_values WHERE controller_id = ?1 AND scan_number = ?2");
  query.Bind(1, controller);
  query.Bind(2, static_cast<int64_t>(scan));
  bool any = false;
  const bool read = ForEachRow(query, [&](const SqliteStatement& row) {
    const int64_t position = row.Int(0);
    if (position < 0 || position >= static_cast<int64_t>(labelCount)) return false;
    values[static_cast<size_t>(position)] = TextOf(row, 1);
    any = true;
    return true;
  });
  if (!read) return Damaged(error, "trailer values", m_db);
  // A scan without rows leaves `out` empty instead of holding labelCount empty strings, so callers
  // must test `found` before indexing.
  found = any;
  if (any) out = std::move(values);
  return true;
}

// The entry number only sorts the rows; it is not checked for gaps, and times may run backwards. A
// time that is not finite is refused.
bool RecordStore::ReadErrorLog(std::vector<CErrorLogItem>& out, std::string& error) const {
  out.clear();
  if (!HasTable("error_log")) return true;
  SqliteStatement query = m_db.Prepare("SELECT time, message FROM error_log ORDER BY entry");
  const bool read = ForEachRow(query, [&](const SqliteStatement& row) {
    const double time = row.Real(0);
    if (!std::isfinite(time)) return false;
    out.emplace_back(static_cast<float>(time), TextOf(row, 1));
    return true;
  });
  if (!read) {
    out.clear();
    return Damaged(error, "error log", m_db);
  }
  return true;
}

// Does not reset `info`: without the table or the row, the labels it already holds stay.
bool RecordStore::ReadUserLabels(CRawfileInfo& info, std::string& error) const {
  if (!HasTable("file_info")) return true;
  SqliteStatement query = m_db.Prepare(
      "SELECT user_label_1, user_label_2, user_label_3, user_label_4, user_label_5 FROM file_info WHERE id = 1");
  if (!query.IsValid()) return Damaged(error, "file information", m_db);
  // A missing row is a success; Damaged is reached only when Step stopped on an error.
  if (!query.Step()) return !query.Failed() || Damaged(error, "file information", m_db);
  // Column n is label n, so the query must select at least kUserTextCount columns.
  for (int n = 0; n < kUserTextCount; ++n) info.SetUserLabel(n, TextOf(query, n));
  return true;
}

bool RecordStore::ReadSeqRow(CSeqRow& out, std::string& error) const {
  out = CSeqRow();
  if (!HasTable("sequence_row")) return true;
  SqliteStatement query = m_db.Prepare(
      "SELECT sample_name, comment, user_text_1, user_text_2, user_text_3, user_text_4, user_text_5,"
      " inst_method, proc_method, vial, level, sample_id, row_number, sample_type, injection_volume,"
      " sample_weight, sample_volume, istd_amount, dilution_factor FROM sequence_row WHERE id = 1");
  if (!query.IsValid()) return Damaged(error, "sequence row", m_db);
  if (!query.Step()) return !query.Failed() || Damaged(error, "sequence row", m_db);
  out.SetSampleName(TextOf(query, 0));
  out.SetComment(TextOf(query, 1));
  // Fills from columns 2 to 6 when kUserTextCount is 5; the fixed column numbers below depend on
  // that.
  for (int n = 0; n < kUserTextCount; ++n) out.SetUserText(n, TextOf(query, 2 + n));
  out.SetInstMethod(TextOf(query, 7));
  out.SetProcMethod(TextOf(query, 8));
  out.SetVial(TextOf(query, 9));
  out.SetLevel(TextOf(query, 10));
  out.SetSampleId(TextOf(query, 11));
  if (std::string damage = SeqRowNumbersDamage(query); !damage.empty()) {
    // The texts are already set by now, so the row is reset to keep a half-filled one from the
    // caller.
    out = CSeqRow();
    return Fail(error, "damaged sequence row: " + damage);
  }
  seqrowinfo info{};
  info.rowNumber = static_cast<int32_t>(query.Int(12));
  info.sampleType = static_cast<int32_t>(query.Int(13));
  info.injectionVolume = query.Real(14);
  info.sampleWeight = query.Real(15);
  info.sampleVolume = query.Real(16);
  info.istdAmount = query.Real(17);
  info.dilutionFactor = query.Real(18);
  out.SetRowInfo(info);
  return true;
}

bool RecordStore::ReadMethods(StoredMethods& out, std::string& error) const {
  out = StoredMethods();
  if (!HasTable("method_storages")) return true;
  auto root = std::make_shared<StoredStorage>();
  // Maps stored storage numbers to indexes in root->storages: numbers 3 and 7 become indexes 0 and
  // 1, so gaps do no harm here.
  std::vector<int64_t> positions;
  SqliteStatement storages = m_db.Prepare(
      "SELECT position, name, description FROM method_storages ORDER BY position");
  const bool storagesRead = ForEachRow(storages, [&](const SqliteStatement& row) {
    positions.push_back(row.Int(0));
    StoredStorage storage;
    storage.name = TextOf(row, 1);
    // Has to copy the name before the next statement moves `storage` away.
    out.descriptions.emplace_back(storage.name, TextOf(row, 2));
    root->storages.push_back(std::move(storage));
    return true;
  });
  if (!storagesRead) {
    out = StoredMethods();
    return Damaged(error, "instrument methods", m_db);
  }
  // Leaves out.root null, which is how callers see that there are no methods.
  if (root->storages.empty()) return true;

  SqliteStatement streams = m_db.Prepare(
      "SELECT storage, name, size, data FROM method_streams ORDER BY storage, position");
  const bool streamsRead = ForEachRow(streams, [&](const SqliteStatement& row) {
    size_t index = 0;
    while (index < positions.size() && positions[index] != row.Int(0)) ++index;
    // A stream that belongs to no known storage makes the whole read fail.
    if (index == positions.size()) return false;
    StoredStream stream;
    stream.name = TextOf(row, 1);
    const int64_t size = row.Int(2);
    size_t length = 0;
    // SQLite owns this memory only until the next step, so the bytes are copied below. For an
    // empty blob the pointer is null, which is why `data` is tested as well.
    const auto* data = static_cast<const BYTE*>(row.Blob(3, length));
    // A stream whose bytes do not match the size it records is kept, so that
    // its name is listed, but it cannot be opened.
    stream.sound = size >= 0 && static_cast<uint64_t>(size) == length;
    stream.bytes = std::make_shared<const std::vector<BYTE>>(
        stream.sound && data ? std::vector<BYTE>(data, data + length) : std::vector<BYTE>());
    root->storages[index].streams.push_back(std::move(stream));
    return true;
  });
  if (!streamsRead) {
    out = StoredMethods();
    return Damaged(error, "instrument method streams", m_db);
  }
  // Set last, so a non-null root means that both queries were read to the end.
  out.root = std::move(root);
  return true;
}

bool RecordStore::CountMethods(int& count, std::string& error) const {
  count = 0;
  if (!HasTable("method_storages")) return true;
  SqliteStatement query = m_db.Prepare("SELECT COUNT(*) FROM method_storages");
  // COUNT(*) gives one row even for an empty table, so no row here means the query failed.
  if (!query.Step()) return Damaged(error, "instrument methods", m_db);
  count = static_cast<int>(query.Int(0));
  return true;
}

}  // namespace rawdb
