/*
 * Holds the SQL text for the records that accompany the scans. Status logs and trailers are split
 * in two: labels are stored once per controller, and each entry or scan stores only values,
 * matched to their labels by position. Tune data keeps label and value together in each row,
 * because its labels may differ between segments. The error log, file information, sequence row
 * and method tables carry no controller_id and so belong to the file as a whole.
 */
#include "platform/rawfile/RecordSchema.h"

namespace rawdb {

// A value at position 3 of a status log entry or a scan's trailer takes the label at position 3 of
// the same controller, so positions must agree between the paired tables. CHECK (id = 1) keeps
// file_info and sequence_row to one row each. Every method stream names its storage by position,
// and its own name need be unique only within that storage.
const char* const kCreateRecordTables[] = {
    "CREATE TABLE status_log_labels ("
    " controller_id INTEGER NOT NULL REFERENCES controllers (id),"
    " position INTEGER NOT NULL,"
    " label TEXT NOT NULL,"
    " PRIMARY KEY (controller_id, position)) WITHOUT ROWID",

    "CREATE TABLE status_log_entries ("
    " controller_id INTEGER NOT NULL REFERENCES controllers (id),"
    " entry INTEGER NOT NULL,"
    " time REAL NOT NULL,"
    " PRIMARY KEY (controller_id, entry)) WITHOUT ROWID",

    "CREATE TABLE status_log_values ("
    " controller_id INTEGER NOT NULL,"
    " entry INTEGER NOT NULL,"
    " position INTEGER NOT NULL,"
    " value TEXT NOT NULL,"
    " PRIMARY KEY (controller_id, entry, position)) WITHOUT ROWID",

    "CREATE TABLE tune_data ("
    " controller_id INTEGER NOT NULL REFERENCES controllers (id),"
    " segment INTEGER NOT NULL,"
    " position INTEGER NOT NULL,"
    " label TEXT NOT NULL,"
    " value TEXT NOT NULL,"
    " PRIMARY KEY (controller_id, segment, position)) WITHOUT ROWID",

    "CREATE TABLE trailer_labels ("
    " controller_id INTEGER NOT NULL REFERENCES controllers (id),"
    " position INTEGER NOT NULL,"
    " label TEXT NOT NULL,"
    " PRIMARY KEY (controller_id, position)) WITHOUT ROWID",

    "CREATE TABLE trailer_values ("
    " controller_id INTEGER NOT NULL,"
    " scan_number INTEGER NOT NULL,"
    " position INTEGER NOT NULL,"
    " value TEXT NOT NULL,"
    " PRIMARY KEY (controller_id, scan_number, position)) WITHOUT ROWID",

    "CREATE TABLE error_log ("
    " entry INTEGER PRIMARY KEY,"
    " time REAL NOT NULL,"
    " message TEXT NOT NULL)",

    "CREATE TABLE file_info ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " user_label_1 TEXT NOT NULL DEFAULT '',"
    " user_label_2 TEXT NOT NULL DEFAULT '',"
    " user_label_3 TEXT NOT NULL DEFAULT '',"
    " user_label_4 TEXT NOT NULL DEFAULT '',"
    " user_label_5 TEXT NOT NULL DEFAULT '')",

    "CREATE TABLE sequence_row ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " sample_name TEXT NOT NULL DEFAULT '',"
    " comment TEXT NOT NULL DEFAULT '',"
    " user_text_1 TEXT NOT NULL DEFAULT '',"
    " user_text_2 TEXT NOT NULL DEFAULT '',"
    " user_text_3 TEXT NOT NULL DEFAULT '',"
    " user_text_4 TEXT NOT NULL DEFAULT '',"
    " user_text_5 TEXT NOT NULL DEFAULT '',"
    " inst_method TEXT NOT NULL DEFAULT '',"
    " proc_method TEXT NOT NULL DEFAULT '',"
    " vial TEXT NOT NULL DEFAULT '',"
    " level TEXT NOT NULL DEFAULT '',"
    " sample_id TEXT NOT NULL DEFAULT '',"
    " row_number INTEGER NOT NULL DEFAULT 0,"
    " sample_type INTEGER NOT NULL DEFAULT 0,"
    " injection_volume REAL NOT NULL DEFAULT 0,"
    " sample_weight REAL NOT NULL DEFAULT 0,"
    " sample_volume REAL NOT NULL DEFAULT 0,"
    " istd_amount REAL NOT NULL DEFAULT 0,"
    " dilution_factor REAL NOT NULL DEFAULT 1)",

    "CREATE TABLE method_storages ("
    " position INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL UNIQUE,"
    " description TEXT NOT NULL DEFAULT '')",

    "CREATE TABLE method_streams ("
    " storage INTEGER NOT NULL REFERENCES method_storages (position),"
    " position INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " size INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " PRIMARY KEY (storage, position),"
    " UNIQUE (storage, name))",
};

// Eleven statements give 11; the count is taken from the array itself, so a table added above is
// included without a second edit.
const int kCreateRecordTableCount =
    static_cast<int>(sizeof(kCreateRecordTables) / sizeof(kCreateRecordTables[0]));

}  // namespace rawdb
