#pragma once
// Owning handles for SQLite connections and statements, and identifier quoting, shared by the
// reader and the build tool that writes the database.

#include <sqlite3.h>

#include <memory>
#include <string>

namespace db {

struct CloseDb {
  void operator()(sqlite3* handle) const { sqlite3_close(handle); }
};
struct FinalizeStmt {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// "name" with inner quotes doubled: a table name can never change what a statement does.
inline std::string quoteIdentifier(const std::string& name) {
  std::string out = "\"";
  for (char ch : name) {
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

}  // namespace db
