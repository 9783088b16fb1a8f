// The tables of a raw file beyond its scans: status logs, tune data, trailer
// values, error log, file information, sequence row and instrument methods
// (described in docs/raw-file-format.md). A reader finds them missing in
// files written before they existed and then answers "none". Internal to the
// raw-file library.
#pragma once

namespace rawdb {

// CREATE statements, run by the writer after the scan tables.
extern const char* const kCreateRecordTables[];
extern const int kCreateRecordTableCount;

// Revision from which a file carries instrument methods; a reader finds
// none in files of earlier revisions.
inline constexpr int kFirstMethodRevision = 25;

}  // namespace rawdb
