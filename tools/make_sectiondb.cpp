// Builds the section database (a SQLite file, named htil.mdb by the build) from the table
// sources under data/sections/.
//
//   make_sectiondb OUTPUT TABLE.csv...
//
// Each source becomes the table named after the file. Columns keep the order of the source; the
// column "designation" holds text, every other column numbers (REAL). The title record is stored
// first, as text in every column, so that rowid order puts it at the top. The file is written
// beside OUTPUT and renamed over it only when complete, so a failed build never leaves a partial
// database behind.

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/sqlite_handles.h"
#include "section_csv.h"

namespace {

namespace fs = std::filesystem;

using db::DbPtr;
using db::quoteIdentifier;
using db::StmtPtr;

void exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error(text + " in: " + sql);
  }
}

StmtPtr prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string(sqlite3_errmsg(db)) + " in: " + sql);
  }
  return StmtPtr(stmt);
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool isDesignation(const std::string& column) { return column == "designation"; }

void addTable(sqlite3* db, const fs::path& path) {
  const std::string table = path.stem().string();
  const auto src = sectioncsv::read(path);

  std::string create = "CREATE TABLE " + quoteIdentifier(table) + " (";
  std::string insert = "INSERT INTO " + quoteIdentifier(table) + " VALUES (";
  for (std::size_t i = 0; i < src.columns.size(); ++i) {
    if (i != 0) {
      create += ", ";
      insert += ", ";
    }
    create += quoteIdentifier(src.columns[i]) + (isDesignation(src.columns[i]) ? " TEXT" : " REAL");
    insert += "?";
  }
  exec(db, create + ")");
  auto stmt = prepare(db, insert + ")");

  for (std::size_t row = 0; row < src.records.size(); ++row) {
    const auto& record = src.records[row];
    const std::string where = path.string() + ":" + std::to_string(src.lines[row]);
    sqlite3_reset(stmt.get());
    sqlite3_clear_bindings(stmt.get());
    for (std::size_t col = 0; col < record.size(); ++col) {
      const std::string& cell = record[col];
      const int index = static_cast<int>(col) + 1;
      if (cell.empty()) throw std::runtime_error(where + ": empty field " + std::to_string(col));
      if (row == 0) {
        // Headings must not read as numbers where the program parses a cell leniently.
        if (std::isdigit(static_cast<unsigned char>(cell.front()))) {
          throw std::runtime_error(where + ": title field " + std::to_string(col) +
                                   " begins with a digit");
        }
        bindText(stmt.get(), index, cell);
      } else if (isDesignation(src.columns[col])) {
        if (cell.front() < '1' || cell.front() > '9') {
          throw std::runtime_error(where + ": designation \"" + cell +
                                   "\" does not begin with a non-zero number");
        }
        bindText(stmt.get(), index, cell);
      } else {
        const auto value = sectioncsv::number(cell);
        if (!value) throw std::runtime_error(where + ": \"" + cell + "\" is not a number");
        sqlite3_bind_double(stmt.get(), index, *value);
      }
    }
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
      throw std::runtime_error(where + ": " + sqlite3_errmsg(db));
    }
  }
}

void build(const fs::path& output, const std::vector<fs::path>& sources) {
  std::set<std::string> names;
  for (const auto& source : sources) {
    std::string name = source.stem().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (!names.insert(name).second) {
      throw std::runtime_error("two sources for table " + source.stem().string());
    }
  }

  const fs::path partial = output.string() + ".partial";
  fs::remove(partial);
  {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(partial.string().c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
      throw std::runtime_error(partial.string() + ": " +
                               (raw ? sqlite3_errmsg(raw) : "cannot create"));
    }
    try {
      exec(db.get(), "BEGIN");
      for (const auto& source : sources) addTable(db.get(), source);
      exec(db.get(), "COMMIT");
    } catch (...) {
      db.reset();
      fs::remove(partial);
      throw;
    }
  }
  fs::rename(partial, output);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_sectiondb OUTPUT TABLE.csv...\n";
    return 2;
  }
  try {
    build(argv[1], std::vector<fs::path>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "make_sectiondb: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
