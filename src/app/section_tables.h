#pragma once
// The section database as the data controls see it.

#include <memory>
#include <string>

#include "db/sectiondb.h"
#include "model/controls.h"

namespace drenmak {

// Opens `table` of the database named `database` (found in the current directory first, then
// in `exeDir`); throws model::HandlerStop naming the file or the table when it cannot.
std::unique_ptr<model::RecordSet> openSectionTable(const std::string& database,
                                                   const std::string& table,
                                                   const std::string& exeDir);

// A table of the section database as a data control reads it; also wraps in-memory tables
// for tests.
std::unique_ptr<model::RecordSet> tableRecords(std::unique_ptr<db::Table> table);

}  // namespace drenmak
