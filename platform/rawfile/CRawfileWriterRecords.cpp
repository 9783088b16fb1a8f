// Writing the records beyond the scans: status logs, tune data, trailer
// values, error log, user labels, sequence row and instrument methods.
#include "platform/rawfile/CRawfileWriter.h"

#include <cmath>

#include "platform/rawfile/SqliteDatabase.h"

namespace {

// Compares each name with the ones before it, so {a, b, a} fails at i = 2 against j = 0. An empty
// name fails as well. An empty list passes, which lets AddInstrumentMethod store a method without
// streams.
bool Unique(const std::vector<CString>& names) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].IsEmpty()) return false;
    for (size_t j = 0; j < i; ++j)
      if (names[j] == names[i]) return false;
  }
  return true;
}

// The queries here read the result of Step() as "a row came back". An INSERT yields no row, so
// that result is ignored and success is read from the state of the statement instead.
bool Done(SqliteStatement& statement) {
  statement.Step();
  return statement.IsValid() && !statement.Failed();
}

}  // namespace

// A COUNT query always yields one row, so -1 means that the query itself did not run. Callers must
// keep -1 apart from a real count of 0: the header setters test for != 0 and the value writers for
// <= 0, so both turn it down.
int64_t CRawfileWriter::CountRows(const char* sql, int64_t controller) const {
  SqliteStatement query = m_db->Prepare(sql);
  query.Bind(1, controller);
  return query.Step() ? query.Int(0) : -1;
}

// The SQL must take the controller as ?1, the position as ?2 and the label as ?3. Positions are
// the 0-based indexes of the list, and the value rows written later use the same numbers to find
// their label.
bool CRawfileWriter::WriteLabels(const char* sql, int64_t controller, const std::vector<CString>& labels) {
  SqliteStatement insert = m_db->Prepare(sql);
  for (size_t i = 0; i < labels.size(); ++i) {
    // SQLite accepts new bindings on a statement that has been stepped only after a reset, so this
    // must come before the Bind calls on each pass.
    insert.Reset();
    insert.Bind(1, controller);
    insert.Bind(2, static_cast<int64_t>(i));
    insert.Bind(3, labels[i].ToUtf8());
    if (!Done(insert)) return Fail("cannot write labels");
  }
  return true;
}

// Works for a controller of any device type, unlike the trailer header. The labels can be set
// once: a second call finds rows and returns false, since entries already logged were checked
// against the first set.
bool CRawfileWriter::SetStatusLogHeader(int controller, const std::vector<CString>& labels) {
  int64_t id = 0;
  VirtualDeviceType type = NO_DEVICE;
  if (!IsOpen() || !ControllerOf(controller, id, type) || labels.empty()) return false;
  if (CountRows("SELECT COUNT(*) FROM status_log_labels WHERE controller_id = ?1", id) != 0) return false;
  return WriteLabels("INSERT INTO status_log_labels (controller_id, position, label) VALUES (?1, ?2, ?3)", id,
                     labels);
}

