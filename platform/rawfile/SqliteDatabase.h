// Thin RAII layer over one SQLite connection and its prepared statements, as
// the raw-file reader and writer use them. Values reach SQL only as bound
// parameters. Internal to the raw-file library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, const char* sql);
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  bool IsValid() const { return m_stmt != nullptr; }
  // Parameters are numbered from 1.
  void Bind(int index, int64_t value);
  void Bind(int index, double value);
  void Bind(int index, std::string_view utf8);
  void BindBlob(int index, const void* data, size_t size);
  void BindNull(int index);
  // One step: true while a row is ready; Failed() tells an error from the end.
  bool Step();
  bool Failed() const { return m_failed; }
  // Ready for another run with new parameters.
  void Reset();

  // Columns are numbered from 0.
  bool IsNull(int column) const;
  // Whether the column holds an integer (not a real, text, blob or NULL).
  bool IsInteger(int column) const;
  int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  // The blob of a column and its size; valid until the next Step or Reset.
  const void* Blob(int column, size_t& size) const;

private:
  sqlite3_stmt* m_stmt = nullptr;
  bool m_failed = false;
};

class SqliteDatabase {
public:
  // Opens an existing file read-only (never created, never written).
  // immutable: the file is known not to change while open (no locking).
  static std::unique_ptr<SqliteDatabase> OpenReadOnly(const std::string& path, bool immutable,
                                                      std::string& error);
  // Creates (or truncates) a file for writing.
  static std::unique_ptr<SqliteDatabase> Create(const std::string& path, std::string& error);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  SqliteStatement Prepare(const char* sql) const { return SqliteStatement(m_db, sql); }
  // Runs fixed SQL text with no parameters (schema, pragmas, transactions).
  bool Execute(const char* sql);
  std::string LastError() const;

private:
  explicit SqliteDatabase(sqlite3* db) : m_db(db) {}
  sqlite3* m_db;
};

// A file name as an SQLite URI ("file:" and the path with every character
// outside [A-Za-z0-9/._~-] percent-encoded), so that nothing in a path can
// add URI parameters.
std::string SqliteFileUri(std::string_view path);
