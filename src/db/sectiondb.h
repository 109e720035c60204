#pragma once
// The section database: tables of rolled profiles read by table name and column position.
// The file is a SQLite database (named htil.mdb for the program); it is only ever read.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace db {

// A cell: text (designations, the headings of the title record) or a number.
using Value = std::variant<std::string, double>;

// The database or a table could not be read; the message names the file or the table.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// An opened table with a current record, as a data control sees it. Opening puts the current
// record on the first one (eof at once when the table is empty).
class Table {
 public:
  virtual ~Table();
  // True when there is no current record: past the last one, or an empty table.
  virtual bool eof() const = 0;
  virtual void moveFirst() = 0;
  // At eof this stays at eof.
  virtual void moveNext() = 0;
  virtual int fieldCount() const = 0;
  virtual std::size_t recordCount() const = 0;
  // The current record's field at a column position; nullopt for a null or empty cell, at eof
  // and for a position outside the table.
  virtual std::optional<Value> field(int position) const = 0;
};

// A table held in memory; what openTable returns, and a ready stand-in for tests.
class MemoryTable final : public Table {
 public:
  using Record = std::vector<std::optional<Value>>;
  // Records shorter than fieldCount read as null in the missing positions.
  MemoryTable(int fieldCount, std::vector<Record> records);

  bool eof() const override;
  void moveFirst() override;
  void moveNext() override;
  int fieldCount() const override;
  std::size_t recordCount() const override;
  std::optional<Value> field(int position) const override;

 private:
  int fieldCount_;
  std::vector<Record> records_;
  std::size_t current_ = 0;
};

// Reads the whole table `table` of the database file `dbPath`, records in stored (rowid) order.
// The file is opened read-only and never created. Table names match without regard to case, as
// SQL names do. Throws Error for a missing or unreadable file and for a missing table.
std::unique_ptr<Table> openTable(const std::string& dbPath, const std::string& table);

// Where the database file `name` is: in the current directory first, else in `exeDir`; the path
// of the file found, or an empty string when neither holds it.
std::string locateDatabase(const std::string& name, const std::string& exeDir);

}  // namespace db