// Needs the header first: without labels the count is 0 and the entry is refused. The number of
// values must match the labels exactly; nothing is padded or cut here.
bool CRawfileWriter::AddStatusLogEntry(int controller, float time, const std::vector<CString>& values) {
  int64_t id = 0;
  VirtualDeviceType type = NO_DEVICE;
  // NaN has to be stopped here, because the order check below would let it through: time < last is
  // false for NaN.
  if (!IsOpen() || !ControllerOf(controller, id, type) || !std::isfinite(time)) return false;
  const int64_t labels = CountRows("SELECT COUNT(*) FROM status_log_labels WHERE controller_id = ?1", id);
  if (labels <= 0 || static_cast<int64_t>(values.size()) != labels) return false;
  // Fetches the newest entry by number, which is also the latest in time because of the check
  // below.
  SqliteStatement last = m_db->Prepare(
      "SELECT entry, time FROM status_log_entries WHERE controller_id = ?1 ORDER BY entry DESC LIMIT 1");
  last.Bind(1, id);
  int64_t entry = 0;
  if (last.Step()) {
    // Keeps entry times non-decreasing, the order in which CStatusLog searches them. The stored
    // double is narrowed to float again so that like is compared with like. If the last entry is
    // number 4 at 1.5 minutes, 1.4 is refused, while 1.5 is accepted and becomes entry 5.
    if (time < static_cast<float>(last.Real(1))) return false;
    entry = last.Int(0) + 1;
  }
  SqliteStatement insert = m_db->Prepare(
      "INSERT INTO status_log_entries (controller_id, entry, time) VALUES (?1, ?2, ?3)");
  insert.Bind(1, id);
  insert.Bind(2, entry);
  insert.Bind(3, static_cast<double>(time));
  if (!Done(insert)) return Fail("cannot add a status log entry");
  SqliteStatement value = m_db->Prepare(
      "INSERT INTO status_log_values (controller_id, entry, position, value) VALUES (?1, ?2, ?3, ?4)");
  for (size_t i = 0; i < values.size(); ++i) {
    value.Reset();
    value.Bind(1, id);
    value.Bind(2, entry);
    value.Bind(3, static_cast<int64_t>(i));
    value.Bind(4, values[i].ToUtf8());
    if (!Done(value)) return Fail("cannot add a status log entry");
  }
  return true;
}

// Labels are stored with every segment rather than once per controller, so segments may carry
// different settings. Empty lists are refused because a segment exists only through its rows: one
// without rows would not be counted, and the next call would get the same number.
bool CRawfileWriter::AddTuneSegment(int controller, const std::vector<CString>& labels,
                                    const std::vector<CString>& values) {
  int64_t id = 0;
  VirtualDeviceType type = NO_DEVICE;
  if (!IsOpen() || !ControllerOf(controller, id, type) || type != MS_DEVICE || labels.empty() ||
      labels.size() != values.size())
    return false;
  // Segments are numbered from 0 without gaps, so the count of those present is the next number:
  // with 0 and 1 stored, the count is 2 and the new segment is 2.
  const int64_t segment = CountRows("SELECT COUNT(DISTINCT segment) FROM tune_data WHERE controller_id = ?1", id);
  // Stops a failed count of -1 from being written as a segment number.
  if (segment < 0) return Fail("cannot add a tune segment");
  SqliteStatement insert = m_db->Prepare(
      "INSERT INTO tune_data (controller_id, segment, position, label, value) VALUES (?1, ?2, ?3, ?4, ?5)");
  for (size_t i = 0; i < labels.size(); ++i) {
    insert.Reset();
    insert.Bind(1, id);
    insert.Bind(2, segment);
    insert.Bind(3, static_cast<int64_t>(i));
    insert.Bind(4, labels[i].ToUtf8());
    insert.Bind(5, values[i].ToUtf8());
    if (!Done(insert)) return Fail("cannot add a tune segment");
  }
  return true;
}

// Limited to mass-spectrometer controllers and, like the status log header, to a single call per
// controller.
bool CRawfileWriter::SetTrailerExtraHeader(int controller, const std::vector<CString>& labels) {
  int64_t id = 0;
  VirtualDeviceType type = NO_DEVICE;
  if (!IsOpen() || !ControllerOf(controller, id, type) || type != MS_DEVICE || labels.empty()) return false;
  if (CountRows("SELECT COUNT(*) FROM trailer_labels WHERE controller_id = ?1", id) != 0) return false;
  return WriteLabels("INSERT INTO trailer_labels (controller_id, position, label) VALUES (?1, ?2, ?3)", id,
                     labels);
}

