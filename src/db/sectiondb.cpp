/*
 * Copies a whole SQLite table into memory, so that callers walk its records with no connection
 * left open. openTable finds the table's stored name, reads its rows through cellValue and hands
 * them to a MemoryTable; the connection and its statements are released on return and on a throw
 * alike. From then on the current record is a plain index into the copied records. Read failures
 * are thrown as Error with the database path in the message, while locateDatabase reports a miss
 * by its empty result.
 */
#include "db/sectiondb.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "db/sqlite_handles.h"

namespace db {

namespace {

namespace fs = std::filesystem;

std::string fileError(const std::string& dbPath, const std::string& what) {
  return "section database " + dbPath + ": " + what;
}

StmtPtr prepare(sqlite3* handle, const std::string& sql, const std::string& dbPath) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    throw Error(fileError(dbPath, sqlite3_errmsg(handle)));
  }
  return StmtPtr(stmt);
}

// Integers and reals both become double, so 12 and 12.0 read the same. Anything else, a blob
// included, is taken as text.
std::optional<Value> cellValue(sqlite3_stmt* stmt, int col) {
  switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return std::optional<Value>(std::in_place, std::in_place_type<double>,
                                  sqlite3_column_double(stmt, col));
    default: {
      // The text is fetched before its size because the fetch may convert the cell, and the byte
      // count must be that of the converted form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
      const int size = sqlite3_column_bytes(stmt, col);
      if (text == nullptr || size == 0) return std::nullopt;
      return Value(std::string(text, static_cast<std::size_t>(size)));
    }
  }
}

}  // namespace

Table::~Table() = default;

MemoryTable::MemoryTable(int fieldCount, std::vector<Record> records)
    : fieldCount_(fieldCount < 0 ? 0 : fieldCount), records_(std::move(records)) {}

bool MemoryTable::eof() const { return current_ >= records_.size(); }

void MemoryTable::moveFirst() { current_ = 0; }

void MemoryTable::moveNext() {
  if (!eof()) ++current_;
}

int MemoryTable::fieldCount() const { return fieldCount_; }

std::size_t MemoryTable::recordCount() const { return records_.size(); }

// With 5 fields and a record of 3 cells, position 4 passes the first check and is caught by the
// second.
std::optional<Value> MemoryTable::field(int position) const {
  if (eof() || position < 0 || position >= fieldCount_) return std::nullopt;
  const Record& record = records_[current_];
  if (static_cast<std::size_t>(position) >= record.size()) return std::nullopt;
  return record[static_cast<std::size_t>(position)];
}

std::unique_ptr<Table> openTable(const std::string& dbPath, const std::string& table) {
  // Checked first so that the message says "not found" rather than SQLite's generic text.
  std::error_code ec;
  if (!fs::is_regular_file(dbPath, ec)) throw Error(fileError(dbPath, "file not found"));

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(dbPath.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // Owned before rc is examined, since SQLite usually hands out a handle even when opening fails,
  // and that handle must still be closed.
  DbPtr handle(raw);
  if (rc != SQLITE_OK) {
    throw Error(fileError(dbPath, raw ? sqlite3_errmsg(raw) : "cannot open"));
  }

  // The name is looked up rather than spliced into SQL as given.
  auto lookup = prepare(handle.get(),
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 "
                        "COLLATE NOCASE",
                        dbPath);
  sqlite3_bind_text(lookup.get(), 1, table.c_str(), static_cast<int>(table.size()),
                    SQLITE_TRANSIENT);
  const int found = sqlite3_step(lookup.get());
  if (found == SQLITE_DONE) {
    throw Error("table \"" + table + "\" not found in section database " + dbPath);
  }
  if (found != SQLITE_ROW) throw Error(fileError(dbPath, sqlite3_errmsg(handle.get())));
  // Copied into a string because SQLite's text pointer dies with the statement, which is reset
  // just below.
  const std::string storedName =
      reinterpret_cast<const char*>(sqlite3_column_text(lookup.get(), 0));
  lookup.reset();

  auto select = prepare(handle.get(),
                        "SELECT * FROM " + quoteIdentifier(storedName) + " ORDER BY rowid", dbPath);
  const int columns = sqlite3_column_count(select.get());
  std::vector<MemoryTable::Record> records;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    MemoryTable::Record record;
    record.reserve(static_cast<std::size_t>(columns));
    for (int col = 0; col < columns; ++col) record.push_back(cellValue(select.get(), col));
    records.push_back(std::move(record));
  }
  // The loop also ends on an error in mid-table; throwing here keeps a partly read table from
  // being returned as complete.
  if (step != SQLITE_DONE) {
    throw Error(fileError(dbPath, "table \"" + table + "\": " + sqlite3_errmsg(handle.get())));
  }
  return std::make_unique<MemoryTable>(columns, std::move(records));
}

// An unreadable current directory is no error: the search simply goes on to exeDir, which is
// skipped when empty.
std::string locateDatabase(const std::string& name, const std::string& exeDir) {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  if (!ec) {
    const fs::path here = cwd / name;
    if (fs::is_regular_file(here, ec)) return here.string();
  }
  if (!exeDir.empty()) {
    const fs::path beside = fs::path(exeDir) / name;
    if (fs::is_regular_file(beside, ec)) return beside.string();
  }
  return {};
}

}  // namespace db
