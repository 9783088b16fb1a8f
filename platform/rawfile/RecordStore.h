// The queries that read a raw file's records beyond its scans: status logs,
// tune data, trailer values, error log, user labels, sequence row and
// instrument methods. A table the file does not have reads as empty; a table
// whose rows break the layout (gaps in numbering, values without a label,
// times out of order) is refused with a reason. Internal to the raw-file
// library.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rawfile/CErrorLogItem.h"
#include "platform/rawfile/CRawfileInfo.h"
#include "platform/rawfile/CSeqRow.h"
#include "platform/rawfile/CStatusLog.h"
#include "platform/rawfile/CTuneData.h"
#include "platform/rawfile/StoredStorage.h"

class SqliteDatabase;

namespace rawdb {

// Instrument methods as stored: the storage tree and (name, description)
// pairs.
struct StoredMethods {
  std::shared_ptr<const StoredStorage> root;  // null: no methods
  std::vector<std::pair<CString, CString>> descriptions;
};

class RecordStore {
public:
  explicit RecordStore(const SqliteDatabase& db) : m_db(db) {}

  // Each returns false with a reason in `error` when the stored records are
  // damaged; `out` then holds nothing.
  bool ReadStatusLog(int64_t controller, CStatusLog& out, std::string& error) const;
  bool ReadTuneData(int64_t controller, CTuneData& out, std::string& error) const;
  bool ReadTrailerLabels(int64_t controller, std::vector<CString>& out, std::string& error) const;
  // The trailer values of one scan, one per label (a missing one is empty);
  // `found` tells whether the scan has any.
  bool ReadTrailerValues(int64_t controller, int scan, size_t labelCount, std::vector<CString>& out,
                         bool& found, std::string& error) const;
  bool ReadErrorLog(std::vector<CErrorLogItem>& out, std::string& error) const;
  bool ReadUserLabels(CRawfileInfo& info, std::string& error) const;
  // A file without a sequence row gives the default row.
  bool ReadSeqRow(CSeqRow& out, std::string& error) const;
  bool ReadMethods(StoredMethods& out, std::string& error) const;
  // Number of instrument methods stored.
  bool CountMethods(int& count, std::string& error) const;

private:
  bool HasTable(const char* name) const;
  bool ReadLabels(const char* sql, int64_t controller, std::vector<CString>& out, std::string& error) const;

  const SqliteDatabase& m_db;
};

}  // namespace rawdb
