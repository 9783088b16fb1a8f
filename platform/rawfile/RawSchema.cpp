/*
 * Holds the SQL text that lays out the scan side of a raw file, from the file header down to peak
 * data. Rows hang together by controller_id: a controllers row owns one run header, its scan
 * events and its scan index, and the segment and label-peak rows repeat the controller and scan
 * number to attach to a scan. The array and its count are used as a pair, so that a loop over the
 * statements knows where to stop.
 */
#include "platform/rawfile/RawSchema.h"

namespace rawdb {

// Adjacent literals join into one statement, so the comma after each closing parenthesis is what
// separates two tables; dropping one would merge them. CHECK (id = 1) on a primary key limits
// file_header to a single row. The device_type range 0 to 5 admits MS_DEVICE through STATUS_DEVICE
// and refuses NO_DEVICE (-1). UNIQUE lets (0, 1) and (4, 1) coexist but rejects a second (0, 1).
const char* const kCreateTables[] = {
    "CREATE TABLE file_header ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " magic TEXT NOT NULL,"
    " revision INTEGER NOT NULL,"
    " created INTEGER NOT NULL)",

    "CREATE TABLE controllers ("
    " id INTEGER PRIMARY KEY,"
    " device_type INTEGER NOT NULL CHECK (device_type BETWEEN 0 AND 5),"
    " number INTEGER NOT NULL CHECK (number >= 1),"
    " UNIQUE (device_type, number))",

    "CREATE TABLE run_headers ("
    " controller_id INTEGER PRIMARY KEY REFERENCES controllers (id),"
    " first_scan INTEGER NOT NULL,"
    " last_scan INTEGER NOT NULL,"
    " low_mass REAL NOT NULL,"
    " high_mass REAL NOT NULL,"
    " start_time REAL NOT NULL,"
    " end_time REAL NOT NULL,"
    " mass_tolerance REAL NOT NULL,"
    " tolerance_unit INTEGER NOT NULL,"
    " filter_mass_precision INTEGER NOT NULL,"
    " in_acquisition INTEGER NOT NULL DEFAULT 0,"
    " inst_name TEXT NOT NULL DEFAULT '',"
    " inst_model TEXT NOT NULL DEFAULT '',"
    " serial_number TEXT NOT NULL DEFAULT '',"
    " software_version TEXT NOT NULL DEFAULT '',"
    " hardware_version TEXT NOT NULL DEFAULT '',"
    " y_axis_label TEXT NOT NULL DEFAULT '')",

    "CREATE TABLE channel_labels ("
    " controller_id INTEGER NOT NULL REFERENCES controllers (id),"
    " channel INTEGER NOT NULL,"
    " label TEXT NOT NULL,"
    " PRIMARY KEY (controller_id, channel))",

    "CREATE TABLE scan_events ("
    " controller_id INTEGER NOT NULL REFERENCES controllers (id),"
    " event_index INTEGER NOT NULL,"
    " polarity INTEGER NOT NULL,"
    " ms_order INTEGER NOT NULL CHECK (ms_order BETWEEN 1 AND 10),"
    " scan_mode INTEGER NOT NULL,"
    " data_kind INTEGER NOT NULL,"
    " precursors BLOB,"
    " mass_ranges BLOB,"
    " PRIMARY KEY (controller_id, event_index))",

    "CREATE TABLE scan_index ("
    " controller_id INTEGER NOT NULL REFERENCES controllers (id),"
    " scan_number INTEGER NOT NULL,"
    " start_time REAL NOT NULL,"
    " packet_type INTEGER NOT NULL,"
    " tic REAL NOT NULL,"
    " base_peak_intensity REAL NOT NULL,"
    " base_peak_mass REAL NOT NULL,"
    " low_mass REAL NOT NULL,"
    " high_mass REAL NOT NULL,"
    " num_peaks INTEGER NOT NULL,"
    " num_segments INTEGER NOT NULL,"
    " tune_segment INTEGER NOT NULL DEFAULT 0,"
    " event_index INTEGER,"
    " num_channels INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (controller_id, scan_number)) WITHOUT ROWID",

    "CREATE TABLE scan_segments ("
    " controller_id INTEGER NOT NULL,"
    " scan_number INTEGER NOT NULL,"
    " segment INTEGER NOT NULL,"
    " low_mass REAL NOT NULL,"
    " high_mass REAL NOT NULL,"
    " peak_count INTEGER NOT NULL,"
    " positions BLOB NOT NULL,"
    " intensities BLOB NOT NULL,"
    " flags BLOB,"
    " PRIMARY KEY (controller_id, scan_number, segment))",

    "CREATE TABLE label_peaks ("
    " controller_id INTEGER NOT NULL,"
    " scan_number INTEGER NOT NULL,"
    " peak_count INTEGER NOT NULL,"
    " records BLOB NOT NULL,"
    " PRIMARY KEY (controller_id, scan_number))",
};

// Worked out here because the header declares the array without a size, so sizeof is usable only
// beside the definition. Eight pointers divided by the size of one give 8, and the count follows
// when a table is added.
const int kCreateTableCount = static_cast<int>(sizeof(kCreateTables) / sizeof(kCreateTables[0]));

}  // namespace rawdb
