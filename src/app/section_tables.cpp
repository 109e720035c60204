/*
 * Lets the data controls read the section database: it finds the file, opens one table and wraps
 * it in the record interface of the model. Failures leave as model::HandlerStop.
 */
#include "app/section_tables.h"

#include "db/sectiondb.h"
#include "model/errors.h"

namespace drenmak {

namespace {

// Owns the table and keeps no position of its own; moving and end-of-table tests go straight to
// it.
class TableRecords final : public model::RecordSet {
 public:
  explicit TableRecords(std::unique_ptr<db::Table> t) : t_(std::move(t)) {}
  bool eof() const override { return t_->eof(); }
  void moveFirst() override { t_->moveFirst(); }
  void moveNext() override { t_->moveNext(); }
  int fieldCount() const override { return t_->fieldCount(); }
  bool empty() const override { return t_->recordCount() == 0; }
  model::FieldValue field(int position) const override {
    model::FieldValue v;
    // An empty cell returns the untouched default value, so isNull is cleared only once a cell is
    // known to exist.
    auto cell = t_->field(position);
    if (!cell) return v;
    v.isNull = false;
    if (auto* s = std::get_if<std::string>(&*cell)) {
      v.isText = true;
      v.text = *s;
    } else {
      // A cell that is not text has to hold a double; std::get throws for any other type.
      v.number = std::get<double>(*cell);
    }
    return v;
  }

 private:
  std::unique_ptr<db::Table> t_;
};

}  // namespace

std::unique_ptr<model::RecordSet> tableRecords(std::unique_ptr<db::Table> table) {
  return std::make_unique<TableRecords>(std::move(table));
}

std::unique_ptr<model::RecordSet> openSectionTable(const std::string& database,
                                                   const std::string& table,
                                                   const std::string& exeDir) {
  std::string path = db::locateDatabase(database, exeDir);
  // An empty path means the database was found in neither place.
  if (path.empty())
    throw model::HandlerStop("The section database \"" + database +
                             "\" was not found in the working directory or beside the program.");
  try {
    return tableRecords(db::openTable(path, table));
  } catch (const db::Error& e) {
    // Only db::Error is translated, keeping its message; other exceptions pass through unchanged.
    throw model::HandlerStop(e.what());
  }
}

}  // namespace drenmak
