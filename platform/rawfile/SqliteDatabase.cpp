/*
 * Wraps an SQLite connection and its prepared statements so that their handles are released by
 * destructors. A database is opened read-only or created afresh, and statements prepared on it are
 * bound, stepped and read column by column. A statement that could not be prepared stays usable as
 * an object: binds do nothing, Step returns false and columns read as null or zero. Callers
 * therefore have to ask Failed after a loop over Step to tell an error from the end of the rows.
 */
#include "platform/rawfile/SqliteDatabase.h"

#include <sqlite3.h>

#include <cstdio>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  // SQL text holding no statement prepares without error but yields a null handle, so IsValid and
  // Failed are then both false.
  if (!db || sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_failed = true;
  }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_stmt(other.m_stmt), m_failed(other.m_failed) {
  // The source gives up the handle, otherwise both destructors would finalize the same statement.
  other.m_stmt = nullptr;
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(m_stmt);
    m_stmt = other.m_stmt;
    m_failed = other.m_failed;
    other.m_stmt = nullptr;
  }
  return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_stmt); }

void SqliteStatement::Bind(int index, int64_t value) {
  if (m_stmt) sqlite3_bind_int64(m_stmt, index, value);
}

void SqliteStatement::Bind(int index, double value) {
  if (m_stmt) sqlite3_bind_double(m_stmt, index, value);
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view need not outlive it.
void SqliteStatement::Bind(int index, std::string_view utf8) {
  if (m_stmt)
    sqlite3_bind_text(m_stmt, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::BindBlob(int index, const void* data, size_t size) {
  if (!m_stmt) return;
  // Binding a blob through a null pointer would store NULL. The zeroblob keeps empty data as a
  // blob of length 0.
  if (size == 0) sqlite3_bind_zeroblob(m_stmt, index, 0);
  else sqlite3_bind_blob64(m_stmt, index, data, size, SQLITE_TRANSIENT);
}

void SqliteStatement::BindNull(int index) {
  if (m_stmt) sqlite3_bind_null(m_stmt, index);
}

bool SqliteStatement::Step() {
  if (!m_stmt) return false;
  const int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) m_failed = true;
  return false;
}

// Clearing the bindings turns every parameter into NULL, so each must be bound again before the
// next run. A statement that failed to prepare returns early and stays failed.
void SqliteStatement::Reset() {
  if (!m_stmt) return;
  sqlite3_reset(m_stmt);
  sqlite3_clear_bindings(m_stmt);
  m_failed = false;
}

bool SqliteStatement::IsNull(int column) const {
  return !m_stmt || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

bool SqliteStatement::IsInteger(int column) const {
  return m_stmt && sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER;
}

int64_t SqliteStatement::Int(int column) const {
  return m_stmt ? sqlite3_column_int64(m_stmt, column) : 0;
}

double SqliteStatement::Real(int column) const {
  return m_stmt ? sqlite3_column_double(m_stmt, column) : 0.0;
}

std::string SqliteStatement::Text(int column) const {
  if (!m_stmt) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
  if (!text) return {};
  // The length is asked for after the text, as the conversion to text can change it. Using it also
  // keeps embedded zero bytes.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
}

const void* SqliteStatement::Blob(int column, size_t& size) const {
  size = 0;
  if (!m_stmt) return nullptr;
  const void* data = sqlite3_column_blob(m_stmt, column);
  size = static_cast<size_t>(sqlite3_column_bytes(m_stmt, column));
  return data;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenReadOnly(const std::string& path,
                                                             bool immutable, std::string& error) {
  std::string uri = SqliteFileUri(path) + (immutable ? "?immutable=1" : "?mode=ro");
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails. It holds the message, so the text
    // is copied before the handle is closed.
    error = db ? sqlite3_errmsg(db) : "cannot open the database";
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::Create(const std::string& path, std::string& error) {
  // Deleting the old file first means its tables do not carry over. The result is ignored, since a
  // file that does not exist yet also makes remove fail.
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(SqliteFileUri(path).c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "cannot create the database";
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

// sqlite3_close_v2 defers the real close until the last statement is finalized, so a
// SqliteStatement may outlive its database object.
SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(m_db); }

bool SqliteDatabase::Execute(const char* sql) {
  return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqliteDatabase::LastError() const { return sqlite3_errmsg(m_db); }

std::string SqliteFileUri(std::string_view path) {
  static const char* hex = "0123456789ABCDEF";
  // An absolute path gets an empty authority, so that one starting with
  // "//" is never read as a host name.
  std::string uri = !path.empty() && path[0] == '/' ? "file://" : "file:";
  // The bytes are read as unsigned so that those from 0x80 up give valid indexes into `hex`. A '?'
  // becomes "%3F", and a two-byte UTF-8 character becomes two escapes.
  for (unsigned char ch : path) {
    const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                       (ch >= '0' && ch <= '9') || ch == '/' || ch == '.' || ch == '_' ||
                       ch == '~' || ch == '-';
    if (plain) {
      uri += static_cast<char>(ch);
    } else {
      uri += '%';
      uri += hex[ch >> 4];
      uri += hex[ch & 0x0F];
    }
  }
  return uri;
}