// Has no device type test of its own: only SetTrailerExtraHeader writes trailer labels here, and
// only for MS_DEVICE, so any other controller ends at the label count of 0.
bool CRawfileWriter::AddTrailerExtra(int controller, int scan, const std::vector<CString>& values) {
  int64_t id = 0;
  VirtualDeviceType type = NO_DEVICE;
  if (!IsOpen() || !ControllerOf(controller, id, type)) return false;
  const int64_t labels = CountRows("SELECT COUNT(*) FROM trailer_labels WHERE controller_id = ?1", id);
  if (labels <= 0 || static_cast<int64_t>(values.size()) != labels) return false;
  // Reads two counts in one row: index entries for this scan, then trailer values it already has.
  // Only (1, 0) goes on. (0, 0) is a scan not yet in the index, so the scan must be written before
  // its trailer; a second count above 0 means that the trailer was already given.
  SqliteStatement known = m_db->Prepare(
      "SELECT (SELECT COUNT(*) FROM scan_index WHERE controller_id = ?1 AND scan_number = ?2),"
      " (SELECT COUNT(*) FROM trailer_values WHERE controller_id = ?1 AND scan_number = ?2)");
  known.Bind(1, id);
  known.Bind(2, static_cast<int64_t>(scan));
  if (!known.Step() || known.Int(0) != 1 || known.Int(1) != 0) return false;
  SqliteStatement insert = m_db->Prepare(
      "INSERT INTO trailer_values (controller_id, scan_number, position, value) VALUES (?1, ?2, ?3, ?4)");
  for (size_t i = 0; i < values.size(); ++i) {
    insert.Reset();
    insert.Bind(1, id);
    insert.Bind(2, static_cast<int64_t>(scan));
    insert.Bind(3, static_cast<int64_t>(i));
    insert.Bind(4, values[i].ToUtf8());
    if (!Done(insert)) return Fail("cannot add trailer values");
  }
  return true;
}

// The log belongs to the file and not to a controller, and times need not be in order. The entry
// number is worked out inside the INSERT: MAX over an empty table is NULL, which COALESCE turns
// into 0, and after entry 0 comes 1.
bool CRawfileWriter::AddErrorLogEntry(float time, const CString& text) {
  if (!IsOpen() || !std::isfinite(time)) return false;
  SqliteStatement insert = m_db->Prepare(
      "INSERT INTO error_log (entry, time, message)"
      " VALUES ((SELECT COALESCE(MAX(entry) + 1, 0) FROM error_log), ?1, ?2)");
  insert.Bind(1, static_cast<double>(time));
  insert.Bind(2, text.ToUtf8());
  return Done(insert) || Fail("cannot add an error log entry");
}

// The fixed id 1 keeps a single row, so a later call replaces the labels of an earlier one.
bool CRawfileWriter::SetUserLabels(const CString (&labels)[kUserTextCount]) {
  if (!IsOpen()) return false;
  SqliteStatement insert = m_db->Prepare(
      "INSERT OR REPLACE INTO file_info (id, user_label_1, user_label_2, user_label_3, user_label_4,"
      " user_label_5) VALUES (1, ?1, ?2, ?3, ?4, ?5)");
  // SQLite numbers parameters from 1, hence n + 1 for the 0-based label.
  for (int n = 0; n < kUserTextCount; ++n) insert.Bind(n + 1, labels[n].ToUtf8());
  return Done(insert) || Fail("cannot write the user labels");
}

