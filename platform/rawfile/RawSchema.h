// The tables of a raw file (.rawdb, an SQLite database; described in
// docs/raw-file-format.md) and the marks that identify one. Internal to the
// raw-file library.
#pragma once

#include <cstdint>

namespace rawdb {

// PRAGMA application_id of every raw file: "KSRW".
inline constexpr int32_t kApplicationId = 0x4B535257;
// file_header.magic.
inline constexpr const char* kMagic = "kstrl raw file";
// Format revision this library writes. Revisions only ever add tables and
// columns; a reader ignores what it does not know.
inline constexpr int kFormatRevision = 25;
// Extension of raw files.
inline constexpr const wchar_t* kExtension = L".rawdb";

// CREATE statements of the tables, run in order by the writer.
extern const char* const kCreateTables[];
extern const int kCreateTableCount;

}  // namespace rawdb