// Holds one row under id 1, so calling again replaces the whole row. The bind numbers must follow
// the column list, which starts at ?1 after the literal id.
bool CRawfileWriter::SetSeqRow(const CSeqRow& row) {
  if (!IsOpen()) return false;
  SqliteStatement insert = m_db->Prepare(
      "INSERT OR REPLACE INTO sequence_row (id, sample_name, comment, user_text_1, user_text_2,"
      " user_text_3, user_text_4, user_text_5, inst_method, proc_method, vial, level, sample_id,"
      " row_number, sample_type, injection_volume, sample_weight, sample_volume, istd_amount,"
      " dilution_factor) VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14,"
      " ?15, ?16, ?17, ?18, ?19)");
  insert.Bind(1, row.SampleName().ToUtf8());
  insert.Bind(2, row.Comment().ToUtf8());
  // The five user texts take parameters 3 to 7, so the instrument method continues at 8. A change
  // to kUserTextCount would shift all the numbers below and the SQL with them.
  for (int n = 0; n < kUserTextCount; ++n) insert.Bind(3 + n, row.UserText(n).ToUtf8());
  insert.Bind(8, row.InstMethod().ToUtf8());
  insert.Bind(9, row.ProcMethod().ToUtf8());
  insert.Bind(10, row.Vial().ToUtf8());
  insert.Bind(11, row.Level().ToUtf8());
  insert.Bind(12, row.SampleId().ToUtf8());
  const seqrowinfo& info = row.RowInfo();
  insert.Bind(13, static_cast<int64_t>(info.rowNumber));
  insert.Bind(14, static_cast<int64_t>(info.sampleType));
  insert.Bind(15, info.injectionVolume);
  insert.Bind(16, info.sampleWeight);
  insert.Bind(17, info.sampleVolume);
  insert.Bind(18, info.istdAmount);
  insert.Bind(19, info.dilutionFactor);
  return Done(insert) || Fail("cannot write the sequence row");
}

// Stores a method as one method_storages row plus one method_streams row per stream, joined by the
// position of the storage. All names are checked before the first insert, so a duplicate stream
// name leaves nothing behind.
bool CRawfileWriter::AddInstrumentMethod(const CString& name, const CString& description,
                                         const std::vector<MethodStream>& streams) {
  std::vector<CString> names;
  for (const MethodStream& stream : streams) names.push_back(stream.name);
  if (!IsOpen() || name.IsEmpty() || !Unique(names)) return false;
  SqliteStatement same = m_db->Prepare("SELECT COUNT(*) FROM method_storages WHERE name = ?1");
  same.Bind(1, name.ToUtf8());
  SqliteStatement next = m_db->Prepare("SELECT COALESCE(MAX(position) + 1, 0) FROM method_storages");
  // A method name may occur only once in the file. Both queries must deliver their row before a
  // position is taken; the first method gets 0.
  if (!same.Step() || same.Int(0) != 0 || !next.Step()) return false;
  const int64_t position = next.Int(0);
  SqliteStatement storage = m_db->Prepare(
      "INSERT INTO method_storages (position, name, description) VALUES (?1, ?2, ?3)");
  storage.Bind(1, position);
  storage.Bind(2, name.ToUtf8());
  storage.Bind(3, description.ToUtf8());
  if (!Done(storage)) return Fail("cannot add an instrument method");
  SqliteStatement insert = m_db->Prepare(
      "INSERT INTO method_streams (storage, position, name, size, data) VALUES (?1, ?2, ?3, ?4, ?5)");
  for (size_t i = 0; i < streams.size(); ++i) {
    insert.Reset();
    insert.Bind(1, position);
    insert.Bind(2, static_cast<int64_t>(i));
    insert.Bind(3, streams[i].name.ToUtf8());
    insert.Bind(4, static_cast<int64_t>(streams[i].bytes.size()));
    insert.BindBlob(5, streams[i].bytes.data(), streams[i].bytes.size());
    if (!Done(insert)) return Fail("cannot add an instrument method");
  }
  return true;
}

// Wraps the text as a method with the single stream "Text" and leaves the name checks and the
// writing to AddInstrumentMethod.
bool CRawfileWriter::AddInstrumentMethodText(const CString& name, const CString& description,
                                             const CString& text) {
  MethodStream stream{CString(L"Text"), {}};
  // Splits each 16-bit unit by hand, low byte first, so the stored order does not depend on the
  // machine: "A" (0x0041) becomes 41 00. No byte order mark or terminator is added, so an empty
  // text gives an empty stream.
  for (char16_t unit : WideToUtf16(text.str())) {
    stream.bytes.push_back(static_cast<BYTE>(unit & 0xFF));
    stream.bytes.push_back(static_cast<BYTE>(unit >> 8));
  }
  return AddInstrumentMethod(name, description, {stream});
}
